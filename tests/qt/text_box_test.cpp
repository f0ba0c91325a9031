// Text boxes: the program's texts are the line edit's own, shown from their start, and
// a locked read-out may be selected and copied but not typed into.
#include "qt/text_box.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

using qtview::ModelTextBox;

class TextBoxOnPanel : public testing::Test {
 protected:
  QWidget panel;
  ModelTextBox* box = new ModelTextBox(&panel);

  void SetUp() override {
    panel.resize(300, 100);
    box->setGeometry(10, 10, 120, 21);
    box->setReadOnly(true);
    // The panel keeps the focus, which would otherwise go to its only box.
    panel.setFocusPolicy(Qt::StrongFocus);
    panel.setFocus();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
};

TEST_F(TextBoxOnPanel, AProgramsTextTooWideForTheBoxIsShownFromItsStart) {
  for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight}) {
    box->setAlignment(align | Qt::AlignVCenter);
    box->ShowText("1.25");
    box->ShowText(QString(60, '8') + "9");
    EXPECT_EQ(box->text(), QString(60, '8') + "9");
    EXPECT_EQ(box->cursorPosition(), 0) << align;
  }
}

// A read-out rewritten with values of one length moves no caret: each caret move is an
// event to assistive tools, and a run rewrites a panel of read-outs at once.
TEST_F(TextBoxOnPanel, AValueThatFitsMovesNoCaretWhenItsLengthStays) {
  for (Qt::Alignment align : {Qt::AlignLeft, Qt::AlignRight}) {
    box->setAlignment(align | Qt::AlignVCenter);
    box->ShowText(QString(60, '8'));  // too wide: its start shows, the caret at 0
    box->ShowText("1.25");
    const QSignalSpy caret(box, &QLineEdit::cursorPositionChanged);
    for (const char* value : {"1.26", "1.27", "9.99"}) box->ShowText(value);
    EXPECT_EQ(caret.count(), 0) << align;
    EXPECT_EQ(box->text(), "9.99");
    box->ShowText(QString(60, '8') + "9");
    EXPECT_EQ(box->cursorPosition(), 0) << align << ": a text too wide still shows its start";
  }
}

TEST_F(TextBoxOnPanel, ALockedReadOutIsSelectedAndCopiedButNotTypedInto) {
  panel.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  box->ShowText("0.123");
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 10));
  EXPECT_TRUE(box->hasFocus());
  box->ShowText("7.375");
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

// The user in the box types on at the end of a text the program wrote, too wide for
// the box as it is: only a box the user is not in is shown from its start.
TEST_F(TextBoxOnPanel, AProgramsTextTooWideForTheBoxLeavesTheCaretAtItsEndWhileTheUserIsInIt) {
  box->setReadOnly(false);
  panel.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 10));
  ASSERT_TRUE(box->hasFocus());
  for (const QString& wide : {QString(60, '8'), QString(61, '7')}) {
    box->ShowText(wide);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text().toStdString(), (wide + "9").toStdString());
  }
}

// A tool that took a box's editing while it was unlocked edits nothing while it is
// locked (the body editor's boxes lock in "visual" mode), and edits it again once it
// is unlocked.
TEST_F(TextBoxOnPanel, AToolEditsABoxOnlyWhileItIsUnlocked) {
  box->setReadOnly(false);
  box->ShowText("0.5");
  QAccessibleInterface* tool = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(tool, nullptr);
  QAccessibleEditableTextInterface* editing = tool->editableTextInterface();
  ASSERT_NE(editing, nullptr);
  struct Case {
    bool locked;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{true, "0.5"}, {false, "10.5"}, {true, "10.5"}}) {
    box->setReadOnly(c.locked);
    editing->insertText(0, "1");
    EXPECT_EQ(box->text().toStdString(), c.text) << (c.locked ? "locked" : "unlocked");
  }
}

}  // namespace
