// The start state of every scenario after a load into a fresh program: bodies, scales,
// options, statistics and description, with "Go" already pressed.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/scales.h"
#include "forms/numbers.h"
#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/printers.h"
#include "sim/simulator.h"

namespace {

// Used only to turn spin periods into rates. A period of 33333 iterations expects SpinRate
// 6.28318530717958 / 33333. The comparison is exact, so these digits must give the same double the
// program's own rate comes from.
constexpr double kTwoPi = 6.28318530717958;
// Gravitational constants that a row's grav field picks from. GravConst is compared with
// EXPECT_EQ, so each must match to the last bit. Most rows use kDefaultG, the Moon rows 6 to 9 use
// kMoonG, and rows 21 and 28 use kSunG.
constexpr double kDefaultG = 2986.1419014;
constexpr double kMoonG = 2986.03452;
constexpr double kSunG = 2986.0703;
// Marker written in the expected descriptions of rows 8 and 9. Described swaps it for the
// simulator's DriftFile, so the table need not spell out that file name.
constexpr const char* kDriftMark = "<drift file>";

// One scenario's expected start state after a load. Field order matches the positional
// initialisers in kScenarios, so adding or moving a field means rewriting every row.
struct Expected {
  // Scenario number: both the CDp button index that is clicked and the expected ScenarioNum.
  int k;
  // Indexes of the ticked OpDist and Optime options. dist also selects the engine::kDistanceScales
  // entry, and time is the power of ten that scales velocities and TimeScale; time 6 gives 1e6.
  int dist, time;
  // Expected GravConst, one of the three constants above.
  double grav;
  // Positions of bodies 1 and 2 in km, in the order x1, x2, y1, y2. Body 0 is expected at their
  // midpoint.
  double x1, x2, y1, y2;
  double vy1, vy2;  // km per base iteration, after the block's own arithmetic
  // Expected texts of the mass boxes: massText1 is read from TXg(1) and massText2 from TXg(0).
  const char* massText1;
  const char* massText2;
  // Expected numeric Mass[1] and Mass[2], checked apart from the box texts.
  double mass1, mass2;
  // Expected texts of TXrad(1) and TXrad(2).
  const char* radius1;
  const char* radius2;
  double spin1, spin2;   // periods in iterations, 0 = no spin
  // general also decides the expected ChDist, HSgrav, TXGspeed and HistIndex.
  int special, general;  // Cosmos(1), Cosmos(3)
  // Expected values of Chalt, ChHit, ChMinMax, CHac, Chdetails and Chboo. chMinMax also picks the
  // drift table's captions, and Chauto is expected to be the opposite of chBoo.
  int chalt, chHit, chMinMax, chAc, chDetails, chBoo;
  const char* text3;
  // Expected StartDist, the distance between the two bodies. In row 1 this is 8908.8 - 6451.2 =
  // 2457.6. In row 15 the y offset of 1 km over 5000000 km adds the tail of 5000000.0000001.
  double startDist;
  // Compared exactly, including the leading space that every row carries.
  const char* startDistText;
  // Expected LaChirp(0) caption, with kDriftMark where the drift file name goes.
  const char* description;
};

// Values from the scenario descriptions, written out independently of the program's table.
// One scenario a row, kept as a table.
// clang-format off
const Expected kScenarios[] = {
    {1, 0, 1, kDefaultG, 6451.2, 8908.8, 4608, 4608, 1.105, -1.105, "2", "2", 2, 2, "600", "600", 33333, 33333,
     0, 1, 0, 0, 1, 0, 0, 0, "12", 2457.6, " 2457.6",
     "A binary pair of white dwarfs; each the mass of 2 suns.\rNote how General Relativity causes a gravity "
     "delay, which results in a visible difference between the gravity origin (orbit-line) and the center of "
     "each star (position). The out-spiral is also clear on this scale."},
    {2, 6, 10, kDefaultG, -2680000000, 2680000000, 4608, 4608, 0.000340585, -0.00041315, "1.14", "0.94", 1.14,
     0.94, "426600", "298300", 9e8, 9e8, 0, 1, 0, 0, 1, 0, 0, 0, "12", 5360000000, " 5360000000",
     "Alpha Centauri binary with General Relativity."},
    {3, 14, 8, kDefaultG, 0, 816600000, -10000000, -10000000, 1.7828E-06, -0.0018659, "1", "0.0009555", 1,
     0.0009555, "346850", "71442", 9e8, 2e12, 0, 0, 1, 1, 1, 0, 0, 0, "12", 816600000, " 816600000",
     "Jupiter + Newton. "},
    {4, 14, 8, kDefaultG, 0, 816600000, -10000000, -10000000, 1.7828E-06, -0.0018659, "1", "0.0009555", 1,
     0.0009555, "346850", "71442", 9e8, 2e12, 0, 1, 1, 1, 1, 0, 0, 0, "12", 816600000, " 816600000",
     "Jupiter + Einstein's General Relativity. "},
    {5, 13, 6, kDefaultG, 0, 69820000, 4608, 4608, 9E-10, -0.0058281, "1", "1.66E-07", 1, 1.66E-07, "346850",
     "2439", 9e8, 6e9, 1, 0, 1, 1, 0, 0, 0, 0, "12", 69820000, " 69820000", "Mercury + Special Relativity. "},
    {6, 2, 6, kMoonG, 0, 406700, 0, 0, 1.75422E-06, -0.0001433549, "3.003344E-06", "3.67511E-08",
     3.003344E-06, 3.67511E-08, "6378", "2440", 9e8, 2e8, 0, 0, 1, 1, 1, 0, 0, 0, "12", 406700, " 406700",
     "Moon and Earth according to Newton. \rAt highly exact measurement. "},
    {7, 2, 7, kMoonG, 0, 406684, 0, 0, 1.75422E-06, -0.000143357, "3.003344E-06", "3.67511E-08", 3.003344E-06,
     3.67511E-08, "6378", "2440", 9e8, 2e8, 0, 0, 1, 1, 1, 0, 0, 1, "7", 406684, " 406684",
     "Moon and Earth according to Newton."},
    {8, 2, 5, kMoonG, 0, 406700, 0, 0, 1.75422E-06, -0.0001433549, "3.003344E-06", "3.67511E-08",
     3.003344E-06, 3.67511E-08, "6378", "2440", 9e8, 2e8, 0, 1, 1, 1, 1, 0, 0, 0, "12", 406700, " 406700",
     "Moon and Earth with General Relativity. \rSee the file: <drift file> for complete data.\rThe moon "
     "would drift away at about 400m per orbit if gravity traveled at the velocity of light."},
    {9, 2, 7, kMoonG, 0, 406684, 0, 0, 1.75422E-06, -0.000143357, "3.003344E-06", "3.67511E-08", 3.003344E-06,
     3.67511E-08, "6378", "2440", 9e8, 2e8, 1, 0, 1, 1, 1, 0, 0, 0, "12", 406684, " 406684",
     "Moon and Earth with Special Relativity. \rSee the file: <drift file> for complete data."},
    {10, 5, 7, kDefaultG, 0, 152093495, 4608, 4608, 1.3E-08, -0.00439386589, "1", "3.0402E-06", 1, 3.0402E-06,
     "346850", "6378", 9e8, 7.5e6, 0, 0, 1, 1, 1, 0, 0, 0, "12", 152093495, " 152093495",
     "Earth: Orbit around Sun of combined Earth-Moon barycenter.\rAccording to Newton in 6 minutes"},
    {11, 5, 7, kDefaultG, 0, 152093495, 4608, 4608, 1.3E-08, -0.00439386589, "1", "3.0402E-06", 1, 3.0402E-06,
     "346850", "6378", 9e8, 7.5e6, 1, 1, 1, 1, 1, 0, 0, 0, "12", 152093495, " 152093495",
     "Earth: Combined Earth-Moon barycenter orbit around Sun according to Einstein's formulae applied from "
     "both General and Special Relativity."},
    {12, 5, 7, kDefaultG, 0, 152093495, 4608, 4608, 1.3E-08, -0.00439386589, "1", "3.0402E-06", 1, 3.0402E-06,
     "346850", "6378", 9e8, 7.5e6, 1, 0, 1, 1, 1, 0, 0, 0, "12", 152093495, " 152093495",
     "Earth: Combined Earth-Moon barycenter orbit around Sun with Special Relativity."},
    {13, 0, 0, kDefaultG, 6451.2, 8908.8, 4377.6, 4377.6, 3.96, -4.91, "36", "29", 36, 29, "99", "99", 888, 888,
     1, 1, 0, 1, 1, 0, 0, 0, "12", 2457.6, " 2457.6",
     "Contrary to LIGO claims, with gravity moving at the velocity of light, binary orbits spiral outwards. "
     "This scenario shows what the LIGO gw150914 binary black-hole theoretical data should look like when "
     "effected geometrically by gravity traveling at the velocity of light."},
    {14, 14, 9, kDefaultG, 0, 816600000, -10000000, -10000000, 1.7E-06, -0.0018659, "1", "0.0009555", 1,
     0.0009555, "346850", "71442", 9e8, 2e12, 1, 0, 1, 1, 1, 0, 0, 0, "12", 816600000, " 816600000",
     "Jupiter + Special Relativity. "},
    {15, 3, 5, kDefaultG, -2000000, 3000000, 0, -1, 0, -0.013, "1", "1E-27", 1, 1E-27, "346850", "0.01", 9e8, 6e9,
     1, 0, 1, 1, 1, 0, 0, 0, "12", 5000000.0000001, " 5000000.0000001", "Satellite 'Daedalus' approaches the Sun."},
    {16, 5, 8, kDefaultG, 0, 249230000, 4608, 4608, 1.063E-09, -0.0032955, "1", "3.228483E-07", 1, 3.228483E-07,
     "346850", "6792", 9e8, 2e12, 0, 0, 0, 1, 1, 1, 0, 0, "12", 249230000, " 249230000", "Mars with Newton."},
    {17, 5, 8, kDefaultG, 0, 249230000, 4608, 4608, 1.063E-09, -0.0032955, "1", "3.228483E-07", 1, 3.228483E-07,
     "346850", "6792", 9e8, 2e12, 1, 0, 1, 1, 1, 1, 0, 0, "12", 249230000, " 249230000",
     "Mars with Special Relativity."},
    {18, 13, 6, kDefaultG, 0, 69820000, 4608, 4608, 9E-10, -0.0058281, "1", "1.66E-07", 1, 1.66E-07, "346850",
     "2439", 9e8, 6e9, 0, 0, 1, 1, 0, 0, 0, 0, "12", 69820000, " 69820000", "Mercury + Newton. "},
    {19, 13, 6, kDefaultG, 0, 69820000, 4608, 4608, 9E-10, -0.0058281, "1", "1.66E-07", 1, 1.66E-07, "346850",
     "2439", 9e8, 6e9, 1, 1, 1, 1, 0, 0, 0, 0, "12", 69820000, " 69820000",
     "Mercury, Special Relativity and General Relativity. "},
    {20, 13, 6, kDefaultG, 0, 69820000, 4608, 4608, 9E-10, -0.0058281, "1", "1.66E-07", 1, 1.66E-07, "346850",
     "2439", 9e8, 6e9, 0, 1, 1, 1, 0, 0, 0, 0, "12", 69820000, " 69820000", "Mercury and General Relativity. "},
    {21, 5, 6, kSunG, 0, 152093951, 4608, 4608, 1.3E-08, -0.004393802668, "1", "3.0402E-06", 1, 3.0402E-06,
     "346850", "6378", 9e8, 7.5e6, 0, 0, 1, 1, 1, 0, 0, 0, "12", 152093951, " 152093951",
     "Earth: Combined Earth-Moon barycenter orbit around Sun.\r1 hour process for 1 orbit; to demonstrate "
     "scale accuracy."},
    {22, 5, 7, kDefaultG, 0, 108940500, 4608, 4608, 1.27674E-08, -0.0052178, "1", "2.44656776E-06", 1,
     2.44656776E-06, "346850", "6051", 9e8, 7e7, 0, 0, 1, 1, 1, 0, 0, 0, "12", 108940500, " 108940500",
     "Venus orbits the Sun according to Newton. \rTime-scale 1: 100 000"},
    {23, 5, 7, kDefaultG, 0, 108940500, 4608, 4608, 1.27674E-08, -0.0052178, "1", "2.44656776E-06", 1,
     2.44656776E-06, "346850", "6051", 9e8, 7e7, 0, 1, 1, 1, 1, 0, 0, 0, "12", 108940500, " 108940500",
     "Venus orbits the Sun according to General Relativity. \rTime-scale 1: 100 000"},
    {24, 6, 9, kDefaultG, -2680000000, 2680000000, 4608, 4608, 0.000340585, -0.00041315, "1.14", "0.94", 1.14,
     0.94, "426600", "298300", 9e8, 9e8, 0, 1, 1, 0, 1, 0, 0, 0, "12", 5360000000, " 5360000000",
     "Alpha Centauri binary and General Relativity with increased accuracy."},
    {25, 4, 8, kDefaultG, -26800000, 26800000, 4608, 4608, (0.003485846 + -5.6E-05) + -5.6E-05, -0.0041305,
     "1.14", "0.94", 1.14, 0.94, "426600", "298300", 9e8, 9e8, 1, 1, 0, 0, 1, 1, 1, 0, "12", 53600000,
     " 53600000",
     "Pseudo-Alpha Centauri binary with applied equations from Relativity, starting 100x closer than in "
     "reality (inside the orbit of Mercury apart)."},
    {26, 4, 9, kDefaultG, -26800000, 26800000, 4608, 4608, (0.003485846 * 1.4 + -5.6E-05) + -5.6E-05,
     -0.0041305 * 1.4, "1.14", "0.94", 1.14, 0.94, "426600", "298300", 9e8, 9e8, 1, 1, 0, 0, 1, 1, 1, 0, "12",
     53600000, " 53600000",
     "Pseudo-Alpha Centauri binary with Relativity, starting 100x closer than in reality, but with less "
     "eccentricity."},
    {27, 5, 9, kDefaultG, 0, 150000000, 4608, 4608, 1.7828E-06 * 2.333, -0.0018659 * 2.333, "1", "0.0009555", 1,
     0.0009555, "346850", "71442", 9e8, 2e12, 0, 1, 0, 1, 1, 1, 0, 0, "12", 150000000, " 150000000",
     "Pseudo-Jupiter + Einstein's General Relativity. \rStarting at Earth's orbit for good measure."},
    {28, 5, 5, kSunG, 0, 152093951, 4608, 4608, 1.3E-08, -0.004393802668, "1", "3.0402E-06", 1, 3.0402E-06,
     "346850", "6378", 9e8, 7.5e6, 0, 0, 1, 1, 1, 0, 0, 0, "12", 152093951, " 152093951",
     "Earth: Combined Earth-Moon barycenter orbit around Sun.\r10 hour process for 1 orbit; to demonstrate "
     "scale accuracy."},
    {29, 6, 9, kDefaultG, -2680000000, 2680000000, 4608, 4608, 0.000340585, -0.00041315, "1.14", "0.94", 1.14,
     0.94, "426600", "298300", 9e8, 9e8, 0, 0, 1, 0, 1, 0, 0, 0, "12", 5360000000, " 5360000000",
     "Alpha Centauri binary with Newton."},
    {30, 6, 9, kDefaultG, -2680000000, 2680000000, 4608, 4608, 0.000340585, -0.00041315, "1.14", "0.94", 1.14,
     0.94, "426600", "298300", 9e8, 9e8, 1, 0, 1, 0, 1, 0, 0, 0, "12", 5360000000, " 5360000000",
     "Alpha Centauri binary with Special Relativity."},
    {31, 3, 17, kDefaultG, -1354320, 1369680, 4608, 4608, 0, 0, "5.0287898217294E-28", "5.0287898217294E-28",
     5.0287898217294E-28, 5.0287898217294E-28, "50000", "50000", 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, "7", 2724000,
     " 2724000",
     "Tolvan Theory's Critical Density - static Universe:\r2 gas clouds each 1 ton. Density = 5*10^-17 "
     "kg/km^3. \rHow long before contact due to gravity? \r(Details in 'Tolvan Theory' article)"},
    {32, 2, 17, kDefaultG, -128520, 143880, 4608, 4608, 0, 0, "5.0287898217294E-31", "5.0287898217294E-31",
     5.0287898217294E-31, 5.0287898217294E-31, "5000", "5000", 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, "7", 272400,
     " 272400",
     "Tolvan Theory's Critical Density - static Universe:\r2 gas clouds each 1 kg. Density = 5*10^-17 "
     "kg/km^3. \rHow long before contact due to gravity? \r(Details in 'Tolvan Theory' article)"},
    {33, 2, 17, kDefaultG, -176520, 191880, 4608, 4608, 0, 0, "5E-31", "5E-31", 5E-31, 5E-31, "5000", "5000", 0,
     0, 0, 0, 0, 1, 1, 0, 1, 1, "7", 368400, " 368400",
     "Critical Density test: \r2 stationary gas clouds each 1kg.\rDensity: 2*10^-17 kg/km^3 \rHow long "
     "before contact due to gravity?"},
};
// clang-format on

void PrintTo(const Expected& e, std::ostream* os) { *os << "scenario " << e.k; }

// Replaces only the first kDriftMark with driftFile, which is enough because each row holds at
// most one. A description without the mark comes back unchanged.
std::string Described(const Expected& e, const std::string& driftFile) {
  std::string text = e.description;
  if (const auto at = text.find(kDriftMark); at != std::string::npos) {
    text.replace(at, std::string(kDriftMark).size(), driftFile);
  }
  return text;
}

// Each test gets a fresh FakeHost and Simulator, so every scenario loads into the design state.
// host is declared before sim because sim is built from it.
class ScenarioStart : public ::testing::TestWithParam<Expected> {
 protected:
  testing_support::FakeHost host;
  sim::Simulator sim{host};
};

// Loads the row's scenario by clicking its button, then checks the simulator state field by field.
// Nearly every check is an exact double comparison, so the expected arithmetic must follow the
// program's order of operations.
TEST_P(ScenarioStart, BodiesScalesAndStatistics) {
  const Expected& e = GetParam();
  sim.Click(sim.kvora.CDp(e.k));
  const auto& m = sim.state;
  // Integer exponent of ten: time 8 gives 1e8.
  const double timeScale = std::pow(10.0, e.time);

  EXPECT_EQ(m.ScenarioNum, e.k);
  EXPECT_EQ(m.PosX[1], e.x1);
  EXPECT_EQ(m.PosX[2], e.x2);
  EXPECT_EQ(m.PosY[1], e.y1);
  EXPECT_EQ(m.PosY[2], e.y2);
  // "Go" has scaled the base velocities once, by the scenario's time scale.
  EXPECT_EQ(m.VelX[1], 0);
  EXPECT_EQ(m.VelX[2], 0);
  // The base velocity times timeScale. Rows 25 and 26 write the base as the block's own sums, so
  // its rounding follows the same steps.
  EXPECT_EQ(m.VelY[1], e.vy1 * timeScale);
  EXPECT_EQ(m.VelY[2], e.vy2 * timeScale);
  EXPECT_EQ(m.TimeScale, timeScale);

  EXPECT_EQ(sim.kvora.TXg(1).Text(), e.massText1);
  EXPECT_EQ(sim.kvora.TXg(0).Text(), e.massText2);
  EXPECT_EQ(m.Mass[1], e.mass1);
  EXPECT_EQ(m.Mass[2], e.mass2);
  EXPECT_EQ(sim.kvora.TXrad(1).Text(), e.radius1);
  EXPECT_EQ(sim.kvora.TXrad(2).Text(), e.radius2);
  // A period of 0 means no spin and must give rate 0 rather than a division by zero. A period of
  // 9e8 iterations gives a rate of about 6.98e-9.
  EXPECT_EQ(m.SpinRate[1], e.spin1 == 0 ? 0 : kTwoPi / e.spin1);
  EXPECT_EQ(m.SpinRate[2], e.spin2 == 0 ? 0 : kTwoPi / e.spin2);
  EXPECT_EQ(m.GravConst, e.grav);

  // Body 0: the massless, switched-off centre of the pair.
  EXPECT_EQ(m.PosX[0], (e.x2 + e.x1) / 2);
  EXPECT_EQ(m.PosY[0], (e.y2 + e.y1) / 2);
  EXPECT_EQ(m.Mass[0], 0);
  EXPECT_EQ(m.BodyOff[0], 1);

  // The start distance alone has a tolerance, relative to its size: 1e-13 of 5360000000 is about
  // 5.4e-4 km. Its text on the next line must still match exactly.
  EXPECT_NEAR(m.StartDist, e.startDist, e.startDist * 1e-13);
  EXPECT_EQ(m.StartDistText, e.startDistText);
  // A load resets every min/max statistic to the start distance. They are compared with the
  // simulator's own StartDist, so the tolerance above does not carry over.
  for (double v : {m.OrbitMin, m.OrbitMax, m.PrevOrbitMin, m.PrevOrbitMax, m.TotalMin, m.TotalMax}) {
    EXPECT_EQ(v, m.StartDist);
  }
  // Each body's gravity origin starts at its own position.
  EXPECT_EQ(m.GravOriginX[1], e.x1);
  EXPECT_EQ(m.GravOriginX[2], e.x2);
  EXPECT_EQ(m.GravOriginY[1], e.y1);
  EXPECT_EQ(m.GravOriginY[2], e.y2);

  // Scale 0 adds no screen offset; every other scale adds 15360 / a and 11520 / b. Screen
  // coordinates are km divided by kmPerTwip plus that offset.
  const engine::DistanceScale& s = engine::kDistanceScales[e.dist];
  const double ox = e.dist == 0 ? 0 : 15360 / s.a;
  const double oy = e.dist == 0 ? 0 : 11520 / s.b;
  EXPECT_EQ(m.KmPerTwip, s.kmPerTwip);
  EXPECT_EQ(m.ScreenX[1], e.x1 / s.kmPerTwip + ox);
  EXPECT_EQ(m.ScreenY[1], e.y1 / s.kmPerTwip + oy);
  EXPECT_EQ(m.ScreenX[2], e.x2 / s.kmPerTwip + ox);
  EXPECT_EQ(m.ScreenY[2], e.y2 / s.kmPerTwip + oy);

  // A fresh program had only "Newton's Gravity" ticked, so the history index is 1
  // exactly when the block switched General Relativity on.
  EXPECT_EQ(m.HistIndex, e.general == 1 ? 1 : 0);
  // After a load there is no pending event, no iteration has been counted, the status is empty,
  // and the step timer Ti is already enabled by "Go".
  EXPECT_EQ(m.EventCode, 0);
  EXPECT_EQ(m.Iterations, 0);
  EXPECT_EQ(m.TickStatus, "");
  EXPECT_TRUE(sim.kvora.Ti.Enabled());
}

// The same load as above, checked through the form's controls rather than the state.
TEST_P(ScenarioStart, OptionsAndDescription) {
  const Expected& e = GetParam();
  sim.Click(sim.kvora.CDp(e.k));
  auto& f = sim.kvora;

  // Exactly one option of each group is ticked. Across OpDist 0..16 and Optime 0..18, only the
  // row's dist and time indexes read 1.
  for (int d = 0; d <= 16; ++d) EXPECT_EQ(f.OpDist(d).Value(), d == e.dist ? 1 : 0) << "OpDist " << d;
  for (int t = 0; t <= 18; ++t) EXPECT_EQ(f.Optime(t).Value(), t == e.time ? 1 : 0) << "Optime " << t;

  // Newton stays ticked and options 2, 4 and 5 stay off in every row; only Special (1) and General
  // (3) vary.
  EXPECT_EQ(f.Cosmos(0).Value(), 1);
  EXPECT_EQ(f.Cosmos(1).Value(), e.special);
  EXPECT_EQ(f.Cosmos(2).Value(), 0);
  EXPECT_EQ(f.Cosmos(3).Value(), e.general);
  EXPECT_EQ(f.Cosmos(4).Value(), 0);
  EXPECT_EQ(f.Cosmos(5).Value(), 0);
  // With General Relativity, the gravity-delay box, its speed text "1" and HSgrav follow it.
  // Without it they read 0 and FrameGD must be hidden; with it, FrameGD's visibility is left
  // unchecked.
  EXPECT_EQ(f.ChDist.Value(), e.general);
  EXPECT_EQ(f.TXGspeed.Text(), e.general == 1 ? "1" : "0");
  EXPECT_EQ(f.HSgrav.Value(), e.general);
  if (e.general == 0) {
    EXPECT_FALSE(f.FrameGD.Visible());
  }

  // The scenario's kind decides ChNum, Chender and the description's alignment below.
  const bool density = scenarios::FindScenario(e.k)->kind == scenarios::ScenarioKind::DensityTest;
  EXPECT_EQ(f.Chalt.Value(), e.chalt);
  EXPECT_EQ(f.ChHit.Value(), e.chHit);
  EXPECT_EQ(f.ChMinMax.Value(), e.chMinMax);
  EXPECT_EQ(f.CHac.Value(), e.chAc);
  EXPECT_EQ(f.Chdetails.Value(), e.chDetails);
  EXPECT_EQ(f.Chboo.Value(), e.chBoo);
  // Chauto is expected to be ticked exactly when Chboo is not.
  EXPECT_EQ(f.Chauto.Value(), e.chBoo == 1 ? 0 : 1);
  // Every scenario leaves HorizonMode at 8.
  EXPECT_EQ(sim.state.HorizonMode, 8);
  EXPECT_EQ(f.ChNum.Value(), density ? 1 : 0);
  EXPECT_EQ(f.Chender.Value(), density ? 0 : 1);
  EXPECT_EQ(f.Text3.Text(), e.text3);
  // Frame4 is shown exactly when the details box is ticked.
  EXPECT_EQ(f.Frame4.Visible(), e.chDetails == 1);

  // The caption is compared after the drift file name has been put in place of the marker.
  EXPECT_EQ(f.LaChirp(0).Caption(), Described(e, sim.state.DriftFile));
  EXPECT_EQ(f.LaChirp(0).Alignment(), density ? forms::Align::Left : forms::Align::Center);
  EXPECT_TRUE(f.LaChirp(0).Visible());

  // The drift table shows "~" unless the block switched it to the zeroed minimum column.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(f.LaDrift(n).Caption(), e.chMinMax == 1 ? "~" : "0") << n;
  // The caption names the column that the chMinMax setting leaves showing.
  EXPECT_EQ(f.ChMinMax.Caption(), e.chMinMax == 1 ? "Max dist" : "Min dist");
}

// Row 1 traced by hand. The midpoint is (6451.2 + 8908.8) / 2 = 7680 at y 4608, and the distance
// is 2457.6. Equal masses of 2 with opposite y velocities give zero total momentum.
TEST(ScenarioOne, PairIsSymmetricAboutTheMiddleOfTheSurface) {
  testing_support::FakeHost host;
  sim::Simulator sim(host);
  sim.Click(sim.kvora.CDp(1));
  EXPECT_EQ(sim.state.PosX[0], 7680);
  EXPECT_EQ(sim.state.PosY[0], 4608);
  // An absolute tolerance here, unlike the relative one in BodiesScalesAndStatistics.
  EXPECT_NEAR(sim.state.StartDist, 2457.6, 1e-9);
  EXPECT_EQ(sim.state.StartDistText, " 2457.6");
  EXPECT_EQ(sim.state.VelY[2], -sim.state.VelY[1]);  // zero total momentum
}

// Names each case by its scenario number, e.g.
// AllScenarios/ScenarioStart.BodiesScalesAndStatistics/Scenario13. k must be unique across rows,
// or gtest rejects the duplicate names.
std::string ScenarioName(const ::testing::TestParamInfo<Expected>& info) {
  return "Scenario" + std::to_string(info.param.k);
}

// Runs both parameterised tests once for each of the 33 rows of kScenarios.
INSTANTIATE_TEST_SUITE_P(AllScenarios, ScenarioStart, ::testing::ValuesIn(kScenarios), ScenarioName);

}  // namespace
