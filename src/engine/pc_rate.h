#pragma once
// The PC rate: milliseconds of real time between two steps, as the step timer's interval.
#include <optional>

namespace engine {

// The timer takes whole milliseconds from 1 to 65535. A rate read as a number is
// rounded half to even and held inside that range (0 or less runs as fast as it can,
// 1 ms; more than 65535 as slowly, 65535 ms). A text that held no number keeps the
// interval the timer already has.
int TimerIntervalFromRate(std::optional<double> ms, int previous);

}  // namespace engine
