// The real program's windows, offscreen: the main window's design on screen, input on
// its widgets reaching the model, the canvas, the timers and the exit window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "on_screen.h"
#include "screen_copy.h"
#include "waiting.h"
#include "qt/canvas.h"
#include "qt/control_widgets.h"
#include "qt/conversions.h"
#include "qt/program.h"
#include "scenarios/scenario_table.h"
#include "sim/fake_host.h"
#include "qt_printers.h"

namespace {

using forms::Control;

class ProgramWindow : public testing::Test {
 protected:
  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;

  void SetUp() override {
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
    program.KvoraView().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.KvoraView()));
  }

  QWidget* WidgetOf(const Control& c) { return program.KvoraView().WidgetOf(c); }
  QColor ShownAt(int x, int y) { return program.KvoraView().grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); }
};

TEST_F(ProgramWindow, MainWindowIsAFramelessScreenAtTheTopLeft) {
  qtview::FormView& view = program.KvoraView();
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(view.size(), QSize(1024, 768));
  EXPECT_EQ(view.pos(), QPoint(0, 0));
  EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(view.windowIcon().isNull());
  EXPECT_FALSE(program.TuvoView().isVisible());
}

TEST_F(ProgramWindow, WidgetsSitWhereTheDesignPutsThem) {
  struct Case {
    const char* what;
    const Control& control;
    QRect expected;  // relative to the window
  };
  const std::vector<Case> cases = {
      {"Command1", kvora.Command1, QRect(3, 3, 25, 25)},   {"CDp(1)", kvora.CDp(1), QRect(140, 56, 32, 32)},
      {"CDp(17)", kvora.CDp(17), QRect(140, 568, 32, 32)}, {"CDp(18)", kvora.CDp(18), QRect(172, 568, 32, 32)},
      {"Fra12", kvora.Fra12, QRect(0, 528, 137, 209)},     {"FraTime", kvora.FraTime, QRect(504, 600, 329, 137)},
      {"ImMoon", kvora.ImMoon, QRect(184, 72, 650, 440)},  {"LaChirp(0)", kvora.LaChirp(0), QRect(216, 40, 593, 145)},
  };
  for (const Case& c : cases) {
    QWidget* w = WidgetOf(c.control);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_EQ(QRect(w->mapTo(&program.KvoraView(), QPoint(0, 0)), w->size()), c.expected) << c.what;
  }
}

TEST_F(ProgramWindow, StartViewShowsWhatTheDesignShows) {
  for (const auto& [k, button] : kvora.CDp.Elements())
    EXPECT_EQ(WidgetOf(*button)->isVisible(), scenarios::FindScenario(k) != nullptr) << k;
  for (const Control* c : {&kvora.Command2, &kvora.Command4, &kvora.Command5, &kvora.FrameRing, &kvora.Frame2})
    EXPECT_FALSE(WidgetOf(*c)->isVisible()) << c->Name();
  for (const Control* c : {&kvora.Command1, &kvora.Command3, &kvora.CDrepair, &kvora.Fra12, &kvora.FraDrift,
                           &kvora.FraDist, &kvora.FraTime, &kvora.Frame1, &kvora.FraSpin, &kvora.FraCosmo,
                           &kvora.ImMoon, &kvora.LaChirp(0), &kvora.LaChirp(1)})
    EXPECT_TRUE(WidgetOf(*c)->isVisible()) << c->Name();
  auto* title = dynamic_cast<QLabel*>(WidgetOf(kvora.ImMoon));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->pixmap().size(), QSize(650, 440));
  auto* hint = dynamic_cast<QLabel*>(WidgetOf(kvora.LaChirp(0)));
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->text().startsWith("Select Solar System option"));
  // The hint lies over the title picture.
  EXPECT_GT(hint->parentWidget()->children().indexOf(hint), title->parentWidget()->children().indexOf(title));
}

