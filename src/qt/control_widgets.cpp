#include "qt/control_widgets.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace qtview {

void ColouredButton::SetFace(QColor face) {
  if (face == face_) return;
  face_ = face;
  update();
}

void ColouredButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, face_);
  const bool sunken = isDown();
  const QColor light = sunken ? Qt::black : Qt::white;
  const QColor shadow = sunken ? Qt::white : Qt::black;
  const QColor innerLight = sunken ? QColor(0x80, 0x80, 0x80) : face_.lighter(130);
  const QColor innerShadow = sunken ? face_.lighter(130) : QColor(0x80, 0x80, 0x80);
  // Outer edge, then inner edge: the classic raised button.
  p.setPen(light);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(shadow);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  const QRect inner = r.adjusted(1, 1, -1, -1);
  p.setPen(innerLight);
  p.drawLine(inner.topLeft(), inner.topRight());
  p.drawLine(inner.topLeft(), inner.bottomLeft());
  p.setPen(innerShadow);
  p.drawLine(inner.bottomLeft(), inner.bottomRight());
  p.drawLine(inner.topRight(), inner.bottomRight());

  QRect textArea = r.adjusted(2, 2, -2, -2);
  if (sunken) textArea.translate(1, 1);
  p.setFont(font());
  p.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
  p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = r.adjusted(4, 4, -4, -4);
    focus.backgroundColor = face_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FrameBox::SetLook(const QString& caption, bool border, QColor text, QColor background) {
  if (caption == caption_ && border == border_ && text == text_ && background == background_) return;
  caption_ = caption;
  border_ = border;
  text_ = text;
  background_ = background;
  update();
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  if (!border_) return;  // a frame without border shows neither edge nor caption
  const QFontMetrics metrics(font());
  const int lineY = metrics.height() / 2;
  // Etched edge: a dark line with a light one just inside it.
  const QRect edge = rect().adjusted(0, lineY, -2, -2);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(edge);
  p.setPen(Qt::white);
  p.drawRect(edge.translated(1, 1));
  if (caption_.isEmpty()) return;
  const int textWidth = metrics.horizontalAdvance(caption_);
  const QRect textArea(7, 0, std::min(textWidth + 2, std::max(0, width() - 9)), metrics.height());
  p.fillRect(textArea, background_);
  p.setFont(font());
  p.setPen(isEnabled() ? text_ : QColor(0x80, 0x80, 0x80));
  p.drawText(textArea.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption_);
}

ShapeBox::ShapeBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeBox::SetColours(QColor border, QColor fill) {
  if (border == border_ && fill == fill_) return;
  border_ = border;
  fill_ = fill;
  update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fill_);
  p.setPen(border_);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

LineStroke::LineStroke(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineStroke::SetLine(QPoint from, QPoint to, QColor colour) {
  if (from == from_ && to == to_ && colour == colour_) return;
  from_ = from;
  to_ = to;
  colour_ = colour;
  update();
}

void LineStroke::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(colour_, 1));
  p.drawLine(from_, to_);
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
  // Refuse only what makes an over-long text longer; deleting is always allowed.
  if (limit_ > 0 && input.size() > limit_ && input.size() > lengthBefore_()) return Invalid;
  return Acceptable;
}

}  // namespace qtview
