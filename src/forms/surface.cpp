#include "forms/surface.h"

#include <algorithm>
#include <cmath>

namespace forms {

Surface::Surface(Color background)
    : background_(background), pixels_(static_cast<size_t>(kWidthPx) * kHeightPx, background) {
  dirty_ = {0, 0, kWidthPx, kHeightPx};
}

void Surface::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), background_);
  dirty_ = {0, 0, kWidthPx, kHeightPx};
}

bool Surface::PixelOf(double xTwips, double yTwips, int& x, int& y) {
  // NaN fails both comparisons, so it never reaches the conversion.
  if (!(xTwips >= 0 && xTwips < kWidthTwips && yTwips >= 0 && yTwips < kHeightTwips)) return false;
  // Both are 0 or more here, where truncation is the floor.
  x = static_cast<int>(xTwips / kTwipsPerPixel);
  y = static_cast<int>(yTwips / kTwipsPerPixel);
  return true;
}

void Surface::Extend(int x, int y) {
  if (dirty_.Empty()) {
    dirty_ = {x, y, x + 1, y + 1};
    return;
  }
  dirty_.left = std::min(dirty_.left, x);
  dirty_.top = std::min(dirty_.top, y);
  dirty_.right = std::max(dirty_.right, x + 1);
  dirty_.bottom = std::max(dirty_.bottom, y + 1);
}

void Surface::PSet(double xTwips, double yTwips, Color color) {
  int x, y;
  if (!PixelOf(xTwips, yTwips, x, y)) return;
  Color& p = pixels_[static_cast<size_t>(y) * kWidthPx + x];
  if (p == color) return;
  p = color;
  Extend(x, y);
}

int64_t Surface::Point(double xTwips, double yTwips) const {
  int x, y;
  if (!PixelOf(xTwips, yTwips, x, y)) return -1;
  return pixels_[static_cast<size_t>(y) * kWidthPx + x];
}

Region Surface::TakeDirty() {
  Region r = dirty_;
  dirty_ = {};
  return r;
}

}  // namespace forms
