// The toolkit rules the program relies on: which property writes run which handler,
// focus and LostFocus, and timer events that never nest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "sim/printers.h"

namespace {

using forms::Kind;

class ControlRules : public ::testing::Test {
 protected:
  forms::Dispatcher events;
  forms::Form form{events, "test"};
  std::vector<std::string> log;

  forms::Control& Logged(Kind kind, const std::string& name, int index = -1, const std::string& container = "") {
    forms::Control& c = form.Add(kind, name, index, container);
    const std::string tag = index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
    if (index < 0) {
      c.onClick = [this, tag] { log.push_back(tag + ".Click"); };
      c.onChange = [this, tag] { log.push_back(tag + ".Change"); };
      c.onLostFocus = [this, tag] { log.push_back(tag + ".LostFocus"); };
    }
    return c;
  }
};

TEST_F(ControlRules, OptionButtonRunsClickOnlyWhenNewlySelected) {
  form.Add(Kind::Frame, "FraA");
  form.Add(Kind::Frame, "FraB");
  for (int i = 0; i < 3; ++i) form.Add(Kind::OptionButton, "Op", i, "FraA");
  forms::Control& other = Logged(Kind::OptionButton, "Other", -1, "FraB");
  form.Arr("Op").onClick = [this](int16_t i) { log.push_back("Op(" + std::to_string(i) + ").Click"); };
  auto& op = form.Arr("Op");

  other.SetValue(1);
  op(1).SetValue(1);
  op(1).SetValue(1);  // already selected: nothing runs
  op(2).SetValue(1);

  EXPECT_EQ(log, (std::vector<std::string>{"Other.Click", "Op(1).Click", "Op(2).Click"}));
  EXPECT_EQ(op(1).Value(), 0);
  EXPECT_EQ(op(2).Value(), 1);
  EXPECT_EQ(other.Value(), 1) << "another container is another group";
}

TEST_F(ControlRules, WritesRunHandlersOnlyOnChange) {
  forms::Control& check = Logged(Kind::CheckBox, "Ch");
  forms::Control& box = Logged(Kind::TextBox, "TX");
  forms::Control& bar = Logged(Kind::ScrollBar, "HS");
  forms::Control& button = Logged(Kind::CommandButton, "Cmd");
  forms::Control& label = Logged(Kind::Label, "La");
  bar.SetMin(0);
  bar.SetMax(10);

  check.SetValue(1);
  check.SetValue(1);
  check.SetValue(2);  // grey is a change too
  box.SetText("12");
  box.SetText("12");
  bar.SetValue(3);
  bar.SetValue(3);
  button.SetValue(1);
  button.SetValue(1);  // a button never stays pressed: every press runs Click
  label.SetCaption("x");

  EXPECT_EQ(log,
            (std::vector<std::string>{"Ch.Click", "Ch.Click", "TX.Change", "HS.Change", "Cmd.Click", "Cmd.Click"}));
}

TEST_F(ControlRules, TextsWrittenFromAKeptStringAreCopiedAndCompared) {
  forms::Control& box = Logged(Kind::TextBox, "TX");
  forms::Control& label = Logged(Kind::Label, "La");
  const std::string kept = "0.12345678901234";  // longer than a short string's own room
  box.SetText(kept);
  box.SetText(kept);
  label.SetCaption(kept);
  label.SetToolTipText(kept);
  std::string moved = "1.5";
  box.SetText(std::move(moved));
  EXPECT_EQ(kept, "0.12345678901234") << "the writer's string is left as it was";
  EXPECT_EQ(label.Caption(), kept);
  EXPECT_EQ(label.ToolTipText(), kept);
  EXPECT_EQ(box.Text(), "1.5");
  EXPECT_EQ(log, (std::vector<std::string>{"TX.Change", "TX.Change"}));
}

// A format that counts how often it is asked for a text.
int formatted = 0;
std::string CountedFormat(double v) {
  ++formatted;
  return "<" + std::to_string(v) + ">";
}
std::string OtherFormat(double v) { return "[" + std::to_string(v) + "]"; }

TEST_F(ControlRules, AFigureIsMadeIntoTextOnlyWhenRead) {
  forms::Control& readout = form.Add(Kind::TextBox, "TXr");
  forms::Control& tipped = form.Add(Kind::Label, "La");
  form.TakeChanged();
  formatted = 0;
  for (int step = 1; step <= 1000; ++step) {
    readout.SetTextFigure(step, CountedFormat);
    tipped.SetToolTipFigure(step * 0.5, CountedFormat);
  }
  EXPECT_EQ(formatted, 0);
  EXPECT_EQ(form.TakeChanged().size(), 2u);  // a new figure marks the control changed
  EXPECT_EQ(readout.Text(), CountedFormat(1000));
  EXPECT_EQ(tipped.ToolTipText(), CountedFormat(500));
  EXPECT_EQ(formatted, 4);
  readout.Text();
  EXPECT_EQ(formatted, 4);  // made once
  // The same number by the same rule changes nothing; another rule or number does.
  readout.SetTextFigure(1000, CountedFormat);
  EXPECT_TRUE(form.TakeChanged().empty());
  readout.SetTextFigure(1000, OtherFormat);
  EXPECT_EQ(readout.Text(), OtherFormat(1000));
  readout.SetTextFigure(-0.0, OtherFormat);
  readout.SetTextFigure(0.0, OtherFormat);
  EXPECT_EQ(readout.Text(), OtherFormat(0.0));
  EXPECT_EQ(form.TakeChanged().size(), 1u);
  // A written text replaces a figure, and a figure after it is written in turn.
  readout.SetText("typed");
  EXPECT_EQ(readout.Text(), "typed");
  readout.SetTextFigure(0.0, OtherFormat);
  EXPECT_EQ(readout.Text(), OtherFormat(0.0));
}

TEST_F(ControlRules, AFigureForABoxWithAChangeHandlerIsWrittenAtOnce) {
  forms::Control& box = Logged(Kind::TextBox, "TX");
  form.Add(Kind::TextBox, "TXa", 1);
  form.Arr("TXa").onChange = [this](int16_t i) { log.push_back("TXa(" + std::to_string(i) + ").Change"); };
  formatted = 0;
  box.SetTextFigure(2.5, CountedFormat);
  box.SetTextFigure(2.5, CountedFormat);
  box.SetTextFigure(3.5, CountedFormat);
  form.Arr("TXa")(1).SetTextFigure(1, CountedFormat);
  EXPECT_EQ(formatted, 4);  // every write made at once
  EXPECT_EQ(log, (std::vector<std::string>{"TX.Change", "TX.Change", "TXa(1).Change"}));
  EXPECT_EQ(box.Text(), CountedFormat(3.5));
}

TEST_F(ControlRules, HandlersRunNestedBeforeTheWriteReturns) {
  forms::Control& a = Logged(Kind::CheckBox, "A");
  forms::Control& b = form.Add(Kind::TextBox, "B");
  b.onChange = [&] {
    log.push_back("B.Change");
    a.SetValue(1);
    log.push_back("B.Change end");
  };
  b.SetText("go");
  log.push_back("after write");
  EXPECT_EQ(log, (std::vector<std::string>{"B.Change", "A.Click", "B.Change end", "after write"}));
}

TEST_F(ControlRules, ScrollBarHoldsItsValueInsideItsRange) {
  forms::Control& bar = Logged(Kind::ScrollBar, "HS");
  bar.SetMin(1);
  bar.SetMax(10);
  bar.SetValue(50);
  EXPECT_EQ(bar.Value(), 10);
  bar.SetValue(-3);
  EXPECT_EQ(bar.Value(), 1);
}

TEST_F(ControlRules, FocusMoveRunsLostFocusOfTheControlLeft) {
  forms::Control& first = Logged(Kind::TextBox, "First");
  forms::Control& second = Logged(Kind::TextBox, "Second");
  first.SetFocus();
  first.SetFocus();  // keeping the focus is no loss
  second.SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"First.LostFocus"}));
  EXPECT_EQ(form.Focused(), &second);
}

