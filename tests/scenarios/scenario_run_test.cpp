// Every scenario runs headless for 20,000 steps, or until its run ends by itself,
// without stopping the program; in the checked build as well, where the golden runs
// (tests/golden/) keep to the short scenarios. The goldens pin the exact results.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/simulator.h"

namespace {

constexpr int kSteps = 20000;

class ScenarioRun : public ::testing::TestWithParam<int> {};

TEST_P(ScenarioRun, RunsTwentyThousandStepsOrEndsByItself) {
  const int k = GetParam();
  testing_support::FakeHost host;
  // A folder of its own, so the drift log of each completed orbit is really written
  // (named by process too: two suites may run side by side).
  host.folder = ::testing::TempDir() + "qeb-scenario-run-" + std::to_string(::getpid()) + "-" + std::to_string(k);
  std::filesystem::create_directories(host.folder);
  sim::Simulator sim(host);
  sim.Click(sim.kvora.CDp(k));
  const auto& m = sim.state;

  int steps = 0;
  while (steps < kSteps && sim.Tick(sim.kvora.Ti)) ++steps;

  const bool ended = steps < kSteps;
  EXPECT_EQ(m.Iterations, steps);
  if (ended) {
    // Only the end events stop the step timer.
    EXPECT_FALSE(sim.kvora.Ti.Enabled());
    EXPECT_TRUE(m.EventCode == 66 || m.EventCode == 67 || m.EventCode == 77 || m.EventCode == 99)
        << "event " << m.EventCode;
  }
  for (int b = 1; b <= 2; ++b) {
    EXPECT_TRUE(std::isfinite(m.PosX[b]) && std::isfinite(m.PosY[b])) << "body " << b;
  }
  std::error_code ignored;
  std::filesystem::remove_all(host.folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(AllScenarios, ScenarioRun, ::testing::Range(1, scenarios::ScenarioCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Scenario" + std::to_string(info.param);
                         });

}  // namespace