TEST_F(ProgramWindow, ClicksOnRealWidgetsReachTheirHandlers) {
  std::vector<std::string> seen;
  kvora.LaChirp.onClick = [&](int16_t i) { seen.push_back("LaChirp " + std::to_string(i)); };
  kvora.CDp.onClick = [&](int16_t i) { seen.push_back("CDp " + std::to_string(i)); };
  kvora.Command1.onClick = [&] { seen.push_back("Command1"); };
  QTest::mouseClick(WidgetOf(kvora.LaChirp(0)), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(kvora.CDp(7)), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(kvora.Command1), Qt::LeftButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"LaChirp 0", "CDp 7", "Command1"}));
}

TEST_F(ProgramWindow, CheckBoxClickTicksTheModelsBox) {
  auto* box = dynamic_cast<QCheckBox*>(WidgetOf(kvora.ChNum));
  ASSERT_NE(box, nullptr);
  const int before = kvora.ChNum.Value();
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_NE(kvora.ChNum.Value(), before);
  EXPECT_EQ(box->checkState() == Qt::Checked, kvora.ChNum.Value() == 1);
}

TEST_F(ProgramWindow, TypingAndLeavingABoxRaiseChangeAndLostFocus) {
  std::vector<std::string> seen;
  kvora.TXt.onChange = [&] { seen.push_back("change " + kvora.TXt.Text()); };
  kvora.TXt.onLostFocus = [&] { seen.push_back("lost " + kvora.TXt.Text()); };
  auto* rate = dynamic_cast<QLineEdit*>(WidgetOf(kvora.TXt));
  ASSERT_NE(rate, nullptr);
  QTest::mouseClick(rate, Qt::LeftButton);
  rate->selectAll();
  QTest::keyClicks(rate, "7");
  QTest::mouseClick(WidgetOf(kvora.TXender), Qt::LeftButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"change 7", "lost 7"}));
  EXPECT_EQ(kvora.Focused(), &kvora.TXender);
}

TEST_F(ProgramWindow, CanvasShowsTheSurfacesDots) {
  // Open drawing area: no control lies over this pixel.
  kvora.surface.PSet(600 * 15, 540 * 15, 0xFF4000);
  program.Frame();
  EXPECT_EQ(program.KvoraView().GetCanvas()->Image().pixelColor(600, 540), QColor(0xFF, 0x40, 0x00));
  EXPECT_EQ(ShownAt(600, 540), QColor(0xFF, 0x40, 0x00));
  // Under a visible button the dot is covered.
  kvora.surface.PSet(150 * 15, 70 * 15, 0xFFFFFF);
  program.Frame();
  EXPECT_NE(ShownAt(150, 70), QColor(0xFF, 0xFF, 0xFF));
}

// Frames repaint only what changed (the columns of read-outs, dots under labels); the
// window on the screen is then every time as a whole repaint shows it.
TEST_F(ProgramWindow, RunningScenariosOnScreenLookAsAWholeRepaint) {
  program.Timers().StopAll();
  QWidget& window = program.KvoraView();
  // The window's own pixels at scale 1; above it, a copy of them kept from the repaints.
  testing_support::ScreenCopy copy(window);
  copy.Look();
  auto shownOnScreen = [&] {
    return window.devicePixelRatio() == 1 ? testing_support::OnScreen(window) : copy.Look();
  };
  for (int scenario : {1, 6, 13, 25}) {
    program.sim.Click(kvora.CDp(scenario));
    for (int frame = 0; frame < 12; ++frame) {
      for (int step = 0; step < 1 + frame % 3 * 7; ++step) program.sim.Tick(kvora.Ti);
      // The second frame brings any texts the first held back, before the frame clock
      // would while the screen is looked at.
      program.Frame();
      program.Frame();
      const QImage shown = shownOnScreen();
      // Each widget anew: an update of the window alone leaves its opaque children be.
      for (QWidget* widget : window.findChildren<QWidget*>()) widget->update();
      ASSERT_TRUE(shown == shownOnScreen()) << "scenario " << scenario << " frame " << frame;
    }
  }
}

