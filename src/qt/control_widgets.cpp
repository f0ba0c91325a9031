#include "qt/control_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>

#include "qt/button_accessible.h"

namespace qtview {

namespace {

// The application's style, with a scroll bar's arrows and thumb measured on the bar.
class BarProportions : public QProxyStyle {
 public:
  // On the application's style by name: without one, Qt would take the desktop's.
  BarProportions() : QProxyStyle(QApplication::style()->name()) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (bar == nullptr || bar->rect.isEmpty() || (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin))
      return QProxyStyle::pixelMetric(metric, option, widget);
    const bool across = bar->orientation == Qt::Horizontal;
    const int thickness = across ? bar->rect.height() : bar->rect.width();
    const int length = across ? bar->rect.width() : bar->rect.height();
    // Arrows square to the thickness, the two of them at most the whole length; the
    // thumb square too (the trough's own length caps it when shorter).
    return metric == PM_ScrollBarExtent ? std::min(thickness, length / 2) : thickness;
  }
};

// Assistive tools take a frame for a group of the controls in it, named by the caption
// it shows, unless a name was given to it.
class FrameGroup : public QAccessibleWidget {
 public:
  explicit FrameGroup(FrameBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<FrameBox*>(widget())->ShownCaption();
    return QAccessibleWidget::text(type);
  }
};

void InstallButtonAccessible() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(ButtonAccessible), true);
}

QAccessibleInterface* FrameAccessible(const QString&, QObject* object) {
  auto* frame = dynamic_cast<FrameBox*>(object);
  return frame != nullptr ? new FrameGroup(frame) : nullptr;
}

}  // namespace

void DrawEdge(QPainter& p, const QRect& r, QColor topLeft, QColor bottomRight) {
  // Rows and columns of whole pixels, which cover their device pixels at any scale (a
  // line's pen would be centred on the pixels' edges there and miss the outermost).
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

ModelScrollBar::ModelScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  auto* proportions = new BarProportions;
  proportions->setParent(this);
  setStyle(proportions);
}

QRect ModelScrollBar::Part(QStyle::SubControl part) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

ModelOptionButton::ModelOptionButton(QWidget* parent) : QRadioButton(parent) { InstallButtonAccessible(); }

ModelCheckBox::ModelCheckBox(QWidget* parent) : QCheckBox(parent) {
  InstallButtonAccessible();
  setTristate(true);
}

ColouredButton::ColouredButton(QWidget* parent) : QPushButton(parent) {
  InstallButtonAccessible();
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ModelOptionButton::ShowSelected(bool selected) {
  if (isChecked() == selected) return;
  if (selected) {
    setChecked(true);  // clears the others of the group, as the model has
  } else {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
  }
  PlaceTabStop();
}

void ModelOptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);  // gives Tab to this button
  PlaceTabStop();
}

void ModelOptionButton::showEvent(QShowEvent* event) {
  QRadioButton::showEvent(event);
  PlaceTabStop();
}

void ModelOptionButton::hideEvent(QHideEvent* event) {
  QRadioButton::hideEvent(event);
  PlaceTabStop();
}

void ModelOptionButton::PlaceTabStop() {
  if (parentWidget() == nullptr) return;
  // The group as Qt forms it for auto-exclusive buttons: those of the same container.
  const QList<ModelOptionButton*> group = parentWidget()->findChildren<ModelOptionButton*>();
  const auto takesFocus = [](const ModelOptionButton* b) { return !b->isHidden() && b->isEnabled(); };
  ModelOptionButton* stop = nullptr;
  for (ModelOptionButton* b : group) {
    if (!takesFocus(b)) continue;
    if (stop == nullptr || b->isChecked()) stop = b;
    if (b->isChecked()) break;
  }
  for (ModelOptionButton* b : group) {
    const Qt::FocusPolicy policy = b == stop ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                             : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus);
    if (b->focusPolicy() != policy) b->setFocusPolicy(policy);
  }
}

void ColouredButton::ShowChosen(bool chosen) {
  if (!isCheckable()) setCheckable(true);
  if (isChecked() != chosen) setChecked(chosen);
}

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
  DrawEdge(p, r, light, shadow);
  DrawEdge(p, r.adjusted(1, 1, -1, -1), innerLight, innerShadow);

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

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(FrameAccessible), true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameBox::SetLook(const QString& caption, bool border, QColor text, QColor background) {
  if (caption == caption_ && border == border_ && text == text_ && background == background_) return;
  const QString shownBefore = ShownCaption();
  caption_ = caption;
  border_ = border;
  text_ = text;
  background_ = background;
  if (ShownCaption() != shownBefore && accessibleName().isEmpty()) {
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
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

void ModelCheckBox::paintEvent(QPaintEvent*) {
  // As QCheckBox paints, but a grey box shows the style's tick of a disabled box (its
  // box and tick colours), beside its caption as it stands.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  if (option.state & QStyle::State_NoChange) {
    option.state = (option.state & ~QStyle::State_NoChange) | QStyle::State_On;
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
      option.palette.setColor(role, option.palette.color(QPalette::Disabled, role));
  }
  painter.drawControl(QStyle::CE_CheckBox, option);
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
  // Refuse only what makes an over-long text longer; deleting is always allowed.
  if (limit_ > 0 && input.size() > limit_ && input.size() > lengthBefore_()) return Invalid;
  return Acceptable;
}

}  // namespace qtview
