#pragma once
// The one entry for every event, shared by all forms of the program. It counts the
// handlers that are running: a timer tick that arrives while any handler runs
// (including one that shows a modal message box) is dropped, never nested.
// User input enters here too, so the headless driver and the real window behave alike.
#include <string>

namespace forms {

class Control;

class Dispatcher {
 public:
  bool Busy() const { return depth_ > 0; }

  // Runs a handler; nested handler runs (property writes) come through here as well.
  template <class F>
  void Run(F&& handler) {
    ++depth_;
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } leave{depth_};
    handler();
  }

  // A timer event: runs the timer's handler unless a handler is running or the
  // timer is disabled. Returns whether it ran.
  bool Tick(Control& timer);

  // User input, as the toolkit delivers it.
  void Click(Control& control);  // button press, check box toggle, option select, label click
  // The same click from a real window, where the control took the focus when the mouse
  // went down: the focus stays wherever the handlers of that move left it.
  void ClickAfterPress(Control& control);
  void DblClick(Control& control);
  void Type(Control& box, std::string text);  // the box's new text: Change
  void Focus(Control& control);               // LostFocus of the control that had the focus
  void Scroll(Control& bar, int value);

 private:
  void RunClick(Control& control);

  int depth_ = 0;
};

}  // namespace forms
