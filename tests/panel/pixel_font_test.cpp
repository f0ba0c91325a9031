#include "panel/pixel_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

const std::string kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:/-_";

std::string Shape(const char* const* rows) {
  std::string s;
  for (int r = 0; r < panel::kGlyphHeight; ++r) s += std::string(rows[r]) + "|";
  return s;
}

// Every glyph is well formed, lights something, and differs from every other: a copy
// left behind while typing the table would make two characters read alike.
TEST(PixelFont, EveryGlyphIsWellFormedAndDistinct) {
  std::map<std::string, char> seen;
  for (char c : kCharacters) {
    const char* const* rows = panel::GlyphRows(c);
    ASSERT_NE(rows, nullptr) << c;
    int lit = 0;
    for (int r = 0; r < panel::kGlyphHeight; ++r) {
      ASSERT_EQ(std::strlen(rows[r]), static_cast<size_t>(panel::kGlyphWidth)) << c << " row " << r;
      for (int k = 0; k < panel::kGlyphWidth; ++k) {
        ASSERT_TRUE(rows[r][k] == '#' || rows[r][k] == '.') << c;
        lit += rows[r][k] == '#';
      }
    }
    EXPECT_GT(lit, 0) << c;
    const auto [it, fresh] = seen.emplace(Shape(rows), c);
    EXPECT_TRUE(fresh) << c << " looks like " << it->second;
  }
}

TEST(PixelFont, SmallLettersAreCapitalsAndOthersHaveNoGlyph) {
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(panel::GlyphRows(c), panel::GlyphRows(static_cast<char>(c - 32)));
  for (char c : std::string(" ?\n\x7F")) EXPECT_EQ(panel::GlyphRows(c), nullptr);
}

TEST(PixelFont, TextIsScaledAndClipped) {
  EXPECT_EQ(panel::TextWidth("", 2), 0);
  EXPECT_EQ(panel::TextWidth("AB", 1), 11);
  EXPECT_EQ(panel::TextWidth("AB", 3), 33);

  panel::Picture p = panel::BlankPicture(12, 16, panel::kOpaque);
  panel::DrawText(p, 0, 0, "-", 2, 0xFF0000);
  // "-" lights the fourth row: at scale 2, rows 6 and 7, columns 0 to 9.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(panel::Rgb(p.At(x, y)), (y == 6 || y == 7) && x < 10 ? 0xFF0000u : 0u) << x << "," << y;

  // Writing partly or wholly outside touches only what lies inside.
  panel::Picture q = panel::BlankPicture(12, 16, panel::kOpaque);
  panel::DrawText(q, -8, -4, "W8", 3, 0x00FF00);
  panel::DrawText(q, 10, 14, "HTTP://", 4, 0x00FF00);
  panel::DrawText(q, -1000, 1000, "X", 1, 0x00FF00);
  EXPECT_EQ(q.pixels.size(), 12u * 16u);
  EXPECT_EQ(panel::Rgb(q.At(11, 15)), 0x00FF00u);  // top-left pixel of "H"
}

}  // namespace
