#pragma once
// A label. A label lays its text out again at every paint, and the program rewrites
// some labels (the clock, the day count) at every frame, while others (a scenario's
// description) lie over the orbits and are painted again whenever a dot under them
// changes. A label keeps its text laid out instead, as QLabel would lay it out, and
// paints it where QLabel would; a text it cannot lay out so, and every text while an
// assistive tool listens, is QLabel's own.
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <optional>

#include "qt/held_line.h"
#include "qt/shown_glyphs.h"

namespace qtview {

class ModelLabel : public QLabel {
 public:
  explicit ModelLabel(QWidget* parent);

  // Shows a text written by the program.
  void ShowText(const QString& text);
  // The text on show.
  QString ShownText() const { return held_ ? heldText_ : text(); }
  // Whether the label holds its text apart from QLabel's (for tests).
  bool HoldsText() const { return held_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Whether the label may hold the text: plain left-to-right lines in an enabled label
  // without frame, margin or indent.
  bool MayHold(const QString& text) const;
  // The held text is laid out when it is first painted: a label never shown (the exit
  // window's, say) never lays its text out. Returns the box in which a held line
  // changed from the last one laid out, when known.
  std::optional<QRect> LayOut();
  void ForgetLayout();
  // Lays a text of several lines, or one too wide for the label, out in lines.
  void LayOutLines(const QString& text);
  // Hands the text to QLabel, which shows it from now on.
  void Release(const QString& text);
  // Lays the held text out again, or hands it over when the label may hold it no more.
  void Recheck();
  // Where a line of the given advance starts across the contents.
  qreal LineStart(qreal advance) const;
  // Where the held line is drawn.
  QPointF LineTopLeft() const;

  bool held_ = false;
  bool laidOut_ = false;    // of the held text
  bool rewritten_ = false;  // the held text replaced another held text
  QString heldText_;
  HeldLine line_;                     // a held line that fits, laid out in the label's font
  ShownGlyphs shown_;                 // line_ as laid out, glyph by glyph
  std::optional<QTextLayout> lines_;  // any other held text
};

}  // namespace qtview
