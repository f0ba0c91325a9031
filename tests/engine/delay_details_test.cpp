// Gravity-delay details: the distance of each body from its gravity origin.
#include <gtest/gtest.h>

#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

// Each test builds its own fake host and simulator, so no state carries from one test to the next.
class DelayDetails : public ::testing::Test {
 protected:
  // Body 1 sits 3 across and 4 down from its gravity origin, a distance of 5, while body 2 sits on
  // its origin, a distance of 0. The error box gets distinct colours so the chirp label can be
  // checked for taking them.
  DelayDetails() {
    sim.state.PosX[1] = 1000;
    sim.state.PosY[1] = 0;
    sim.state.GravOriginX[1] = 997;
    sim.state.GravOriginY[1] = 4;
    sim.state.PosX[2] = -5000;
    sim.state.PosY[2] = 2000;
    sim.state.GravOriginX[2] = -5000;
    sim.state.GravOriginY[2] = 2000;
    sim.kvora.TXerr.SetForeColor(0x606060);
    sim.kvora.TXerr.SetBackColor(0x100800);
  }

  // Sets the box only when its value differs, so a box already at that value is left untouched.
  void Tick(forms::Control& box, int value) {
    if (box.Value() != value) box.SetValue(value);
  }

  testing_support::FakeHost host;
  sim::Simulator sim{host};
};

TEST_F(DelayDetails, ShowsTheDistancesUnderGeneralRelativity) {
  Tick(sim.kvora.Cosmos(3), 1);
  Tick(sim.kvora.ChDist, 1);
  for (int k = 0; k <= 5; ++k) sim.kvora.LaCosmo(k).SetVisible(true);
  sim.engine.ShowDelayDetails();
  EXPECT_TRUE(sim.kvora.FrameGD.Visible());
  // sqrt(3*3 + 4*4) = 5, padded to four integer digits with three decimals.
  EXPECT_EQ(sim.kvora.TXgd(1).Text(), "0005.000");
  EXPECT_EQ(sim.kvora.TXgd(2).Text(), "0000.000");
  EXPECT_EQ(Hex(sim.kvora.LaChirp(2).ForeColor()), Hex(0x606060u));
  EXPECT_EQ(Hex(sim.kvora.LaChirp(2).BackColor()), Hex(0x100800u));
  // The details hide labels 1 to 4 and leave labels 0 and 5 shown.
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(sim.kvora.LaCosmo(k).Visible()) << k;
  EXPECT_TRUE(sim.kvora.LaCosmo(0).Visible());
  EXPECT_TRUE(sim.kvora.LaCosmo(5).Visible());

  // More than four integer digits widen the text, and 123456.7891 loses its fourth decimal.
  sim.state.PosX[2] = sim.state.GravOriginX[2] + 123456.7891;
  sim.engine.ShowDelayDetails();
  EXPECT_EQ(sim.kvora.TXgd(2).Text(), "123456.789");
}

TEST_F(DelayDetails, WithoutGeneralRelativityBothSayZero) {
  Tick(sim.kvora.Cosmos(3), 0);
  Tick(sim.kvora.ChDist, 1);
  sim.engine.ShowDelayDetails();
  EXPECT_TRUE(sim.kvora.FrameGD.Visible());
  EXPECT_EQ(sim.kvora.TXgd(1).Text(), "Zero.");
  EXPECT_EQ(sim.kvora.TXgd(2).Text(), "Zero.");
}

// Unticking ChDist hides the frame but leaves the earlier distance text and the labels as they
// were.
TEST_F(DelayDetails, UntickedOnlyHidesTheFrame) {
  Tick(sim.kvora.Cosmos(3), 1);
  Tick(sim.kvora.ChDist, 1);
  sim.engine.ShowDelayDetails();
  sim.kvora.LaCosmo(2).SetVisible(true);
  Tick(sim.kvora.ChDist, 0);
  sim.engine.ShowDelayDetails();
  EXPECT_FALSE(sim.kvora.FrameGD.Visible());
  EXPECT_EQ(sim.kvora.TXgd(1).Text(), "0005.000");
  EXPECT_TRUE(sim.kvora.LaCosmo(2).Visible());
}

}  // namespace
