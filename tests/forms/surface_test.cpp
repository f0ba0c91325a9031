// The drawing surface: twips to pixels, reads outside, and the region to repaint.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "forms/surface.h"

namespace {

TEST(Surface, TwipsMapToPixelsOf15) {
  forms::Surface s;
  s.TakeDirty();
  s.PSet(29, 44, 0xFF4000);  // pixel (1, 2)
  EXPECT_EQ(s.Pixel(1, 2), 0xFF4000u);
  EXPECT_EQ(s.Point(15, 30), 0xFF4000);
  EXPECT_EQ(s.Point(14, 30), 0);
  forms::Region r = s.TakeDirty();
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 2);
  EXPECT_EQ(r.bottom, 3);
  EXPECT_TRUE(s.TakeDirty().Empty());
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

TEST(Surface, ClsFillsWithTheBackgroundAndMarksEverything) {
  forms::Surface s;
  s.PSet(100, 100, 0x123456);
  s.TakeDirty();
  s.Cls();
  EXPECT_EQ(s.Point(100, 100), 0);
  forms::Region r = s.TakeDirty();
  EXPECT_EQ(r.right - r.left, 1024);
  EXPECT_EQ(r.bottom - r.top, 768);
}

}  // namespace
