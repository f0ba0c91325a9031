// The body editor: typed edits ("num"), bar edits ("visual"), the corrections of
// positions outside the window and the on/off switch.
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "panel_fixture.h"
#include "sim/param_name.h"
#include "sim/printers.h"

namespace panel_testing {
namespace {

using testing_support::Hex;

class BodyEditor : public PanelTest {
 protected:
  void SetUp() override {
    StandUpRun();
    Pause();
  }

  // The whole body table and screen position of one body.
  struct Snapshot {
    double posX, posY, velX, velY, mass, screenX, screenY;
    bool operator==(const Snapshot&) const = default;
    friend void PrintTo(const Snapshot& s, std::ostream* out) {
      using testing_support::Figure;
      *out << "at (" << Figure(s.posX) << ", " << Figure(s.posY) << ") moving (" << Figure(s.velX) << ", "
           << Figure(s.velY) << ") mass " << Figure(s.mass) << " on screen (" << Figure(s.screenX) << ", "
           << Figure(s.screenY) << ")";
    }
  };
  Snapshot Of(int b) const {
    return {m.PosX[b], m.PosY[b], m.VelX[b], m.VelY[b], m.Mass[b], m.ScreenX[b], m.ScreenY[b]};
  }
};

TEST_F(BodyEditor, TypedEditsApplyWhenABoxIsLeft) {
  TypeAndLeave(f.TXTp(0), "7500", f.TXTp(1));
  EXPECT_EQ(m.ScreenX[1], 7500);
  EXPECT_EQ(m.PosX[1], 500000) << "(7500 - 7000) twips at 1000 km each";
  EXPECT_EQ(m.ScreenY[1], 4500.5) << "the other boxes are written back as they stand";

  TypeAndLeave(f.TXTp(3), "0.75", f.TXTp(4));
  EXPECT_EQ(m.VelY[1], 0.75);

  // The scale in force when the edit is applied converts the position.
  m.KmPerTwip = 2000;
  TypeAndLeave(f.TXTp(4), "2.5", f.TXTp(0));
  EXPECT_EQ(m.Mass[1], 2.5);
  EXPECT_EQ(m.PosX[1], 1000000);
  EXPECT_EQ(m.PosY[1], 1001000) << "(4500.5 - 4000) x 2000";
  EXPECT_EQ(m.VelX[1], 1.5);
  EXPECT_EQ(Of(2), (Snapshot{2000750, -499500, -0.125, 0.5, 0.001, 9000.75, 3500.5})) << "body 2 untouched";
}

TEST_F(BodyEditor, ANegativePositionIsCorrectedFirstAndAppliedNextTime) {
  const Snapshot before = Of(1);
  TypeAndLeave(f.TXTp(0), "-5", f.TXTp(1));
  EXPECT_EQ(f.TXTp(0).Text(), "0");
  EXPECT_EQ(Of(1), before) << "a correction applies nothing";

  sim.Focus(f.TXTp(2));  // leaving the next box applies with x = 0
  EXPECT_EQ(m.ScreenX[1], 0);
  EXPECT_EQ(m.PosX[1], -7000000);
}

struct CorrectionCase {
  int box;
  const char* typed;
  const char* corrected;
};

void PrintTo(const CorrectionCase& c, std::ostream* out) {
  *out << "TXTp(" << c.box << ") typed " << ::testing::PrintToString(c.typed);
}

class PositionCorrection : public BodyEditor, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(PositionCorrection, RewritesTheBoxOnly) {
  const CorrectionCase& c = GetParam();
  const Snapshot before = Of(1);
  TypeAndLeave(f.TXTp(c.box), c.typed, f.TXTp(4));
  EXPECT_EQ(f.TXTp(c.box).Text(), c.corrected);
  EXPECT_EQ(Of(1), before);
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionCorrection,
                         ::testing::Values(CorrectionCase{0, "-5", "0"}, CorrectionCase{1, "-0.5", "0"},
                                           CorrectionCase{0, "20000", "15360"}, CorrectionCase{0, "1E9", "15360"},
                                           CorrectionCase{1, "11521", "11520"}),
                         [](const ::testing::TestParamInfo<CorrectionCase>& info) {
                           return "TXTp" + std::to_string(info.param.box) + "_" +
                                  testing_support::ParamName(info.param.typed);
                         });

TEST_F(BodyEditor, TheWindowEdgeItselfIsAccepted) {
  TypeAndLeave(f.TXTp(0), "15360", f.TXTp(1));
  TypeAndLeave(f.TXTp(1), "11520", f.TXTp(2));
  EXPECT_EQ(m.ScreenX[1], 15360);
  EXPECT_EQ(m.ScreenY[1], 11520);
}

// Positions are held against the window in single precision: a reading that rounds
// to the width or height itself is in range and is applied as typed.
TEST_F(BodyEditor, PositionsAreHeldAgainstTheWindowInSinglePrecision) {
  TypeAndLeave(f.TXTp(0), "15360.0001", f.TXTp(1));
  EXPECT_EQ(f.TXTp(0).Text(), "15360.0001");
  EXPECT_EQ(m.ScreenX[1], 15360.0001);
  TypeAndLeave(f.TXTp(1), "11520.0004", f.TXTp(2));
  EXPECT_EQ(f.TXTp(1).Text(), "11520.0004");
  EXPECT_EQ(m.ScreenY[1], 11520.0004);
}

TEST_F(BodyEditor, AnApplyWithoutChangesPassesEveryValueThroughItsText) {
  m.ScreenX[1] = 6000.123456789012345;
  m.VelX[1] = 1.0 / 3;
  m.Mass[1] = 2.0 / 3;
  sim.Click(f.La(0));  // the editor shows the new values
  sim.Focus(f.TXTp(0));
  sim.Focus(f.TXTp(1));  // leaving the box unchanged applies all five boxes

  EXPECT_EQ(m.ScreenX[1], 6000.12345678901);
  EXPECT_EQ(m.PosX[1], (6000.12345678901 - 7000) * 1000);
  EXPECT_EQ(m.VelX[1], 0.333333333333333);
  EXPECT_EQ(m.Mass[1], 0.666666666666667);
  EXPECT_EQ(m.ScreenY[1], 4500.5);
}

class MassNotANumber : public BodyEditor, public ::testing::WithParamInterface<const char*> {};

TEST_P(MassNotANumber, RefusesTheWholeEdit) {
  const Snapshot before = Of(1);
  f.TXTp(0).SetText("8000");  // a pending position edit, not yet applied
  f.TXTp(2).SetText("9.5");
  TypeAndLeave(f.TXTp(4), GetParam(), f.TXTp(0));
  EXPECT_EQ(Of(1), before) << "nothing is applied half-way";
  EXPECT_EQ(f.TXTp(4).Text(), "3") << "the body's mass is shown again";
  EXPECT_EQ(f.TXTp(0).Text(), "6000.25");
}

INSTANTIATE_TEST_SUITE_P(Texts, MassNotANumber, ::testing::Values("heavy", "", "3 suns", "1E400"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return testing_support::ParamName(info.param);
                         });

TEST_F(BodyEditor, ModeOptionsSwitchBoxesAndBarsAndShowTheChoice) {
  sim.Click(f.Opadd(1));
  EXPECT_FALSE(f.LabTab.Visible());
  EXPECT_TRUE(f.Hsp(0).Visible());
  EXPECT_TRUE(f.Hsp(1).Visible());
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(f.TXTp(i).Locked()) << i;
  EXPECT_FALSE(f.TXTp(4).Locked()) << "the mass stays editable";
  EXPECT_EQ(Hex(f.Opadd(1).BackColor()), Hex(kHighlightBack));
  EXPECT_EQ(Hex(f.Opadd(1).ForeColor()), Hex(kHighlightText));
  EXPECT_EQ(Hex(f.Opadd(0).BackColor()), Hex(kQuietBack));
  EXPECT_EQ(Hex(f.Opadd(0).ForeColor()), Hex(kQuietText));

  sim.Click(f.Opadd(0));
  EXPECT_FALSE(f.Hsp(0).Visible());
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(f.TXTp(i).Locked()) << i;
  EXPECT_EQ(Hex(f.Opadd(0).BackColor()), Hex(kHighlightBack));
  EXPECT_EQ(Hex(f.Opadd(0).ForeColor()), Hex(kHighlightText));
  EXPECT_EQ(Hex(f.Opadd(1).BackColor()), Hex(kQuietBack));
  EXPECT_EQ(Hex(f.Opadd(1).ForeColor()), Hex(kQuietText));
}

TEST_F(BodyEditor, BarsMoveTheBodyOnlyInVisualMode) {
  const Snapshot before = Of(1);
  sim.Scroll(f.Hsp(0), 8000);
  EXPECT_EQ(Of(1), before) << "\"num\" mode";

  sim.Click(f.Opadd(1));
  f.TXTp(4).SetText("4");  // typed mass goes along with the next bar movement
  sim.Scroll(f.Hsp(0), 8100);
  EXPECT_EQ(m.ScreenX[1], 8100);
  EXPECT_EQ(m.PosX[1], 1100000);
  EXPECT_EQ(f.TXTp(0).Text(), "8100");
  EXPECT_EQ(m.ScreenY[1], 4500.5) << "the Y bar did not move";
  EXPECT_EQ(m.Mass[1], 4);
}

TEST_F(BodyEditor, VisualModeMovesANewlySelectedBodyToItsWholeTwip) {
  sim.Click(f.Opadd(1));
  sim.Scroll(f.Qui, 2);

  EXPECT_EQ(f.TXTOden.Text(), "2");
  EXPECT_EQ(m.ScreenX[2], 9000);
  EXPECT_EQ(m.ScreenY[2], 3500);
  EXPECT_EQ(m.PosX[2], 2000000);
  EXPECT_EQ(m.PosY[2], -500000);
  EXPECT_EQ(m.VelX[2], -0.125);
  EXPECT_EQ(m.VelY[2], 0.5);
  EXPECT_EQ(m.Mass[2], 0.001);
  EXPECT_EQ(f.TXTp(0).Text(), "9000");
  EXPECT_EQ(f.TXTp(1).Text(), "3500");
  EXPECT_EQ(m.ScreenX[1], 6000.25) << "body 1 stays where it was";
}

TEST_F(BodyEditor, ABodyOutsideTheWindowIsShownWhileTheBarsStay) {
  m.ScreenX[2] = 16000;
  sim.Scroll(f.Qui, 2);
  EXPECT_EQ(f.TXTp(0).Text(), "16000");
  EXPECT_EQ(f.Hsp(0).Value(), 6000);
  EXPECT_EQ(f.Hsp(1).Value(), 4500);
  EXPECT_EQ(f.Shark.Left(), 16000 - 225 / 2.0);
}

struct BarCase {
  double screenX, screenY;
  int barX, barY;  // the bars' positions after body 2 is selected
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << std::setprecision(15) << c.screenX << ", " << c.screenY; }

class BarsFollowABodyInsideTheWindow : public BodyEditor, public ::testing::WithParamInterface<BarCase> {};

// The bars stand on 6000, 4500 (body 1) when body 2 is selected; they move only when
// body 2 lies strictly inside the window, compared in single precision.
TEST_P(BarsFollowABodyInsideTheWindow, OnlyStrictlyInside) {
  const BarCase& c = GetParam();
  m.ScreenX[2] = c.screenX;
  m.ScreenY[2] = c.screenY;
  sim.Scroll(f.Qui, 2);
  EXPECT_EQ(f.Hsp(0).Value(), c.barX);
  EXPECT_EQ(f.Hsp(1).Value(), c.barY);
  EXPECT_EQ(m.ScreenX[2], c.screenX) << "\"num\" mode: a refresh only shows";
}

INSTANTIATE_TEST_SUITE_P(Positions, BarsFollowABodyInsideTheWindow,
                         ::testing::Values(BarCase{9000.75, 3500.5, 9000, 3500}, BarCase{0.5, 0.5, 0, 0},
                                           BarCase{15359.5, 11519.5, 15359, 11519}, BarCase{0, 3500.5, 6000, 4500},
                                           BarCase{-3, 3500.5, 6000, 4500}, BarCase{1e-50, 3500.5, 6000, 4500},
                                           BarCase{15360, 3500.5, 6000, 4500}, BarCase{15359.9999, 3500.5, 6000, 4500},
                                           BarCase{9000.75, 0, 6000, 4500}, BarCase{9000.75, 11520, 6000, 4500},
                                           BarCase{9000.75, 11519.9999, 6000, 4500}),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                           std::ostringstream at;
                           PrintTo(info.param, &at);
                           return testing_support::ParamName(at.str());
                         });

TEST_F(BodyEditor, SwitchingABodyOffAndOnAgain) {
  sim.Scroll(f.Qui, 2);
  sim.Click(f.Chon);
  EXPECT_EQ(m.BodyOff[2], 1);
  EXPECT_EQ(f.Chon.Caption(), "Object OFF");
  EXPECT_EQ(Hex(f.Chon.ForeColor()), Hex(kQuietText));
  EXPECT_EQ(m.BodyOff[1], 0);

  Pause();  // resume, then pause again: the editor opens on body 1, which is on
  Pause();
  EXPECT_EQ(f.Chon.Value(), 0);
  EXPECT_EQ(f.Chon.Caption(), "Object ON");
  sim.Scroll(f.Qui, 2);
  EXPECT_EQ(f.Chon.Value(), 1) << "the switch follows the selected body";
  EXPECT_EQ(f.Chon.Caption(), "Object OFF");

  sim.Click(f.Chon);
  EXPECT_EQ(m.BodyOff[2], 0);
  EXPECT_EQ(f.Chon.Caption(), "Object ON");
  EXPECT_EQ(Hex(f.Chon.ForeColor()), Hex(0xFFFFFFu));
}

TEST_F(BodyEditor, AnEditTypedBeforePressingPauseIsApplied) {
  sim.Type(f.TXTp(2), "-4");
  Pause();  // the box loses the focus to the button first
  EXPECT_EQ(m.VelX[1], -4);
  EXPECT_TRUE(f.Ti.Enabled());
}

// In "visual" mode the bars apply the editor; leaving the mass box, the one box still
// open to typing, applies nothing until a bar moves.
TEST_F(BodyEditor, LeavingTheMassBoxInVisualModeAppliesNothing) {
  sim.Click(f.Opadd(1));
  TypeAndLeave(f.TXTp(4), "4", f.Hsp(0));
  EXPECT_EQ(m.Mass[1], 3);
  EXPECT_EQ(f.TXTp(4).Text(), "4");
}

// The selector reaches as far as the planet count; a body past the editor's slots is
// shown nowhere, and its on/off switch leaves every body as it was.
TEST_F(BodyEditor, TheSwitchLeavesABodyPastTheEditorAlone) {
  Pause();  // resume, then pause again with five bodies
  f.TXn.SetText("5");
  Pause();
  sim.Scroll(f.Qui, 5);
  ASSERT_EQ(f.TXTOden.Text(), "5");
  const auto bodyOff = m.BodyOff;
  sim.Click(f.Chon);
  sim.Click(f.Chon);
  EXPECT_EQ(m.BodyOff, bodyOff);
  EXPECT_EQ(f.Chon.Caption(), "Object ON");
}

}  // namespace
}  // namespace panel_testing
