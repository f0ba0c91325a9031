#pragma once
// Widgets for the control kinds that Qt's own widgets do not show the way the design
// needs: buttons that show their background colour, check boxes and option buttons
// that leave their state to the model, frames, shapes and lines. (Text boxes have a
// file of their own.)
#include <QCheckBox>
#include <QColor>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QString>
#include <QValidator>
#include <QWidget>
#include <functional>

namespace qtview {

// One ring of a box's edge: top and left in one colour, bottom and right in another.
void DrawEdge(QPainter& p, const QRect& r, QColor topLeft, QColor bottomRight);

// A command button in graphical style: its background colour fills the face inside a
// raised edge that sinks while pressed.
//
// A button whose colour shows a state (the loaded scenario's, "Pause" while paused) tells
// assistive tools too: it is checkable, checked while in that state, as the program says
// (ShowChosen); a click leaves that to the program.
//
// The three buttons whose state the model holds take a tool's press or toggle as a click
// (button_accessible.h).
class ColouredButton : public QPushButton {
 public:
  explicit ColouredButton(QWidget* parent);
  void SetFace(QColor face);
  QColor Face() const { return face_; }
  void ShowChosen(bool chosen);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void nextCheckState() override {}

 private:
  QColor face_ = QColor(0xC0, 0xC0, 0xC0);
};

// A check box whose value belongs to the model: a click only reports itself (the model
// decides the next value), and the whole control area takes the click. The grey value
// is Qt's partly checked state, drawn ticked and dimmed.
class ModelCheckBox : public QCheckBox {
 public:
  explicit ModelCheckBox(QWidget* parent);

 protected:
  void nextCheckState() override {}
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// An option button whose selection belongs to the model (which also clears the others
// of its group). It stays auto-exclusive, as Qt's option buttons are: the buttons of a
// container form its group, as the design's do, and Qt tells assistive tools that they
// are radio buttons (a button that is not would be a check box to them).
//
// Tab into a group lands on its selected option, the first one that shows when none is
// selected (Qt lands on the one that last had the focus); the arrow keys go from option
// to option as Qt's do.
class ModelOptionButton : public QRadioButton {
 public:
  explicit ModelOptionButton(QWidget* parent);
  // Shows the model's selection. The model may leave a group with none selected, which
  // an auto-exclusive button would refuse.
  void ShowSelected(bool selected);

 protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Of the buttons of this one's group, only the one Tab lands on takes Tab.
  void PlaceTabStop();
};

// A scroll bar sized as the toolkit sizes one, whatever its length: arrow buttons square
// to the bar's thickness and a square thumb whose place in the trough shows the value.
// (The platform style keeps its own arrow and thumb lengths, which on a short bar leave
// the thumb filling the whole trough, where no drag can choose a value.)
class ModelScrollBar : public QScrollBar {
 public:
  explicit ModelScrollBar(QWidget* parent);
  // Where a part (arrow, trough, thumb) lies in the bar.
  QRect Part(QStyle::SubControl part) const;
};

// A frame: its background, and when bordered an etched edge with the caption set into
// its top line. Assistive tools see a group named by the caption it shows, or by the
// name it is given (a caption inside it).
class FrameBox : public QWidget {
 public:
  explicit FrameBox(QWidget* parent);
  void SetLook(const QString& caption, bool border, QColor text, QColor background);
  const QString& Caption() const { return caption_; }
  // A frame without a border shows no caption.
  QString ShownCaption() const { return border_ ? caption_ : QString(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  bool border_ = true;
  QColor text_, background_;
};

// A rectangle shape with its border and fill colours. Shapes take no mouse input.
class ShapeBox : public QWidget {
 public:
  explicit ShapeBox(QWidget* parent);
  void SetColours(QColor border, QColor fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_, fill_;
};

// A straight line from one point to another, both relative to the widget.
class LineStroke : public QWidget {
 public:
  explicit LineStroke(QWidget* parent);
  void SetLine(QPoint from, QPoint to, QColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  QColor colour_;
};

// A text box's maximum length limits what the user types, but text written by the
// program is shown in full, and the user may still shorten an over-long text.
// The box's text before the edit is the model's (Qt has already changed its own
// copy when it asks), so the length before comes from the caller.
class TypingLimit : public QValidator {
 public:
  TypingLimit(QObject* parent, std::function<qsizetype()> lengthBefore)
      : QValidator(parent), lengthBefore_(std::move(lengthBefore)) {}
  void SetLimit(int characters) { limit_ = characters; }
  int Limit() const { return limit_; }
  State validate(QString& input, int& position) const override;

 private:
  std::function<qsizetype()> lengthBefore_;
  int limit_ = 0;  // 0: no limit
};

}  // namespace qtview
