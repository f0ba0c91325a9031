// The speed limit after the velocity update: relativistic addition of speeds for a
// body that speeds up, the sign read-outs, the note behind CDsr and the report.
#include <gtest/gtest.h>

#include <string>

#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

// Back colours that CDsr takes in the tests below: green after a real relativistic addition,
// orange when the Newton–Einstein difference is close to zero, and dark red when a body slows down
// or stands still.
constexpr forms::Color kGreen = 0x008000, kOrange = 0xFF8000, kDarkRed = 0x800020;

class SpeedLimit : public ::testing::Test {
 protected:
  // Base state for every test here: slot 0 and slots 3 to 9 are off, so only bodies 1 and 2 take
  // part. Cosmos(1) is ticked, Cosmos(2) is unticked and LVLV is cleared.
  SpeedLimit() {
    // One iteration per light-second's worth of km: velocities read directly as
    // fractions of the speed of light.
    sim.state.IterPerSec = sim.state.LightSpeed;
    sim.state.PlanetCount = 2;
    sim.state.BodyOff = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    Set(sim.kvora.Cosmos(1), 1);
    Set(sim.kvora.Cosmos(2), 0);
    Set(sim.kvora.LVLV, 0);
  }

  // Calls SetValue only when the box differs, so a box already at the wanted value is left
  // untouched.
  void Set(forms::Control& box, int value) {
    if (box.Value() != value) box.SetValue(value);
  }
  // Body k moved at s0 before the update and at vx (along x) after it.
  void Body(int k, double s0, double vx) {
    locals.OldSpeed[k] = s0;
    sim.state.VelX[k] = vx;
    sim.state.VelY[k] = 0;
  }

  testing_support::FakeHost host;
  sim::Simulator sim{host};
  engine::StepLocals locals;
};

// Body 2 gains 0.6 on top of 0.5. Einstein's sum is (0.5 + 0.6) / (1 + 0.5 × 0.6) = 1.1 / 1.3 ≈
// 0.846153846, which leaves a Newton–Einstein difference of about 0.253846153846154.
TEST_F(SpeedLimit, SpeedsAddRelativisticallyWhenTicked) {
  sim.state.BodyOff[1] = 1;
  Body(2, 0.5, 1.1);
  sim.engine.LimitSpeeds(locals);
  EXPECT_NEAR(sim.state.VelX[2], 0.846153846153846, 1e-14);
  EXPECT_NEAR(sim.state.LimitedSpeed, 1.1 / 1.3, 1e-14);
  // ">0" marks a body that sped up.
  EXPECT_EQ(sim.kvora.LaLim(2).Caption(), ">0");
  EXPECT_EQ(Hex(sim.kvora.CDsr.BackColor()), Hex(kGreen));
  EXPECT_TRUE(sim.kvora.CDsr.Visible());
  // The difference passes through its 15-digit text before the 18-decimal mask.
  const std::string shown = engine::readouts::SpeedReportFifteenDigits(0.253846153846154);
  EXPECT_EQ(shown.substr(0, 16), "0.25384615384615");
  EXPECT_EQ(sim.state.SpecRelNote,
            shown + " difference between Newton and Einstein Velocity; or exactly: 0.253846153846154");
}

// With Cosmos(1) unticked the Newton velocity stands and CDsr is hidden. The colour and the note
// are still worked out from the same 0.5 → 1.1 case.
TEST_F(SpeedLimit, UntickedKeepsNewtonButStillBuildsTheNote) {
  Set(sim.kvora.Cosmos(1), 0);
  Body(2, 0.5, 1.1);
  sim.engine.LimitSpeeds(locals);
  EXPECT_DOUBLE_EQ(sim.state.VelX[2], 1.1);
  EXPECT_FALSE(sim.kvora.CDsr.Visible());
  EXPECT_EQ(Hex(sim.kvora.CDsr.BackColor()), Hex(kGreen));
  EXPECT_EQ(sim.state.SpecRelNote.rfind("0.25384615384615", 0), 0u);
  EXPECT_NE(sim.state.SpecRelNote.find(" difference between Newton and Einstein Velocity"), std::string::npos);
}

