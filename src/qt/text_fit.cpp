#include "qt/text_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "qt/application_cache.h"
#include "qt/fonts.h"

namespace qtview {

namespace {

// A line edit keeps 2 pixels inside its contents on either side, and scrolls its text
// unless the text and its 1-pixel cursor fit between them.
constexpr int kLineEditMargins = 2 + 2;
constexpr int kLineEditCursor = 1;
// A label keeps a clear pixel at either end, so neighbouring captions never touch.
constexpr int kLabelClearPixels = 1 + 1;

QStringList LinesOf(const QStringList& texts) {
  static const QRegularExpression lineBreak("\r\n|\r|\n");
  QStringList lines;
  for (const QString& text : texts) lines += text.split(lineBreak);
  return lines;
}

int WidestOf(const QFontMetrics& metrics, const QStringList& lines) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Narrows the design font one percent at a time until fits(form) holds, no further than
// text stays easy to read; else the narrowest readable form. Readable is judged on the
// digits as drawn: a face drawn on whole pixels narrows each digit by a whole pixel or
// not at all, so a form may draw them far narrower than its stretch says (a digit 5
// pixels wide and 9 high becomes 4 pixels wide, where the digits run into each other
// and a 3 looks like a 5). The stand-in faces draw every digit as wide as a zero;
// advances are kept in 64ths of a pixel, hence a percent of slack.
template <class Fits>
QFont Narrowed(const QFont& design, const Fits& fits) {
  const double digitAtDesign = QFontMetricsF(design).horizontalAdvance(QLatin1Char('0'));
  QFont narrowest = design;
  for (int stretch = 99; stretch >= kNarrowestStretch; --stretch) {
    QFont font = design;
    font.setStretch(stretch);
    if (QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * 100 < digitAtDesign * (kNarrowestStretch - 1)) break;
    if (fits(font)) return font;
    narrowest = font;
  }
  return narrowest;
}

}  // namespace

bool FitsItsText(const forms::Control& control) {
  return (control.kind() == forms::Kind::Label && !control.WordWrap()) || control.kind() == forms::Kind::TextBox;
}

int TextRoom(const QWidget& widget) {
  if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - kLineEditMargins - kLineEditCursor;
  }
  return widget.contentsRect().width() - kLabelClearPixels;
}

QFont FittedFont(const QFont& design, const QStringList& texts, int room) {
  const QStringList lines = LinesOf(texts);  // once, for every form of the font tried
  const auto fits = [&](const QFont& font) { return WidestOf(QFontMetrics(font), lines) <= room; };
  return fits(design) ? design : Narrowed(design, fits);
}

QFont NarrowestReadable(const QFont& design) {
  return Narrowed(design, [](const QFont&) { return false; });
}

struct TextFit::DesignFont {
  explicit DesignFont(const QFont& font)
      : font(font),
        metrics(font),
        fixedAdvance(QFontInfo(font).fixedPitch() ? QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) : 0) {}

  // Asked for only by rewritten texts: it loads every fallback face, which would
  // cost the start of the program more than measuring each caption does.
  int WidestChar() const {
    if (widestChar < 0) widestChar = metrics.maxWidth();
    return widestChar;
  }

  // Asked for only by texts far too wide for their box: it loads each narrower form.
  const QFont& Narrowest() const {
    if (!narrowest) narrowest = NarrowestReadable(font);
    return *narrowest;
  }

  QFont font;
  QFontMetrics metrics;
  double fixedAdvance;  // of every character, for a fixed-pitch face
  mutable int widestChar = -1;
  mutable std::optional<QFont> narrowest;
};

std::shared_ptr<const TextFit::DesignFont> TextFit::DesignFontOf(const QFont& font) {
  auto& known = ApplicationCache<std::vector<std::shared_ptr<const DesignFont>>>();
  // A window has a handful of fonts; controls of every kind that show one share it.
  for (const auto& designFont : known)
    if (designFont->font == font) return designFont;
  return known.emplace_back(std::make_shared<const DesignFont>(font));
}

QFont TextFit::For(const forms::Control& control, const QString& text, const QWidget& widget) {
  if (!design_ || !(control.GetFont() == modelFont_) || control.kind() != kind_) {
    modelFont_ = control.GetFont();
    kind_ = control.kind();
    design_ = DesignFontOf(QtFont(modelFont_, kind_));
    room_ = -1;
  }
  if (!FitsItsText(control)) return design_->font;
  // The room follows the widget's size and frame only, and is worked out again when
  // they change; every new text is weighed against it.
  const bool frame = control.kind() == forms::Kind::TextBox && control.Border();
  if (room_ < 0 || widget.size() != size_ || frame != frame_) {
    size_ = widget.size();
    frame_ = frame;
    room_ = TextRoom(widget);
    needed_ = -1;
  }
  const int needed = WidthAtDesign(text);
  // A narrowed proportional face narrows each text a little differently, so a text as
  // wide as the last at the design's width may still need a narrower form.
  const bool narrowedProportional = needed > room_ && design_->fixedAdvance == 0;
  if (needed != needed_ || (narrowedProportional && text != narrowedText_)) {
    needed_ = needed;
    if (needed <= room_) {
      fitted_ = design_->font;
    } else if (static_cast<int64_t>(needed) * kNarrowestStretch > static_cast<int64_t>(room_) * 200) {
      // Twice too wide even when narrowed: no form of the face fits, and measuring each
      // would cost a long text, such as one typed into its box, a shaping per form.
      fitted_ = design_->Narrowest();
    } else {
      fitted_ = FittedFont(design_->font, {text}, room_);
    }
    narrowedText_ = narrowedProportional ? text : QString();
  }
  return fitted_;
}

int TextFit::WidthAtDesign(const QString& text) const {
  // Read-outs change at every frame, so the common cases are told without shaping the
  // text: a rewritten text that fits even if each character were the widest, and a line
  // of the fixed-pitch face (rounded up, so a text on the edge is measured exactly later).
  const bool rewritten = needed_ >= 0;
  if (rewritten && text.size() * design_->WidestChar() <= room_) return 0;
  const bool oneLine = !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
  if (design_->fixedAdvance > 0 && oneLine)
    return static_cast<int>(std::ceil(static_cast<double>(text.size()) * design_->fixedAdvance));
  return WidestOf(design_->metrics, LinesOf({text}));
}

}  // namespace qtview
