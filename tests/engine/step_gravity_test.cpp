// The force loop: gravity, its direction through ArcSin, and the gravity delay with
// its two methods.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

constexpr double kRightAngle = 1.5707963267949;

TEST(ArcSin, RightAnglesTakeTheShortConstant) {
  EXPECT_EQ(engine::Engine::ArcSin(1), kRightAngle);
  EXPECT_EQ(engine::Engine::ArcSin(-1), -kRightAngle);
  // Rounding can leave a ratio a hair beyond 1: it counts as 1.
  EXPECT_EQ(engine::Engine::ArcSin(std::nextafter(1.0, 2.0)), kRightAngle);
  EXPECT_EQ(engine::Engine::ArcSin(std::nextafter(-1.0, -2.0)), -kRightAngle);
}

TEST(ArcSin, InsideTheRangeItIsTheArctangentForm) {
  for (double x : {0.0, 0.5, -0.25, 0.6, 0.999999}) {
    EXPECT_EQ(engine::Engine::ArcSin(x), std::atan(x / std::sqrt(1 - x * x))) << x;
    EXPECT_NEAR(engine::Engine::ArcSin(x), std::asin(x), 1e-9) << x;
  }
}

class StepGravity : public StepTest {};

TEST_F(StepGravity, BodiesOnAHorizontalLineGetATinyVerticalPull) {
  Place(1, 0, 0, 0, 0, 3.003344E-06);
  Place(2, 384400, 0, 0, 0, 3.67511E-08);
  Step();
  // Velocities were 0, so they now are this step's accelerations.
  const double a2 = m.GravConst * 3.003344E-06 / (384400.0 * 384400.0);
  EXPECT_DOUBLE_EQ(m.VelX[2], -a2);
  EXPECT_EQ(m.VelY[2], std::cos(kRightAngle) * -m.VelX[2]);  // dy is 0: no sign change
  EXPECT_NEAR(m.VelY[2] / -m.VelX[2], -3.49e-15, 0.01e-15);
  EXPECT_GT(m.VelX[1], 0);
  EXPECT_LT(m.VelY[1], 0);
}

