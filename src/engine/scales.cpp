// Distance scale: the distance options and the km-to-screen mapping.
#include <array>
#include <cmath>
#include <limits>

#include "designs/palette.h"
#include "engine/engine.h"

namespace engine {

namespace {

// Km per twip of options 9 to 16 (options 0 to 8 are powers of ten).
constexpr std::array<double, 8> kDoubledKmPerTwip = {2, 20, 200, 2000, 20000, 200000, 2000000, 20000000};

// Divisors that put km 0 on the surface: the origin is 15360 / a, 11520 / b twips.
// Option 0 has none; it puts km 0 at the top left corner.
struct OriginDivisors {
  double a, b;
};
constexpr std::array<OriginDivisors, 17> kOriginDivisors = {{
    {0, 0},
    {2.22, 2.75},
    {2.02, 2.5},
    {2.002, 2.47},
    {2.0002, 2.467},
    {2.00002, 2.465},
    {2.000002, 2.465},
    {2.0000002, 2.465},
    {2.00000002, 2.465},
    {4, 5},
    {2.1, 2.6},
    {2.01, 2.55},
    {2.001, 2.5},
    {2.00002, 2.465},
    {2.00003, 2.465},
    {2.000003, 2.465},
    {2.0000003, 2.465},
}};

constexpr double kSurfaceWidthTwips = 15360;
constexpr double kSurfaceHeightTwips = 11520;

// The window edge test is made in 32-bit precision. A value too large for a 32-bit
// float lies far beyond the window, so it is never below the edge.
bool BelowIn32Bits(double value, double edge) {
  return value <= std::numeric_limits<float>::max() && static_cast<float>(value) < edge;
}

}  // namespace

void Engine::OpDist_Click(int16_t index) {
  // The option array holds 0..16 only; any other index has no scale to apply.
  if (index < 0 || index > 16) return;

  // The old scale's gravity-origin dots would be left behind as stray marks.
  // Only body 1's dot is tested; body 2's goes with it.
  if (m_.GravScreenX[1] > 0 && BelowIn32Bits(m_.GravScreenX[1], f_.Width) && m_.GravScreenY[1] > 0 &&
      BelowIn32Bits(m_.GravScreenY[1], f_.Height)) {
    f_.surface.PSet(m_.GravScreenX[1], m_.GravScreenY[1], forms::kBlack);
    f_.surface.PSet(m_.GravScreenX[2], m_.GravScreenY[2], forms::kBlack);
  }

  m_.ScaleIndex = index;

  MarkSelectedOption(f_, f_.OpDist, 16);

  m_.KmPerTwip = index < 9 ? std::pow(10.0, index) : kDoubledKmPerTwip[index - 9];

  if (index == 0) {
    m_.OriginX = 0;
    m_.OriginY = 0;
  } else {
    m_.OriginX = kSurfaceWidthTwips / kOriginDivisors[index].a;
    m_.OriginY = kSurfaceHeightTwips / kOriginDivisors[index].b;
  }

  for (int body = 1; body <= 2; ++body) {
    m_.ScreenX[body] = m_.PosX[body] / m_.KmPerTwip + m_.OriginX;
    m_.ScreenY[body] = m_.PosY[body] / m_.KmPerTwip + m_.OriginY;
  }

  // Tracks drawn at the old scale no longer match it.
  f_.surface.Cls();
}

}  // namespace engine
