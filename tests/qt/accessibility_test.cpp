// Assistive tools: what a screen reader hears of the real window is what a sighted user
// sees. Captions and read-outs are read; option buttons are radio buttons with the
// model's selection, and Tab lands on the selected one; every box and every control
// without a caption of its own carries one clear name, and its tooltip as its
// description; frames are groups named by their captions; a locked box is read-only; a
// covered or hidden control tells nothing; state shown by colour is told in words and
// states; what happens is said once, each load's description too, and stops showing
// after; a focus a handler moves is told, before what the handler said; a tool's action
// on a control is a click; the hidden main window and the controls a load hides tell
// nothing; message boxes keep their lines; and while a run goes on, a listening tool
// hears of the changing texts once a second.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "designs/kvora_form.h"
#include "designs/kvora_names.h"
#include "designs/tuvo_names.h"
#include "forms/dispatcher.h"
#include "on_screen.h"
#include "qt/announcer.h"
#include "qt/control_widgets.h"
#include "qt/conversions.h"
#include "qt/program.h"
#include "qt/qt_host.h"
#include "qt/tools_told.h"
#include "sim/fake_host.h"
#include "window_states.h"
#include "qt_printers.h"

namespace {

using forms::Control;
using forms::Kind;

std::string NameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// What an assistive tool is given for a widget.
QAccessibleInterface& Tool(QWidget& widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  if (iface == nullptr) throw std::logic_error("no accessible interface");
  return *iface;
}
std::string Said(QWidget& widget, QAccessible::Text text) { return Tool(widget).text(text).toStdString(); }

// Accessibility switched on as an assistive tool switches it on, for one test; the
// updates Qt sends it go nowhere.
class AssistiveToolListening {
 public:
  AssistiveToolListening() : before_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {
    QAccessible::setActive(true);
  }
  ~AssistiveToolListening() {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(before_);
  }

 private:
  QAccessible::UpdateHandler before_;
};

// What a tool hears of a notification: Qt tells it each time the widget shows, and the
// tool reads the message (its name) then. Offscreen Qt tells no tool, so the shows are
// watched on the widget itself.
class NotificationShows : public QObject {
 public:
  explicit NotificationShows(QWidget& notification) : notification_(notification) {
    notification_.installEventFilter(this);
  }
  ~NotificationShows() override { notification_.removeEventFilter(this); }
  // The messages it showed with since the last call, one for each time it showed;
  // "nothing" when it did not show.
  std::string Take() {
    const std::string shown = std::exchange(shown_, "");
    return shown.empty() ? "nothing" : shown;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &notification_ && event->type() == QEvent::Show)
      shown_ += (shown_.empty() ? "" : " | ") + Said(notification_, QAccessible::Name);
    return false;
  }

 private:
  QWidget& notification_;
  std::string shown_;
};

// The shown controls of the main window, with their widgets.
std::vector<std::pair<Control*, QWidget*>> Shown(qtview::FormView& view) {
  std::vector<std::pair<Control*, QWidget*>> shown;
  for (Control& control : view.Model().Controls()) {
    QWidget* widget = view.WidgetOf(control);
    if (widget != nullptr && widget->isVisible()) shown.emplace_back(&control, widget);
  }
  return shown;
}

// Every visible label and text box of the window: what the tool reads is the text the
// model gives it, which the window shows. Returns how many were read.
int ExpectEveryTextRead(qtview::FormView& view, const std::string& when) {
  int read = 0;
  for (auto [control, widget] : Shown(view)) {
    if (control->kind() != Kind::Label && control->kind() != Kind::TextBox) continue;
    const bool label = control->kind() == Kind::Label;
    const QString shown = label ? qtview::CaptionToQString(control->Caption()) : qtview::ToQString(control->Text());
    const QString widgetText = label ? static_cast<QLabel*>(widget)->text() : static_cast<QLineEdit*>(widget)->text();
    const std::string what = NameOf(*control) + " " + when;
    EXPECT_EQ(widgetText.toStdString(), shown.toStdString()) << what;
    ++read;
    // The elapsed time, whole seconds and fraction in two labels, is read whole from the
    // first, and the second is no control of its own.
    const auto* kvora = dynamic_cast<const designs::KvoraForm*>(&view.Model());
    if (kvora != nullptr && control == &kvora->LaTime) {
      EXPECT_TRUE(Tool(*widget).state().invisible) << what;
      continue;
    }
    if (kvora != nullptr && control == &kvora->LaTT) {
      EXPECT_EQ(Said(*widget, QAccessible::Name), (kvora->LaTT.Caption() + kvora->LaTime.Caption()).substr(1)) << what;
      continue;
    }
    // A label without a caption is named otherwise (below).
    if (!label || !shown.isEmpty()) {
      EXPECT_EQ(Said(*widget, label ? QAccessible::Name : QAccessible::Value), shown.toStdString()) << what;
    }
  }
  return read;
}

// The started main window, its timers stopped: the steps a test runs are the only ones.
class AccessibleWindow : public testing::Test {
 protected:
  void SetUp() override {
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    program.Timers().StopAll();
  }
  // For keyboard input: the window holds the focus.
  void Activate() {
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  }

  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  qtview::FormView& view = program.KvoraView();
};

TEST(Accessibility, AToolStartedWhileAScenarioRunsReadsEveryCaptionAndReadOut) {
  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
  // The steps are run here, between the frames.
  program.Timers().StopAll();
  auto run = [&](int steps) {
    for (int frame = 0; frame < steps; ++frame) {
      program.sim.Tick(kvora.Ti);
      program.Frame();
    }
  };
  program.sim.Click(kvora.CDp(1));
  program.AfterInput();
  run(5);

  const AssistiveToolListening tool;
  for (int scenario : {1, 6, 13, 25}) {
    const std::string in = "in scenario " + std::to_string(scenario);
    QTest::mouseClick(program.KvoraView().WidgetOf(kvora.CDp(scenario)), Qt::LeftButton);
    run(7);
    program.Frame();  // without a step: it brings any texts the last frame held back
    EXPECT_GE(ExpectEveryTextRead(program.KvoraView(), "running " + in), 60);
    // Paused by the user: the body editor opens, and its boxes are read too.
    QTest::mouseClick(program.KvoraView().WidgetOf(kvora.Command5), Qt::LeftButton);
    ASSERT_FALSE(kvora.Ti.Enabled());
    ASSERT_TRUE(program.KvoraView().WidgetOf(kvora.TXTp(0))->isVisible());
    EXPECT_GE(ExpectEveryTextRead(program.KvoraView(), "paused " + in), 60);
  }
}

