#pragma once
// A window on screen for one form of the model: one widget per control, placed at
// its twips / 15 pixels inside its container, with the design's looks. The view
// mirrors the model (only controls that changed) and turns user input into events
// through the form's dispatcher, so the real window behaves as the headless driver.
#include <QHelpEvent>
#include <QIcon>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "designs/kvora_names.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/surface.h"
#include "qt/accessible_view.h"
#include "qt/text_fit.h"

namespace qtview {

class Canvas;
class TypingLimit;

// How the window itself looks and where it goes.
struct WindowLook {
  QSize client;            // client area in pixels
  bool frameless = false;  // no title bar and no border
  bool centred = false;    // centred on the screen each time it is shown
  QPoint position;         // top-left corner when not centred
  QIcon icon;              // empty: none of its own
  QString toolName;        // its name to assistive tools, where it has no caption
};

class FormView : public QWidget {
 public:
  // A form with a drawing surface gets a canvas under all its controls. The names tell
  // assistive tools what the controls are that their own caption or text does not name;
  // they speak the texts of the spoken labels as they come (accessible_view.h).
  FormView(forms::Form& form, const WindowLook& look, forms::Surface* surface = nullptr,
           std::span<const designs::NameSource> names = {}, std::span<const designs::SpokenLabel> spoken = {});
  ~FormView() override;

  forms::Form& Model() const { return form_; }
  // The widget that shows a control; nullptr for timers and foreign controls.
  QWidget* WidgetOf(const forms::Control& control) const;
  // The control a widget shows; nullptr for anything else.
  forms::Control* ControlOf(const QObject* widget) const;
  Canvas* GetCanvas() const { return canvas_; }
  // What the window tells assistive tools beyond what its widgets tell of themselves.
  AccessibleView& Tools() { return tools_; }
  // Whether tools are told of the widget now: it shows, in a window the model shows.
  bool ShowsToTools(const QWidget& widget) const;

  // Which of the labels and text boxes that changed a Mirror shows; the rest are left as
  // they show until a Mirror shows them. Names that tell a state (designs::NameSource)
  // come with every text only.
  enum class Texts {
    All,   // every one, those held back before too
    Hold,  // none
    New,   // those changed since the last Mirror or since the input began (Deliver)
  };
  // Brings the widgets, the canvas, the window's visibility and the focus up to the model:
  // the texts as asked, everything else, the canvas above all, now.
  void Mirror(Texts texts = Texts::All);

  // Runs after every user event the view delivers; by default the view mirrors itself.
  void SetAfterInput(std::function<void()> afterInput) { afterInput_ = std::move(afterInput); }
  // Runs instead after a focus the user moved, which brings no read-out a run rewrites.
  void SetAfterFocus(std::function<void()> afterFocus) { afterFocus_ = std::move(afterFocus); }
  // Runs when the window system asks to close the window (the close is refused).
  void SetOnCloseRequest(std::function<void()> onClose) { onCloseRequest_ = std::move(onClose); }
  // The program is ending: no more input reaches the model, and the window may close.
  void StopInput() { stopped_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Shown {
    forms::Control* control = nullptr;
    QWidget* widget = nullptr;
    TypingLimit* limit = nullptr;  // text boxes
    forms::Font font;
    bool fontSet = false;
    TextFit fit;  // labels and text boxes: the font fitted to their text
    forms::Pointer pointer = forms::Pointer::Default;
    std::string picture;
    // The model's colours last given to the widget's palette.
    bool coloursSet = false;
    forms::Color fore = 0, back = 0;
    // Lies under other controls (covering.h), so it is not shown.
    bool covered = false;
    // What tools read of it (text, caption, state, tooltip, name) changed while it did
    // not show, and is given to the widget when it shows.
    bool waits = false;
  };

  void Build(forms::Surface* surface, std::span<const designs::NameSource> names,
             std::span<const designs::SpokenLabel> spoken);
  // Its caption changed: the names it gives follow, once they show.
  void Rename(const forms::Control& caption);
  QWidget* Create(forms::Control& control, QWidget* parent, Shown& shown);
  void Stack();
  void Apply(forms::Control& control);
  // Where a control lies and whether it shows, with the common looks.
  void ApplyPlace(forms::Control& control);
  // What tools read of a control, now if it shows, else when it shows (ShowWaiting).
  void ApplyToTools(forms::Control& control);
  // What assistive tools read of a control, and the looks that go with it: all but its
  // place, visibility and the common looks (ApplyCommon).
  void ApplyReadable(forms::Control& control, Shown& shown);
  // A label's or a text box's text and the looks that go with it.
  void ApplyText(forms::Control& control, Shown& shown);
  void ShowWaiting(forms::Control& control);
  void ApplyCommon(forms::Control& control, Shown& shown);
  // Adds where the widget lies to the region HideCovered looks at.
  void MarkRelaidOut(const QWidget& widget);
  // Gives the widget the control's colours in the two roles, once for each change.
  static void ShowColours(const forms::Control& control, Shown& shown, QPalette::ColorRole textRole,
                          QPalette::ColorRole backRole);
  void ApplyWindow();
  // Hides the controls that lie under others, and shows them again once uncovered.
  void HideCovered();
  void MirrorFocus();
  void ShowToolTip(const forms::Control& control, QHelpEvent& help);

  // Runs one user event through the model, then mirrors; false when the model did not
  // take it (a handler runs).
  template <class F>
  bool Deliver(forms::Control& control, F&& event, bool focusOnly = false);
  // Holds back the texts changed so far, before an input changes more (Texts::New).
  void HoldTextsChangedSoFar();
  // A click on a button, check box or option button.
  void DeliverClick(forms::Control& control);
  void OnFocusIn(forms::Control& control);
  void AdoptQtFocus();

  forms::Form& form_;
  WindowLook look_;
  Canvas* canvas_ = nullptr;
  std::unordered_map<const forms::Control*, Shown> shown_;
  std::unordered_map<const QObject*, forms::Control*> controlOf_;
  std::vector<forms::Control*> changed_;    // kept from frame to frame for its room
  std::vector<forms::Control*> heldTexts_;  // changed labels and text boxes not shown yet
  AccessibleView tools_;
  std::function<void()> afterInput_;
  std::function<void()> afterFocus_;
  std::function<void()> onCloseRequest_;
  forms::Control* skipRelease_ = nullptr;  // the release that ends a double-click is no click
  bool syncing_ = false;                   // writing the model's state into widgets
  bool stateNamesHeld_ = false;            // names that tell a state wait with the texts
  bool building_ = false;                  // placing every control for the first time
  QRegion relaidOut_;  // where widgets moved, were resized, shown or hidden since the last HideCovered
  bool adoptPending_ = false;
  bool stopped_ = false;
};

}  // namespace qtview
