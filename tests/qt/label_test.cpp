// Labels: a label showing one line the program rewrites holds it laid out and paints it
// itself; it must look exactly as QLabel shows the same text.
#include "qt/label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "on_screen.h"
#include "running_window.h"
#include "test_fonts.h"

namespace {

using qtview::ModelLabel;

// A plain QLabel dressed as the label, over it, shows the text as QLabel would.
void ExpectQLabelLook(ModelLabel& label, const std::string& what) {
  ASSERT_TRUE(label.HoldsText()) << what;
  const QImage held = label.grab().toImage();
  QLabel plain(label.parentWidget());
  plain.setTextFormat(Qt::PlainText);
  plain.setWordWrap(label.wordWrap());
  plain.setGeometry(label.geometry());
  plain.setFont(label.font());
  plain.setPalette(label.palette());
  plain.setAlignment(label.alignment());
  plain.setAutoFillBackground(label.autoFillBackground());
  plain.setText(label.ShownText());
  plain.show();
  EXPECT_TRUE(held == plain.grab().toImage()) << what << " \"" << label.ShownText().toStdString() << "\"";
}

class LabelOnPanel : public testing::Test {
 protected:
  QWidget panel;
  ModelLabel* label = new ModelLabel(&panel);

  void SetUp() override {
    panel.resize(300, 100);
    QPalette back = panel.palette();
    back.setColor(QPalette::Window, QColor(0x00, 0x00, 0x40));
    panel.setPalette(back);
    panel.setAutoFillBackground(true);
    label->setGeometry(10, 10, 150, 40);
    label->setWordWrap(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    colours.setColor(QPalette::Window, QColor(0x40, 0x30, 0x00));
    label->setPalette(colours);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
};

TEST_F(LabelOnPanel, HeldTextLooksAsQLabelShowsIt) {
  const std::vector<QFont> fonts = testing_support::ReadOutFonts();
  const std::vector<Qt::Alignment> aligns = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  // One line, lines broken by the program, and lines broken to fit.
  const std::vector<QString> texts = {"0",
                                      "12345.678 days",
                                      " -1.5E+07 ",
                                      "Wg Äy",
                                      "AV 11:07",
                                      "A pair of white dwarfs;\neach the mass of 2 suns. \n(Details)",
                                      "line\r\nbreak",
                                      "How long before contact due to gravity in a static universe?"};
  for (const QFont& font : fonts)
    for (Qt::Alignment align : aligns)
      for (bool opaque : {false, true})
        for (const QString& text : texts) {
          label->setFont(font);
          label->setAlignment(align | Qt::AlignTop);
          label->setAutoFillBackground(opaque);
          label->ShowText(text);
          ExpectQLabelLook(*label, font.family().toStdString() + " align " + std::to_string(align) +
                                       (opaque ? " opaque" : " transparent"));
        }
}

// A rewritten line repaints the columns its new text changes, and the label on the
// screen is then as a whole repaint would leave it; so are lines that come and go.
TEST_F(LabelOnPanel, ANewLineRepaintsWhatItChanges) {
  testing_support::PaintedRegion painted(*label);
  const std::vector<QString> texts = {
      "12:34:56", "12:34:57", "12:35:07", "1:00:00", "A pair of\nlines",
      "0.5 d",    "0.5 d",    "10.25 d",  "Wg Äy",   "How long before contact due to gravity?",
      "7.25"};
  for (const QFont& font : testing_support::ReadOutFonts())
    for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
      for (bool opaque : {false, true}) {
        label->setFont(font);
        label->setAlignment(align | Qt::AlignTop);
        label->setAutoFillBackground(opaque);
        label->ShowText("0");
        for (const QString& text : texts) {
          testing_support::OnScreen(*label);
          painted.Clear();
          label->ShowText(text);
          const QImage shown = testing_support::OnScreen(*label);
          const std::string what = font.family().toStdString() + " align " + std::to_string(align) +
                                   (opaque ? " opaque" : " transparent") + " \"" + text.toStdString() + "\"";
          if (text == "12:34:57" && align == Qt::AlignLeft) {
            EXPECT_LT(painted.Region().boundingRect().width(), label->width() / 3) << what;
          }
          label->update();
          EXPECT_TRUE(shown == testing_support::OnScreen(*label)) << what;
        }
      }
}

// Dots changing under a label repaint it in small parts, each as a whole repaint shows it.
TEST_F(LabelOnPanel, APartRepaintedLooksAsAWholeRepaint) {
  const std::vector<QString> texts = {"12:34:56 d", "A pair of white dwarfs;\neach the mass of 2 suns.",
                                      "How long before contact due to gravity in a static universe?"};
  for (const QFont& font : testing_support::ReadOutFonts())
    for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight})
      for (const QString& text : texts) {
        label->setFont(font);
        label->setAlignment(align | Qt::AlignTop);
        label->ShowText("0");
        label->ShowText(text);  // rewritten
        label->update();
        const QImage whole = testing_support::OnScreen(*label);
        for (int y = 0; y < label->height(); y += 6)
          for (int x = 0; x < label->width(); x += 13) {
            panel.update(QRect(label->pos() + QPoint(x, y), QSize(3, 2)));
            ASSERT_TRUE(whole == testing_support::OnScreen(*label))
                << font.family().toStdString() << " align " << align << " \"" << text.toStdString() << "\" at " << x
                << "," << y;
          }
      }
}

TEST_F(LabelOnPanel, AnEnabledLabelHoldsPlainText) {
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->ShowText("1.25");
  EXPECT_TRUE(label->HoldsText());
  label->ShowText("1\n2");
  EXPECT_TRUE(label->HoldsText());
  EXPECT_EQ(label->ShownText(), "1\n2");
  // A tab is QLabel's to expand.
  label->ShowText("1\t2");
  EXPECT_FALSE(label->HoldsText());
  EXPECT_EQ(label->text(), "1\t2");
  label->ShowText("3.5");
  ASSERT_TRUE(label->HoldsText());
  // Disabled, it hands the text over to be greyed by the style.
  label->setEnabled(false);
  EXPECT_FALSE(label->HoldsText());
  EXPECT_EQ(label->text(), "3.5");
  label->ShowText("4.5");
  EXPECT_EQ(label->text(), "4.5");
  label->setEnabled(true);
  label->ShowText("5.5");
  EXPECT_TRUE(label->HoldsText());
  // With a margin QLabel places the text itself.
  label->setMargin(2);
  label->ShowText("6.5");
  EXPECT_FALSE(label->HoldsText());
  EXPECT_EQ(label->text(), "6.5");
}

TEST_F(LabelOnPanel, AHeldTextIsLaidOutAgainForANewWidthOrFont) {
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->ShowText("12345 12345 12345");
  ASSERT_TRUE(label->HoldsText());
  label->resize(70, 60);
  ExpectQLabelLook(*label, "narrowed");
  QFont larger = label->font();
  larger.setPixelSize(20);
  label->setFont(larger);
  ExpectQLabelLook(*label, "larger font");
}

// Every label of the main window while scenarios run: the held texts look as QLabel
// would show them.
TEST(LabelsOfTheWindow, LabelsOfRunningScenariosLookAsQLabels) {
  const int held = testing_support::ForEachHeldWidgetWhileRunning<ModelLabel>(
      [](ModelLabel& widget, const std::string& what) { ExpectQLabelLook(widget, what); });
  EXPECT_GE(held, 20);
}

}  // namespace