// The model keeps the exclusivity of each group (the scenario loader clears the visible
// time options through a hidden one, and no distance option is selected before the
// first scenario); the tool hears radio buttons, the selected one checked.
TEST(Accessibility, OptionButtonsAreRadioButtonsCheckedAsTheModelSelects) {
  int options = 0;
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    for (auto [control, widget] : Shown(program.KvoraView())) {
      if (control->kind() != Kind::OptionButton) continue;
      ++options;
      const std::string what = NameOf(*control) + " " + state;
      EXPECT_EQ(Tool(*widget).role(), QAccessible::RadioButton) << what;
      EXPECT_TRUE(Tool(*widget).state().checkable) << what;
      EXPECT_EQ(Tool(*widget).state().checked, control->Value() != 0) << what;
    }
  });
  EXPECT_GT(options, 300);
}

// Every control a user works or reads has a name: boxes, bars, options, check boxes,
// buttons, and every label that shows a caption or has a tip. (A caption-less label
// without a tip is a coloured panel, and lines, shapes and frames are not named here;
// the second label of the elapsed time is read with the first.)
TEST(Accessibility, EveryBoxAndEveryControlWithoutACaptionIsNamedAsASightedUserReadsIt) {
  int named = 0;
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    for (qtview::FormView* view : {&program.KvoraView(), &program.TuvoView()}) {
      for (auto [control, widget] : Shown(*view)) {
        const Kind kind = control->kind();
        const bool read = kind == Kind::TextBox || kind == Kind::ScrollBar || kind == Kind::OptionButton ||
                          kind == Kind::CheckBox || kind == Kind::CommandButton ||
                          (kind == Kind::Label && !(control->Caption().empty() && control->ToolTipText().empty()));
        if (!read || Tool(*widget).state().invisible) continue;
        ++named;
        EXPECT_NE(Said(*widget, QAccessible::Name), "") << NameOf(*control) << " " << state;
      }
    }
  });
  EXPECT_GT(named, 1000);

  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  program.Start();
  program.Timers().StopAll();
  program.sim.Click(kvora.CDp(13));
  program.sim.Click(kvora.Chdetails);
  program.sim.Tick(kvora.Ti, 100);
  program.sim.Click(kvora.Command5);  // the body editor opens
  program.AfterInput();
  struct Case {
    const Control& control;
    std::string name;
  };
  const std::vector<Case> cases = {
      // The caption beside it, with the body where two boxes share one caption.
      {kvora.TXtimErr(1), "Movement err % body 1"},
      {kvora.TxMerr(2), "Max err % body 2"},
      {kvora.TXvolight(2), "Velocity as Light (C) body 2"},
      {kvora.TXrad(1), "Radius km body 1"},
      {kvora.TXperOdif, "% this orbit"},
      {kvora.TXapart, "km   apart"},
      {kvora.TXlaps, "Orbit #"},
      {kvora.TXt, "PC Rate"},
      {kvora.TXender, "End err % limit"},  // beside the check box "End err %"
      {kvora.TXTp(0), "X"},
      {kvora.TXTp(3), "Ym"},
      {kvora.Hsp(1), "Y"},
      {kvora.HSgrav, "Velocity of Gravity: (1=lightspeed)"},
      // Words of its own, which its tooltip, its description, goes on from.
      {kvora.Command1, "Exit"},
      {kvora.CDrepair, "Redraw orbit line"},
      {kvora.OpAnnual(0), "Last orbit"},
      {kvora.OpAnnual(2), "First half orbit"},
      {kvora.Optim(0), "Own rate"},
      {kvora.Optim(3), "Fastest"},
      {kvora.TXdelay, "Gravity delay in seconds"},
      {kvora.TXswitch, "Switch to spatial above %"},
      {kvora.Text3, "Horizon points"},
      // A frame by the caption at its top.
      {kvora.FraSpin, "Physical Cosmology:"},
      {kvora.Frame4, "No. of points on body's horizon"},
      // One read-out in two labels, one name.
      {kvora.LaTT, (kvora.LaTT.Caption() + kvora.LaTime.Caption()).substr(1)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Said(*program.KvoraView().WidgetOf(c.control), QAccessible::Name), c.name) << NameOf(c.control);
  EXPECT_EQ(kvora.LaTT.Caption().substr(0, 2), " 0") << "whole seconds, then the fraction";
  // A name follows its caption.
  program.sim.Click(kvora.OpAnnual(1));
  program.AfterInput();
  EXPECT_EQ(Said(*program.KvoraView().WidgetOf(kvora.TXdayFreq), QAccessible::Name), kvora.LaQd.Caption());
  EXPECT_EQ(kvora.LaQd.Caption(), "Orbit days (avg)");
}

// A person tells the controls apart by their names: two controls that show share a name
// only where both show one quantity (a box and the bar that sets it, named by one
// caption); no name is longer than a short phrase; no description says only the name
// again. In every state a user can bring the window to, both windows.
TEST(Accessibility, EachControlHasOneClearNameOfItsOwn) {
  // The controls named by one caption and the same words: one quantity shown twice.
  // Or by the same words of their own: one action (the exit window's two end buttons).
  std::map<std::string, std::string> quantity;
  for (auto rows : {designs::KvoraNameSources(), designs::TuvoNameSources()}) {
    for (const designs::NameSource& row : rows) {
      const std::string control = row.index >= 0 ? std::string(row.control) + "(" + std::to_string(row.index) + ")"
                                                  : std::string(row.control);
      quantity[control] = std::string(row.caption) + std::to_string(row.captionIndex) + "|" + row.words;
    }
  }
  auto plain = [](std::string text) {
    std::string letters;
    for (char c : text)
      if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
    return letters;
  };
  int told = 0;
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    program.AfterInput();
    for (qtview::FormView* view : {&program.KvoraView(), &program.TuvoView()}) {
      std::map<std::string, std::vector<std::string>> byName;
      for (auto [control, widget] : Shown(*view)) {
        if (Tool(*widget).state().invisible) continue;
        const std::string name = Said(*widget, QAccessible::Name);
        const std::string what = NameOf(*control) + " " + state;
        ++told;
        const std::string description = Said(*widget, QAccessible::Description);
        if (!description.empty()) {
          EXPECT_NE(plain(description), plain(name)) << what;
        }
        // Labels are named by the texts they show, which the design decides.
        if (control->kind() == Kind::Label || name.empty()) continue;
        EXPECT_LE(name.size(), 60u) << what << ": " << name;
        byName[name].push_back(NameOf(*control));
      }
      for (const auto& [name, controls] : byName) {
        if (controls.size() < 2) continue;
        std::set<std::string> quantities;
        for (const std::string& c : controls) quantities.insert(quantity.count(c) ? quantity[c] : c);
        EXPECT_EQ(quantities.size(), 1u) << "\"" << name << "\" names " << testing::PrintToString(controls) << " "
                                         << state;
      }
    }
  });
  EXPECT_GT(told, 1500);
}

