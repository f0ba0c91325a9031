#pragma once
// The main window's drawing surface: 1024 x 768 pixels addressed in twips (15 to a
// pixel). Dots set outside the surface are dropped; reading outside gives -1. It keeps
// what changed since a view last looked, row by row, so that a view copies and repaints
// only those pixels: the two bodies of a run may be far apart, and the box around
// both would be most of the window.
#include <cstdint>
#include <vector>

#include "forms/kinds.h"

namespace forms {

struct Region {
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

struct Span {
  int left = 0, right = 0;  // pixels, right exclusive
  bool Empty() const { return right <= left; }
};

class Surface {
 public:
  static constexpr int kWidthPx = 1024;
  static constexpr int kHeightPx = 768;
  static constexpr int kTwipsPerPixel = 15;
  static constexpr double kWidthTwips = kWidthPx * kTwipsPerPixel;
  static constexpr double kHeightTwips = kHeightPx * kTwipsPerPixel;

  explicit Surface(Color background = kBlack);

  // Fills the surface with the background; only what was drawn since the last clear
  // changes, and only that is marked.
  void Cls();
  void PSet(double xTwips, double yTwips, Color color);
  // The colour of the pixel under (x, y) twips, or -1 outside the surface.
  int64_t Point(double xTwips, double yTwips) const;

  const Color* Pixels() const { return pixels_.data(); }
  Color Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidthPx + x]; }

  // The box around everything changed since the view last looked.
  const Region& Dirty() const { return dirty_; }
  // The changed pixels of row y (inside Dirty()) as [left, right); empty when none.
  Span DirtySpan(int y) const { return rows_[static_cast<size_t>(y)]; }
  // The view has taken what changed.
  void ClearDirty();
  // Dirty(), then ClearDirty().
  Region TakeDirty();

 private:
  static bool PixelOf(double xTwips, double yTwips, int& x, int& y);
  void Extend(int x, int y);
  void MarkAll();
  static void Widen(Span& span, int left, int right);

  Color background_;
  std::vector<Color> pixels_;
  Region dirty_;
  std::vector<Span> rows_;  // one for each row
  // Of each row, the pixels drawn since the last clear; the rest are the background.
  std::vector<Span> inked_;
};

}  // namespace forms
