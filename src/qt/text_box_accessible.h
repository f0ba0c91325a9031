#pragma once
// What assistive tools are told of a text box. As Qt tells it of a line edit (its text,
// the caret, the selection, editing), except that a locked box is read-only and not
// editable: Qt's own interface calls every line edit editable, a read-only one too.
// Edits a tool makes go through the box as typing does, so the model hears of them.
#include <QAccessibleInterface>
#include <QObject>
#include <QString>

namespace qtview {

// The interface factory for text boxes (QAccessible::installFactory).
QAccessibleInterface* TextBoxAccessible(const QString& className, QObject* object);

}  // namespace qtview
