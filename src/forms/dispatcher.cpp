#include "forms/dispatcher.h"

#include <utility>

#include "forms/control.h"

namespace forms {

bool Dispatcher::Tick(Control& timer) {
  if (Busy() || !timer.Enabled() || timer.Interval() <= 0) return false;
  timer.FireTimer();
  return true;
}

namespace {
// Controls that take the focus when the user clicks them; labels, frames and pictures do not.
bool TakesFocus(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::ScrollBar: return true;
    default: return false;
  }
}
}  // namespace

void Dispatcher::Click(Control& control) {
  if (!control.Enabled()) return;
  // The focus moves before the click, so a box being left runs LostFocus first.
  if (TakesFocus(control)) control.SetFocus();
  RunClick(control);
}

void Dispatcher::ClickAfterPress(Control& control) {
  if (!control.Enabled()) return;
  RunClick(control);
}

void Dispatcher::RunClick(Control& control) {
  switch (control.kind()) {
    case Kind::CheckBox:
      // A click ticks an unticked box and unticks a ticked or grey one.
      control.SetValue(control.Value() == 0 ? 1 : 0);
      break;
    case Kind::OptionButton: control.SetValue(1); break;
    case Kind::ScrollBar:
    case Kind::Timer: break;
    default: control.FireClick(); break;
  }
}

void Dispatcher::DblClick(Control& control) {
  if (!control.Enabled()) return;
  if (TakesFocus(control)) control.SetFocus();
  control.FireDblClick();
}

void Dispatcher::Type(Control& box, std::string text) {
  if (!box.Enabled() || box.Locked()) return;
  box.SetFocus();
  box.SetText(std::move(text));
}

void Dispatcher::Focus(Control& control) { control.SetFocus(); }

void Dispatcher::Scroll(Control& bar, int value) {
  if (!bar.Enabled()) return;
  bar.SetFocus();
  bar.SetValue(value);
}

}  // namespace forms
