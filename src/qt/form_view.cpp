#include "qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "qt/canvas.h"
#include "qt/control_widgets.h"
#include "qt/conversions.h"
#include "qt/covering.h"
#include "qt/fonts.h"
#include "qt/label.h"
#include "qt/picture_images.h"
#include "qt/text_box.h"

namespace qtview {

using forms::Control;
using forms::Kind;

namespace {

const QColor kGreyText(0x80, 0x80, 0x80);  // text of a disabled control

Qt::Alignment Horizontal(forms::Align align) {
  switch (align) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Sets a text colour and a background colour, and greys the text while disabled.
void SetColours(QWidget* w, QPalette::ColorRole textRole, QColor text, QPalette::ColorRole backRole, QColor back) {
  const QPalette& now = w->palette();
  if (now.color(QPalette::Active, textRole) == text && now.color(QPalette::Active, backRole) == back &&
      now.color(QPalette::Inactive, textRole) == text && now.color(QPalette::Disabled, backRole) == back)
    return;
  QPalette p = now;
  p.setColor(textRole, text);
  p.setColor(backRole, back);
  p.setColor(QPalette::Disabled, textRole, kGreyText);
  w->setPalette(p);
}

// A tooltip is plain text; one that Qt would take for markup is shown literally.
QString ToolTipFor(const std::string& text) {
  QString tip = ToQString(text);
  if (Qt::mightBeRichText(tip)) tip = "<p style='white-space:pre'>" + tip.toHtmlEscaped() + "</p>";
  return tip;
}

bool HasText(Kind kind) { return kind == Kind::Label || kind == Kind::TextBox; }

void ShowFont(QWidget* w, const QFont& font) {
  if (w->font() != font) w->setFont(font);
}

// Whether a control shows nothing a user can read: nothing of it shows, or more than
// half of a text is covered (covering.h).
bool Covered(const Control& control, double uncovered) {
  const bool text = control.kind() == Kind::TextBox || (control.kind() == Kind::Label && !control.Caption().empty());
  return uncovered == 0 || (text && uncovered < 0.5);
}

bool TakesClicks(Kind kind) { return kind == Kind::Label || kind == Kind::Image || kind == Kind::PictureBox; }

// The events the view takes from its widgets; every other event (paints above all)
// passes without a look-up.
bool Watched(QEvent::Type type) {
  switch (type) {
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ToolTip: return true;
    default: return false;
  }
}

// Stacking, bottom to top. Lines, shapes, images and labels are drawn on their container
// and lie under every control that is a window of its own; among those, pictures and
// frames lie under the rest, so buttons and boxes placed over them stay visible.
int Layer(Kind kind) {
  switch (kind) {
    case Kind::Line:
    case Kind::Shape:
    case Kind::Image: return 0;
    case Kind::Label: return 1;
    case Kind::PictureBox: return 2;
    case Kind::Frame: return 3;
    default: return 4;
  }
}

}  // namespace

FormView::FormView(forms::Form& form, const WindowLook& look, forms::Surface* surface,
                   std::span<const designs::NameSource> names, std::span<const designs::SpokenLabel> spoken)
    : QWidget(nullptr), form_(form), look_(look), tools_(*this, look.toolName) {
  Qt::WindowFlags flags = Qt::Window;
  if (look_.frameless) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // A title bar with no close, minimise or maximise box.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  setWindowFlags(flags);
  setFixedSize(look_.client);
  if (!look_.icon.isNull()) setWindowIcon(look_.icon);
  setAutoFillBackground(true);
  SetColours(this, QPalette::WindowText, Qt::black, QPalette::Window, ToQColor(form_.BackColor));
  Build(surface, names, spoken);
}

FormView::~FormView() = default;

QWidget* FormView::WidgetOf(const Control& control) const {
  auto it = shown_.find(&control);
  return it != shown_.end() ? it->second.widget : nullptr;
}

Control* FormView::ControlOf(const QObject* widget) const {
  auto it = controlOf_.find(widget);
  return it != controlOf_.end() ? it->second : nullptr;
}

void FormView::Build(forms::Surface* surface, std::span<const designs::NameSource> names,
                     std::span<const designs::SpokenLabel> spoken) {
  if (surface != nullptr) canvas_ = new Canvas(*surface, this);
  for (Control& control : form_.Controls()) {
    QWidget* parent = this;
    if (control.Container() != nullptr) {
      if (QWidget* container = WidgetOf(*control.Container())) parent = container;
    }
    Shown shown;
    shown.control = &control;
    QWidget* widget = Create(control, parent, shown);
    if (widget == nullptr) continue;
    shown.widget = widget;
    shown_[&control] = shown;
    controlOf_[widget] = &control;
    widget->installEventFilter(this);
  }
  Stack();
  tools_.Name(names);
  tools_.MarkSpoken(spoken);
  syncing_ = true;
  building_ = true;
  for (Control& control : form_.Controls()) Apply(control);
  building_ = false;
  relaidOut_ = rect();  // every control has just been placed
  HideCovered();
  syncing_ = false;
  form_.TakeChanged();  // everything is shown as it stands now
  tools_.ForgetWaiting();
}

void FormView::Rename(const Control& caption) {
  for (Control* named : tools_.NamedBy(caption)) {
    Shown& shown = shown_.find(named)->second;
    if (ShowsToTools(*shown.widget)) {
      tools_.ShowName(*named);
    } else {
      tools_.NameLater(*named);
      shown.waits = true;
    }
  }
}

QWidget* FormView::Create(Control& control, QWidget* parent, Shown& shown) {
  Control* c = &control;
  switch (control.kind()) {
    case Kind::Label: {
      auto* label = new ModelLabel(parent, canvas_ != nullptr && control.Container() == nullptr);
      // A label of fixed size breaks its text into lines within its width. A one-line
      // label is fitted to its width instead (text_fit.h), which spares each of its
      // paints the search for places to break the line.
      label->setWordWrap(!FitsItsText(control));
      return label;
    }
    case Kind::TextBox: {
      auto* box = new ModelTextBox(parent);
      box->setAutoFillBackground(true);
      shown.limit = new TypingLimit(box, [c] { return ToQString(c->Text()).size(); });
      box->setValidator(shown.limit);
      QObject::connect(box, &QLineEdit::textEdited, this, [this, c](const QString& text) {
        Deliver(*c, [&] { form_.Events().Type(*c, ToStdString(text)); });
      });
      return box;
    }
    case Kind::CheckBox: {
      auto* box = new ModelCheckBox(parent);
      // Buttons paint with the button roles by default; these take the window's.
      box->setBackgroundRole(QPalette::Window);
      box->setForegroundRole(QPalette::WindowText);
      box->setAutoFillBackground(true);
      QObject::connect(box, &QAbstractButton::clicked, this, [this, c] { DeliverClick(*c); });
      return box;
    }
    case Kind::OptionButton: {
      auto* option = new ModelOptionButton(parent);
      // Buttons paint with the button roles by default; these take the window's.
      option->setBackgroundRole(QPalette::Window);
      option->setForegroundRole(QPalette::WindowText);
      option->setAutoFillBackground(true);
      QObject::connect(option, &QAbstractButton::clicked, this, [this, c] { DeliverClick(*c); });
      return option;
    }
    case Kind::CommandButton: {
      auto* button = new ColouredButton(parent);
      QObject::connect(button, &QAbstractButton::clicked, this, [this, c] { DeliverClick(*c); });
      return button;
    }
    case Kind::Frame: return new FrameBox(parent);
    case Kind::ScrollBar: {
      auto* bar = new ModelScrollBar(parent);
      bar->setFocusPolicy(Qt::StrongFocus);
      // While the thumb is dragged the value changes once, when it is let go.
      bar->setTracking(false);
      QObject::connect(bar, &QAbstractSlider::valueChanged, this, [this, c](int value) {
        if (syncing_) return;
        Deliver(*c, [&] { form_.Events().Scroll(*c, value); });
      });
      return bar;
    }
    case Kind::Image:
    case Kind::PictureBox: {
      auto* picture = new QLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return picture;
    }
    case Kind::Shape: return new ShapeBox(parent);
    case Kind::Line: return new LineStroke(parent);
    case Kind::Timer: return nullptr;
  }
  return nullptr;
}

void FormView::Stack() {
  std::vector<Control*> order;
  for (Control& control : form_.Controls())
    if (WidgetOf(control) != nullptr) order.push_back(&control);
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return Layer(a->kind()) < Layer(b->kind()); });
  // Raising each in turn leaves the last raised on top of its siblings.
  for (Control* control : order) WidgetOf(*control)->raise();
  if (canvas_ != nullptr) canvas_->lower();
}

