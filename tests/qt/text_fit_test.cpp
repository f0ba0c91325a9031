// Captions and read-outs are readable: in every state of the window, each shown text
// holds the widest text it can show in its design face at its design size, narrowed to
// no less than 85 %, inside the room its widget really gives; a value too wide for that
// shows its start and scrolls as in any line edit, each digit still told from the others.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "designs/kvora_form.h"
#include "designs/tuvo_form.h"
#include "engine/readout_formats.h"
#include "forms/dispatcher.h"
#include "forms/form.h"
#include "forms/numbers.h"
#include "qt/conversions.h"
#include "qt/fonts.h"
#include "qt/program.h"
#include "qt/text_fit.h"
#include "sim/fake_host.h"
#include "window_states.h"
#include "sim/long_values.h"
#include "qt_printers.h"

namespace {

using testing_support::SameText;

using forms::Control;
using forms::Kind;
namespace masks = engine::masks;

std::string NameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

int WidestLine(const QFont& font, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QRegularExpression("\r\n|\r|\n")))
    widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
  return widest;
}

// Text narrower than this, in percent of its width, no longer reads easily.
constexpr int kReadableStretch = 85;

int StretchOf(const QFont& font) { return font.stretch() == 0 ? 100 : font.stretch(); }

// A mask with room for more whole digits: a value wider than its mask puts the extra
// digits in front.
std::string Widened(const std::string& mask, std::size_t wholeDigits) {
  const std::size_t digits = std::min(mask.find('.'), mask.size());
  return std::string(wholeDigits > digits ? wholeDigits - digits : 0, '0') + mask;
}

// The widest texts the read-outs show besides the one on show. The clock's seconds are
// taken after an hour of steps, one a millisecond, at the coarsest time scale
// (1.5 x 10^13 s a step): 5.4 x 10^19 s; from 10^15 s on they show in exponent form
// with up to 15 digits. Its days and years are taken up to twelve whole digits (see
// TextsThatShowTheirStart for more).
std::map<std::string, std::vector<std::string>> WidestReadOuts() {
  const double coarsestStepSeconds = std::pow(10.0, 17) * 15 / 100000;
  return {
      {"TXtimErr", {masks::kMoveError}},
      {"TxMerr", {masks::kMoveError}},
      {"TXperOdif", {forms::Masked(100, masks::kPercentBelow)}},  // at most 100 % below
      {"TXperdif", {forms::Masked(100, masks::kPercentBelow)}},
      {"TXapart", {masks::kWholeKm}},
      // Orbits of up to a million days or years.
      {"TXdayFreq", {Widened(masks::kDaysOrYears, 6)}},
      {"TXyearFreq", {Widened(masks::kDaysOrYears, 6)}},
      // Up to a day of light between the bodies (the widest pairs reach five hours).
      {"TXdelay", {Widened(masks::kDelaySeconds, 5)}},
      {"TXerr", {masks::kDelayError}},
      {"TXgd", {masks::kDelayDistance}},
      {"TXrad", {masks::kHorizonRadius}},
      {"TXvolight", {masks::kBodyFigure}},
      {"TXmass", {masks::kBodyFigure}},
      {"TXspin", {masks::kBodyFigure}},
      {"TXspinC", {masks::kSurfaceSpeed}},
      {"TXspinT", {masks::kSurfaceSpeed}},
      {"LaTime", {masks::kSecondFraction}},
      {"LaTT", {forms::NumTextBlankLed(1.23456789012345e19) + "."}},
      {"Laday", {Widened(masks::kDaysOrYears, 12)}},
      {"LaYears", {Widened(masks::kDaysOrYears, 12)}},
      {"Laadd", {forms::Masked(coarsestStepSeconds, masks::kTimeStep)}},
      // The body editor's position, momentum and mass, numbers of up to 15 digits (the
      // widest of them scroll: TextsThatShowTheirStart).
      {"TXTp", {"-8752.41289302391"}},
      // Captions that take turns in one control.
      {"LaYonks", {"Thousand Years:", "Million Years:"}},
      {"LaQd", {"Orbit days (last)", "Orbit days (avg)", "1st 1/2 orbit days"}},
      {"LaQy", {"Orbit years (last)", "Orbit years (avg)", "1st 1/2 orbit years"}},
      {"LaLim", {">0", "<0", "~", "0"}},
      {"TXbuf", {"Gravity Velocity Buffer", "Buffering"}},
      {"Chuser", {"Scenario Time (user)", "User Overide (scenario)"}},
      {"ChHit", {"Gaseous interaction", "End if objects collide"}},
      {"Chend", {"Expand screen", "End if object exits"}},
      {"ChMinMax", {"Max dist", "Min dist"}},
      {"Chon", {"Object off", "Object ON", "Object OFF"}},
  };
}

