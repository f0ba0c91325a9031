/*
 * Sends the program's own accessibility events to an optional watcher, held in a function-local
 * static, before passing them to Qt.
 */
#include "qt/tools_told.h"

#include <utility>

namespace qtview {

namespace {
std::function<void(QAccessibleEvent&)>& Watcher() {
  static std::function<void(QAccessibleEvent&)> watcher;
  return watcher;
}
}  // namespace

void TellTools(QAccessibleEvent& event) {
  if (Watcher()) Watcher()(event);
  QAccessible::updateAccessibility(&event);
}

void WatchToldTools(std::function<void(QAccessibleEvent&)> watcher) { Watcher() = std::move(watcher); }

}  // namespace qtview
