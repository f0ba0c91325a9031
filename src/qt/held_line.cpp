#include "qt/held_line.h"

#include <QHash>
#include <QList>
#include <QRawFont>
#include <QTextLine>
#include <QTextOption>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The characters numbers are written in, with their signs, separators and powers of ten.
constexpr std::u16string_view kNumberCharacters = u"0123456789.,:+-eE ";

// A text in which every ordered pair of the characters stands once, each character
// with itself too: each character is followed by the last one that has not followed it
// yet, from the first character on.
QString EveryPairOnce(std::u16string_view characters) {
  std::vector<std::size_t> followersLeft(characters.size(), characters.size());
  QString text{QChar(characters[0])};
  std::size_t at = 0;
  while (followersLeft[at] > 0) {
    at = --followersLeft[at];
    text += QChar(characters[at]);
  }
  return text;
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
  // advance; false when the pair shapes otherwise than its two characters alone. A
  // pair not known yet is learnt with the others of the text it stands in, from one
  // layout of that text (unless textTried says that was tried), else alone.
  bool Kerning(char16_t a, char16_t b, const QString& text, bool& textTried, qreal& kerning) {
    Pair& pair = PairOf(a, b);
    if (pair.known == Known::Unknown) {
      if (!numberPairsTried_) {
        numberPairsTried_ = true;
        LearnPairsFrom(EveryPairOnce(kNumberCharacters));
      }
      if (pair.known == Known::Unknown && !textTried) {
        textTried = true;
        LearnPairsFrom(text);
      }
      if (pair.known == Known::Unknown) {
        const QChar both[] = {QChar(a), QChar(b)};
        LearnPairsFrom(QString(both, 2));
      }
      if (pair.known == Known::Unknown) pair.known = Known::No;
    }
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

  Pair& PairOf(char16_t a, char16_t b) { return pairs_[(a - kFirst) * kCount + (b - kFirst)]; }

  // Learns the pairs of neighbouring characters in text not known yet from one layout
  // of it, in place of one layout for each pair as it first comes; nothing when the
  // text shapes otherwise than its characters alone, with kerning between them.
  void LearnPairsFrom(const QString& text) {
    if (text.size() < 2) return;
    std::vector<const Glyph*> glyphs;
    for (const QChar c : text) {
      glyphs.push_back(Of(c.unicode()));
      if (glyphs.back() == nullptr) return;
    }
    QTextLayout layout(text, font_);
    LayOut(layout);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != rawFont_) return;
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (indexes.size() != text.size() || positions[0] != glyphs[0]->offset) return;
    std::vector<std::int16_t> kernings(glyphs.size() - 1);
    qreal advance = glyphs[0]->advance;
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
      const auto at = static_cast<qsizetype>(i);
      if (indexes[at] != glyphs[i]->index || positions[at].y() != glyphs[i]->offset.y()) return;
      const qreal kerning = positions[at].x() - glyphs[i]->offset.x() - advance;
      if (!(std::abs(kerning) < 256) || kerning * 64 != std::round(kerning * 64)) return;
      kernings[i - 1] = static_cast<std::int16_t>(kerning * 64);
      advance += kerning + glyphs[i]->advance;
    }
    const QTextLine line = layout.lineAt(0);
    if (line.ascent() != ascent_ || line.horizontalAdvance() != advance ||
        line.naturalTextWidth() != advance + glyphs.back()->overhang)
      return;
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
      const auto at = static_cast<qsizetype>(i);
      Pair& pair = PairOf(text[at].unicode(), text[at + 1].unicode());
      if (pair.known == Known::Unknown) pair = {Known::Yes, kernings[i]};
    }
  }

  QFont font_;
  QRawFont rawFont_;
  qreal ascent_ = 0;
  std::array<Entry, kCount> glyphs_{};
  std::array<Pair, kCount * kCount> pairs_{};
  // Whether the pairs of the characters numbers are written in, which every read-out
  // needs, were learnt all at once.
  bool numberPairsTried_ = false;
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
  bool textTried = false;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    const FontShapes::Glyph* glyph = shapes_->Of(c);
    if (glyph == nullptr) return false;
    if (previous != nullptr) {
      qreal kerning = 0;
      if (!shapes_->Kerning(previousChar, c, text, textTried, kerning)) return false;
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
