#pragma once
// The runtime's seedable random numbers: a 24-bit linear congruential generator, as
// the classic desktop runtime has, so a given seed always gives the same numbers.
#include <cstdint>

namespace forms {

class Random {
 public:
  // Starts the sequence anew from a seed.
  void Seed(double seed);
  // The next number in [0, 1).
  float Next();

 private:
  uint32_t state_ = 0x50000;
};

}  // namespace forms