// In the tiny-gain case, 1e-10 added to 1e-10 gives 2e-10 / (1 + 1e-20). The sign still reads
// ">0", but the difference is so small that the colour is orange.
TEST_F(SpeedLimit, SignReadOutsAndNotesByCase) {
  struct Case {
    const char* name;
    double s0, vx;
    double expectedVel;
    const char* sign;
    forms::Color colour;
    const char* notePrefix;
  };
  const Case cases[] = {
      {"slowing down keeps its velocity", 0.5, 0.4, 0.4, "<0", kDarkRed, "Special Relativity effectively zero. "},
      {"no change of speed", 0.25, 0.25, 0.25, "~", kOrange,
       "Special Relativity close to zero. Newton vs Einstein velocity difference ="},
      {"at rest", 0.2, 0, 0, "0", kDarkRed, "Special Relativity effectively zero. "},
      {"a tiny gain rounds to zero", 1e-10, 2e-10, 2e-10 / (1 + 1e-20), ">0", kOrange,
       "Special Relativity close to zero. Newton vs Einstein velocity difference ="},
  };
  // Every case runs on the same fixture, and Body overwrites the previous case's old speed and
  // velocity.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Body(2, c.s0, c.vx);
    sim.engine.LimitSpeeds(locals);
    EXPECT_NEAR(sim.state.VelX[2], c.expectedVel, 1e-15);
    EXPECT_EQ(sim.kvora.LaLim(2).Caption(), c.sign);
    EXPECT_EQ(Hex(sim.kvora.CDsr.BackColor()), Hex(c.colour));
    EXPECT_EQ(sim.state.SpecRelNote.rfind(c.notePrefix, 0), 0u) << sim.state.SpecRelNote;
  }
  // The slowing body's note is exactly the fixed text; the close-to-zero note ends
  // in the blank-led difference.
  Body(2, 0.5, 0.4);
  sim.engine.LimitSpeeds(locals);
  EXPECT_EQ(sim.state.SpecRelNote, "Special Relativity effectively zero. ");
  // The tiny-gain difference is about 2e-30, so the value after '=' parses far below 5e-19.
  Body(2, 1e-10, 2e-10);
  sim.engine.LimitSpeeds(locals);
  const std::string note = sim.state.SpecRelNote;
  const std::string difference = note.substr(note.find('=') + 1);
  EXPECT_EQ(difference.front(), ' ');
  EXPECT_LT(forms::Val(difference), 5e-19);
}

// Body 1 speeds up and is limited, while body 2 slows down. CDsr's dark red follows body 2, which
// is the body that writes the note.
TEST_F(SpeedLimit, BodyOneIsLimitedTooButOnlyBodyTwoWritesTheNote) {
  Body(1, 0.5, 1.1);
  Body(2, 0.5, 0.4);
  sim.engine.LimitSpeeds(locals);
  EXPECT_NEAR(sim.state.VelX[1], 0.846153846153846, 1e-14);
  EXPECT_EQ(sim.kvora.LaLim(1).Caption(), ">0");
  EXPECT_EQ(sim.kvora.LaLim(2).Caption(), "<0");
  EXPECT_EQ(Hex(sim.kvora.CDsr.BackColor()), Hex(kDarkRed));
  // After the loop the limited speed is body 1's, the last body handled.
  EXPECT_NEAR(sim.state.LimitedSpeed, 1.1 / 1.3, 1e-14);
}

// Body 2 is switched off while a verification is requested through LVLV. Its velocity, caption and
// note stay as they were, LVLV is not cleared and no message box appears.
TEST_F(SpeedLimit, ASwitchedOffBodyIsLeftAlone) {
  sim.kvora.LaLim(2).SetCaption("~");
  sim.state.SpecRelNote = "kept";
  Set(sim.kvora.LVLV, 1);
  sim.state.BodyOff[2] = 1;
  Body(2, 0.5, 1.1);
  sim.engine.LimitSpeeds(locals);
  EXPECT_DOUBLE_EQ(sim.state.VelX[2], 1.1);
  EXPECT_EQ(sim.kvora.LaLim(2).Caption(), "~");
  EXPECT_EQ(sim.state.SpecRelNote, "kept");
  EXPECT_EQ(sim.kvora.LVLV.Value(), 1);
  EXPECT_TRUE(host.boxes.empty());
}

// A verification requested while special relativity is unticked first reports the problem. It then
// ticks Cosmos(1) through its click handler and keeps LVLV set, so the report comes on the next
// step.
TEST_F(SpeedLimit, VerificationFirstSwitchesSpecialRelativityOnThenReports) {
  Set(sim.kvora.Cosmos(1), 0);
  int cosmosClicks = 0;
  // The panel's own handler is kept and chained, so counting the clicks does not change what a
  // click does.
  auto panelHandler = sim.kvora.Cosmos.onClick;
  sim.kvora.Cosmos.onClick = [&](int16_t i) {
    if (i == 1) ++cosmosClicks;
    if (panelHandler) panelHandler(i);
  };
  Set(sim.kvora.LVLV, 1);
  Body(1, 0.5, 1.1);
  Body(2, 0.5, 1.1);
  sim.engine.LimitSpeeds(locals);

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Special Relativity must be selected first");
  EXPECT_EQ(host.boxes[0].title, "N/A");
  EXPECT_EQ(cosmosClicks, 1);
  EXPECT_EQ(sim.kvora.Cosmos(1).Value(), 1);
  EXPECT_EQ(sim.kvora.LVLV.Value(), 1);
  EXPECT_DOUBLE_EQ(sim.state.VelX[2], 1.1);                  // checked before the tick
  EXPECT_NEAR(sim.state.VelX[1], 0.846153846153846, 1e-14);  // in the same step, after it

  // Next step: body 2 speeds up from 0.5 to 0.75 of the speed of light.
  Body(2, 0.5, 0.75);
  sim.engine.LimitSpeeds(locals);
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].title, "Verify Einstein:");
  const std::string expectedStart =
      "Use these VELOCITIES to verify limit on VELOCITY as body #2 \r"
      "approaches the velocity of light. (Expressed as a proportion of C)\r\r"
      "0.500000000000000000=old VELOCITY before movement\r"
      "0.250000000000000000=amount of VELOCITY that has been added\r"
      "0.750000000000000000=new total VELOCITY added as Newton\r"
      "0.66666666666666";
  const std::string& text = host.boxes[1].text;
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  const std::string ending = "=new VELOCITY for Einstein\r";
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  EXPECT_EQ(text, sim.state.VerifyText[0]);
  EXPECT_EQ(sim.kvora.LVLV.Value(), 0);
}

