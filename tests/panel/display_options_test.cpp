// Display and statistics options: captions, visibility and the display mode that the
// step reads.
#include <string>

#include "panel_fixture.h"
#include "sim/printers.h"

namespace panel_testing {
namespace {

using testing_support::Hex;

using DisplayOptions = PanelTest;

// HorizonMode 8 draws bodies with their radius and 7 draws tracks only, as the tooltips checked
// below show. Ticking Auto sets 8, and unticking Auto leaves the mode as it was.
TEST_F(DisplayOptions, HorizonAndAutoDecideWhetherRingsAreDrawn) {
  sim.Click(f.Chauto);
  EXPECT_EQ(m.HorizonMode, 8);
  sim.Click(f.Chauto);
  EXPECT_EQ(m.HorizonMode, 8) << "unticking Auto keeps the mode";

  // Auto is ticked again so that the next check can show ticking Chboo turns it off.
  sim.Click(f.Chauto);
  sim.Click(f.Chboo);  // ticked: rings, and Auto gives way
  EXPECT_EQ(m.HorizonMode, 8);
  EXPECT_EQ(f.La(3).ToolTipText(), "Bodies with radius");
  EXPECT_EQ(f.Chauto.Value(), 0);

  // A coloured pixel is painted first so that the later check proves the surface was cleared, not
  // merely left black.
  f.surface.PSet(6000, 3000, 0xFF4000);
  sim.Click(f.Chboo);  // unticked: tracks only, on a cleared surface
  EXPECT_EQ(m.HorizonMode, 7);
  EXPECT_EQ(f.La(3).ToolTipText(), "Orbit line only, no body");
  EXPECT_EQ(Hex(f.surface.Point(6000, 3000)), Hex(0));
}

TEST_F(DisplayOptions, DetailsShowsAndHidesItsFrame) {
  sim.Click(f.Chdetails);
  EXPECT_TRUE(f.Frame4.Visible());
  sim.Click(f.Chdetails);
  EXPECT_FALSE(f.Frame4.Visible());
}

// box is a control name looked up with f.Ctl. The ticked pair is expected after the first click
// from the fixture's start, and the unticked pair after the second.
struct CaptionCase {
  const char* box;
  const char* tickedCaption;
  const char* tickedTip;
  const char* untickedCaption;
  const char* untickedTip;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.box; }

class EndConditionCaptions : public PanelTest, public ::testing::WithParamInterface<CaptionCase> {};

// Two clicks check both directions, so each box must start unticked in the fixture for the first
// click to tick it.
TEST_P(EndConditionCaptions, FollowTheTick) {
  const CaptionCase& c = GetParam();
  forms::Control& box = f.Ctl(c.box);
  sim.Click(box);
  EXPECT_EQ(box.Caption(), c.tickedCaption);
  EXPECT_EQ(box.ToolTipText(), c.tickedTip);
  sim.Click(box);
  EXPECT_EQ(box.Caption(), c.untickedCaption);
  EXPECT_EQ(box.ToolTipText(), c.untickedTip);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EndConditionCaptions,
    ::testing::Values(
        CaptionCase{"Chend", "End if object exits",
                    "If the object leaves the edge of the visible screen then the scenario will end.", "Expand screen",
                    "If the object leaves the edge of the visible screen then the screen scales outwards."},
        CaptionCase{"ChHit", "End if objects collide", "If the objects impact, end scenario.", "Gaseous interaction",
                    "Objects may pass through each other or slightly resist each other."}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.box); });

TEST_F(DisplayOptions, UserTimeOverrideCaption) {
  sim.Click(f.Chuser);
  EXPECT_EQ(f.Chuser.Caption(), "User Overide (scenario)");
  sim.Click(f.Chuser);
  EXPECT_EQ(f.Chuser.Caption(), "Scenario Time (user)");
}

// Row 0 holds the smallest separations and row 1 the largest. Each orbit gets a distinct multiple,
// e.g. orbit 7 gives 1000.5 × 7 = 7003.5, so the columns cannot be confused. Orbit 8 stays zero
// and shows "0".
TEST_F(DisplayOptions, MaxDistShowsOneColumnOfTheDriftTable) {
  for (int n = 1; n <= 7; ++n) {
    m.OrbitMinMax[0][n] = 1000.5 * n;
    m.OrbitMinMax[1][n] = 250000 * n;
  }
  // The fixture starts with Max dist ticked, so the first click unticks it.
  ASSERT_EQ(f.ChMinMax.Value(), 1);

  sim.Click(f.ChMinMax);  // unticked: smallest separations
  EXPECT_EQ(f.ChMinMax.Caption(), "Min dist");
  EXPECT_EQ(f.LaDrift(1).Caption(), "1000.5");
  EXPECT_EQ(f.LaDrift(7).Caption(), "7003.5");
  EXPECT_EQ(f.LaDrift(8).Caption(), "0") << "an orbit not yet completed";

  sim.Click(f.ChMinMax);  // ticked: largest
  EXPECT_EQ(f.ChMinMax.Caption(), "Max dist");
  EXPECT_EQ(f.LaDrift(1).Caption(), "250000");
  EXPECT_EQ(f.LaDrift(7).Caption(), "1750000");
  EXPECT_EQ(f.LaDrift(8).Caption(), "0");

  // Grey (value 2), set directly, shows the caption "Max dist" yet leaves the rows as they stand.
  // After a click back to the smallest, grey keeps those rows while the caption says Max.
  f.ChMinMax.SetValue(2);  // grey: no row changes
  EXPECT_EQ(f.ChMinMax.Caption(), "Max dist");
  EXPECT_EQ(f.LaDrift(1).Caption(), "250000");
  sim.Click(f.ChMinMax);
  f.ChMinMax.SetValue(2);
  EXPECT_EQ(f.LaDrift(1).Caption(), "1000.5") << "the smallest stay after grey";
  EXPECT_EQ(f.ChMinMax.Caption(), "Max dist");
}

// scenario is written straight into m.ScenarioNum; the value 0 is the case the test names
// NoScenario.
struct SpinCase {
  float scenario;
  const char* message;
};

void PrintTo(const SpinCase& c, std::ostream* out) { *out << "scenario " << c.scenario; }

class SpinData : public PanelTest, public ::testing::WithParamInterface<SpinCase> {};

// Ticking shows every listed rotation row along with a message chosen by the scenario number.
// Unticking restores the default description and replaces whatever text was there, which the
// impact caption set first proves.
TEST_P(SpinData, ShowsTheRowsAndTellsWhetherTheyMeanAnything) {
  m.ScenarioNum = GetParam().scenario;
  sim.Click(f.ChspinD);
  EXPECT_EQ(f.LaChirp(1).Caption(), GetParam().message);
  for (forms::Control* row : {&f.TXspin(1), &f.TXspin(2), &f.TXspinT(1), &f.TXspinT(2), &f.TXspinC(1), &f.TXspinC(2),
                              &f.Label5(3), &f.Label5(4), &f.Label5(11), &f.Label5(12), &f.Label5(14), &f.Label5(15),
                              &f.Label5(13), &f.Label5(2), &f.Label5(6)}) {
    EXPECT_TRUE(row->Visible()) << row->Name() << "(" << row->Index() << ")";
  }

  f.LaChirp(1).SetCaption("Bodies have impacted.");
  sim.Click(f.ChspinD);
  EXPECT_EQ(f.LaChirp(1).Caption(), "Scenario information may appear here.");
  EXPECT_FALSE(f.TXspin(1).Visible());
  EXPECT_FALSE(f.Label5(6).Visible());
}

constexpr const char* kQuiet = "Scenario information may appear here.";
constexpr const char* kNotRelevant = "Rotation data is not relevant nor accurate in most scenarios for Qeb12.";
// Only 16 and 17 get the quiet text. The cases 15, 18 and no scenario bracket that range with the
// warning.
INSTANTIATE_TEST_SUITE_P(Scenarios, SpinData,
                         ::testing::Values(SpinCase{15, kNotRelevant}, SpinCase{16, kQuiet}, SpinCase{17, kQuiet},
                                           SpinCase{18, kNotRelevant}, SpinCase{0, kNotRelevant}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                           const int k = static_cast<int>(info.param.scenario);
                           return k == 0 ? std::string("NoScenario") : "Scenario" + std::to_string(k);
                         });

// The six period strings all differ, so each option can be matched to its own pair. Option 0 comes
// last, which shows the shown period switching back from another option.
TEST_F(DisplayOptions, PeriodOptionsChooseTheShownPeriod) {
  m.PeriodDaysLast = "87.96900000";
  m.PeriodYearsLast = "0.24084000";
  m.PeriodDaysAvg = "87.97000000";
  m.PeriodYearsAvg = "0.24085000";
  m.PeriodDaysHalf = "43.98000000";
  m.PeriodYearsHalf = "0.12042000";
  struct Row {
    int index;
    const char *days, *years, *dayText, *yearText;
  };
  for (const Row& r : {Row{1, "Orbit days (avg)", "Orbit years (avg)", "87.97000000", "0.24085000"},
                       Row{2, "1st 1/2 orbit days", "1st 1/2 orbit years", "43.98000000", "0.12042000"},
                       Row{0, "Orbit days (last)", "Orbit years (last)", "87.96900000", "0.24084000"}}) {
    sim.Click(f.OpAnnual(r.index));
    EXPECT_EQ(f.LaQd.Caption(), r.days) << r.index;
    EXPECT_EQ(f.LaQy.Caption(), r.years) << r.index;
    EXPECT_EQ(f.TXdayFreq.Text(), r.dayText) << r.index;
    EXPECT_EQ(f.TXyearFreq.Text(), r.yearText) << r.index;
  }
}

// Auto clear is re-ticked before each click, so both ticking and unticking the orbit pause are
// seen to clear it.
TEST_F(DisplayOptions, PauseAfterEachOrbitUnticksAutoClearEitherWay) {
  f.CHac.SetValue(1);
  sim.Click(f.ChOrbit);
  EXPECT_EQ(f.CHac.Value(), 0);
  f.CHac.SetValue(1);
  sim.Click(f.ChOrbit);
  EXPECT_EQ(f.CHac.Value(), 0);
}

// Two rounds show the reset zeroes every time rather than toggling, and that each click leaves the
// focus on TXender.
TEST_F(DisplayOptions, ResetMaxZeroesTheLargestErrorsEachTime) {
  for (int click = 0; click < 2; ++click) {
    m.MoveErrMax[1] = 3.5;
    m.MoveErrMax[2] = 0.25;
    sim.Click(f.ChReset);
    EXPECT_EQ(m.MoveErrMax[1], 0);
    EXPECT_EQ(m.MoveErrMax[2], 0);
    EXPECT_EQ(f.Focused(), &f.TXender);
  }
}

// Clicking descriptions 1 and 2 leaves them shown; only description 0 hides when clicked.
TEST_F(DisplayOptions, OnlyTheDescriptionHidesWhenClicked) {
  sim.Click(f.LaChirp(1));
  sim.Click(f.LaChirp(2));
  EXPECT_TRUE(f.LaChirp(1).Visible());
  EXPECT_TRUE(f.LaChirp(0).Visible());
  sim.Click(f.LaChirp(0));
  EXPECT_FALSE(f.LaChirp(0).Visible());
}

// A cleared surface reads colour 0 at the painted point.
TEST_F(DisplayOptions, ClearErasesTheDrawing) {
  f.surface.PSet(5000, 5000, 0x40C0FF);
  sim.Click(f.Command4);
  EXPECT_EQ(Hex(f.surface.Point(5000, 5000)), Hex(0));
}

// Ticking Random disables the idle timer Tr, and unticking enables it again.
TEST_F(DisplayOptions, RandomFreezesTheIdleTimer) {
  sim.Click(f.CHran);
  EXPECT_FALSE(f.Tr.Enabled());
  sim.Click(f.CHran);
  EXPECT_TRUE(f.Tr.Enabled());
}

}  // namespace
}  // namespace panel_testing
