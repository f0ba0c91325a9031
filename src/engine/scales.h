#pragma once
// The distance and time options as numbers: the one table of the distance scales (the
// option handler and the tests both read it) and the option numbers other code tests.
#include <array>

namespace engine {

// Distance option k: km per twip, and the divisors that put km 0 on the surface at
// (surface width / a, surface height / b) twips; option 0 has none and puts km 0 at
// the top left corner. Options 0 to 8 are powers of ten, 9 to 16 twice 1 to 1e7.
struct DistanceScale {
  double kmPerTwip;
  double a, b;
};
inline constexpr std::array<DistanceScale, 17> kDistanceScales = {{
    {1, 0, 0},
    {10, 2.22, 2.75},
    {100, 2.02, 2.5},
    {1000, 2.002, 2.47},
    {1e4, 2.0002, 2.467},
    {1e5, 2.00002, 2.465},
    {1e6, 2.000002, 2.465},
    {1e7, 2.0000002, 2.465},
    {1e8, 2.00000002, 2.465},
    {2, 4, 5},
    {20, 2.1, 2.6},
    {200, 2.01, 2.55},
    {2000, 2.001, 2.5},
    {20000, 2.00002, 2.465},
    {200000, 2.00003, 2.465},
    {2e6, 2.000003, 2.465},
    {2e7, 2.0000003, 2.465},
}};
inline constexpr int kLastDistanceOption = 16;
// "1 px = 1500mkm": no option is coarser.
inline constexpr int kCoarsestDistanceOption = 8;
// At the edge of the drawing area a body makes the scale coarser up to this option;
// beyond it, the body is switched off.
inline constexpr int kLastZoomOption = 15;

// The time options above this one run so fast that the clock also counts thousands or
// millions of years.
inline constexpr int kLastTimeOptionInDaysAndYears = 10;

}  // namespace engine
