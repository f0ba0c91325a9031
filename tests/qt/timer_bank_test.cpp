// Qt timers that follow the model's timers, and ticks dropped while a handler runs.
// The bank's clock and the timers' wake-ups are moved by hand, so what each wake-up
// delivers does not hang on how fast or busy the machine is.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "forms/control.h"
#include "forms/dispatcher.h"
#include "forms/form.h"
#include "qt/timer_bank.h"
#include "waiting.h"
#include "qt_printers.h"

namespace {

using forms::Control;
using forms::Kind;
using qtview::kNsPerMs;
using qtview::TickSchedule;
using qtview::TimerBank;

class Timers : public testing::Test {
 protected:
  forms::Dispatcher events;
  forms::Form form{events, "Kvora"};
  Control& ti = form.Add(Kind::Timer, "Ti");
  Control& tr = form.Add(Kind::Timer, "Tr");
  int64_t nowNs = 0;  // the bank's clock
  int timeouts = 0;   // every event delivered, run or dropped
  int runs = 0;       // of the step timer's handler
  std::unique_ptr<TimerBank> bank;

  void SetUp() override { Fresh(); }

  // A new bank, its step timer stopped, the clock and the counts at 0.
  void Fresh() {
    nowNs = 0;
    timeouts = 0;
    runs = 0;
    ti.SetInterval(1);
    ti.SetEnabled(false);
    tr.SetInterval(15);
    ti.onTimer = [this] { ++runs; };
    bank = std::make_unique<TimerBank>(
        events, std::vector<Control*>{&ti, &tr},
        [this] {
          ++timeouts;
          bank->Sync();
        },
        [this] { return nowNs; });
  }

  void StartStepTimer() {
    ti.SetEnabled(true);
    bank->Sync();
  }
  // Time passes, then the step timer's Qt timer times out.
  void WakeStepAfter(int ms) {
    nowNs += ms * kNsPerMs;
    bank->WakeUp(ti);
  }
};

TEST_F(Timers, QtTimersFollowIntervalAndEnabled) {
  const QTimer* step = bank->TimerOf(ti);
  const QTimer* idle = bank->TimerOf(tr);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(step->isActive());
  EXPECT_TRUE(idle->isActive());
  EXPECT_EQ(idle->interval(), 15);

  ti.SetEnabled(true);
  bank->Sync();
  EXPECT_TRUE(step->isActive());
  EXPECT_EQ(step->interval(), TickSchedule::kBatchWakeMs);  // a few events a wake-up
  ti.SetInterval(40);
  bank->Sync();
  EXPECT_EQ(step->interval(), 40);
  // Interval 0 means no events, even while enabled.
  ti.SetInterval(0);
  bank->Sync();
  EXPECT_FALSE(step->isActive());
  tr.SetEnabled(false);
  bank->Sync();
  EXPECT_FALSE(idle->isActive());
  EXPECT_EQ(bank->TimerOf(form.Placeholder()), nullptr);
}

// The real event loop: the Qt timer times out by itself, and the event that disables
// its timer ends the catching up of events that fell due meanwhile.
TEST_F(Timers, AHandlerThatDisablesItsTimerStopsIt) {
  ti.onTimer = [&] {
    ++runs;
    ti.SetEnabled(false);
  };
  tr.SetEnabled(false);  // only the step timer's events count
  StartStepTimer();
  nowNs += 40 * kNsPerMs;
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 1; }, testing_support::kNoHangMs));
  EXPECT_FALSE(bank->TimerOf(ti)->isActive());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(bank->Runs(ti), 1);
}

TEST_F(Timers, TimeoutsWhileAHandlerRunsAreDroppedNotMadeUpLater) {
  StartStepTimer();
  // A handler that waits in a nested event loop (as a message box does), where the
  // step timer times out twice.
  events.Run([&] {
    WakeStepAfter(16);
    WakeStepAfter(16);
  });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(bank->Runs(ti), 0);
  EXPECT_EQ(timeouts, 32);
  WakeStepAfter(16);
  EXPECT_EQ(runs, 16);
  EXPECT_EQ(bank->Runs(ti), 16);
}

