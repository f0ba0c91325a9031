// Assistive tools: a screen reader that starts after the program, while a scenario
// runs, reads every caption and read-out the window shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "qt/conversions.h"
#include "qt/program.h"
#include "sim/fake_host.h"

namespace {

using forms::Control;
using forms::Kind;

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

// What a tool reads of a label (its name) or a text box (its value), as Qt's own
// widgets give it.
QString ReadByTool(QWidget& widget, Kind kind) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
  if (iface == nullptr) return "<no interface>";
  return iface->text(kind == Kind::Label ? QAccessible::Name : QAccessible::Value);
}

// Every visible label and text box of the window: what the tool reads is the text the
// model gives it, which the window shows. Returns how many were read.
int ExpectEveryTextRead(qtview::FormView& view, const std::string& when) {
  int read = 0;
  for (Control& control : view.Model().Controls()) {
    if (control.kind() != Kind::Label && control.kind() != Kind::TextBox) continue;
    QWidget* widget = view.WidgetOf(control);
    if (widget == nullptr || !widget->isVisible()) continue;
    const QString shown =
        control.kind() == Kind::Label ? qtview::CaptionToQString(control.Caption()) : qtview::ToQString(control.Text());
    const QString widgetText =
        control.kind() == Kind::Label ? static_cast<QLabel*>(widget)->text() : static_cast<QLineEdit*>(widget)->text();
    const std::string what = control.Name() + " (" + std::to_string(control.Index()) + ") " + when;
    EXPECT_EQ(widgetText.toStdString(), shown.toStdString()) << what;
    EXPECT_EQ(ReadByTool(*widget, control.kind()).toStdString(), shown.toStdString()) << what;
    ++read;
  }
  return read;
}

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

}  // namespace
