#pragma once
// One line of plain text, left to right, laid out as QTextLayout lays it out, for
// read-outs that change at every frame. Shaping is the costly part of a layout and a
// read-out has few distinct characters: each printable ASCII character is shaped alone
// once per font, and so is each neighbouring pair, with the kerning between its two
// glyphs (the pairs of the characters of numbers all in one layout, others from the
// first text they stand in). A text in which every pair shapes as its two characters
// (no ligature, one font) is put together from them. Any other text is laid out whole.
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

namespace qtview {

class FontShapes;

// Pixels a glyph's coverage may reach past its outline's box: the outline is placed to
// a fraction of a pixel and smoothed over the pixels it touches.
constexpr int kInkReach = 2;

class HeldLine {
 public:
  HeldLine();
  ~HeldLine();
  HeldLine(const HeldLine&) = delete;
  HeldLine& operator=(const HeldLine&) = delete;

  // Lays the text out in the font, as one line however long. A text that is not
  // rewritten (a caption) is laid out whole: learning its characters would cost more.
  void Lay(const QString& text, const QFont& font, bool rewritten = true);
  void Clear();

  // As QTextLine::naturalTextWidth, horizontalAdvance and ascent of the whole layout.
  qreal NaturalWidth() const { return width_; }
  qreal Advance() const { return advance_; }
  qreal Ascent() const { return ascent_; }
  // Whether the text was put together from its characters (for tests).
  bool FromCharacters() const { return !whole_.has_value(); }

  // Draws the line with its top left at topLeft, in the painter's pen; of a line put
  // together from its characters, only the glyphs whose ink may reach the columns
  // from left up to right, which is all a painter clipped to them would show.
  void Draw(QPainter& p, const QPointF& topLeft) const;
  void Draw(QPainter& p, const QPointF& topLeft, int left, int right) const;

  // A glyph as Draw places it.
  struct Placed {
    quint32 index = 0;
    QPointF origin;  // on the baseline
    QRectF ink;      // the box its outline fills
  };
  // The glyphs as Draw(p, topLeft) places them, in place of what placed held; false
  // for a text laid out whole, whose glyphs are not known one by one.
  bool Place(const QPointF& topLeft, std::vector<Placed>& placed) const;

 private:
  bool LayFromCharacters(const QString& text);
  void LayWhole(const QString& text, const QFont& font);

  QFont font_;                          // the font shapes_ was taken for
  std::shared_ptr<FontShapes> shapes_;  // of font_
  std::optional<QTextLayout> whole_;    // a text laid out whole
  // A text put together from its characters; the run points into the vectors.
  std::vector<quint32> glyphs_;
  std::vector<QPointF> positions_;
  std::vector<QRectF> inks_;  // of each glyph, from its origin
  QGlyphRun run_;
  qreal width_ = 0;
  qreal advance_ = 0;
  qreal ascent_ = 0;
};

}  // namespace qtview
