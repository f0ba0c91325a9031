#pragma once
// What the program itself tells assistive tools, beside what Qt's widgets tell them of
// their own changes: a focus a handler moved. Tests watch it here: offscreen, Qt has no
// tool to tell (QAccessible::isActive() stays false) and drops every event unheard.
#include <QAccessible>
#include <functional>

namespace qtview {

void TellTools(QAccessibleEvent& event);
// Each event told from now on goes to the watcher as well; an empty one ends the watch.
void WatchToldTools(std::function<void(QAccessibleEvent&)> watcher);

}  // namespace qtview