TEST_F(Timers, AMillisecondTimerDeliversAnEventPerMillisecondAtEachWakeUp) {
  StartStepTimer();
  // Wake-ups on time, late and early: never ahead of the clock, never behind it.
  int elapsedMs = 0;
  for (int ms : {16, 16, 23, 9, 16, 1, 31}) {
    WakeStepAfter(ms);
    elapsedMs += ms;
    EXPECT_EQ(runs, elapsedMs) << "after " << elapsedMs << " ms";
  }
  EXPECT_EQ(bank->Runs(ti), runs);
  EXPECT_EQ(timeouts, runs);
}

TEST_F(Timers, EachWakeUpEndsAfterItsEvents) {
  std::vector<int> runsAtWake;
  bank->SetAfterWake([&] { runsAtWake.push_back(runs); });
  StartStepTimer();
  WakeStepAfter(16);
  bank->WakeUp(tr);  // the idle timer's wake-up brings no step
  WakeStepAfter(5);
  EXPECT_EQ(runsAtWake, (std::vector<int>{16, 16, 21}));
}

TEST_F(Timers, ALateTimeoutDeliversTheEventsThatFellDue) {
  StartStepTimer();
  // The event loop was held up for 40 intervals: the timeout brings them, as far as
  // the catching up goes; the rest is forgotten.
  WakeStepAfter(40);
  EXPECT_EQ(runs, TickSchedule::kMaxCatchUp);
  WakeStepAfter(16);
  EXPECT_EQ(runs, TickSchedule::kMaxCatchUp + 16);
}

TEST_F(Timers, CatchingUpStopsAtTheEventThatStopsOrReTimesTheTimer) {
  struct Case {
    const char* what;
    std::function<void()> third;  // what the third event's handler does
    int nextWake;                 // the events a wake-up 16 ms later brings; -1: stopped
  };
  const std::vector<Case> cases = {
      {"disables its timer", [&] { ti.SetEnabled(false); }, -1},
      {"ends the program", [&] { bank->StopAll(); }, -1},
      // The re-timed timer counts its events from the event that re-timed it.
      {"re-times its timer", [&] { ti.SetInterval(2); }, 8},
  };
  for (const Case& c : cases) {
    Fresh();
    ti.onTimer = [&] {
      if (++runs == 3) c.third();
    };
    StartStepTimer();
    WakeStepAfter(40);
    EXPECT_EQ(runs, 3) << c.what;
    EXPECT_EQ(timeouts, 3) << c.what;  // none delivered after it
    EXPECT_EQ(bank->TimerOf(ti)->isActive(), c.nextWake >= 0) << c.what;
    if (c.nextWake < 0) continue;
    WakeStepAfter(16);
    EXPECT_EQ(runs, 3 + c.nextWake) << c.what;
  }
}

TEST_F(Timers, ATimeoutInsideItsOwnHandlerIsDroppedAndEndsTheCatchingUp) {
  // The first event's handler waits in a nested event loop, where the timer times out
  // again: that event is dropped, and the outer wake-up brings no more.
  ti.onTimer = [&] {
    if (++runs == 1) bank->WakeUp(ti);
  };
  StartStepTimer();
  WakeStepAfter(40);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(timeouts, 2);
}

TEST_F(Timers, StopAllIsFinal) {
  int idleRuns = 0;
  tr.onTimer = [&] { ++idleRuns; };
  bank->StopAll();
  tr.SetInterval(1);
  bank->Sync();
  EXPECT_FALSE(bank->TimerOf(tr)->isActive());
  // A timeout already on its way when the program ends runs nothing.
  nowNs += 20 * kNsPerMs;
  bank->WakeUp(tr);
  EXPECT_EQ(idleRuns, 0);
  EXPECT_EQ(timeouts, 0);
}

}  // namespace
