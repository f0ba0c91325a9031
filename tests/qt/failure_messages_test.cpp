// What a failing window test tells its reader of Qt's values: texts, colours, places,
// sizes and pictures in words and figures, never as their bytes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "qt/command_line.h"
#include "qt_printers.h"

namespace {

using testing::PrintToString;

// Each case prints a Qt value through gtest's PrintToString and compares it with the words a
// failure message should show: a byte outside ASCII shows as an escape such as \xE9, a colour
// below full alpha puts its alpha first, and an Answer outside the named values shows its number.
TEST(FailureMessages, NameQtsValues) {
  const struct {
    std::string printed, expected;
  } cases[] = {
      {PrintToString(QString("Pause")), "\"Pause\""},
      {PrintToString(QString("line\r\nnext")), "\"line\\r\\nnext\""},
      {PrintToString(QStringList{"a", "b"}), "{ \"a\", \"b\" }"},
      {PrintToString(QByteArray("caf\xe9.png")), "\"caf\\xE9.png\""},
      {PrintToString(QColor(0xFF, 0xFF, 0x00)), "#FFFF00"},
      {PrintToString(QColor(0xFF, 0x40, 0x00, 0x80)), "#80FF4000"},
      {PrintToString(QColor()), "no colour"},
      {PrintToString(QPoint(8, 544)), "(8, 544)"},
      {PrintToString(QSize(1024, 768)), "1024 x 768"},
      {PrintToString(QRect(420, 0, 25, 33)), "(420, 0) 25 x 33"},
      {PrintToString(QImage(650, 440, QImage::Format_RGB32)), "picture 650 x 440 Format_RGB32"},
      {PrintToString(qtview::CommandLine::Answer::Refuse), "Refuse"},
      {PrintToString(static_cast<qtview::CommandLine::Answer>(7)), "Answer(7)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
  // rfind from position 0 returns 0 only when the printed text begins with the prefix, so only the
  // family and point size are checked here.
  EXPECT_EQ(PrintToString(QFont("Liberation Mono", 9)).rfind("Liberation Mono,9,", 0), 0u);
}

// Which widget has the focus, or which was told, compared as pointers.
TEST(FailureMessages, NameWidgetsNotTheirAddresses) {
  // The window is the parent of both widgets and deletes them, so the raw new needs no delete; the
  // geometry and accessible name set here are what the printed form shows.
  QWidget window;
  auto* rate = new QLineEdit(&window);
  rate->setGeometry(420, 0, 25, 33);
  rate->setAccessibleName("PC Rate");
  auto* pause = new QPushButton(&window);
  pause->setGeometry(8, 544, 80, 20);
  // Through a const QWidget pointer the same line edit must print as through its own type, so the
  // printed form goes by the object, not the pointer's type.
  const QWidget* focused = rate;
  // A plain QObject has no place or size, so only its class name is expected.
  QObject plain;
  const struct {
    std::string printed, expected;
  } cases[] = {
      {PrintToString(rate), "QLineEdit \"PC Rate\" at (420, 0) 25 x 33"},
      {PrintToString(focused), "QLineEdit \"PC Rate\" at (420, 0) 25 x 33"},
      {PrintToString(pause), "QPushButton at (8, 544) 80 x 20"},
      {PrintToString(&plain), "QObject"},
      {PrintToString(static_cast<QWidget*>(nullptr)), "no object"},
      {PrintToString(std::vector<QObject*>{rate, &plain}), "{ QLineEdit \"PC Rate\" at (420, 0) 25 x 33, QObject }"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

}  // namespace
