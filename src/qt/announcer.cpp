#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtview {

namespace {

// Long enough for the message to be heard; a reader that reviews the window later does
// not come upon it.
constexpr int kShownMs = 2000;

// A notification named by the message said last.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return static_cast<Announcer*>(widget())->Said();
    return QAccessibleWidget::text(type);
  }
};

QAccessibleInterface* AnnouncerAccessibleFor(const QString&, QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer != nullptr ? new AnnouncerAccessible(announcer) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), takeBack_(this) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(AnnouncerAccessibleFor), true);
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  takeBack_.setSingleShot(true);
  takeBack_.setInterval(kShownMs);
  QObject::connect(&takeBack_, &QTimer::timeout, this, [this] { TakeBack(); });
}

void Announcer::Say(const QString& message) {
  said_ = message;
  // Tools hear a notification that shows, and read its message then.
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