// The tooltip a control shows is its description: at start the design's own, and
// whatever the program has since written (the drift file's path, a read-out's exact
// value), in every state.
TEST(Accessibility, EveryControlWithATooltipGivesItAsItsDescription) {
  forms::Dispatcher events;
  designs::KvoraDesigned design(events);
  testing_support::FakeHost host;
  qtview::Program program{host};
  program.Start();
  std::set<std::string> rewritten;
  int described = 0;
  for (auto [control, widget] : Shown(program.KvoraView())) {
    const Control& designed =
        control->Index() < 0 ? design.Ctl(control->Name()) : design.Arr(control->Name())(control->Index());
    if (Said(*widget, QAccessible::Description) != designed.ToolTipText()) rewritten.insert(NameOf(*control));
    described += !designed.ToolTipText().empty();
  }
  EXPECT_GT(described, 40);
  // Start-up names the drift file in its box's tip.
  EXPECT_EQ(rewritten, std::set<std::string>{"CHfile"});

  testing_support::ForEachWindowState([&](qtview::Program& states, const std::string& state) {
    states.AfterInput();  // tips come with the texts, which a running frame may hold back
    for (qtview::FormView* view : {&states.KvoraView(), &states.TuvoView()}) {
      for (auto [control, widget] : Shown(*view))
        EXPECT_EQ(Said(*widget, QAccessible::Description), control->ToolTipText()) << NameOf(*control) << " " << state;
    }
  });
}

TEST(Accessibility, FramesAreGroupsNamedByTheCaptionTheyShow) {
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    if (state != "scenario 13 with every panel open") return;
    std::set<std::string> names;
    for (auto [control, widget] : Shown(program.KvoraView())) {
      if (control->kind() != Kind::Frame) continue;
      EXPECT_EQ(Tool(*widget).role(), QAccessible::Grouping) << NameOf(*control);
      // A frame without a border shows no caption ("FraYear" keeps "Frame3" unseen); one
      // without a caption of its own is named by the one at its top.
      if (control != &program.sim.kvora.FraSpin && control != &program.sim.kvora.Frame4) {
        EXPECT_EQ(Said(*widget, QAccessible::Name), control->Border() ? control->Caption() : "") << NameOf(*control);
      }
      names.insert(Said(*widget, QAccessible::Name));
    }
    const std::set<std::string> captions = {"",           "Orbit Data",   "Drift",         "Distance Scale",
                                            "Time Scale", "Elapsed Time", "Gravity Delay", "Body Data",
                                            "Physical Cosmology:", "No. of points on body's horizon"};
    EXPECT_EQ(names, captions);
  });
}

// At the coarsest time scales the thousand-year clock covers the days row: "In days" and
// its read-out are not showing, and no sliver of "In days" shows beside the clock. A
// panel that the options cover in part, with no text of its own, keeps showing.
TEST_F(AccessibleWindow, AControlCoveredByAnotherIsNotShowingAndLeavesNoFragment) {
  program.sim.Click(kvora.CDp(31));
  program.sim.Tick(kvora.Ti, 100);
  program.AfterInput();
  ASSERT_TRUE(view.WidgetOf(kvora.FraMil)->isVisible());
  for (const Control* covered : {&kvora.Label4(3), &kvora.Laday}) {
    EXPECT_TRUE(covered->Visible()) << NameOf(*covered) << ": the model still shows it";
    EXPECT_TRUE(Tool(*view.WidgetOf(*covered)).state().invisible) << NameOf(*covered);
  }
  // What lies left of the clock in the days row: the frame's background only.
  QWidget& frame = *view.WidgetOf(kvora.Frame1);
  const QImage shown = testing_support::OnScreen(frame);
  const qreal scale = frame.devicePixelRatioF();
  const QRect row = view.WidgetOf(kvora.Label4(3))->geometry();
  const int clockLeft = view.WidgetOf(kvora.FraMil)->geometry().left();
  for (int y = qRound(row.top() * scale); y < qRound((row.bottom() + 1) * scale); ++y) {
    for (int x = qRound(row.left() * scale); x < qRound(clockLeft * scale); ++x)
      EXPECT_EQ(shown.pixelColor(x, y).name().toStdString(), "#000000") << "at " << x << ", " << y;
  }
  // A finer time scale takes the clock away, and the row shows again.
  program.sim.Click(kvora.Optime(2));
  program.AfterInput();
  ASSERT_FALSE(view.WidgetOf(kvora.FraMil)->isVisible());
  for (const Control* uncovered : {&kvora.Label4(3), &kvora.Laday})
    EXPECT_FALSE(Tool(*view.WidgetOf(*uncovered)).state().invisible) << NameOf(*uncovered);

  program.sim.Click(kvora.CDp(13));
  program.sim.Tick(kvora.Ti, 100);
  program.AfterInput();
  ASSERT_TRUE(view.WidgetOf(kvora.FrameGD)->isVisible());
  EXPECT_TRUE(view.WidgetOf(kvora.Label2)->isVisible()) << "the panel behind the method options";
}

// An assistive tool hears of every text the window changes: while one listens, the
// read-outs of a run change once a second, and at once when the user pauses.
TEST(Accessibility, WhileAToolListensARunsTextsComeOnceASecondAndAtOnceOnPause) {
  testing_support::FakeHost host;
  int64_t nowNs = 0;
  qtview::Program program{host, [&] { return nowNs; }};
  program.SetToolListening([] { return true; });
  designs::KvoraForm& kvora = program.sim.kvora;
  program.Start();
  program.Timers().StopAll();
  program.sim.Click(kvora.CDp(13));
  program.AfterInput();
  auto* steps = dynamic_cast<QLineEdit*>(program.KvoraView().WidgetOf(kvora.TXiterations));
  ASSERT_NE(steps, nullptr);
  QSignalSpy changes(steps, &QLineEdit::textChanged);
  constexpr int64_t kFrameNs = 16'666'667;  // 60 frames a second, 16 steps each
  for (int frame = 0; frame < 170; ++frame) {
    program.sim.Tick(kvora.Ti, 16);
    nowNs += kFrameNs;
    program.Frame();
  }
  EXPECT_EQ(changes.count(), 2);  // at 1 and 2 seconds, in 2.83 seconds of frames
  EXPECT_NE(steps->text().toStdString(), kvora.TXiterations.Text());
  program.sim.Click(kvora.Command5);
  program.AfterInput();
  EXPECT_EQ(steps->text().toStdString(), kvora.TXiterations.Text());
}

