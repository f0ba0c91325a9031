// The clock at the end of each step, the end-of-run messages and the event-horizon radii.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_test.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

constexpr double kSecondsPerYear = 31558118.4;

class ClockTest : public testing_support::SimTest {
 protected:
  void TimeOption(int k) {
    f.Optime(18).SetValue(1);
    f.Optime(k).SetValue(1);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) sim.engine.AdvanceClock();
  }
};

// From a clock reading, a number of steps at a time option: the seconds, the fraction
// (1/100000 s) and the read-outs after them.
struct ClockRow {
  const char* what;
  int option;
  double secs, frac;
  int steps;
  double secsAfter, fracAfter;
  const char* seconds;   // LaTT
  const char* fraction;  // LaTime
  double days;
};

const ClockRow kClockRows[] = {
    // Option 2 adds 1500 hundred-thousandths a step: 66 steps stay below a second.
    {"real time, no carry yet", 2, 0, 0, 66, 0, 99000, " 0.", "99000", 0.99 / 86400},
    {"real time, carry", 2, 0, 99000, 1, 1, 500, " 1.", "00500", (1 + 0.005) / 86400},
    // A fraction that reaches a whole second exactly carries it.
    {"real time, carry at a whole second", 2, 0, 98500, 1, 1, 0, " 1.", "00000", 1.0 / 86400},
    {"ten seconds a step, carry", 3, 122, 90000, 1, 123, 5000, " 123.", "05000", (123 + 0.05) / 86400},
    // From a second a step on, whole steps go to the seconds and the fraction stays.
    {"coarse, fraction kept", 4, 0, 4500, 3, 4.5, 4500, " 4.5.", "04500", (4.5 + 0.045) / 86400},
};

TEST_F(ClockTest, StepsAddToTheSecondsAndTheFraction) {
  for (const ClockRow& row : kClockRows) {
    SCOPED_TRACE(row.what);
    TimeOption(row.option);
    m.ElapsedSecs = row.secs;
    m.ElapsedFrac = row.frac;
    Steps(row.steps);
    EXPECT_EQ(m.ElapsedSecs, row.secsAfter);
    EXPECT_EQ(m.ElapsedFrac, row.fracAfter);
    EXPECT_EQ(f.LaTT.Caption(), row.seconds);
    EXPECT_EQ(f.LaTime.Caption(), row.fraction);
    EXPECT_EQ(m.ElapsedDays, row.days);
  }
}

