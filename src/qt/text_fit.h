#pragma once
// The stand-in faces are wider than the design's, so a caption or read-out written for
// the design's box may not fit it. Each single-line text keeps its box, its face and its
// size; when a text does not fit at the design's width, the face is narrowed just enough
// that it does, but never so far that it is hard to read. A text that still does not
// fit is cut at the edge of its box: a text box shows its start and scrolls the rest
// into view as any line edit does (the caret moves it, and the box holds the whole text
// for assistive tools), a label shows what its alignment leaves (its start, when aligned
// left).
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "forms/control.h"

namespace qtview {

// The narrowest a fitted face goes, in percent of its width as drawn: narrower text is
// no longer easy to read.
inline constexpr int kNarrowestStretch = 85;

// Whether the view fits the control's text to its box: text boxes, and labels that
// stay on one line.
bool FitsItsText(const forms::Control& control);

// The width a text may take in a label or text box without being cut or scrolled: a
// label keeps a clear pixel at either end, so that neighbouring captions never touch;
// a text box keeps its frame, its margins and the room for its cursor.
int TextRoom(const QWidget& widget);

// The design font when every line of every text fits the room; else the least narrowed
// form of it at the same size in which they do, or the narrowest readable when none does.
QFont FittedFont(const QFont& design, const QStringList& texts, int room);

// The narrowest form of the design font at the same size whose digits, as drawn, keep
// kNarrowestStretch of their width. A face drawn on whole pixels (fonts.h) narrows a
// digit by a whole pixel at once, so its narrowest form may be the design's width.
QFont NarrowestReadable(const QFont& design);

// Keeps one control's fitted font: measures each new text and chooses a new font only
// when the text's width, the design font or the room has changed. A read-out keeps
// the design's width until a value is too wide for it.
class TextFit {
 public:
  // The font the widget should show the control's current text in: the design font for
  // controls the view does not fit.
  QFont For(const forms::Control& control, const QString& text, const QWidget& widget);

 private:
  // The text's width at the design font; 0 when it surely fits the room.
  int WidthAtDesign(const QString& text) const;

  struct DesignFont;
  // What fitting needs of a font, worked out once for every control shown in it.
  static std::shared_ptr<const DesignFont> DesignFontOf(const QFont& font);

  forms::Font modelFont_;  // the control's font and kind design_ stands for
  forms::Kind kind_ = forms::Kind::Label;
  std::shared_ptr<const DesignFont> design_;
  QSize size_;
  bool frame_ = false;
  int room_ = -1;
  int needed_ = -1;  // the last text's WidthAtDesign
  QFont fitted_;
  QString narrowedText_;  // the text fitted_ was narrowed for, in a proportional face
};

}  // namespace qtview
