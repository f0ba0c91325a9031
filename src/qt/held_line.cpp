#include "qt/held_line.h"

#include <QHash>
#include <QList>
#include <QRawFont>
#include <QTextLine>
#include <QTextOption>
#include <array>
#include <cmath>
#include <cstdint>

#include "qt/application_cache.h"

namespace qtview {

namespace {

// The characters shaped alone: printable ASCII, which is what read-outs are made of.
constexpr char16_t kFirst = 0x20;
constexpr char16_t kLast = 0x7E;
constexpr int kCount = kLast - kFirst + 1;

bool Shapeable(char16_t c) { return c >= kFirst && c <= kLast; }

void LayOut(QTextLayout& layout) {
  QTextOption option = layout.textOption();
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

}  // namespace

// What the characters of one font shape to, alone and in pairs, learnt as they come.
class FontShapes {
 public:
  explicit FontShapes(const QFont& font) : font_(font) {}

  struct Glyph {
    quint32 index = 0;
    QPointF offset;      // from the character's start on the line's top
    qreal advance = 0;   // to the next character's start
    qreal overhang = 0;  // of its ink past the advance, when it ends a line
    QRectF ink;          // the box its outline fills, from its origin on the baseline
  };

  // The character shaped alone; null when it cannot be put together with others.
  const Glyph* Of(char16_t c) {
    if (!Shapeable(c)) return nullptr;
    Entry& entry = glyphs_[c - kFirst];
    if (entry.known == Known::Unknown) entry.known = Learn(c, entry.glyph) ? Known::Yes : Known::No;
    return entry.known == Known::Yes ? &entry.glyph : nullptr;
  }

  // How much closer (less than 0) or further b's glyph stands after a's than a's
  // advance; false when the pair shapes otherwise than its two characters alone.
  bool Kerning(char16_t a, char16_t b, qreal& kerning) {
    Pair& pair = pairs_[(a - kFirst) * kCount + (b - kFirst)];
    if (pair.known == Known::Unknown) pair.known = LearnPair(a, b, pair.kerning64) ? Known::Yes : Known::No;
    kerning = pair.kerning64 / 64.0;
    return pair.known == Known::Yes;
  }

  const QRawFont& RawFont() const { return rawFont_; }
  qreal Ascent() const { return ascent_; }

 private:
  enum class Known : unsigned char { Unknown, Yes, No };
  struct Entry {
    Known known = Known::Unknown;
    Glyph glyph;
  };
  struct Pair {
    Known known = Known::Unknown;
    std::int16_t kerning64 = 0;  // in 64ths of a pixel, as Qt places glyphs
  };

  bool Learn(char16_t c, Glyph& glyph) {
    QTextLayout layout(QString(QChar(c)), font_);
    LayOut(layout);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return false;
    const QTextLine line = layout.lineAt(0);
    // Every character must come from one font with one ascent: the first sets them.
    if (!rawFont_.isValid()) {
      rawFont_ = runs[0].rawFont();
      ascent_ = line.ascent();
    }
    if (runs[0].rawFont() != rawFont_ || line.ascent() != ascent_) return false;
    glyph.index = runs[0].glyphIndexes()[0];
    glyph.offset = runs[0].positions()[0];
    glyph.advance = line.horizontalAdvance();
    glyph.overhang = line.naturalTextWidth() - line.horizontalAdvance();
    glyph.ink = rawFont_.boundingRect(glyph.index);
    return true;
  }

  bool LearnPair(char16_t a, char16_t b, std::int16_t& kerning64) {
    const Glyph* first = Of(a);
    const Glyph* second = Of(b);
    if (first == nullptr || second == nullptr) return false;
    const QChar both[] = {QChar(a), QChar(b)};
    QTextLayout layout(QString(both, 2), font_);
    LayOut(layout);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != rawFont_) return false;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (indexes.size() != 2 || indexes[0] != first->index || indexes[1] != second->index) return false;
    if (positions[0] != first->offset || positions[1].y() != second->offset.y()) return false;
    const qreal kerning = positions[1].x() - second->offset.x() - first->advance;
    if (!(std::abs(kerning) < 256) || kerning * 64 != std::round(kerning * 64)) return false;
    kerning64 = static_cast<std::int16_t>(kerning * 64);
    const QTextLine line = layout.lineAt(0);
    const qreal advance = first->advance + kerning + second->advance;
    return line.ascent() == ascent_ && line.horizontalAdvance() == advance &&
           line.naturalTextWidth() == advance + second->overhang;
  }

