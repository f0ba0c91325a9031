#pragma once
// A read-out rewritten at every frame mostly changes its last digits. A widget that
// draws a held line keeps where its glyphs stand, and a new text repaints only the
// columns it changes: those of every glyph that is not the same glyph in the same place
// as before, as far as its ink may reach.
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "qt/held_line.h"

namespace qtview {

// Pixel columns from left up to, not including, right.
struct Columns {
  int left = 0;
  int right = 0;
  bool Empty() const { return right <= left; }
};

class ShownGlyphs {
 public:
  // Takes the line, drawn with its top left at topLeft, as the one shown, and returns
  // the columns in which it may look otherwise than the one taken before; nothing
  // when there is no glyph to compare (none taken since Forget, or either line laid
  // out whole), and the whole line must be repainted.
  std::optional<Columns> Take(const HeldLine& line, const QPointF& topLeft);
  // What is shown is not known glyph by glyph (the widget shows it another way).
  void Forget() { known_ = false; }

 private:
  bool known_ = false;
  std::vector<HeldLine::Placed> shown_;
  std::vector<HeldLine::Placed> next_;  // kept for its room
};

// Repaints the changed columns of the widget across the area its line is drawn in, or
// the whole widget when they are not known.
void UpdateColumns(QWidget& widget, const std::optional<Columns>& changed, const QRect& area);

}  // namespace qtview
