/*
 * Elements are held in an ordered map by index. Those indexed 0 to 1023 are also held in a vector,
 * which lookups try first. An index found in neither gives the form's placeholder.
 */
#include "forms/control_array.h"

#include <utility>

#include "forms/form.h"

namespace forms {

ControlArray::ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

// A second element with the same index replaces the first in both the map and the vector.
void ControlArray::Add(Control& element) {
  const int index = element.Index();
  elements_[index] = &element;
  // Designs number their elements from 0 with few gaps; a stray large index stays
  // in the map only.
  constexpr int kDirectLimit = 1024;
  if (index >= 0 && index < kDirectLimit) {
    // Resizing fills the gaps with nullptr. Adding index 5 to an empty array gives six slots, with
    // 0 to 4 null.
    if (static_cast<size_t>(index) >= byIndex_.size()) byIndex_.resize(static_cast<size_t>(index) + 1, nullptr);
    byIndex_[static_cast<size_t>(index)] = &element;
  }
  element.SetArray(this);
}

bool ControlArray::Has(int index) const { return elements_.count(index) != 0; }

Control& ControlArray::operator()(int index) {
  if (index >= 0 && static_cast<size_t>(index) < byIndex_.size() && byIndex_[static_cast<size_t>(index)] != nullptr)
    return *byIndex_[static_cast<size_t>(index)];
  auto it = elements_.find(index);
  return it != elements_.end() ? *it->second : form_.Placeholder();
}

const Control& ControlArray::operator()(int index) const {
  if (index >= 0 && static_cast<size_t>(index) < byIndex_.size() && byIndex_[static_cast<size_t>(index)] != nullptr)
    return *byIndex_[static_cast<size_t>(index)];
  auto it = elements_.find(index);
  return it != elements_.end() ? *it->second : form_.Placeholder();
}

// With no elements, Low 0 and High -1 make a loop from low to high run zero times.
int ControlArray::LowIndex() const { return elements_.empty() ? 0 : elements_.begin()->first; }
int ControlArray::HighIndex() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

}  // namespace forms
