// Body and surface parameters: the ring's point count and depth layers, the radius
// labels and the hidden boxes' range rules.
#include <set>
#include <string>
#include <vector>

#include "forms/numbers.h"
#include "panel_fixture.h"
#include "sim/param_name.h"
#include "sim/printers.h"

namespace panel_testing {
namespace {

using testing_support::Hex;

using Parameters = PanelTest;

// A pixel that tests paint and then read back: if it reads 0 after a handler has run, that handler
// cleared the surface.
constexpr double kDotX = 6000, kDotY = 3000;

// With "1" typed, the outer run clears the surface and writes "3" into the box. That write fires
// the change hook again, so a nested run starts on a cleared surface, clears once more, finds 3
// acceptable and writes nothing. The result is two enters and two leaves.
TEST_F(Parameters, TooFewSurfacePointsBecomeThreeWithTwoClears) {
  // Each run of the handler puts a dot down and notes whether the dot is there when
  // a run starts and when it ends: a dot gone at the start of the nested run was
  // cleared by the outer run, one gone at the end of the nested run by the nested one.
  std::vector<std::string> log;
  // Surface::Point returns 0 for a cleared pixel, so any other colour means the dot survived.
  auto dot = [&] { return f.surface.Point(kDotX, kDotY) == 0 ? "clear" : "dot"; };
  // Replaces the box's change hook. Each handler run is logged around the real handler, and the
  // dot is repainted first so that each run's own clearing can be told apart.
  f.Text3.onChange = [&] {
    log.push_back(std::string("enter:") + dot());
    f.surface.PSet(kDotX, kDotY, 0xFF4000);
    sim.panel.Text3_Change();
    log.push_back(std::string("leave:") + dot());
  };
  // Painted before typing so that the first "enter" sees a dot. Without it the log would start
  // with "enter:clear".
  f.surface.PSet(kDotX, kDotY, 0xFF4000);
  sim.Type(f.Text3, "1");
  EXPECT_EQ(f.Text3.Text(), "3");
  EXPECT_EQ(log, (std::vector<std::string>{"enter:dot", "enter:clear", "leave:clear", "leave:clear"}));

  log.clear();
  // An empty box takes the same path as "1": a rewrite to "3" and a nested run, which gives four
  // log entries.
  sim.Type(f.Text3, "");
  EXPECT_EQ(f.Text3.Text(), "3") << "an empty box holds no points";
  EXPECT_EQ(log.size(), 4u);

  log.clear();
  f.surface.PSet(kDotX, kDotY, 0xFF4000);
  // 40 passes the box's own check, so there is one run and no rewrite: one enter, one leave, with
  // one clear between them.
  sim.Type(f.Text3, "40");
  EXPECT_EQ(f.Text3.Text(), "40") << "the ring drawing caps it, not the box";
  EXPECT_EQ(log, (std::vector<std::string>{"enter:dot", "leave:clear"}));
}

TEST_F(Parameters, DoubleClickingTheSurfacePointsPicksARandomCount) {
  // Both generators get the same seed, so the reference repeats the simulator's draws one for one.
  // Each count is IntPart(draw * 30) + 3. For example, a draw of 0.5 gives 15 + 3 = 18.
  forms::Random reference;
  reference.Seed(33333);
  sim.random.Seed(33333);
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    f.surface.PSet(kDotX, kDotY, 0xFF4000);
    sim.DblClick(f.Text3);
    const double expected = forms::IntPart(reference.Next() * 30.0) + 3;
    ASSERT_EQ(f.Text3.Text(), forms::NumText(expected)) << "draw " << i;
    ASSERT_GE(expected, 3);
    ASSERT_LE(expected, 32);
    ASSERT_EQ(Hex(f.surface.Point(kDotX, kDotY)), Hex(0));
    seen.insert(f.Text3.Text());
  }
  // Three hundred draws over 30 possible counts are expected to hit each count from 3 to 32 at
  // least once.
  EXPECT_EQ(seen.size(), 30u) << "every count from 3 to 32 comes up";
}

// The box starts at 1. Each double-click adds one, and the step from 6 goes back to 1.
TEST_F(Parameters, DoubleClickingTheDepthCyclesOneToSix) {
  const char* expected[] = {"2", "3", "4", "5", "6", "1"};
  for (const char* next : expected) {
    f.surface.PSet(kDotX, kDotY, 0xFF4000);
    sim.DblClick(f.Text6);
    EXPECT_EQ(f.Text6.Text(), next);
    EXPECT_EQ(Hex(f.surface.Point(kDotX, kDotY)), Hex(0)) << "each double-click clears";
  }
}

TEST_F(Parameters, DepthOutsideItsRangeStartsAgainAtOne) {
  struct Row {
    const char* start;
    const char* next;
  };
  // Text that is not a number ("-", ""), values outside 1..5 ("0", "9", "1E9") and the top value
  // all lead to 1 when the next step would leave 1..6. Only "5" moves on, to 6.
  for (const Row& r : {Row{"0", "1"}, Row{"-", "1"}, Row{"", "1"}, Row{"9", "1"}, Row{"5", "6"}, Row{"1E9", "1"}}) {
    f.Text6.SetText(r.start);
    sim.DblClick(f.Text6);
    EXPECT_EQ(f.Text6.Text(), r.next) << "from \"" << r.start << "\"";
  }
}

TEST_F(Parameters, RadiusLabelsCopyOneRadiusIntoTheOther) {
  // Clicking La(3) writes 230 into Text1. The run setting changes only when Text1 is left, which
  // is why the box is focused and then left for TXswitch.
  sim.Click(f.La(3));
  EXPECT_EQ(f.Text1.Text(), "230");
  sim.Focus(f.Text1);
  sim.Focus(f.TXswitch);
  EXPECT_EQ(m.MinorRadius, 230);

  f.Text1.SetText("75");
  // La(2) copies Text1's current text into Text5 as typed, with no range check shown.
  sim.Click(f.La(2));
  EXPECT_EQ(f.Text5.Text(), "75");
}

// The run is paused first so that the editor is open. The model is then changed behind the boxes'
// backs, and the caption click reloads both the boxes and the marker. The marker is 225 twips wide
// and centred, so Left is 7000.5 - 112.5 = 6888.
TEST_F(Parameters, TheEditorCaptionRefreshesTheEditor) {
  StandUpRun();
  sim.Click(f.Command5);
  m.ScreenX[1] = 7000.5;
  m.VelY[1] = 9;
  sim.Click(f.La(0));
  EXPECT_EQ(f.TXTp(0).Text(), "7000.5");
  EXPECT_EQ(f.TXTp(3).Text(), "9");
  EXPECT_EQ(f.Shark.Left(), 7000.5 - 225 / 2.0);
}

// A box named as Ctl finds it, the text typed into it, and the text it must show after it is left.
struct HiddenBoxCase {
  const char* box;
  const char* typed;
  const char* shown;
};

// gtest prints a parameter with this when a case fails. It gives the box and the quoted text
// instead of raw bytes.
void PrintTo(const HiddenBoxCase& c, std::ostream* out) {
  *out << c.box << " typed " << ::testing::PrintToString(c.typed);
}

class HiddenBoxLeft : public PanelTest, public ::testing::WithParamInterface<HiddenBoxCase> {};

// TypeAndLeave moves focus away, and the box's leave handler does the clamping.
TEST_P(HiddenBoxLeft, KeepsItsRange) {
  const HiddenBoxCase& c = GetParam();
  forms::Control& box = f.Ctl(c.box);
  TypeAndLeave(box, c.typed, f.TXswitch);
  EXPECT_EQ(box.Text(), c.shown);
}

// Text1 and Text5 keep whole numbers in 1..32767, and halves go to the even neighbour (12.5 gives
// 12, 13.5 gives 14). Text7 stays in 0..2. TXn stays in 1..144 and keeps fractions. TXran stays in
// -32767..32767.
INSTANTIATE_TEST_SUITE_P(Boxes, HiddenBoxLeft,
                         ::testing::Values(HiddenBoxCase{"Text1", "0", "1"}, HiddenBoxCase{"Text1", "12.5", "12"},
                                           HiddenBoxCase{"Text1", "1E9", "32767"}, HiddenBoxCase{"Text1", "-1E9", "1"},
                                           HiddenBoxCase{"Text5", "abc", "1"}, HiddenBoxCase{"Text5", "13.5", "14"},
                                           HiddenBoxCase{"Text5", "4E5", "32767"}, HiddenBoxCase{"Text7", "5", "2"},
                                           HiddenBoxCase{"Text7", "-3", "0"}, HiddenBoxCase{"Text7", "1E9", "2"},
                                           HiddenBoxCase{"Text7", "-1E9", "0"}, HiddenBoxCase{"Text7", "1", "1"},
                                           HiddenBoxCase{"TXn", "500", "144"}, HiddenBoxCase{"TXn", "0", "1"},
                                           HiddenBoxCase{"TXn", "1E9", "144"}, HiddenBoxCase{"TXn", "1.5", "1.5"},
                                           HiddenBoxCase{"TXran", "-40000", "-32767"},
                                           HiddenBoxCase{"TXran", "40000", "32767"},
                                           HiddenBoxCase{"TXran", "1E99", "32767"}, HiddenBoxCase{"TXran", "-5", "-5"},
                                           HiddenBoxCase{"Text7", "3", "2"}),
                         [](const ::testing::TestParamInfo<HiddenBoxCase>& info) {
                           // The box name and the typed text together keep each case's name
                           // unique, including cases whose text repeats in another box.
                           return std::string(info.param.box) + "_" + testing_support::ParamName(info.param.typed);
                         });

// What a failing case names after "where GetParam() =": the box and the text typed.
TEST(FailureMessages, AHiddenBoxCaseNamesItsBoxAndText) {
  EXPECT_EQ(::testing::PrintToString(HiddenBoxCase{"Text1", "1E9", "32767"}), "Text1 typed \"1E9\"");
  EXPECT_EQ(::testing::PrintToString(HiddenBoxCase{"TXran", "", "0"}), "TXran typed \"\"");
}

TEST_F(Parameters, HiddenHandlersCopyIntoTheRunSettings) {
  // Leaving Text5 stores the clamped value, not the typed one, in MajorRadius.
  TypeAndLeave(f.Text5, "1E9", f.TXswitch);
  EXPECT_EQ(m.MajorRadius, 32767);
  // Leaving Text7 stores the clamped 2 as TagPlanet and also sets PlanetCount.
  TypeAndLeave(f.Text7, "7", f.TXswitch);
  EXPECT_EQ(m.TagPlanet, 2);
  EXPECT_EQ(m.PlanetCount, 2);
  f.TXn.SetText("1E9");  // a count beyond 16 bits is held at the bound, not an abort
  // Text7's leave handler reads TXn's text itself. TXn's own bound of 144 does not apply here
  // because TXn was never left, so only the 32767 clamp holds.
  TypeAndLeave(f.Text7, "-1", f.TXswitch);
  EXPECT_EQ(m.PlanetCount, 32767);
  EXPECT_EQ(m.TagPlanet, 0);
}

TEST_F(Parameters, HiddenDoubleClicksStepTheirBoxes) {
  // Each double-click on Text4 subtracts one and stops at 0. From 2.5 it gives 1.5, so fractions
  // are kept.
  sim.DblClick(f.Text4);
  EXPECT_EQ(f.Text4.Text(), "0");
  sim.DblClick(f.Text4);
  EXPECT_EQ(f.Text4.Text(), "0") << "never below 0";
  f.Text4.SetText("2.5");
  sim.DblClick(f.Text4);
  EXPECT_EQ(f.Text4.Text(), "1.5");

  // A double-click on TXn steps it up. From 143.5 the result is 144, its upper bound.
  sim.DblClick(f.TXn);
  EXPECT_EQ(f.TXn.Text(), "3");
  f.TXn.SetText("143.5");
  sim.DblClick(f.TXn);
  EXPECT_EQ(f.TXn.Text(), "144");
}

}  // namespace
}  // namespace panel_testing
