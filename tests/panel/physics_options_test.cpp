// Physics options: the check boxes keep each other consistent, the speed of gravity
// box and bar mirror each other, and the chosen delay method is highlighted.
#include <string>

#include "panel_fixture.h"
#include "sim/param_name.h"
#include "sim/printers.h"

namespace panel_testing {
namespace {

using testing_support::Hex;

using PhysicsOptions = PanelTest;

TEST_F(PhysicsOptions, NewtonsGravityCannotBeSwitchedOff) {
  // Checkbox value 2 is the grey state. Its explanation is placed at 60,60.
  sim.Click(f.Cosmos(0));
  EXPECT_EQ(f.Cosmos(0).Value(), 2) << "unticking turns it grey";
  EXPECT_TRUE(f.LaCosmo(0).Visible()) << "its explanation shows while the delay details are hidden";
  EXPECT_EQ(f.LaCosmo(0).Left(), 60);
  EXPECT_EQ(f.LaCosmo(0).Top(), 60);

  sim.Click(f.Cosmos(0));  // a click on the grey box unticks it; the handler greys it again
  EXPECT_EQ(f.Cosmos(0).Value(), 2);
}

TEST_F(PhysicsOptions, TickingGeneralRelativityAtSpeedZeroStartsAtLightSpeed) {
  // HistIndex is set away from 1 so that the reset can be seen.
  m.HistIndex = 4321;
  ASSERT_EQ(f.TXGspeed.Text(), "0");
  sim.Click(f.Cosmos(3));

  EXPECT_EQ(f.Cosmos(3).Value(), 1);
  EXPECT_EQ(f.TXGspeed.Text(), "1");
  EXPECT_EQ(f.HSgrav.Value(), 1);
  EXPECT_EQ(m.HistIndex, 1);
  EXPECT_EQ(f.LaChirp(2).Caption(), "Information regarding gravity delay may appear here.");
  EXPECT_EQ(Hex(f.LaChirp(2).ForeColor()), Hex(kQuietText));
  EXPECT_EQ(Hex(f.LaChirp(2).BackColor()), Hex(kQuietBack));

  // Any other physics option clicked meanwhile restarts the history again.
  m.HistIndex = 99;
  // While General Relativity is ticked, a click on any physics option sets HistIndex back to 1.
  sim.Click(f.Cosmos(1));
  EXPECT_EQ(m.HistIndex, 1);
  EXPECT_TRUE(f.LaCosmo(1).Visible());
  EXPECT_FALSE(f.LaCosmo(3).Visible()) << "only the explanation of the option just clicked";
}

TEST_F(PhysicsOptions, UntickingGeneralRelativityPutsTheDelayControlsToIdle) {
  // General Relativity is ticked first so that unticking it has delay values to reset.
  sim.Click(f.Cosmos(3));
  f.TXerr.SetText("0.25");
  f.TXitd.SetText("17");
  f.TXbuf.SetVisible(true);

  sim.Click(f.Cosmos(3));
  EXPECT_EQ(f.Cosmos(3).Value(), 0);
  EXPECT_EQ(f.TXGspeed.Text(), "0");
  EXPECT_EQ(f.HSgrav.Value(), 0);
  // "~" is the idle text both delay boxes get while General Relativity is off.
  EXPECT_EQ(f.TXerr.Text(), "~");
  EXPECT_EQ(f.TXitd.Text(), "~");
  EXPECT_FALSE(f.TXbuf.Visible());
  EXPECT_EQ(f.LaChirp(2).Caption(), "General Relativity is currently not active See 'Physical Cosmology' options.");
  EXPECT_FALSE(f.LaCosmo(3).Visible()) << "no explanation remains for an option switched off";
}

TEST_F(PhysicsOptions, AGreyGeneralRelativityCountsAsSwitchedOff) {
  sim.Click(f.Cosmos(3));
  m.HistIndex = 50;
  // Setting the value directly fires the change handler, which turns grey into 0. HistIndex is
  // left alone because the option is not ticked at that moment.
  f.Cosmos(3).SetValue(2);
  EXPECT_EQ(f.Cosmos(3).Value(), 0);
  EXPECT_EQ(f.TXGspeed.Text(), "0");
  EXPECT_EQ(f.HSgrav.Value(), 0);
  EXPECT_EQ(m.HistIndex, 50) << "the history restarts only while it is ticked";
  EXPECT_EQ(f.LaChirp(2).Caption(), "General Relativity is currently not active See 'Physical Cosmology' options.");
  EXPECT_FALSE(f.LaCosmo(3).Visible());
}

TEST_F(PhysicsOptions, ExplanationsStayHiddenWhileTheDelayDetailsShow) {
  // While the delay details frame is visible, every option's explanation stays hidden, including
  // the one just clicked.
  f.FrameGD.SetVisible(true);
  sim.Click(f.Cosmos(1));
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f.LaCosmo(i).Visible()) << i;
}

TEST_F(PhysicsOptions, MovingTheBarTicksGeneralRelativity) {
  sim.Scroll(f.HSgrav, 4);
  EXPECT_EQ(f.TXGspeed.Text(), "4");
  EXPECT_EQ(f.Cosmos(3).Value(), 1);

  // The bar can bring the speed back to 0 without unticking the box.
  sim.Scroll(f.HSgrav, 0);  // the step, not the bar, switches it off at speed 0
  EXPECT_EQ(f.TXGspeed.Text(), "0");
  EXPECT_EQ(f.Cosmos(3).Value(), 1);
}

// The text typed, the text shown after leaving, the bar's value and visibility, and the General
// Relativity checkbox value that should follow.
struct SpeedCase {
  const char* typed;
  const char* shown;
  int bar;
  bool barVisible;
  int generalRelativity;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << "typed " << ::testing::PrintToString(c.typed); }

class SpeedOfGravityBox : public PanelTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedOfGravityBox, IsNormalisedWhenLeft) {
  const SpeedCase& c = GetParam();
  TypeAndLeave(f.TXGspeed, c.typed, f.TXswitch);
  EXPECT_EQ(f.TXGspeed.Text(), c.shown);
  EXPECT_EQ(f.HSgrav.Value(), c.bar);
  EXPECT_EQ(f.HSgrav.Visible(), c.barVisible);
  EXPECT_EQ(f.Cosmos(3).Value(), c.generalRelativity);
}