void FormView::ApplyCommon(Control& control, Shown& shown) {
  QWidget* w = shown.widget;
  if (control.kind() != Kind::Line) {
    const QRect place(TwipsToPixels(control.Left()), TwipsToPixels(control.Top()),
                      std::max(0, TwipsToPixels(control.Width())), std::max(0, TwipsToPixels(control.Height())));
    if (w->geometry() != place) {
      MarkRelaidOut(*w);
      w->setGeometry(place);
      MarkRelaidOut(*w);
    }
  }
  const bool visible = control.Visible() && !shown.covered;
  if (w->isHidden() == visible) {
    w->setHidden(!visible);
    MarkRelaidOut(*w);
  }
  if (w->testAttribute(Qt::WA_Disabled) == control.Enabled()) w->setEnabled(control.Enabled());
  if (shown.pointer != control.MousePointer()) {
    shown.pointer = control.MousePointer();
    if (shown.pointer == forms::Pointer::Default) {
      w->unsetCursor();
    } else {
      w->setCursor(PointerCursor(shown.pointer));
    }
  }
  if (HasText(control.kind())) {
    // Set with the text, which it is fitted to.
  } else if (!shown.fontSet || !(shown.font == control.GetFont())) {
    shown.font = control.GetFont();
    shown.fontSet = true;
    w->setFont(QtFont(shown.font));
  }
}

