// The measuring modes' options: what they read, and what they refuse.
#include <gtest/gtest.h>

#include <vector>

#include "qt/measure.h"

namespace {

// Puts "qeb" first as argv[0], so the options start at index 1 as they would in main; const_cast
// is needed only because the reader takes char**.
qtview::MeasureOptions Read(std::vector<const char*> args) {
  args.insert(args.begin(), "qeb");
  return qtview::ReadMeasureOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(MeasureOptions, ReadsEachModeWithItsSettings) {
  // A timed run reads all three settings; steps keeps 0 and startup stays false when not given.
  const qtview::MeasureOptions run = Read({"--measure-seconds", "5", "--scenario", "13", "--pc-rate", "1"});
  EXPECT_EQ(run.seconds, 5);
  EXPECT_EQ(run.scenario, 13);
  ASSERT_TRUE(run.pcRate.has_value());
  EXPECT_EQ(*run.pcRate, 1);
  EXPECT_EQ(run.steps, 0);
  EXPECT_FALSE(run.startup);

  // Without --pc-rate the rate stays empty rather than taking a default.
  const qtview::MeasureOptions steps = Read({"--scenario", "25", "--measure-steps", "1200000"});
  EXPECT_EQ(steps.steps, 1200000);
  EXPECT_EQ(steps.scenario, 25);
  EXPECT_FALSE(steps.pcRate.has_value());

  EXPECT_TRUE(Read({"--measure-startup"}).startup);
}

TEST(MeasureOptions, NoOptionsOrBadValuesMeasureNothing) {
  // No options, a non-number, a negative count, zero steps, a flag without its value, or a
  // scenario alone: each leaves every mode off.
  for (const std::vector<const char*>& args : std::vector<std::vector<const char*>>{{},
                                                                                    {"--measure-seconds", "x"},
                                                                                    {"--measure-seconds", "-3"},
                                                                                    {"--measure-steps", "0"},
                                                                                    {"--measure-seconds"},
                                                                                    {"--scenario", "6"}}) {
    const qtview::MeasureOptions o = Read(args);
    EXPECT_EQ(o.seconds, 0);
    EXPECT_EQ(o.steps, 0);
    EXPECT_FALSE(o.startup);
  }
  // A scenario that is not a number falls back to 1.
  EXPECT_EQ(Read({"--scenario", "many"}).scenario, 1);
}

}  // namespace
