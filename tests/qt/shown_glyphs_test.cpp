// A held line rewritten with a new text repaints only the box Take gives: every pixel
// in which the two lines differ, drawn where they are drawn, must lie in it.
#include "qt/shown_glyphs.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <random>
#include <string>
#include <vector>

#include "test_fonts.h"

namespace {

using qtview::HeldLine;
using qtview::ShownGlyphs;

QImage Drawn(const HeldLine& line, const QPointF& at) {
  QImage image(240, 40, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x10, 0x00));
  QPainter p(&image);
  p.setPen(QColor(0xFF, 0xFF, 0x80));
  line.Draw(p, at);
  return image;
}

// Every pixel in which the two pictures differ lies within the box.
void ExpectChangesWithin(const QImage& before, const QImage& after, const QRect& box, const std::string& what) {
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) && !box.contains(x, y)) {
        ADD_FAILURE() << what << ": pixel " << x << "," << y << " changed, outside " << box.x() << "," << box.y() << " "
                      << box.width() << "x" << box.height();
        return;
      }
}

std::vector<QFont> Fonts() {
  std::vector<QFont> fonts = testing_support::ReadOutFonts();
  QFont italic("Liberation Serif");
  italic.setPixelSize(17);
  italic.setItalic(true);
  fonts.push_back(italic);
  QFont dejavu("DejaVu Sans");
  dejavu.setPixelSize(13);
  fonts.push_back(dejavu);
  return fonts;
}

// A read-out as the program rewrites it: some of its last characters changed, now and
// then a sign or a length.
QString Rewritten(const QString& text, std::mt19937& random) {
  const QString digits = "0123456789";
  QString next = text;
  const int changed = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < changed && i < next.size(); ++i) {
    QChar& c = next[next.size() - 1 - i];
    if (c.isDigit()) c = digits[static_cast<int>(random() % 10)];
  }
  switch (random() % 6) {
    case 0: return next.startsWith('-') ? next.mid(1) : "-" + next;
    case 1: return next + digits[static_cast<int>(random() % 10)];
    case 2: return next.left(next.size() - 1);
    default: return next;
  }
}

TEST(ShownGlyphs, ANewTextChangesNothingOutsideItsBox) {
  std::mt19937 random(11);
  const std::vector<QString> starts = {"1234.5678", "-0.00031", "1.5E+07", "12:34:56", "AV 11.7", "Te 4.2 fi"};
  for (const QFont& font : Fonts())
    for (const QString& start : starts)
      for (const QPointF start_at : {QPointF(33, 4), QPointF(40.5, 2), QPointF(37.25, 6.75)}) {
        HeldLine before;
        HeldLine after;
        before.Lay(start, font);
        QPointF at = start_at;
        ShownGlyphs shown;
        shown.Take(before, at);
        QString text = start;
        for (int n = 0; n < 12; ++n) {
          const QString next = Rewritten(text, random);
          after.Lay(next, font);
          // Every other time the line keeps its right end where it was, as when aligned right.
          const QPointF afterAt = n % 2 == 0 ? at : at + QPointF(before.Advance() - after.Advance(), 0);
          const std::optional<QRect> box = shown.Take(after, afterAt);
          const std::string what =
              font.family().toStdString() + " \"" + text.toStdString() + "\" to \"" + next.toStdString() + "\"";
          if (before.FromCharacters() && after.FromCharacters()) {
            ASSERT_TRUE(box.has_value()) << what;
            ExpectChangesWithin(Drawn(before, at), Drawn(after, afterAt), *box, what);
          } else {
            EXPECT_FALSE(box.has_value()) << what;
          }
          before.Lay(next, font);
          text = next;
          at = afterAt;
        }
      }
}

TEST(ShownGlyphs, OnlyLinesPutTogetherFromTheirGlyphsAreCompared) {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  HeldLine line;
  ShownGlyphs shown;
  line.Lay("1234.5678", font);
  EXPECT_FALSE(shown.Take(line, {2, 3}).has_value());  // nothing shown before
  const std::optional<QRect> same = shown.Take(line, {2, 3});
  ASSERT_TRUE(same.has_value());
  EXPECT_TRUE(same->isEmpty());
  line.Lay("1234.5679", font);
  const std::optional<QRect> last = shown.Take(line, {2, 3});
  ASSERT_TRUE(last.has_value());
  EXPECT_GT(last->left(), 2 + line.Advance() * 3 / 4);  // the last digit's box
  EXPECT_LE(last->right(), 2 + qRound(line.NaturalWidth()) + 3);
  // From the top of a digit's ink to the baseline, as far as ink may reach: not the
  // line's whole height with the room for descenders below.
  EXPECT_GE(last->top(), 3 + qRound(line.Ascent()) - QFontMetrics(font).capHeight() - 3);
  EXPECT_LE(last->bottom(), 3 + qRound(line.Ascent()) + 2);
  line.Lay("1234.5679", font);
  const std::optional<QRect> moved = shown.Take(line, {3, 3});
  ASSERT_TRUE(moved.has_value());
  EXPECT_LE(moved->left(), 2);
  line.Lay("Wg Äy", font);  // laid out whole
  EXPECT_FALSE(shown.Take(line, {3, 3}).has_value());
  line.Lay("0.25", font);
  EXPECT_FALSE(shown.Take(line, {3, 3}).has_value());
  shown.Forget();
  EXPECT_FALSE(shown.Take(line, {3, 3}).has_value());
}

}  // namespace