// What an assistive tool reads of each control that does not show. Qt tells tools of a
// widget's changes as they happen, so a hidden control that keeps all this as it was has
// told them nothing. (Offscreen, Qt has no tool to tell: QAccessible::isActive() stays
// false and no update handler hears anything, so the tests look at what would be told.)
std::map<const Control*, std::string> WhatToolsRead(qtview::FormView& view, bool hiddenOnly = false) {
  std::map<const Control*, std::string> read;
  for (Control& control : view.Model().Controls()) {
    QWidget* widget = view.WidgetOf(control);
    if (widget == nullptr || (hiddenOnly && widget->isVisible())) continue;
    QAccessibleInterface& tool = Tool(*widget);
    const QAccessible::State state = tool.state();
    read[&control] = tool.text(QAccessible::Name).toStdString() + "|" + tool.text(QAccessible::Value).toStdString() +
                     "|" + tool.text(QAccessible::Description).toStdString() + "|" + std::to_string(state.checked) +
                     std::to_string(state.disabled) + std::to_string(state.readOnly);
  }
  return read;
}

std::map<const Control*, std::string> WhatToolsReadOfHidden(qtview::FormView& view) { return WhatToolsRead(view, true); }

// The hidden controls whose readable texts or states changed between two readings.
std::string Told(const std::map<const Control*, std::string>& before,
                 const std::map<const Control*, std::string>& after) {
  std::string told;
  for (const auto& [control, read] : after) {
    auto it = before.find(control);
    if (it != before.end() && it->second != read) told += NameOf(*control) + " ";
  }
  return told;
}

// A control that does not show sends assistive tools nothing: the start screen's seed
// box, rewritten at each tick of the idle timer, the hidden spin rows of a run, the boxes
// of a hidden frame, a read-out covered by the thousand-year clock. Each shows its
// current text the moment it shows.
TEST_F(AccessibleWindow, AHiddenControlTellsNothingAndShowsItsCurrentTextWhenItShows) {
  auto shows = [&](const Control& c) {
    QWidget* w = view.WidgetOf(c);
    const std::string text = c.kind() == Kind::TextBox ? static_cast<QLineEdit*>(w)->text().toStdString()
                                                       : static_cast<QLabel*>(w)->text().toStdString();
    return text == (c.kind() == Kind::TextBox ? c.Text() : c.Caption());
  };

  // The idle timer may have ticked while the window was being shown.
  const std::string seedBefore = kvora.TXran.Text();
  auto before = WhatToolsReadOfHidden(view);
  program.sim.Tick(kvora.Tr, 200);
  program.AfterInput();
  EXPECT_EQ(Told(before, WhatToolsReadOfHidden(view)), "") << "at start";
  EXPECT_NE(kvora.TXran.Text(), seedBefore) << "the seed box rewritten meanwhile";

  program.sim.Click(kvora.CDp(13));
  program.sim.Click(kvora.ChDist);  // the gravity delay frame, which the scenario shows, hidden
  program.sim.Tick(kvora.Ti, 10);
  program.AfterInput();
  ASSERT_FALSE(view.WidgetOf(kvora.TXspinT(1))->isVisible());
  ASSERT_FALSE(view.WidgetOf(kvora.FrameGD)->isVisible());
  before = WhatToolsReadOfHidden(view);
  program.sim.Tick(kvora.Ti, 300);
  program.AfterInput();
  EXPECT_EQ(Told(before, WhatToolsReadOfHidden(view)), "") << "scenario 13 running";
  program.sim.Click(kvora.ChspinD);  // the spin rows
  program.sim.Click(kvora.ChDist);   // and the gravity delay frame, at the next step's end
  program.sim.Tick(kvora.Ti);
  program.AfterInput();
  ASSERT_TRUE(view.WidgetOf(kvora.TXitd)->isVisible());
  for (const Control* c : {&kvora.TXspinT(1), &kvora.TXspinC(2), &kvora.TXitd, &kvora.TXgd(1), &kvora.TXiterations})
    EXPECT_TRUE(shows(*c)) << NameOf(*c) << " shows " << c->Text();

  program.sim.Click(kvora.CDp(31));
  program.sim.Tick(kvora.Ti, 300);
  program.AfterInput();
  ASSERT_FALSE(view.WidgetOf(kvora.Laday)->isVisible()) << "covered by the thousand-year clock";
  before = WhatToolsReadOfHidden(view);
  program.sim.Tick(kvora.Ti, 300);
  program.AfterInput();
  EXPECT_EQ(Told(before, WhatToolsReadOfHidden(view)), "") << "scenario 31 running";
  program.sim.Click(kvora.Optime(2));  // a finer time scale takes the clock away
  program.sim.Tick(kvora.Ti, 10);
  program.AfterInput();
  ASSERT_TRUE(view.WidgetOf(kvora.Laday)->isVisible());
  EXPECT_TRUE(shows(kvora.Laday)) << kvora.Laday.Caption();
}

// Tab into a group of options lands on the selected one, and Shift+Tab from after the
// group too; in a group with none selected, on its first option. The arrow keys go on
// from option to option, selecting each, as before.
TEST_F(AccessibleWindow, TabIntoAGroupOfOptionsLandsOnItsSelectedOne) {
  ASSERT_NO_FATAL_FAILURE(Activate());
  auto inGroup = [](QWidget* w, QWidget* option) {
    return qobject_cast<QRadioButton*>(w) != nullptr && w->parentWidget() == option->parentWidget();
  };
  // The widget Tab reaches next from (or, backwards, before) the group of an option; the
  // option itself when the whole chain holds no other (the test then fails, not hangs).
  auto beside = [&](QWidget* option, bool after) {
    QWidget* w = option;
    do {
      w = after ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != option &&
             (inGroup(w, option) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)));
    return w;
  };
  auto landing = [&](const Control& option, bool forwards) {
    QWidget* from = beside(view.WidgetOf(option), !forwards);
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
    const Control* now = view.ControlOf(QApplication::focusWidget());
    return now != nullptr ? NameOf(*now) : "no control";
  };
  struct Case {
    const char* what;
    const Control& selected;
  };
  // None selected at start but "Fastest".
  for (const Case& c : std::vector<Case>{{"no distance scale yet", kvora.OpDist(0)},
                                         {"no time scale yet", kvora.Optime(0)},
                                         {"PC rate", kvora.Optim(3)}}) {
    EXPECT_EQ(landing(c.selected, true), NameOf(c.selected)) << c.what;
    EXPECT_EQ(landing(c.selected, false), NameOf(c.selected)) << c.what << ", backwards";
  }
  program.sim.Click(kvora.CDp(13));
  program.AfterInput();
  for (forms::ControlArray* group : {&kvora.OpDist, &kvora.Optime, &kvora.Optim}) {
    const Control* selected = nullptr;
    for (const auto& [k, option] : group->Elements())
      if (option->Value() == 1 && option->Visible()) selected = option;
    ASSERT_NE(selected, nullptr);
    // Having been in the group and left it changes nothing.
    EXPECT_EQ(landing(*selected, true), NameOf(*selected));
    EXPECT_EQ(landing(*selected, false), NameOf(*selected)) << "backwards";
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(view.ControlOf(QApplication::focusWidget()), &kvora.Optim(2));
  EXPECT_EQ(kvora.Optim(2).Value(), 1);
  EXPECT_EQ(landing(kvora.Optim(2), true), "Optim(2)");
}

