// Captions and read-outs fit their boxes: the widest text each can show, in the font the
// window really uses, inside the room its widget really gives.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/readout_formats.h"
#include "forms/numbers.h"
#include "qt/fonts.h"
#include "qt/program.h"
#include "qt/text_fit.h"
#include "sim/fake_host.h"

namespace {

using forms::Control;
using forms::Kind;
namespace masks = engine::masks;

std::string NameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

int WidestLine(const QFont& font, const std::string& text) {
  int widest = 0;
  for (const QString& line : QString::fromStdString(text).split(QRegularExpression("\r\n|\r|\n")))
    widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
  return widest;
}

// A mask with room for more whole digits: a value wider than its mask puts the extra
// digits in front.
std::string Widened(const std::string& mask, std::size_t wholeDigits) {
  const std::size_t digits = std::min(mask.find('.'), mask.size());
  return std::string(wholeDigits > digits ? wholeDigits - digits : 0, '0') + mask;
}

// The widest texts the read-outs show besides their design text. The clock is taken
// after an hour of steps, one a millisecond, at the coarsest time scale (1.5 x 10^13 s
// a step): 5.4 x 10^19 s, or 6.25 x 10^14 days; from 10^15 s on the seconds show in
// exponent form with up to 15 digits.
std::map<std::string, std::vector<std::string>> WidestReadOuts() {
  const double coarsestStepSeconds = std::pow(10.0, 17) * 15 / 100000;
  return {
      {"TXtimErr", {masks::kMoveError}},
      {"TxMerr", {masks::kMoveError}},
      {"TXperOdif", {forms::Masked(100, masks::kPercentBelow)}},  // at most 100 % below
      {"TXperdif", {forms::Masked(100, masks::kPercentBelow)}},
      {"TXapart", {masks::kWholeKm}},
      {"TXdayFreq", {masks::kDaysOrYears}},
      {"TXyearFreq", {masks::kDaysOrYears}},
      {"TXdelay", {masks::kDelaySeconds}},
      {"TXerr", {masks::kDelayError}},
      {"TXgd", {masks::kDelayDistance}},
      {"TXrad", {masks::kHorizonRadius}},
      {"LaTime", {masks::kSecondFraction}},
      {"LaTT", {forms::NumTextBlankLed(1.23456789012345e19) + "."}},
      {"Laday", {Widened(masks::kDaysOrYears, 15)}},
      {"LaYears", {Widened(masks::kDaysOrYears, 15)}},
      {"Laadd", {forms::Masked(coarsestStepSeconds, masks::kTimeStep)}},
      // The body editor's position and momentum, numbers of up to 15 digits.
      {"TXTp", {"-8752.41289302391", "-1.23456789012345E-05"}},
      // Captions that take turns in one label.
      {"LaYonks", {"Thousand Years:", "Million Years:"}},
      {"LaQd", {"Orbit days (last)", "Orbit days (avg)", "1st 1/2 orbit days"}},
      {"LaQy", {"Orbit years (last)", "Orbit years (avg)", "1st 1/2 orbit years"}},
  };
}

TEST(TextFit, EveryCaptionAndReadOutShowsItsWidestTextInFull) {
  testing_support::FakeHost host;
  qtview::Program program(host);
  program.Start();
  const auto widest = WidestReadOuts();
  int checked = 0;
  for (qtview::FormView* view : {&program.KvoraView(), &program.TuvoView()}) {
    for (Control& c : view->Model().Controls()) {
      if (!qtview::FitsItsText(c)) continue;
      QWidget* widget = view->WidgetOf(c);
      ASSERT_NE(widget, nullptr) << NameOf(c);
      const bool isBox = c.kind() == Kind::TextBox;
      std::vector<std::string> texts = {isBox ? c.Text() : c.Caption()};  // the design's own
      if (auto it = widest.find(c.Name()); it != widest.end())
        texts.insert(texts.end(), it->second.begin(), it->second.end());
      for (const std::string& text : texts) {
        if (isBox) {
          c.SetText(text);
        } else {
          c.SetCaption(text);
        }
        view->Mirror();
        const QFont font = widget->font();
        EXPECT_LE(WidestLine(font, text), qtview::TextRoom(*widget))
            << NameOf(c) << " cuts \"" << text << "\" at " << font.pixelSize() << " px, stretch " << font.stretch();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100);  // the loop did reach the window's captions
}

TEST(TextFit, ReadOutsTooWideForTheDesignFontAreNarrowedOrMadeSmaller) {
  testing_support::FakeHost host;
  qtview::Program program(host);
  program.Start();
  designs::KvoraForm& kvora = program.sim.kvora;
  struct Case {
    Control& control;
    std::string text;
  };
  const std::vector<Case> cases = {
      {kvora.TXtimErr(1), masks::kMoveError},
      {kvora.TxMerr(2), masks::kMoveError},
      {kvora.Label5(9), "Calcs/ orbit"},
  };
  for (const Case& c : cases) {
    c.control.SetText(c.text);
    c.control.SetCaption(c.text);
    program.KvoraView().Mirror();
    const QFont design = qtview::QtFont(c.control.GetFont());
    QWidget* widget = program.KvoraView().WidgetOf(c.control);
    ASSERT_GT(WidestLine(design, c.text), qtview::TextRoom(*widget))
        << NameOf(c.control) << ": the case needs a tight box";
    const QFont shown = widget->font();
    EXPECT_EQ(shown.family(), design.family()) << NameOf(c.control);
    EXPECT_TRUE(shown.pixelSize() < design.pixelSize() || (shown.stretch() > 0 && shown.stretch() < 100))
        << NameOf(c.control);
  }
}

TEST(TextFit, FittedFontIsTheLargestThenLeastNarrowedThatFits) {
  QFont design("Liberation Mono");
  design.setPixelSize(11);
  const QStringList texts = {"000.000000000", "0"};
  const int designWidth = QFontMetrics(design).horizontalAdvance(texts[0]);
  struct Case {
    int room;
    bool keepsDesign;
  };
  for (const Case& c : std::vector<Case>{
           {designWidth, true}, {designWidth - 1, false}, {designWidth * 3 / 4, false}, {designWidth / 2, false}}) {
    const QFont fitted = qtview::FittedFont(design, texts, c.room);
    const int width = QFontMetrics(fitted).horizontalAdvance(texts[0]);
    EXPECT_LE(width, c.room) << c.room;
    EXPECT_EQ(fitted == design, c.keepsDesign) << c.room;
    if (c.keepsDesign) continue;
    // One step wider at the same size, or the next size up at its widest, does not fit.
    QFont wider = fitted;
    wider.setStretch(fitted.stretch() + 5);
    if (fitted.stretch() < 100) {
      EXPECT_GT(QFontMetrics(wider).horizontalAdvance(texts[0]), c.room) << c.room;
    }
    if (fitted.pixelSize() < design.pixelSize()) {
      QFont larger = fitted;
      larger.setPixelSize(fitted.pixelSize() + 1);
      larger.setStretch(qtview::kNarrowestStretch);
      EXPECT_GT(QFontMetrics(larger).horizontalAdvance(texts[0]), c.room) << c.room;
    }
  }
  // Too narrow for any readable face: the smallest, narrowest one, as far as it goes.
  const QFont floor = qtview::FittedFont(design, texts, 5);
  EXPECT_EQ(floor.pixelSize(), qtview::kSmallestPixels);
  EXPECT_EQ(floor.stretch(), qtview::kNarrowestStretch);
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
