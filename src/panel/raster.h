#pragma once
// A small software painter for the pictures the program draws itself: a pixel
// buffer, shapes given as "is this point inside" tests, smooth edges by sampling
// each pixel several times, soft glows and a field of stars. No toolkit involved,
// so the pictures are the same on every platform and can be tested headless.
#include <cstdint>
#include <functional>
#include <vector>

namespace panel {

// Pixels row by row from the top-left, each 0xAARRGGBB (not premultiplied).
// Opaque pictures have alpha 0xFF everywhere; the icons are transparent around
// their planet so they can serve as mouse pointers.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFFu; }

Picture BlankPicture(int width, int height, uint32_t argb);

// A point test in pixel coordinates: (0.5, 0.5) is the centre of the top-left pixel.
using Region = std::function<bool(double x, double y)>;
// The colour (0xRRGGBB) at a point, for gradients and shading.
using Shade = std::function<uint32_t(double x, double y)>;

// The pixels a painting may touch; anything outside the picture is clipped.
struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

// Paints the region over what is there; each pixel is covered in proportion to how
// many of its 4 x 4 samples fall inside.
void Paint(Picture& picture, Box box, const Region& region, const Shade& shade);
void Paint(Picture& picture, Box box, const Region& region, uint32_t rgb);

// The point tests of the ready-made regions, for drawings that combine many of them
// sample by sample without a call through a Region each time.
inline bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}
inline bool InRectangle(double x, double y, double left, double top, double right, double bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}
inline bool OnStroke(double x, double y, double x1, double y1, double x2, double y2, double halfWidth) {
  const double vx = x2 - x1, vy = y2 - y1;
  const double length2 = vx * vx + vy * vy;
  double t = length2 > 0 ? ((x - x1) * vx + (y - y1) * vy) / length2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double dx = x - (x1 + t * vx), dy = y - (y1 + t * vy);
  return dx * dx + dy * dy <= halfWidth * halfWidth;
}

// Ready-made regions.
Region Ellipse(double cx, double cy, double rx, double ry);
Region Rectangle(double left, double top, double right, double bottom);
// A straight stroke with round ends.
Region Stroke(double x1, double y1, double x2, double y2, double halfWidth);
// Inside by the even-odd rule.
Region Polygon(std::vector<std::pair<double, double>> corners);

// Adds light that fades from full at the centre to none at the radius.
void Glow(Picture& picture, double cx, double cy, double radius, uint32_t rgb);

// Scatters stars of varied brightness and tint; the same seed gives the same sky.
void StarField(Picture& picture, int count, uint32_t seed);

// Linear blend of two colours, t from 0 (a) to 1 (b), clamped.
uint32_t Mix(uint32_t a, uint32_t b, double t);
// A colour scaled in brightness by f (clamped at white).
uint32_t Scale(uint32_t rgb, double f);

}  // namespace panel
