// The scenario table: which buttons load a scenario and of which kind each button is,
// the one place the rest of the program and the tests take these facts from.
#include <gtest/gtest.h>

#include "designs/kvora_form.h"
#include "forms/dispatcher.h"
#include "scenarios/scenario_table.h"
#include "sim/printers.h"

namespace {

using scenarios::FindButton;
using scenarios::FindScenario;
using scenarios::ScenarioKind;

TEST(ScenarioTable, ScenariosFillTheButtonsFromOneAndEachHasAButton) {
  const int count = scenarios::ScenarioCount();
  EXPECT_GE(count, 1);
  EXPECT_LT(count, scenarios::kScenarioButtons);  // a scenario past the last button could not be loaded
  for (int k = -1; k <= scenarios::kScenarioButtons; ++k) {
    const bool loads = k >= 1 && k <= count;
    EXPECT_EQ(FindScenario(k) != nullptr, loads) << k;
    if (loads) {
      EXPECT_FALSE(FindScenario(k)->statements.empty()) << k;
    }
  }
  EXPECT_EQ(FindButton(-1), nullptr);
  EXPECT_EQ(FindButton(scenarios::kScenarioButtons), nullptr);
}

TEST(ScenarioTable, EachButtonRestsAsTheKindOfItsScenario) {
  // The spare "?" button rests as an orbit, the spare buttons after the last scenario
  // as density tests.
  for (int k = 0; k < scenarios::kScenarioButtons; ++k) {
    const ScenarioKind expected = FindScenario(k) != nullptr ? FindScenario(k)->kind
                                  : k == 0                   ? ScenarioKind::Orbit
                                                             : ScenarioKind::DensityTest;
    EXPECT_EQ(FindButton(k)->kind, expected) << k;
  }
  // The built-in scenarios: orbits up to 30, then the density tests.
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(FindScenario(k)->kind, ScenarioKind::Orbit) << k;
  for (int k : {31, 32, 33}) EXPECT_EQ(FindScenario(k)->kind, ScenarioKind::DensityTest) << k;
  EXPECT_STREQ(scenarios::RestingToolTip(ScenarioKind::Orbit), "Solar System Evolution");
  EXPECT_STREQ(scenarios::RestingToolTip(ScenarioKind::DensityTest), "Density Simulation");
}

TEST(ScenarioTable, OneEntryForEveryButtonOfTheWindow) {
  forms::Dispatcher events;
  designs::KvoraForm kvora{events};
  EXPECT_EQ(kvora.CDp.LowIndex(), 0);
  EXPECT_EQ(kvora.CDp.HighIndex() + 1, scenarios::kScenarioButtons);
  EXPECT_EQ(kvora.CDp.Count(), scenarios::kScenarioButtons);
}

}  // namespace
