#pragma once
// How a failing window test prints Qt's values, which GoogleTest would otherwise print as
// their bytes (or a text as a list of its characters' bytes): texts as quoted text,
// colours as #RRGGBB (#AARRGGBB when not opaque), places and sizes in figures, a font
// as Qt describes it, a picture by its size and format, a widget by its class, spoken
// name and place; and the program's answer to its command line by name. A window test file that compares these values includes this
// header, so that every file of the program prints them alike.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <concepts>
#include <ostream>

#include "qt/command_line.h"
#include "sim/printers.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << ::testing::PrintToString(text.toStdString()); }

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << ::testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
  if (!colour.isValid()) {
    *out << "no colour";
  } else {
    *out << colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper().toStdString();
  }
}

inline void PrintTo(const QPoint& at, std::ostream* out) { *out << "(" << at.x() << ", " << at.y() << ")"; }

inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

inline void PrintTo(const QFont& font, std::ostream* out) { *out << font.toString().toStdString(); }

inline void PrintTo(const QImage& image, std::ostream* out) {
  *out << "picture " << image.width() << " x " << image.height() << " "
       << QMetaEnum::fromType<QImage::Format>().valueToKey(image.format());
}

// A widget, or another object, compared as a pointer (which has the focus, which was
// told): the program names no widgets, so its class, the name a screen reader says and
// where it lies tell it where an address would not. A template, so that it is chosen
// for every class derived from QObject over GoogleTest's own printer of pointers.
template <typename Object>
  requires std::derived_from<Object, QObject>
void PrintTo(Object* object, std::ostream* out) {
  if (object == nullptr) {
    *out << "no object";
    return;
  }
  *out << object->metaObject()->className();
  if (const auto* widget = qobject_cast<const QWidget*>(object)) {
    if (!widget->accessibleName().isEmpty()) *out << " " << ::testing::PrintToString(widget->accessibleName());
    *out << " at ";
    PrintTo(widget->geometry(), out);
  }
}

namespace qtview {

inline void PrintTo(CommandLine::Answer answer, std::ostream* out) {
  const char* name = nullptr;
  switch (answer) {
    case CommandLine::Answer::Run: name = "Run"; break;
    case CommandLine::Answer::Help: name = "Help"; break;
    case CommandLine::Answer::Version: name = "Version"; break;
    case CommandLine::Answer::Refuse: name = "Refuse"; break;
  }
  testing_support::PrintEnum(name, "Answer", answer, out);
}

}  // namespace qtview
