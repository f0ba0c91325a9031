#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtview {

namespace {

QAccessibleInterface* AnnouncerAccessible(const QString&, QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer != nullptr ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(AnnouncerAccessible), true);
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Announcer::Say(const QString& message) {
  setAccessibleName(message);
  // Tools hear a notification that shows.
  hide();
  show();
  ++count_;
}

}  // namespace qtview