// While a run goes on, the read-outs the steps rewrite come every other frame and the
// dots every frame; a pause shows every text at once, and so does any frame after the
// run has stopped.
TEST_F(ProgramWindow, RunningTextsComeEveryOtherFrameAndAllOnceTheRunStops) {
  program.SetToolListening([] { return false; });  // whatever the desktop runs
  program.Timers().StopAll();
  program.sim.Click(kvora.CDp(1));
  program.AfterInput();
  auto* steps = dynamic_cast<QLineEdit*>(WidgetOf(kvora.TXiterations));
  ASSERT_NE(steps, nullptr);
  const QImage& canvas = program.KvoraView().GetCanvas()->Image();
  int current = 0;
  std::string before = kvora.TXiterations.Text();
  for (int frame = 0; frame < 6; ++frame) {
    program.sim.Tick(kvora.Ti);
    kvora.surface.PSet(600 * 15, (500 + frame) * 15, 0xFF4000);
    program.Frame();
    const std::string shown = steps->text().toStdString();
    // The text of this step or, at the latest, of the one before.
    EXPECT_TRUE(shown == kvora.TXiterations.Text() || shown == before) << frame;
    current += shown == kvora.TXiterations.Text();
    before = kvora.TXiterations.Text();
    EXPECT_EQ(canvas.pixelColor(600, 500 + frame), QColor(0xFF, 0x40, 0x00)) << frame;
  }
  EXPECT_EQ(current, 3);
  // Paused by the user at a frame that held the texts back.
  for (int frame = 0; frame < 2 && steps->text().toStdString() == kvora.TXiterations.Text(); ++frame) {
    program.sim.Tick(kvora.Ti);
    program.Frame();
  }
  ASSERT_NE(steps->text().toStdString(), kvora.TXiterations.Text());
  QTest::mouseClick(WidgetOf(kvora.Command5), Qt::LeftButton);
  EXPECT_EQ(steps->text().toStdString(), kvora.TXiterations.Text());
  // The run stopped by the model, not the user: the next frame shows every text.
  QTest::mouseClick(WidgetOf(kvora.Command5), Qt::LeftButton);  // resumes
  ASSERT_TRUE(kvora.Ti.Enabled());
  program.sim.Tick(kvora.Ti);
  program.Frame();
  program.sim.Tick(kvora.Ti);
  kvora.Ti.SetEnabled(false);
  program.Frame();
  EXPECT_EQ(steps->text().toStdString(), kvora.TXiterations.Text());
}

TEST_F(ProgramWindow, TimersFollowTheDesign) {
  const QTimer* step = program.Timers().TimerOf(kvora.Ti);
  const QTimer* blink = program.Timers().TimerOf(kvora.TiF);
  const QTimer* idle = program.Timers().TimerOf(kvora.Tr);
  ASSERT_NE(step, nullptr);
  ASSERT_NE(blink, nullptr);
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(step->isActive());
  EXPECT_FALSE(blink->isActive());
  EXPECT_TRUE(idle->isActive());
  EXPECT_EQ(idle->interval(), 15);
  // A handler that starts the step timer starts the Qt timer right after the event.
  kvora.Command1.onClick = [&] { kvora.Ti.SetEnabled(true); };
  QTest::mouseClick(WidgetOf(kvora.Command1), Qt::LeftButton);
  EXPECT_TRUE(step->isActive());
  EXPECT_EQ(step->interval(), qtview::TickSchedule::WakeInterval(kvora.Ti.Interval()));
}

// The program's clock moved by hand: no frame comes of itself while nothing runs the
// event loop.
TEST(ProgramFrames, ATimerWakeUpNearTheNextFrameBringsTheFrame) {
  testing_support::FakeHost host;
  int64_t nowNs = 0;
  qtview::Program program{host, [&] { return nowNs; }};
  program.Start();  // shows the first frame
  const int64_t frames = program.Frames();
  program.FrameIfNearlyDue();  // a frame was just shown
  EXPECT_EQ(program.Frames(), frames);
  nowNs = 12 * qtview::kNsPerMs - 1;  // more than 4 ms before the next frame
  program.FrameIfNearlyDue();
  EXPECT_EQ(program.Frames(), frames);
  nowNs += 1;  // within 4 ms of it
  program.FrameIfNearlyDue();
  EXPECT_EQ(program.Frames(), frames + 1);
  // The next frame is timed from that one.
  nowNs += 12 * qtview::kNsPerMs - 1;
  program.FrameIfNearlyDue();
  EXPECT_EQ(program.Frames(), frames + 1);
  // Once the program ends there are no more frames.
  program.End();
  nowNs += 20 * qtview::kNsPerMs;
  program.FrameIfNearlyDue();
  EXPECT_EQ(program.Frames(), frames + 1);
}

