// The project's pictures reach Qt unchanged: sizes, colours and transparency.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <vector>

#include "panel/pictures.h"
#include "qt/picture_images.h"

namespace {

TEST(PictureImages, EveryDesignPictureArrivesPixelForPixel) {
  struct Case {
    const char* id;
    QSize size;
  };
  const std::vector<Case> cases = {
      {"title", {650, 440}}, {"star", {20, 20}}, {"poster", {445, 625}}, {"planet", {32, 32}}, {"ringed", {32, 32}}};
  for (const Case& c : cases) {
    const QImage image = qtview::PictureImage(c.id);
    ASSERT_EQ(image.size(), c.size) << c.id;
    const panel::Picture picture = panel::PictureById(c.id);
    // A handful of pixels across the picture, corners and centre included.
    for (const QPoint p : {QPoint(0, 0), QPoint(c.size.width() - 1, c.size.height() - 1),
                           QPoint(c.size.width() / 2, c.size.height() / 2), QPoint(c.size.width() / 3, 7)}) {
      EXPECT_EQ(image.pixel(p), picture.At(p.x(), p.y())) << c.id << " at " << p.x() << "," << p.y();
    }
  }
}

TEST(PictureImages, IconsKeepTheirTransparencyAndUnknownNamesShowNothing) {
  const QImage planet = qtview::PictureImage("planet");
  EXPECT_EQ(qAlpha(planet.pixel(0, 0)), 0);  // clear around the planet
  EXPECT_EQ(qAlpha(planet.pixel(16, 16)), 255);
  EXPECT_TRUE(qtview::PictureImage("no such picture").isNull());
  EXPECT_TRUE(qtview::PictureImage("").isNull());
  EXPECT_EQ(qtview::PointerCursor(forms::Pointer::Default).shape(), Qt::ArrowCursor);
  const QCursor ringed = qtview::PointerCursor(forms::Pointer::RingedPlanet);
  EXPECT_EQ(ringed.shape(), Qt::BitmapCursor);
  EXPECT_EQ(ringed.hotSpot(), QPoint(16, 16));
}

}  // namespace
