/*
 * Converts the model's sizes and captions into Qt's terms, rounding twips to whole pixels and
 * turning carriage-return line breaks into line feeds.
 */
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

QString CaptionToQString(const std::string& caption) {
  QString text = ToQString(caption);
  // Pairs go first, so "\r\n" becomes one break and not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace qtview
