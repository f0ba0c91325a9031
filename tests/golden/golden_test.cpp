// Golden runs: every scenario of the table, loaded by its button and stepped a fixed
// number of times, must give exactly the drift log and the state kept in
// tests/golden/scenario-NN.txt.
// A change meant to change results rewrites them with QEB_REWRITE_GOLDENS=1 and this
// program (see tests/golden/README.md), and its commit says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "golden/golden_run.h"
#include "scenarios/scenario_table.h"

namespace {

// A scenario without a golden file is first run until its third orbit is complete, it
// ends by itself, or at most this many steps; its file keeps the steps it ran. The
// steps of a golden are then those in its file's title: to run a golden longer or
// shorter, change its title and rewrite it.
constexpr long kNewGoldenSteps = golden::kToItsEnd;
constexpr int kNewGoldenOrbits = 3;
// Runs longer than this carry the label "long" as well (their tests are named Long*).
constexpr long kLongRun = 1'000'000;

struct Golden {
  int scenario;
  std::optional<golden::Title> title;  // nullopt: no golden file yet
};

std::string Name(int scenario) {
  char name[32];
  std::snprintf(name, sizeof name, "scenario-%02d", scenario);
  return name;
}

long Steps(const Golden& g) { return g.title ? g.title->steps : kNewGoldenSteps; }

// Every scenario of the table. The checked (sanitizer) build steps many times slower and
// keeps to the short runs; a missing golden is reported in every build.
std::vector<Golden> Selected(bool longRuns) {
  std::vector<Golden> selected;
  for (int k = 1; k <= scenarios::ScenarioCount(); ++k) {
    const Golden g{k, golden::ReadTitle(Name(k))};
    const bool fits = !g.title || g.title->steps <= QEB_GOLDEN_STEP_LIMIT;
    if (fits && (Steps(g) > kLongRun) == longRuns) selected.push_back(g);
  }
  return selected;
}

// Names the run in the test list.
void PrintTo(const Golden& g, std::ostream* out) {
  *out << "scenario " << g.scenario << ", "
       << (g.title ? "at most " + std::to_string(g.title->steps) + " steps" : "no golden yet");
}

class GoldenRun : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenRun, MatchesItsGolden) {
  const Golden g = GetParam();
  if (!g.title && !golden::Rewriting()) {
    FAIL() << "Scenario " << g.scenario << " has no golden file " << QEB_GOLDEN_DIR << "/" << Name(g.scenario)
           << ".txt (or its first line names no run). Write it with: " << golden::RewriteCommand();
  }
  const golden::Outcome got =
      g.title ? golden::Run(g.scenario, g.title->steps) : golden::Run(g.scenario, kNewGoldenSteps, kNewGoldenOrbits);
  const std::string title = g.title ? g.title->text : golden::TitleOf(g.scenario, got);
  const std::string failure = golden::Check(Name(g.scenario), title, got, true);
  EXPECT_TRUE(failure.empty()) << failure;
}

std::string TestName(const ::testing::TestParamInfo<Golden>& info) {
  return "Scenario" + Name(info.param.scenario).substr(9);
}
INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenRun, ::testing::ValuesIn(Selected(false)), TestName);
INSTANTIATE_TEST_SUITE_P(LongRuns, GoldenRun, ::testing::ValuesIn(Selected(true)), TestName);

// A golden whose scenario has left the table would otherwise lie there unchecked.
TEST(GoldenFiles, EachBelongsToAScenarioOfTheTable) {
  for (const auto& entry : std::filesystem::directory_iterator(QEB_GOLDEN_DIR)) {
    const std::string file = entry.path().filename().string();
    int k = 0;
    if (std::sscanf(file.c_str(), "scenario-%d.txt", &k) != 1) continue;
    EXPECT_TRUE(k >= 1 && k <= scenarios::ScenarioCount() && file == Name(k) + ".txt")
        << file << " belongs to no scenario of the table";
  }
}

// General Relativity far past the wrap of the gravity-delay history (its last row is
// 1,000,000): the log only as hash and length.
TEST(LongGoldenRun, GeneralRelativityPastTheHistoryWrap) {
  constexpr int kScenario = 1;
  constexpr long kSteps = 1'200'000;
  const std::string failure =
      golden::Check("long-scenario-01", "Scenario 1, 1200000 steps", golden::Run(kScenario, kSteps), false);
  EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
