#include "qt/timer_bank.h"

#include <QElapsedTimer>
#include <utility>

namespace qtview {

SteadyClock MachineClock() {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  return [clock] { return clock->nsecsElapsed(); };
}

TimerBank::TimerBank(forms::Dispatcher& events, const std::vector<forms::Control*>& timers,
                     std::function<void()> afterTick, SteadyClock clock)
    : events_(events), clock_(std::move(clock)), afterTick_(std::move(afterTick)) {
  entries_.reserve(timers.size());
  for (forms::Control* model : timers) {
    Entry& entry = entries_.emplace_back();
    entry.model = model;
    entry.timer = std::make_unique<QTimer>();
    // A 1 ms step timer must get its millisecond, not the coarse default's slack.
    entry.timer->setTimerType(Qt::PreciseTimer);
    const size_t index = entries_.size() - 1;
    QObject::connect(entry.timer.get(), &QTimer::timeout, [this, index] { OnTimeout(entries_[index]); });
  }
  Sync();
}

void TimerBank::Deliver(Entry& e) {
  e.schedule.Delivered();
  if (events_.Tick(*e.model)) ++e.runs;
  if (afterTick_) afterTick_();
}

void TimerBank::OnTimeout(Entry& e) {
  if (stopped_) return;
  if (e.delivering) {
    // A handler of this timer waits in a nested event loop (a message box): the
    // dispatcher drops this event, and the catching up ends with the outer timeout.
    e.reentered = true;
    Deliver(e);
    return;
  }
  const int interval = e.interval;
  const int64_t due = e.schedule.Due(clock_());
  e.delivering = true;
  e.reentered = false;
  for (int64_t n = 0; n < due; ++n) {
    // An event may stop or re-time the timer: the rest are then no longer due.
    if (n > 0 && (stopped_ || e.reentered || !e.timer->isActive() || e.interval != interval)) break;
    Deliver(e);
  }
  e.delivering = false;
  if (afterWake_ && !stopped_) afterWake_();
}

void TimerBank::Sync() {
  if (stopped_) return;
  for (Entry& e : entries_) {
    const int interval = e.model->Interval();
    const bool wanted = !held_ && e.model->Enabled() && interval > 0;
    if (!wanted) {
      if (e.timer->isActive()) e.timer->stop();
    } else if (!e.timer->isActive() || e.interval != interval) {
      e.interval = interval;
      e.timer->start(TickSchedule::WakeInterval(interval));
      e.schedule.Restart(clock_(), interval);
    }
  }
}

void TimerBank::StopAll() {
  stopped_ = true;
  for (Entry& e : entries_) e.timer->stop();
}

void TimerBank::Hold(bool held) {
  held_ = held;
  Sync();
}

const TimerBank::Entry* TimerBank::Find(const forms::Control& timer) const {
  for (const Entry& e : entries_)
    if (e.model == &timer) return &e;
  return nullptr;
}

TimerBank::Entry* TimerBank::Find(const forms::Control& timer) {
  return const_cast<Entry*>(std::as_const(*this).Find(timer));
}

void TimerBank::WakeUp(const forms::Control& timer) {
  if (Entry* e = Find(timer)) OnTimeout(*e);
}

const QTimer* TimerBank::TimerOf(const forms::Control& timer) const {
  const Entry* e = Find(timer);
  return e != nullptr ? e->timer.get() : nullptr;
}

int64_t TimerBank::Runs(const forms::Control& timer) const {
  const Entry* e = Find(timer);
  return e != nullptr ? e->runs : 0;
}

}  // namespace qtview
