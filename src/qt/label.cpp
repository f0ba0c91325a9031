#include "qt/label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace qtview {

namespace {

// The text as QPainter lays a label's text out: a line break starts a new line and a
// carriage return is a space; other control characters are left to QLabel. Empty when
// the text cannot be held.
QString AsLaidOut(const QString& text) {
  QString laidOut = text;
  for (QChar& c : laidOut) {
    if (c == QLatin1Char('\n')) {
      c = QChar::LineSeparator;
    } else if (c == QLatin1Char('\r')) {
      c = QLatin1Char(' ');
    } else if (c.unicode() < 0x20) {
      return {};
    }
  }
  return laidOut;
}

}  // namespace

ModelLabel::ModelLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ModelLabel::ShowText(const QString& text) {
  if (text == ShownText()) return;
  if (!MayHold(text)) {
    Release(text);
    return;
  }
  // A line on show is laid out anew at once, so that only what changes is repainted.
  const bool lineShown = held_ && laidOut_ && !lines_;
  rewritten_ = held_;
  held_ = true;
  heldText_ = text;
  if (lineShown) {
    UpdateChanged(*this, LayOut(), contentsRect());
    return;
  }
  ForgetLayout();
  update();
}

bool ModelLabel::MayHold(const QString& text) const {
  // An assistive tool reads QLabel's own text, so it must stay current then.
  if (QAccessible::isActive() || text.isEmpty() || text.isRightToLeft() || AsLaidOut(text).isEmpty()) return false;
  return textFormat() == Qt::PlainText && isEnabled() && layoutDirection() == Qt::LeftToRight && frameWidth() == 0 &&
         margin() == 0 && indent() <= 0 && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop;
}

void ModelLabel::ForgetLayout() {
  laidOut_ = false;
  line_.Clear();
  lines_.reset();
  shown_.Forget();
}

std::optional<QRect> ModelLabel::LayOut() {
  laidOut_ = true;
  lines_.reset();
  const QString text = AsLaidOut(heldText_);
  if (!text.contains(QChar::LineSeparator)) {
    line_.Lay(text, font(), rewritten_);
    // Short of the width, so that QLabel would keep it on one line too.
    if (line_.NaturalWidth() < contentsRect().width()) return shown_.Take(line_, LineTopLeft());
    line_.Clear();
  }
  shown_.Forget();
  LayOutLines(text);
  return std::nullopt;
}

void ModelLabel::LayOutLines(const QString& text) {
  lines_.emplace(text, font());
  QTextOption option;
  option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  option.setTextDirection(Qt::LeftToRight);
  lines_->setTextOption(option);
  lines_->setCacheEnabled(true);
  // Each line starts on a whole pixel, its font's leading below the one before; no
  // line is laid out below the one that reaches the bottom.
  const QRect area = contentsRect();
  const qreal leading = QFontMetricsF(font()).leading();
  qreal height = -leading;
  lines_->beginLayout();
  while (true) {
    QTextLine line = lines_->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(area.width());
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.ascent() + line.descent();
    if (height >= area.height()) break;
  }
  lines_->endLayout();
}

void ModelLabel::Release(const QString& text) {
  const bool wasHeld = held_;
  held_ = false;
  heldText_.clear();
  ForgetLayout();
  if (this->text() != text) {
    setText(text);
  } else if (wasHeld) {
    update();
  }
}

void ModelLabel::Recheck() {
  if (!held_) return;
  const QString text = heldText_;
  if (MayHold(text)) {
    ForgetLayout();
    update();
  } else {
    Release(text);
  }
}

void ModelLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange: Recheck(); break;
    default: break;
  }
}

void ModelLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Recheck();
}

QPointF ModelLabel::LineTopLeft() const { return {LineStart(line_.Advance()), qreal(contentsRect().y())}; }

qreal ModelLabel::LineStart(qreal advance) const {
  const QRect area = contentsRect();
  switch (QStyle::visualAlignment(Qt::LeftToRight, alignment()) & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case Qt::AlignRight: return area.x() + (area.width() - advance);
    case Qt::AlignHCenter: return area.x() + (area.width() - advance) / 2;
    default: return area.x();
  }
}

void ModelLabel::paintEvent(QPaintEvent* event) {
  if (!held_) {
    QLabel::paintEvent(event);
    return;
  }
  // As QLabel draws plain text: from the top of its contents, each line's advance
  // aligned across them, in the text colour of the widget's present state.
  if (!laidOut_) LayOut();
  QPainter p(this);
  QStyleOption option;
  option.initFrom(this);
  p.setPen(QPen(option.palette.brush(foregroundRole()), p.pen().widthF()));
  const QRect area = contentsRect();
  p.setClipRect(area);
  if (!lines_) {
    line_.Draw(p, LineTopLeft(), event->rect().left(), event->rect().right() + 1);
    return;
  }
  for (int i = 0; i < lines_->lineCount(); ++i) {
    const QTextLine line = lines_->lineAt(i);
    const QPointF topLeft(LineStart(line.horizontalAdvance()), area.y());
    // A glyph's ink stays within a line's height of its line: a line that far from
    // what is repainted would show nothing of itself.
    const qreal reach = line.height();
    if (!line.naturalTextRect().translated(topLeft).adjusted(-reach, -reach, reach, reach).intersects(event->rect()))
      continue;
    line.draw(&p, topLeft);
  }
}

}  // namespace qtview
