#pragma once
// Says a message to assistive tools, which a screen reader speaks at once: a status
// message, a scenario's description, the body editor opening. Qt 6.4 has no
// announcement event and its bridge to the desktop (AT-SPI) drops alerts, but a screen
// reader speaks a notification that shows. The announcer is such a notification: a
// widget of no size, so nothing on screen, that shows anew with each message as its name.
#include <QString>
#include <QWidget>

namespace qtview {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);

  void Say(const QString& message);
  // The last message, and how many were said.
  QString Said() const { return accessibleName(); }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

}  // namespace qtview
