// The time options (step length, velocity rescale, read-outs, drift-log entries) and
// the PC rate (presets, free rates, the step timer's interval).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/pc_rate.h"
#include "sim/sim_test.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

class TimeScaleTest : public testing_support::SimTest {
 protected:
  // Selects option k as the scenario loader does: the hidden option 18 first, so that
  // k is always a change.
  void Select(int k) {
    f.Optime(18).SetValue(1);
    f.Optime(k).SetValue(1);
  }
  void SetPairVelocities(double vx1, double vx2, double vy1, double vy2) {
    m.VelX[1] = vx1;
    m.VelX[2] = vx2;
    m.VelY[1] = vy1;
    m.VelY[2] = vy2;
  }
};

TEST_F(TimeScaleTest, SevenToEightDuringARun) {
  Select(7);
  SetPairVelocities(3.25, -1.5, 0.125, -7);
  m.TimeRateLog.clear();
  Select(8);
  EXPECT_EQ(m.VelX[1], 32.5);
  EXPECT_EQ(m.VelX[2], -15);
  EXPECT_EQ(m.VelY[1], 1.25);
  EXPECT_EQ(m.VelY[2], -70);
  EXPECT_EQ(m.TimeScale, 1e8);
  EXPECT_EQ(m.TimeScaleIndex, 8);
  EXPECT_EQ(m.TimeScaleSq, 1e16);
  EXPECT_EQ(m.TimeStep, 15e8);
  EXPECT_EQ(m.IterPerSec, 100000 / 15e8);
  EXPECT_EQ(m.PrevTimeScale, 1e8);
  EXPECT_EQ(f.Laadd.Caption(), "15000.00000");
  EXPECT_EQ(m.TimeRateLog, "Time Rate: 1 user sec = 12 days { 8 };  ");
}

TEST_F(TimeScaleTest, GoingBackDividesTheVelocities) {
  Select(9);
  SetPairVelocities(4e4, 2e4, -8e4, 1e4);
  Select(5);
  EXPECT_EQ(m.VelX[1], 4);
  EXPECT_EQ(m.VelX[2], 2);
  EXPECT_EQ(m.VelY[1], -8);
  EXPECT_EQ(m.VelY[2], 1);
}

TEST_F(TimeScaleTest, FirstOptionEverScalesByItsWholeFactor) {
  // Before any option the previous scale is 1, not 0.
  SetPairVelocities(2, 3, 4, 5);
  Select(3);
  EXPECT_EQ(m.VelX[1], 2000);
  EXPECT_EQ(m.VelY[2], 5000);
}

struct StepRow {
  int k;
  const char* secondsPerStep;
  bool millennia;  // the thousand/million-year read-out is shown
};

const StepRow kSteps[] = {
    {0, "0.00015", false},        {1, "0.00150", false},        {2, "0.01500", false},
    {3, "0.15000", false},        {4, "1.50000", false},        {5, "15.00000", false},
    {10, "1500000.00000", false}, {11, "15000000.00000", true}, {17, "15000000000000.00000", true},
};

TEST_F(TimeScaleTest, StepLengthAndItsReadOut) {
  for (const StepRow& row : kSteps) {
    SCOPED_TRACE("option " + std::to_string(row.k));
    Select(row.k);
    EXPECT_EQ(m.TimeScale, std::pow(10.0, row.k));
    EXPECT_EQ(m.TimeStep, 15 * std::pow(10.0, row.k));
    EXPECT_EQ(f.Laadd.Caption(), row.secondsPerStep);
    EXPECT_EQ(f.FraMil.Visible(), row.millennia);
  }
}

TEST_F(TimeScaleTest, EveryChangeIsLoggedWithItsCaption) {
  Select(5);
  Select(11);
  EXPECT_EQ(m.TimeRateLog, "Time Rate: 1s = 17min { 5 };  Time Rate: 1s = 32 yrs { 11 };  ");
}

TEST_F(TimeScaleTest, HiddenOptionChangesNothing) {
  Select(6);
  SetPairVelocities(1, 2, 3, 4);
  m.MoveErrMax = {0, 7, 8};
  f.Optime(6).SetForeColor(0x111111);
  f.Optime(2).SetBackColor(0x222222);
  const std::string log = m.TimeRateLog;
  f.Optime(18).SetValue(1);
  EXPECT_EQ(m.TimeScale, 1e6);
  EXPECT_EQ(m.TimeScaleIndex, 6);
  EXPECT_EQ(m.VelX[1], 1);
  EXPECT_EQ(m.MoveErrMax[1], 7);
  EXPECT_EQ(m.TimeRateLog, log);
  EXPECT_EQ(Hex(f.Optime(6).ForeColor()), Hex(0x111111u));
  EXPECT_EQ(Hex(f.Optime(2).BackColor()), Hex(0x222222u));
}

