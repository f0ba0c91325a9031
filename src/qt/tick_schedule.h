#pragma once
// When a timer's events fall due. A 1 ms timer of the event loop often fires late
// (a frame being drawn, a busy machine), and a late timeout does not bring the missed
// ones back: a run asked for 1000 steps a second would get fewer. So each timeout
// delivers every event that fell due since the timer started, one event per interval
// as the model's timer promises; the model still sees one event at a time.
//
// A backlog beyond kMaxCatchUp (the program was stalled: a window moved, the machine
// slept) is forgotten instead of being run in a burst afterwards. It leaves a wake-up
// 20 ms of lateness on top of the kBatchWakeMs events it brings anyway.
#include <cstdint>

namespace qtview {

inline constexpr int64_t kNsPerMs = 1000000;

class TickSchedule {
 public:
  static constexpr int64_t kMaxCatchUp = 36;
  // A timer faster than kBatchBelowMs wakes the program only every kBatchWakeMs, about
  // once a screen frame, and each timeout delivers the events due by then: a wake-up
  // of the event loop costs more than a step, and the windows show the model once a
  // frame anyway.
  static constexpr int kBatchBelowMs = 8;
  static constexpr int kBatchWakeMs = 16;

  // How often the Qt timer of a model timer with this interval wakes the program.
  static int WakeInterval(int intervalMs) { return intervalMs < kBatchBelowMs ? kBatchWakeMs : intervalMs; }

  // The timer (re)starts at `now` (nanoseconds of any steady clock) with the interval.
  void Restart(int64_t nowNs, int intervalMs) {
    startNs_ = nowNs;
    intervalNs_ = static_cast<int64_t>(intervalMs > 0 ? intervalMs : 1) * kNsPerMs;
    delivered_ = 0;
  }

  // At a timeout: how many events to deliver now, at least one (a timeout that came
  // early still brings its own event).
  int64_t Due(int64_t nowNs) {
    const int64_t due = (nowNs - startNs_) / intervalNs_;
    int64_t backlog = due - delivered_;
    if (backlog > kMaxCatchUp) {
      delivered_ = due - kMaxCatchUp;
      backlog = kMaxCatchUp;
    }
    return backlog > 1 ? backlog : 1;
  }

  // One event delivered (run or dropped by the dispatcher).
  void Delivered() { ++delivered_; }

 private:
  int64_t startNs_ = 0;
  int64_t intervalNs_ = kNsPerMs;
  int64_t delivered_ = 0;
};

}  // namespace qtview