TEST_F(ControlRules, UserClickOnButtonMovesFocusFirst) {
  forms::Control& box = Logged(Kind::TextBox, "Box");
  forms::Control& button = Logged(Kind::CommandButton, "Go");
  events.Type(box, "5");
  events.Click(button);
  EXPECT_EQ(log, (std::vector<std::string>{"Box.Change", "Box.LostFocus", "Go.Click"}));
}

// A real window moves the focus when the mouse goes down; a handler of that move may
// take the focus elsewhere, and the click at the release leaves it there.
TEST_F(ControlRules, ClickAfterPressLeavesTheFocusWhereThePressLeftIt) {
  forms::Control& box = Logged(Kind::TextBox, "Box");
  forms::Control& option = Logged(Kind::OptionButton, "Opt");
  events.Type(box, "5");
  box.onLostFocus = [&] { box.SetFocus(); };  // takes the focus straight back
  events.Focus(option);
  log.clear();
  events.ClickAfterPress(option);
  EXPECT_EQ(log, (std::vector<std::string>{"Opt.Click"}));
  EXPECT_EQ(option.Value(), 1);
  EXPECT_EQ(form.Focused(), &box);
  // A disabled control takes no click.
  option.SetValue(0);
  option.SetEnabled(false);
  log.clear();
  events.ClickAfterPress(option);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(option.Value(), 0);
}

