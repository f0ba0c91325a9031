// Qt timers that follow the model's timers, and ticks dropped while a handler runs.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "forms/control.h"
#include "forms/dispatcher.h"
#include "forms/form.h"
#include "qt/timer_bank.h"

namespace {

using forms::Control;
using forms::Kind;
using qtview::TimerBank;

class Timers : public testing::Test {
 protected:
  forms::Dispatcher events;
  forms::Form form{events, "Kvora"};
  Control& ti = form.Add(Kind::Timer, "Ti");
  Control& tr = form.Add(Kind::Timer, "Tr");
  int timeouts = 0;  // every timeout, run or dropped
  std::unique_ptr<TimerBank> bank;

  void SetUp() override {
    ti.SetInterval(1);
    ti.SetEnabled(false);
    tr.SetInterval(15);
    bank = std::make_unique<TimerBank>(events, std::vector<Control*>{&ti, &tr}, [this] {
      ++timeouts;
      bank->Sync();
    });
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
  EXPECT_EQ(step->interval(), qtview::TickSchedule::kBatchWakeMs);  // a few events a wake-up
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

TEST_F(Timers, TimeoutsRunTheHandlerButNeverInsideAnother) {
  int runs = 0;
  ti.onTimer = [&] { ++runs; };
  ti.SetEnabled(true);
  bank->Sync();
  // A handler that waits in a nested event loop (as a message box does).
  events.Run([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return timeouts >= 3; }, 5000)); });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(bank->Runs(ti), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs >= 3; }, 5000));
  EXPECT_EQ(bank->Runs(ti), runs);
}

TEST_F(Timers, AMillisecondTimerWakesRarelyButDeliversAnEventPerMillisecond) {
  int runs = 0;
  int wakeUps = 0;
  ti.onTimer = [&] { ++runs; };
  QObject::connect(bank->TimerOf(ti), &QTimer::timeout, [&] { ++wakeUps; });
  QElapsedTimer clock;
  clock.start();
  ti.SetEnabled(true);
  bank->Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 100; }, 5000));
  // Never ahead of the clock, and several events for each wake-up.
  EXPECT_LE(runs, clock.elapsed() + 1);
  EXPECT_LE(wakeUps * 4, runs);
  EXPECT_EQ(bank->Runs(ti), runs);
}

TEST_F(Timers, EachWakeUpEndsAfterItsEvents) {
  int runs = 0;
  std::vector<int> runsAtWake;
  ti.onTimer = [&] { ++runs; };
  bank->SetAfterWake([&] { runsAtWake.push_back(runs); });
  ti.SetEnabled(true);
  bank->Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runsAtWake.size() >= 5; }, 5000));
  // Every wake-up of the step timer delivered at least one event before it ended.
  int before = 0;
  int stepWakes = 0;
  for (int at : runsAtWake) {
    EXPECT_GE(at, before);
    if (at > before) ++stepWakes;
    before = at;
  }
  EXPECT_GE(stepWakes, 3);
  EXPECT_EQ(runsAtWake.back(), runs);
}

TEST_F(Timers, AHandlerThatDisablesItsTimerStopsIt) {
  int runs = 0;
  ti.onTimer = [&] {
    ++runs;
    ti.SetEnabled(false);
  };
  ti.SetEnabled(true);
  bank->Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 1; }, 5000));
  EXPECT_FALSE(bank->TimerOf(ti)->isActive());
  EXPECT_EQ(runs, 1);
}

TEST_F(Timers, ALateTimeoutDeliversTheEventsThatFellDue) {
  int runs = 0;
  ti.onTimer = [&] { ++runs; };
  ti.SetEnabled(true);
  bank->Sync();
  // The event loop is held up for 40 intervals; the next timeout brings them, as far
  // as the catching up goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 1; }, 5000));
  EXPECT_GE(runs, qtview::TickSchedule::kMaxCatchUp);
  EXPECT_EQ(bank->Runs(ti), runs);
}

TEST_F(Timers, CatchingUpStopsAtTheEventThatDisablesTheTimer) {
  int runs = 0;
  ti.onTimer = [&] {
    if (++runs == 3) ti.SetEnabled(false);
  };
  ti.SetEnabled(true);
  bank->Sync();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs >= 3; }, 5000));
  QTest::qWait(20);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(bank->TimerOf(ti)->isActive());
}

TEST_F(Timers, StopAllIsFinal) {
  int runs = 0;
  tr.onTimer = [&] { ++runs; };
  bank->StopAll();
  tr.SetInterval(1);
  bank->Sync();
  EXPECT_FALSE(bank->TimerOf(tr)->isActive());
  QTest::qWait(20);
  EXPECT_EQ(runs, 0);
}

}  // namespace
