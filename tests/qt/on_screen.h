#pragma once
// What a widget shows on the screen: the window's own pixels after the pending repaints,
// which keep whatever a partial repaint left alone (a grab would paint the widget anew).
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace testing_support {

inline QImage OnScreen(QWidget& widget) {
  // A repaint may post another (a widget shown, a layout done).
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  // At a scale factor above 1 the offscreen platform gives only the top left of a
  // window's pixels (as many of the screen's pixels as the window has of its own);
  // there the widget is painted anew.
  if (widget.devicePixelRatio() != 1) return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect place(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
  const QImage window = widget.screen()->grabWindow(widget.window()->winId()).toImage();
  return window.copy(place).convertToFormat(QImage::Format_RGB32);
}

// The region of the widget its paints covered since the last Clear.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
  const QRegion& Region() const { return painted_; }
  void Clear() { painted_ = QRegion(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }

 private:
  QRegion painted_;
};

}  // namespace testing_support
