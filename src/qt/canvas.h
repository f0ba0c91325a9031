#pragma once
// The main window's drawing surface on screen: a widget under every control that
// shows the model's Surface. It copies and repaints only the pixels the model changed
// since the last look; Qt folds the repaints of one frame together.
#include <QImage>
#include <QWidget>

#include "forms/surface.h"

namespace qtview {

class Canvas : public QWidget {
 public:
  Canvas(forms::Surface& surface, QWidget* parent);

  // Takes the model's changed region into the image and schedules its repaint.
  void Refresh();
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CopyRow(int y, int left, int right);

  forms::Surface& surface_;
  QImage image_;
};

}  // namespace qtview
