// The form view on forms built by hand: placement, looks, and user input reaching the
// model through the real widgets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "waiting.h"
#include "forms/control.h"
#include "forms/dispatcher.h"
#include "forms/form.h"
#include "forms/surface.h"
#include "qt/canvas.h"
#include "qt/control_widgets.h"
#include "qt/conversions.h"
#include "qt/form_view.h"
#include "qt_printers.h"

namespace {

using forms::Control;
using forms::Kind;
using qtview::FormView;

class HandBuiltForm : public testing::Test {
 protected:
  forms::Dispatcher events;
  forms::Form form{events, "Test"};
  forms::Surface surface;
  std::unique_ptr<FormView> view;

  Control& Add(Kind kind, const std::string& name, double left, double top, double width, double height,
               const std::string& container = "", int index = -1) {
    Control& c = form.Add(kind, name, index, container);
    c.SetLeft(left);
    c.SetTop(top);
    c.SetWidth(width);
    c.SetHeight(height);
    return c;
  }

  // Builds the window for the form and shows it, active, as a user would see it.
  void Show(bool withSurface = true) {
    qtview::WindowLook look;
    look.client = QSize(forms::Surface::kWidthPx, forms::Surface::kHeightPx);
    look.frameless = true;
    view = std::make_unique<FormView>(form, look, withSurface ? &surface : nullptr);
    view->Mirror();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }

  template <class W>
  W* Widget(const Control& c) {
    return dynamic_cast<W*>(view->WidgetOf(c));
  }

  // What the pointer resting on a control brings up: the tip's text, or "" for none.
  QString TipShownFor(const Control& c) {
    QWidget* w = view->WidgetOf(c);
    const QPoint inside = w->rect().center();
    QHelpEvent rest(QEvent::ToolTip, inside, w->mapToGlobal(inside));
    QApplication::sendEvent(w, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  // The colour the window shows at a pixel of its client area.
  QColor ShownAt(int x, int y) { return view->grab(QRect(x, y, 1, 1)).toImage().pixelColor(0, 0); }
};

TEST_F(HandBuiltForm, WidgetsSitAtTwipsOverFifteenInsideTheirContainers) {
  Add(Kind::CommandButton, "Command1", 45, 45, 375, 375);
  Add(Kind::Frame, "Fra12", 0, 7920, 2055, 3135);
  Add(Kind::TextBox, "TXlaps", 120, 240, 900, 255, "Fra12");
  Add(Kind::CommandButton, "CDp", 2100, 840, 480, 480, "", 1);
  Add(Kind::Label, "Odd", 999, 7.4, 22, 8);  // 66.6 -> 67, 0.49 -> 0, 1.47 -> 1, 0.53 -> 1
  Show();
  struct Case {
    const char* name;
    int index;
    QRect expected;
  };
  const std::vector<Case> cases = {
      {"Command1", -1, QRect(3, 3, 25, 25)}, {"Fra12", -1, QRect(0, 528, 137, 209)},
      {"TXlaps", -1, QRect(8, 16, 60, 17)},  {"CDp", 1, QRect(140, 56, 32, 32)},
      {"Odd", -1, QRect(67, 0, 1, 1)},
  };
  for (const Case& c : cases) {
    const Control& control = c.index < 0 ? form.Ctl(c.name) : form.Arr(c.name)(c.index);
    QWidget* w = view->WidgetOf(control);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.expected) << c.name;
  }
  EXPECT_EQ(view->WidgetOf(form.Ctl("TXlaps"))->parentWidget(), view->WidgetOf(form.Ctl("Fra12")));
  EXPECT_EQ(view->WidgetOf(form.Ctl("TXlaps"))->mapTo(view.get(), QPoint(0, 0)), QPoint(8, 544));
}

TEST(TwipsToPixels, HoldsNonsenseToASaneRange) {
  EXPECT_EQ(qtview::TwipsToPixels(15360), 1024);
  EXPECT_EQ(qtview::TwipsToPixels(-45), -3);
  EXPECT_EQ(qtview::TwipsToPixels(std::nan("")), 0);
  EXPECT_EQ(qtview::TwipsToPixels(1e300), 100000);
  EXPECT_EQ(qtview::TwipsToPixels(-1e300), -100000);
  EXPECT_EQ(qtview::TwipsToPixels(INFINITY), 100000);
}

TEST(CaptionToQString, EveryCarriageReturnBreaksTheLine) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"Bodies have impacted.\rScenario Ends.", "Bodies have impacted.\nScenario Ends."},
      {"a\r\nb", "a\nb"},        // carriage return and line feed: one break
      {"a\r\rb\r", "a\n\nb\n"},  // an empty line, a break at the end
      {"a\nb", "a\nb"},
      {"\r\n\r", "\n\n"},
      {"no break", "no break"},
  };
  for (const Case& c : cases) EXPECT_EQ(qtview::CaptionToQString(c.caption), QString(c.shown)) << c.caption;
}