TEST_F(TimeScaleTest, ResetMaxDecidesWhetherMovementErrorsAreKept) {
  for (int reset : {0, 1}) {
    SCOPED_TRACE("Reset max " + std::to_string(reset));
    f.ChReset.SetValue(reset);
    m.MoveErrMax = {9, 2.5, 3.5};
    Select(4);
    EXPECT_EQ(m.MoveErrMax[1], reset ? 0 : 2.5);
    EXPECT_EQ(m.MoveErrMax[2], reset ? 0 : 3.5);
    EXPECT_EQ(m.MoveErrMax[0], 9);
  }
}

TEST_F(TimeScaleTest, SelectedOptionTakesTheHighlightFromThePalette) {
  f.TXperdif.SetForeColor(0x123456);
  f.TXperdif.SetBackColor(0x010203);
  f.Label3.SetForeColor(0xABCDEF);
  f.FraSpin.SetBackColor(0x0A0B0C);
  sim.Click(f.Optime(13));
  for (int k = 0; k <= 17; ++k) {
    SCOPED_TRACE("option " + std::to_string(k));
    EXPECT_EQ(Hex(f.Optime(k).ForeColor()), Hex(k == 13 ? 0xABCDEFu : 0x123456u));
    EXPECT_EQ(Hex(f.Optime(k).BackColor()), Hex(k == 13 ? 0x0A0B0Cu : 0x010203u));
  }
}

// ---- PC rate -----------------------------------------------------------------------

TEST(TimerIntervalFromRate, RoundsHalfToEvenAndSaysWhatTheTimerCannotTake) {
  using Kind = engine::TimerRate::Kind;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::optional<double> ms;
    int interval;
    Kind kind;
  } cases[] = {
      {15, 15, Kind::AsAsked},           {1, 1, Kind::AsAsked},
      {65535, 65535, Kind::AsAsked},     {15.5, 16, Kind::Rounded},
      {14.5, 14, Kind::Rounded},         {1.5, 2, Kind::Rounded},
      {65535.4, 65535, Kind::Rounded},   {0.5, 1, Kind::BelowRange},
      {0.4, 1, Kind::BelowRange},        {0, 1, Kind::BelowRange},
      {-20, 1, Kind::BelowRange},        {-1e308, 1, Kind::BelowRange},
      {65535.5, 65535, Kind::PastRange}, {1e9, 65535, Kind::PastRange},
      {1e308, 65535, Kind::PastRange},   {inf, 42, Kind::NoNumber},
      {std::nullopt, 42, Kind::NoNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms ? std::to_string(*c.ms) : std::string("no number"));
    const engine::TimerRate rate = engine::TimerIntervalFromRate(c.ms, 42);
    EXPECT_EQ(rate.interval, c.interval);
    EXPECT_EQ(rate.kind, c.kind);
    // Only a rate that runs as asked goes without a word.
    EXPECT_EQ(engine::PcRateNotice(c.ms, rate).empty(), c.kind == Kind::AsAsked);
  }
}

TEST_F(TimeScaleTest, PresetsWriteTheirRateAndSetTheTimer) {
  const struct {
    int k;
    const char* text;
    int interval;
  } presets[] = {{1, "500", 500}, {2, "75", 75}, {3, "15", 15}};
  for (const auto& p : presets) {
    SCOPED_TRACE("preset " + std::to_string(p.k));
    sim.Click(f.Optim(p.k));
    EXPECT_EQ(f.TXt.Text(), p.text);
    EXPECT_EQ(f.Ti.Interval(), p.interval);
  }
}

struct LeaveRow {
  const char* typed;
  int selectedBefore;  // preset selected while typing
  int selectedAfter;
  const char* textAfter;
  int intervalAfter;   // the timer starts at 33 ms
  const char* status;  // the status line afterwards
};

constexpr const char* kUntold = "Scenario information may appear here.";

