/*
 * Finds the pixels a held line's repaint must cover. Take places the new line into the spare
 * vector and swaps it with the shown one, so the vector of the line before is reused for the next
 * call. It then drops the glyphs both lines share at their start and end, and unites the ink of
 * what is left in both. UpdateChanged turns that answer into a repaint.
 */
#include "qt/shown_glyphs.h"

#include <cmath>
#include <utility>

namespace qtview {

namespace {

bool Same(const HeldLine::Placed& a, const HeldLine::Placed& b) { return a.index == b.index && a.origin == b.origin; }

}  // namespace

std::optional<QRect> ShownGlyphs::Take(const HeldLine& line, const QPointF& topLeft) {
  const bool placed = line.Place(topLeft, next_);
  // Only two lines that were both placed glyph by glyph can be compared.
  const bool compare = known_ && placed;
  known_ = placed;
  std::swap(shown_, next_);
  if (!compare) return std::nullopt;
  const std::vector<HeldLine::Placed>& before = next_;
  const std::vector<HeldLine::Placed>& after = shown_;
  // The glyphs both lines begin and end with stay as they are.
  std::size_t same = 0;
  while (same < before.size() && same < after.size() && Same(before[same], after[same])) ++same;
  std::size_t sameEnd = 0;
  // Counting within what the shared start left means the two trimmed runs never overlap.
  while (sameEnd < before.size() - same && sameEnd < after.size() - same &&
         Same(before[before.size() - 1 - sameEnd], after[after.size() - 1 - sameEnd]))
    ++sameEnd;
  QRectF ink;
  for (const std::vector<HeldLine::Placed>* glyphs : {&before, &after}) {
    for (std::size_t i = same; i + sameEnd < glyphs->size(); ++i) {
      const HeldLine::Placed& glyph = (*glyphs)[i];
      if (glyph.ink.isEmpty()) continue;  // a space leaves no ink
      ink |= glyph.ink.translated(glyph.origin);
    }
  }
  // Nothing changed: an empty box, unlike nullopt, asks for no repaint at all.
  if (ink.isEmpty()) return QRect();
  const QPoint start(static_cast<int>(std::floor(ink.left())), static_cast<int>(std::floor(ink.top())));
  const QPoint end(static_cast<int>(std::ceil(ink.right())), static_cast<int>(std::ceil(ink.bottom())));
  return QRect(start, QSize(end.x() - start.x(), end.y() - start.y()))
      .adjusted(-kInkReach, -kInkReach, kInkReach, kInkReach);
}

void UpdateChanged(QWidget& widget, const std::optional<QRect>& changed, const QRect& area) {
  if (!changed) {
    widget.update();
  } else if (!changed->isEmpty()) {
    // Clipped to the line's area, so pixels outside it are not repainted.
    widget.update(*changed & area);
  }
}

}  // namespace qtview
