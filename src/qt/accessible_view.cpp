/*
 * Keeps, per control of a FormView, what assistive tools hear beyond its widget. Name records
 * where each control's accessible name comes from and which captions feed it, and ShowName puts
 * that name together; NameLater and FollowName keep it current. MarkSpoken picks the labels that
 * are announced: Say queues them and restarts a single-shot timer, so SayWaiting says the whole
 * queue half a second after the last change, unless TellFocusLater holds it back until tools hear
 * of the focus.
 */
#include "qt/accessible_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "qt/announcer.h"
#include "qt/control_widgets.h"
#include "qt/conversions.h"
#include "qt/form_view.h"
#include "qt/label.h"
#include "qt/tools_told.h"

namespace qtview {

using forms::Control;
using forms::Kind;

namespace {

constexpr int kSayAfterMs = 500;

// A window to assistive tools (Qt takes a plain widget for a nameless filler), named
// by its caption or, where it has none, by its name for tools.
class WindowGroup : public QAccessibleWidget {
 public:
  explicit WindowGroup(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && !widget()->windowTitle().isEmpty()) return widget()->windowTitle();
    return QAccessibleWidget::text(type);
  }
};

// Any object other than a FormView gets nullptr, leaving it to Qt's other interfaces.
QAccessibleInterface* WindowAccessible(const QString&, QObject* object) {
  auto* view = dynamic_cast<FormView*>(object);
  return view != nullptr ? new WindowGroup(view) : nullptr;
}

}  // namespace

AccessibleView::AccessibleView(FormView& view, const QString& toolName) : view_(view) {
  // The static runs the factory install once per process, however many views are made.
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(WindowAccessible), true);
  view_.setAccessibleName(toolName);
  sayLater_.setSingleShot(true);
  sayLater_.setInterval(kSayAfterMs);
  // Each Say restarts this single-shot timer, so it fires 500 ms after the last one.
  QObject::connect(&sayLater_, &QTimer::timeout, &view_, [this] { SayWaiting(); });
}

void AccessibleView::Name(std::span<const designs::NameSource> names) {
  forms::Form& form = view_.Model();
  auto find = [&form](const char* name, int index) -> Control& {
    return index >= 0 ? form.Arr(name)(index) : form.Ctl(name);
  };
  // Whose caption change renames the named control.
  auto namedBy = [this](const Control& caption, Control& named) {
    if (view_.WidgetOf(caption) != nullptr) namedBy_[&caption].push_back(&named);
  };
  for (const designs::NameSource& source : names) {
    Control& control = find(source.control, source.index);
    if (view_.WidgetOf(control) == nullptr) continue;
    Named& named = named_[&control];
    named.nameWords = ToQString(source.words);
    named.nameState = source.state;
    if (*source.caption != '\0') {
      named.nameCaption = &find(source.caption, source.captionIndex);
      namedBy(*named.nameCaption, control);
    }
    if (*source.rest != '\0') {
      // The read-out is named by its own caption and the rest's, side by side.
      Control& rest = find(source.rest, -1);
      // This overrides any caption set just above: the control's own caption comes first, the
      // rest's second, and a change to either renames the control.
      named.nameCaption = &control;
      named.nameRest = &rest;
      namedBy(control, control);
      namedBy(rest, control);
      if (QWidget* r = view_.WidgetOf(rest)) static_cast<ModelLabel*>(r)->ReadWithAnother();
    }
    ShowName(control);
  }
}

void AccessibleView::MarkSpoken(std::span<const designs::SpokenLabel> spoken) {
  forms::Form& form = view_.Model();
  for (const designs::SpokenLabel& row : spoken) {
    Control& label = row.index >= 0 ? form.Arr(row.control)(row.index) : form.Ctl(row.control);
    QWidget* widget = view_.WidgetOf(label);
    if (widget == nullptr || label.kind() != Kind::Label) continue;
    spoken_[&label] = &row;
    // Every control with a widget whose name equals saidOnClickOf gets this label, so a click on
    // it says the label again.
    for (Control& clicked : form.Controls()) {
      if (view_.WidgetOf(clicked) != nullptr && clicked.Name() == row.saidOnClickOf)
        clickSays_[&clicked].push_back(&label);
    }
    if (row.statusLine) static_cast<ModelLabel*>(widget)->ShowAsStatusLine();
    // Made on the first label kept, so GetAnnouncer stays nullptr when no row qualifies.
    if (announcer_ == nullptr) announcer_ = new Announcer(&view_);
  }
}