const LeaveRow kLeaving[] = {
    {"75", 3, 2, "75", 75, kUntold},
    {"500", 3, 1, "500", 500, kUntold},
    {"15.0", 1, 3, "15", 15, kUntold},  // a preset rewrites the text in its own form
    // Already selected: no handler runs, and the status line says when the text applies.
    {"15.0", 3, 3, "15.0", 33,
     "PC rate 15 ms applies from the next scenario on; until then the steps run 33 ms apart."},
    {"40", 3, 0, "40", 40, kUntold},  // a free rate is applied at once
    // Free already: kept until run start or a preset.
    {"40", 0, 0, "40", 33, "PC rate 40 ms applies from the next scenario on; until then the steps run 33 ms apart."},
    {"33 ms", 0, 0, "33 ms", 33, kUntold},  // the rate in force
    {"abc", 0, 0, "abc", 33, "The PC rate held no number of milliseconds: the steps stay 33 ms apart."},
    // A fraction keeps its text; the status line tells the whole milliseconds it runs.
    {"15.5", 3, 0, "15.5", 16, "PC rate 15.5 ms is rounded to the step timer's whole milliseconds: the steps run 16 ms apart."},
    {"14.5", 3, 0, "14.5", 14, "PC rate 14.5 ms is rounded to the step timer's whole milliseconds: the steps run 14 ms apart."},
    // A rate the timer cannot take: the box shows the interval in force, and why.
    {"0", 3, 0, "1", 1, "PC rate 0 ms is under the step timer's fastest: the steps run 1 ms apart."},
    {"-20", 3, 0, "1", 1, "PC rate -20 ms is under the step timer's fastest: the steps run 1 ms apart."},
    {"99999", 3, 0, "65535", 65535, "PC rate 99999 ms is over the step timer's slowest: the steps run 65535 ms apart."},
    {"1e308", 3, 0, "65535", 65535,
     "PC rate 1E+308 ms is over the step timer's slowest: the steps run 65535 ms apart."},
    {"abc", 3, 0, "33", 33, "The PC rate held no number of milliseconds: the steps stay 33 ms apart."},
    {"", 3, 0, "33", 33, "The PC rate held no number of milliseconds: the steps stay 33 ms apart."},
    {"12abc", 3, 0, "33", 33, "The PC rate held no number of milliseconds: the steps stay 33 ms apart."},
    {"1e999", 3, 0, "33", 33, "The PC rate held no number of milliseconds: the steps stay 33 ms apart."},
};

TEST_F(TimeScaleTest, LeavingTheRateBoxPicksTheMatchingOption) {
  for (const LeaveRow& row : kLeaving) {
    SCOPED_TRACE(std::string("typed \"") + row.typed + "\" with preset " + std::to_string(row.selectedBefore));
    f.Optim(row.selectedBefore).SetValue(1);
    f.Ti.SetInterval(33);
    f.LaChirp(1).SetCaption(kUntold);
    sim.Type(f.TXt, row.typed);
    sim.Focus(f.TXender);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(f.Optim(k).Value(), k == row.selectedAfter ? 1 : 0) << "Optim " << k;
    EXPECT_EQ(f.TXt.Text(), row.textAfter);
    EXPECT_EQ(f.Ti.Interval(), row.intervalAfter);
    EXPECT_EQ(f.LaChirp(1).Caption(), row.status);
  }
}

// Each notice about the PC rate gives way when the rate in force changes or a rate is
// typed, and only while the status line still shows it.
TEST_F(TimeScaleTest, ARateNoticeStaysTrue) {
  sim.Click(f.CDp(1));
  auto leave = [&](const char* typed) {
    sim.Type(f.TXt, typed);
    sim.Focus(f.TXender);
  };
  auto status = [&] { return f.LaChirp(1).Caption(); };
  const forms::Color quietFore = f.LaChirp(1).ForeColor();

  leave("abc");
  EXPECT_EQ(status(), "The PC rate held no number of milliseconds: the steps stay 15 ms apart.");
  leave("75");
  EXPECT_EQ(status(), "The steps run 75 ms apart.");
  EXPECT_EQ(Hex(f.LaChirp(1).ForeColor()), Hex(quietFore));
  leave("40");
  EXPECT_EQ(status(), "The steps run 40 ms apart.");
  EXPECT_EQ(f.Ti.Interval(), 40);

  // Typed while the free rate is already selected: it waits for the next run start.
  leave("200");
  EXPECT_EQ(status(), "PC rate 200 ms applies from the next scenario on; until then the steps run 40 ms apart.");
  EXPECT_EQ(f.Ti.Interval(), 40);
  leave("40");
  EXPECT_EQ(status(), "The steps run 40 ms apart.");
  leave("0.4");
  EXPECT_EQ(status(),
            "PC rate 0.4 ms is under the step timer's fastest: from the next scenario on the steps run 1 ms apart; until "
            "then the steps run 40 ms apart.");
  sim.Click(f.Optim(1));
  EXPECT_EQ(status(), "The steps run 500 ms apart.");
  EXPECT_EQ(f.TXt.Text(), "500");

  // A later message keeps the status line: the rate's news is no longer shown.
  leave("12.5");
  EXPECT_EQ(status(), "PC rate 12.5 ms is rounded to the step timer's whole milliseconds: the steps run 12 ms apart.");
  const std::string scaleMessage = "Distance scale has changed to \r1 px = 15mkm";
  f.LaChirp(1).SetCaption(scaleMessage);
  leave("75");
  EXPECT_EQ(status(), scaleMessage);

  // A rate waiting for the next run start is applied by it.
  sim.Click(f.Optim(0));
  leave("40");
  leave("250");
  sim.Click(f.CDp(2));
  EXPECT_EQ(f.Ti.Interval(), 250);
  EXPECT_EQ(status(), "Scenario information may appear here.");
}