// A click on the clock adds the reading it takes off to what earlier clicks took off,
// carrying a second as the clock does.
TEST_F(ClockTest, AClickKeepsWhatItTakesOffTheClock) {
  const struct {
    const char* what;
    double zeroedFrac, elapsedFrac;
    double secsAfter, fracAfter;
  } cases[] = {
      {"below a second", 40000, 59999, 7, 99999},
      {"a whole second", 40000, 60000, 8, 0},
      {"past a second", 90000, 20000, 8, 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m.ZeroedSecs = 2;
    m.ZeroedFrac = c.zeroedFrac;
    m.ElapsedSecs = 5;
    m.ElapsedFrac = c.elapsedFrac;
    sim.engine.LaTime_Click();
    EXPECT_EQ(m.ZeroedSecs, c.secsAfter);
    EXPECT_EQ(m.ZeroedFrac, c.fracAfter);
    EXPECT_EQ(m.ElapsedSecs, 0);
    EXPECT_EQ(m.ElapsedFrac, 0);
  }
}

TEST_F(ClockTest, OneDayInDaysAndYears) {
  TimeOption(4);
  m.ElapsedSecs = 86400 - 1.5;
  Steps(1);
  EXPECT_EQ(m.ElapsedDays, 1);
  EXPECT_EQ(m.DaysText, "1.00000000");
  EXPECT_EQ(m.YearsText, "0.00273781");
  EXPECT_EQ(f.Laday.Caption(), "1.00000000");
  EXPECT_EQ(f.LaYears.Caption(), "0.00273781");
}

TEST_F(ClockTest, CoarsestOptionsShowThousandsOrMillionsOfYears) {
  const struct {
    double years;
    const char* shown;
    const char* unit;
    bool millions;
  } cases[] = {
      {12345, "12", "Thousand Years", false},
      {12345678, "12", "Million Years", true},
      {10000000, "10", "Million Years", true},
      {9999500, "9999", "Thousand Years", false},
  };
  TimeOption(11);  // 15000000 s per step
  for (const auto& c : cases) {
    SCOPED_TRACE(c.years);
    m.ElapsedFrac = 0;
    m.ElapsedSecs = c.years * kSecondsPerYear - 15000000;
    Steps(1);
    EXPECT_EQ(f.Lamil.Caption(), c.shown);
    EXPECT_EQ(f.Lamil.ToolTipText(), c.unit);
    EXPECT_EQ(f.LaYonks.Caption(), std::string(c.unit) + ":");
    EXPECT_EQ(Hex(f.LaYonks.ForeColor()), Hex(c.millions ? f.Label7.ForeColor() : f.Chuser.ForeColor()));
  }
}

TEST_F(ClockTest, UpToOptionTenTheYearsReadOutIsLeftAlone) {
  TimeOption(10);
  f.Lamil.SetCaption("x");
  m.ElapsedSecs = 1e6 * kSecondsPerYear;
  Steps(1);
  EXPECT_EQ(f.Lamil.Caption(), "x");
}

struct EndRow {
  float code;
  const char* message;
};

const EndRow kEnds[] = {
    {66, "Bodies have departed the screen. Scenario Ends."},
    {67, "Bodies have departed the simulator range. Scenario Ends."},
    {77, "Bodies have impacted.\rScenario Ends."},
    {99, "Bodies have generated an error margin higher than limit.\rScenario Ends."},
};

TEST_F(ClockTest, EndEventsShowTheirMessageAndStopTheStep) {
  // Colours are read from the palette at the end of the run.
  f.TXGspeed.SetForeColor(0x0F1E2D);
  f.FraSpin.SetBackColor(0x3C4B5A);
  for (const EndRow& end : kEnds) {
    SCOPED_TRACE(end.code);
    f.LaChirp(1).SetCaption("Scenario information may appear here.");
    f.Ti.SetEnabled(true);
    f.Command4.SetFocus();
    m.EventCode = end.code;
    TimeOption(2);
    Steps(1);
    EXPECT_EQ(f.LaChirp(1).Caption(), end.message);
    EXPECT_EQ(Hex(f.LaChirp(1).ForeColor()), Hex(0x0F1E2Du));
    EXPECT_EQ(Hex(f.LaChirp(1).BackColor()), Hex(0x3C4B5Au));
    EXPECT_FALSE(f.Ti.Enabled());
    EXPECT_EQ(f.Focused(), end.code == 99 ? &f.TXender : &f.Command4);
    // The clock still advanced in the step that ended the run.
    EXPECT_EQ(m.ElapsedFrac, 1500);
    m.ElapsedFrac = 0;
  }
}

TEST_F(ClockTest, OtherEventsLeaveTheRunGoing) {
  for (float code : {0.0f, 11.0f, 55.0f}) {
    SCOPED_TRACE(code);
    f.LaChirp(1).SetCaption("Scale changed");
    f.Ti.SetEnabled(true);
    m.EventCode = code;
    Steps(1);
    EXPECT_TRUE(f.Ti.Enabled());
    EXPECT_EQ(f.LaChirp(1).Caption(), "Scale changed");
  }
}

TEST_F(ClockTest, HeavyBodiesGetTheirEventHorizon) {
  const struct {
    double mass;
    const char* schwarz;
    const char* radius;
  } cases[] = {
      {36, "2.94", "105.84"}, {29, "2.94", "85.26"}, {2.6, "2.94", "kept"},  // not strictly above the limit
      {2.61, "2.94", "7.67"}, {10, "abc", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mass);
    f.TXschwarz.SetText(c.schwarz);
    for (int body = 1; body <= 2; ++body) {
      f.TXrad(body).SetText("kept");
      m.Mass[body] = c.mass;
    }
    sim.engine.ShowHorizonRadii();
    EXPECT_EQ(f.TXrad(1).Text(), c.radius);
    EXPECT_EQ(f.TXrad(2).Text(), c.radius);
  }
}

TEST_F(ClockTest, EveryClockStepUpdatesTheHorizons) {
  m.Mass[1] = 36;
  m.Mass[2] = 29;
  Steps(1);
  EXPECT_EQ(f.TXrad(1).Text(), "105.84");
  EXPECT_EQ(f.TXrad(2).Text(), "85.26");
}

}  // namespace
