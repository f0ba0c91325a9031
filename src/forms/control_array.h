#pragma once
// A control array: elements that share one set of handlers and keep the design's
// indices, sparse where the design is. Asking for an index the design does not have
// gives a detached placeholder control instead of undefined behaviour.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class ControlArray {
 public:
  ControlArray(Form& form, std::string name);
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const std::string& Name() const { return name_; }
  void Add(Control& element);
  bool Has(int index) const;
  Control& operator()(int index);
  const Control& operator()(int index) const;
  int Count() const { return static_cast<int>(elements_.size()); }
  int LowIndex() const;
  int HighIndex() const;
  const std::map<int, Control*>& Elements() const { return elements_; }

  // Shared handlers, given the element's index.
  std::function<void(int16_t)> onClick, onChange, onDblClick, onLostFocus, onTimer;

 private:
  Form& form_;
  std::string name_;
  std::map<int, Control*> elements_;
  // The same elements by index from 0 up (gaps hold nullptr): the step looks up
  // elements many times each millisecond.
  std::vector<Control*> byIndex_;
};

}  // namespace forms
