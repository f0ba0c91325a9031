// The design's faces map to installed faces at the design's size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <vector>

#include "qt/fonts.h"
#include "qt_printers.h"

namespace {

TEST(Fonts, EachDesignFaceHasAnInstalledStandIn) {
  struct Case {
    const char* design;
    const char* standIn;
  };
  const std::vector<Case> cases = {
      {"MS Serif", "Liberation Serif"},     {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
      {"MS Sans Serif", "Liberation Sans"}, {"Georgia", "Liberation Serif"},         {"Verdana", "DejaVu Sans"},
      {"georgia ", "Liberation Serif"},     {"Wingdings", "Liberation Sans"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qtview::StandInFace(c.design), c.standIn) << c.design;
    forms::Font font;
    font.face = c.design;
    // The face must really be on the system, or Qt would quietly substitute another.
    EXPECT_EQ(QFontInfo(qtview::QtFont(font)).family(), c.standIn) << c.design;
  }
}

TEST(Fonts, PointSizesBecomePixelsAtNinetySixDotsPerInch) {
  struct Case {
    double points;
    int pixels;
  };
  const std::vector<Case> cases = {{6, 8},  {6.75, 9}, {8.25, 11},         {9.75, 13}, {12, 16},
                                   {0, 11}, {-3, 11},  {std::nan(""), 11}, {1e9, 11}};
  for (const Case& c : cases) {
    forms::Font font;
    font.points = c.points;
    EXPECT_EQ(qtview::QtFont(font).pixelSize(), c.pixels) << c.points;
  }
  forms::Font bold;
  bold.bold = true;
  EXPECT_TRUE(qtview::QtFont(bold).bold());
}

// The body editor's numbers are typed and read digit by digit in the small serif face.
// In a text box each of its digits stands on whole pixels, so it is drawn the same
// wherever it stands in a number (a digit drawn between pixels smears into its
// neighbour's look: a 6 like an 8), and no two digits are drawn alike.
TEST(Fonts, ATextBoxDrawsEachDigitOfTheSmallSerifFaceAlikeWhereverItStands) {
  forms::Font design;
  design.face = "MS Serif";
  design.points = 6.75;
  const QFont font = qtview::QtFont(design, forms::Kind::TextBox);
  const QFontMetricsF metrics(font);
  const qreal scale = qApp->devicePixelRatio();
  const QString number = "0123456789135792468097531864208";  // each digit at several places
  QImage image((QSizeF(metrics.horizontalAdvance(number) + 4, metrics.height() + 2) * scale).toSize(),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(QColor(0x40, 0x30, 0x00));  // as TXTp(0) shows it
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(0xFF, 0xFF, 0x00));
  painter.drawText(QPointF(2, 1 + metrics.ascent()), number);
  painter.end();
  std::map<QChar, QImage> drawn;
  for (qsizetype i = 0; i < number.size(); ++i) {
    const double left = (2 + metrics.horizontalAdvance(number.left(i))) * scale;
    const double width = metrics.horizontalAdvance(number.at(i)) * scale;
    const QImage cell = image.copy(QRect(static_cast<int>(std::floor(left)), 0, static_cast<int>(std::ceil(width)),
                                         image.height()));
    const auto [first, isFirst] = drawn.emplace(number.at(i), cell);
    if (!isFirst) {
      EXPECT_TRUE(cell == first->second) << "digit " << number.at(i).toLatin1() << " at " << i;
    }
  }
  for (auto a = drawn.begin(); a != drawn.end(); ++a) {
    for (auto b = std::next(a); b != drawn.end(); ++b)
      EXPECT_FALSE(a->second == b->second) << a->first.toLatin1() << " and " << b->first.toLatin1() << " alike";
  }
}

}  // namespace