TEST_F(StepGravity, PullPointsFromEachBodyTowardsTheOther) {
  struct Case {
    double dx, dy;
  };
  for (const Case& c : {Case{3000, 4000}, Case{3000, -4000}, Case{-3000, 4000}, Case{-3000, -4000}}) {
    StepRig run;
    run.Place(1, 0, 0, 0, 0, 1e-6);
    run.Place(2, c.dx, c.dy, 0, 0, 1e-6);
    ASSERT_TRUE(run.Step());
    const double a = run.m.GravConst * 1e-6 / (5000.0 * 5000.0);
    // Body 2 towards body 1, body 1 towards body 2, each of size a.
    EXPECT_NEAR(run.m.VelX[2], -a * c.dx / 5000, a * 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(run.m.VelY[2], -a * c.dy / 5000, a * 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(run.m.VelX[1], a * c.dx / 5000, a * 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(run.m.VelY[1], a * c.dy / 5000, a * 1e-12) << c.dx << "," << c.dy;
  }
}

TEST_F(StepGravity, TheTimeScaleAndExponentEnterTheLaw) {
  UseTime(3);
  f.TXg(2).SetText("1.5");
  Place(1, 0, 0, 0, 0, 0);
  Place(2, 10000, 0, 0, 0, 0);
  m.Mass[1] = 2e-6;
  Step();
  EXPECT_EQ(m.GravStep, 1e6 * m.GravConst);
  EXPECT_DOUBLE_EQ(-m.VelX[2], (m.GravStep * 2e-6) / std::pow(10000.0, 1.5));
  EXPECT_EQ(m.VelX[1], 0);  // body 2 is massless
  EXPECT_EQ(f.TXdelay.Text(), "0.0");
}

TEST_F(StepGravity, NoPairWhenOneBodyIsOff) {
  Place(1, 0, 0, 0, 0, 1e-6);
  Place(2, 5000, 0, 0, 0, 1e-6);
  m.BodyOff[1] = 1;
  f.TXdelay.SetText("x");
  Step();
  EXPECT_EQ(m.VelX[2], 0);
  EXPECT_EQ(m.VelY[2], 0);
  EXPECT_EQ(m.PairDist, 0);
  EXPECT_EQ(f.TXdelay.Text(), "x");
}

TEST_F(StepGravity, BodiesAtOnePointPullNothing) {
  Place(1, 7000, 0, 0, 0, 1e-6);
  Place(2, 7000, 0, 0, 0, 1e-6);
  f.TXdelay.SetText("x");
  Step();
  EXPECT_EQ(m.VelX[1], 0);
  EXPECT_EQ(m.VelX[2], 0);
  EXPECT_EQ(m.VelY[2], 0);
  EXPECT_EQ(f.TXdelay.Text(), "x");
  EXPECT_EQ(m.PairDist, 0);
  EXPECT_EQ(f.TXtimErr(2).Text(), "000.000000000");  // no measure: shown as 0
}

TEST_F(StepGravity, ThePlanetoidFactorLeavesHigherBodiesWithoutGravity) {
  Place(1, 0, 0, 0, 0, 1e-6);
  Place(2, 5000, 0, 0, 0, 1e-6);
  f.TXw(2).SetText("1");
  Step();
  EXPECT_EQ(m.VelX[1], 0);  // body 2 exerts none
  EXPECT_LT(m.VelX[2], 0);  // body 1 still pulls
}

class StepDelay : public StepTest {
 protected:
  std::vector<int> methodClicks;
  StepDelay() {
    f.OpGD.onClick = [this](int16_t i) { methodClicks.push_back(i); };
    f.Chswitch.SetValue(1);
    f.TXswitch.SetText("2");
    Place(1, 0, 0, 0, 0, 3.003344E-06);
    Place(2, 384400, 0, 0, 0, 3.67511E-08);
    TickGeneralRelativity();
  }
};

TEST_F(StepDelay, AtTimeOption0TheDelayIsThousandsOfStepsAndTemporal) {
  Step();
  EXPECT_EQ(f.TXdelay.Text(), "1.282220");
  EXPECT_NEAR(m.DelayIters, 8548.136, 0.001);
  EXPECT_EQ(f.TXitd.Text(), "8548");
  EXPECT_EQ(m.DelayErr, 0.011);
  EXPECT_EQ(f.TXerr.Text(), "00.0");
  EXPECT_EQ(f.OpGD(0).Value(), 1);
  EXPECT_EQ(methodClicks, std::vector<int>{0});  // the second pair finds it selected
  // The history does not reach back 8548 steps yet.
  EXPECT_EQ(f.TXbuf.Text(), "Buffering");
  EXPECT_TRUE(f.TXbuf.Visible());
}

TEST_F(StepDelay, AtTimeOption5TheDelayIsAFractionOfAStepAndSpatial) {
  UseTime(5);
  m.VelY[2] = -100;
  Step();
  EXPECT_EQ(f.TXitd.Text(), "0");
  EXPECT_EQ(m.DelayErr, 1169.845);
  EXPECT_EQ(f.TXerr.Text(), "1169.8");
  EXPECT_EQ(f.OpGD(1).Value(), 1);
  EXPECT_EQ(methodClicks, std::vector<int>{1});
  // The origin of body 2 is its position taken back along its present velocity.
  EXPECT_EQ(m.GravOriginY[2], m.PosY[2] - (-100.0) * m.DelayIters);
  EXPECT_GT(m.GravOriginY[2], m.PosY[2]);
  EXPECT_EQ(m.GravScreenY[2], std::floor(m.GravOriginY[2] / m.KmPerTwip + m.OriginY));
}

TEST_F(StepDelay, TheDelayReadoutsAreWrittenAgainEachStep) {
  Step();
  f.TXerr.SetText("~");
  f.TXitd.SetText("~");
  Step();
  EXPECT_EQ(f.TXerr.Text(), "00.0");
  EXPECT_EQ(f.TXitd.Text(), "8548");
}

TEST_F(StepDelay, AboveTheSwitchLimitTheMethodIsLeftAlone) {
  f.Chswitch.SetValue(0);
  UseTime(5);
  Step();
  EXPECT_TRUE(methodClicks.empty());
  EXPECT_EQ(f.TXerr.Text(), "1169.8");
}

// Bodies 150 km apart at time option 0: gravity needs 3.34 steps to cross.
class StepShortDelay : public StepTest {
 protected:
  StepShortDelay() {
    f.Chswitch.SetValue(0);
    f.OpGD.onClick = [](int16_t) {};
  }
};

TEST_F(StepShortDelay, TemporalBuffersUntilTheHistoryReachesBack) {
  f.OpGD(0).SetValue(1);
  Place(1, 0, 0, 0, 1);  // massless bodies keep their velocities: known positions
  Place(2, 150, 0, 0, -1);
  TickGeneralRelativity();
  m.GravOriginX[2] = 77;
  for (int step = 1; step <= 3; ++step) {  // delayed rows -1, 0, 1
    ASSERT_TRUE(Step());
    EXPECT_EQ(f.TXitd.Text(), "3");
    EXPECT_EQ(f.TXbuf.Text(), "Buffering") << step;
    EXPECT_TRUE(f.TXbuf.Visible()) << step;
    EXPECT_EQ(m.GravOriginX[2], 77) << step;
  }
  ASSERT_TRUE(Step());  // HistIndex 5: row 2, written by the first step
  EXPECT_FALSE(f.TXbuf.Visible());
  EXPECT_EQ(m.GravOriginX[2], 150);
  EXPECT_EQ(m.GravOriginY[2], 0);  // where body 2 stood before the first step moved it
  EXPECT_EQ(m.GravOriginY[1], 0);
  EXPECT_EQ(m.PosY[2], -4);
  EXPECT_EQ(m.GravScreenX[2], std::floor(150 / m.KmPerTwip + m.OriginX));
}

TEST_F(StepShortDelay, SpatialPullsOnlyOnceTheDelayedRowWasWritten) {
  // The mass comes from the delayed row, 0 until it is written. After ticking
  // "General Relativity" the first row written is 2, so rows 0 and 1 give no pull.
  f.OpGD(1).SetValue(1);
  Place(1, 0, 0, 0, 0, 1e-3);
  Place(2, 150, 0, 0, 0, 1e-3);
  TickGeneralRelativity();
  for (int step = 1; step <= 3; ++step) {  // delayed rows 0 (clamped), 0, 1
    ASSERT_TRUE(Step());
    EXPECT_EQ(m.VelX[1], 0) << step;
    EXPECT_EQ(m.VelX[2], 0) << step;
  }
  ASSERT_TRUE(Step());  // row 2
  EXPECT_GT(m.VelX[1], 0);
  EXPECT_LT(m.VelX[2], 0);
}

TEST_F(StepShortDelay, ANegativeSpeedOfGravityReportsAndStaysInTheRing) {
  f.OpGD(0).SetValue(1);
  Place(1, 0, 0, 0, 0, 1e-3);
  Place(2, 150, 0, 0, 0, 1e-3);
  TickGeneralRelativity("-1");
  m.HistIndex = 999997;  // the delayed row, 999998 + 4, lies past the last row in use
  f.TXerr.SetText("~");
  ASSERT_TRUE(Step());
  EXPECT_LT(m.DelayIters, 0);
  EXPECT_EQ(f.LaChirp(2).Caption(), "Gravity Delay - infinite - div by zero ERROR");
  EXPECT_EQ(Hex(f.LaChirp(2).ForeColor()), Hex(f.TXGspeed.ForeColor()));
  EXPECT_EQ(Hex(f.LaChirp(2).BackColor()), Hex(f.FraSpin.BackColor()));
  EXPECT_EQ(f.TXerr.Text(), "~");
  EXPECT_FALSE(f.TXbuf.Visible());  // temporal from row 999999, which holds 0
  EXPECT_EQ(m.GravOriginX[2], m.HistX(999999, 2));

  f.OpGD(1).SetValue(1);
  ASSERT_TRUE(Step());
  EXPECT_TRUE(std::isfinite(m.VelX[1]));
}

}  // namespace
}  // namespace step_testing