TEST_F(ProgramWindow, HiddenMainWindowKeepsItsTimersAndTheExitWindowIsCentred) {
  qtview::FormView& exit = program.TuvoView();
  // The exit window's poster is painted when the window is first shown.
  auto* poster = dynamic_cast<QLabel*>(exit.WidgetOf(program.sim.tuvo.Ctl("Picture1")));
  ASSERT_NE(poster, nullptr);
  EXPECT_TRUE(poster->pixmap().isNull());
  program.sim.tuvo.Show();
  kvora.Hide();
  program.Frame();
  EXPECT_EQ(poster->pixmap().size(), QSize(445, 625));
  EXPECT_FALSE(program.KvoraView().isVisible());
  EXPECT_TRUE(exit.isVisible());
  EXPECT_EQ(exit.size(), QSize(445, 656));
  EXPECT_EQ(exit.windowTitle(), "Form1");
  // Centred each way, unless the screen is too small for it that way (the offscreen
  // screen is too low, and at a scale factor of 2 too narrow as well), and then its
  // top left stays on the screen.
  const QRect screen = exit.screen()->geometry();
  EXPECT_EQ(exit.x(), std::max(screen.left(), screen.left() + (screen.width() - 445) / 2));
  EXPECT_EQ(exit.y(), std::max(screen.top(), screen.top() + (screen.height() - 656) / 2));
  EXPECT_TRUE(program.Timers().TimerOf(kvora.Tr)->isActive());
  // Closing the exit window by the window system ends the program.
  exit.close();
  EXPECT_EQ(host.endCalls, 1);
}

}  // namespace

namespace {

TEST_F(ProgramWindow, ExitButtonSwapsTheWindowsAndTheirButtonsEndTheProgram) {
  QTest::mouseClick(WidgetOf(kvora.Command1), Qt::LeftButton);
  qtview::FormView& exit = program.TuvoView();
  EXPECT_TRUE(exit.isVisible());
  EXPECT_FALSE(program.KvoraView().isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&exit));
  auto* close = exit.WidgetOf(program.sim.tuvo.Command2(1));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->geometry(), QRect(420, 0, 25, 33));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(host.endCalls, 1);
}

TEST_F(ProgramWindow, HelpButtonOpensTheHelpPage) {
  QTest::mouseClick(WidgetOf(kvora.Command3), Qt::LeftButton);
  ASSERT_EQ(host.openedUrls.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(host.openedUrls[0]).endsWith("/simulator/qeb12.htm"));
  EXPECT_TRUE(program.KvoraView().isVisible());
}

}  // namespace

namespace {

TEST_F(ProgramWindow, ClickingAScenarioButtonLoadsAndRunsIt) {
  QTest::mouseClick(WidgetOf(kvora.CDp(6)), Qt::LeftButton);
  EXPECT_EQ(program.sim.state.ScenarioNum, 6);
  EXPECT_FALSE(WidgetOf(kvora.ImMoon)->isVisible());
  EXPECT_TRUE(WidgetOf(kvora.Command5)->isVisible());
  EXPECT_TRUE(kvora.Ti.Enabled());

  // Let the real timer run the step, then look for the pair's track.
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.sim.state.Iterations > 0; }, testing_support::kNoHangMs));
  program.Frame();
  const QImage image = program.KvoraView().GetCanvas()->Image();
  const QColor body1(0xFF, 0x40, 0x00), body2(0x00, 0xFF, 0xB0);
  int body1Dots = 0, body2Dots = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      body1Dots += c == body1;
      body2Dots += c == body2;
    }
  EXPECT_GT(body1Dots, 0);
  EXPECT_GT(body2Dots, 0);
}

}  // namespace