// Texts wider than their frame, fixed by the design, can hold, and which therefore show
// their start, as a line edit does. The clock's day and year counts hold twelve whole
// digits beside their captions in "Elapsed Time"; after an hour at the coarsest time
// scale the days reach fifteen (6.25 x 10^14, while the thousand-year clock covers
// them) and the years thirteen, which lose their last decimals. The gravity delay
// shares its row with "Gravity Delay Details" and holds five whole digits. The body
// editor's numbers of 15 digits with an exponent or leading zeros (a momentum of
// 0.000899365964925223) need more than its boxes give at the narrowest form of its
// small face that keeps each digit apart.
struct TooWide {
  const char* name;
  int index;  // -1: not in an array
  std::vector<std::string> texts;
};

std::vector<TooWide> TextsThatShowTheirStart() {
  return {
      {"Laday", -1, {Widened(masks::kDaysOrYears, 15)}},
      {"LaYears", -1, {Widened(masks::kDaysOrYears, 13)}},
      {"TXdelay", -1, {Widened(masks::kDelaySeconds, 6)}},
      {"TXTp", 2, {"-1.23456789012345E-05", "0.000899365964925223"}},
  };
}

// Whether a sibling stacked above the widget hides all of it, as the thousand-year
// clock hides the days row.
bool Covered(const QWidget& widget) {
  const QObjectList& siblings = widget.parentWidget()->children();
  for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (above != nullptr && above->isVisible() && above->geometry().contains(widget.geometry())) return true;
  }
  return false;
}

// The room a check box, an option button or a button gives its caption.
int CaptionRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(&button) != nullptr) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<QRadioButton*>(&button) != nullptr) contents = QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(contents, &option, &button).width();
}

// The height a text box or a label gives its line of text.
int LineRoom(QWidget& widget) {
  if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.height() - box->textMargins().top() - box->textMargins().bottom();
  }
  return widget.contentsRect().height();
}

class WindowTextFit : public testing::Test {
 protected:
  // Every text the control may show: the one on show and the widest others.
  std::vector<std::string> TextsOf(const Control& c) const {
    std::vector<std::string> texts = {c.kind() == Kind::TextBox ? c.Text() : c.Caption()};
    if (auto it = widest_.find(c.Name()); it != widest_.end())
      texts.insert(texts.end(), it->second.begin(), it->second.end());
    return texts;
  }

  // Shows each text in the control in turn and hands the widget to check(); leaves the
  // control as it was.
  static void ShowEach(qtview::FormView& view, Control& c, const std::vector<std::string>& texts,
                       const std::function<void(QWidget&, const QString&)>& check) {
    const bool isBox = c.kind() == Kind::TextBox;
    const std::string before = isBox ? c.Text() : c.Caption();
    for (const std::string& text : texts) {
      if (isBox) {
        c.SetText(text);
      } else {
        c.SetCaption(text);
      }
      view.Mirror();
      check(*view.WidgetOf(c), QString::fromStdString(text));
    }
    if (isBox) {
      c.SetText(before);
    } else {
      c.SetCaption(before);
    }
    view.Mirror();
  }

