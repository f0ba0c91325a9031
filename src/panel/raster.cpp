/*
 * Paints into a Picture by point sampling: Paint clips the Box to the picture, asks the Region at
 * 16 points per pixel and blends the Shade's colour at the pixel centre, using the share of hits
 * as coverage. Glow and StarField add light instead of covering what is there, and Pack clamps
 * each channel to 0..255, so added light saturates at white.
 */
#include "panel/raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace panel {

namespace {

constexpr int kSamples = 4;  // per side of a pixel

uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFFu; }

// Rounds and clamps each channel, so sums from AddLight or Scale saturate instead of spilling into
// the next byte.
uint32_t Pack(double a, double r, double g, double b) {
  auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Source-over compositing of an opaque colour with the given coverage.
void Blend(uint32_t& pixel, uint32_t rgb, double coverage) {
  // Over an opaque pixel (dstA 1) each channel becomes rgb*coverage + pixel*(1-coverage); over a
  // transparent one (dstA 0) the colour stays rgb and only alpha takes the coverage, so edges on a
  // clear icon keep their colour.
  const double dstA = Channel(pixel, 24) / 255.0;
  const double outA = coverage + dstA * (1 - coverage);
  // Only zero coverage over a transparent pixel gets here; the division below needs outA above 0.
  if (outA <= 0) return;
  auto mix = [&](int shift) {
    return (Channel(rgb, shift) * coverage + Channel(pixel, shift) * dstA * (1 - coverage)) / outA;
  };
  pixel = Pack(outA * 255, mix(16), mix(8), mix(0));
}

// Adds light to a pixel, keeping its alpha at least as strong as the light.
void AddLight(uint32_t& pixel, uint32_t rgb, double strength) {
  auto add = [&](int shift) { return Channel(pixel, shift) + Channel(rgb, shift) * strength; };
  // Alpha takes the larger of pixel and light, so glow shows on transparent pixels.
  const double alpha = std::max<double>(Channel(pixel, 24), strength * 255);
  pixel = Pack(alpha, add(16), add(8), add(0));
}

}  // namespace

Picture BlankPicture(int width, int height, uint32_t argb) {
  Picture p;
  p.width = std::max(width, 0);
  p.height = std::max(height, 0);
  p.pixels.assign(static_cast<size_t>(p.width) * p.height, argb);
  return p;
}

void Paint(Picture& picture, Box box, const Region& region, const Shade& shade) {
  const int left = std::max(box.left, 0), top = std::max(box.top, 0);
  const int right = std::min(box.right, picture.width), bottom = std::min(box.bottom, picture.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (region(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
      if (hits == 0) continue;
      // E.g. 10 hits of 16 give coverage 0.625; the colour is asked once, at the pixel centre.
      Blend(picture.pixels[static_cast<size_t>(y) * picture.width + x], shade(x + 0.5, y + 0.5),
            static_cast<double>(hits) / (kSamples * kSamples));
    }
  }
}

void Paint(Picture& picture, Box box, const Region& region, uint32_t rgb) {
  Paint(picture, box, region, [rgb](double, double) { return rgb; });
}

Region Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) { return InEllipse(x, y, cx, cy, rx, ry); };
}

Region Rectangle(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return InRectangle(x, y, left, top, right, bottom); };
}

Region Stroke(double x1, double y1, double x2, double y2, double halfWidth) {
  return [=](double x, double y) { return OnStroke(x, y, x1, y1, x2, y2, halfWidth); };
}

Region Polygon(std::vector<std::pair<double, double>> corners) {
  return [corners = std::move(corners)](double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const auto [xi, yi] = corners[i];
      const auto [xj, yj] = corners[j];
      // Only edges that straddle the point's row count, which also rules out a division by yj - yi
      // = 0; a crossing counts where the edge cuts that row to the right of the point.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

void Glow(Picture& picture, double cx, double cy, double radius, uint32_t rgb) {
  const int left = std::max(static_cast<int>(cx - radius), 0);
  const int right = std::min(static_cast<int>(cx + radius) + 1, picture.width);
  const int top = std::max(static_cast<int>(cy - radius), 0);
  const int bottom = std::min(static_cast<int>(cy + radius) + 1, picture.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      // Squared falloff: a pixel centre at half the radius gets 0.25 of the light.
      const double fade = (1 - d) * (1 - d);
      AddLight(picture.pixels[static_cast<size_t>(y) * picture.width + x], rgb, fade);
    }
  }
}

void StarField(Picture& picture, int count, uint32_t seed) {
  if (picture.width <= 0 || picture.height <= 0) return;
  uint32_t state = seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;  // the low bits of this generator repeat quickly
  };
  constexpr uint32_t kTints[] = {0xFFFFFF, 0xCCDDFF, 0xFFF4E0, 0xFFE8C8, 0xBFD0FF};
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(next() % static_cast<uint32_t>(picture.width));
    const int y = static_cast<int>(next() % static_cast<uint32_t>(picture.height));
    const uint32_t tint = kTints[next() % 5];
    // Brightness spans 0.25 to 0.99925, e.g. a draw of 500 gives 0.625; only stars above 0.9 get a
    // glow.
    const double brightness = 0.25 + (next() % 1000) / 1000.0 * 0.75;
    Blend(picture.pixels[static_cast<size_t>(y) * picture.width + x], Scale(tint, brightness), 1);
    if (brightness > 0.9) Glow(picture, x + 0.5, y + 0.5, 2.5, Scale(tint, 0.6));
  }
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [&](int shift) { return Channel(a, shift) * (1 - t) + Channel(b, shift) * t; };
  // Alpha is packed as 0 and masked off by Rgb, so the result is plain 0xRRGGBB.
  return Rgb(Pack(0, mix(16), mix(8), mix(0)));
}

uint32_t Scale(uint32_t rgb, double f) {
  f = std::max(f, 0.0);
  return Rgb(Pack(0, Channel(rgb, 16) * f, Channel(rgb, 8) * f, Channel(rgb, 0) * f));
}

}  // namespace panel
