#pragma once
// A text box. With a border it shows the toolkit's sunken edge, grey and white around a
// darker inner line, which stands out on the dark panels (the platform style draws its
// edge in shades of the panel's own colour, black on black).
//
// A locked box the user is not in is a read-out that the program may rewrite at every
// frame. A line edit lays its text out on every change and again on every paint; such a
// box instead keeps the program's text to itself, lays it out once and paints it where
// the line edit would. The line edit takes the text over as soon as the box gets the
// focus or is unlocked, so clicking, selecting and copying work as in any text box.
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QResizeEvent>
#include <QStyleOptionFrame>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <unordered_map>

#include "qt/held_line.h"
#include "qt/shown_glyphs.h"

namespace qtview {

class ModelTextBox : public QLineEdit {
 public:
  explicit ModelTextBox(QWidget* parent) : QLineEdit(parent) {}

  // Shows a text written by the program, from its start.
  void ShowText(const QString& text);
  // The text on show.
  QString ShownText() const { return held_ ? heldText_ : text(); }
  // Whether the box holds its text apart from the line edit's (for tests).
  bool HoldsText() const { return held_; }
  void SetLocked(bool locked);
  void SetBorder(bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lays the text out for holding; false when the box cannot hold it: unlocked, in
  // the user's hands, or not one line that fits (which the line edit scrolls).
  bool LayOutToHold(const QString& text);
  // Hands the text to the line edit, which shows it from now on.
  void Release(const QString& text);
  void HandOver();
  // Hands the held text over when the box may hold it no more.
  void Recheck();
  // Where the line edit puts its text: its contents less the text margins.
  QRect HeldTextArea();
  // The held line's place in the text area.
  QRect LineRect(const QRect& area) const;
  // Where the held line is drawn, as the line edit places and scrolls its text.
  QPoint HeldTopLeft(const QRect& area) const;
  // Repaints what a new held line changes.
  void UpdateHeld();
  // Draws the held line where the paint reaches.
  void PaintHeld(QPainter& p, const QRect& exposed);
  // The sunken edge of a box with a border.
  void DrawEdges(QPainter& p) const;
  // Takes up what the box has measured of its font, beginning anew for a font new to it.
  void MeasureFont();
  // The height of the text's bounding box in the box's font, once it is measured.
  int BoundingHeight(const QString& text);
  // Whether the character's ink lies within the font's ascent and descent.
  bool WithinFont(QChar c);

  bool held_ = false;
  QString heldText_;
  HeldLine line_;                  // the held text, laid out in the box's font
  ShownGlyphs shown_;              // the held line as last drawn, glyph by glyph
  int lineHeight_ = 0;             // of the held text
  std::optional<QRect> textArea_;  // where the text goes; empty while not known for the box as it is
  // What the box has measured of a font: its line and ascent, and the characters whose
  // ink lies within its ascent and descent, so that a text of them is as tall as the
  // font, unmeasured.
  enum class Within : unsigned char { Unknown, Yes, No };
  struct FontMeasures {
    std::array<Within, 128> within{};  // ASCII, which read-outs are made of
    std::unordered_map<char16_t, bool> otherWithin;
    int boxHeight = 0;  // 0: not known yet
    int lineHeight = 0;
    int ascent = 0;
  };
  // Of every font the box has shown: a read-out's fitted font may go back and forth
  // as its value grows and shrinks.
  QHash<QFont, FontMeasures> measures_;
  QFont measuredFont_;
  FontMeasures* measured_ = nullptr;  // of measuredFont_, in measures_
};

}  // namespace qtview