  QFont font_;
  QRawFont rawFont_;
  qreal ascent_ = 0;
  std::array<Entry, kCount> glyphs_{};
  std::array<Pair, kCount * kCount> pairs_{};
};

namespace {

// One set of shapes per font, shared by every line in it.
std::shared_ptr<FontShapes> ShapesOf(const QFont& font) {
  auto& known = ApplicationCache<QHash<QFont, std::shared_ptr<FontShapes>>>();
  // A bound on what fitted fonts may add; lines hold on to the shapes they use.
  if (known.size() >= 64) known.clear();
  std::shared_ptr<FontShapes>& shapes = known[font];
  if (!shapes) shapes = std::make_shared<FontShapes>(font);
  return shapes;
}

}  // namespace

HeldLine::HeldLine() = default;
HeldLine::~HeldLine() = default;

void HeldLine::Lay(const QString& text, const QFont& font, bool rewritten) {
  if (rewritten && (!shapes_ || font != font_)) {
    font_ = font;
    shapes_ = ShapesOf(font);
  }
  if (rewritten && LayFromCharacters(text)) {
    whole_.reset();
  } else {
    LayWhole(text, font);
  }
}

void HeldLine::Clear() {
  whole_.reset();
  run_ = QGlyphRun();
  glyphs_.clear();
  positions_.clear();
  inks_.clear();
  width_ = advance_ = ascent_ = 0;
}

bool HeldLine::LayFromCharacters(const QString& text) {
  if (text.isEmpty()) return false;
  glyphs_.clear();
  positions_.clear();
  inks_.clear();
  qreal x = 0;
  const FontShapes::Glyph* previous = nullptr;
  char16_t previousChar = 0;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    const FontShapes::Glyph* glyph = shapes_->Of(c);
    if (glyph == nullptr) return false;
    if (previous != nullptr) {
      qreal kerning = 0;
      if (!shapes_->Kerning(previousChar, c, kerning)) return false;
      x += previous->advance + kerning;
    }
    glyphs_.push_back(glyph->index);
    positions_.emplace_back(x + glyph->offset.x(), glyph->offset.y());
    inks_.push_back(glyph->ink);
    previous = glyph;
    previousChar = c;
  }
  advance_ = x + previous->advance;
  width_ = advance_ + previous->overhang;
  ascent_ = shapes_->Ascent();
  run_.setRawFont(shapes_->RawFont());
  run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
  return true;
}

void HeldLine::LayWhole(const QString& text, const QFont& font) {
  whole_.emplace(text, font);
  LayOut(*whole_);
  const QTextLine line = whole_->lineAt(0);
  width_ = line.naturalTextWidth();
  advance_ = line.horizontalAdvance();
  ascent_ = line.ascent();
}

void HeldLine::Draw(QPainter& p, const QPointF& topLeft) const {
  if (whole_) {
    whole_->draw(&p, topLeft);
  } else {
    p.drawGlyphRun(topLeft, run_);
  }
}

void HeldLine::Draw(QPainter& p, const QPointF& topLeft, int left, int right) const {
  if (whole_) {
    whole_->draw(&p, topLeft);
    return;
  }
  const auto reaches = [&](std::size_t i) {
    const qreal x = topLeft.x() + positions_[i].x();
    return x + inks_[i].right() + kInkReach > left && x + inks_[i].left() - kInkReach < right;
  };
  std::size_t first = 0;
  while (first < glyphs_.size() && !reaches(first)) ++first;
  std::size_t end = glyphs_.size();
  while (end > first && !reaches(end - 1)) --end;
  if (first == end) return;
  if (first == 0 && end == glyphs_.size()) {
    p.drawGlyphRun(topLeft, run_);
    return;
  }
  QGlyphRun part;
  part.setRawFont(run_.rawFont());
  part.setRawData(glyphs_.data() + first, positions_.data() + first, static_cast<int>(end - first));
  p.drawGlyphRun(topLeft, part);
}

bool HeldLine::Place(const QPointF& topLeft, std::vector<Placed>& placed) const {
  placed.clear();
  if (whole_) return false;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) placed.push_back({glyphs_[i], topLeft + positions_[i], inks_[i]});
  return true;
}

}  // namespace qtview
