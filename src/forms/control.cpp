/*
 * Each setter compares the new value with the stored one and returns at once when they are equal,
 * so nothing is marked and no handler runs. A real change stores the value and calls Touch, which
 * reports the control to the form once until ClearChanged resets the flag. Writes to option
 * buttons, check boxes, command buttons, scroll bars and text boxes with Change handlers then run
 * a handler through Fire. Fire passes the handler to the form's dispatcher, which counts it as
 * running.
 */
#include "forms/control.h"

#include <algorithm>
#include <utility>

#include "forms/control_array.h"
#include "forms/form.h"

namespace forms {

Control::Control(Form& form, Kind kind, std::string name, int16_t index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

// changed_ starts true, so a new control is not reported here until the form has cleared it once;
// after that only the first change in each cycle calls MarkChanged.
void Control::Touch() {
  if (!changed_) {
    changed_ = true;
    form_.MarkChanged(*this);
  }
}

// An element of an array uses only the array's handler; its own is ignored even when the array's
// is empty. The index is copied to a local so that the lambda can capture it.
void Control::Fire(std::function<void()>& own, std::function<void(int16_t)>* shared) {
  if (shared != nullptr) {
    if (*shared) {
      auto& handler = *shared;
      const int16_t index = index_;
      form_.Events().Run([&] { handler(index); });
    }
  } else if (own) {
    form_.Events().Run([&] { own(); });
  }
}

void Control::FireClick() { Fire(onClick, array_ ? &array_->onClick : nullptr); }
void Control::FireChange() { Fire(onChange, array_ ? &array_->onChange : nullptr); }
void Control::FireDblClick() { Fire(onDblClick, array_ ? &array_->onDblClick : nullptr); }
void Control::FireLostFocus() { Fire(onLostFocus, array_ ? &array_->onLostFocus : nullptr); }
void Control::FireTimer() { Fire(onTimer, array_ ? &array_->onTimer : nullptr); }

void Control::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;  // reuses the buffer the caption already has
  Touch();
}

void Control::SetCaption(std::string&& caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Touch();
}

void Control::SetText(const std::string& text) {
  // Set returns false when the text is unchanged, so an equal text neither marks the control nor
  // runs Change.
  if (!text_.Set(text)) return;
  Touch();
  if (kind_ == Kind::TextBox) FireChange();
}

void Control::SetText(std::string&& text) {
  if (!text_.Set(std::move(text))) return;
  Touch();
  if (kind_ == Kind::TextBox) FireChange();
}

void Control::SetTextFigure(double value, FigureText::Format format) {
  // Only a text box whose Change handler exists needs the string now; every other control keeps
  // the value and format in text_ and makes the string when it is read.
  if (kind_ == Kind::TextBox && HasChangeHandler()) {
    SetText(format(value));
    return;
  }
  if (text_.SetFigure(value, format)) Touch();
}

bool Control::HasChangeHandler() const {
  // An element of a control array runs the array's handler, never its own.
  return array_ != nullptr ? static_cast<bool>(array_->onChange) : static_cast<bool>(onChange);
}

void Control::SetValue(int value) {
  switch (kind_) {
    case Kind::CommandButton:
      // A button does not keep the value: pressing it from code just runs Click.
      if (value != 0) FireClick();
      return;
    case Kind::OptionButton: {
      // Any nonzero value selects: SetValue(5) on an unselected button stores 1 and runs Click.
      // SetValue(0) on a selected button clears it without running Click and selects no other
      // button.
      const int selected = value != 0 ? 1 : 0;
      if (selected == value_) return;
      if (selected == 1) {
        // Selecting one button clears the others of the group (same container).
        for (Control& other : form_.Controls()) {
          if (&other != this && other.kind_ == Kind::OptionButton && other.container_ == container_ &&
              other.value_ != 0) {
            other.value_ = 0;
            other.Touch();
          }
        }
      }
      value_ = selected;
      Touch();
      if (selected == 1) FireClick();
      return;
    }
    case Kind::ScrollBar: {
      // The toolkit refuses a position outside the bar's range; it is held inside it here.
      const int low = std::min(min_, max_), high = std::max(min_, max_);
      value = std::clamp(value, low, high);
      if (value == value_) return;
      value_ = value;
      Touch();
      FireChange();
      return;
    }
    // Any value is stored, 2 included. Click runs on every change, unticking as well as ticking.
    case Kind::CheckBox:
      if (value == value_) return;
      value_ = value;
      Touch();
      FireClick();
      return;
    default:
      if (value == value_) return;
      value_ = value;
      Touch();
      return;
  }
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Touch();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Touch();
}

// Each generated setter compares with ==, so a double that differs only by rounding still counts
// as a change.
#define QEB_SETTER(Method, field, Type) \
  void Control::Method(Type v) {        \
    if (field == v) return;             \
    field = v;                          \
    Touch();                            \
  }
QEB_SETTER(SetForeColor, foreColor_, Color)
QEB_SETTER(SetBackColor, backColor_, Color)
QEB_SETTER(SetBorderColor, borderColor_, Color)
QEB_SETTER(SetFillColor, fillColor_, Color)
QEB_SETTER(SetLeft, left_, double)
QEB_SETTER(SetTop, top_, double)
QEB_SETTER(SetWidth, width_, double)
QEB_SETTER(SetHeight, height_, double)
QEB_SETTER(SetAlignment, alignment_, Align)
QEB_SETTER(SetInterval, interval_, int)
QEB_SETTER(SetLocked, locked_, bool)
#undef QEB_SETTER

void Control::SetToolTipText(const std::string& text) {
  if (toolTip_.Set(text)) Touch();
}

void Control::SetToolTipText(std::string&& text) {
  if (toolTip_.Set(std::move(text))) Touch();
}

void Control::SetToolTipFigure(double value, FigureText::Format format) {
  if (toolTip_.SetFigure(value, format)) Touch();
}

void Control::SetFont(Font f) {
  if (f == font_) return;
  font_ = std::move(f);
  Touch();
}

void Control::SetMin(int v) {
  if (v == min_) return;
  min_ = v;
  Touch();
}

void Control::SetMax(int v) {
  if (v == max_) return;
  max_ = v;
  Touch();
}

void Control::SetFocus() { form_.SetFocus(*this); }

}  // namespace forms