TEST_F(HandBuiltForm, ClickOnAButtonRunsItsHandler) {
  Control& button = Add(Kind::CommandButton, "Command4", 600, 600, 840, 375);
  button.SetCaption("Clear");
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  Show();
  auto* widget = Widget<QAbstractButton>(button);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), "Clear");
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // A disabled button takes no click.
  button.SetEnabled(false);
  view->Mirror();
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HandBuiltForm, CheckBoxTakesItsNextValueFromTheModel) {
  Control& box = Add(Kind::CheckBox, "Chalt", 300, 300, 2000, 255);
  box.SetCaption("Alternate color each orbit");
  std::vector<int> seen;  // the value each Click handler saw
  box.onClick = [&] { seen.push_back(box.Value()); };
  Show();
  auto* widget = Widget<QCheckBox>(box);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->checkState(), Qt::Unchecked);

  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 3, widget->height() / 2));
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(widget->checkState(), Qt::Checked);

  // Grey from code shows as the third state; a click on a grey box unticks it.
  box.SetValue(2);
  view->Mirror();
  EXPECT_EQ(widget->checkState(), Qt::PartiallyChecked);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(widget->checkState(), Qt::Unchecked);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
}

// A grey box shows the tick of a ticked box, dimmed (Qt's own partly checked box is a
// filled square): where the ticked box draws its tick, the grey box is darker than the
// rest of its inside, though by less than the ticked box is; and the rest of its inside
// is no less plain than the ticked box's. Tools hear a grey box as partly checked.
TEST_F(HandBuiltForm, AGreyCheckBoxShowsItsTickDimmed) {
  Control& unticked = Add(Kind::CheckBox, "Cosmos", 300, 300, 2000, 255, "", 0);
  Control& ticked = Add(Kind::CheckBox, "Cosmos", 300, 700, 2000, 255, "", 1);
  Control& grey = Add(Kind::CheckBox, "Cosmos", 300, 1100, 2000, 255, "", 2);
  ticked.SetValue(1);
  grey.SetValue(2);
  Show();
  // The inside of each box, inside the style's frame, at the screen's pixels.
  auto inside = [&](const Control& c) {
    auto* box = Widget<QCheckBox>(c);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QImage image = box->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    return image.copy(QRect(indicator.topLeft() * scale, indicator.size() * scale).adjusted(2, 2, -2, -2));
  };
  const QImage off = inside(unticked), on = inside(ticked), dimmed = inside(grey);
  // The tick: where the ticked box differs from the unticked one.
  std::vector<QPoint> tick, rest;
  for (int y = 0; y < off.height(); ++y)
    for (int x = 0; x < off.width(); ++x)
      (std::abs(qGray(on.pixel(x, y)) - qGray(off.pixel(x, y))) >= 64 ? tick : rest).emplace_back(x, y);
  ASSERT_FALSE(tick.empty());
  auto mean = [](const QImage& image, const std::vector<QPoint>& points) {
    double sum = 0;
    for (QPoint p : points) sum += qGray(image.pixel(p));
    return sum / static_cast<double>(points.size());
  };
  auto spread = [](const QImage& image, const std::vector<QPoint>& points) {
    int lightest = 0, darkest = 255;
    for (QPoint p : points) {
      lightest = std::max(lightest, qGray(image.pixel(p)));
      darkest = std::min(darkest, qGray(image.pixel(p)));
    }
    return lightest - darkest;
  };
  const double tickedContrast = mean(on, rest) - mean(on, tick);
  const double greyContrast = mean(dimmed, rest) - mean(dimmed, tick);
  EXPECT_GT(greyContrast, 32) << "no tick";
  EXPECT_LT(greyContrast, tickedContrast * 3 / 4) << "not dimmed";
  EXPECT_LE(spread(dimmed, rest), spread(on, rest) + 8) << "more than a tick inside the box";
  const QAccessible::State state = QAccessible::queryAccessibleInterface(Widget<QCheckBox>(grey))->state();
  EXPECT_TRUE(state.checkStateMixed);
}

