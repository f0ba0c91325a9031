#include "qt/text_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include "qt/control_widgets.h"
#include "qt/text_fit.h"
#include "qt/text_box_accessible.h"

namespace qtview {

ModelTextBox::ModelTextBox(QWidget* parent) : QLineEdit(parent) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(TextBoxAccessible), true);
}

void ModelTextBox::ShowText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // Text written by the program is shown from its start, unless the user is in the box.
  // A text that fits shows whole wherever the caret is: the caret is left at its end
  // then, so a new value of the same length moves no caret, and a run's read-outs send
  // assistive tools half the events (a screen reader drops what comes in a flood).
  if (!hasFocus() && fontMetrics().horizontalAdvance(text) > TextRoom(*this)) setCursorPosition(0);
}

QRect ModelTextBox::CharacterRect(int offset) {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  // The box places the caret at the nearest gap between characters, so the caret passes
  // to the gap after the character at its middle: the first x where it does.
  const int y = height() / 2;
  int low = 0, high = width();
  while (low < high) {
    const int mid = (low + high) / 2;
    if (cursorPositionAt(QPoint(mid, y)) > offset) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  if (low >= width() || low == 0) return {};
  const QFontMetrics metrics(font());
  const int w = metrics.horizontalAdvance(shown.at(offset));
  return {low - w / 2, (height() - metrics.height()) / 2, w, metrics.height()};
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
