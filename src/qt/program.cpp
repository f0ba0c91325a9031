#include "qt/program.h"

#include <QAccessible>
#include <utility>
#include <vector>

#include "designs/kvora_names.h"
#include "designs/tuvo_names.h"
#include "forms/surface.h"
#include "qt/canvas.h"
#include "qt/picture_images.h"

namespace qtview {

namespace {

constexpr int kFrameMs = 16;  // about one screen frame
// A timer that wakes the program this close to the next frame brings the frame along:
// a 15 ms step timer then draws every step, and a 1 ms one (which wakes the program
// once a frame) every wake-up.
constexpr int kFrameEarlyMs = 4;
// An assistive tool hears of every text the window changes, and a person follows about
// one change of a read-out a second.
constexpr int kToolTextsMs = 1000;

std::vector<forms::Control*> TimersOf(forms::Form& form) {
  std::vector<forms::Control*> timers;
  for (forms::Control& control : form.Controls())
    if (control.kind() == forms::Kind::Timer) timers.push_back(&control);
  return timers;
}

}  // namespace

Program::Program(forms::Host& host, SteadyClock clock)
    : sim(host), host_(host), clock_(std::move(clock)), toolListening_([] { return QAccessible::isActive(); }) {
  WindowLook kvoraLook;
  kvoraLook.client = QSize(forms::Surface::kWidthPx, forms::Surface::kHeightPx);
  kvoraLook.frameless = true;
  kvoraLook.position = QPoint(0, 0);
  kvoraLook.icon = PlanetIcon();
  // The design gives it no caption, so no title bar; tools still need a name for it.
  kvoraLook.toolName = kProgramName;
  kvoraView_ = std::make_unique<FormView>(sim.kvora, kvoraLook, &sim.kvora.surface, designs::KvoraNameSources(),
                                          designs::KvoraSpokenLabels());

  WindowLook tuvoLook;
  tuvoLook.client = QSize(445, 656);
  tuvoLook.centred = true;
  tuvoView_ = std::make_unique<FormView>(sim.tuvo, tuvoLook, nullptr, designs::TuvoNameSources());

  std::vector<forms::Control*> timers = TimersOf(sim.kvora);
  for (forms::Control* t : TimersOf(sim.tuvo)) timers.push_back(t);
  // A tick only re-times the timers; the windows catch up at the next frame.
  timers_ = std::make_unique<TimerBank>(
      sim.events, timers, [this] { timers_->Sync(); }, clock_);
  timers_->SetAfterWake([this] { FrameIfNearlyDue(); });

  for (FormView* view : {kvoraView_.get(), tuvoView_.get()}) {
    view->SetAfterInput([this] { AfterWindowInput(); });
    view->SetAfterFocus([this] { AfterFocus(); });
    // Closing either window through the window system ends the program, as its own
    // buttons do; a hidden main window left running would have no way out.
    view->SetOnCloseRequest([this] { host_.EndProgram(); });
  }
  // The coarse default lets a 16 ms clock slip to 17 ms, under 60 frames a second.
  frameClock_.setTimerType(Qt::PreciseTimer);
  frameClock_.setInterval(kFrameMs);
  QObject::connect(&frameClock_, &QTimer::timeout, [this] { Frame(); });
  ShowChoices();
}

Program::~Program() {
  frameClock_.stop();
  if (timers_) timers_->StopAll();
}

void Program::Start() {
  if (ended_) return;
  Frame();
  frameClock_.start();
}

void Program::End() {
  if (ended_) return;
  ended_ = true;
  frameClock_.stop();
  timers_->StopAll();
  kvoraView_->StopInput();
  tuvoView_->StopInput();
}

void Program::AfterInput() {
  if (ended_) return;
  ShowModel(FormView::Texts::All);
}

void Program::AfterWindowInput() {
  if (ended_) return;
  ShowModel(sim.kvora.Ti.Enabled() ? FormView::Texts::New : FormView::Texts::All);
}

void Program::AfterFocus() {
  if (ended_) return;
  // While the run goes on; once it stops every text shows at once, as after any event.
  ShowModel(sim.kvora.Ti.Enabled() ? FormView::Texts::Hold : FormView::Texts::All);
}

void Program::Frame() {
  if (ended_) return;
  if (controlsHeld_) return ShowDots();
  ++frames_;
  const int64_t now = clock_();
  lastFrameNs_ = now;
  // The clock's next frame is a whole frame from this one.
  if (frameClock_.isActive()) frameClock_.start();
  // Laying out and painting texts costs more than the rest of a frame, and a number
  // rewritten at every step cannot be read any faster; the dots come every frame. At
  // 60 frames a second the texts still come 30 times a second, and once the run stops
  // (a pause, its end) every frame shows them all. While an assistive tool listens, which
  // hears of each text the window changes, the texts come once a second.
  if (!sim.kvora.Ti.Enabled()) {
    textsHeld_ = false;
  } else if (toolListening_()) {
    textsHeld_ = lastTextsNs_ && now - *lastTextsNs_ < kToolTextsMs * kNsPerMs;
  } else {
    textsHeld_ = !textsHeld_;
  }
  ShowModel(textsHeld_ ? FormView::Texts::Hold : FormView::Texts::All);
}

void Program::ShowModel(FormView::Texts texts) {
  if (texts != FormView::Texts::Hold) lastTextsNs_ = clock_();
  timers_->Sync();
  // The exit window first, so that when it replaces the main window one is always shown.
  tuvoView_->Mirror(texts);
  kvoraView_->Mirror(texts);
  ShowChoices();
}

void Program::ShowChoices() {
  const int loaded = static_cast<int>(sim.state.ScenarioNum);  // 0 until the first load
  for (const auto& [k, button] : sim.kvora.CDp.Elements())
    kvoraView_->Tools().ShowChosen(*button, loaded > 0 && k == loaded);
  // The step timer is the run state: enabled means running, anything else paused.
  kvoraView_->Tools().ShowChosen(sim.kvora.Command5, !sim.kvora.Ti.Enabled());
}

void Program::HoldControls(bool hold) {
  controlsHeld_ = hold;
  if (!hold) AfterInput();
}

void Program::ShowDots() {
  if (Canvas* canvas = kvoraView_->GetCanvas()) canvas->Refresh();
}

void Program::FrameIfNearlyDue() {
  if (frameClock_.isActive() && lastFrameNs_ && clock_() - *lastFrameNs_ >= (kFrameMs - kFrameEarlyMs) * kNsPerMs)
    Frame();
}

}  // namespace qtview