void FormView::MarkRelaidOut(const QWidget& widget) {
  // While the window is built every control is placed: all of it is relaid out then.
  if (building_) return;
  relaidOut_ += QRect(widget.mapTo(this, QPoint(0, 0)), widget.size());
}

void FormView::ShowColours(const Control& control, Shown& shown, QPalette::ColorRole textRole,
                           QPalette::ColorRole backRole) {
  if (shown.coloursSet && shown.fore == control.ForeColor() && shown.back == control.BackColor()) return;
  shown.coloursSet = true;
  shown.fore = control.ForeColor();
  shown.back = control.BackColor();
  SetColours(shown.widget, textRole, ToQColor(shown.fore), backRole, ToQColor(shown.back));
}

void FormView::Apply(Control& control) {
  ApplyPlace(control);
  ApplyToTools(control);
}

void FormView::ApplyPlace(Control& control) {
  auto it = shown_.find(&control);
  if (it != shown_.end()) ApplyCommon(control, it->second);
}

void FormView::ApplyToTools(Control& control) {
  auto it = shown_.find(&control);
  if (it == shown_.end()) return;
  Shown& shown = it->second;
  // A caption changed: the names it gives follow.
  Rename(control);
  // What assistive tools read of a control that does not show waits until it shows
  // (ShowWaiting): Qt would tell them of every change.
  shown.waits = !ShowsToTools(*shown.widget);
  if (!shown.waits) ApplyReadable(control, shown);
}

bool FormView::ShowsToTools(const QWidget& widget) const {
  // The window the model hides (the main window behind the exit window) is hidden as a
  // whole: its controls still show within it.
  return form_.Visible() && widget.isVisibleTo(this);
}