namespace {

// The focus moves that the rate's handlers make reach the real window, whichever way
// the user gets there.
TEST_F(ProgramWindow, FreeRateTakesTheKeyboardFocusToTheRateBox) {
  auto* rate = dynamic_cast<QLineEdit*>(WidgetOf(kvora.TXt));
  ASSERT_NE(rate, nullptr);
  auto typeRate = [&](const char* text) {
    QTest::mouseClick(rate, Qt::LeftButton);
    rate->selectAll();
    QTest::keyClicks(rate, text);
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    int interval;  // the step timer's afterwards
  };
  const std::vector<Case> cases = {
      {"clicking the free option", [&] { QTest::mouseClick(WidgetOf(kvora.Optim(0)), Qt::LeftButton); }, 15},
      // Leaving the box with a free rate selects the free option, which takes the
      // focus back into the box before the click on the free option ends.
      {"typing a free rate, then clicking the free option",
       [&] {
         typeRate("250");
         QTest::mouseClick(WidgetOf(kvora.Optim(0)), Qt::LeftButton);
       },
       250},
      {"typing a free rate, then clicking another box",
       [&] {
         typeRate("40");
         QTest::mouseClick(WidgetOf(kvora.TXender), Qt::LeftButton);
       },
       40},
  };
  for (const Case& c : cases) {
    // Start from the fastest preset, the box not focused.
    QTest::mouseClick(WidgetOf(kvora.Optim(3)), Qt::LeftButton);
    ASSERT_EQ(kvora.Focused(), &kvora.Optim(3)) << c.what;
    c.act();
    // A focus move that Qt made on its own reaches the model at the next pass of the
    // event loop.
    QApplication::processEvents();
    EXPECT_EQ(kvora.Optim(0).Value(), 1) << c.what;
    EXPECT_EQ(kvora.Ti.Interval(), c.interval) << c.what;
    EXPECT_EQ(kvora.Focused(), &kvora.TXt) << c.what;
    EXPECT_EQ(QApplication::focusWidget(), rate) << c.what;
    // What the user types next goes into the box.
    rate->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_EQ(kvora.TXt.Text(), "9") << c.what;
  }
}

}  // namespace

namespace {

// Rows of a picture that hold ink (text brighter than the dark background), grouped
// into bands separated by empty rows; each band's leftmost inked column.
struct InkBand {
  int top, bottom, left;
};
std::vector<InkBand> InkBands(const QImage& image) {
  std::vector<InkBand> bands;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    int left = -1;
    for (int x = 0; x < image.width() && left < 0; ++x)
      if (qGray(image.pixel(x, y)) > 0x60) left = x;
    if (left < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) bands.push_back({y, y, left});
    inBand = true;
    bands.back().bottom = y;
    bands.back().left = std::min(bands.back().left, left);
  }
  return bands;
}

TEST_F(ProgramWindow, ScenarioDescriptionBreaksIntoItsLines) {
  QTest::mouseClick(WidgetOf(kvora.CDp(31)), Qt::LeftButton);
  program.Frame();
  auto* description = dynamic_cast<QLabel*>(WidgetOf(kvora.LaChirp(0)));
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->text().split('\n'),
            (QStringList{"Tolvan Theory's Critical Density - static Universe:",
                         "2 gas clouds each 1 ton. Density = 5*10^-17 kg/km^3. ",
                         "How long before contact due to gravity? ", "(Details in 'Tolvan Theory' article)"}));
  // On screen: four lines, each starting at the label's left edge.
  const QRect place(description->mapTo(&program.KvoraView(), QPoint(0, 0)), description->size());
  const std::vector<InkBand> lines = InkBands(program.KvoraView().grab(place).toImage());
  ASSERT_EQ(lines.size(), 4u);
  for (const InkBand& line : lines) EXPECT_LE(line.left, 3) << "line at " << line.top;
}

}  // namespace

