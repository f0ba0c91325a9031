#include "engine/pc_rate.h"

#include <algorithm>
#include <cmath>

#include "forms/numbers.h"

namespace engine {

namespace {
constexpr double kFastestMs = 1;
constexpr double kSlowestMs = 65535;
}  // namespace

int TimerIntervalFromRate(std::optional<double> ms, int previous) {
  if (!ms || !std::isfinite(*ms)) return previous;
  // Bounded first, so the rounding can never leave the range.
  return forms::ToInt32(std::clamp(*ms, kFastestMs, kSlowestMs)).value_or(previous);
}

}  // namespace engine