TEST_F(HandBuiltForm, CheckBoxLeftToAHandlerThatUndoesTheTickShowsTheModel) {
  Control& box = Add(Kind::CheckBox, "ChNum", 300, 300, 2000, 255);
  box.onClick = [&] {
    if (box.Value() == 1) box.SetValue(0);  // the handler refuses the tick
  };
  Show();
  auto* widget = Widget<QCheckBox>(box);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(widget->checkState(), Qt::Unchecked);
}

TEST_F(HandBuiltForm, OptionClickSelectsItAndClearsItsGroup) {
  Add(Kind::Frame, "FraDist", 0, 0, 3000, 2000);
  Control& a = Add(Kind::OptionButton, "OpDist", 100, 200, 1400, 200, "FraDist", 0);
  Control& b = Add(Kind::OptionButton, "OpDist", 100, 400, 1400, 200, "FraDist", 1);
  std::vector<int> clicked;
  form.Arr("OpDist").onClick = [&](int16_t i) { clicked.push_back(i); };
  a.SetValue(1);
  clicked.clear();
  Show();
  auto* wa = Widget<QRadioButton>(a);
  auto* wb = Widget<QRadioButton>(b);
  EXPECT_TRUE(wa->isChecked());
  QTest::mouseClick(wb, Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<int>{1}));
  EXPECT_EQ(a.Value(), 0);
  EXPECT_EQ(b.Value(), 1);
  EXPECT_FALSE(wa->isChecked());
  EXPECT_TRUE(wb->isChecked());
  // Clicking the selected one again changes nothing and runs nothing.
  QTest::mouseClick(wb, Qt::LeftButton);
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(wb->isChecked());
}

// Qt's own option buttons clear the others of their container, and would refuse to
// clear the selected one: the model may leave its group with none selected.
TEST_F(HandBuiltForm, OptionsShowTheModelsSelectionAlsoWithNoneSelected) {
  Add(Kind::Frame, "FraTime", 0, 0, 3000, 2000);
  Control& a = Add(Kind::OptionButton, "Optime", 100, 200, 1400, 200, "FraTime", 0);
  Control& b = Add(Kind::OptionButton, "Optime", 100, 400, 1400, 200, "FraTime", 1);
  Show();
  auto* wa = Widget<QRadioButton>(a);
  auto* wb = Widget<QRadioButton>(b);
  a.SetValue(1);
  view->Mirror();
  EXPECT_TRUE(wa->isChecked());
  b.SetValue(1);  // clears a
  view->Mirror();
  EXPECT_FALSE(wa->isChecked());
  EXPECT_TRUE(wb->isChecked());
  b.SetValue(0);
  view->Mirror();
  EXPECT_FALSE(wa->isChecked());
  EXPECT_FALSE(wb->isChecked());
  EXPECT_TRUE(wb->autoExclusive());
}

TEST_F(HandBuiltForm, LabelClicksAndDoubleClicksReachTheModel) {
  Control& label = Add(Kind::Label, "LaChirp", 3240, 600, 8895, 2175, "", 0);
  label.SetCaption("Select Solar System option from the numbers on the left to begin.");
  label.SetTransparent(true);
  std::string events_seen;
  form.Arr("LaChirp").onClick = [&](int16_t) { events_seen += "C"; };
  form.Arr("LaChirp").onDblClick = [&](int16_t) { events_seen += "D"; };
  Show();
  auto* widget = Widget<QLabel>(label);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(events_seen, "C");
  // A double click arrives as press, release, double click, release: one Click and
  // one DblClick, as the toolkit delivers them.
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::mouseDClick(widget, Qt::LeftButton);
  QTest::mouseRelease(widget, Qt::LeftButton);
  EXPECT_EQ(events_seen, "CCD");
  QTest::mouseClick(widget, Qt::RightButton);
  EXPECT_EQ(events_seen, "CCD");
}