// A locked box (a read-out) is read-only to assistive tools and offers no editing; an
// unlocked one is editable, and an edit a tool makes reaches the model as typing does.
// The body editor's boxes lock in "visual" mode. Tools read each box's text, and where
// each of its characters shows.
TEST(Accessibility, ALockedBoxIsReadOnlyAndNotEditable) {
  int boxes = 0;
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    program.AfterInput();  // a running frame may hold texts back
    for (auto [control, widget] : Shown(program.KvoraView())) {
      if (control->kind() != Kind::TextBox) continue;
      ++boxes;
      const std::string what = NameOf(*control) + " " + state;
      QAccessibleInterface& tool = Tool(*widget);
      EXPECT_EQ(tool.state().readOnly, control->Locked()) << what;
      EXPECT_EQ(tool.state().editable, !control->Locked()) << what;
      EXPECT_EQ(tool.editableTextInterface() == nullptr, control->Locked()) << what;
      ASSERT_NE(tool.textInterface(), nullptr) << what;
      EXPECT_EQ(tool.textInterface()->text(0, tool.textInterface()->characterCount()).toStdString(), control->Text())
          << what;
    }
    if (state == "paused in the body editor, \"visual\" mode") {
      EXPECT_TRUE(Tool(*program.KvoraView().WidgetOf(program.sim.kvora.TXTp(0))).state().readOnly);
    }
  });
  EXPECT_GT(boxes, 150);

  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
  program.Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
  program.Timers().StopAll();
  QAccessibleInterface& rate = Tool(*program.KvoraView().WidgetOf(kvora.TXt));
  ASSERT_NE(rate.editableTextInterface(), nullptr);
  rate.editableTextInterface()->insertText(2, "0");
  EXPECT_EQ(kvora.TXt.Text(), "150");
  rate.editableTextInterface()->deleteText(0, 1);
  EXPECT_EQ(kvora.TXt.Text(), "50");

  // Each character of a read-out where it shows, left to right, and found there again.
  program.sim.Click(kvora.CDp(13));
  program.sim.Tick(kvora.Ti, 100);
  program.AfterInput();
  QWidget& apart = *program.KvoraView().WidgetOf(kvora.TXapart);
  QAccessibleTextInterface& text = *Tool(apart).textInterface();
  const QRect box(apart.mapToGlobal(QPoint(0, 0)), apart.size());
  ASSERT_GE(text.characterCount(), 3);
  int left = box.left();
  for (int k = 0; k < text.characterCount(); ++k) {
    const QRect at = text.characterRect(k);
    EXPECT_TRUE(box.contains(at.center())) << k;
    EXPECT_GE(at.left(), left) << k;
    left = at.left();
    EXPECT_GE(text.offsetAtPoint(at.center()), k) << k;
    EXPECT_LE(text.offsetAtPoint(at.center()), k + 1) << k;
  }
}

// What the window shows by colour or size alone reaches assistive tools in words and
// states: the loaded scenario's button is the chosen one (checked) and no other; "Pause"
// is pressed (checked) while the run is paused; the Special Relativity indicator's name
// says what its colour means now, and the quarter-orbit bar's which quarter it shows.
TEST_F(AccessibleWindow, StateShownByColourIsToldToo) {
  auto checked = [&](const Control& c) { return Tool(*view.WidgetOf(c)).state().checked; };
  auto chosen = [&] {
    std::string list;
    for (const auto& [k, button] : kvora.CDp.Elements())
      if (view.WidgetOf(*button)->isVisible() && checked(*button)) list += NameOf(*button) + " ";
    return list;
  };
  // Check boxes to tools from the start, "Pause" still hidden: a tool keeps the role it saw.
  EXPECT_EQ(Tool(*view.WidgetOf(kvora.Command5)).role(), QAccessible::CheckBox);
  EXPECT_EQ(Tool(*view.WidgetOf(kvora.CDp(1))).role(), QAccessible::CheckBox);
  // The idle sweep lights the buttons one by one; none is chosen.
  program.sim.Tick(kvora.Tr, 40);
  program.AfterInput();
  EXPECT_EQ(chosen(), "");

  // Red in scenario 1, orange in 3, green in 5, with Special Relativity ticked.
  std::set<std::string> indicator;
  for (int scenario : {1, 3, 5}) {
    QTest::mouseClick(view.WidgetOf(kvora.CDp(scenario)), Qt::LeftButton);
    EXPECT_EQ(chosen(), NameOf(kvora.CDp(scenario)) + " ");
    if (kvora.Cosmos(1).Value() != 1) QTest::mouseClick(view.WidgetOf(kvora.Cosmos(1)), Qt::LeftButton);
    program.sim.Tick(kvora.Ti, 200);
    program.AfterInput();
    ASSERT_TRUE(view.WidgetOf(kvora.CDsr)->isVisible());
    const std::string name = Said(*view.WidgetOf(kvora.CDsr), QAccessible::Name);
    const forms::Color colour = kvora.CDsr.BackColor();
    const std::string words = colour == 0x008000 ? "green, in operation"
                              : colour == 0xFF8000 ? "orange, trace possible"
                                                   : "red, none detectable";
    EXPECT_EQ(name, "Special Relativity indicator: " + words) << testing_support::Hex(colour);
    indicator.insert(name);

    EXPECT_FALSE(checked(kvora.Command5));
    QTest::mouseClick(view.WidgetOf(kvora.Command5), Qt::LeftButton);
    ASSERT_FALSE(kvora.Ti.Enabled());
    EXPECT_TRUE(checked(kvora.Command5)) << "paused";
    QTest::mouseClick(view.WidgetOf(kvora.Command5), Qt::LeftButton);
    EXPECT_FALSE(checked(kvora.Command5)) << "running again";
  }
  EXPECT_EQ(indicator.size(), 3u) << "each colour in its words";

  // The bar through a whole orbit.
  program.sim.Click(kvora.CDp(1));
  std::set<std::string> quarters;
  for (int step = 0; step < 400 && quarters.size() < 4; ++step) {
    program.sim.Tick(kvora.Ti, 25);
    program.AfterInput();
    const std::string name = Said(*view.WidgetOf(kvora.LaQuart), QAccessible::Name);
    EXPECT_EQ(name, "Orbit quarter: quarter " + std::to_string(int(program.sim.state.Quadrant)) + " of 4");
    quarters.insert(name);
  }
  EXPECT_EQ(quarters.size(), 4u);
}