  // A fitted text: at its design size, at least 85 % wide, and whole inside its room.
  static void ExpectReadable(const Control& c, QWidget& widget, const QString& text, const std::string& where) {
    if (text.isEmpty()) return;
    const QFont shown = widget.font();
    const QFont design = qtview::QtFont(c.GetFont());
    const std::string what = NameOf(c) + " \"" + text.toStdString() + "\" " + where;
    EXPECT_EQ(shown.pixelSize(), design.pixelSize()) << what;
    EXPECT_GE(StretchOf(shown), kReadableStretch) << what;
    EXPECT_LE(WidestLine(shown, text), qtview::TextRoom(widget))
        << what << ": cut at stretch " << StretchOf(shown) << " in " << widget.width() << " px";
    EXPECT_LE(QFontMetrics(shown).height(), LineRoom(widget)) << what << ": cut at the top or bottom";
  }

  const std::map<std::string, std::vector<std::string>> widest_ = WidestReadOuts();
};

TEST_F(WindowTextFit, EveryShownCaptionAndReadOutHoldsItsWidestTextInEveryState) {
  std::set<std::string> checked;
  auto checkView = [&](qtview::FormView& view, const std::string& where) {
    for (Control& c : view.Model().Controls()) {
      QWidget* widget = view.WidgetOf(c);
      if (widget == nullptr || !widget->isVisible() || Covered(*widget)) continue;
      // Options as wide as their circle, whose design caption is not meant to show.
      if (c.Name() == "OpAnnual") continue;
      if (qtview::FitsItsText(c)) {
        ShowEach(view, c, TextsOf(c), [&](QWidget& w, const QString& text) { ExpectReadable(c, w, text, where); });
        checked.insert(c.Name());
      } else if (c.kind() == Kind::Label && c.WordWrap() && c.Name() != "LaCosmo") {
        // Word-wrapped texts keep the design font and need their lines' height (the
        // explanations run past their frame on purpose).
        auto* label = static_cast<QLabel*>(widget);
        const QRect lines =
            QFontMetrics(label->font())
                .boundingRect(label->contentsRect(), Qt::TextWordWrap, QString::fromStdString(c.Caption()));
        EXPECT_LE(lines.height(), label->contentsRect().height()) << NameOf(c) << " " << where;
        EXPECT_LE(lines.width(), label->contentsRect().width()) << NameOf(c) << " " << where;
        checked.insert(c.Name());
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Check boxes, options and buttons keep the design font.
        ShowEach(view, c, TextsOf(c), [&](QWidget&, const QString& text) {
          if (text.isEmpty()) return;
          EXPECT_LE(WidestLine(button->font(), text), CaptionRoom(*button))
              << NameOf(c) << " \"" << text.toStdString() << "\" " << where;
        });
        checked.insert(c.Name());
      }
    }
  };
  testing_support::ForEachWindowState([&](qtview::Program& program, const std::string& state) {
    checkView(program.KvoraView(), "in state " + state);
    checkView(program.TuvoView(), "in state " + state);
  });
  // The walk reached the panels of a run, the body editor and the exit window.
  for (const char* name : {"TXtimErr", "TxMerr", "TXTp", "TXdelay", "TXgd", "TXspinC", "TXbuf", "LaYonks", "Lamil",
                           "LabTab", "Chon", "Opadd", "Command2"})
    EXPECT_TRUE(checked.count(name) != 0) << name;
}

// The program's window up and its timers stopped: the test's own steps are the only ones.
class StartedWindow : public WindowTextFit {
 protected:
  void SetUp() override {
    program.Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.KvoraView()));
    program.Timers().StopAll();
  }

  testing_support::FakeHost host;
  qtview::Program program{host};
  designs::KvoraForm& kvora = program.sim.kvora;
};

TEST_F(StartedWindow, TextsTooWideForTheirFrameShowTheirStartAtTheDesignSize) {
  std::set<std::string> checked;
  auto checkShown = [&] {
    for (const TooWide& tooWide : TextsThatShowTheirStart()) {
      Control& c = tooWide.index < 0 ? kvora.Ctl(tooWide.name) : kvora.Arr(tooWide.name)(tooWide.index);
      const std::string name = NameOf(c);
      if (checked.count(name) != 0 || !program.KvoraView().WidgetOf(c)->isVisible()) continue;
      checked.insert(name);
      ShowEach(program.KvoraView(), c, tooWide.texts, [&](QWidget& widget, const QString& text) {
        const QFont shown = widget.font();
        EXPECT_EQ(shown.pixelSize(), qtview::QtFont(c.GetFont()).pixelSize()) << name;
        EXPECT_GE(StretchOf(shown), kReadableStretch) << name;
        EXPECT_EQ(shown, qtview::NarrowestReadable(qtview::QtFont(c.GetFont(), c.kind())))
            << name << ": as much as it can show";
        EXPECT_GT(WidestLine(shown, text), qtview::TextRoom(widget)) << name << " holds it: move it to the widest";
        if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
          // A text box scrolls from the text's start, which it shows.
          EXPECT_EQ(box->text(), text) << name;
          EXPECT_EQ(box->cursorPosition(), 0) << name;
        } else {
          // A label cuts the end of a text aligned to its start.
          EXPECT_TRUE(static_cast<QLabel&>(widget).alignment() & Qt::AlignLeft) << name;
        }
      });
    }
  };
  checkShown();  // the clock and the gravity delay
  program.sim.Click(kvora.CDp(5));
  program.sim.Click(kvora.Command5);  // the body editor
  program.Frame();
  checkShown();
  EXPECT_EQ(checked.size(), TextsThatShowTheirStart().size()) << "some never showed";
}

// A value wider than its box is reached as in any line edit, whether the box is locked
// ("visual" mode) or not ("num" mode): the caret moved to its end brings the end into
// view, and assistive tools get the whole value.
TEST_F(StartedWindow, AValueWiderThanItsBoxScrollsUnderTheCaretLockedOrNot) {
  program.sim.Click(kvora.CDp(5));
  program.sim.Click(kvora.Command5);
  const QString value = "0.000899365964925223";
  for (int mode : {0, 1}) {
    program.sim.Click(kvora.Opadd(mode));
    kvora.TXTp(3).SetText(value.toStdString());
    program.Frame();
    auto* box = qobject_cast<QLineEdit*>(program.KvoraView().WidgetOf(kvora.TXTp(3)));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->isReadOnly(), mode == 1);
    ASSERT_GT(WidestLine(box->font(), value), qtview::TextRoom(*box)) << "fits: take a wider value";
    EXPECT_EQ(box->text(), value) << mode;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), value) << mode;
    box->setFocus();
    for (auto [key, position] : {std::pair{Qt::Key_End, value.size()}, std::pair{Qt::Key_Home, qsizetype{0}}}) {
      QTest::keyClick(box, key);
      box->grab();  // the box scrolls as it paints
      EXPECT_EQ(box->cursorPosition(), position) << mode;
      const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      EXPECT_TRUE(box->contentsRect().contains(caret.center())) << mode << ": caret at " << caret.center().x();
    }
  }
}

