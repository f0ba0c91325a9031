#pragma once
// A 16-bit conversion for the panel's boxes that must not fail: the number is rounded
// half to even like every 16-bit conversion, and a reading beyond the 16-bit range
// (a typed exponent can reach one) is held at the nearest bound.
#include <cstdint>
#include <limits>

#include "forms/numbers.h"

namespace panel {

inline int16_t BoundedInt16(double value) {
  if (const auto n = forms::ToInt16(value)) return *n;
  if (value != value) return 0;  // not a number: no bound is nearer than another
  return value < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

}  // namespace panel
