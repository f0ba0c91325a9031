// The step's settings, the gravity-delay history and the position update with the
// body read-outs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

class StepSettings : public StepTest {
 protected:
  StepSettings() {
    Place(1, 100, 200, 3, -4, 2);
    Place(2, 400000, 600, -7, 8, 0.5);
  }
};

TEST_F(StepSettings, ARingRowHoldsThePairFromBeforeItsMove) {
  Step();
  EXPECT_EQ(m.HistIndex, 1);
  EXPECT_EQ(m.HistX(1, 1), 100);
  EXPECT_EQ(m.HistY(1, 1), 200);
  EXPECT_EQ(m.HistMass(1, 1), 2);
  EXPECT_EQ(m.HistX(1, 2), 400000);
  EXPECT_EQ(m.HistY(1, 2), 600);
  EXPECT_EQ(m.HistMass(1, 2), 0.5);
  EXPECT_EQ(m.HistParity(1, 1), 2);  // no orbit completed: even
  // The bodies moved after the row was written (velocities of the previous step).
  EXPECT_EQ(m.PosX[1], 103);
  EXPECT_EQ(m.PosY[2], 608);

  Step();
  EXPECT_EQ(m.HistIndex, 2);
  EXPECT_EQ(m.HistX(2, 1), 103);
}

TEST_F(StepSettings, ARowAfterAnOddOrbitCountHasParity3) {
  m.OrbitCount = 3;
  Step();
  EXPECT_EQ(m.HistParity(1, 1), 3);
  EXPECT_EQ(m.HistParity(1, 2), 3);
}

TEST_F(StepSettings, AfterGeneralRelativityIsTickedTheFirstRowIs2) {
  m.HistIndex = 1;  // what ticking "General Relativity" during a run leaves
  Step();
  EXPECT_EQ(m.HistIndex, 2);
  EXPECT_EQ(m.HistX(2, 1), 100);
}

TEST_F(StepSettings, TheRingWrapsToRow0AndShowsTheBufferNoticeFor121Steps) {
  m.HistIndex = 999998;
  Step();
  EXPECT_EQ(m.HistIndex, 999999);
  EXPECT_EQ(m.HistX(999999, 1), 100);
  f.TXbuf.SetVisible(false);

  Step();  // the wrap
  EXPECT_EQ(m.HistIndex, 0);
  EXPECT_EQ(m.HistWraps, 1);
  EXPECT_EQ(m.HistX(0, 1), 103);
  EXPECT_EQ(m.HistX(state::kHistLastRow, 1), 0);  // row 1000000 is never written
  EXPECT_EQ(f.TXbuf.Text(), "Gravity Velocity Buffer");
  EXPECT_TRUE(f.TXbuf.Visible());

  Steps(120);  // rows 1 to 120
  EXPECT_EQ(m.HistIndex, 120);
  EXPECT_TRUE(f.TXbuf.Visible());
  Step();  // row 121
  EXPECT_FALSE(f.TXbuf.Visible());
}

TEST_F(StepSettings, AnotherBufferTextIsNotHidden) {
  m.HistIndex = 500;
  f.TXbuf.SetText("Buffering");
  f.TXbuf.SetVisible(true);
  Step();
  EXPECT_TRUE(f.TXbuf.Visible());
}

