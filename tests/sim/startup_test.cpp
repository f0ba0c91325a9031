// What the program looks like and holds right after start-up, before any scenario.
#include <gtest/gtest.h>

#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"
#include "sim/temp_folder.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

// Builds a fake host whose folder is the given path, so the simulator created from it writes its
// drift log there.
testing_support::FakeHost HostIn(const std::string& folder) {
  testing_support::FakeHost host;
  host.folder = folder;
  return host;
}

// Members start in the order written: the temporary folder, then a host pointing at it, then the
// simulator built on that host. Moving `sim` above `host` would build it from a host with no
// folder set.
class StartUp : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  testing_support::FakeHost host = HostIn(folder.path().string());
  sim::Simulator sim{host};
  // The drift log path the simulator should derive from the folder; two tests expect this exact
  // path.
  const std::string log = folder.path().string() + "/data-drift.txt";
};

// The constants are compared exactly as doubles, so each expected value must be written the way
// start-up computes it, for example `10 / 1.98855`.
TEST_F(StartUp, SetsTheConstantsAndNothingElse) {
  const auto& m = sim.state;
  EXPECT_EQ(m.TwoPi, 6.28318530717958);
  EXPECT_EQ(m.LightSpeed, 299792.458);
  EXPECT_EQ(m.PrevTimeScale, 1);
  EXPECT_EQ(m.ScreenWidth, 15360);
  EXPECT_EQ(m.SolarMassInv, 10 / 1.98855);
  EXPECT_EQ(m.LastScenario, 37);
  EXPECT_EQ(m.DriftFile, log);
  // No scale has been applied yet.
  EXPECT_EQ(m.KmPerTwip, 0);
  EXPECT_EQ(m.TimeScale, 0);
  EXPECT_EQ(m.TimeStep, 0);
  EXPECT_EQ(m.IterPerSec, 0);
}

TEST_F(StartUp, MovesFramesAndNamesTheDriftLog) {
  EXPECT_EQ(sim.kvora.FraMil.Left(), 105);
  EXPECT_EQ(sim.kvora.FrameGD.Left(), 0);
  EXPECT_EQ(sim.kvora.FrameGD.Top(), 0);
  EXPECT_EQ(sim.kvora.CHfile.ToolTipText(), "Data for min/max drift can be found in file: " + log);
}

// The folder is opened at start-up: one that is gone by then is told at once, and the
// "File" box is marked.
TEST(StartUpWithoutItsFolder, TellsWhereTheLogCannotBeWritten) {
  // "gone" is never created inside `base`, so the folder is already missing when the simulator
  // starts.
  testing_support::TempFolder base;
  const std::string gone = base.path().string() + "/gone";
  testing_support::FakeHost host = HostIn(gone);
  sim::Simulator sim{host};
  EXPECT_EQ(sim.kvora.CHfile.ToolTipText(),
            "Data for min/max drift cannot be written to " + gone + "/data-drift.txt: the folder is gone");
  // Only the colours are compared: a marked "File" box takes `TXGspeed`'s fore colour, and `Hex`
  // shows both as #RRGGBB.
  EXPECT_EQ(Hex(sim.kvora.CHfile.ForeColor()), Hex(sim.kvora.TXGspeed.ForeColor())) << "marked";
}

// `Tr` is the only one of the three timers enabled after start-up.
TEST_F(StartUp, OnlyTheIdleTimerRuns) {
  EXPECT_TRUE(sim.kvora.Tr.Enabled());
  EXPECT_EQ(sim.kvora.Tr.Interval(), 15);
  EXPECT_FALSE(sim.kvora.Ti.Enabled());
  EXPECT_FALSE(sim.kvora.TiF.Enabled());
}

TEST_F(StartUp, ShowsTheStartViewOnly) {
  auto& f = sim.kvora;
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(sim.tuvo.Visible());
  EXPECT_TRUE(f.ImMoon.Visible());
  EXPECT_EQ(f.LaChirp(0).Caption(),
            "Select Solar System option from the numbers on the left to begin. Optimal screen size 1024 x 768 - "
            "Hover mouse over stuff for quick help. ");
  // Exactly the buttons that load a scenario are shown.
  for (const auto& [k, button] : f.CDp.Elements())
    EXPECT_EQ(button->Visible(), scenarios::FindScenario(k) != nullptr) << k;
  for (forms::Control* hidden : {&f.Command2, &f.Command5, &f.Command4, &f.FrameRing, &f.Frame4, &f.Frame2, &f.FrameGD})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  // Every `OpDist` option from 0 to 16 and every `Optime` option from 0 to 18 is off, while
  // `Optim(3)` is on.
  for (int k = 0; k <= 16; ++k) EXPECT_EQ(f.OpDist(k).Value(), 0);
  for (int k = 0; k <= 18; ++k) EXPECT_EQ(f.Optime(k).Value(), 0);
  EXPECT_EQ(f.Optim(3).Value(), 1);
  EXPECT_EQ(f.TXapart.Text(), "x");
}

TEST_F(StartUp, ClickOnTheClockResetsTheElapsedTime) {
  // Each field starts non-zero, so a zero after the click shows it was reset and not just left at
  // its initial value.
  sim.state.ElapsedSecs = 12;
  sim.state.ElapsedFrac = 500;
  sim.state.ElapsedDays = 1;
  sim.state.ElapsedYears = 0.5;
  sim.state.OrbitStartDays = 0.75;
  sim.Click(sim.kvora.LaTime);
  EXPECT_EQ(sim.state.ElapsedSecs, 0);
  EXPECT_EQ(sim.state.ElapsedFrac, 0);
  EXPECT_EQ(sim.state.ElapsedDays, 0);
  EXPECT_EQ(sim.state.ElapsedYears, 0);
  EXPECT_EQ(sim.state.OrbitStartDays, 0.75) << "the orbit's start mark is kept";
}

}  // namespace