// The digits of every text box stay distinct at the narrowest form its font may take.
// Each digit is drawn alone, as the box draws it; a pixel is ink when it lies at least
// halfway from the box's background to its text colour; no two digits may have the same
// ink. (A face drawn on whole pixels, narrowed by a whole pixel, fails: the body
// editor's 9-pixel digits, 4 pixels wide instead of 5, draw a 3 and a 5 alike.)
TEST(TextFit, EveryTextBoxTellsItsDigitsApartAtItsNarrowestForm) {
  forms::Dispatcher events;
  designs::KvoraForm kvora(events);
  designs::TuvoForm tuvo(events);
  const qreal scale = qApp->devicePixelRatio();
  auto inkOf = [&](const QFont& font, QColor text, QColor background, QChar digit) {
    const QFontMetricsF metrics(font);
    QImage image((QSizeF(metrics.maxWidth() + 8, metrics.height() + 2) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QPointF(4, 1 + metrics.ascent()), QString(digit));
    painter.end();
    const int contrast = std::abs(qGray(text.rgb()) - qGray(background.rgb()));
    std::vector<bool> ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ink.push_back(2 * std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) >= contrast);
    return ink;
  };
  int boxes = 0;
  for (forms::Form* form : {static_cast<forms::Form*>(&kvora), static_cast<forms::Form*>(&tuvo)})
    for (Control& c : form->Controls()) {
      if (c.kind() != Kind::TextBox) continue;
      ++boxes;
      const QFont narrowest = qtview::NarrowestReadable(qtview::QtFont(c.GetFont(), c.kind()));
      std::vector<std::vector<bool>> inks;
      for (char digit = '0'; digit <= '9'; ++digit)
        inks.push_back(inkOf(narrowest, qtview::ToQColor(c.ForeColor()), qtview::ToQColor(c.BackColor()), digit));
      for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
          EXPECT_NE(inks[a], inks[b]) << NameOf(c) << ": " << a << " and " << b << " alike at stretch "
                                      << StretchOf(narrowest);
    }
  EXPECT_GT(boxes, 30);
}

// A text far too wide for its box, such as a long paste into the PC rate box, shows in
// the narrowest readable form, and each key typed after it lands in the model.
TEST_F(StartedWindow, KeysTypedIntoALongTextReachTheModel) {
  forms::Control& rate = kvora.TXt;
  auto* box = qobject_cast<QLineEdit*>(program.KvoraView().WidgetOf(rate));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  box->insert(QString(20000, '7'));  // as a paste does
  QTest::keyClicks(box, "12");
  const std::string typed = std::string(20000, '7') + "12";
  EXPECT_TRUE(SameText(rate.Text(), typed));
  EXPECT_EQ(box->text().toStdString(), typed);
  EXPECT_EQ(StretchOf(box->font()), qtview::kNarrowestStretch);
  EXPECT_EQ(box->font().pixelSize(), qtview::QtFont(rate.GetFont()).pixelSize());
}

TEST(TextFit, FittedFontKeepsTheSizeAndNarrowsOnlyAsFarAsNeeded) {
  QFont design("Liberation Mono");
  design.setPixelSize(11);
  const QStringList texts = {"000.000000000", "0"};
  const int designWidth = QFontMetrics(design).horizontalAdvance(texts[0]);
  QFont narrowest = design;
  narrowest.setStretch(qtview::kNarrowestStretch);
  const int narrowestWidth = QFontMetrics(narrowest).horizontalAdvance(texts[0]);
  ASSERT_LT(narrowestWidth, designWidth - 4);
  struct Case {
    int room;
    bool keepsDesign;
    bool fits;
  };
  for (const Case& c : std::vector<Case>{{designWidth, true, true},
                                         {designWidth - 1, false, true},
                                         {(designWidth + narrowestWidth) / 2, false, true},
                                         {narrowestWidth, false, true},
                                         {narrowestWidth - 1, false, false},
                                         {5, false, false}}) {
    const QFont fitted = qtview::FittedFont(design, texts, c.room);
    const int width = QFontMetrics(fitted).horizontalAdvance(texts[0]);
    EXPECT_EQ(fitted.pixelSize(), design.pixelSize()) << c.room;
    EXPECT_EQ(fitted.family(), design.family()) << c.room;
    EXPECT_GE(StretchOf(fitted), kReadableStretch) << c.room;
    EXPECT_EQ(fitted == design, c.keepsDesign) << c.room;
    EXPECT_EQ(width <= c.room, c.fits) << c.room;
    if (!c.fits) {
      // As much of the text as the narrowest readable form shows.
      EXPECT_EQ(StretchOf(fitted), qtview::kNarrowestStretch) << c.room;
    } else if (!c.keepsDesign) {
      // One step wider does not fit.
      QFont wider = fitted;
      wider.setStretch(StretchOf(fitted) + 1);
      EXPECT_GT(QFontMetrics(wider).horizontalAdvance(texts[0]), c.room) << c.room;
    }
  }
}

