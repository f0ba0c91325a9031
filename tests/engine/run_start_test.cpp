// "Go": the velocities in the selected time scale, the copied settings, the step
// rate and the switch from the start view to the run view.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_test.h"

namespace {

class RunStartTest : public testing_support::SimTest {
 protected:
  // Setting Command2 to 1 runs the start handler that every test here depends on.
  void Go() { f.Command2.SetValue(1); }
};

// With Optime(10) selected, velocity elements 1 and 2 are scaled by 1e10, while element 0 is left
// alone.
TEST_F(RunStartTest, VelocitiesTakeTheSelectedTimeScale) {
  f.Optime(10).SetValue(1);
  // The scenario writes km per base iteration after its time option.
  m.VelX = {9, 0.004, -0.5};
  m.VelY = {9, 0.25, 2};
  Go();
  EXPECT_EQ(m.VelX[1], 0.004 * 1e10);
  // 0.004 is not exact in binary. The exact product is checked, and DOUBLE_EQ shows it is still
  // 4e7 within a few units in the last place.
  EXPECT_DOUBLE_EQ(m.VelX[1], 4e7);
  EXPECT_EQ(m.VelX[2], -0.5e10);
  EXPECT_EQ(m.VelY[1], 0.25e10);
  EXPECT_EQ(m.VelY[2], 2e10);
  EXPECT_EQ(m.VelX[0], 9);
  EXPECT_EQ(m.VelY[0], 9);
}

TEST_F(RunStartTest, SwitchesToTheRunViewAndStartsTheStep) {
  f.TXt.SetVisible(false);
  ASSERT_FALSE(f.Ti.Enabled());
  Go();
  EXPECT_TRUE(f.TXt.Visible());
  EXPECT_FALSE(f.ImMoon.Visible());
  EXPECT_TRUE(f.Command4.Visible());
  // Command5 is placed right after Command1: its left edge is Command1's left plus its width, here
  // 420.
  EXPECT_EQ(f.Command5.Left(), f.Command1.Width() + f.Command1.Left());
  EXPECT_EQ(f.Command5.Left(), 420);
  EXPECT_FALSE(f.CHran.Visible());
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(f.TXw(i).Enabled()) << "TXw " << i;
  EXPECT_FALSE(f.Command2.Visible());
  EXPECT_FALSE(f.TXn.Enabled());
  EXPECT_TRUE(f.FrameRing.Visible());
  EXPECT_TRUE(f.Ti.Enabled());
  EXPECT_TRUE(f.Command5.Visible());
}

TEST_F(RunStartTest, CopiesTheHiddenSettingsAsDesigned) {
  Go();
  EXPECT_EQ(m.PlanetCount, 2);
  EXPECT_EQ(m.MinorRadius, 75);
  EXPECT_EQ(m.MajorRadius, 230);
  EXPECT_EQ(m.TagPlanet, 0);
  EXPECT_EQ(f.Ti.Interval(), 15);
}

// Half-way values round to even, so 2.5 gives 2 and 3.5 gives 4. A leading number is kept ("12abc"
// gives 12), and no number gives 0. Values are clamped to −32768..32767, so 32767.5 gives 32767,
// while a text that overflows a double gives 0.
TEST_F(RunStartTest, SettingsAreRoundedHalfToEvenAndBoundedTo16Bits) {
  const struct {
    const char* text;
    int16_t expected;
  } cases[] = {
      {"2.5", 2},     {"3.5", 4},       {"12abc", 12},      {"abc", 0},   {"-7", -7},
      {"1e6", 32767}, {"-1e6", -32768}, {"32767.5", 32767}, {"1e999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    f.Text7.SetText(c.text);
    f.Text5.SetText(c.text);
    f.Text1.SetText(c.text);
    Go();
    EXPECT_EQ(m.TagPlanet, c.expected);
    EXPECT_EQ(m.MajorRadius, c.expected);
    EXPECT_EQ(m.MinorRadius, c.expected);
  }
}

// The size is taken after rounding: −2.5 rounds to −2 and gives 2, and −1e6 is clamped to 32767.
TEST_F(RunStartTest, PlanetCountIsTheSizeOfTheNumber) {
  const struct {
    const char* text;
    int16_t expected;
  } cases[] = {{"-2", 2}, {"2", 2}, {"-2.5", 2}, {"-1e6", 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    f.TXn.SetText(c.text);
    Go();
    EXPECT_EQ(m.PlanetCount, c.expected);
  }
}

// Half-way values round to even, so 15.5 gives 16 and 14.5 gives 14, and the rounding is told.
// Unreadable, empty or overflowing text keeps the previous 33 and rewrites the text. Values are
// clamped to 1..65535, and the clamp is shown in the text and told.
TEST_F(RunStartTest, StepRateIsReadTolerantlyAndNeverRunsSilentlyAtAnotherRate) {
  const struct {
    const char* text;
    int interval;           // the timer had 33 ms before
    const char* textAfter;  // nullptr: the text stays
    bool told;              // the status line says what was done
  } cases[] = {
      {"15.5", 16, nullptr, true}, {"14.5", 14, nullptr, true}, {"500", 500, nullptr, false},
      {"40 ms", 40, nullptr, false}, {"12abc", 12, nullptr, false}, {"abc", 33, "33", true},
      {"", 33, "33", true},        {"0", 1, "1", true},         {"-3", 1, "1", true},
      {"70000", 65535, "65535", true}, {"1e999", 33, "33", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    f.Ti.SetInterval(33);
    f.TXt.SetText(c.text);
    f.LaChirp(1).SetCaption("-");
    Go();
    EXPECT_EQ(f.Ti.Interval(), c.interval);
    EXPECT_EQ(f.TXt.Text(), c.textAfter != nullptr ? c.textAfter : c.text);
    EXPECT_EQ(f.LaChirp(1).Caption() != "-", c.told) << f.LaChirp(1).Caption();
  }
}

}  // namespace
