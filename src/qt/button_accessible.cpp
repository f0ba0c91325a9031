/*
 * Describes the model's command buttons, check boxes and option buttons to assistive tools.
 * ButtonAccessible wraps each of them in a ModelButtonAccessible, which reads the button's role,
 * state and name afresh whenever a tool asks, and answers a tool's press or toggle with the
 * button's own click.
 */
#include "qt/button_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QStringList>

#include "qt/control_widgets.h"

namespace qtview {

namespace {

class ModelButtonAccessible : public QAccessibleWidget {
 public:
  explicit ModelButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  // A checkable button that is auto-exclusive is told as a radio button; any other checkable one
  // is told as a check box.
  QAccessible::Role role() const override {
    if (!Button()->isCheckable()) return QAccessible::Button;
    return Button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    const auto* box = qobject_cast<const QCheckBox*>(Button());
    // Only a QCheckBox can be partly checked, so for the other buttons the mixed state stays off.
    state.checkStateMixed = box != nullptr && box->checkState() == Qt::PartiallyChecked;
    state.pressed = Button()->isDown();
    return state;
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(type);
  }

  QStringList actionNames() const override {
    QStringList names;
    // A disabled button offers neither action. An enabled one offers toggle when checkable and
    // press otherwise, listed before the widget's own actions.
    if (widget()->isEnabled()) names << (Button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName != pressAction() && actionName != toggleAction()) return QAccessibleWidget::doAction(actionName);
    // The button's own click, as the mouse and the space bar give it: the model
    // decides the state, and the view shows it.
    if (widget()->isEnabled()) Button()->click();
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

// Any object that is none of the three model types gets nullptr, which leaves it to other
// factories.
QAccessibleInterface* ButtonAccessible(const QString&, QObject* object) {
  QAbstractButton* button = dynamic_cast<ColouredButton*>(object);
  if (button == nullptr) button = dynamic_cast<ModelCheckBox*>(object);
  if (button == nullptr) button = dynamic_cast<ModelOptionButton*>(object);
  return button != nullptr ? new ModelButtonAccessible(button) : nullptr;
}

}  // namespace qtview
