#pragma once
// Conversions between the form model's values and Qt's: twips to pixels, colours, text.
#include <QColor>
#include <QString>
#include <string>

#include "forms/kinds.h"

namespace qtview {

// Twips to whole pixels (15 to a pixel). A value that is not a number, or one far off
// any screen, is held to a sane range instead of overflowing the conversion.
int TwipsToPixels(double twips);

inline QColor ToQColor(forms::Color c) {
  return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

// The model keeps its texts in UTF-8.
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

// A caption as Qt shows it: the model breaks lines with a carriage return, alone or
// followed by a line feed; Qt breaks them at a line feed.
QString CaptionToQString(const std::string& caption);

}  // namespace qtview
