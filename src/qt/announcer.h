#pragma once
// Says a message to assistive tools, which a screen reader speaks at once: a status
// message, a scenario's description, the body editor opening. Qt 6.4 has no
// announcement event and its bridge to the desktop (AT-SPI) drops alerts, but a screen
// reader speaks a notification that shows. The announcer is such a notification: a
// widget of no size, so nothing on screen, that shows anew with each message as its name.
// A tool reads that name as the notification shows; it is not set as the widget's
// accessible name, whose every change Qt tells tools of besides.
// A little after, the notification no longer shows, so that a later review of the
// window does not come upon an old message as if it were new.
#include <QString>
#include <QTimer>
#include <QWidget>

namespace qtview {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);

  void Say(const QString& message);
  // The message said last.
  QString Said() const { return said_; }

 private:
  void TakeBack();

  QString said_;
  QTimer takeBack_;
};

}  // namespace qtview