TEST_F(ControlRules, UserClickTogglesCheckBoxAndGreyBecomesUnticked) {
  forms::Control& check = Logged(Kind::CheckBox, "Ch");
  check.SetValue(2);
  log.clear();
  events.Click(check);
  EXPECT_EQ(check.Value(), 0);
  events.Click(check);
  EXPECT_EQ(check.Value(), 1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ControlRules, LockedOrDisabledBoxesIgnoreTyping) {
  forms::Control& locked = Logged(Kind::TextBox, "Locked");
  forms::Control& off = Logged(Kind::TextBox, "Off");
  locked.SetLocked(true);
  off.SetEnabled(false);
  events.Type(locked, "1");
  events.Type(off, "1");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(locked.Text(), "");
}

TEST_F(ControlRules, TimerTickIsDroppedWhileAHandlerRuns) {
  forms::Control& timer = form.Add(Kind::Timer, "Ti");
  timer.SetInterval(15);
  int ticks = 0;
  bool nestedTickRan = true;
  timer.onTimer = [&] { ++ticks; };
  forms::Control& button = form.Add(Kind::CommandButton, "Cmd");
  // A handler that waits (as a modal message box does) while the timer fires.
  button.onClick = [&] { nestedTickRan = events.Tick(timer); };

  events.Click(button);
  EXPECT_FALSE(nestedTickRan);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(events.Tick(timer));
  EXPECT_EQ(ticks, 1);

  timer.SetEnabled(false);
  EXPECT_FALSE(events.Tick(timer));
  timer.SetEnabled(true);
  timer.SetInterval(0);
  EXPECT_FALSE(events.Tick(timer)) << "an interval of 0 means no events";
}

TEST_F(ControlRules, ArrayIndexOutsideTheDesignGivesAPlaceholder) {
  form.Add(Kind::Label, "La", 1);
  form.Add(Kind::Label, "La", 3);
  auto& la = form.Arr("La");
  EXPECT_EQ(la.Count(), 2);
  EXPECT_FALSE(la.Has(2));
  la(2).SetCaption("ignored");  // must not crash nor touch a real element
  EXPECT_EQ(&la(2), &form.Placeholder());
  EXPECT_EQ(la(1).Caption(), "");
  // Indices far beyond the design's, and below 0, are looked up as well as the rest.
  forms::Control& far = form.Add(Kind::Label, "La", 5000);
  EXPECT_EQ(&la(5000), &far);
  EXPECT_EQ(&la(3), &form.Arr("La")(3));
  EXPECT_EQ(la(3).Index(), 3);
  for (int missing : {-1, 0, 4, 4999, 5001}) EXPECT_EQ(&la(missing), &form.Placeholder()) << missing;
}

TEST_F(ControlRules, ANameTheFormDoesNotHaveIsAFaultWhereItIsLookedUp) {
  form.Add(Kind::Frame, "Fra");
  form.Add(Kind::Label, "La", 1);
  EXPECT_EQ(&form.Ctl("Fra"), &form.Controls().front());
  EXPECT_EQ(form.Arr("La").Count(), 1);
  EXPECT_THROW(form.Ctl("Frx"), forms::UnknownControl);
  EXPECT_THROW(form.Ctl("La"), forms::UnknownControl);  // an array is not a single control
  EXPECT_THROW(form.Arr("Lx"), forms::UnknownControl);
  EXPECT_THROW(form.Arr("Fra"), forms::UnknownControl);
  EXPECT_THROW(form.Add(Kind::Label, "In", -1, "Frx"), forms::UnknownControl);  // a container not built yet
}

TEST_F(ControlRules, OnlyChangedControlsAreReported) {
  forms::Control& a = form.Add(Kind::Label, "A");
  forms::Control& b = form.Add(Kind::Label, "B");
  form.TakeChanged();  // new controls count as changed once
  a.SetCaption("1");
  a.SetCaption("2");
  b.SetCaption("");  // no change
  auto changed = form.TakeChanged();
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], &a);
  EXPECT_TRUE(form.TakeChanged().empty());
  // Into a kept list: what it held before is gone, and the next look starts afresh.
  std::vector<forms::Control*> kept = {&a, &a};
  b.SetCaption("3");
  form.TakeChanged(kept);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0], &b);
  form.TakeChanged(kept);
  EXPECT_TRUE(kept.empty());
  a.SetCaption("4");
  form.TakeChanged(kept);
  EXPECT_EQ(kept, std::vector<forms::Control*>{&a});
}

