#include "forms/control_array.h"

#include <utility>

#include "forms/form.h"

namespace forms {

ControlArray::ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

void ControlArray::Add(Control& element) {
  elements_[element.Index()] = &element;
  element.SetArray(this);
}

bool ControlArray::Has(int index) const { return elements_.count(index) != 0; }

Control& ControlArray::operator()(int index) {
  auto it = elements_.find(index);
  return it != elements_.end() ? *it->second : form_.Placeholder();
}

const Control& ControlArray::operator()(int index) const {
  auto it = elements_.find(index);
  return it != elements_.end() ? *it->second : form_.Placeholder();
}

int ControlArray::LowIndex() const { return elements_.empty() ? 0 : elements_.begin()->first; }
int ControlArray::HighIndex() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

}  // namespace forms
