// Distance scale: the distance options and the km-to-screen mapping.
#include <limits>

#include "designs/palette.h"
#include "engine/engine.h"
#include "engine/scales.h"
#include "forms/surface.h"

namespace engine {

namespace {

// The window edge test is made in 32-bit precision. A value too large for a 32-bit
// float lies far beyond the window, so it is never below the edge.
bool BelowIn32Bits(double value, double edge) {
  return value <= std::numeric_limits<float>::max() && static_cast<float>(value) < edge;
}

}  // namespace

void Engine::OpDist_Click(int16_t index) {
  // The option array holds 0..16 only; any other index has no scale to apply.
  if (index < 0 || index > kLastDistanceOption) return;

  // The old scale's gravity-origin dots would be left behind as stray marks.
  // Only body 1's dot is tested; body 2's goes with it.
  if (m_.GravScreenX[1] > 0 && BelowIn32Bits(m_.GravScreenX[1], f_.Width) && m_.GravScreenY[1] > 0 &&
      BelowIn32Bits(m_.GravScreenY[1], f_.Height)) {
    f_.surface.PSet(m_.GravScreenX[1], m_.GravScreenY[1], forms::kBlack);
    f_.surface.PSet(m_.GravScreenX[2], m_.GravScreenY[2], forms::kBlack);
  }

  m_.ScaleIndex = index;

  MarkSelectedOption(f_, f_.OpDist, kLastDistanceOption);

  const DistanceScale& scale = kDistanceScales[index];
  m_.KmPerTwip = scale.kmPerTwip;

  if (index == 0) {
    m_.OriginX = 0;
    m_.OriginY = 0;
  } else {
    m_.OriginX = forms::Surface::kWidthTwips / scale.a;
    m_.OriginY = forms::Surface::kHeightTwips / scale.b;
  }

  for (int body = 1; body <= 2; ++body) {
    m_.ScreenX[body] = m_.PosX[body] / m_.KmPerTwip + m_.OriginX;
    m_.ScreenY[body] = m_.PosY[body] / m_.KmPerTwip + m_.OriginY;
  }

  // Tracks drawn at the old scale no longer match it.
  f_.surface.Cls();
}

}  // namespace engine
