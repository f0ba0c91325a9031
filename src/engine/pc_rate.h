#pragma once
// The PC rate: milliseconds of real time between two steps, as the step timer's interval.
#include <optional>
#include <string>

namespace engine {

// The interval the step timer runs for a rate asked for, and how it differs from it.
struct TimerRate {
  enum class Kind {
    AsAsked,     // a whole number of milliseconds in the timer's range
    Rounded,     // a fraction, rounded half to even
    NoNumber,    // no number (or one too large for a double): the interval stays
    BelowRange,  // under 1 ms once rounded: the fastest the timer goes, 1 ms
    PastRange,   // over 65535 ms once rounded: the slowest, 65535 ms
  };
  int interval = 1;
  Kind kind = Kind::AsAsked;
};

// The timer takes whole milliseconds from 1 to 65535; `previous` is the interval it has.
TimerRate TimerIntervalFromRate(std::optional<double> ms, int previous);

// What the status line tells of a rate applied now that does not run as asked, naming
// the interval the timer runs; empty when it runs as asked.
std::string PcRateNotice(std::optional<double> ms, const TimerRate& rate);

// What the status line tells of a rate that waits for the next run start, which will
// give the timer `next`, while it runs `inForce` until then.
std::string PcRateWaitingNotice(std::optional<double> ms, const TimerRate& next, int inForce);

}  // namespace engine
