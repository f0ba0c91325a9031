#include "panel/raster.h"

#include <gtest/gtest.h>

namespace {

// An edge pixel half covered on a transparent icon keeps the shape's own colour and
// gets half alpha: darkening it would leave a dark fringe around a mouse pointer.
TEST(Raster, EdgesOnTransparencyKeepTheirColour) {
  panel::Picture p = panel::BlankPicture(2, 1, 0);
  panel::Paint(p, {0, 0, 2, 1}, panel::Rectangle(0, 0, 1.5, 1), 0x20A0F0);
  EXPECT_EQ(p.At(0, 0), 0xFF20A0F0u);
  EXPECT_EQ(panel::Rgb(p.At(1, 0)), 0x20A0F0u);
  EXPECT_EQ(p.At(1, 0) >> 24, 128u);
}

TEST(Raster, EdgesOnAnOpaqueGroundBlend) {
  panel::Picture p = panel::BlankPicture(1, 1, panel::kOpaque | 0x000000);
  panel::Paint(p, {0, 0, 1, 1}, panel::Rectangle(0, 0, 0.5, 1), 0xFF8040);
  EXPECT_EQ(p.At(0, 0), 0xFF804020u);
}

TEST(Raster, PaintingIsClippedToThePictureAndItsBox) {
  panel::Picture p = panel::BlankPicture(4, 4, panel::kOpaque);
  panel::Paint(p, {-10, -10, 100, 2}, panel::Rectangle(-50, -50, 50, 50), 0xFFFFFF);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(panel::Rgb(p.At(x, y)), y < 2 ? 0xFFFFFFu : 0u);
  panel::Glow(p, -3, 50, 10, 0xFFFFFF);  // wholly outside: nothing to do
  panel::StarField(p, 0, 1);
  panel::Picture empty = panel::BlankPicture(0, 0, 0);
  panel::StarField(empty, 10, 1);
  panel::Glow(empty, 0, 0, 5, 0xFFFFFF);
  EXPECT_TRUE(empty.pixels.empty());
}

TEST(Raster, PolygonFollowsTheEvenOddRule) {
  // A square with a square hole, as one outline running back through the middle.
  const panel::Region frame = panel::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                              {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}});
  EXPECT_TRUE(frame(1, 5));
  EXPECT_FALSE(frame(5, 5));
  EXPECT_FALSE(frame(11, 5));
}

TEST(Raster, MixAndScaleStayInRange) {
  EXPECT_EQ(panel::Mix(0x000000, 0xFFFFFF, 0.5), 0x808080u);
  EXPECT_EQ(panel::Mix(0x102030, 0xFFFFFF, -1), 0x102030u);
  EXPECT_EQ(panel::Mix(0x102030, 0xFFFFFF, 2), 0xFFFFFFu);
  EXPECT_EQ(panel::Scale(0x80FF10, 2), 0xFFFF20u);
  EXPECT_EQ(panel::Scale(0x80FF10, -1), 0u);
}

}  // namespace