void FormView::ApplyReadable(Control& control, Shown& shown) {
  QWidget* w = shown.widget;
  // Assistive tools give a widget's tooltip as its description.
  const QString tip = ToQString(control.ToolTipText());
  if (w->toolTip() != tip) w->setToolTip(tip);
  // A name that tells the control's state follows it. The run rewrites those states at
  // its steps, as it does its read-outs: while texts are held, such a name waits with them.
  if (stateNamesHeld_ && tools_.NamesAState(control)) {
    heldTexts_.push_back(&control);
  } else {
    tools_.FollowName(control);
  }
  switch (control.kind()) {
    case Kind::Label:
    case Kind::TextBox: ApplyText(control, shown); break;
    case Kind::CheckBox: {
      auto* box = static_cast<ModelCheckBox*>(w);
      const QString text = CaptionToQString(control.Caption());
      if (box->text() != text) box->setText(text);
      const Qt::CheckState state = control.Value() == 0   ? Qt::Unchecked
                                   : control.Value() == 1 ? Qt::Checked
                                                          : Qt::PartiallyChecked;  // grey
      if (box->checkState() != state) box->setCheckState(state);
      const Qt::LayoutDirection direction = control.BoxOnRight() ? Qt::RightToLeft : Qt::LeftToRight;
      if (box->layoutDirection() != direction) box->setLayoutDirection(direction);
      ShowColours(control, shown, QPalette::WindowText, QPalette::Window);
      break;
    }
    case Kind::OptionButton: {
      auto* option = static_cast<ModelOptionButton*>(w);
      const QString text = CaptionToQString(control.Caption());
      if (option->text() != text) option->setText(text);
      option->ShowSelected(control.Value() != 0);
      ShowColours(control, shown, QPalette::WindowText, QPalette::Window);
      break;
    }
    case Kind::CommandButton: {
      auto* button = static_cast<ColouredButton*>(w);
      const QString text = CaptionToQString(control.Caption());
      if (button->text() != text) button->setText(text);
      button->SetFace(ToQColor(control.BackColor()));
      break;
    }
    case Kind::Frame:
      static_cast<FrameBox*>(w)->SetLook(CaptionToQString(control.Caption()), control.Border(),
                                         ToQColor(control.ForeColor()), ToQColor(control.BackColor()));
      break;
    case Kind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(w);
      // The toolkit has horizontal and vertical bars; the design's shape tells which.
      const Qt::Orientation orientation = w->height() > w->width() ? Qt::Vertical : Qt::Horizontal;
      if (bar->orientation() != orientation) bar->setOrientation(orientation);
      // The model allows a minimum above the maximum: the bar then runs the other way.
      const int low = std::min(control.Min(), control.Max());
      const int high = std::max(control.Min(), control.Max());
      const bool inverted = control.Min() > control.Max();
      if (bar->minimum() != low || bar->maximum() != high) bar->setRange(low, high);
      if (bar->invertedAppearance() != inverted) {
        bar->setInvertedAppearance(inverted);
        bar->setInvertedControls(inverted);
      }
      if (bar->singleStep() != control.SmallChange()) bar->setSingleStep(std::max(1, control.SmallChange()));
      if (bar->pageStep() != control.LargeChange()) bar->setPageStep(std::max(1, control.LargeChange()));
      if (bar->value() != control.Value()) bar->setValue(control.Value());
      break;
    }
    case Kind::Image:
    case Kind::PictureBox: {
      auto* picture = static_cast<QLabel*>(w);
      // A window not shown yet gets its pictures when it is shown: painting one takes
      // start-up time.
      if (form_.Visible() &&
          (shown.picture != control.Picture() || (picture->pixmap().isNull() && !control.Picture().empty()))) {
        shown.picture = control.Picture();
        picture->setPixmap(QPixmap::fromImage(PictureImage(shown.picture)));
      }
      // An image has no background of its own; a picture box has.
      const bool opaque = control.kind() == Kind::PictureBox;
      if (picture->autoFillBackground() != opaque) picture->setAutoFillBackground(opaque);
      ShowColours(control, shown, QPalette::WindowText, QPalette::Window);
      break;
    }
    case Kind::Shape:
      static_cast<ShapeBox*>(w)->SetColours(ToQColor(control.BorderColor()), ToQColor(control.FillColor()));
      break;
    case Kind::Line: {
      const QPoint from(TwipsToPixels(control.X1), TwipsToPixels(control.Y1));
      const QPoint to(TwipsToPixels(control.X2), TwipsToPixels(control.Y2));
      const QRect place(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QSize(std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1));
      if (w->geometry() != place) w->setGeometry(place);
      static_cast<LineStroke*>(w)->SetLine(from - place.topLeft(), to - place.topLeft(),
                                           ToQColor(control.BorderColor()));
      break;
    }
    case Kind::Timer: break;
  }
}

