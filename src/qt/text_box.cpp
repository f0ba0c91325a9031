#include "qt/text_box.h"

#include <QPainter>

#include "qt/control_widgets.h"

namespace qtview {

void ModelTextBox::ShowText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // Text written by the program is shown from its start, unless the user is in the box.
  if (!hasFocus()) setCursorPosition(0);
}

void ModelTextBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFrame()) return;
  // Drawn over the style's own edge, which is as wide: the text keeps its place.
  QPainter p(this);
  DrawEdge(p, rect(), QColor(0x80, 0x80, 0x80), Qt::white);
  DrawEdge(p, rect().adjusted(1, 1, -1, -1), QColor(0x40, 0x40, 0x40), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace qtview
