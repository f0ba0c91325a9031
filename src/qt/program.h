#pragma once
// The running program: the simulator, a window for each of its forms, the timers and
// the frame clock that brings the windows up to the model.
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "forms/host.h"
#include "qt/form_view.h"
#include "qt/timer_bank.h"
#include "sim/simulator.h"

namespace qtview {

inline constexpr char kProgramName[] = "Qeb";

class Program {
 public:
  // The clock times the frames and what the timers deliver.
  explicit Program(forms::Host& host, SteadyClock clock = MachineClock());
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  sim::Simulator sim;

  FormView& KvoraView() { return *kvoraView_; }
  FormView& TuvoView() { return *tuvoView_; }
  TimerBank& Timers() { return *timers_; }

  // Shows the windows the model shows and starts the frame clock.
  void Start();
  // The program ends: timers stop, input is no longer taken, windows may close.
  void End();
  bool Ended() const { return ended_; }
  // While a scripted run delivers steps back to back, frames show the drawing surface
  // only; the controls, their texts above all, catch up at once when it lets go.
  void HoldControls(bool hold);

  // After a user event: timers follow the model and the windows show its state at once.
  void AfterInput();
  // After a user event a window delivered: the same, but while the run goes on the texts
  // the run rewrote before the event come with the next frame that shows texts, which
  // the run's next read-outs replace: a tool hears what the event changed, no more.
  void AfterWindowInput();
  // After the user moved the focus: as after any event, but the texts a run rewrites
  // come with the next frame that shows them (a click brings them at once).
  void AfterFocus();
  // One screen frame: the windows catch up with whatever the timers changed. While a
  // run goes on, the labels and text boxes the steps rewrite catch up every other frame,
  // or once a second while an assistive tool listens.
  void Frame();
  // After a timer's wake-up: the frame, when one is nearly due, comes now rather than
  // at a wake-up of its own.
  void FrameIfNearlyDue();
  int64_t Frames() const { return frames_; }
  // Whether an assistive tool listens: by default, whether Qt's accessibility is active.
  void SetToolListening(std::function<bool()> listening) { toolListening_ = std::move(listening); }

 private:
  void ShowModel(FormView::Texts texts);
  // The states the main window shows by colour alone, to assistive tools: the loaded
  // scenario's button is the chosen one, and "Pause" is pressed while the run is paused.
  void ShowChoices();
  void ShowDots();  // the frame of held controls

  forms::Host& host_;
  std::unique_ptr<FormView> kvoraView_;
  std::unique_ptr<FormView> tuvoView_;
  std::unique_ptr<TimerBank> timers_;
  QTimer frameClock_;  // a frame when no timer brought one
  SteadyClock clock_;
  std::optional<int64_t> lastFrameNs_;
  std::optional<int64_t> lastTextsNs_;  // when the texts were last shown
  std::function<bool()> toolListening_;
  int64_t frames_ = 0;
  bool textsHeld_ = false;  // by the last frame
  bool ended_ = false;
  bool controlsHeld_ = false;
};

}  // namespace qtview
