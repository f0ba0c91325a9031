/*
 * Keeps the 1024 x 768 pixel grid with two records kept row by row: rows_ and the dirty_ box hold
 * what changed since the view last took it, and inked_ holds what was drawn since the last clear.
 * PSet and Cls mark both records. TakeDirty or ClearDirty empties the view's record. The
 * constructor marks everything, so the first look repaints the whole surface.
 */
#include "forms/surface.h"

#include <algorithm>
#include <cmath>

namespace forms {

Surface::Surface(Color background)
    : background_(background),
      pixels_(static_cast<size_t>(kWidthPx) * kHeightPx, background),
      rows_(kHeightPx),
      inked_(kHeightPx) {
  MarkAll();
}

void Surface::Cls() {
  for (int y = 0; y < kHeightPx; ++y) {
    Span& ink = inked_[static_cast<size_t>(y)];
    if (ink.Empty()) continue;
    Color* row = pixels_.data() + static_cast<size_t>(y) * kWidthPx;
    std::fill(row + ink.left, row + ink.right, background_);
    // Marking the first and last inked pixel is enough because Widen and the box keep the minimum
    // and maximum: ink [10, 40) marks 10 and 39, so the row's changed span becomes [10, 40).
    Extend(ink.left, y);
    Extend(ink.right - 1, y);
    ink = {};
  }
}

void Surface::Widen(Span& span, int left, int right) {
  if (span.Empty()) {
    span = {left, right};
  } else {
    span.left = std::min(span.left, left);
    span.right = std::max(span.right, right);
  }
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
  Widen(rows_[static_cast<size_t>(y)], x, x + 1);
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
  Widen(inked_[static_cast<size_t>(y)], x, x + 1);
}

int64_t Surface::Point(double xTwips, double yTwips) const {
  int x, y;
  if (!PixelOf(xTwips, yTwips, x, y)) return -1;
  return pixels_[static_cast<size_t>(y) * kWidthPx + x];
}

void Surface::ClearDirty() {
  // Only rows inside the box can hold a span, since every mark grows the box over its row.
  for (int y = dirty_.top; y < dirty_.bottom; ++y) rows_[static_cast<size_t>(y)] = {};
  dirty_ = {};
}

Region Surface::TakeDirty() {
  Region r = dirty_;
  ClearDirty();
  return r;
}

}  // namespace forms
