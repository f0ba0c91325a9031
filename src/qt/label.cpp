/*
 * Registers, once per process, an accessibility factory that gives a ModelLabel marked Rest a
 * hidden static-text interface and one marked StatusLine a status-bar interface named by its text.
 * ShowText and showEvent both call TakePicture, which renders the label through QLabel into a
 * pixmap and records the Look it was taken for. paintEvent draws that pixmap only while LookNow
 * still equals the recorded Look and no render is under way; any change of text, font, palette,
 * size or scale falls back to QLabel's own paint until the next picture.
 */
#include "qt/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace qtview {

namespace {

// A part of another label's read-out: not showing to tools, and nameless.
class PartAccessible : public QAccessibleWidget {
 public:
  explicit PartAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

// The status line: a status bar named by the message it shows.
class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(ModelLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(type);
  }
};

QAccessibleInterface* LabelAccessible(const QString&, QObject* object) {
  auto* label = dynamic_cast<ModelLabel*>(object);
  if (label == nullptr) return nullptr;
  switch (label->ToolPart()) {
    case ModelLabel::Part::Rest: return new PartAccessible(label);
    case ModelLabel::Part::StatusLine: return new StatusLineAccessible(label);
    // An Own label gets null here, so Qt answers for it as for any other label.
    case ModelLabel::Part::Own: break;
  }
  return nullptr;
}

}  // namespace

ModelLabel::ModelLabel(QWidget* parent, bool overSurface) : QLabel(parent), overSurface_(overSurface) {
  // The comma expression makes the install a static's initializer, so it runs once, at the first
  // ModelLabel built.
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(LabelAccessible), true);
  setTextFormat(Qt::PlainText);
}

void ModelLabel::ShowText(const QString& text) {
  // An equal text is not set again, so QLabel does not lay it out anew.
  if (this->text() != text) setText(text);
  TakePicture();
}

ModelLabel::Look ModelLabel::LookNow() const {
  return {text(),  font(), palette().cacheKey(), alignment(), wordWrap(), layoutDirection(),
          style(), size(), devicePixelRatioF(),  isEnabled()};
}

void ModelLabel::TakePicture() {
  if (!KeepsPicture() || !isVisible()) return;
  const Look now = LookNow();
  if (!picture_.isNull() && now == look_) return;
  look_ = now;
  // The size is in logical pixels, times the scale: a 100x20 label at scale 2 gets a 200x40
  // pixmap, drawn back at 100x20.
  picture_ = QPixmap(size() * now.scale);
  picture_.setDevicePixelRatio(now.scale);
  picture_.fill(Qt::transparent);
  // The paint that render() sends here must go to QLabel, not to this half-made picture.
  taking_ = true;
  render(&picture_, QPoint(), QRegion(), QWidget::RenderFlags());
  taking_ = false;
}

void ModelLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  TakePicture();
}

void ModelLabel::paintEvent(QPaintEvent* event) {
  // A picture taken for another look is not shown: QLabel paints what it shows now.
  if (taking_ || !KeepsPicture() || picture_.isNull() || !(LookNow() == look_)) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

}  // namespace qtview
