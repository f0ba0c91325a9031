// Golden runs: every scenario, loaded by its button and stepped a fixed number of times,
// must give exactly the drift log and the state kept in tests/golden/scenario-NN.txt.
// A change meant to change results rewrites them with QEB_REWRITE_GOLDENS=1 and this
// program (see tests/golden/README.md), and its commit says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "golden/golden_run.h"

namespace {

// Room for a run that ends by itself.
constexpr long kToItsEnd = 200000;

struct Golden {
  int scenario;
  long steps;
};

// About three completed orbits: the steps up to the third orbit's completion, at most
// 200,000. Scenarios 8 (one orbit within 200,000 steps), 21 and 28 (whose first orbit
// takes longer) are run to their first orbit; 31 to 33 run until they end by
// themselves (an impact).
constexpr Golden kGoldens[] = {
    {1, 4081},   {2, 5064},   {3, 75100},      {4, 75100},      {5, 151985},    {6, 47244},   {7, 4725},
    {8, 157478}, {9, 4725},   {10, 63117},     {11, 63117},     {12, 63117},    {13, 59364},  {14, 7510},
    {15, 17142}, {16, 11869}, {17, 11869},     {18, 151985},    {19, 151985},   {20, 151985}, {21, 210389},
    {22, 38829}, {23, 38829}, {24, 50625},     {25, 509},       {26, 93},       {27, 593},    {28, 2103876},
    {29, 50597}, {30, 50597}, {31, kToItsEnd}, {32, kToItsEnd}, {33, kToItsEnd}};

// The checked (sanitizer) build steps many times slower and keeps to the short runs.
std::vector<Golden> Selected() {
  std::vector<Golden> selected;
  for (const Golden& g : kGoldens) {
    if (g.steps <= QEB_GOLDEN_STEP_LIMIT) selected.push_back(g);
  }
  return selected;
}

std::string Name(int scenario) {
  char name[32];
  std::snprintf(name, sizeof name, "scenario-%02d", scenario);
  return name;
}

// Names the run in the test list.
void PrintTo(const Golden& g, std::ostream* out) {
  *out << "scenario " << g.scenario << ", at most " << g.steps << " steps";
}

class GoldenRun : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenRun, MatchesItsGolden) {
  const Golden g = GetParam();
  const std::string title = "Scenario " + std::to_string(g.scenario) + ", " +
                            (g.steps == kToItsEnd ? "run to its end" : std::to_string(g.steps) + " steps");
  const std::string failure = golden::Check(Name(g.scenario), title, golden::Run(g.scenario, g.steps), true);
  EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenRun, ::testing::ValuesIn(Selected()),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                           return "Scenario" + Name(info.param.scenario).substr(9);
                         });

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
