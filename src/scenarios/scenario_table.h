#pragma once
// The scenario buttons and the built-in scenarios as data: each button's kind (what its
// resting colour, tooltip and description alignment follow) and the scenario it loads;
// each scenario's description, the start of its pair of bodies and the statements of
// its block in the order the block runs them. The loader
// (loader.cpp) performs the statements one by one; the order matters because several
// writes run handlers that act on the state standing at that moment (a time option
// rescales the velocities in place, physics options move the history index, surface
// point counts clear the surface).
#include <cstdint>
#include <vector>

namespace scenarios {

// A number a block forms at load time: mantissa × 10^tenPower (the mantissa alone when
// tenPower is 0), then, for the density tests, combined with a module constant.
enum class Derived : uint8_t { None, PlusHalfScreenWidth, TimesSolarMassInv };
struct Number {
  double mantissa = 0;
  int tenPower = 0;
  Derived derived = Derived::None;
};

// One piece of a description; line breaks are single carriage returns inside the texts.
enum class Piece : uint8_t { Text, DriftFile, Optime7ToolTip };
struct DescriptionPiece {
  Piece kind = Piece::Text;
  const char* text = "";
};

// Start of bodies 1 and 2. Every block puts VelX of both bodies at 0.
struct PairStart {
  double spinPeriod1 = 0, spinPeriod2 = 0;  // iterations; 0: no spin at all
  Number posX1, posX2;
  double posY1 = 0, posY2 = 0;
  double velY1 = 0, velY2 = 0;     // km per base iteration
  bool velY2MirrorsVelY1 = false;  // VelY(2) = -VelY(1), read back from the stored value
  bool velY2First = false;         // the block writes VelY(2) before VelY(1)
  Number mass1, mass2;             // solar masses
  const char* radius1 = "";        // km, as the text the block writes
  const char* radius2 = "";
  bool body2TextsFirst = false;  // mass and radius texts of body 2 written before body 1's
};

// Check boxes and text boxes that blocks write, besides the option arrays.
enum class Box : uint8_t {
  ChDist,
  ChHit,
  Chalt,
  ChMinMax,
  Chboo,
  CHac,
  Chdetails,
  ChNum,
  Chender,
  Chauto,
  TXGspeed,
  Text3
};

enum class Act : uint8_t {
  Describe,    // LaChirp(0).Caption = the description
  Distance,    // OpDist(index) selected
  Time,        // Optime(index) selected, unless Chuser is ticked
  GravConst,   // GravConst = number
  Spin,        // SpinRate(1), SpinRate(2)
  Bodies,      // positions, then velocities
  AddToVelY1,  // VelY(1) = VelY(1) + number
  ScaleVelY,   // VelY(1) and VelY(2) multiplied by number
  Masses,      // mass texts into TXg(1), TXg(0), read back into Mass(1), Mass(2)
  Radii,       // radius texts into TXrad(1), TXrad(2)
  Physics,     // Cosmos(index).Value = index2
  Tick,        // check box Value = index2
  Type,        // text box Text = text
};

struct Statement {
  Act act;
  int index = 0;
  int value = 0;
  double number = 0;
  Box box = Box::ChDist;
  const char* text = "";
};

// An orbit of a binary pair, or a critical-density test of two gas clouds falling together.
enum class ScenarioKind : uint8_t { Orbit, DensityTest };

struct Scenario {
  std::vector<DescriptionPiece> description;
  PairStart pair;
  std::vector<Statement> statements;
  ScenarioKind kind = ScenarioKind::Orbit;
};

// The window's scenario buttons CDp(0) to CDp(37). Button k loads scenario k; a button
// without a scenario is never shown but still takes the resting look of its kind.
struct ScenarioButton {
  ScenarioKind kind = ScenarioKind::Orbit;
  const Scenario* scenario = nullptr;  // nullptr: the button loads nothing
};
// How many CDp buttons the window design has, and so the limit of the scenario table
// (at most kScenarioButtons - 1 scenarios), which the build checks.
inline constexpr int kScenarioButtons = 38;

// Scenario buttons are numbered from 1; the scenarios fill the buttons 1 .. count.
int ScenarioCount();
// The button of `index`, or nullptr for an index the window has no button for.
const ScenarioButton* FindButton(int index);
// The scenario of button `index`, or nullptr for an index without one.
const Scenario* FindScenario(int index);

// The tooltip every button of a kind shows at rest.
const char* RestingToolTip(ScenarioKind kind);

}  // namespace scenarios
