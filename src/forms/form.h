#pragma once
// A window: its controls (by name and by control array), the focus, the window's own
// geometry and visibility, and the list of controls changed since a view last looked.
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/control_array.h"
#include "forms/dispatcher.h"

namespace forms {

// A control name the window's design does not have. The names are fixed in the code,
// so this is a fault of the program, found when the window is built: every test builds
// one, so a misspelt member never gets further than the first test.
class UnknownControl : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Form {
 public:
  Form(Dispatcher& dispatcher, std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& Name() const { return name_; }
  Dispatcher& Events() { return dispatcher_; }

  // Building from a design. An index >= 0 makes the control an element of the array
  // of that name. The container must have been added before.
  Control& Add(Kind kind, const std::string& name, int index = -1, const std::string& container = "");

  // Lookup by name, for binding the named members of a window: a name the form does
  // not have throws UnknownControl.
  Control& Ctl(const std::string& name);
  ControlArray& Arr(const std::string& name);
  const std::deque<Control>& Controls() const { return controls_; }
  std::deque<Control>& Controls() { return controls_; }
  // A detached control that stands in for an array index the design does not have.
  Control& Placeholder() { return *placeholder_; }

  // The window itself (outer size in twips).
  std::string Caption;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  Color BackColor = kBlack;
  bool Visible() const { return visible_; }
  void Show();
  void Hide();

  // Focus.
  Control* Focused() const { return focused_; }
  void SetFocus(Control& control);

  // Change tracking for views.
  void MarkChanged(Control& control) { changed_.push_back(&control); }
  std::vector<Control*> TakeChanged();
  // The same into a list the caller keeps: the two lists trade their room, so a view
  // that looks every frame allocates nothing once both have grown.
  void TakeChanged(std::vector<Control*>& into);
  bool WindowChanged() const { return windowChanged_; }
  void ClearWindowChanged() { windowChanged_ = false; }

 private:
  Dispatcher& dispatcher_;
  std::string name_;
  std::deque<Control> controls_;  // stable addresses
  std::map<std::string, Control*> byName_;
  std::map<std::string, std::unique_ptr<ControlArray>> arrays_;
  std::unique_ptr<Control> placeholder_;
  Control* focused_ = nullptr;
  std::vector<Control*> changed_;
  bool visible_ = true;
  bool windowChanged_ = true;
};

}  // namespace forms
