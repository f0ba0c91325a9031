#include "forms/surface.h"

#include <algorithm>
#include <cmath>

namespace forms {

Surface::Surface(Color background)
    : background_(background), pixels_(static_cast<size_t>(kWidthPx) * kHeightPx, background), rows_(kHeightPx) {
  MarkAll();
}

void Surface::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), background_);
  MarkAll();
}

void Surface::MarkAll() {
  dirty_ = {0, 0, kWidthPx, kHeightPx};
  std::fill(rows_.begin(), rows_.end(), Span{0, kWidthPx});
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
  Span& row = rows_[static_cast<size_t>(y)];
  if (row.Empty()) {
    row = {x, x + 1};
  } else {
    row.left = std::min(row.left, x);
    row.right = std::max(row.right, x + 1);
  }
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

void Surface::ClearDirty() {
  for (int y = dirty_.top; y < dirty_.bottom; ++y) rows_[static_cast<size_t>(y)] = {};
  dirty_ = {};
}

Region Surface::TakeDirty() {
  Region r = dirty_;
  ClearDirty();
  return r;
}

}  // namespace forms