void FormView::ApplyText(Control& control, Shown& shown) {
  if (control.kind() == Kind::Label) {
    auto* label = static_cast<ModelLabel*>(shown.widget);
    const QString text = CaptionToQString(control.Caption());
    const Qt::Alignment align = Horizontal(control.Alignment()) | Qt::AlignTop;
    if (label->alignment() != align) label->setAlignment(align);
    // A transparent label lets the dots under it show around its text.
    if (label->autoFillBackground() == control.Transparent()) label->setAutoFillBackground(!control.Transparent());
    ShowColours(control, shown, QPalette::WindowText, QPalette::Window);
    // Only a label that shows gets here (Apply): fitting a text loads the narrower forms
    // of its font it tries.
    ShowFont(label, shown.fit.For(control, text, *label));
    if (label->text() != text) tools_.TextChanged(control);
    label->ShowText(text);
    return;
  }
  auto* box = static_cast<ModelTextBox*>(shown.widget);
  const QString text = ToQString(control.Text());
  const Qt::Alignment align = Horizontal(control.Alignment()) | Qt::AlignVCenter;
  if (box->alignment() != align) box->setAlignment(align);
  if (box->isReadOnly() != control.Locked()) box->setReadOnly(control.Locked());
  if (box->hasFrame() != control.Border()) box->setFrame(control.Border());
  // Not QLineEdit::setMaxLength: that would cut longer texts written by the program.
  shown.limit->SetLimit(std::max(0, control.MaxLength()));
  ShowColours(control, shown, QPalette::Text, QPalette::Base);
  ShowFont(box, shown.fit.For(control, text, *box));  // after the frame, which takes room
  box->ShowText(text);
}

void FormView::ShowWaiting(Control& control) {
  Shown& shown = shown_.find(&control)->second;
  if (!shown.waits) return;
  shown.waits = false;
  const bool wasSyncing = std::exchange(syncing_, true);
  ApplyReadable(control, shown);
  syncing_ = wasSyncing;
  // A spoken label that comes into view is said.
  tools_.CameIntoView(control);
}

void FormView::Mirror(Texts texts) {
  syncing_ = true;
  stateNamesHeld_ = texts != Texts::All;
  form_.TakeChanged(changed_);
  if (texts == Texts::Hold) {
    const auto held = std::stable_partition(changed_.begin(), changed_.end(),
                                            [](const Control* control) { return !HasText(control->kind()); });
    heldTexts_.insert(heldTexts_.end(), held, changed_.end());
    changed_.erase(held, changed_.end());
  } else if (texts == Texts::All) {
    changed_.insert(changed_.end(), heldTexts_.begin(), heldTexts_.end());
    heldTexts_.clear();
  }
  // Every control's place and visibility first: a control that a frame hidden now
  // takes out of view tells tools nothing of what changed in it meanwhile.
  for (Control* control : changed_) ApplyPlace(*control);
  for (Control* control : changed_) ApplyToTools(*control);
  if (!relaidOut_.isEmpty()) HideCovered();
  if (canvas_ != nullptr) canvas_->Refresh();
  if (form_.WindowChanged()) {
    form_.ClearWindowChanged();
    ApplyWindow();
  }
  MirrorFocus();
  stateNamesHeld_ = false;
  syncing_ = false;
}

void FormView::ApplyWindow() {
  const QString caption = ToQString(form_.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  SetColours(this, QPalette::WindowText, Qt::black, QPalette::Window, ToQColor(form_.BackColor));
  if (!form_.Visible()) {
    hide();
    return;
  }
  for (Control& control : form_.Controls())
    if (control.kind() == Kind::Image || control.kind() == Kind::PictureBox) Apply(control);
  if (look_.centred) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      // Centred; on a screen too small for it, its top left stays on the screen.
      const QRect area = screen->geometry();
      move(std::max(area.left(), area.left() + (area.width() - width()) / 2),
           std::max(area.top(), area.top() + (area.height() - height()) / 2));
    }
  } else {
    move(look_.position);
  }
  // The window itself holds the focus until the user picks a control, so no control
  // runs LostFocus for a focus it was never given.
  if (focusWidget() == nullptr) setFocus(Qt::OtherFocusReason);
  show();
  activateWindow();
  tools_.WindowOpened();
}

void FormView::HideCovered() {
  // Only what lies where a control moved, or was shown or hidden, can be covered or
  // uncovered. One pass: what it hides covers nothing else of the design.
  const QRegion relaidOut = std::exchange(relaidOut_, QRegion());
  for (Control& control : form_.Controls()) {
    auto it = shown_.find(&control);
    if (it == shown_.end()) continue;
    Shown& shown = it->second;
    if (!relaidOut.intersects(QRect(shown.widget->mapTo(this, QPoint(0, 0)), shown.widget->size()))) continue;
    const bool covered = control.Visible() && Covered(control, UncoveredShare(*shown.widget));
    if (covered == shown.covered) continue;
    shown.covered = covered;
    shown.widget->setHidden(!control.Visible() || covered);
  }
}

