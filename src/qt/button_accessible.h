#pragma once
// What assistive tools are told of a button whose state belongs to the model (a command
// button, a check box, an option button), and what their actions do. Told as Qt tells
// it of its own buttons (a push button, a check box, or a radio button; checked, grey,
// pressed), but an action a tool takes (press, toggle: voice control, switch access)
// is a click, which the model answers as it answers the mouse. Qt's own toggle would
// set the button's state behind the model's back.
#include <QAccessibleInterface>
#include <QObject>
#include <QString>

namespace qtview {

// The interface factory for the model's buttons (QAccessible::installFactory).
QAccessibleInterface* ButtonAccessible(const QString& className, QObject* object);

}  // namespace qtview
