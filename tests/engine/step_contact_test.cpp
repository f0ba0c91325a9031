// Contact between the bodies: the push apart and what it reports.
#include "step_fixture.h"
#include "sim/printers.h"

namespace step_testing {
namespace {

using testing_support::Hex;

constexpr double kEarth = 3.003344E-06;
constexpr double kMoon = 3.67511E-08;

// The Earth and the Moon, radii 6378 and 2440 km, at 4409 km: half the contact distance.
class StepContact : public StepTest {
 protected:
  StepContact() {
    f.TXrad(1).SetText("6378");
    f.TXrad(2).SetText("2440");
    Place(1, 0, 0, 0, 0, kEarth);
    Place(2, 4409, 0, 0, 0, kMoon);
    m.SpinRate[1] = 0.001;
    m.SpinRate[2] = -0.002;
    f.LaChirp(1).SetCaption("before");
  }
};

TEST_F(StepContact, EachBodyIsPushedAwayByHalfTheOthersMass) {
  Step();
  EXPECT_EQ(m.VelX[2], 0.5 * kEarth);  // the Moon away from the Earth
  EXPECT_EQ(m.VelX[1], -0.5 * kMoon);  // the Earth away from the Moon
  EXPECT_EQ(m.ImpactFlag, 6);
  EXPECT_EQ(f.Text6.Text(), "2");
  EXPECT_EQ(f.LaChirp(1).Caption(), "Bodies have impacted.");
  EXPECT_EQ(Hex(f.LaChirp(1).ForeColor()), Hex(f.TXGspeed.ForeColor()));
  EXPECT_EQ(Hex(f.LaChirp(1).BackColor()), Hex(f.FraSpin.BackColor()));
  EXPECT_EQ(m.SpinRate[1], 0);
  EXPECT_EQ(m.SpinRate[2], 0);
  EXPECT_EQ(m.EventCode, 0);  // "End if objects collide" unticked: the run goes on
}

TEST_F(StepContact, ThePushIsWeakerTheCloserTheBodies) {
  Place(2, 8818 / 4.0, 0, 0, 0, kMoon);
  Step();
  EXPECT_EQ(m.VelX[2], 0.25 * kEarth);
}

TEST_F(StepContact, TouchingWithEndIfCollideRaisesEvent77) {
  f.ChHit.SetValue(1);
  Step();
  EXPECT_EQ(m.EventCode, 77);
}

TEST_F(StepContact, ApartBeyondTheContactDistanceIsGravity) {
  Place(2, 8818.5, 0, 0, 0, kMoon);
  Step();
  EXPECT_LT(m.VelX[2], 0);
  EXPECT_EQ(m.ImpactFlag, 0);
  EXPECT_EQ(f.LaChirp(1).Caption(), "before");
  Place(2, 8818, 0, 0, 0, kMoon);  // at the contact distance: touching
  Step();
  EXPECT_EQ(m.ImpactFlag, 6);
}

TEST_F(StepContact, BounceWithSpinsAtTheYieldHasNoResponse) {
  f.Cosmos(5).SetValue(1);
  f.TXyield.SetText("0");
  m.SpinRate[1] = 0;
  m.SpinRate[2] = 0;
  Step();
  EXPECT_EQ(f.Text6.Text(), "1");
  EXPECT_EQ(f.LaChirp(1).Caption(), "before");
  EXPECT_EQ(m.VelX[1], 0);
  EXPECT_EQ(m.VelX[2], 0);
  EXPECT_EQ(m.ImpactFlag, 0);
}

TEST_F(StepContact, BounceWithSpinsBelowTheYieldStillPushes) {
  f.Cosmos(5).SetValue(1);
  f.TXyield.SetText("0.085");
  Step();
  EXPECT_EQ(m.VelX[2], 0.5 * kEarth);
  EXPECT_EQ(f.Text6.Text(), "2");
}

}  // namespace
}  // namespace step_testing