TEST_F(HandBuiltForm, ClickOnALabelInAFrameIsNotAClickOnTheFrame) {
  Add(Kind::Frame, "Frame1", 0, 0, 3000, 2000);
  Control& frame = form.Ctl("Frame1");
  Control& label = Add(Kind::Label, "LaTime", 300, 300, 900, 255, "Frame1");
  int frameClicks = 0, labelClicks = 0;
  frame.onClick = [&] { ++frameClicks; };
  label.onClick = [&] { ++labelClicks; };
  Show();
  QTest::mouseClick(view->WidgetOf(label), Qt::LeftButton);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(frameClicks, 0);
}

TEST_F(HandBuiltForm, TypingRaisesChangeAndLeavingRaisesLostFocus) {
  Control& first = Add(Kind::TextBox, "TXt", 300, 300, 900, 300);
  Control& second = Add(Kind::TextBox, "TXender", 300, 900, 900, 300);
  first.SetText("15");
  std::vector<std::string> log;
  first.onChange = [&] { log.push_back("change " + first.Text()); };
  first.onLostFocus = [&] { log.push_back("lost " + first.Text()); };
  second.onLostFocus = [&] { log.push_back("lost second"); };
  Show();
  auto* box = Widget<QLineEdit>(first);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(form.Focused(), &first);
  box->selectAll();
  QTest::keyClicks(box, "20");
  EXPECT_EQ(first.Text(), "20");
  EXPECT_EQ(log, (std::vector<std::string>{"change 2", "change 20"}));
  QTest::mouseClick(Widget<QLineEdit>(second), Qt::LeftButton);
  EXPECT_EQ(form.Focused(), &second);
  EXPECT_EQ(log.back(), "lost 20");
  // Tab moves on as well.
  QTest::keyClick(Widget<QLineEdit>(second), Qt::Key_Tab);
  EXPECT_EQ(log.back(), "lost second");
}

TEST_F(HandBuiltForm, ChangeHandlerRewritingTheTextIsShown) {
  Control& box = Add(Kind::TextBox, "TXran", 300, 300, 900, 300);
  box.onChange = [&] {
    if (box.Text().size() > 2) box.SetText("99");
  };
  Show();
  auto* widget = Widget<QLineEdit>(box);
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::keyClicks(widget, "123");
  EXPECT_EQ(box.Text(), "99");
  EXPECT_EQ(widget->text(), "99");
}

TEST_F(HandBuiltForm, MaxLengthLimitsTypingButNotTheProgram) {
  Control& box = Add(Kind::TextBox, "TXTOden", 300, 300, 1500, 300);
  box.SetMaxLength(3);
  Show();
  auto* widget = Widget<QLineEdit>(box);
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::keyClicks(widget, "12345");
  EXPECT_EQ(box.Text(), "123");
  EXPECT_EQ(widget->text(), "123");

  box.SetText("123456789");
  view->Mirror();
  EXPECT_EQ(widget->text(), "123456789");
  // Typing more into the over-long text is refused; shortening it is allowed.
  widget->end(false);
  QTest::keyClicks(widget, "0");
  EXPECT_EQ(box.Text(), "123456789");
  QTest::keyClick(widget, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "12345678");
}

TEST_F(HandBuiltForm, LockedBoxIsReadOnlyAndTypingChangesNothing) {
  Control& box = Add(Kind::TextBox, "TXlaps", 300, 300, 900, 300);
  box.SetText("x");
  box.SetLocked(true);
  int changes = 0;
  box.onChange = [&] { ++changes; };
  Show();
  auto* widget = Widget<QLineEdit>(box);
  EXPECT_TRUE(widget->isReadOnly());
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::keyClicks(widget, "7");
  EXPECT_EQ(box.Text(), "x");
  EXPECT_EQ(changes, 0);
}

TEST_F(HandBuiltForm, DoubleClickOnATextBoxRaisesDblClick) {
  Control& box = Add(Kind::TextBox, "Text3", 300, 300, 900, 300);
  box.SetText("abc");
  int dbl = 0;
  box.onDblClick = [&] { ++dbl; };
  Show();
  QTest::mouseDClick(Widget<QLineEdit>(box), Qt::LeftButton);
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(form.Focused(), &box);
}

