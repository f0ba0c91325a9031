#pragma once
// A label: QLabel, which holds, shows and gives assistive tools the text. A transparent
// label over the drawing surface is painted again whenever a dot under it changes, and
// QLabel lays its text out anew at every paint. Such a label keeps a picture of what
// QLabel paints of it, taken when the label is shown or given a text, and paints that;
// while the picture is not of the label as it looks now, QLabel paints the label.
//
// A label that shows the rest of another's read-out (ReadWithAnother) is no control of
// its own to assistive tools: they read the read-out, whole, from the other label. The
// window's status line is a status bar to them (ShowAsStatusLine).
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace qtview {

class ModelLabel : public QLabel {
 public:
  // overSurface: the label lies over the drawing surface.
  ModelLabel(QWidget* parent, bool overSurface);

  // Shows a text written by the program, in the font, colours and alignment set before.
  void ShowText(const QString& text);
  // Before assistive tools first ask for it.
  void ReadWithAnother() { part_ = Part::Rest; }
  void ShowAsStatusLine() { part_ = Part::StatusLine; }
  enum class Part { Own, Rest, StatusLine };
  Part ToolPart() const { return part_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What QLabel's picture of the label depends on.
  struct Look {
    QString text;
    QFont font;
    qint64 palette = 0;  // QPalette::cacheKey
    Qt::Alignment alignment;
    bool wordWrap = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    const QStyle* style = nullptr;
    QSize size;
    qreal scale = 0;
    bool enabled = false;
    bool operator==(const Look&) const = default;
  };
  Look LookNow() const;
  bool KeepsPicture() const { return overSurface_ && !autoFillBackground(); }
  // Takes the picture anew if the label looks otherwise now. Not while a paint is on:
  // QLabel's paint of the picture would take over the window's painter.
  void TakePicture();

  const bool overSurface_;
  Look look_;            // of the picture
  QPixmap picture_;      // QLabel's paint of the label, on a transparent ground
  bool taking_ = false;  // the picture
  Part part_ = Part::Own;  // what it is to assistive tools
};

}  // namespace qtview