// When the body slows from 0.5 to 0.25, the report opens with the reason no limit applies and
// shows the added velocity as -0.25. The Newton velocity is kept.
TEST_F(SpeedLimit, VerificationWhileBodyTwoSlowsDownExplainsWhy) {
  Set(sim.kvora.LVLV, 1);
  Body(2, 0.5, 0.25);
  sim.engine.LimitSpeeds(locals);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Verify Einstein:");
  const std::string expectedStart =
      "Body 2 is decelerating, therefore no velocity limit adjustment.\r(See directly below)\r\r"
      "Use these VELOCITIES";
  EXPECT_EQ(host.boxes[0].text.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(host.boxes[0].text.find("-0.250000000000000000=amount of VELOCITY that has been added\r"),
            std::string::npos);
  EXPECT_EQ(sim.kvora.LVLV.Value(), 0);
  EXPECT_DOUBLE_EQ(sim.state.VelX[2], 0.25);
}

// Cosmos(2) is ticked and body 2 has a 1000 km radius and mass 3. The speed removed by the limit
// can then go into its spin, with IterPerSec equal to LightSpeed from the base fixture.
class SpinTransfer : public SpeedLimit {
 protected:
  SpinTransfer() {
    Set(sim.kvora.Cosmos(2), 1);
    sim.kvora.TXrad(2).SetText("1000");
    sim.state.Mass[2] = 3;
    sim.state.BodyOff[1] = 1;
    Body(2, 0.5, 1.1);  // the limit removes 1.1 - 1.1 / 1.3 per iteration
  }
  static constexpr double kRemoved = 1.1 - 1.1 / 1.3;
  // Sqr(2 x removed x iterations per second) / (2 pi x 1000 km)
  static constexpr double kSpinAdded = 0.0620913031449839;
};

// The added spin follows the sign of the current spin, and a spin of 0 is turned positively. No
// momentum is recorded as lost.
TEST_F(SpinTransfer, TheRemovedSpeedTurnsTheBodyInTheDirectionOfItsSpin) {
  for (double spin : {0.0, 0.5, -0.5}) {
    SCOPED_TRACE(spin);
    Body(2, 0.5, 1.1);
    sim.state.SpinRate[2] = spin;
    sim.engine.LimitSpeeds(locals);
    EXPECT_NEAR(sim.state.SpinRate[2], spin + (spin < 0 ? -kSpinAdded : kSpinAdded), 1e-12);
  }
  EXPECT_EQ(sim.state.LostMomentum, 0);
}

// With ImpactFlag at 6, the same contact value the step sets, the spin is left alone. Instead, the
// removed speed times mass 3, about 0.7615, is recorded as lost momentum.
TEST_F(SpinTransfer, AnImpactLosesTheMomentumInstead) {
  sim.state.ImpactFlag = 6;
  sim.state.SpinRate[2] = 0.5;
  sim.engine.LimitSpeeds(locals);
  EXPECT_EQ(sim.state.SpinRate[2], 0.5);
  EXPECT_NEAR(sim.state.LostMomentum, kRemoved * 3, 1e-12);
}

// A radius that does not read as a number gives no spin transfer, and neither does an unticked
// Cosmos(2).
TEST_F(SpinTransfer, NeedsTheOptionAndARadius) {
  sim.kvora.TXrad(2).SetText("none");
  sim.engine.LimitSpeeds(locals);
  EXPECT_EQ(sim.state.SpinRate[2], 0);
  sim.kvora.TXrad(2).SetText("1000");
  Set(sim.kvora.Cosmos(2), 0);
  // The first call already limited VelX[2] to about 0.846, so 1.1 is restored to leave some speed
  // to remove.
  Body(2, 0.5, 1.1);
  sim.engine.LimitSpeeds(locals);
  EXPECT_EQ(sim.state.SpinRate[2], 0);
}

}  // namespace
