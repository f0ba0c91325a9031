#include "forms/random.h"

#include <cmath>
#include <cstring>

namespace forms {

void Random::Seed(double seed) {
  // The seed's single-precision bits make the whole 24-bit state, so the same seed
  // always restarts the same sequence; non-finite seeds act as 0.
  const float f = std::isfinite(seed) ? static_cast<float>(seed) : 0.0f;
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  bits ^= bits >> 16;
  state_ = ((bits & 0xFFFF) << 8) & 0xFFFFFF;
}

float Random::Next() {
  state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFF;
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace forms
