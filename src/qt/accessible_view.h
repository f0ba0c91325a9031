#pragma once
// What a window tells assistive tools beyond what its widgets tell of themselves: the
// window as a window with a name; the names of the controls their own caption or text
// does not name well (designs/kvora_names.h), with the state some show by colour alone
// in words; the new texts of the spoken labels, said through the announcer once a burst
// of changes is over; a focus a handler moved; and which coloured buttons are chosen.
// The view decides when: what a control that does not show would tell waits until it
// shows (FormView::ShowWaiting).
#include <QString>
#include <QTimer>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "designs/kvora_names.h"
#include "forms/control.h"

namespace qtview {

class Announcer;
class FormView;

class AccessibleView {
 public:
  // The window is named toolName where it has no caption of its own.
  AccessibleView(FormView& view, const QString& toolName);

  // Once the view has a widget for each control: who names what, and which labels speak.
  void Name(std::span<const designs::NameSource> names);
  void MarkSpoken(std::span<const designs::SpokenLabel> spoken);

  // The controls whose names the caption of this one makes part of.
  const std::vector<forms::Control*>& NamedBy(const forms::Control& caption) const;
  // Gives the control the name it has now.
  void ShowName(const forms::Control& named);
  // Its name changed while it did not show: FollowName gives it the new one.
  void NameLater(const forms::Control& named);
  // What tools read of the control is brought up to the model: a name that changed
  // meanwhile, or one that tells the control's state, follows.
  void FollowName(const forms::Control& control);
  // Whether the control's name tells a state it shows (the run rewrites such names).
  bool NamesAState(const forms::Control& control) const;

  // A label's text changed, or the label came into view: a spoken one is said.
  void TextChanged(forms::Control& label) { SayIfSpoken(label); }
  void CameIntoView(forms::Control& label) { SayIfSpoken(label); }
  // The window opened: the spoken labels that show are said.
  void WindowOpened();
  // A click was taken: what it does is said again, though the text that says it stays
  // the same.
  void Clicked(const forms::Control& control);
  // Nothing waiting is said: what the window shows as it is built is no news.
  void ForgetWaiting() { toSay_.clear(); }

  // Says the spoken labels' new texts now. A screen reader (Orca) drops a notification
  // that comes among a burst of changes, as a scenario's load or a run's end makes, so
  // they are said half a second after the last one came (between the texts a run shows
  // once a second while a tool listens), or when this is called; never before tools
  // have heard of a focus a handler moved.
  void SayWaiting();
  // A handler moved the focus inside Qt's own focus change, which tells tools of the
  // control Qt gave it after the handler's: they hear of the focus as it stands once Qt
  // is done, and only then of what the handler said (a screen reader loses a notice
  // that comes amid the focus moves).
  void TellFocusLater();

  // Tells tools that a button is in the state its colour shows (checked), or not; while
  // the button does not show, that waits until it shows. Called first before tools ask:
  // the button becomes checkable, a check box to them.
  void ShowChosen(const forms::Control& button, bool chosen);

  // What says the spoken labels' texts; nullptr when there are none.
  Announcer* GetAnnouncer() const { return announcer_; }

 private:
  // How tools name a control (designs/kvora_names.h): a caption's text (nameCaption), the
  // words after it, or these words alone; or its own caption and the rest's (nameRest)
  // side by side; then the state it shows, in words.
  struct Named {
    const forms::Control* nameCaption = nullptr;
    const forms::Control* nameRest = nullptr;
    QString nameWords;
    std::string (*nameState)(const forms::Control&) = nullptr;
    bool renamed = false;  // its caption changed while it did not show
  };

  void SayIfSpoken(forms::Control& label);
  // A spoken label's text is said with any other that came, once the changes around it
  // are over (SayWaiting).
  void Say(forms::Control& label);
  void TellFocus();

  FormView& view_;
  std::unordered_map<const forms::Control*, Named> named_;
  std::unordered_map<const forms::Control*, std::vector<forms::Control*>> namedBy_;
  std::unordered_map<const forms::Control*, const designs::SpokenLabel*> spoken_;
  std::unordered_map<const forms::Control*, std::vector<forms::Control*>> clickSays_;
  Announcer* announcer_ = nullptr;
  std::vector<forms::Control*> toSay_;  // spoken labels with a text to say
  QTimer sayLater_;
  bool focusToTell_ = false;  // a handler moved the focus, and tools have not heard yet
};

}  // namespace qtview