// A user's click moves the focus to the controls that take it, so the box being left
// runs LostFocus first; a click on a label, a frame or a picture leaves the focus where
// it was.
TEST_F(ControlRules, AClickTakesTheFocusOnlyForTheKindsThatHoldIt) {
  struct Row {
    Kind kind;
    const char* name;
    bool takesFocus;
  };
  const Row rows[] = {
      {Kind::TextBox, "TextBox", true},      {Kind::CheckBox, "CheckBox", true},   {Kind::OptionButton, "Option", true},
      {Kind::CommandButton, "Button", true}, {Kind::ScrollBar, "ScrollBar", true}, {Kind::Label, "Label", false},
      {Kind::Frame, "Frame", false},         {Kind::PictureBox, "Picture", false}, {Kind::Image, "Image", false}};
  forms::Control& box = Logged(Kind::TextBox, "Box");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    forms::Control& clicked = Logged(row.kind, row.name);
    box.SetFocus();
    log.clear();
    events.Click(clicked);
    EXPECT_EQ(form.Focused()->Name(), row.takesFocus ? row.name : "Box");
    const bool boxLeft = std::find(log.begin(), log.end(), "Box.LostFocus") != log.end();
    EXPECT_EQ(boxLeft, row.takesFocus);
  }
}

// A disabled control takes no double-click and no scrolling: no handler runs, the
// value stays and the focus does not move.
TEST_F(ControlRules, ADisabledControlTakesNoDoubleClickOrScroll) {
  forms::Control& box = Logged(Kind::TextBox, "Box");
  forms::Control& other = Logged(Kind::TextBox, "Other");
  forms::Control& bar = Logged(Kind::ScrollBar, "HS");
  other.onDblClick = [this] { log.push_back("Other.DblClick"); };
  bar.SetMax(10);
  box.SetFocus();
  other.SetEnabled(false);
  bar.SetEnabled(false);
  events.DblClick(other);
  events.Scroll(bar, 5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(form.Focused()->Name(), "Box");
  // Enabled again, both reach their handlers.
  other.SetEnabled(true);
  bar.SetEnabled(true);
  events.DblClick(other);
  events.Scroll(bar, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"Box.LostFocus", "Other.DblClick", "Other.LostFocus", "HS.Change"}));
  EXPECT_EQ(bar.Value(), 5);
}

// A bar whose Min is above its Max runs the other way; a position is still held
// between the two.
TEST_F(ControlRules, AScrollBarRunningBackwardsHoldsItsValueBetweenItsEnds) {
  forms::Control& bar = Logged(Kind::ScrollBar, "HS");
  bar.SetMin(10);
  bar.SetMax(1);
  const std::pair<int, int> rows[] = {{50, 10}, {-3, 1}, {5, 5}};
  for (const auto& [asked, held] : rows) {
    bar.SetValue(asked);
    EXPECT_EQ(bar.Value(), held) << "asked " << asked;
  }
}

// Selecting an option clears the others of its group, and the view learns of each
// option cleared as of the one selected, every time, so none stays shown selected.
TEST_F(ControlRules, AnOptionClearedBySelectingAnotherIsReportedChanged) {
  forms::Control& first = form.Add(Kind::OptionButton, "First");
  forms::Control& second = form.Add(Kind::OptionButton, "Second");
  auto changedNames = [this] {
    std::vector<std::string> names;
    for (const forms::Control* c : form.TakeChanged()) names.push_back(c->Name());
    return names;
  };
  first.SetValue(1);
  form.TakeChanged();
  second.SetValue(1);
  EXPECT_EQ(first.Value(), 0);
  EXPECT_THAT(changedNames(), ::testing::UnorderedElementsAre("First", "Second"));
  first.SetValue(1);
  EXPECT_EQ(second.Value(), 0);
  EXPECT_THAT(changedNames(), ::testing::UnorderedElementsAre("First", "Second"));
}

}  // namespace
