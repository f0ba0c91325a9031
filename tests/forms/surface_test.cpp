// The drawing surface: twips to pixels, reads outside, and the region to repaint.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "forms/surface.h"
#include "sim/printers.h"

namespace {

using testing_support::Hex;

TEST(Surface, TwipsMapToPixelsOf15) {
  forms::Surface s;
  s.TakeDirty();
  s.PSet(29, 44, 0xFF4000);  // pixel (1, 2)
  EXPECT_EQ(Hex(s.Pixel(1, 2)), Hex(0xFF4000u));
  EXPECT_EQ(s.Point(15, 30), 0xFF4000);
  EXPECT_EQ(s.Point(14, 30), 0);
  forms::Region r = s.TakeDirty();
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 2);
  EXPECT_EQ(r.bottom, 3);
  EXPECT_TRUE(s.TakeDirty().Empty());
}

TEST(Surface, EachRowKeepsOnlyItsOwnChangedPixels) {
  forms::Surface s;
  s.TakeDirty();
  s.PSet(10 * 15, 5 * 15, 0xFFFFFF);
  s.PSet(900 * 15, 700 * 15, 0xFFFFFF);
  s.PSet(20 * 15, 5 * 15, 0xFFFFFF);
  s.PSet(30 * 15, 6 * 15, 0);  // already the background: no change
  const forms::Region box = s.Dirty();
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 5);
  EXPECT_EQ(box.right, 901);
  EXPECT_EQ(box.bottom, 701);
  for (int y = box.top; y < box.bottom; ++y) {
    const forms::Span span = s.DirtySpan(y);
    if (y == 5) {
      EXPECT_EQ(span.left, 10);
      EXPECT_EQ(span.right, 21);
    } else if (y == 700) {
      EXPECT_EQ(span.left, 900);
      EXPECT_EQ(span.right, 901);
    } else {
      ASSERT_TRUE(span.Empty()) << y;
    }
  }
  s.ClearDirty();
  EXPECT_TRUE(s.Dirty().Empty());
  EXPECT_TRUE(s.DirtySpan(5).Empty());
  EXPECT_TRUE(s.DirtySpan(700).Empty());
}

TEST(Surface, OutsideIsIgnoredAndReadsMinusOne) {
  forms::Surface s;
  s.TakeDirty();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double x : {-1.0, 15360.0, 1e300, nan}) {
    s.PSet(x, 10, 0xFFFFFF);
    EXPECT_EQ(s.Point(x, 10), -1);
  }
  EXPECT_TRUE(s.TakeDirty().Empty());
}

TEST(Surface, ClsFillsWithTheBackgroundAndMarksOnlyWhatWasDrawn) {
  forms::Surface s;
  s.PSet(100 * 15, 40 * 15, 0x123456);
  s.PSet(300 * 15, 40 * 15, 0x00FF00);
  s.PSet(5 * 15, 600 * 15, 0xFFFFFF);
  s.TakeDirty();
  s.Cls();
  // Every pixel is the background again; what changed is what had been drawn.
  for (int y = 0; y < forms::Surface::kHeightPx; ++y)
    for (int x = 0; x < forms::Surface::kWidthPx; ++x) ASSERT_EQ(Hex(s.Pixel(x, y)), Hex(0u)) << x << "," << y;
  const forms::Region r = s.Dirty();
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right, 301);
  EXPECT_EQ(r.bottom, 601);
  EXPECT_EQ(s.DirtySpan(40).left, 100);
  EXPECT_EQ(s.DirtySpan(40).right, 301);
  EXPECT_TRUE(s.DirtySpan(41).Empty());
  EXPECT_EQ(s.DirtySpan(600).left, 5);
  EXPECT_EQ(s.DirtySpan(600).right, 6);
  s.TakeDirty();
  // A clear surface stays as it is.
  s.Cls();
  EXPECT_TRUE(s.Dirty().Empty());
  // A dot drawn in the background colour over a drawn one is cleared as well.
  s.PSet(7 * 15, 9 * 15, 0xABCDEF);
  s.PSet(7 * 15, 9 * 15, 0);
  s.PSet(8 * 15, 9 * 15, 0xABCDEF);
  s.Cls();
  EXPECT_EQ(Hex(s.Pixel(8, 9)), Hex(0u));
}

}  // namespace