TEST_F(StepSettings, ASpeedOfGravityOf0SwitchesGeneralRelativityOffOnce) {
  int clicks = 0;
  f.Cosmos.onClick = [&](int16_t i) { clicks += i == 3; };
  f.TXGspeed.SetText("0");
  f.Cosmos(3).SetValue(1);
  clicks = 0;
  Step();
  EXPECT_EQ(f.Cosmos(3).Value(), 0);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Gravity Delay switched off");
  EXPECT_EQ(host.boxes[0].title, "Qeb");
  EXPECT_EQ(f.TXdelay.Text(), "0.0");  // the step went on with Newtonian gravity
  Step();
  EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(StepSettings, ReadsTheGravityExponentEveryStep) {
  f.TXg(2).SetText("2");
  Step();
  EXPECT_EQ(m.GravExp, 2);
  f.TXg(2).SetText("1.5abc");
  Step();
  EXPECT_EQ(m.GravExp, 1.5);
}

TEST_F(StepSettings, TheWhiteDotOfThePreviousStepIsBlackenedUnderGeneralRelativity) {
  f.TXGspeed.SetText("1");
  f.Cosmos(3).SetValue(1);
  m.LastDotX[1] = 3000;
  m.LastDotY[1] = 3000;
  m.LastDotX[2] = 4500;
  m.LastDotY[2] = 3000;
  f.surface.PSet(3000, 3000, forms::kWhite);
  f.surface.PSet(4500, 3000, 0x00FF00);  // not white: stays
  Step();
  EXPECT_EQ(Hex(f.surface.Point(3000, 3000)), Hex(0));
  EXPECT_EQ(Hex(f.surface.Point(4500, 3000)), Hex(0x00FF00));
}

TEST_F(StepSettings, TheWhiteDotStaysOnceGeneralRelativityIsOff) {
  m.LastDotX[1] = 3000;
  m.LastDotY[1] = 3000;
  f.surface.PSet(3000, 3000, forms::kWhite);
  Step();
  EXPECT_EQ(Hex(f.surface.Point(3000, 3000)), Hex(forms::kWhite));
}

TEST_F(StepSettings, BodyReadoutsShowSpeedMassAndSpin) {
  UseTime(2);  // 1500 units per iteration
  Place(1, 0, 0, 30, 40, 3.003344E-06);
  m.SpinRate[1] = 0.001;
  f.TXrad(1).SetText("6378");
  Step();
  const double speed = 50 * ((100000 / 1500.0) / 299792.458);
  EXPECT_EQ(f.TXvolight(1).ToolTipText(), forms::NumText(speed));
  EXPECT_EQ(f.TXvolight(1).Text(), "0.01111880317327");
  EXPECT_EQ(f.TXmass(1).Text(), "0.00000300334400");
  EXPECT_EQ(f.TXmass(1).ToolTipText(), " 5.9722997112E+24 kg");
  EXPECT_EQ(f.TXspin(1).Text(), "0.00100000000000");
  const double edge = std::abs(6.28318530717958 * 0.001 * 6378 * (100000 / 1500.0) / 299792.458) * 100;
  EXPECT_EQ(f.TXspinC(1).Text(), engine::readouts::SurfaceSpeed(edge));
  EXPECT_EQ(f.TXspinT(1).Text(), engine::readouts::SurfaceSpeed(speed + edge));
}

TEST_F(StepSettings, TheSpinEdgeSpeedCarriesTheTimeScale) {
  // The same turn per simulated second, in radians per iteration at options 0 and 1:
  // one option up shows ten times the edge speed.
  const double radPerSec = 0.5;
  f.TXrad(1).SetText("1000");
  m.SpinRate[1] = radPerSec * (15 / 100000.0);
  Step();
  const double edgeAt0 = forms::Val(f.TXspinC(1).Text());
  UseTime(1);
  m.SpinRate[1] = radPerSec * (150 / 100000.0);
  Step();
  const double edgeAt1 = forms::Val(f.TXspinC(1).Text());
  EXPECT_GT(edgeAt0, 0);
  EXPECT_NEAR(edgeAt1 / edgeAt0, 10, 1e-9);
}

TEST_F(StepSettings, ASwitchedOffBodyKeepsItsPlaceAndReadouts) {
  Step();
  const std::string speedText = f.TXvolight(2).Text();
  m.BodyOff[2] = 1;
  m.VelX[2] = 1234;
  Step();
  EXPECT_EQ(m.PosX[2], 400000 - 7);
  EXPECT_EQ(f.TXvolight(2).Text(), speedText);
  EXPECT_EQ(m.HistX(2, 2), 400000 - 7);  // the ring still records both bodies
}

// The two options hidden in the design, should they ever be ticked.
TEST_F(StepSettings, DarkCloudSlowsTheBodiesBeforeTheyMove) {
  f.Cosmos(4).SetValue(1);
  f.TXdark.SetText("0.5");
  Step();
  EXPECT_EQ(m.DarkFriction, 0.5);
  EXPECT_EQ(m.PosX[1], 101.5);
  EXPECT_EQ(m.PosY[2], 604);
}

TEST_F(StepSettings, TheTolvanTheoryMovesMassOfABodyFasterThanLightToTheCentre) {
  f.Cosmos(2).SetValue(1);
  f.TXrad(2).SetText("1000");
  m.Mass[0] = 0;
  // Body 2 at 100 times the speed of light: more mass would go than it has.
  const double c = m.LightSpeed / m.IterPerSec;  // km per iteration
  m.VelX[2] = 100 * c;
  m.VelY[2] = 0;
  Step();
  EXPECT_EQ(m.Mass[2], 0);
  EXPECT_DOUBLE_EQ(m.Mass[0], 0.5);
  EXPECT_EQ(m.DecayedMass, m.Mass[0]);
  EXPECT_EQ(m.Mass[1], 2);                            // body 1 is slower than light
  EXPECT_EQ(f.TXmass(2).Text(), "0.50000000000000");  // shown before the decay ...
  Step();
  EXPECT_EQ(f.TXmass(2).Text(), "0.00000000000000");  // ... and in the next step
  EXPECT_DOUBLE_EQ(m.Mass[0], 0.5);
}

TEST_F(StepSettings, AfterTheTolvanTheoryActsTheEdgeSpeedLacksTheTimeScale) {
  // One time option up: the edge speed carries the factor 10 until the theory turns
  // body 2's excess speed into spin; the edge speed it then shows is without it.
  UseTime(1);
  f.Cosmos(2).SetValue(1);
  f.TXrad(2).SetText("1000");
  Place(2, 400000, 600, 2 * m.LightSpeed / m.IterPerSec, 0, 0);  // massless: no pull
  m.SpinRate[2] = 0.001;
  const double spin = m.SpinRate[2];
  const double speed = std::sqrt(m.VelX[2] * m.VelX[2] + 0.0) * (m.IterPerSec / m.LightSpeed);
  const double scaledEdge = std::abs(m.TwoPi * spin * 1000 * m.IterPerSec / m.LightSpeed) * m.TimeScale;
  ASSERT_GE(speed + scaledEdge, 1);
  Step();
  const double e = speed + scaledEdge - 1;
  const double newSpin = spin - (1 * e * m.LightSpeed) / (m.TwoPi * 1000 * m.IterPerSec);
  // (The speed limit's spin transfer of the same theory turns the spin again after the read-outs.)
  const double edge = std::abs(m.TwoPi * newSpin * 1000 * m.IterPerSec / m.LightSpeed);
  EXPECT_EQ(f.TXspinC(2).Text(), engine::readouts::SurfaceSpeed(edge));
  EXPECT_EQ(f.TXspinT(2).Text(), engine::readouts::SurfaceSpeed(speed + edge));
  EXPECT_NE(f.TXspinC(2).Text(), engine::readouts::SurfaceSpeed(edge * m.TimeScale));
}

TEST_F(StepSettings, TheLoopsGoNoFurtherThanSlot2) {
  // The per-body screen state exists for slots 0 to 2 only: a larger planet count
  // (its box is hidden at "2") leaves the other slots out.
  m.PlanetCount = 3;
  m.BodyOff[3] = 0;
  m.VelX[3] = 5;
  m.Mass[3] = 1;
  Step();
  EXPECT_EQ(m.PosX[3], 0);

  StepRig twin;  // the same pair with the shipped planet count
  twin.Place(1, 100, 200, 3, -4, 2);
  twin.Place(2, 400000, 600, -7, 8, 0.5);
  ASSERT_TRUE(twin.Step());
  EXPECT_EQ(m.VelX[1], twin.m.VelX[1]);  // no pull from slot 3 either
  EXPECT_EQ(m.VelY[1], twin.m.VelY[1]);
}

TEST_F(StepSettings, EveryStepRewritesItsReadoutsAndRereadsItsBoxes) {
  // A pair at rest without gravity: every value stays the same from step to step.
  m.GravConst = 0;
  m.VelX = {};
  m.VelY = {};
  f.TXrad(1).SetText("100");
  m.SpinRate[1] = 0.001;
  StartStatistics();
  Step();
  // Read-outs overwritten between two steps that show the same values.
  forms::Control* const boxes[] = {&f.TXmass(1), &f.TXspin(1), &f.TXspinC(1), &f.TXlaps,
                                   &f.TXmin,     &f.TxTmax,    &f.TXperdif,   &f.TxMerr(1)};
  std::vector<std::string> shown;
  for (forms::Control* box : boxes) {
    shown.push_back(box->Text());
    box->SetText("x");
  }
  const std::string edge = f.TXspinC(1).Text();
  Step();
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(boxes[i]->Text(), shown[i]) << boxes[i]->Name();

  f.TXrad(1).SetText("200");  // twice the radius: twice the edge speed
  Step();
  EXPECT_NEAR(forms::Val(f.TXspinC(1).Text()), 2 * forms::Val(shown[2]), 1e-12);
}

}  // namespace
}  // namespace step_testing
