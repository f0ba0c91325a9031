// The program's pictures as the windows get them: sizes, colours, transparency, the
// title's lettering and the poster's writing.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <set>
#include <vector>

#include "panel/pictures.h"
#include "qt/picture_images.h"
#include "qt_printers.h"

namespace {

// Warm yellow of some strength: the lettering's gold from pale to deep.
bool IsGold(QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  return r >= 150 && r >= g && g >= b && r - b >= 90 && g >= 90;
}

TEST(PictureImages, EveryDesignPictureHasItsSizeAndIsNotBlank) {
  struct Case {
    const char* id;
    QSize size;
    bool opaque;  // icons are transparent around their planet
  };
  const std::vector<Case> cases = {{"title", {650, 440}, true},
                                   {"star", {20, 20}, true},
                                   {"poster", {445, 625}, true},
                                   {"planet", {32, 32}, false},
                                   {"ringed", {32, 32}, false}};
  for (const Case& c : cases) {
    const QImage image = qtview::PictureImage(c.id).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), c.size) << c.id;
    std::set<QRgb> colours;
    bool allOpaque = true;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb px = image.pixel(x, y);
        if (qAlpha(px) > 0) colours.insert(px & 0xFFFFFF);
        allOpaque = allOpaque && qAlpha(px) == 255;
      }
    }
    EXPECT_GE(colours.size(), 8u) << c.id << ": a picture of a few flat colours at most";
    if (c.opaque) {
      EXPECT_TRUE(allOpaque) << c.id;
    } else {
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.id;
      EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0) << c.id;
      EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255) << c.id;
    }
  }
}

TEST(PictureImages, UnknownNamesShowNothingAndIconsServeAsPointers) {
  for (const char* unknown : {"", "Title", "moon", "poster "}) {
    EXPECT_TRUE(qtview::PictureImage(unknown).isNull()) << unknown;
    EXPECT_EQ(panel::PictureSizeById(unknown).width, 0) << unknown;
    EXPECT_EQ(panel::PictureSizeById(unknown).height, 0) << unknown;
  }
  EXPECT_EQ(qtview::PointerCursor(forms::Pointer::Default).shape(), Qt::ArrowCursor);
  const QCursor ringed = qtview::PointerCursor(forms::Pointer::RingedPlanet);
  EXPECT_EQ(ringed.shape(), Qt::BitmapCursor);
  EXPECT_EQ(ringed.hotSpot(), QPoint(16, 16));
  EXPECT_NE(qtview::PictureImage("planet"), qtview::PictureImage("ringed"));
}

// The lettering is three gold letters side by side, clear of the strip at the top
// where the main window's hint text lies over the picture.
TEST(PictureImages, TitleIsThreeGoldLettersBelowTheHint) {
  const QImage title = qtview::PictureImage("title").convertToFormat(QImage::Format_ARGB32);
  std::vector<int> goldInColumn(title.width(), 0);
  int gold = 0;
  for (int y = 0; y < title.height(); ++y) {
    for (int x = 0; x < title.width(); ++x) {
      if (!IsGold(title.pixel(x, y))) continue;
      ++gold;
      ++goldInColumn[x];
      if (y < 113 && x >= 32 && x < 625) ADD_FAILURE() << "gold under the hint at " << x << "," << y;
    }
  }
  EXPECT_GT(gold, 40000) << "big letters cover a good part of the picture";
  int letters = 0;
  for (int x = 0; x < title.width(); ++x)
    if (goldInColumn[x] > 0 && (x == 0 || goldInColumn[x - 1] == 0)) ++letters;
  EXPECT_EQ(letters, 3);
}

// The site's address is written along the foot, above the bottom rows that the exit
// window's "visit" button covers, and the heading names the stars at the top.
TEST(PictureImages, PosterCarriesItsHeadingAndTheSiteAddress) {
  const QImage poster = qtview::PictureImage("poster").convertToFormat(QImage::Format_ARGB32);
  auto near = [](QRgb c, QRgb to) {
    return std::abs(qRed(c) - qRed(to)) < 24 && std::abs(qGreen(c) - qGreen(to)) < 24 &&
           std::abs(qBlue(c) - qBlue(to)) < 24;
  };
  int address = 0, heading = 0;
  for (int y = 0; y < poster.height(); ++y) {
    for (int x = 0; x < poster.width(); ++x) {
      const QRgb c = poster.pixel(x, y);
      if (near(c, qRgb(0x9F, 0xB8, 0xFF)) && y >= 575) {
        ++address;
        EXPECT_LT(y, 623) << "address under the button at " << x;
      }
      if (near(c, qRgb(0xF0, 0xC0, 0x40)) && y >= 40 && y < 75) ++heading;
    }
  }
  EXPECT_GT(address, 150);
  EXPECT_GT(heading, 150);
}

}  // namespace
