#include "qt/text_box.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <QStyle>
#include <algorithm>

#include "qt/control_widgets.h"

namespace qtview {

namespace {

// A line edit keeps 2 pixels of its contents clear on either side of its text.
constexpr int kSideMargin = 2;

// A line edit shows a line break or an object mark as a space; such texts stay with it.
bool PlainLine(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
        c == QChar::ObjectReplacementCharacter)
      return false;
  return true;
}

}  // namespace

void ModelTextBox::ShowText(const QString& text) {
  if (text == ShownText()) return;
  if (LayOutToHold(text)) {
    if (!held_) setAttribute(Qt::WA_OpaquePaintEvent, true);  // it paints every pixel
    held_ = true;
    heldText_ = text;
    UpdateHeld();
    return;
  }
  Release(text);
}

void ModelTextBox::SetLocked(bool locked) {
  if (isReadOnly() == locked) return;
  setReadOnly(locked);
  Recheck();
}

void ModelTextBox::SetBorder(bool border) {
  if (hasFrame() == border) return;
  setFrame(border);
  textArea_.reset();
  Recheck();
}

bool ModelTextBox::LayOutToHold(const QString& text) {
  const bool vCentred = (alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
  // An assistive tool reads the line edit's own text, so it must stay current then. A
  // held box has no focus: the focus takes its text over.
  if (QAccessible::isActive() || !isReadOnly() || (!held_ && hasFocus()) || !vCentred || !PlainLine(text) ||
      layoutDirection() != Qt::LeftToRight)
    return false;
  line_.Lay(text, font(), held_);  // a rewritten read-out
  MeasureFont();
  // The line edit centres the taller of the font's line and the text's bounding box.
  lineHeight_ = std::max(BoundingHeight(text), measured_->lineHeight);
  const int used = qRound(line_.NaturalWidth()) + 1;  // with the cursor's pixel
  return used <= LineRect(HeldTextArea()).width();
}

void ModelTextBox::MeasureFont() {
  if (measured_ != nullptr && font() == measuredFont_) return;
  measuredFont_ = font();
  // A bound on what fitted fonts may add.
  if (measures_.size() >= 16 && !measures_.contains(measuredFont_)) measures_.clear();
  auto known = measures_.find(measuredFont_);
  if (known == measures_.end()) {
    known = measures_.insert(measuredFont_, FontMeasures{});
    known->lineHeight = fontMetrics().height();
    known->ascent = fontMetrics().ascent();
  }
  measured_ = &*known;  // the hash is not added to before the font changes again
}

int ModelTextBox::BoundingHeight(const QString& text) {
  // A read-out changes at every frame, so its characters are measured once each. A
  // letter may join the next into one glyph, so a text with letters is measured whole
  // (an E of a power of ten has no such partner among digits and signs).
  bool withinFont = !text.isEmpty();  // an empty text has an empty box
  for (const QChar c : text) {
    if (c.isLetter() && c != QLatin1Char('E') && c != QLatin1Char('e')) {
      withinFont = false;
      break;
    }
    withinFont = withinFont && WithinFont(c);
  }
  return withinFont && measured_->boxHeight > 0 ? measured_->boxHeight : fontMetrics().boundingRect(text).height();
}

bool ModelTextBox::WithinFont(QChar c) {
  const char16_t code = c.unicode();
  FontMeasures& measured = *measured_;
  if (code < measured.within.size() && measured.within[code] != Within::Unknown)
    return measured.within[code] == Within::Yes;
  if (auto known = measured.otherWithin.find(code); known != measured.otherWithin.end()) return known->second;
  const QFontMetricsF metrics(font(), this);
  const QRectF box = metrics.boundingRect(QString(c));
  const bool within = box.top() == -metrics.ascent() && box.height() == metrics.ascent() + metrics.descent();
  if (within && measured.boxHeight == 0) measured.boxHeight = fontMetrics().boundingRect(QString(c)).height();
  if (code < measured.within.size()) {
    measured.within[code] = within ? Within::Yes : Within::No;
  } else {
    measured.otherWithin.emplace(code, within);
  }
  return within;
}

void ModelTextBox::Release(const QString& text) {
  const bool wasHeld = held_;
  held_ = false;
  if (wasHeld) setAttribute(Qt::WA_OpaquePaintEvent, false);
  heldText_.clear();
  line_.Clear();
  shown_.Forget();
  if (this->text() != text) {
    setText(text);
    // Text written by the program is shown from its start; a held text always was.
    if (wasHeld || !hasFocus()) setCursorPosition(0);
  }
  if (wasHeld) update();
}

void ModelTextBox::HandOver() {
  if (!held_) return;
  const QString text = heldText_;
  Release(text);
}

void ModelTextBox::Recheck() {
  if (!held_) return;
  const QString text = heldText_;
  if (!LayOutToHold(text)) {
    Release(text);
    return;
  }
  // Laid out anew, the line is repainted whole.
  shown_.Forget();
  update();
}

void ModelTextBox::focusInEvent(QFocusEvent* event) {
  HandOver();
  QLineEdit::focusInEvent(event);
}

void ModelTextBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    textArea_.reset();
    Recheck();
  }
}

void ModelTextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  textArea_.reset();
  Recheck();
}

QRect ModelTextBox::HeldTextArea() {
  if (!textArea_) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    textArea_ = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  }
  return *textArea_;
}

QRect ModelTextBox::LineRect(const QRect& area) const {
  const int top = area.y() + (area.height() - lineHeight_ + 1) / 2;
  return {area.x() + kSideMargin, top, area.width() - 2 * kSideMargin, lineHeight_};
}

void ModelTextBox::paintEvent(QPaintEvent* event) {
  if (held_) {
    // The whole box in one painter: the base colour inside the edge, the text, the edge.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = hasFrame() ? rect().adjusted(2, 2, -2, -2) : rect();
    p.fillRect(inside, panel.palette.brush(QPalette::Base));
    PaintHeld(p, event->rect());
    // A new text repaints a part of the text only, inside the edge.
    if (hasFrame() && !inside.contains(event->rect())) {
      p.setClipping(false);
      DrawEdges(p);
    }
    return;
  }
  QLineEdit::paintEvent(event);
  if (!hasFrame()) return;
  // Drawn over the style's own edge, which is as wide: the text keeps its place.
  QPainter p(this);
  DrawEdges(p);
}

void ModelTextBox::DrawEdges(QPainter& p) const {
  DrawEdge(p, rect(), QColor(0x80, 0x80, 0x80), Qt::white);
  DrawEdge(p, rect().adjusted(1, 1, -1, -1), QColor(0x40, 0x40, 0x40), QColor(0xC0, 0xC0, 0xC0));
}

QPoint ModelTextBox::HeldTopLeft(const QRect& area) const {
  const QRect line = LineRect(area);
  const int used = qRound(line_.NaturalWidth()) + 1;
  int scroll = 0;
  switch (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case Qt::AlignRight: scroll = used - line.width() + 1; break;
    case Qt::AlignHCenter: scroll = (used - line.width()) / 2; break;
    default: break;
  }
  return line.topLeft() - QPoint(scroll, qRound(line_.Ascent()) - measured_->ascent);
}

void ModelTextBox::UpdateHeld() {
  const QRect area = HeldTextArea();
  UpdateChanged(*this, shown_.Take(line_, HeldTopLeft(area)), area);
}

void ModelTextBox::PaintHeld(QPainter& p, const QRect& exposed) {
  const QRect area = HeldTextArea();
  p.setClipRect(area);
  p.setPen(palette().color(QPalette::Text));
  line_.Draw(p, HeldTopLeft(area), exposed.left(), exposed.right() + 1);
}

}  // namespace qtview