// What happens is said: the main window is a window named by the program's name (its
// design caption stays empty); the status line is a status bar; each new status message,
// the loaded scenario's description, the body editor opening and the end of a run are
// said once, as a notification that shows (what a screen reader speaks at once), and
// nothing is said again while nothing new shows. (A screen reader drops a notification
// that comes in a burst of changes: it is said once the burst is over.)
TEST_F(AccessibleWindow, WhatHappensIsSaidOnce) {
  EXPECT_EQ(Tool(view).role(), QAccessible::Window);
  EXPECT_EQ(Said(view, QAccessible::Name), "Qeb");
  EXPECT_EQ(view.windowTitle().toStdString(), "");
  QWidget& status = *view.WidgetOf(kvora.LaChirp(1));
  EXPECT_EQ(Tool(status).role(), QAccessible::StatusBar);
  EXPECT_EQ(Said(status, QAccessible::Name), kvora.LaChirp(1).Caption());

  qtview::Announcer& announcer = *view.Tools().GetAnnouncer();
  EXPECT_EQ(Tool(announcer).role(), QAccessible::Notification);
  // What a tool hears: the notification showing with the message, once for each.
  NotificationShows shows(announcer);
  auto saidNow = [&]() -> std::string {
    view.Tools().SayWaiting();  // rather than half a second later
    return shows.Take();
  };
  EXPECT_EQ(saidNow(),
            qtview::CaptionToQString(kvora.LaChirp(0).Caption()).simplified().toStdString() + "\n" + kvora.LaChirp(1).Caption())
      << "as the window opens";

  // The idle sweep says nothing.
  program.sim.Tick(kvora.Tr, 100);
  program.Frame();
  EXPECT_EQ(saidNow(), "nothing");

  QTest::mouseClick(view.WidgetOf(kvora.CDp(13)), Qt::LeftButton);
  const std::string description = qtview::CaptionToQString(kvora.LaChirp(0).Caption()).simplified().toStdString();
  EXPECT_EQ(saidNow(), description) << "the status line did not change";
  for (int frame = 0; frame < 20; ++frame) {
    program.sim.Tick(kvora.Ti, 10);
    program.Frame();
  }
  EXPECT_EQ(saidNow(), "nothing") << "a run's read-outs are not said";

  // The body editor opens at each pause, and is said each time it comes into view.
  const std::string editor = "Body editor open. " + qtview::ToQString(kvora.LabTab.Caption()).simplified().toStdString();
  for (const char* pause : {"first pause", "second pause"}) {
    QTest::mouseClick(view.WidgetOf(kvora.Command5), Qt::LeftButton);
    EXPECT_EQ(saidNow(), editor) << pause;
    QTest::mouseClick(view.WidgetOf(kvora.Command5), Qt::LeftButton);
    EXPECT_EQ(saidNow(), "nothing") << pause;
  }

  // A description the user clicked away is not said; the next load says it again.
  QTest::mouseClick(view.WidgetOf(kvora.LaChirp(0)), Qt::LeftButton);
  ASSERT_FALSE(kvora.LaChirp(0).Visible());
  EXPECT_EQ(saidNow(), "nothing");
  QTest::mouseClick(view.WidgetOf(kvora.CDp(31)), Qt::LeftButton);
  EXPECT_EQ(saidNow(), qtview::CaptionToQString(kvora.LaChirp(0).Caption()).simplified().toStdString());

  // The end of a run.
  for (int steps = 0; steps < 1000000 && kvora.Ti.Enabled(); steps += 1000) program.sim.Tick(kvora.Ti, 1000);
  ASSERT_FALSE(kvora.Ti.Enabled());
  program.Frame();
  EXPECT_EQ(saidNow(), qtview::CaptionToQString(kvora.LaChirp(1).Caption()).simplified().toStdString());
  EXPECT_NE(announcer.Said().indexOf("Scenario Ends"), -1) << announcer.Said().toStdString();
  program.Frame();
  EXPECT_EQ(saidNow(), "nothing");
}

// A handler that moves the focus does so inside Qt's own focus change, after which Qt
// tells assistive tools of the control it chose: the program then tells them of the one
// that has the focus. Typing "abc" into "PC Rate" and pressing Tab keeps the focus in
// the box; a Tab the program leaves alone, and "Pause" opening the body editor, are told
// by Qt alone.
TEST_F(AccessibleWindow, AFocusAHandlerMovesIsToldToo) {
  ASSERT_NO_FATAL_FAILURE(Activate());
  std::vector<QObject*> told;
  qtview::WatchToldTools([&](QAccessibleEvent& event) {
    if (event.type() == QAccessible::Focus) told.push_back(event.object());
  });
  auto* rate = static_cast<QLineEdit*>(view.WidgetOf(kvora.TXt));
  auto tabFrom = [&](const char* typed) {
    rate->setFocus(Qt::MouseFocusReason);
    rate->selectAll();
    QTest::keyClicks(rate, typed);
    QTest::keyClick(rate, Qt::Key_Tab);
    QCoreApplication::processEvents();
  };

  tabFrom("abc");
  EXPECT_EQ(QApplication::focusWidget(), rate) << "the program took the focus back";
  EXPECT_EQ(told, std::vector<QObject*>{rate});

  told.clear();
  tabFrom("15");
  EXPECT_NE(QApplication::focusWidget(), rate);
  EXPECT_TRUE(told.empty());

  program.sim.Click(kvora.CDp(13));
  program.AfterInput();
  QWidget* pause = view.WidgetOf(kvora.Command5);
  pause->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pause, Qt::Key_Space);
  QCoreApplication::processEvents();
  // The body editor opens and leaves the focus on "Pause", where Qt put it.
  ASSERT_FALSE(kvora.Ti.Enabled());
  EXPECT_EQ(QApplication::focusWidget(), pause);
  EXPECT_TRUE(told.empty());
  qtview::WatchToldTools({});
}

// A message box's lines reach assistive tools as lines: the model breaks them with a
// carriage return, alone or before a line feed, as in the "Verify Einstein:" box.
TEST(Accessibility, AMessageBoxKeepsItsLines) {
  qtview::QtHost host;
  std::string read;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text() == box->text()) read = Said(*label, QAccessible::Name);
    box->accept();
  });
  look.start(0);
  host.MsgBox("0.0001=old VELOCITY\r0.0002=amount added\r\n0.0003=new total\r", forms::MsgIcon::None, "Verify");
  look.stop();
  EXPECT_EQ(read, "0.0001=old VELOCITY\n0.0002=amount added\n0.0003=new total\n");
}