void FormView::MirrorFocus() {
  // Compared with the window's own focus, not with the last one mirrored: a handler may
  // move the focus away and back within one event, while Qt's stayed where the user put it.
  Control* focused = form_.Focused();
  if (focused == nullptr) return;
  QWidget* w = WidgetOf(*focused);
  if (w != nullptr && w != focusWidget() && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

template <class F>
bool FormView::Deliver(Control& control, F&& event, bool focusOnly) {
  if (stopped_) return false;
  if (syncing_ || form_.Events().Busy()) {
    // Only a nested event loop of a running handler gets here; the model did not take
    // the input, so the widget goes back to the model's state.
    syncing_ = true;
    Apply(control);
    syncing_ = false;
    return false;
  }
  HoldTextsChangedSoFar();
  event();
  const std::function<void()>& after = focusOnly && afterFocus_ ? afterFocus_ : afterInput_;
  if (after) {
    after();
  } else {
    Mirror();
  }
  return true;
}

void FormView::HoldTextsChangedSoFar() {
  // Every other control is marked changed again: the next Mirror shows it, as it would
  // have without the input.
  form_.TakeChanged(changed_);
  for (Control* control : changed_) {
    if (HasText(control->kind())) {
      heldTexts_.push_back(control);
    } else {
      form_.MarkChanged(*control);
    }
  }
}

void FormView::DeliverClick(Control& control) {
  if (!Deliver(control, [&] { form_.Events().ClickAfterPress(control); })) return;
  tools_.Clicked(control);
}

void FormView::OnFocusIn(Control& control) {
  if (stopped_ || form_.Focused() == &control) return;
  if (syncing_ || form_.Events().Busy()) {
    // Qt moved the focus on its own (a control was hidden or disabled, a message box
    // closed): tell the model once the current work is done.
    if (!adoptPending_) {
      adoptPending_ = true;
      QTimer::singleShot(0, this, [this] { AdoptQtFocus(); });
    }
    return;
  }
  Deliver(
      control, [&] { form_.Events().Focus(control); }, true);
  // A handler moved the focus on (the PC rate box taking it back) inside Qt's own
  // focus change.
  if (QApplication::focusWidget() != WidgetOf(control)) tools_.TellFocusLater();
}

void FormView::AdoptQtFocus() {
  adoptPending_ = false;
  Control* control = ControlOf(QApplication::focusWidget());
  if (control != nullptr) OnFocusIn(*control);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (!Watched(event->type())) return QWidget::eventFilter(watched, event);
  Control* control = ControlOf(watched);
  if (control == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip: ShowToolTip(*control, *static_cast<QHelpEvent*>(event)); return true;
    // Before Qt tells assistive tools that it shows, and before its first paint.
    case QEvent::Show: ShowWaiting(*control); break;
    case QEvent::FocusIn: OnFocusIn(*control); break;
    case QEvent::MouseButtonPress:
      // Labels and pictures keep their clicks: the container under them has none.
      if (TakesClicks(control->kind())) return true;
      break;
    case QEvent::MouseButtonRelease: {
      if (!TakesClicks(control->kind())) break;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (skipRelease_ == control) {
        skipRelease_ = nullptr;
        return true;
      }
      if (mouse->button() == Qt::LeftButton &&
          static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        Deliver(*control, [&] { form_.Events().Click(*control); });
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (TakesClicks(control->kind())) {
        skipRelease_ = control;
        Deliver(*control, [&] { form_.Events().DblClick(*control); });
        return true;
      }
      if (control->kind() == Kind::TextBox) {
        Deliver(*control, [&] { form_.Events().DblClick(*control); });
        return false;  // the box still selects the word
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void FormView::ShowToolTip(const Control& control, QHelpEvent& help) {
  // Asked for only when the pointer rests on the control, so the steps may rewrite tips
  // at no cost. A control without a tip shows none: the request goes no further, or Qt
  // would show the tip of the frame around it.
  const std::string& text = control.ToolTipText();
  if (text.empty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help.globalPos(), ToolTipFor(text), WidgetOf(control));
  }
  help.accept();
}

void FormView::closeEvent(QCloseEvent* event) {
  if (stopped_) {
    event->accept();
    return;
  }
  // The window system asked to close the window: the program decides.
  event->ignore();
  if (onCloseRequest_) onCloseRequest_();
}

}  // namespace qtview
