/*
 * Exposes a ModelTextBox to assistive tools as editable text, answering Qt's text and
 * editable-text queries with the box's own text, caret and selection calls. TextBoxAccessible
 * wraps only objects that are a ModelTextBox and returns nullptr for any other. Every edit funnels
 * through replaceText, which selects the range and then deletes or inserts.
 */
#include "qt/text_box_accessible.h"

#include <QAccessibleWidget>

#include "qt/text_box.h"

namespace qtview {

namespace {

class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
 public:
  explicit BoxAccessible(ModelTextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Read-only is checked on each cast, so a box locked later stops offering the editing
    // interface.
    if (type == QAccessible::EditableTextInterface && !Box()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Box()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Box()->text();
    return QAccessibleWidget::text(type);
  }

  // Text.
  QString text(int startOffset, int endOffset) const override {
    // A reversed range gives empty text rather than a negative length: (5, 3) yields "".
    if (startOffset > endOffset) return {};
    return Box()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  // The outputs are zeroed first, so any index but 0, or no selection, reports (0, 0).
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
  }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int index) override {
    if (index == 0) Box()->deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    // The box takes a start and a length: offsets (2, 7) select 5 characters from 2.
    if (index == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }
  QRect characterRect(int offset) const override {
    const QRect r = Box()->CharacterRect(offset);
    // An empty rect stays unmapped so a tool sees no character there; others move from box to
    // screen coordinates.
    return r.isEmpty() ? r : QRect(Box()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override { return Box()->cursorPositionAt(Box()->mapFromGlobal(point)); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // Placing the caret at the end and then at the start scrolls both into view, leaving the start
    // shown when the range is wider than the box.
    Box()->setCursorPosition(endIndex);
    Box()->setCursorPosition(startIndex);
  }
  // The whole text is reported as one run with no attributes.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Editing, as typing edits: the box's validator (its length limit) applies, and the
  // model hears of the change.
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Box()->isReadOnly()) return;
    Box()->setSelection(startOffset, endOffset - startOffset);
    if (text.isEmpty()) {
      // An empty range with empty text changes nothing.
      if (Box()->hasSelectedText()) Box()->del();
    } else {
      // Inserting replaces the selected range, so insertText, whose range is empty, adds the text
      // at the offset.
      Box()->insert(text);
    }
  }

 private:
  // widget() is the box given to the constructor, so the cast holds.
  ModelTextBox* Box() const { return static_cast<ModelTextBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* TextBoxAccessible(const QString&, QObject* object) {
  auto* box = dynamic_cast<ModelTextBox*>(object);
  return box != nullptr ? new BoxAccessible(box) : nullptr;
}

}  // namespace qtview
