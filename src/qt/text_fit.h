#pragma once
// The stand-in faces are wider than the design's, so a caption or read-out written for
// the design's box may not fit it. Each single-line text keeps its box and its face;
// when a text does not fit at the design's size, the face is narrowed, then made
// smaller, just enough that it does.
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "forms/control.h"

namespace qtview {

// Narrowest stretch and smallest pixel size a fitted face goes to; below these text is
// no longer readable, and a text that still does not fit is shown as far as it goes.
inline constexpr int kNarrowestStretch = 55;
inline constexpr int kSmallestPixels = 7;

// Whether the view fits the control's text to its box: text boxes, and labels that
// stay on one line.
bool FitsItsText(const forms::Control& control);

// The width a text may take in a label or text box without being cut or scrolled: a
// label keeps a clear pixel at either end, so that neighbouring captions never touch;
// a text box keeps its frame, its margins and the room for its cursor.
int TextRoom(const QWidget& widget);

// The design font when every line of every text fits the room; else the largest, and
// at that size the least narrowed, form of it in which they do.
QFont FittedFont(const QFont& design, const QStringList& texts, int room);

// Keeps one control's fitted font: measures each new text and chooses a new font only
// when the text's width, the design font or the room has changed. A read-out keeps
// the design's size until a value is too wide for it.
class TextFit {
 public:
  // The font the widget should show the control's current text in: the design font for
  // controls the view does not fit.
  QFont For(const forms::Control& control, const QString& text, const QWidget& widget);

 private:
  // The text's width at the design font; 0 when it surely fits the room.
  int WidthAtDesign(const QString& text) const;

  struct DesignFont;
  // What fitting needs of a design font, worked out once for every control in it.
  static std::shared_ptr<const DesignFont> DesignFontOf(const forms::Font& modelFont);

  std::shared_ptr<const DesignFont> design_;
  QSize size_;
  bool frame_ = false;
  int room_ = -1;
  int needed_ = -1;  // the last text's WidthAtDesign
  QFont fitted_;
};

}  // namespace qtview
