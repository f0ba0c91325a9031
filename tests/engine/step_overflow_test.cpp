// Numbers out of range: the step stops the run and says so, and no read-out shows
// what overflowed.
#include <string>

#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

const std::string kMessage = "Numbers have overflowed at this time scale.\rScenario Ends.";

class StepOverflow : public StepTest {
 protected:
  void ExpectStopped() {
    EXPECT_FALSE(f.Ti.Enabled());
    EXPECT_EQ(f.LaChirp(1).Caption(), kMessage);
    EXPECT_EQ(Hex(f.LaChirp(1).ForeColor()), Hex(f.TXGspeed.ForeColor()));
    EXPECT_EQ(Hex(f.LaChirp(1).BackColor()), Hex(f.FraSpin.BackColor()));
  }
};

TEST_F(StepOverflow, APositionBeyondTheNumbersStopsTheRun) {
  Place(1, 0, 0);
  Place(2, 1e308, 0, 1e308, 0);
  f.TXvolight(2).SetText("before");
  f.TXapart.SetText("before");
  Step();
  ExpectStopped();
  EXPECT_EQ(f.TXvolight(2).Text(), "before");
  EXPECT_EQ(f.TXapart.Text(), "before");
  EXPECT_TRUE(m.TickStatus.empty());
}

TEST_F(StepOverflow, ASpeedTooLargeToMeasureStopsTheRunBeforeItIsShown) {
  Place(1, 0, 0);
  Place(2, 1e6, 0, 0, 1e200);
  f.TXvolight(2).SetText("before");
  Step();
  ExpectStopped();
  EXPECT_EQ(f.TXvolight(2).Text(), "before");
}

TEST_F(StepOverflow, AnOverflowingPullStopsTheRunBeforeTheVelocitiesChange) {
  Place(1, 0, 0, 0, 0, 1e300);
  Place(2, 1e-3, 0, 0, 0, 1e300);
  f.TXtimErr(1).SetText("before");
  Step();
  ExpectStopped();
  EXPECT_EQ(m.VelX[1], 0);
  EXPECT_EQ(m.VelX[2], 0);
  EXPECT_EQ(f.TXtimErr(1).Text(), "before");
}

TEST_F(StepOverflow, AnAccelerationTooLargeToMeasureStopsTheRunBeforeItIsShown) {
  // A finite pull whose size squared no longer fits: the movement error has no value.
  Place(1, 0, 0, 0, 0, 1e203);
  Place(2, 1000, 0, 0, 0, 1e203);
  f.TXtimErr(1).SetText("before");
  f.TXtimErr(2).SetText("before");
  Step();
  ExpectStopped();
  EXPECT_EQ(f.TXtimErr(1).Text(), "before");
  EXPECT_EQ(m.VelX[1], 0);
}

TEST_F(StepOverflow, AResumedRunStopsAgainAtOnce) {
  Place(1, 0, 0);
  Place(2, 1e308, 0, 1e308, 0);
  Step();
  ASSERT_FALSE(f.Ti.Enabled());
  const double steps = m.Iterations;
  f.LaChirp(1).SetCaption("resumed");
  f.Ti.SetEnabled(true);
  Step();
  ExpectStopped();
  EXPECT_EQ(m.Iterations, steps);
}

// Each position a number, their distance apart is not: the run stops there too, and
// no read-out shows the distance.
TEST_F(StepOverflow, ASeparationTooLargeToMeasureStopsTheRun) {
  Place(1, 0, 0);
  Place(2, 1e200, 0);
  f.TXapart.SetText("before");
  Step();
  ExpectStopped();
  EXPECT_EQ(f.TXapart.Text(), "before");
}

}  // namespace
}  // namespace step_testing
