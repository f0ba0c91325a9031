// How many events a timeout delivers: those that fell due since the timer started.
#include "qt/tick_schedule.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

using qtview::TickSchedule;

constexpr int64_t kMs = 1000000;  // nanoseconds

TEST(TickSchedule, OnTimeTimeoutsDeliverOneEventEach) {
  TickSchedule s;
  s.Restart(0, 1);
  for (int64_t t = 1; t <= 100; ++t) {
    ASSERT_EQ(s.Due(t * kMs + 200000), 1) << t;
    s.Delivered();
  }
}

TEST(TickSchedule, LateTimeoutsBringTheMissedEventsSoTheRateHolds) {
  TickSchedule s;
  s.Restart(5 * kMs, 1);
  int64_t delivered = 0;
  // Timeouts every 1.3 ms: the events still come at one per millisecond.
  for (int64_t k = 1; k <= 1000; ++k) {
    const int64_t now = 5 * kMs + k * 1300000;
    for (int64_t n = s.Due(now); n > 0; --n) {
      s.Delivered();
      ++delivered;
    }
    EXPECT_LE(delivered, (now - 5 * kMs) / kMs + 1);
  }
  EXPECT_EQ(delivered, 1300);
}

TEST(TickSchedule, LongerIntervalsCountTheirOwnLength) {
  TickSchedule s;
  s.Restart(0, 15);
  EXPECT_EQ(s.Due(15 * kMs), 1);
  s.Delivered();
  EXPECT_EQ(s.Due(61 * kMs), 3);  // events due at 30, 45 and 60 ms
}

TEST(TickSchedule, AnEarlyTimeoutStillBringsItsEvent) {
  TickSchedule s;
  s.Restart(0, 15);
  EXPECT_EQ(s.Due(14 * kMs), 1);
  s.Delivered();
  EXPECT_EQ(s.Due(15 * kMs), 1);  // the schedule never delivers fewer than one
}

TEST(TickSchedule, AStallIsNotMadeUpInABurst) {
  TickSchedule s;
  s.Restart(0, 1);
  EXPECT_EQ(s.Due(2000 * kMs), TickSchedule::kMaxCatchUp);
  for (int n = 0; n < TickSchedule::kMaxCatchUp; ++n) s.Delivered();
  // The rest of the backlog is forgotten: the next timeout is on time again.
  EXPECT_EQ(s.Due(2001 * kMs), 1);
}

TEST(TickSchedule, OnlyFastTimersWakeOnceAFrame) {
  // A 1 ms step timer wakes about once a frame; the default 15 ms one at every step.
  const int cases[][2] = {{1, 16}, {7, 16}, {8, 8}, {10, 10}, {15, 15}, {40, 40}};
  for (const auto& [interval, wake] : cases) EXPECT_EQ(TickSchedule::WakeInterval(interval), wake) << interval;
}

TEST(TickSchedule, ARestartForgetsThePast) {
  TickSchedule s;
  s.Restart(0, 1);
  s.Delivered();
  s.Restart(50 * kMs, 10);
  EXPECT_EQ(s.Due(60 * kMs), 1);
  s.Delivered();
  EXPECT_EQ(s.Due(70 * kMs), 1);
}

}  // namespace
