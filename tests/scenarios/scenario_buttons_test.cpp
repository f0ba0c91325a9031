// The scenario buttons' idle animation and seed counter before the first load, and
// what the first load does to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/random.h"
#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "sim/long_values.h"
#include "sim/simulator.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

constexpr forms::Color kHighlight = 0xFFFF00;     // "Select System ->" text
constexpr forms::Color kSolarRest = 0xB08040;     // "Pause" background
constexpr forms::Color kDensityRest = 0x804020;   // gravity-speed box background
constexpr forms::Color kDesignColour = 0xE0C080;  // the scenarios' buttons before the first sweep

class IdleTimer : public ::testing::Test {
 protected:
  testing_support::FakeHost host;
  sim::Simulator sim{host};

  void Ticks(int n) { ASSERT_EQ(sim.Tick(sim.kvora.Tr, n), n); }

  // Every button at rest except `highlighted` (-1: none).
  void ExpectSweepState(int highlighted) {
    for (const auto& [i, button] : sim.kvora.CDp.Elements()) {
      SCOPED_TRACE("CDp(" + std::to_string(i) + ")");
      const bool density = scenarios::FindButton(i)->kind == scenarios::ScenarioKind::DensityTest;
      EXPECT_EQ(Hex(button->BackColor()), Hex(i == highlighted ? kHighlight : density ? kDensityRest : kSolarRest));
      EXPECT_EQ(button->ToolTipText(), density ? "Density Simulation" : "Solar System Evolution");
    }
  }

  std::vector<std::string> Colours() {
    std::vector<std::string> c;
    for (const auto& [i, button] : sim.kvora.CDp.Elements()) c.push_back(Hex(button->BackColor()));
    return c;
  }

  // Sets a physics option without its handler, as a state the user cannot reach by
  // clicking (unticking "Newton's Gravity" turns it grey).
  void SetQuietly(int index, int value) {
    auto handler = sim.kvora.Cosmos.onClick;
    sim.kvora.Cosmos.onClick = nullptr;
    sim.kvora.Cosmos(index).SetValue(value);
    sim.kvora.Cosmos.onClick = handler;
  }
};

TEST_F(IdleTimer, SeedCounterWrapsFrom32000ToMinus32000) {
  const std::vector<std::pair<int, std::string>> cases = {{1, "1"},      {32000, "32000"}, {32001, "-32000"},
                                                          {64000, "-1"}, {64001, "0"},     {64002, "1"}};
  int done = 0;
  for (const auto& [count, text] : cases) {
    Ticks(count - done);
    done = count;
    EXPECT_EQ(sim.kvora.TXran.Text(), text) << "after " << count << " events";
    EXPECT_EQ(sim.state.SeedCounter, std::stoi(text));
  }
}

TEST_F(IdleTimer, SweepMovesTheHighlightEveryTenEvents) {
  Ticks(9);
  EXPECT_EQ(Hex(sim.kvora.CDp(1).BackColor()), Hex(kDesignColour));
  EXPECT_EQ(sim.kvora.CDp(0).ToolTipText(), "Perfect Binary");

  Ticks(1);  // event 10
  ExpectSweepState(1);
  const auto atTen = Colours();
  Ticks(5);  // event 15
  EXPECT_TRUE(testing_support::SameItems(Colours(), atTen));

  Ticks(320 - 15);  // event 320 ... 330 the last visible button
  ExpectSweepState(32);
  Ticks(10);
  ExpectSweepState(33);
  Ticks(40);  // event 370: the hidden last button
  ExpectSweepState(37);
  Ticks(10);  // event 380: the last button back to rest, none highlighted
  ExpectSweepState(-1);
  const auto atRest = Colours();
  Ticks(120);  // events 390 .. 500 change nothing
  EXPECT_TRUE(testing_support::SameItems(Colours(), atRest));
  Ticks(10);  // event 510 starts the second sweep
  ExpectSweepState(1);
}

TEST_F(IdleTimer, SweepsStopAfterFiveAndReturnWithTheNextCycle) {
  Ticks(2380);  // fifth sweep ends
  ExpectSweepState(-1);
  Ticks(2510 - 2380);  // count 2510: p = 510, beyond a sweep
  ExpectSweepState(-1);
  Ticks(64001 + 10 - 2510);  // the counter's next cycle: count 10 again
  EXPECT_EQ(sim.kvora.TXran.Text(), "10");
  ExpectSweepState(1);
}

TEST_F(IdleTimer, CountOf2000GreysNewtonOnlyWhenNothingIsSwitchedOn) {
  struct Case {
    const char* name;
    int newton;
    int other;  // index of another option ticked, or -1
    int expected;
  };
  const Case cases[] = {
      {"design state, Newton ticked", 1, -1, 1}, {"nothing ticked", 0, -1, 2},
      {"Newton already grey", 2, -1, 2},         {"Special Relativity ticked", 0, 1, 0},
      {"General Relativity ticked", 0, 3, 0},    {"only the unread option 5 ticked", 0, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FakeHost h;
    sim::Simulator s(h);
    auto handler = s.kvora.Cosmos.onClick;
    s.kvora.Cosmos.onClick = nullptr;
    s.kvora.Cosmos(0).SetValue(c.newton);
    if (c.other >= 0) s.kvora.Cosmos(c.other).SetValue(1);
    s.kvora.Cosmos.onClick = handler;

    ASSERT_EQ(s.Tick(s.kvora.Tr, 1999), 1999);
    EXPECT_EQ(s.kvora.Cosmos(0).Value(), c.newton);
    s.Tick(s.kvora.Tr);
    EXPECT_EQ(s.kvora.Cosmos(0).Value(), c.expected);
  }
}

TEST_F(IdleTimer, FirstLoadStopsTheAnimationAndKeepsTheCountAsSeed) {
  Ticks(1127);  // third sweep, CDp(12) highlighted since event 1120
  ExpectSweepState(12);
  sim.Click(sim.kvora.CDp(3));
  ExpectSweepState(3);
  EXPECT_FALSE(sim.kvora.Tr.Enabled());
  EXPECT_FALSE(sim.Tick(sim.kvora.Tr));
  EXPECT_EQ(sim.kvora.TXran.Text(), "1127");

  // Every later load seeds the generator with the same count.
  forms::Random expected;
  expected.Seed(1127);
  const float first = expected.Next();
  EXPECT_EQ(sim.random.Next(), first);
  sim.random.Next();
  sim.Click(sim.kvora.CDp(12));
  ExpectSweepState(12);
  EXPECT_EQ(sim.random.Next(), first);
}

TEST_F(IdleTimer, LoadSeedsFromTheTolerantReadingOfTheSeedBox) {
  // The box is hidden; its text is whatever the counter or the design left, read
  // tolerantly so that no text can stop a load.
  const std::vector<std::pair<std::string, double>> cases = {
      {"33333", 33333}, {"-250", -250}, {"12abc", 12}, {"abc", 0}, {"", 0}};
  for (const auto& [text, seed] : cases) {
    SCOPED_TRACE(text);
    sim.kvora.TXran.SetText(text);
    sim.Click(sim.kvora.CDp(1));
    forms::Random expected;
    expected.Seed(seed);
    EXPECT_EQ(sim.random.Next(), expected.Next());
  }
}

}  // namespace