// A rate typed while the free rate is already selected waits for the next run start.
// Its notice names the interval that run start really gives the timer, with the reason
// when that is not the rate typed; a rate that does not run as typed is told even when
// no notice about the rate was shown before.
struct WaitingRow {
  const char* typed;
  int inForce;
  const char* status;
  int next;  // the interval from the next run start on
};

const WaitingRow kWaiting[] = {
    {"99999", 1,
     "PC rate 99999 ms is over the step timer's slowest: from the next scenario on the steps run 65535 ms apart; "
     "until then the steps run 1 ms apart.",
     65535},
    {"2.5", 1,
     "PC rate 2.5 ms is rounded to the step timer's whole milliseconds: from the next scenario on the steps run 2 ms "
     "apart; until then the steps run 1 ms apart.",
     2},
    {"2.5", 2, "PC rate 2.5 ms is rounded to the step timer's whole milliseconds: the steps run 2 ms apart.", 2},
    {"-5", 1, "PC rate -5 ms is under the step timer's fastest: the steps run 1 ms apart.", 1},
    {"-5", 33,
     "PC rate -5 ms is under the step timer's fastest: from the next scenario on the steps run 1 ms apart; until then "
     "the steps run 33 ms apart.",
     1},
    {"abc", 1, "The PC rate held no number of milliseconds: the steps stay 1 ms apart.", 1},
    {"40", 1, "PC rate 40 ms applies from the next scenario on; until then the steps run 1 ms apart.", 40},
    {"40", 40, kUntold, 40},  // no news
};

TEST_F(TimeScaleTest, ARateWaitingForTheNextScenarioIsToldAsItWillRun) {
  for (const WaitingRow& row : kWaiting) {
    SCOPED_TRACE(std::string("typed \"") + row.typed + "\" while the steps run " + std::to_string(row.inForce) +
                 " ms apart");
    f.Optim(0).SetValue(1);
    f.Ti.SetInterval(row.inForce);
    f.LaChirp(1).SetCaption(kUntold);
    sim.Type(f.TXt, row.typed);
    sim.Focus(f.TXender);
    EXPECT_EQ(f.LaChirp(1).Caption(), row.status);
    EXPECT_EQ(f.Ti.Interval(), row.inForce);
    EXPECT_EQ(f.TXt.Text(), row.typed);
    sim.Click(f.CDp(1));
    EXPECT_EQ(f.Ti.Interval(), row.next) << "as the notice said";
  }
}

TEST_F(TimeScaleTest, AnEndedRunKeepsItsEndMessageWhileTheBoxShowsTheRateInForce) {
  sim.Click(f.CDp(1));
  m.EventCode = 77;
  f.LaChirp(1).SetCaption("Bodies have impacted.\rScenario Ends.");
  f.Optim(3).SetValue(1);
  sim.Type(f.TXt, "0");
  sim.Focus(f.TXender);
  EXPECT_EQ(f.Ti.Interval(), 1);
  EXPECT_EQ(f.TXt.Text(), "1");
  EXPECT_EQ(f.LaChirp(1).Caption(), "Bodies have impacted.\rScenario Ends.");
}

TEST_F(TimeScaleTest, FreeRateKeepsTheFocusInTheBox) {
  f.Optim(3).SetValue(1);
  sim.Type(f.TXt, "40");
  sim.Focus(f.TXender);
  EXPECT_EQ(f.Focused(), &f.TXt);
}

}  // namespace
