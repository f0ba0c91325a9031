// The built-in scenarios. Each entry: the description, the pair's start and the block's
// statements in their order. Velocities are in km per base iteration (15/100000 s);
// "Go" scales them once by the time scale in force.
#include "scenarios/scenario_table.h"

#include <array>
#include <initializer_list>

namespace scenarios {
namespace {

// --- Statements -------------------------------------------------------------------------

constexpr Statement Describe() { return {Act::Describe}; }
// The option number goes in index and value stays 0; scenarios 3, 4 and 14 select Distance(14),
// for example.
constexpr Statement Distance(int d) { return {Act::Distance, d}; }
// Every block here selects its time option before its Bodies statement, so the pair's velocities
// are written after any in-place rescale that selection causes.
constexpr Statement Time(int t) { return {Act::Time, t}; }
// The number goes in the number field. Only scenarios 6 to 9 (2986.03452) and 21 and 28
// (2986.0703) write the gravitational constant.
constexpr Statement Gravity(double g) { return {Act::GravConst, 0, 0, g}; }
// Adds to the VelY(1) already stored, so it must follow Bodies. Scenarios 25 and 26 each perform
// it twice, shifting VelY(1) by -1.12E-04 in all.
constexpr Statement AddToVelY1(double dv) { return {Act::AddToVelY1, 0, 0, dv}; }
// Multiplies both stored Y velocities. In scenario 26, 1.4 × 0.003485846 = 0.0048801844 for body
// 1, and the two -5.6E-05 additions then bring it to 0.0047681844.
constexpr Statement ScaleVelY(double f) { return {Act::ScaleVelY, 0, 0, f}; }
// Writes Cosmos(i).Value = v. These writes move the history index, so every block places them
// after the pair is set up.
constexpr Statement Physics(int i, int v) { return {Act::Physics, i, v}; }
// The value goes in the value field, leaving index and number at 0. Tick(Box::Chalt, 1) appears in
// the closing group of most orbit blocks.
constexpr Statement Tick(Box box, int v) { return {Act::Tick, 0, v, 0, box}; }
// Only TXGspeed and Text3 are typed here: the speed of gravity as "1" or "0", and Text3 as "7" or
// "12".
constexpr Statement Type(Box box, const char* text) { return {Act::Type, 0, 0, 0, box, text}; }

using Statements = std::vector<Statement>;

// Copies the parts end to end in the order given, and that order is the order the loader performs
// them. An empty list yields an empty block.
constexpr Statements Join(std::initializer_list<Statements> parts) {
  Statements all;
  for (const Statements& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Spin, positions and velocities, masses, radii: the same middle in every block.
constexpr Statements PairSetup() { return {{Act::Spin}, {Act::Bodies}, {Act::Masses}, {Act::Radii}}; }

// Cosmos(1) to Cosmos(5) written in order, Special Relativity as given, no General Relativity.
constexpr Statements WithoutGeneralRelativity(int special) {
  // Writes all five options, so each one ends with the value given here.
  // WithoutGeneralRelativity(1), for example, leaves Special Relativity as the only option on.
  return {Physics(1, special), Physics(2, 0), Physics(3, 0), Physics(4, 0), Physics(5, 0)};
}

// General Relativity on: the gravity-delay frame and the speed of gravity follow option 3.
constexpr Statements WithGeneralRelativity(int special) {
  // The special argument is 1 only in scenarios 11, 13, 19, 25 and 26; every other General
  // Relativity block passes 0.
  return {Physics(1, special),      Physics(2, 0), Physics(3, 1), Tick(Box::ChDist, 1),
          Type(Box::TXGspeed, "1"), Physics(4, 0), Physics(5, 0)};
}

// The Alpha Centauri variants without General Relativity write the frame and speed off.
constexpr Statements GeneralRelativityOff(int special) {
  // Same order and boxes as WithGeneralRelativity, with everything written off. Only scenarios 29
  // and 30 use it, passing Special Relativity 0 and 1.
  return {Physics(1, special),      Physics(2, 0), Physics(3, 0), Tick(Box::ChDist, 0),
          Type(Box::TXGspeed, "0"), Physics(4, 0), Physics(5, 0)};
}

// The density tests: options 4 and 5 are left alone, and the display shows the clouds
// with their surface points until they touch, which ends the run.
constexpr Statements DensityDisplay() {
  // ChHit is ticked on here. The orbit blocks that write ChHit (1, 2, 24, 25, 26, 29, 30) all
  // write it off.
  return {Physics(1, 0),       Physics(2, 0),       Physics(3, 0),         Tick(Box::Chdetails, 1), Tick(Box::Chboo, 1),
          Tick(Box::ChHit, 1), Tick(Box::ChNum, 1), Tick(Box::Chender, 0), Tick(Box::Chauto, 0)};
}

// --- Numbers ----------------------------------------------------------------------------

constexpr Number N(double v) { return {v}; }
constexpr Number HalfScreenPlus(double mantissa, int tenPower) {
  return {mantissa, tenPower, Derived::PlusHalfScreenWidth};
}
// The mantissa is fixed at 1. Scenario 31 passes -28 and scenario 32 passes -31, three powers of
// ten apart, matching 1 ton against 1 kg in their descriptions.
constexpr Number SolarMassInvTimes(int tenPower) { return {1, tenPower, Derived::TimesSolarMassInv}; }

constexpr DescriptionPiece T(const char* text) { return {Piece::Text, text}; }
// Carries only its kind, with the default empty text. Scenarios 8 and 9 place it between "See the
// file: " and " for complete data.".
constexpr DescriptionPiece kDriftFile{Piece::DriftFile};
// Also text-free; scenarios 22 and 23 put it straight after "Time-scale ".
constexpr DescriptionPiece kOptime7ToolTip{Piece::Optime7ToolTip};

// --- Pairs shared by several scenarios ---------------------------------------------------

constexpr PairStart SunAndJupiter(double sunVelY) {
  // Shared by scenarios 3, 4, 14 and 27. Only the Sun's Y velocity varies: 1.7828E-06 everywhere
  // except 1.7E-06 in scenario 14.
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 2e12;
  p.posX1 = N(0), p.posX2 = N(816600000);
  // Both bodies start on the Y line -10000000, unlike the 4608 that most other pairs use; scenario
  // 27 overrides it.
  p.posY1 = p.posY2 = -10000000;
  p.velY1 = sunVelY, p.velY2 = -0.0018659;
  p.mass1 = N(1), p.mass2 = N(0.0009555);
  p.radius1 = "346850", p.radius2 = "71442";
  return p;
}

// Shared by scenarios 5, 18, 19 and 20, which differ only in description and physics options.
constexpr PairStart SunAndMercury() {
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 6e9;
  p.posX1 = N(0), p.posX2 = N(69820000);
  p.posY1 = p.posY2 = 4608;
  p.velY1 = 9E-10, p.velY2 = -0.0058281;
  p.mass1 = N(1), p.mass2 = N(1.66E-07);
  p.radius1 = "346850", p.radius2 = "2439";
  return p;
}

// The Earth and the Moon: 406700 km with the Moon at -0.0001433549, or 406684 km with -0.000143357.
constexpr PairStart EarthAndMoon(double moonX, double moonVelY) {
  // Scenarios 6 and 8 start the Moon at 406700 with -0.0001433549; scenarios 7 and 9 use 406684
  // with -0.000143357.
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 2e8;
  p.posX1 = N(0), p.posX2 = N(moonX);
  p.posY1 = p.posY2 = 0;
  p.velY1 = 1.75422E-06, p.velY2 = moonVelY;
  p.mass1 = N(3.003344E-06), p.mass2 = N(3.67511E-08);
  p.radius1 = "6378", p.radius2 = "2440";
  // No other pair sets this, so every other block writes body 1's mass and radius texts first.
  p.body2TextsFirst = true;
  return p;
}

// Scenarios 10 to 12 pass 152093495 and -0.00439386589. Scenarios 21 and 28 pass 152093951 and
// -0.004393802668, together with GravConst 2986.0703.
constexpr PairStart SunAndBarycentre(double x, double velY) {
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 7.5e6;
  p.posX1 = N(0), p.posX2 = N(x);
  p.posY1 = p.posY2 = 4608;
  p.velY1 = 1.3E-08, p.velY2 = velY;
  p.mass1 = N(1), p.mass2 = N(3.0402E-06);
  p.radius1 = "346850", p.radius2 = "6378";
  return p;
}

// Used by scenarios 16 and 17. Both tick CHac, and 17 adds Special Relativity and a Chalt tick.
constexpr PairStart SunAndMars() {
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 2e12;
  p.posX1 = N(0), p.posX2 = N(249230000);
  p.posY1 = p.posY2 = 4608;
  p.velY1 = 1.063E-09, p.velY2 = -0.0032955;
  p.mass1 = N(1), p.mass2 = N(3.228483E-07);
  p.radius1 = "346850", p.radius2 = "6792";
  return p;
}

// Used by scenarios 22 and 23, which differ only in description and General Relativity.
constexpr PairStart SunAndVenus() {
  PairStart p;
  p.spinPeriod1 = 9e8, p.spinPeriod2 = 7e7;
  p.posX1 = N(0), p.posX2 = N(108940500);
  p.posY1 = p.posY2 = 4608;
  p.velY1 = 1.27674E-08, p.velY2 = -0.0052178;
  p.mass1 = N(1), p.mass2 = N(2.44656776E-06);
  p.radius1 = "346850", p.radius2 = "6051";
  return p;
}

// Alpha Centauri A and B, at their true distance or 100 times closer.
constexpr PairStart AlphaCentauri(double halfDistance, double velY1, double velY2) {
  // Body 1 sits at -halfDistance and body 2 at +halfDistance, so the pair is centred on X 0. The
  // heavier star, 1.14 solar masses, is body 1.
  PairStart p;
  p.spinPeriod1 = p.spinPeriod2 = 9e8;
  p.posX1 = N(-halfDistance), p.posX2 = N(halfDistance);
  p.posY1 = p.posY2 = 4608;
  p.velY1 = velY1, p.velY2 = velY2;
  p.mass1 = N(1.14), p.mass2 = N(0.94);
  p.radius1 = "426600", p.radius2 = "298300";
  return p;
}
// The separation is 2 × 2680000000 = 5.36 × 10^9. Used by scenarios 2, 24, 29 and 30.
constexpr PairStart AlphaCentauri() { return AlphaCentauri(2680000000, 0.000340585, -0.00041315); }
// The half distance is a hundredth of the true one, and the speeds are about ten times higher.
// Scenarios 25 and 26 adjust these speeds further in their blocks.
constexpr PairStart AlphaCentauriClose() { return AlphaCentauri(26800000, 0.003485846, -0.0041305); }

// Two equal gas clouds at rest, symmetric about the middle of the screen width.
constexpr PairStart Clouds(double mantissa, int tenPower, Number mass, const char* radius) {
  // Spin periods stay 0, so neither cloud spins. Both Y velocities also stay 0, so the clouds
  // start at rest.
  PairStart p;
  p.posX1 = HalfScreenPlus(-mantissa, tenPower), p.posX2 = HalfScreenPlus(mantissa, tenPower);
  p.posY1 = p.posY2 = 4608;
  p.mass1 = p.mass2 = mass;
  p.radius1 = p.radius2 = radius;
  return p;
}

// --- The scenarios ----------------------------------------------------------------------

// Not constexpr on purpose: the compiler builds the table to check it (after
// BuildScenarios), and a call of this function stops the build there, naming it.
void ScenarioNumbersMustFollowEachOther() {}

// A new entry for scenario k, which must be the next number.
constexpr Scenario& Add(std::vector<Scenario>& s, int k) {
  // s already holds the empty index 0, so Add(s, 1) sees size 1 and passes. A skipped or repeated
  // number reaches the non-constexpr call instead.
  if (k != static_cast<int>(s.size())) ScenarioNumbersMustFollowEachOther();
  // Returns the new empty entry, which the caller fills by assigning a braced Scenario before the
  // next Add can reallocate the vector.
  return s.emplace_back();
}

// Scenario k at index k; index 0 stays empty, as no button loads it. A new scenario is
// one more entry after the last: the count and the buttons follow from the entries.
constexpr std::vector<Scenario> BuildScenarios() {
  // After the 33 Add calls below, the size is 34, which the static_assert compares with
  // kScenarioButtons.
  std::vector<Scenario> s(1);

  {  // 1: two white dwarfs of two solar masses each, General Relativity.
    PairStart p;
    p.spinPeriod1 = p.spinPeriod2 = 33333;
    p.posX1 = N(6451.2), p.posX2 = N(8908.8);
    p.posY1 = p.posY2 = 4608;
    // Body 2's Y velocity is read back as -1.105 after body 1's is stored, instead of being
    // written from velY2, which stays 0.
    p.velY1 = 1.105, p.velY2MirrorsVelY1 = true;
    p.mass1 = p.mass2 = N(2);
    p.radius1 = p.radius2 = "600";
    Add(s, 1) = {
        {T("A binary pair of white dwarfs; each the mass of 2 suns.\r"
           "Note how General Relativity causes a gravity delay, which results in a visible "
           "difference between the gravity origin (orbit-line) and the center of each star "
           "(position). The out-spiral is also clear on this scale.")},
        p,
        Join({{Time(1), Distance(0), Describe()}, PairSetup(), WithGeneralRelativity(0), {Tick(Box::ChHit, 0)}})};
  }
  // Scenario 24 repeats this block with Time(9) instead of Time(10) and adds a Chalt tick before
  // ChHit.
  Add(s, 2) = {
      {T("Alpha Centauri binary with General Relativity.")},
      AlphaCentauri(),
      Join({{Time(10), Distance(6), Describe()}, PairSetup(), WithGeneralRelativity(0), {Tick(Box::ChHit, 0)}})};
  // Scenarios 3 and 4 differ only in description and physics group. Scenario 14 also changes the
  // Sun's speed and uses Time(9).
  Add(s, 3) = {
      {T("Jupiter + Newton. ")},
      SunAndJupiter(1.7828E-06),
      Join({{Describe(), Distance(14), Time(8)}, PairSetup(), WithoutGeneralRelativity(0), {Tick(Box::Chalt, 1)}})};
  Add(s, 4) = {
      {T("Jupiter + Einstein's General Relativity. ")},
      SunAndJupiter(1.7828E-06),
      Join({{Describe(), Distance(14), Time(8)}, PairSetup(), WithGeneralRelativity(0), {Tick(Box::Chalt, 1)}})};
  Add(s, 5) = {{T("Mercury + Special Relativity. ")},
               SunAndMercury(),
               Join({{Describe(), Distance(13), Time(6), Tick(Box::ChMinMax, 0)},
                     PairSetup(),
                     WithoutGeneralRelativity(1),
                     {Tick(Box::Chalt, 1)}})};
  // From the 406700 start, scenario 6 runs Time(6) and scenario 8 runs Time(5); scenarios 7 and 9
  // share the 406684 start and Time(7).
  Add(s, 6) = {{T("Moon and Earth according to Newton. \rAt highly exact measurement. ")},
               EarthAndMoon(406700, -0.0001433549),
               Join({{Gravity(2986.03452), Describe(), Distance(2), Time(6)},
                     PairSetup(),
                     WithoutGeneralRelativity(0),
                     {Tick(Box::Chalt, 1)}})};
  // Text3 is typed "7" once after the pair is set up and again after Chboo is ticked, with the
  // physics options written in between.
  Add(s, 7) = {{T("Moon and Earth according to Newton.")},
               EarthAndMoon(406684, -0.000143357),
               Join({{Gravity(2986.03452), Describe(), Distance(2), Time(7)},
                     PairSetup(),
                     {Type(Box::Text3, "7")},
                     WithoutGeneralRelativity(0),
                     {Tick(Box::Chboo, 1), Type(Box::Text3, "7"), Tick(Box::Chalt, 1)}})};
  Add(s, 8) = {{T("Moon and Earth with General Relativity. \rSee the file: "), kDriftFile,
                T(" for complete data.\rThe moon would drift away at about 400m per orbit if gravity "
                  "traveled at the velocity of light.")},
               EarthAndMoon(406700, -0.0001433549),
               Join({{Gravity(2986.03452), Describe(), Distance(2), Time(5)},
                     PairSetup(),
                     WithGeneralRelativity(0),
                     {Tick(Box::Chalt, 1)}})};
  Add(s, 9) = {{T("Moon and Earth with Special Relativity. \rSee the file: "), kDriftFile, T(" for complete data.")},
               EarthAndMoon(406684, -0.000143357),
               Join({{Gravity(2986.03452), Describe(), Distance(2), Time(7)},
                     PairSetup(),
                     WithoutGeneralRelativity(1),
                     {Tick(Box::Chalt, 1)}})};
  // Scenarios 10, 11 and 12 differ only in description and physics: no relativity, both
  // relativities, and Special Relativity alone.
  Add(s, 10) = {
      {T("Earth: Orbit around Sun of combined Earth-Moon barycenter.\r"
         "According to Newton in 6 minutes")},
      SunAndBarycentre(152093495, -0.00439386589),
      Join({{Distance(5), Time(7), Describe()}, PairSetup(), WithoutGeneralRelativity(0), {Tick(Box::Chalt, 1)}})};
  Add(s, 11) = {
      {T("Earth: Combined Earth-Moon barycenter orbit around Sun according to Einstein's "
         "formulae applied from both General and Special Relativity.")},
      SunAndBarycentre(152093495, -0.00439386589),
      Join({{Distance(5), Time(7), Describe()}, PairSetup(), WithGeneralRelativity(1), {Tick(Box::Chalt, 1)}})};
  Add(s, 12) = {
      {T("Earth: Combined Earth-Moon barycenter orbit around Sun with Special Relativity.")},
      SunAndBarycentre(152093495, -0.00439386589),
      Join({{Distance(5), Time(7), Describe()}, PairSetup(), WithoutGeneralRelativity(1), {Tick(Box::Chalt, 1)}})};
  {  // 13: the black holes of gw150914 with gravity at the speed of light.
    PairStart p;
    p.spinPeriod1 = p.spinPeriod2 = 888;
    p.posX1 = N(6451.2), p.posX2 = N(8908.8);
    p.posY1 = p.posY2 = 4377.6;
    // velY2First makes the block store body 2's -4.91 before body 1's 3.96. Both black holes get
    // 888-iteration spin periods.
    p.velY1 = 3.96, p.velY2 = -4.91, p.velY2First = true;
    p.mass1 = N(36), p.mass2 = N(29);
    p.radius1 = p.radius2 = "99";
    // The only block that selects Time(0) and the only one that types "12" into Text3.
    Add(s, 13) = {
        {T("Contrary to LIGO claims, with gravity "
           "moving at the velocity of light, binary orbits spiral outwards. "
           "This scenario shows what the LIGO gw150914 binary black-hole "
           "theoretical data should look like when effected geometrically "
           "by gravity traveling at the velocity of light.")},
        p,
        Join({{Describe(), Time(0), Distance(0)}, PairSetup(), WithGeneralRelativity(1), {Type(Box::Text3, "12")}})};
  }
  Add(s, 14) = {
      {T("Jupiter + Special Relativity. ")},
      SunAndJupiter(1.7E-06),
      Join({{Describe(), Distance(14), Time(9)}, PairSetup(), WithoutGeneralRelativity(1), {Tick(Box::Chalt, 1)}})};
  {  // 15: a satellite of 1E-27 solar masses falling towards the Sun.
    PairStart p;
    p.spinPeriod1 = 9e8, p.spinPeriod2 = 6e9;
    // Body 2 starts 5000000 to the right of body 1 and one unit lower, moving at -0.013 in Y.
    p.posX1 = N(-2000000), p.posX2 = N(3000000);
    p.posY1 = 0, p.posY2 = -1;
    p.velY1 = 0, p.velY2 = -0.013;
    p.mass1 = N(1), p.mass2 = N(1E-27);
    p.radius1 = "346850", p.radius2 = "0.01";
    Add(s, 15) = {
        {T("Satellite 'Daedalus' approaches the Sun.")},
        p,
        Join({{Describe(), Distance(3), Time(5)}, PairSetup(), WithoutGeneralRelativity(1), {Tick(Box::Chalt, 1)}})};
  }
  // Only scenarios 16, 17, 25, 26 and 27 tick CHac.
  Add(s, 16) = {
      {T("Mars with Newton.")},
      SunAndMars(),
      Join({{Describe(), Distance(5), Time(8)}, PairSetup(), WithoutGeneralRelativity(0), {Tick(Box::CHac, 1)}})};
  Add(s, 17) = {{T("Mars with Special Relativity.")},
                SunAndMars(),
                Join({{Describe(), Distance(5), Time(8)},
                      PairSetup(),
                      WithoutGeneralRelativity(1),
                      {Tick(Box::CHac, 1), Tick(Box::Chalt, 1)}})};
  Add(s, 18) = {{T("Mercury + Newton. ")},
                SunAndMercury(),
                Join({{Describe(), Distance(13), Time(6), Tick(Box::ChMinMax, 0)},
                      PairSetup(),
                      WithoutGeneralRelativity(0),
                      {Tick(Box::Chalt, 1)}})};
  Add(s, 19) = {{T("Mercury, Special Relativity and General Relativity. ")},
                SunAndMercury(),
                Join({{Describe(), Distance(13), Time(6), Tick(Box::ChMinMax, 0)},
                      PairSetup(),
                      WithGeneralRelativity(1),
                      {Tick(Box::Chalt, 1)}})};
  Add(s, 20) = {{T("Mercury and General Relativity. ")},
                SunAndMercury(),
                Join({{Describe(), Distance(13), Time(6), Tick(Box::ChMinMax, 0)},
                      PairSetup(),
                      WithGeneralRelativity(0),
                      {Tick(Box::Chalt, 1)}})};
  // Scenarios 21 and 28 differ only in the time option (Time(6) here, Time(5) in 28), matching the
  // 1 hour and 10 hours per orbit in their descriptions.
  Add(s, 21) = {{T("Earth: Combined Earth-Moon barycenter orbit around Sun.\r"
                   "1 hour process for 1 orbit; to demonstrate scale accuracy.")},
                SunAndBarycentre(152093951, -0.004393802668),
                Join({{Distance(5), Time(6), Gravity(2986.0703), Describe()},
                      PairSetup(),
                      WithoutGeneralRelativity(0),
                      {Tick(Box::Chalt, 1)}})};
  Add(s, 22) = {
      {T("Venus orbits the Sun according to Newton. \rTime-scale "), kOptime7ToolTip},
      SunAndVenus(),
      Join({{Distance(5), Time(7), Describe()}, PairSetup(), WithoutGeneralRelativity(0), {Tick(Box::Chalt, 1)}})};
  Add(s, 23) = {
      {T("Venus orbits the Sun according to General Relativity. \rTime-scale "), kOptime7ToolTip},
      SunAndVenus(),
      Join({{Distance(5), Time(7), Describe()}, PairSetup(), WithGeneralRelativity(0), {Tick(Box::Chalt, 1)}})};
  Add(s, 24) = {{T("Alpha Centauri binary and General Relativity with increased accuracy.")},
                AlphaCentauri(),
                Join({{Time(9), Distance(6), Describe()},
                      PairSetup(),
                      WithGeneralRelativity(0),
                      {Tick(Box::Chalt, 1), Tick(Box::ChHit, 0)}})};
  // Bodies runs without the rest of PairSetup, so the two additions act on the freshly written
  // VelY(1), taking it from 0.003485846 to 0.003373846 before Masses and Radii.
  Add(s, 25) = {{T("Pseudo-Alpha Centauri binary with applied equations from "
                   "Relativity, starting 100x closer than in reality (inside the orbit of Mercury apart).")},
                AlphaCentauriClose(),
                Join({{Time(8), Distance(4), Describe(), {Act::Spin}, {Act::Bodies}},
                      {AddToVelY1(-5.6E-05), AddToVelY1(-5.6E-05), {Act::Masses}, {Act::Radii}},
                      WithGeneralRelativity(1),
                      {Tick(Box::ChHit, 0), Tick(Box::Chdetails, 1), Tick(Box::CHac, 1)}})};
  // Same as scenario 25, but with Time(9) and both velocities first scaled by 1.4.
  Add(s, 26) = {{T("Pseudo-Alpha Centauri binary with "
                   "Relativity, starting 100x closer than in reality, but with less eccentricity.")},
                AlphaCentauriClose(),
                Join({{Time(9), Distance(4), Describe(), {Act::Spin}, {Act::Bodies}},
                      {ScaleVelY(1.4), AddToVelY1(-5.6E-05), AddToVelY1(-5.6E-05), {Act::Masses}, {Act::Radii}},
                      WithGeneralRelativity(1),
                      {Tick(Box::ChHit, 0), Tick(Box::Chdetails, 1), Tick(Box::CHac, 1)}})};
  {  // 27: a Jupiter-mass planet at the Earth's distance, General Relativity.
    // Starts from the Jupiter pair with the Sun's speed 1.7828E-06, then moves the planet to
    // 150000000 and puts both bodies on Y 4608.
    PairStart p = SunAndJupiter(1.7828E-06);
    p.posX2 = N(150000000);
    p.posY1 = p.posY2 = 4608;
    // ScaleVelY(2.333) turns the planet's -0.0018659 into about -0.004353145 and the Sun's
    // 1.7828E-06 into about 4.159E-06.
    Add(s, 27) = {{T("Pseudo-Jupiter + Einstein's General Relativity. \r"
                     "Starting at Earth's orbit for good measure.")},
                  p,
                  Join({{Describe(), Distance(5), Time(9), {Act::Spin}, {Act::Bodies}},
                        {ScaleVelY(2.333), {Act::Masses}, {Act::Radii}},
                        WithGeneralRelativity(0),
                        {Tick(Box::CHac, 1)}})};
  }
  Add(s, 28) = {{T("Earth: Combined Earth-Moon barycenter orbit around Sun.\r"
                   "10 hour process for 1 orbit; to demonstrate scale accuracy.")},
                SunAndBarycentre(152093951, -0.004393802668),
                Join({{Distance(5), Time(5), Gravity(2986.0703), Describe()},
                      PairSetup(),
                      WithoutGeneralRelativity(0),
                      {Tick(Box::Chalt, 1)}})};
  // Scenarios 29 and 30 match scenario 24's statements, except that their relativity group writes
  // the frame and the speed of gravity off.
  Add(s, 29) = {{T("Alpha Centauri binary with Newton.")},
                AlphaCentauri(),
                Join({{Time(9), Distance(6), Describe()},
                      PairSetup(),
                      GeneralRelativityOff(0),
                      {Tick(Box::Chalt, 1), Tick(Box::ChHit, 0)}})};
  Add(s, 30) = {{T("Alpha Centauri binary with Special Relativity.")},
                AlphaCentauri(),
                Join({{Time(9), Distance(6), Describe()},
                      PairSetup(),
                      GeneralRelativityOff(1),
                      {Tick(Box::Chalt, 1), Tick(Box::ChHit, 0)}})};
  // The kind argument gives button 31 the density look and tooltip. Text3 "7" and Time(17) come
  // before the pair is set up.
  Add(s, 31) = {{T("Tolvan Theory's Critical Density - static Universe:\r"
                   "2 gas clouds each 1 ton. Density = 5*10^-17 kg/km^3. \r"
                   "How long before contact due to gravity? \r"
                   "(Details in 'Tolvan Theory' article)")},
                Clouds(1.362, 6, SolarMassInvTimes(-28), "50000"),
                Join({{Describe(), Distance(3), Type(Box::Text3, "7"), Time(17)}, PairSetup(), DensityDisplay()}),
                ScenarioKind::DensityTest};
  // Shrinks the cloud offsets tenfold to ±1.362 × 10^5 and the radius from "50000" to "5000", and
  // selects Distance(2) instead of Distance(3).
  Add(s, 32) = {{T("Tolvan Theory's Critical Density - static Universe:\r"
                   "2 gas clouds each 1 kg. Density = 5*10^-17 kg/km^3. \r"
                   "How long before contact due to gravity? \r"
                   "(Details in 'Tolvan Theory' article)")},
                Clouds(1.362, 5, SolarMassInvTimes(-31), "5000"),
                Join({{Describe(), Distance(2), Type(Box::Text3, "7"), Time(17)}, PairSetup(), DensityDisplay()}),
                ScenarioKind::DensityTest};
  // The clouds sit ±1.842 × 10^5 from the half width. The mass is given as 5 × 10^-31 with
  // Derived::None, not through SolarMassInvTimes.
  Add(s, 33) = {{T("Critical Density test: \r"
                   "2 stationary gas clouds each 1kg.\r"
                   "Density: 2*10^-17 kg/km^3 \r"
                   "How long before contact due to gravity?")},
                Clouds(1.842, 5, Number{5, -31}, "5000"),
                Join({{Describe(), Distance(2), Type(Box::Text3, "7"), Time(17)}, PairSetup(), DensityDisplay()}),
                ScenarioKind::DensityTest};
  // Returned by value, so the static_assert and Scenarios() each build their own copy.
  return s;
}

// Scenario k is loaded by the button CDp(k): there is no scenario past the window's last
// button. The compiler builds the table once to check it.
static_assert(BuildScenarios().size() <= kScenarioButtons,
              "More scenarios than the window has scenario buttons: scenario k needs the button CDp(k), and "
              "kScenarioButtons in src/scenarios/scenario_table.h, the number of CDp buttons, is the limit. "
              "To raise it, add CDp rows in src/designs/kvora_design.cpp and raise kScenarioButtons to match.");

// Built once, on the first call, and never changed afterwards, so pointers into it stay valid for
// the rest of the run.
const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> scenarios = BuildScenarios();
  return scenarios;
}

std::array<ScenarioButton, kScenarioButtons> BuildButtons() {
  // Value-initialised, so every button starts as an Orbit with a null scenario; button 0 keeps
  // this.
  std::array<ScenarioButton, kScenarioButtons> buttons{};
  const int count = ScenarioCount();
  // Pointers refer to the static table. With 33 scenarios, buttons 1 to 33 load scenarios, and
  // buttons 34 to 37 become DensityTest spares that load nothing.
  for (int k = 1; k <= count; ++k) buttons[k] = {Scenarios()[k].kind, &Scenarios()[k]};
  // The spare buttons after the last scenario rest in the density tests' look; the
  // spare "?" button CDp(0) rests as an orbit.
  for (int k = count + 1; k < kScenarioButtons; ++k) buttons[k].kind = ScenarioKind::DensityTest;
  return buttons;
}

}  // namespace

// Subtracts the empty entry 0, so 34 entries give 33 scenarios.
int ScenarioCount() { return static_cast<int>(Scenarios().size()) - 1; }

const ScenarioButton* FindButton(int index) {
  // Built from the scenario table on the first call and kept. KindOf and FindScenario both reach
  // the buttons only through here.
  static const std::array<ScenarioButton, kScenarioButtons> buttons = BuildButtons();
  // Rejects negative indexes and any index from 38 up. For example, 38 gives nullptr and 37 gives
  // a spare button.
  if (index < 0 || index >= kScenarioButtons) return nullptr;
  return &buttons[index];
}

// Returns nullptr for out-of-range indexes, for button 0 and for the spares, which is how
// ShowScenarioButtons decides which buttons to hide.
const Scenario* FindScenario(int index) {
  const ScenarioButton* button = FindButton(index);
  return button != nullptr ? button->scenario : nullptr;
}

// Any kind other than DensityTest, which here can only be Orbit, gets the orbit tooltip.
const char* RestingToolTip(ScenarioKind kind) {
  return kind == ScenarioKind::DensityTest ? "Density Simulation" : "Solar System Evolution";
}

}  // namespace scenarios
