// Text boxes: a locked read-out holds the program's text apart from the line edit and
// paints it itself; it must look exactly as the line edit would, and hand the text
// over as soon as the user may select or copy it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "on_screen.h"
#include "qt/text_box.h"
#include "running_window.h"
#include "test_fonts.h"

namespace {

using qtview::ModelTextBox;

// What the box shows now, and what the line edit itself shows for the same text: a
// lock taken off and put back hands the text over.
void ExpectLineEditLook(ModelTextBox& box, const std::string& what) {
  ASSERT_TRUE(box.HoldsText()) << what;
  const QImage held = box.grab().toImage();
  const QString text = box.ShownText();
  box.SetLocked(false);
  box.SetLocked(true);
  ASSERT_FALSE(box.HoldsText()) << what;
  EXPECT_EQ(box.text(), text) << what;
  // A held box is opaque, so its picture comes without an alpha channel; every pixel must agree.
  const QImage own = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_TRUE(held.convertToFormat(QImage::Format_ARGB32) == own) << what << " \"" << text.toStdString() << "\"";
}

class TextBoxOnPanel : public testing::Test {
 protected:
  QWidget panel;
  ModelTextBox* box = new ModelTextBox(&panel);

  void SetUp() override {
    panel.resize(300, 100);
    box->setGeometry(10, 10, 120, 21);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0x00));
    colours.setColor(QPalette::Base, QColor(0x40, 0x30, 0x00));
    box->setPalette(colours);
    box->SetLocked(true);
    // The panel keeps the focus, which would otherwise go to its only box.
    panel.setFocusPolicy(Qt::StrongFocus);
    panel.setFocus();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
};

TEST_F(TextBoxOnPanel, HeldTextLooksAsTheLineEditShowsIt) {
  const std::vector<QFont> fonts = testing_support::ReadOutFonts();
  const std::vector<Qt::Alignment> aligns = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const std::vector<QString> texts = {"0", "12345.678", " -1.5E+07 ", "Wg Äy", "9"};
  for (const QFont& font : fonts)
    for (Qt::Alignment align : aligns)
      for (bool border : {false, true})
        for (bool enabled : {true, false})
          for (const QString& text : texts) {
            box->setFont(font);
            box->setAlignment(align | Qt::AlignVCenter);
            box->SetBorder(border);
            box->setEnabled(enabled);
            box->ShowText(text);
            ExpectLineEditLook(*box, font.family().toStdString() + " align " + std::to_string(align) +
                                         (border ? " border" : "") + (enabled ? "" : " disabled"));
            box->ShowText("");  // the next text is written anew
          }
}

// A read-out fitted to its box goes back and forth between fonts as its value grows
// and shrinks; in each it is placed as the line edit places it.
TEST_F(TextBoxOnPanel, AReadOutGoingBackAndForthBetweenFontsLooksAsTheLineEditShowsIt) {
  const std::vector<QFont> fonts = testing_support::ReadOutFonts();
  QFont small = fonts[0];
  small.setPixelSize(8);
  QFont narrow = fonts[0];
  narrow.setStretch(75);
  const std::vector<QFont> cycle = {fonts[0], small, fonts[0], narrow, small, fonts[0], narrow};
  const std::vector<QString> texts = {"74.445634", "124.408621", "71.040185", "128.3", "9.5E+07", "0.1", "-3"};
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    box->setFont(cycle[i]);
    box->ShowText(texts[i]);
    ExpectLineEditLook(*box, "step " + std::to_string(i));
  }
}

// A rewritten read-out repaints the columns its new text changes, and the box on the
// screen is then as a whole repaint would leave it.
TEST_F(TextBoxOnPanel, ANewReadOutRepaintsWhatItChanges) {
  testing_support::PaintedRegion painted(*box);
  const std::vector<QString> texts = {"1234.5678", "1234.5679", "1234.5702", "-1234.5702", "99.1", "99.1",
                                      "1.0E+07",   "1.5E+07",   "1.5E+07 ",  "Wg Äy",      "7.25"};
  for (const QFont& font : testing_support::ReadOutFonts())
    for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
      box->setFont(font);
      box->setAlignment(align | Qt::AlignVCenter);
      box->ShowText("0");
      for (const QString& text : texts) {
        testing_support::OnScreen(*box);
        painted.Clear();
        box->ShowText(text);
        const QImage shown = testing_support::OnScreen(*box);
        const std::string what =
            font.family().toStdString() + " align " + std::to_string(align) + " \"" + text.toStdString() + "\"";
        // Only the last digit changes: a left-aligned box repaints a few columns.
        if (text == "1234.5679" && align == Qt::AlignLeft) {
          EXPECT_LT(painted.Region().boundingRect().width(), box->width() / 3) << what;
        }
        box->update();
        EXPECT_TRUE(shown == testing_support::OnScreen(*box)) << what;
      }
    }
}

TEST_F(TextBoxOnPanel, OnlyALockedBoxOutOfTheUsersHandsHoldsAFittingLine) {
  box->ShowText("1.25");
  EXPECT_TRUE(box->HoldsText());
  // Too wide for the box: the line edit scrolls it by its own rules.
  box->ShowText(QString(60, '8'));
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), QString(60, '8'));
  EXPECT_EQ(box->cursorPosition(), 0);  // shown from its start
  // A line break is the line edit's to show.
  box->ShowText("1\n2");
  EXPECT_FALSE(box->HoldsText());
  box->ShowText("3.5");
  ASSERT_TRUE(box->HoldsText());
  // Unlocked, the box hands its text over.
  box->SetLocked(false);
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), "3.5");
  box->ShowText("4.5");
  EXPECT_FALSE(box->HoldsText());
  box->SetLocked(true);
  // So does a box made too narrow for it.
  box->ShowText("123.25");
  ASSERT_TRUE(box->HoldsText());
  box->resize(20, 21);
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), "123.25");
  box->resize(120, 21);
  // A font too large for the box hands it over as well.
  box->ShowText("5.5");
  ASSERT_TRUE(box->HoldsText());
  QFont huge = box->font();
  huge.setPixelSize(90);
  box->setFont(huge);
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), "5.5");
}

TEST_F(TextBoxOnPanel, AClickTakesTheTextOverForSelectingAndCopying) {
  panel.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  box->ShowText("0.123");
  box->ShowText("7.250");
  ASSERT_TRUE(box->HoldsText());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 10));
  EXPECT_TRUE(box->hasFocus());
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), "7.250");
  // Texts written while the user is in the box go to the line edit straight away.
  box->ShowText("7.375");
  EXPECT_FALSE(box->HoldsText());
  EXPECT_EQ(box->text(), "7.375");
  // Dragging across the text selects it, Ctrl+C copies it, and typing changes nothing.
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2, 10));
  QMouseEvent drag(QEvent::MouseMove, QPointF(box->width() - 2, 10), box->mapToGlobal(QPointF(box->width() - 2, 10)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drag);
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 2, 10));
  EXPECT_EQ(box->selectedText(), "7.375");
  QApplication::clipboard()->clear();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "7.375");
  QTest::keyClicks(box, "9");
  EXPECT_EQ(box->text(), "7.375");
}

// Every read-out of the main window while scenarios run: the held texts look as the
// line edit would show them.
TEST(TextBoxesOfTheWindow, ReadOutsOfRunningScenariosLookAsLineEdits) {
  const int held = testing_support::ForEachHeldWidgetWhileRunning<ModelTextBox>(
      [](ModelTextBox& widget, const std::string& what) { ExpectLineEditLook(widget, what); });
  EXPECT_GE(held, 20);
}

}  // namespace
