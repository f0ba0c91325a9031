#pragma once
// A read-out rewritten at every frame mostly changes its last digits. A widget that
// draws a held line keeps where its glyphs stand, and a new text repaints only the
// pixels it may change: the box around the ink of every glyph that is not the same
// glyph in the same place as before, as far as that ink may reach.
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "qt/held_line.h"

namespace qtview {

class ShownGlyphs {
 public:
  // Takes the line, drawn with its top left at topLeft, as the one shown, and returns
  // the box of pixels in which it may look otherwise than the one taken before (empty
  // when it looks the same); nothing when there is no glyph to compare (none taken
  // since Forget, or either line laid out whole), and the whole line must be repainted.
  std::optional<QRect> Take(const HeldLine& line, const QPointF& topLeft);
  // What is shown is not known glyph by glyph (the widget shows it another way).
  void Forget() { known_ = false; }

 private:
  bool known_ = false;
  std::vector<HeldLine::Placed> shown_;
  std::vector<HeldLine::Placed> next_;  // kept for its room
};

// Repaints the changed box of the widget, as far as it lies in the area its line is
// drawn in, or the whole widget when the box is not known.
void UpdateChanged(QWidget& widget, const std::optional<QRect>& changed, const QRect& area);

}  // namespace qtview
