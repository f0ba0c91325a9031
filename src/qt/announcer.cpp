#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtview {

namespace {

// Long enough for the message to be heard; a reader that reviews the window later does
// not come upon it.
constexpr int kShownMs = 2000;

QAccessibleInterface* AnnouncerAccessible(const QString&, QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer != nullptr ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), takeBack_(this) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(AnnouncerAccessible), true);
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  takeBack_.setSingleShot(true);
  takeBack_.setInterval(kShownMs);
  QObject::connect(&takeBack_, &QTimer::timeout, this, [this] { TakeBack(); });
}

void Announcer::Say(const QString& message) {
  setAccessibleName(message);
  // Tools hear a notification that shows.
  hide();
  show();
  takeBack_.start();
}

void Announcer::TakeBack() {
  // Hidden, not emptied: a reader that comes to the message late in its queue still
  // reads it.
  hide();
}

}  // namespace qtview