const std::vector<Control*>& AccessibleView::NamedBy(const Control& caption) const {
  static const std::vector<Control*> none;
  auto it = namedBy_.find(&caption);
  return it != namedBy_.end() ? it->second : none;
}

void AccessibleView::ShowName(const Control& control) {
  // at() throws for a control Name did not register, so only those may be passed here and to
  // NameLater.
  const Named& named = named_.at(&control);
  QString name = named.nameWords;
  if (named.nameRest != nullptr) {
    // The two captions are joined with no space and trimmed; otherwise, e.g. caption "Speed",
    // words "of gravity" and state "on" give "Speed of gravity: on".
    name = (CaptionToQString(named.nameCaption->Caption()) + CaptionToQString(named.nameRest->Caption())).trimmed();
  } else if (named.nameCaption != nullptr) {
    name = CaptionToQString(named.nameCaption->Caption());
    if (!named.nameWords.isEmpty()) name += ' ' + named.nameWords;
  }
  if (named.nameState != nullptr) {
    const std::string state = named.nameState(control);
    if (!state.empty()) name += ": " + ToQString(state);
  }
  QWidget* widget = view_.WidgetOf(control);
  // Set only when it differs, so an unchanged name raises no change for tools.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void AccessibleView::NameLater(const Control& control) { named_.at(&control).renamed = true; }

void AccessibleView::FollowName(const Control& control) {
  auto it = named_.find(&control);
  if (it == named_.end()) return;
  // exchange clears the flag as it reads it; a name that tells a state is rebuilt each time, since
  // the state may have changed without a caption change.
  if (std::exchange(it->second.renamed, false) || it->second.nameState != nullptr) ShowName(control);
}

bool AccessibleView::NamesAState(const Control& control) const {
  auto it = named_.find(&control);
  return it != named_.end() && it->second.nameState != nullptr;
}

void AccessibleView::SayIfSpoken(Control& label) {
  if (spoken_.contains(&label)) Say(label);
}

void AccessibleView::WindowOpened() {
  // In the order of the design, as a sighted user reads the window.
  for (Control& label : view_.Model().Controls()) {
    if (spoken_.contains(&label) && view_.WidgetOf(label)->isVisible()) Say(label);
  }
}

void AccessibleView::Clicked(const Control& control) {
  auto it = clickSays_.find(&control);
  if (it == clickSays_.end()) return;
  for (Control* label : it->second) {
    if (view_.WidgetOf(*label)->isVisible()) Say(*label);
  }
}

void AccessibleView::Say(Control& label) {
  if (std::find(toSay_.begin(), toSay_.end(), &label) == toSay_.end()) toSay_.push_back(&label);
  sayLater_.start();
}

void AccessibleView::SayWaiting() {
  // The queue stays; TellFocus restarts the timer once tools know the focus.
  if (focusToTell_) return;  // said once the focus is told
  sayLater_.stop();
  // With no announcer or a hidden window the waiting texts are dropped, not kept for later.
  if (toSay_.empty() || announcer_ == nullptr || !view_.isVisible()) return toSay_.clear();
  QStringList parts;
  for (Control* label : toSay_) {
    const designs::SpokenLabel& row = *spoken_.at(label);
    // simplified collapses spaces, so an empty lead adds none and a text that is only spaces is
    // skipped.
    const QString text = (ToQString(row.lead) + ' ' + CaptionToQString(label->Caption())).simplified();
    if (!text.isEmpty()) parts << text;
  }
  toSay_.clear();
  if (!parts.isEmpty()) announcer_->Say(parts.join('\n'));
}

void AccessibleView::TellFocusLater() {
  focusToTell_ = true;
  // A zero-delay single shot runs once control returns to the event loop, after Qt has finished
  // its own focus change.
  QTimer::singleShot(0, &view_, [this] { TellFocus(); });
}

void AccessibleView::TellFocus() {
  focusToTell_ = false;
  if (QWidget* focused = QApplication::focusWidget()) {
    QAccessibleEvent focus(focused, QAccessible::Focus);
    TellTools(focus);
  }
  if (!toSay_.empty()) sayLater_.start();
}

void AccessibleView::ShowChosen(const Control& button, bool chosen) {
  auto* widget = dynamic_cast<ColouredButton*>(view_.WidgetOf(button));
  if (widget == nullptr) return;
  // Checkable from the first call on, shown or not: a tool that has seen its role keeps it.
  if (!widget->isCheckable()) widget->setCheckable(true);
  if (view_.ShowsToTools(*widget)) widget->ShowChosen(chosen);
}

}  // namespace qtview
