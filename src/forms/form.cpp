/*
 * Builds a window's controls from a design, files each under its name or its control array, and
 * finds them again for binding. It also keeps the window's visibility, the focus and the list of
 * changed controls. Add puts each new control on that list, and TakeChanged hands the list to a
 * view and clears each control's flag.
 */
#include "forms/form.h"

#include <utility>

namespace forms {

Form::Form(Dispatcher& dispatcher, std::string name)
    : dispatcher_(dispatcher),
      name_(std::move(name)),
      placeholder_(std::make_unique<Control>(*this, Kind::Label, "", -1, nullptr)) {
  placeholder_->ClearChanged();
}

Control& Form::Add(Kind kind, const std::string& name, int index, const std::string& container) {
  // The container is looked up first, so an unknown container throws before anything is added.
  Control* parent = container.empty() ? nullptr : &Ctl(container);
  Control& c = controls_.emplace_back(*this, kind, name, static_cast<int16_t>(index), parent);
  changed_.push_back(&c);
  // An array element is filed only under its array, so Ctl on that name throws. A repeated single
  // name replaces the earlier entry.
  if (index >= 0) {
    auto& array = arrays_[name];
    if (!array) array = std::make_unique<ControlArray>(*this, name);
    array->Add(c);
  } else {
    byName_[name] = &c;
  }
  return c;
}

Control& Form::Ctl(const std::string& name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) return *it->second;
  const bool isArray = arrays_.count(name) != 0;
  throw UnknownControl(name_ + " has no control named \"" + name + "\"" + (isArray ? " (it is a control array)" : ""));
}

ControlArray& Form::Arr(const std::string& name) {
  auto it = arrays_.find(name);
  if (it != arrays_.end()) return *it->second;
  const bool isSingle = byName_.count(name) != 0;
  throw UnknownControl(name_ + " has no control array named \"" + name + "\"" +
                       (isSingle ? " (it is a single control)" : ""));
}

void Form::Show() {
  if (visible_) return;
  visible_ = true;
  windowChanged_ = true;
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  windowChanged_ = true;
}

void Form::SetFocus(Control& control) {
  if (focused_ == &control) return;
  Control* losing = focused_;
  // Focus moves before LostFocus fires, so a handler reading Focused() sees the new control.
  focused_ = &control;
  if (losing != nullptr) losing->FireLostFocus();
}

void Form::TakeChanged(std::vector<Control*>& into) {
  // Emptied before the swap, so the caller's old room becomes changed_ and the caller gets the
  // pending list.
  into.clear();
  into.swap(changed_);
  for (Control* c : into) c->ClearChanged();
}

std::vector<Control*> Form::TakeChanged() {
  std::vector<Control*> taken;
  TakeChanged(taken);
  return taken;
}

}  // namespace forms