// A tool's action on a control (press, toggle: voice control, switch access) does what
// a click does, through the model, in both windows; the control then shows and tells
// the state the model holds, the second time as the first.
TEST_F(AccessibleWindow, AToolsActionDoesWhatAClickDoes) {
  qtview::FormView& exitView = program.TuvoView();
  auto act = [&](qtview::FormView& on, Control& control) {
    QAccessibleInterface& tool = Tool(*on.WidgetOf(control));
    ASSERT_NE(tool.actionInterface(), nullptr) << NameOf(control);
    const QStringList actions = tool.actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty()) << NameOf(control);
    tool.actionInterface()->doAction(actions.first());
  };
  auto checked = [&](const Control& c) { return Tool(*view.WidgetOf(c)).state().checked; };
  auto option = [&](const char* name, const char* caption) -> Control& {
    for (const auto& [k, button] : kvora.Arr(name).Elements())
      if (button->Caption() == caption) return *button;
    throw std::logic_error(caption);
  };

  for (const char* time : {"first", "second"}) {
    SCOPED_TRACE(time);
    // A scenario button, a check box to tools: its action loads the scenario.
    act(view, kvora.CDp(13));
    act(view, kvora.CDp(5));
    EXPECT_EQ(program.sim.state.ScenarioNum, 5);
    EXPECT_TRUE(checked(kvora.CDp(5)));
    EXPECT_FALSE(checked(kvora.CDp(13)));
    // "Pause" pauses and resumes.
    act(view, kvora.Command5);
    EXPECT_FALSE(kvora.Ti.Enabled());
    EXPECT_TRUE(checked(kvora.Command5));
    act(view, kvora.Command5);
    EXPECT_TRUE(kvora.Ti.Enabled());
    EXPECT_FALSE(checked(kvora.Command5));
    // Option buttons: the model selects, and clears the rest of the group.
    Control& slowest = kvora.Optim(1);
    act(view, slowest);
    EXPECT_EQ(kvora.TXt.Text(), "500");
    EXPECT_EQ(slowest.Value(), 1);
    EXPECT_TRUE(checked(slowest));
    EXPECT_FALSE(checked(kvora.Optim(3)));
    act(view, kvora.Optim(3));
    EXPECT_EQ(kvora.TXt.Text(), "15");
    EXPECT_FALSE(checked(slowest));
    Control& scale = option("OpDist", "1 px = 150km");
    act(view, scale);
    EXPECT_EQ(scale.Value(), 1);
    for (const auto& [k, other] : kvora.OpDist.Elements()) {
      if (view.WidgetOf(*other)->isVisible()) {
        EXPECT_EQ(checked(*other), other == &scale) << NameOf(*other);
      }
    }
    // A check box: ticked and unticked by the model.
    const int before = kvora.ChMinMax.Value();
    act(view, kvora.ChMinMax);
    EXPECT_NE(kvora.ChMinMax.Value(), before);
    EXPECT_EQ(checked(kvora.ChMinMax), kvora.ChMinMax.Value() == 1);
    act(view, kvora.ChMinMax);
    EXPECT_EQ(kvora.ChMinMax.Value(), before);
    EXPECT_EQ(checked(kvora.ChMinMax), kvora.ChMinMax.Value() == 1);
  }

  // Command buttons: "X" opens the exit window, whose button opens the maker's page.
  act(view, kvora.Command1);
  program.AfterInput();
  ASSERT_TRUE(exitView.isVisible());
  for (int time = 1; time <= 2; ++time) {
    act(exitView, program.sim.tuvo.Command1);
    EXPECT_EQ(host.openedUrls.size(), size_t(time));
  }
}

// Each load says its scenario's description, a load of the scenario already loaded too
// (the run starts again on screen, and the description is the same).
TEST_F(AccessibleWindow, EachLoadSaysItsDescription) {
  NotificationShows shows(*view.Tools().GetAnnouncer());
  auto description = [&] { return qtview::CaptionToQString(kvora.LaChirp(0).Caption()).simplified().toStdString(); };
  QTest::mouseClick(view.WidgetOf(kvora.CDp(13)), Qt::LeftButton);
  view.Tools().SayWaiting();
  EXPECT_EQ(shows.Take().rfind(description() + "\n", 0), 0u) << "with the status line";
  for (const char* load : {"the same again", "and again"}) {
    QTest::mouseClick(view.WidgetOf(kvora.CDp(13)), Qt::LeftButton);
    view.Tools().SayWaiting();
    EXPECT_EQ(shows.Take(), description()) << load;
  }
  // A click elsewhere says nothing.
  QTest::mouseClick(view.WidgetOf(kvora.ChMinMax), Qt::LeftButton);
  view.Tools().SayWaiting();
  EXPECT_EQ(shows.Take(), "nothing");
}

// A said message no longer shows a little after (a review of the window would come upon
// it as new); the next message shows again.
TEST_F(AccessibleWindow, ASaidMessageStopsShowing) {
  qtview::Announcer& announcer = *view.Tools().GetAnnouncer();
  auto* takeBack = announcer.findChild<QTimer*>();
  ASSERT_NE(takeBack, nullptr);
  for (int load : {13, 5}) {
    QTest::mouseClick(view.WidgetOf(kvora.CDp(load)), Qt::LeftButton);
    view.Tools().SayWaiting();
    EXPECT_TRUE(Tool(announcer).state().invisible == false && announcer.isVisible()) << load;
    ASSERT_TRUE(takeBack->isActive()) << load;
    EXPECT_LE(takeBack->interval(), 3000) << load;
    takeBack->start(0);  // rather than its seconds later
    QTRY_VERIFY2(!announcer.isVisible(), std::to_string(load).c_str());
    EXPECT_TRUE(Tool(announcer).state().invisible) << load;
  }
}

// The started program on a clock the test moves, its timers stopped.
class WindowOnAHandClock : public testing::Test {
 protected:
  void SetUp() override {
    program.Start();
    program.Timers().StopAll();
  }
  // Frames of a run at 60 a second, 16 steps each.
  void RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      program.sim.Tick(kvora.Ti, 16);
      nowNs += 16'666'667;
      program.Frame();
    }
  }

  testing_support::FakeHost host;
  int64_t nowNs = 0;
  qtview::Program program{host, [this] { return nowNs; }};
  designs::KvoraForm& kvora = program.sim.kvora;
  qtview::FormView& view = program.KvoraView();
};

// While the exit window is up and the run goes on behind it, the hidden main window
// tells assistive tools nothing: what they read of each of its controls stays as it was
// (Qt tells them of every change of it). Shown again, it shows what changed meanwhile.
TEST_F(WindowOnAHandClock, TheHiddenMainWindowTellsNothingAndCatchesUpWhenShown) {
  QTest::mouseClick(view.WidgetOf(kvora.CDp(13)), Qt::LeftButton);
  QTest::mouseClick(view.WidgetOf(kvora.Command1), Qt::LeftButton);
  ASSERT_FALSE(view.isVisible());
  ASSERT_TRUE(program.TuvoView().isVisible());
  const std::map<const Control*, std::string> before = WhatToolsRead(view);
  RunFrames(300);  // 5 seconds
  EXPECT_EQ(Told(before, WhatToolsRead(view)), "");
  kvora.Show();
  program.AfterInput();
  ASSERT_TRUE(view.isVisible());
  EXPECT_GT(ExpectEveryTextRead(view, "shown again"), 0);
}