// Negative input becomes 1 with General Relativity ticked. A fraction or a value above 10 hides
// the bar, sets it to 0 and leaves the option unticked. Non-numbers become 0. "05" becomes 5. The
// value 10 still fits the bar.
INSTANTIATE_TEST_SUITE_P(Typed, SpeedOfGravityBox,
                         ::testing::Values(SpeedCase{"-3", "1", 1, true, 1}, SpeedCase{"2.5", "2.5", 0, false, 0},
                                           SpeedCase{"12", "12", 0, false, 0}, SpeedCase{"abc", "0", 0, true, 0},
                                           SpeedCase{"05", "5", 5, true, 1}, SpeedCase{"10", "10", 10, true, 1}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                           return "Text" + testing_support::ParamName(info.param.typed);
                         });

TEST_F(PhysicsOptions, AWholeSpeedShowsTheBarAgain) {
  // 12 hides the bar. A later whole value in range must bring it back with that value.
  TypeAndLeave(f.TXGspeed, "12", f.TXswitch);
  ASSERT_FALSE(f.HSgrav.Visible());
  TypeAndLeave(f.TXGspeed, "3", f.TXswitch);
  EXPECT_TRUE(f.HSgrav.Visible());
  EXPECT_EQ(f.HSgrav.Value(), 3);
}

TEST_F(PhysicsOptions, TheChosenDelayMethodIsHighlighted) {
  // The chosen method takes the highlight colours, and the other takes the quiet colours of
  // TXerr's design.
  sim.Click(f.OpGD(1));
  EXPECT_EQ(Hex(f.OpGD(1).BackColor()), Hex(kHighlightBack));
  EXPECT_EQ(Hex(f.OpGD(1).ForeColor()), Hex(kHighlightText));
  EXPECT_EQ(Hex(f.OpGD(0).BackColor()), Hex(kQuietBack));
  EXPECT_EQ(Hex(f.OpGD(0).ForeColor()), Hex(kQuietText));

  sim.Click(f.OpGD(0));
  EXPECT_EQ(Hex(f.OpGD(0).BackColor()), Hex(kHighlightBack));
  EXPECT_EQ(Hex(f.OpGD(0).ForeColor()), Hex(kHighlightText));
  EXPECT_EQ(Hex(f.OpGD(1).BackColor()), Hex(kQuietBack));
  EXPECT_EQ(Hex(f.OpGD(1).ForeColor()), Hex(kQuietText));
}

TEST_F(PhysicsOptions, TheIndicatorShowsTheSpecialRelativityNote) {
  m.SpecRelNote = "Body 1: 0.5\rBody 2: 0.25";
  // The note is shown as given in a message box with no icon. Its line breaks are part of the
  // text.
  sim.Click(f.CDsr);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, m.SpecRelNote);
  EXPECT_EQ(host.boxes[0].icon, forms::MsgIcon::None);
  EXPECT_EQ(host.boxes[0].title, "Velocity changes as a proportion of the velocity of light:");
}

// The hidden options and boxes behave as designed if they are ever shown.
TEST_F(PhysicsOptions, HiddenOptionsFillTheirParametersWhenSwitchedOn) {
  // Switching these options on fills empty parameter boxes with defaults.
  sim.Click(f.Cosmos(5));
  EXPECT_EQ(f.TXyield.Text(), "0.001");
  EXPECT_EQ(f.TXSpinTransfer.Text(), "0.085");
  sim.Click(f.Cosmos(4));
  EXPECT_EQ(f.TXdark.Text(), "0.0004");

  f.TXdark.SetText("0.5");  // a value already set is kept
  // Turning the option off and on again keeps the existing 0.5 instead of restoring the default.
  sim.Click(f.Cosmos(4));
  sim.Click(f.Cosmos(4));
  EXPECT_EQ(f.TXdark.Text(), "0.5");
}

TEST_F(PhysicsOptions, HiddenGravityBoxesKeepTheirRanges) {
  // Mass[0] is set to 7 so that the 400 below can only come from rereading TXg(0).
  m.Mass[0] = 7;
  // TXg(1) has a floor of 1. Leaving it reads both gravity boxes into Mass[1] and Mass[0].
  TypeAndLeave(f.TXg(1), "0.5", f.TXswitch);
  EXPECT_EQ(f.TXg(1).Text(), "1");
  EXPECT_EQ(m.Mass[1], 1);
  EXPECT_EQ(m.Mass[0], 400) << "both masses are read back";

  // TXg(2) is held between 0.4 and 2.6.
  TypeAndLeave(f.TXg(2), "3", f.TXswitch);
  EXPECT_EQ(f.TXg(2).Text(), "2.6");
  TypeAndLeave(f.TXg(2), "0.1", f.TXswitch);
  EXPECT_EQ(f.TXg(2).Text(), "0.4");

  // A box holding no number leaves its mass as it was instead of failing.
  f.TXg(0).SetText("5 suns");
  TypeAndLeave(f.TXg(1), "8", f.TXswitch);
  EXPECT_EQ(m.Mass[1], 8);
  EXPECT_EQ(m.Mass[0], 400);
}

}  // namespace
}  // namespace panel_testing