TEST_F(HandBuiltForm, ScrollBarActionsRaiseChangeWithTheModelsValue) {
  Control& bar = Add(Kind::ScrollBar, "Hsp", 300, 300, 2000, 255, "", 0);
  bar.SetMin(0);
  bar.SetMax(1000);
  bar.SetSmallChange(15);
  bar.SetLargeChange(300);
  std::vector<int> changes;
  form.Arr("Hsp").onChange = [&](int16_t) { changes.push_back(bar.Value()); };
  Show();
  auto* widget = Widget<QScrollBar>(bar);
  ASSERT_NE(widget, nullptr);
  widget->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  widget->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(changes, (std::vector<int>{15, 315}));
  // A value written by the program moves the bar and raises no second Change.
  bar.SetValue(900);
  view->Mirror();
  EXPECT_EQ(widget->value(), 900);
  EXPECT_EQ(changes, (std::vector<int>{15, 315, 900}));
}

// Drags a scroll bar's thumb by its middle to a point of the bar and lets it go there.
void DragThumb(qtview::ModelScrollBar* bar, QPoint to) {
  const QPoint from = bar->Part(QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, from);
  QTest::mouseMove(bar, (from + to) / 2);
  QTest::mouseMove(bar, to);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

// Bars of the design's shapes, short and long: square arrows, a square thumb that
// leaves room to move and sits where the value lies, and a drag that sets the value
// the thumb's new place stands for.
TEST_F(HandBuiltForm, ScrollBarThumbShowsAndSetsTheValue) {
  struct Case {
    const char* what;
    int width, height;  // pixels
    int min, max, value;
  };
  const std::vector<Case> cases = {
      {"editor position", 49, 12, 0, 32767, 6318},
      {"editor position, window range", 49, 12, 0, 15360, 15360},
      {"gravity speed", 127, 17, 0, 10, 3},
      {"vertical", 12, 49, 0, 32767, 100},
  };
  int n = 0;
  for (const Case& c : cases) {
    Control& bar = Add(Kind::ScrollBar, "Bar" + std::to_string(n++), 300, 300, c.width * 15, c.height * 15);
    bar.SetMin(c.min);
    bar.SetMax(c.max);
    bar.SetValue(c.value);
  }
  Show();
  n = 0;
  for (const Case& c : cases) {
    Control& bar = form.Ctl("Bar" + std::to_string(n++));
    auto* widget = Widget<qtview::ModelScrollBar>(bar);
    ASSERT_NE(widget, nullptr) << c.what;
    const bool across = c.width > c.height;
    const int thickness = across ? c.height : c.width;
    auto along = [&](const QRect& r) { return across ? r.width() : r.height(); };
    auto start = [&](const QRect& r) { return across ? r.left() : r.top(); };
    const QRect arrow = widget->Part(QStyle::SC_ScrollBarSubLine);
    const QRect trough = widget->Part(QStyle::SC_ScrollBarGroove);
    const QRect thumb = widget->Part(QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(along(arrow), thickness) << c.what;
    EXPECT_EQ(along(thumb), thickness) << c.what;
    const int travel = along(trough) - along(thumb);
    ASSERT_GT(travel, 0) << c.what;
    EXPECT_TRUE(trough.contains(thumb)) << c.what;
    const double share = double(c.value - c.min) / (c.max - c.min);
    EXPECT_NEAR(start(thumb) - start(trough), share * travel, 1) << c.what;

    // To the middle of the bar: the middle of the range, within one pixel's worth.
    std::vector<int> changes;
    bar.onChange = [&] { changes.push_back(bar.Value()); };
    DragThumb(widget, widget->rect().center());
    ASSERT_EQ(changes.size(), 1u) << c.what;
    EXPECT_NEAR(changes[0], (c.min + c.max) / 2.0, double(c.max - c.min) / travel) << c.what;
    EXPECT_EQ(widget->value(), bar.Value()) << c.what;
  }
}

// An upright bar too short for a thumb (the body selector): its two arrows share its
// length and work it.
TEST_F(HandBuiltForm, ShortUprightBarWorksByItsArrows) {
  Control& bar = Add(Kind::ScrollBar, "Qui", 300, 300, 255, 435);  // 17 x 29, upright
  bar.SetMin(1);
  bar.SetMax(2);
  bar.SetValue(1);
  bar.SetBackColor(0x000000);
  Show();
  auto* widget = Widget<qtview::ModelScrollBar>(bar);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->orientation(), Qt::Vertical);
  EXPECT_EQ(widget->Part(QStyle::SC_ScrollBarSubLine).height(), 14);
  EXPECT_EQ(widget->Part(QStyle::SC_ScrollBarAddLine).height(), 14);
  std::vector<int> changes;
  bar.onChange = [&] { changes.push_back(bar.Value()); };
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->Part(QStyle::SC_ScrollBarAddLine).center());
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->Part(QStyle::SC_ScrollBarSubLine).center());
  EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(HandBuiltForm, MirrorTouchesOnlyControlsThatChanged) {
  Control& a = Add(Kind::Label, "A", 0, 0, 900, 300);
  Control& b = Add(Kind::Label, "B", 0, 600, 900, 300);
  a.SetCaption("a");
  b.SetCaption("b");
  Show();
  // Mark the widget of B so a rewrite would show.
  Widget<QLabel>(b)->setText("untouched");
  a.SetCaption("a2");
  EXPECT_EQ(Widget<QLabel>(a)->text(), "a");  // nothing shows before the view mirrors
  view->Mirror();
  EXPECT_EQ(Widget<QLabel>(a)->text(), "a2");
  EXPECT_EQ(Widget<QLabel>(b)->text(), "untouched");
}

TEST_F(HandBuiltForm, PropertiesFollowTheModel) {
  Control& label = Add(Kind::Label, "Label7", 300, 300, 1800, 300);
  Control& box = Add(Kind::TextBox, "TXGspeed", 300, 900, 900, 300);
  label.SetCaption("Select System ->");
  Show();
  label.SetForeColor(0xFFFF00);
  label.SetBackColor(0x000000);
  label.SetAlignment(forms::Align::Right);
  box.SetForeColor(0xFFFFFF);
  box.SetBackColor(0x804020);
  box.SetVisible(false);
  forms::Font font;
  font.face = "Courier New";
  font.points = 8.25;
  font.bold = true;
  label.SetFont(font);
  view->Mirror();
  auto* l = Widget<QLabel>(label);
  EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
  EXPECT_TRUE(l->alignment() & Qt::AlignRight);
  EXPECT_EQ(l->font().family(), "Liberation Mono");
  EXPECT_EQ(l->font().pixelSize(), 11);
  EXPECT_TRUE(l->font().bold());
  auto* b = Widget<QLineEdit>(box);
  EXPECT_TRUE(b->isHidden());
  // A hidden control takes its looks when it shows.
  box.SetVisible(true);
  view->Mirror();
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(0x80, 0x40, 0x20));
  EXPECT_EQ(b->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xFF));
  label.SetEnabled(false);
  label.SetLeft(600);
  view->Mirror();
  EXPECT_FALSE(l->isEnabled());
  EXPECT_EQ(l->x(), 40);
}

TEST_F(HandBuiltForm, TooltipsComeFromTheModelWhenAskedAndAControlWithoutOneShowsNone) {
  Control& frame = Add(Kind::Frame, "Frame1", 0, 0, 4500, 3000);
  frame.SetToolTipText("Time options");
  Control& bare = Add(Kind::Label, "LaDrift", 150, 300, 1500, 300, "Frame1", 1);
  Control& box = Add(Kind::TextBox, "TXtimErr", 150, 900, 1500, 300, "Frame1");
  Control& marked = Add(Kind::Label, "Marked", 150, 1500, 1500, 300, "Frame1");
  marked.SetToolTipText("<b>not markup</b>");
  Show();
  // Inside a frame with a tip, a control without one shows nothing, not the frame's.
  EXPECT_EQ(TipShownFor(bare), "");
  EXPECT_EQ(TipShownFor(box), "");
  EXPECT_EQ(TipShownFor(frame), "Time options");
  // A tip is read when asked for, so what the program last wrote shows, unmirrored.
  box.SetToolTipText("Error 0.5 %");
  EXPECT_EQ(TipShownFor(box), "Error 0.5 %");
  EXPECT_TRUE(TipShownFor(marked).contains("&lt;b&gt;"));  // shown as written, not as bold
  // Moving onto a control without a tip takes the last one away.
  TipShownFor(bare);
  EXPECT_NE(QToolTip::text(), "Time options");
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, testing_support::kNoHangMs));
}