// A notice a handler gives as the focus leaves a box ("abc" left in "PC Rate" with
// "Fastest" selected: the handler takes the focus back) is said once tools have heard
// where the focus is, never amid the focus moves, where a screen reader loses it.
TEST_F(AccessibleWindow, ANoticeGivenAsTheFocusMovesIsSaidAfterTheFocusIsTold) {
  ASSERT_NO_FATAL_FAILURE(Activate());
  NotificationShows shows(*view.Tools().GetAnnouncer());
  std::vector<QObject*> told;
  qtview::WatchToldTools([&](QAccessibleEvent& event) {
    if (event.type() == QAccessible::Focus) told.push_back(event.object());
  });
  auto* rate = static_cast<QLineEdit*>(view.WidgetOf(kvora.TXt));
  QTest::mouseClick(view.WidgetOf(kvora.Optim(3)), Qt::LeftButton);
  rate->setFocus(Qt::MouseFocusReason);
  rate->selectAll();
  QTest::keyClicks(rate, "abc");
  view.Tools().SayWaiting();
  shows.Take();
  QTest::keyClick(rate, Qt::Key_Tab);
  view.Tools().SayWaiting();  // as the focus moves
  EXPECT_EQ(shows.Take(), "nothing");
  EXPECT_TRUE(told.empty());
  QCoreApplication::processEvents();  // the focus is told
  EXPECT_EQ(told, std::vector<QObject*>{rate});
  view.Tools().SayWaiting();
  const std::string notice = shows.Take();
  EXPECT_NE(notice.find("no number"), std::string::npos) << notice;
  qtview::WatchToldTools({});
}

// A load tells assistive tools what it changes in view, once: a mouse press that gives
// a scenario button the focus brings no read-out of the run that goes on, nor does the
// load (the new run rewrites them within the second), and the controls of a frame the
// load hides tell nothing of what the load changed in them (a screen reader drops what
// comes past a flood).
TEST_F(WindowOnAHandClock, ALoadTellsOnlyWhatItChangesInView) {
  program.SetToolListening([] { return true; });
  view.activateWindow();  // a press gives the focus
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTest::mouseClick(view.WidgetOf(kvora.CDp(13)), Qt::LeftButton);
  RunFrames(30);  // half a second: the read-outs wait
  QWidget& gravityDelay = *view.WidgetOf(kvora.FrameGD);
  ASSERT_TRUE(gravityDelay.isVisible());
  auto* steps = static_cast<QLineEdit*>(view.WidgetOf(kvora.TXiterations));
  ASSERT_NE(steps->text().toStdString(), kvora.TXiterations.Text());
  const std::string stepsShown = steps->text().toStdString();
  auto inFrame = [&](const std::map<const Control*, std::string>& read) {
    std::map<const Control*, std::string> in;
    for (const auto& [control, text] : read)
      if (gravityDelay.isAncestorOf(view.WidgetOf(*control))) in.emplace(control, text);
    return in;
  };
  const auto before = inFrame(WhatToolsRead(view));
  ASSERT_FALSE(before.empty());

  // The Special Relativity indicator tells its colour in words, which the steps rewrite.
  auto* indicator = static_cast<qtview::ColouredButton*>(view.WidgetOf(kvora.CDsr));
  ASSERT_TRUE(indicator->isVisible());
  auto indicatorSays = [&] { return Said(*indicator, QAccessible::Name); };
  const std::string indicatorSaid = indicatorSays();

  QWidget* five = view.WidgetOf(kvora.CDp(5));
  QTest::mousePress(five, Qt::LeftButton);
  ASSERT_EQ(kvora.Focused(), &kvora.CDp(5));
  EXPECT_EQ(steps->text().toStdString(), stepsShown) << "the focus brings no read-out";
  program.sim.Tick(kvora.Ti, 16);  // the old run's last steps, since the last frame
  const std::string description = kvora.LaChirp(0).Caption();
  QSignalSpy stepsRewritten(steps, &QLineEdit::textChanged);  // Qt tells tools of each
  qtview::Announcer& announcer = *view.Tools().GetAnnouncer();
  NotificationShows shows(announcer);
  const std::string announcerNamed = announcer.accessibleName().toStdString();
  QTest::mouseRelease(five, Qt::LeftButton);
  ASSERT_EQ(program.sim.state.ScenarioNum, 5);
  ASSERT_NE(kvora.LaChirp(0).Caption(), description);
  // What the load changes shows at once; the old run's read-outs, which the new run
  // rewrites within the second, wait for it.
  EXPECT_EQ(static_cast<QLabel*>(view.WidgetOf(kvora.LaChirp(0)))->text().toStdString(), kvora.LaChirp(0).Caption());
  EXPECT_EQ(steps->text().toStdString(), stepsShown) << "the load brings no read-out of the old run";
  EXPECT_EQ(stepsRewritten.count(), 0);
  // The description is said by the notification showing, as which a tool reads its
  // name; a change of the widget's own name, which Qt tells of, would say it twice.
  view.Tools().SayWaiting();
  const std::string said = shows.Take();
  EXPECT_EQ(said.rfind(qtview::CaptionToQString(kvora.LaChirp(0).Caption()).simplified().toStdString(), 0), 0U) << said;
  EXPECT_EQ(announcer.accessibleName().toStdString(), announcerNamed);
  ASSERT_FALSE(gravityDelay.isVisible());
  EXPECT_EQ(Told(before, inFrame(WhatToolsRead(view))), "");
  // Its colour shows at once, its words with the texts: a tool is not told of each
  // colour the first steps of the new run set and set back.
  std::set<forms::Color> colours;
  for (int frame = 0; frame < 59; ++frame) {
    RunFrames(1);
    colours.insert(kvora.CDsr.BackColor());
    EXPECT_EQ(indicator->Face(), qtview::ToQColor(kvora.CDsr.BackColor()));
    EXPECT_EQ(indicatorSays(), indicatorSaid);
  }
  ASSERT_GT(colours.size(), 1U);
  RunFrames(1);  // a second: the texts come
  EXPECT_EQ(steps->text().toStdString(), kvora.TXiterations.Text()) << "the new run's read-outs show";
  const auto source = std::find_if(designs::KvoraNameSources().begin(), designs::KvoraNameSources().end(),
                                    [](const designs::NameSource& row) { return std::string(row.control) == "CDsr"; });
  EXPECT_EQ(indicatorSays(), "Special Relativity indicator: " + source->state(kvora.CDsr));
}

}  // namespace