namespace {

// In "visual" mode the body editor's X bar moves the body: a drag of the thumb to the
// bar's middle sets the middle of the range, and the body goes to that screen place.
TEST_F(ProgramWindow, EditorBarDragMovesTheBody) {
  QTest::mouseClick(WidgetOf(kvora.CDp(31)), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(kvora.Command5), Qt::LeftButton);  // pause: the editor opens on body 1
  QTest::mouseClick(WidgetOf(kvora.Opadd(1)), Qt::LeftButton);  // "visual"
  // A refresh of the editor sets the bars' full range.
  QTest::mouseClick(WidgetOf(kvora.La(0)), Qt::LeftButton);
  auto* bar = dynamic_cast<qtview::ModelScrollBar*>(WidgetOf(kvora.Hsp(0)));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  ASSERT_EQ(bar->maximum(), 32767);
  const QPoint from = bar->Part(QStyle::SC_ScrollBarSlider).center();
  const QPoint to = bar->rect().center();
  QTest::mousePress(bar, Qt::LeftButton, {}, from);
  QTest::mouseMove(bar, to);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
  program.Frame();
  const int travel = bar->Part(QStyle::SC_ScrollBarGroove).width() - bar->Part(QStyle::SC_ScrollBarSlider).width();
  EXPECT_NEAR(kvora.Hsp(0).Value(), 16384, 32767.0 / travel);
  EXPECT_EQ(program.sim.state.ScreenX[1], kvora.Hsp(0).Value());
  EXPECT_EQ(kvora.TXTp(0).Text(), std::to_string(kvora.Hsp(0).Value()));
  EXPECT_EQ(bar->value(), kvora.Hsp(0).Value());
}

}  // namespace

namespace {

// Every text box with a border shows an edge that stands out from both its own
// background and its container's; one without shows its background to the edge. Boxes
// of every panel, the details, the gravity delay and the body editor's among them.
TEST_F(ProgramWindow, BorderedTextBoxesShowAVisibleEdge) {
  program.Timers().StopAll();
  program.sim.Click(kvora.CDp(13));
  program.sim.Click(kvora.Chdetails);
  program.sim.Tick(kvora.Ti, 10);
  program.sim.Click(kvora.Command5);  // the body editor
  program.AfterInput();
  ASSERT_TRUE(WidgetOf(kvora.TXswitch)->isVisible());
  ASSERT_TRUE(WidgetOf(kvora.Text3)->isVisible());
  ASSERT_TRUE(WidgetOf(kvora.TXTp(0))->isVisible());
  auto distance = [](QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
  };
  int bordered = 0, flat = 0;
  for (Control& box : kvora.Controls()) {
    if (box.kind() != forms::Kind::TextBox) continue;
    QWidget* w = WidgetOf(box);
    if (!w->isVisible() || w->width() < 6 || w->height() < 6) continue;
    const QImage image = w->grab().toImage();
    const QColor own = qtview::ToQColor(box.BackColor());
    const QColor around = qtview::ToQColor(box.Container() != nullptr ? box.Container()->BackColor() : kvora.BackColor);
    // The middle of each side: the outermost pixel and the one inside it.
    const int cx = image.width() / 2, cy = image.height() / 2, r = image.width() - 1, b = image.height() - 1;
    const std::vector<std::vector<QPoint>> sides = {
        {{cx, 0}, {cx, 1}}, {{cx, b}, {cx, b - 1}}, {{0, cy}, {1, cy}}, {{r, cy}, {r - 1, cy}}};
    for (const std::vector<QPoint>& side : sides) {
      // The outermost pixel stands out from the container, the edge as a whole from the box.
      const int fromAround = distance(image.pixelColor(side[0]), around);
      int fromOwn = 0;
      for (const QPoint& at : side) fromOwn = std::max(fromOwn, distance(image.pixelColor(at), own));
      if (box.Border()) {
        EXPECT_GE(fromOwn, 0x40) << box.Name() << " at " << side[0].x() << "," << side[0].y();
        EXPECT_GE(fromAround, 0x40) << box.Name() << " at " << side[0].x() << "," << side[0].y();
      } else {
        EXPECT_EQ(image.pixelColor(side[0]), own) << box.Name();
      }
    }
    ++(box.Border() ? bordered : flat);
  }
  // The editable boxes have borders, the read-outs none.
  EXPECT_GE(bordered, 5);
  EXPECT_GE(flat, 10);
}

}  // namespace
