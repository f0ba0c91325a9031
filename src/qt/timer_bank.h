#pragma once
// One Qt timer per model timer. The Qt timers follow the model's Interval and Enabled
// as soon as an event has run (Sync), and each timeout goes to the dispatcher, which
// drops it while a handler runs. A timeout that comes late also delivers the events
// that fell due meanwhile (TickSchedule), so a 1 ms timer gives 1000 events a second,
// a few at each wake-up.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "forms/control.h"
#include "forms/dispatcher.h"
#include "qt/tick_schedule.h"

namespace qtview {

// Nanoseconds on a steady clock, counted from any start: the machine's in the program,
// one moved by hand in tests, so that what falls due does not hang on the machine's speed.
using SteadyClock = std::function<int64_t()>;
SteadyClock MachineClock();

class TimerBank {
 public:
  // afterTick runs after every event delivered, whether the tick ran or was dropped.
  TimerBank(forms::Dispatcher& events, const std::vector<forms::Control*>& timers, std::function<void()> afterTick,
            SteadyClock clock = MachineClock());
  TimerBank(const TimerBank&) = delete;
  TimerBank& operator=(const TimerBank&) = delete;

  // Starts, stops or re-times each Qt timer whose state differs from its model timer.
  void Sync();
  // Stops every timer for good (the program is ending).
  void StopAll();
  // While held, no timer runs: the program delivers a run of steps itself, and the
  // timers' own events must not join in. Released, they follow their models again.
  void Hold(bool held);
  // Runs after the events of each wake-up of a timer are delivered.
  void SetAfterWake(std::function<void()> afterWake) { afterWake_ = std::move(afterWake); }

  // What a timeout of the timer's Qt timer does (tests wake a timer by hand with it);
  // nothing for a control that is not in the bank.
  void WakeUp(const forms::Control& timer);

  // The Qt timer that wakes a model timer; nullptr for a control that is not in the bank.
  const QTimer* TimerOf(const forms::Control& timer) const;
  // How many of the timer's events ran (were not dropped).
  int64_t Runs(const forms::Control& timer) const;

 private:
  struct Entry {
    forms::Control* model;
    std::unique_ptr<QTimer> timer;
    int interval = 0;  // the model's, while the Qt timer runs
    int64_t runs = 0;
    TickSchedule schedule;
    bool delivering = false;  // inside this timer's timeout
    bool reentered = false;   // a nested event loop took a timeout meanwhile
  };
  const Entry* Find(const forms::Control& timer) const;
  Entry* Find(const forms::Control& timer);
  void OnTimeout(Entry& e);
  void Deliver(Entry& e);

  forms::Dispatcher& events_;
  SteadyClock clock_;
  std::vector<Entry> entries_;
  std::function<void()> afterTick_;
  std::function<void()> afterWake_;
  bool stopped_ = false;
  bool held_ = false;
};

}  // namespace qtview
