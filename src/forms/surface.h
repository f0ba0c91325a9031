#pragma once
// The main window's drawing surface: 1024 x 768 pixels addressed in twips (15 to a
// pixel). Dots set outside the surface are dropped; reading outside gives -1. It keeps
// the region changed since a view last looked, so only that region is repainted.
#include <cstdint>
#include <vector>

#include "forms/kinds.h"

namespace forms {

struct Region {
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

class Surface {
 public:
  static constexpr int kWidthPx = 1024;
  static constexpr int kHeightPx = 768;
  static constexpr int kTwipsPerPixel = 15;
  static constexpr double kWidthTwips = kWidthPx * kTwipsPerPixel;
  static constexpr double kHeightTwips = kHeightPx * kTwipsPerPixel;

  explicit Surface(Color background = kBlack);

  void Cls();
  void PSet(double xTwips, double yTwips, Color color);
  // The colour of the pixel under (x, y) twips, or -1 outside the surface.
  int64_t Point(double xTwips, double yTwips) const;

  Color Background() const { return background_; }
  const Color* Pixels() const { return pixels_.data(); }
  Color Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidthPx + x]; }

  // The region changed since the last call, and empties it.
  Region TakeDirty();

 private:
  static bool PixelOf(double xTwips, double yTwips, int& x, int& y);
  void Extend(int x, int y);

  Color background_;
  std::vector<Color> pixels_;
  Region dirty_;
};

}  // namespace forms
