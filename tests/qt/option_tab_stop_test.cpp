// The Tab stop of a group of options on the real window follows the option selected,
// whoever selected it: a click, or the model itself (leaving "PC Rate" with a preset's
// rate in it selects that preset). What the user gets is the focus on the selected
// option, and an assistive tool asking for the focus is told of a checked radio button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "designs/kvora_form.h"
#include "qt/program.h"
#include "sim/fake_host.h"

namespace {

using forms::Control;

// The control that has the focus, and what an assistive tool asking the window for its
// focus is told of it: its name, and "(checked)" for a checked radio button.
std::string FocusAsTold(const qtview::FormView& view) {
  const Control* focused = view.ControlOf(QApplication::focusWidget());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(const_cast<qtview::FormView*>(&view));
  QAccessibleInterface* tool = window != nullptr ? window->focusChild() : nullptr;
  if (focused == nullptr || tool == nullptr) return "no control";
  const bool checked = tool->role() == QAccessible::RadioButton && tool->state().checked;
  return focused->Name() + "(" + std::to_string(focused->Index()) + "), told as " +
         tool->text(QAccessible::Name).toStdString() + (checked ? " (checked)" : "");
}

class OptionTabStop : public testing::Test {
 protected:
  void SetUp() override {
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    program.Timers().StopAll();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  }

  // The widget Tab reaches next after (or, backwards, before) the group of an option.
  QWidget* Beside(const Control& option, bool after) {
    QWidget* group = view.WidgetOf(option)->parentWidget();
    QWidget* w = view.WidgetOf(option);
    do {
      w = after ? w->nextInFocusChain() : w->previousInFocusChain();
    } while ((qobject_cast<QRadioButton*>(w) != nullptr && w->parentWidget() == group) || !w->isVisible() ||
             !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus));
    return w;
  }

  // The focus after a Tab into the option's group from beside it, as FocusAsTold.
  std::string TabInto(const Control& option, bool forwards) {
    QWidget* from = Beside(option, !forwards);
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
    return FocusAsTold(view);
  }

  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  qtview::FormView& view = program.KvoraView();
};

// Typing a preset's rate into "PC Rate" and leaving the box selects the preset's option:
// Tab into the group then lands on it, each time the rate changes, and a tool is told of
// it, checked. The box is left for the widget after the group, as a user leaves it.
TEST_F(OptionTabStop, TabLandsOnTheOptionTheModelSelectedWhenThePcRateBoxWasLeft) {
  auto* rate = static_cast<QLineEdit*>(view.WidgetOf(kvora.TXt));
  ASSERT_EQ(kvora.Optim(3).Value(), 1) << "\"Fastest\" is selected at start";
  struct Case {
    const char* typed;
    const Control& selected;
    const char* landing;
  };
  for (const Case& c : std::vector<Case>{{"500", kvora.Optim(1), "Optim(1), told as Slowest (checked)"},
                                         {"75", kvora.Optim(2), "Optim(2), told as Medium (checked)"},
                                         {"15", kvora.Optim(3), "Optim(3), told as Fastest (checked)"},
                                         {"500", kvora.Optim(1), "Optim(1), told as Slowest (checked)"}}) {
    const std::string what = std::string("PC Rate left with ") + c.typed;
    rate->setFocus(Qt::MouseFocusReason);
    rate->selectAll();
    QTest::keyClicks(rate, c.typed);
    Beside(c.selected, true)->setFocus(Qt::MouseFocusReason);  // leaves the box
    ASSERT_EQ(c.selected.Value(), 1) << what;
    EXPECT_EQ(TabInto(c.selected, false), c.landing) << what << ", backwards";
    EXPECT_EQ(TabInto(c.selected, true), c.landing) << what;
  }
}

// A click selects the option clicked, and Tab comes back to it after the focus has left
// the group; a click on another moves the stop along.
TEST_F(OptionTabStop, TabLandsOnTheOptionLastClicked) {
  struct Case {
    const Control& clicked;
    const char* landing;
  };
  for (const Case& c : std::vector<Case>{{kvora.Optim(2), "Optim(2), told as Medium (checked)"},
                                         {kvora.Optim(1), "Optim(1), told as Slowest (checked)"},
                                         {kvora.Optim(3), "Optim(3), told as Fastest (checked)"}}) {
    QTest::mouseClick(view.WidgetOf(c.clicked), Qt::LeftButton);
    ASSERT_EQ(c.clicked.Value(), 1) << c.landing;
    EXPECT_EQ(TabInto(c.clicked, true), c.landing);
    EXPECT_EQ(TabInto(c.clicked, false), c.landing) << "backwards";
  }
}

}  // namespace
