#pragma once
// A text box: the line edit, which holds, shows and gives assistive tools the text. With
// a border it shows the toolkit's sunken edge, grey and white around a darker inner
// line, which stands out on the dark panels (the platform style draws its edge in
// shades of the panel's own colour, black on black).
#include <QLineEdit>
#include <QPaintEvent>
#include <QString>
#include <QWidget>

namespace qtview {

class ModelTextBox : public QLineEdit {
 public:
  explicit ModelTextBox(QWidget* parent) : QLineEdit(parent) {}

  // Shows a text written by the program, from its start.
  void ShowText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qtview