TEST_F(HandBuiltForm, CanvasShowsDotsAndTransparentLabelsLetThemThrough) {
  Control& clear = Add(Kind::Label, "Clear", 150, 150, 1500, 300);  // 10,10 100x20
  clear.SetTransparent(true);
  clear.SetCaption(" ");
  Control& solid = Add(Kind::Label, "Solid", 150, 750, 1500, 300);  // 10,50 100x20
  solid.SetBackColor(0x000000);
  Control& button = Add(Kind::CommandButton, "Btn", 150, 1500, 1500, 450);  // 10,100 100x30
  button.SetBackColor(0xB08040);
  Show();
  surface.PSet(300 * 15, 300 * 15, 0x00FF00);  // open surface
  surface.PSet(50 * 15, 15 * 15, 0xFF4000);    // under the transparent label
  surface.PSet(50 * 15, 55 * 15, 0x40C0FF);    // under the solid label
  surface.PSet(50 * 15, 115 * 15, 0xFFFFFF);   // under the button
  view->Mirror();
  EXPECT_EQ(view->GetCanvas()->Image().pixelColor(300, 300), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(ShownAt(300, 300), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(ShownAt(50, 15), QColor(0xFF, 0x40, 0x00));
  EXPECT_EQ(ShownAt(50, 55), QColor(0x00, 0x00, 0x00));
  EXPECT_EQ(ShownAt(50, 115), QColor(0xB0, 0x80, 0x40));
  EXPECT_EQ(ShownAt(301, 300), QColor(0x00, 0x00, 0x00));
  // Clearing the surface clears the window.
  surface.Cls();
  view->Mirror();
  EXPECT_EQ(ShownAt(300, 300), QColor(0x00, 0x00, 0x00));
}

// A label under another is hidden only while an opaque one covers it: a transparent
// label over it lets it show. Moved away, the cover uncovers it, each time; a label the
// model hides meanwhile stays hidden.
TEST_F(HandBuiltForm, OnlyAnOpaqueLabelHidesTheLabelUnderItAndOnlyWhileItCoversIt) {
  Control& underClear = Add(Kind::Label, "UnderClear", 150, 150, 1500, 300);
  Control& clear = Add(Kind::Label, "Clear", 150, 150, 1500, 300);
  clear.SetTransparent(true);
  clear.SetCaption(" ");
  Control& underSolid = Add(Kind::Label, "UnderSolid", 150, 750, 1500, 300);
  Control& solid = Add(Kind::Label, "Solid", 150, 750, 1500, 300);
  for (Control* label : {&underClear, &underSolid}) label->SetCaption("In days");
  Show();
  EXPECT_TRUE(view->WidgetOf(underClear)->isVisible()) << "under a transparent label";
  EXPECT_FALSE(view->WidgetOf(underSolid)->isVisible()) << "under an opaque label";
  for (int round = 1; round <= 2; ++round) {
    solid.SetLeft(3000);
    view->Mirror();
    EXPECT_TRUE(view->WidgetOf(underSolid)->isVisible()) << "uncovered, round " << round;
    solid.SetLeft(150);
    view->Mirror();
    EXPECT_FALSE(view->WidgetOf(underSolid)->isVisible()) << "covered again, round " << round;
  }
  underSolid.SetVisible(false);
  solid.SetLeft(3000);
  view->Mirror();
  EXPECT_FALSE(view->WidgetOf(underSolid)->isVisible()) << "hidden by the model while covered";
}

TEST_F(HandBuiltForm, StackingFollowsTheToolkitsLayers) {
  // Added in the order that would put them the wrong way round.
  Control& button = Add(Kind::CommandButton, "OverFrame", 300, 300, 600, 300);
  button.SetBackColor(0xFF8000);
  Control& frame = Add(Kind::Frame, "UnderFrame", 0, 0, 3000, 3000);
  frame.SetBackColor(0x401000);
  Control& label = Add(Kind::Label, "Hint", 4500, 300, 1500, 600);
  label.SetBackColor(0x201000);
  Control& image = Add(Kind::Image, "Title", 4500, 0, 3000, 3000);
  image.SetPicture("title");
  Show();
  EXPECT_EQ(ShownAt(25, 25), QColor(0xFF, 0x80, 0x00));   // button face, over the frame
  EXPECT_EQ(ShownAt(350, 30), QColor(0x20, 0x10, 0x00));  // label, over the picture
  EXPECT_FALSE(view->WidgetOf(image)->isHidden());
}

TEST_F(HandBuiltForm, WindowFollowsTheFormAndAClosingRequestGoesToTheProgram) {
  Show(false);
  EXPECT_TRUE(view->isVisible());
  form.Hide();
  view->Mirror();
  EXPECT_FALSE(view->isVisible());
  form.Show();
  view->Mirror();
  EXPECT_TRUE(view->isVisible());
  int requests = 0;
  view->SetOnCloseRequest([&] { ++requests; });
  view->close();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(view->isVisible());  // the program decides, not the window
}

TEST_F(HandBuiltForm, CodeFocusMovesTheRealFocus) {
  Control& first = Add(Kind::TextBox, "A", 300, 300, 900, 300);
  Control& second = Add(Kind::TextBox, "B", 300, 900, 900, 300);
  int lost = 0;
  first.onLostFocus = [&] { ++lost; };
  Show();
  first.SetFocus();
  view->Mirror();
  EXPECT_TRUE(view->WidgetOf(first)->hasFocus());
  second.SetFocus();
  view->Mirror();
  EXPECT_TRUE(view->WidgetOf(second)->hasFocus());
  QApplication::processEvents();
  EXPECT_EQ(lost, 1);  // once, by the model: the view's own focus move adds nothing
  EXPECT_EQ(form.Focused(), &second);
}

// Input that comes while a handler runs (in the nested event loop of a message box it
// shows) does not reach the model, and the widget goes back to what the model holds;
// once the handler is done, the same input reaches the model.
TEST_F(HandBuiltForm, InputWhileAHandlerRunsIsUndoneOnTheWidgetAndTakenAfterwards) {
  Control& button = Add(Kind::CommandButton, "Go", 300, 1500, 900, 300);
  Control& box = Add(Kind::TextBox, "TXt", 300, 300, 900, 300);
  Control& bar = Add(Kind::ScrollBar, "Hsp", 300, 900, 2000, 255);
  bar.SetMax(1000);
  bar.SetSmallChange(15);
  box.SetText("15");
  std::vector<std::string> changes;
  box.onChange = [&] { changes.push_back("box " + box.Text()); };
  bar.onChange = [&] { changes.push_back("bar " + std::to_string(bar.Value())); };
  auto input = [&] {
    Widget<QLineEdit>(box)->selectAll();
    QTest::keyClicks(Widget<QLineEdit>(box), "9");
    Widget<QScrollBar>(bar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  };
  button.onClick = input;
  Show();
  QTest::mouseClick(Widget<QPushButton>(button), Qt::LeftButton);
  EXPECT_EQ(Widget<QLineEdit>(box)->text().toStdString(), "15") << "while the handler ran";
  EXPECT_EQ(Widget<QScrollBar>(bar)->value(), 0) << "while the handler ran";
  EXPECT_TRUE(changes.empty());
  input();
  EXPECT_EQ(Widget<QLineEdit>(box)->text().toStdString(), "9");
  EXPECT_EQ(Widget<QScrollBar>(bar)->value(), 15);
  EXPECT_EQ(changes, (std::vector<std::string>{"box 9", "bar 15"}));
}

TEST(TypingLimit, RefusesOnlyGrowthBeyondTheLimit) {
  QString before;
  qtview::TypingLimit limit(nullptr, [&] { return before.size(); });
  limit.SetLimit(3);
  int pos = 0;
  struct Case {
    const char* current;
    const char* input;
    QValidator::State expected;
  };
  const std::vector<Case> cases = {
      {"12", "123", QValidator::Acceptable},        {"123", "1234", QValidator::Invalid},
      {"123456", "12345", QValidator::Acceptable},  {"123456", "1234567", QValidator::Invalid},
      {"123456", "123457", QValidator::Acceptable},  // same length: a replaced character
  };
  for (const Case& c : cases) {
    before = c.current;
    QString input = c.input;
    EXPECT_EQ(limit.validate(input, pos), c.expected) << c.current << " -> " << c.input;
  }
  limit.SetLimit(0);
  before = "";
  QString longInput(500, 'x');
  EXPECT_EQ(limit.validate(longInput, pos), QValidator::Acceptable);
}

}  // namespace