// Each text of a narrowed proportional face narrows a little differently: the second
// caption is as wide as the first at the design's width, but not once narrowed.
TEST(TextFit, ATextAsWideAsTheLastStillFitsInANarrowedProportionalFace) {
  forms::Dispatcher events;
  forms::Form form{events, "Test"};
  Control& caption = form.Add(Kind::Label, "Caption");
  caption.SetFont({"MS Serif", 6.75, false});
  const QFont design = qtview::QtFont(caption.GetFont());
  const QString first = "Orbit years (last)", second = "Orbit years (avg)";
  ASSERT_EQ(QFontMetrics(design).horizontalAdvance(first), QFontMetrics(design).horizontalAdvance(second));
  QLabel label;
  label.resize(QFontMetrics(design).horizontalAdvance(first) - 1, 15);  // 3 pixels short, with its clear ones
  qtview::TextFit fit;
  for (const QString& text : {first, second, first}) {
    const QFont shown = fit.For(caption, text, label);
    EXPECT_LT(StretchOf(shown), 100) << text.toStdString();
    EXPECT_LE(QFontMetrics(shown).horizontalAdvance(text), qtview::TextRoom(label)) << text.toStdString();
  }
}

// A label the program resizes keeps its text whole at its new width: narrowed, the font
// narrows to fit; widened again, the design font comes back; each time the size changes.
TEST(TextFit, AResizedLabelFitsItsTextToItsNewWidth) {
  forms::Dispatcher events;
  forms::Form form{events, "Test"};
  Control& caption = form.Add(Kind::Label, "Caption");
  caption.SetFont({"MS Serif", 6.75, false});
  const QString text = "Orbit years (last)";
  const int atDesign = QFontMetrics(qtview::QtFont(caption.GetFont())).horizontalAdvance(text);
  const int wide = atDesign + 10, narrow = atDesign - 2;  // with its clear pixels, 4 short
  QLabel label;
  qtview::TextFit fit;
  for (int width : {wide, narrow, wide, narrow}) {
    label.resize(width, 15);
    const QFont shown = fit.For(caption, text, label);
    EXPECT_EQ(StretchOf(shown) < 100, width == narrow) << width;
    EXPECT_LE(QFontMetrics(shown).horizontalAdvance(text), qtview::TextRoom(label)) << width;
  }
}

// A line edit that tells where its cursor is drawn.
class CursorBox : public QLineEdit {
 public:
  using QLineEdit::cursorRect;
  using QLineEdit::QLineEdit;
};

// The room is exact: a text as wide as the room shows whole, one pixel more and the box
// scrolls it.
TEST(TextFit, TextRoomOfATextBoxIsWhatItShowsWithoutScrolling) {
  for (bool frame : {false, true}) {
    QWidget window;
    window.resize(300, 60);
    auto* box = new CursorBox(&window);
    box->setFrame(frame);
    QFont font("Liberation Mono");
    font.setPixelSize(11);
    box->setFont(font);
    const QString text = "000.000000000";
    box->setText(text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    auto scrolls = [&](int width) {
      box->setGeometry(10, 10, width, 20);
      box->setCursorPosition(0);
      box->grab();
      const int start = box->cursorRect().center().x();
      box->setCursorPosition(static_cast<int>(text.size()));
      box->grab();  // the box scrolls as it paints
      return box->cursorRect().center().x() - start != textWidth;
    };
    box->setGeometry(10, 10, 100, 20);
    const int width = 100 + textWidth - qtview::TextRoom(*box);
    box->setGeometry(10, 10, width, 20);
    ASSERT_EQ(qtview::TextRoom(*box), textWidth) << frame;
    EXPECT_FALSE(scrolls(width)) << frame;
    EXPECT_TRUE(scrolls(width - 1)) << frame;
  }
}

}  // namespace
