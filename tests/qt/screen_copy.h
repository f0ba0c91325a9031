#pragma once
// What a window would show on a screen whose pixels a test cannot read: above scale
// factor 1 the offscreen platform gives only part of a window's own pixels (on_screen.h).
// The copy is kept the way a window's backing store keeps its pixels: the first look
// paints the whole window; each later look takes anew only the regions its widgets were
// painted in since, and keeps the rest as it was. So a repaint that misses a changed
// area leaves it stale here too, at any scale.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace testing_support {

class ScreenCopy : public QObject {
 public:
  explicit ScreenCopy(QWidget& window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }

  QImage Look() {
    // A repaint may post another (a widget shown, a layout done).
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    grabbing_ = true;  // the paint of the grab itself is no repaint of the screen
    const QImage fresh = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    grabbing_ = false;
    if (shown_.isNull()) {
      shown_ = fresh;
    } else {
      QPainter painter(&shown_);
      painter.setClipRegion(painted_);
      painter.drawImage(QPoint(0, 0), fresh);
    }
    painted_ = QRegion();
    return shown_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !grabbing_ && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget == &window_ || window_.isAncestorOf(widget)) {
        painted_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(&window_, QPoint(0, 0)));
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  QImage shown_;
  QRegion painted_;
  bool grabbing_ = false;
};

}  // namespace testing_support
