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
#include <array>
#include <string>
#include <vector>

#include "designs/kvora_form.h"
#include "qt/control_widgets.h"
#include "qt/program.h"
#include "sim/fake_host.h"
#include "qt_printers.h"

namespace {

using forms::Control;

// The control that has the focus, and what an assistive tool asking the window for its
// focus is told of it: its name, and "(checked)" for a checked radio button.
std::string FocusAsTold(qtview::FormView& view) {
  const Control* focused = view.ControlOf(QApplication::focusWidget());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&view);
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

  // The widget Tab reaches next after (or, backwards, before) the group of an option;
  // the option itself when the chain holds no other.
  QWidget* Beside(const Control& option, bool after) {
    QWidget* const start = view.WidgetOf(option);
    QWidget* w = start;
    do {
      w = after ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != start && ((qobject_cast<QRadioButton*>(w) != nullptr && w->parentWidget() == start->parentWidget()) ||
                            !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)));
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

// Three options between two boxes, as a window's tab order has them. Which option is
// selected, shown and enabled is set before the panel shows; the panel keeps the focus.
class OptionPanel {
 public:
  OptionPanel() {
    panel_.resize(300, 100);
    before_->setObjectName("before");
    before_->setGeometry(0, 0, 100, 20);
    group_->setGeometry(0, 30, 300, 20);
    for (int i = 0; i < 3; ++i) {
      options_[i] = new qtview::ModelOptionButton(group_);
      options_[i]->setObjectName(QString::number(i));
      options_[i]->setGeometry(i * 100, 0, 90, 20);
    }
    after_ = new QLineEdit(&panel_);  // after the options in the tab order
    after_->setObjectName("after");
    after_->setGeometry(0, 60, 100, 20);
  }
  qtview::ModelOptionButton& Option(int i) { return *options_[i]; }
  bool Show() {
    panel_.show();
    panel_.activateWindow();
    return QTest::qWaitForWindowActive(&panel_);
  }
  // The widget Tab moves to from the box before the group, or Shift+Tab from the one after.
  std::string TabInto(bool forwards) {
    QWidget* from = forwards ? before_ : after_;
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? "nothing" : focused->objectName().toStdString();
  }

 private:
  QWidget panel_;
  QLineEdit* before_ = new QLineEdit(&panel_);
  QWidget* group_ = new QWidget(&panel_);
  QLineEdit* after_ = nullptr;
  std::array<qtview::ModelOptionButton*, 3> options_{};
};

// Tab lands on the selected option while it shows and takes the focus; on the first
// option that does when it does not, or when none is selected. An option hidden while
// the window shows gives the stop up, and takes it back as it shows again; so does one
// the focus was put on.
TEST(OptionTabStopOnAPanel, TabLandsOnTheSelectedOptionThatTakesTheFocusElseOnTheFirstThatDoes) {
  struct Case {
    const char* what;
    int selected, hidden, disabled;  // -1: none
    const char* landing;
  };
  for (const Case& c : std::vector<Case>{{"none selected", -1, -1, -1, "0"},
                                         {"the second selected", 1, -1, -1, "1"},
                                         {"none selected, the first hidden", -1, 0, -1, "1"},
                                         {"none selected, the first disabled", -1, -1, 0, "1"},
                                         {"the second selected and hidden", 1, 1, -1, "0"},
                                         {"the second selected and disabled", 1, -1, 1, "0"},
                                         {"the first selected, the second hidden", 0, 1, -1, "0"}}) {
    OptionPanel panel;
    if (c.selected >= 0) panel.Option(c.selected).ShowSelected(true);
    if (c.hidden >= 0) panel.Option(c.hidden).hide();
    if (c.disabled >= 0) panel.Option(c.disabled).setEnabled(false);
    ASSERT_TRUE(panel.Show()) << c.what;
    EXPECT_EQ(panel.TabInto(true), c.landing) << c.what;
    EXPECT_EQ(panel.TabInto(false), c.landing) << c.what << ", backwards";
  }
  OptionPanel panel;
  panel.Option(2).ShowSelected(true);
  ASSERT_TRUE(panel.Show());
  for (int round = 1; round <= 2; ++round) {
    panel.Option(2).hide();
    EXPECT_EQ(panel.TabInto(true), "0") << "the selected one hidden, round " << round;
    panel.Option(2).show();
    EXPECT_EQ(panel.TabInto(true), "2") << "the selected one shown again, round " << round;
  }
  // The program's focus on another option, which Qt gives the stop to, leaves it there
  // only while the focus stays.
  panel.Option(0).setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(panel.TabInto(true), "2") << "after the focus was on another option";
}

}  // namespace
