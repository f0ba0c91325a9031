#include "qt/conversions.h"

#include <algorithm>
#include <cmath>

namespace qtview {

int TwipsToPixels(double twips) {
  constexpr double kLimit = 100000.0;  // pixels; far beyond any screen, far inside int
  if (std::isnan(twips)) return 0;
  const double pixels = std::round(twips / 15.0);
  return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

}  // namespace qtview
