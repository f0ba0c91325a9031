// A line put together from its characters must be the line QTextLayout makes of the
// whole text: the same widths and ascent, and the same pixels wherever it is drawn.
#include "qt/held_line.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <random>
#include <string>
#include <vector>

#include "test_fonts.h"

namespace {

// Paints onto a fresh 260 by 40 image with the same dark ground and pale pen each time, so two
// drawings of one text differ only where their glyphs land differently.
QImage Drawn(const std::function<void(QPainter&, const QPointF&)>& draw, const QPointF& at) {
  QImage image(260, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0x20, 0x10, 0x00));
  QPainter p(&image);
  p.setPen(QColor(0xFF, 0xFF, 0x80));
  draw(p, at);
  return image;
}

void ExpectAsWholeLayout(const QString& text, const QFont& font, const std::string& what) {
  QTextLayout whole(text, font);
  QTextOption option = whole.textOption();
  // With IncludeTrailingSpaces the whole layout counts trailing blanks in its width, as the held
  // line must for texts such as " 42 " and "   ".
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  whole.setTextOption(option);
  whole.beginLayout();
  const QTextLine line = whole.createLine();
  whole.endLayout();
  qtview::HeldLine held;
  held.Lay(text, font);
  const std::string where = what + " \"" + text.toStdString() + "\"";
  // Exact equality rather than a tolerance, so even a fraction of a pixel between the widths
  // fails.
  EXPECT_EQ(held.NaturalWidth(), line.naturalTextWidth()) << where;
  EXPECT_EQ(held.Advance(), line.horizontalAdvance()) << where;
  EXPECT_EQ(held.Ascent(), line.ascent()) << where;
  // Whole and fractional origins, such as 10.5 and 7.25,6.75, check that sub-pixel placement
  // rounds the same way for both.
  for (const QPointF at : {QPointF(3, 4), QPointF(10.5, 2), QPointF(7.25, 6.75)}) {
    // The whole layout is drawn with the line's position added, and the held line draws its
    // characters from that same point.
    const QImage expected = Drawn([&](QPainter& p, const QPointF& to) { whole.draw(&p, to); }, at);
    const QImage got = Drawn([&](QPainter& p, const QPointF& to) { held.Draw(p, to); }, at);
    EXPECT_TRUE(expected == got) << where << " at " << at.x() << "," << at.y();
  }
}

// The read-out fonts plus two common sans fonts at 11 and 13 pixels, whose kerning tables differ.
std::vector<QFont> Fonts() {
  std::vector<QFont> fonts = testing_support::ReadOutFonts();
  QFont sans("Liberation Sans");
  sans.setPixelSize(11);
  QFont dejavu("DejaVu Sans");
  dejavu.setPixelSize(13);
  fonts.push_back(sans);
  fonts.push_back(dejavu);
  return fonts;
}

TEST(HeldLine, ReadOutsAndKernedPairsComeOutAsTheWholeLayout) {
  // Kerned pairs (11, AV, "A "), ligatures (fi, ffi), characters from beyond ASCII
  // and spaces at either end.
  const std::vector<QString> texts = {"0",          "11",         "1111.1171", "-1.5E+07", " 42 ",     "AV",
                                      "A Vt",       "Te fi ffi",  "Wg Äy",     "x² km",    "12:34:56", "   ",
                                      "1,234.5 AU", "Period (d)", "LTT",       "Yo, 7.",   "(ÿ) 3.14"};
  for (const QFont& font : Fonts())
    for (const QString& text : texts) ExpectAsWholeLayout(text, font, font.family().toStdString());
}

TEST(HeldLine, MixedCharactersComeOutAsTheWholeLayout) {
  const QString alphabet = "0123456789.,:;-+eE() %/AVWTYafilrtvwxy'\"";
  // Fixed seed 7, so every run checks the same 120 texts per font.
  std::mt19937 random(7);
  for (const QFont& font : Fonts())
    for (int n = 0; n < 120; ++n) {
      QString text;
      // random() % 14 gives 0 to 13, so texts are 1 to 14 characters long.
      const int length = 1 + static_cast<int>(random() % 14);
      for (int i = 0; i < length; ++i) text += alphabet[static_cast<int>(random() % alphabet.size())];
      ExpectAsWholeLayout(text, font, font.family().toStdString());
    }
}

// One HeldLine reused: each Lay replaces the last, so plain ASCII texts are built from characters
// again after a beyond-ASCII or empty one.
TEST(HeldLine, ReadOutsArePutTogetherAndOtherTextsLaidOutWhole) {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  qtview::HeldLine line;
  line.Lay("-12.5E+07", font);
  EXPECT_TRUE(line.FromCharacters());
  line.Lay("Wg Äy", font);  // beyond ASCII
  EXPECT_FALSE(line.FromCharacters());
  line.Lay("", font);
  EXPECT_FALSE(line.FromCharacters());
  line.Lay("0.25", font);
  EXPECT_TRUE(line.FromCharacters());
  // After Clear the width falls back to 0.
  line.Clear();
  EXPECT_EQ(line.NaturalWidth(), 0);
}

}  // namespace
