#pragma once
// A text box: the line edit, which holds, shows and gives assistive tools the text. With
// a border it shows the toolkit's sunken edge, grey and white around a darker inner
// line, which stands out on the dark panels (the platform style draws its edge in
// shades of the panel's own colour, black on black).
//
// Assistive tools see a locked box (a read-out) as read-only text that cannot be edited.
// Qt's own interface for a line edit calls every one editable, a read-only one too, so
// the box has an interface of its own (text_box_accessible.h).
#include <QLineEdit>
#include <QPaintEvent>
#include <QRect>
#include <QString>
#include <QWidget>

namespace qtview {

class ModelTextBox : public QLineEdit {
 public:
  explicit ModelTextBox(QWidget* parent);

  // Shows a text written by the program, from its start.
  void ShowText(const QString& text);
  // Where the character at offset shows, in the box's coordinates; empty when it lies
  // outside the box (scrolled away) or there is none.
  QRect CharacterRect(int offset);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtview
