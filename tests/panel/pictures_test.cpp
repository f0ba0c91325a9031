#include "panel/pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "panel/pixel_font.h"

namespace {

using panel::Picture;

uint32_t Alpha(uint32_t argb) { return argb >> 24; }
int Red(uint32_t argb) { return (argb >> 16) & 0xFF; }
int Green(uint32_t argb) { return (argb >> 8) & 0xFF; }
int Blue(uint32_t argb) { return argb & 0xFF; }

// Warm yellow of some strength: the lettering's gold from pale to deep.
// Drawn once per test program: the title takes a while in an unoptimised build.
const Picture& Drawn(const std::string& id) {
  static std::map<std::string, Picture> drawn;
  auto it = drawn.find(id);
  if (it == drawn.end()) it = drawn.emplace(id, panel::PictureById(id)).first;
  return it->second;
}

bool IsGold(uint32_t argb) {
  const int r = Red(argb), g = Green(argb), b = Blue(argb);
  return r >= 150 && r >= g && g >= b && r - b >= 90 && g >= 90;
}

struct Expected {
  const char* id;
  int width, height;
  bool opaque;  // icons are transparent around their planet
};

void PrintTo(const Expected& e, std::ostream* out) { *out << e.id; }

class EveryPicture : public testing::TestWithParam<Expected> {};

TEST_P(EveryPicture, HasItsSizeAndIsNotBlank) {
  const Expected e = GetParam();
  const Picture& p = Drawn(e.id);
  ASSERT_EQ(p.width, e.width);
  ASSERT_EQ(p.height, e.height);
  ASSERT_EQ(p.pixels.size(), static_cast<size_t>(e.width) * e.height);

  std::set<uint32_t> colours;
  for (uint32_t px : p.pixels)
    if (Alpha(px) > 0) colours.insert(panel::Rgb(px));
  EXPECT_GE(colours.size(), 8u) << "a picture of a few flat colours at most";

  if (e.opaque) {
    for (uint32_t px : p.pixels) ASSERT_EQ(Alpha(px), 0xFFu);
  } else {
    EXPECT_EQ(Alpha(p.At(0, 0)), 0u);
    EXPECT_EQ(Alpha(p.At(e.width - 1, e.height - 1)), 0u);
    EXPECT_EQ(Alpha(p.At(e.width / 2, e.height / 2)), 0xFFu);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture,
                         testing::Values(Expected{"title", 650, 440, true}, Expected{"star", 20, 20, true},
                                         Expected{"poster", 445, 625, true}, Expected{"planet", 32, 32, false},
                                         Expected{"ringed", 32, 32, false}),
                         [](const auto& info) { return std::string(info.param.id); });

// Each id gives its picture, and a second drawing comes out the same as the first
// (the view may draw a picture again at any time).
TEST(PictureById, NamedFunctionsAndUnknownIds) {
  EXPECT_EQ(Drawn("title").pixels, panel::TitlePicture().pixels);
  EXPECT_EQ(Drawn("star").pixels, panel::StarPicture().pixels);
  EXPECT_EQ(Drawn("poster").pixels, panel::PosterPicture().pixels);
  EXPECT_EQ(Drawn("planet").pixels, panel::PlanetIcon().pixels);
  EXPECT_EQ(Drawn("ringed").pixels, panel::RingedPlanetIcon().pixels);
  EXPECT_NE(panel::PlanetIcon().pixels, panel::RingedPlanetIcon().pixels);
  for (const char* unknown : {"", "Title", "moon", "poster "}) {
    const Picture p = panel::PictureById(unknown);
    EXPECT_EQ(p.width, 0) << unknown;
    EXPECT_EQ(p.height, 0) << unknown;
    EXPECT_TRUE(p.pixels.empty()) << unknown;
  }
}

// The lettering is three gold letters side by side, clear of the strip at the top
// where the main window's hint text lies over the picture.
TEST(TitlePicture, ThreeGoldLettersBelowTheHint) {
  const Picture& p = Drawn("title");
  std::vector<int> goldInColumn(p.width, 0);
  int gold = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!IsGold(p.At(x, y))) continue;
      ++gold;
      ++goldInColumn[x];
      if (y < 113 && x >= 32 && x < 625) ADD_FAILURE() << "gold under the hint at " << x << "," << y;
    }
  }
  EXPECT_GT(gold, 40000) << "big letters cover a good part of the picture";

  int letters = 0;
  for (int x = 0; x < p.width; ++x)
    if (goldInColumn[x] > 0 && (x == 0 || goldInColumn[x - 1] == 0)) ++letters;
  EXPECT_EQ(letters, 3);
}

// The site's address is written whole, in its own colour, above the bottom rows that
// the exit window's "visit" button covers.
TEST(PosterPicture, CarriesTheSiteAddress) {
  const Picture& p = Drawn("poster");
  const std::string address = QEB_SITE_ADDRESS;
  const int scale = panel::TextWidth(address, 2) <= 425 ? 2 : 1;
  int lit = 0;
  for (char c : address) {
    const char* const* rows = panel::GlyphRows(c);
    ASSERT_NE(rows, nullptr) << "no glyph for '" << c << "'";
    for (int r = 0; r < panel::kGlyphHeight; ++r)
      for (int k = 0; k < panel::kGlyphWidth; ++k) lit += rows[r][k] == '#';
  }

  int written = 0, lowest = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (panel::Rgb(p.At(x, y)) == 0x9FB8FF) {
        ++written;
        lowest = y;
      }
  EXPECT_EQ(written, lit * scale * scale);
  EXPECT_LT(lowest, 623);
}

}  // namespace
