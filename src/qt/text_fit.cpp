#include "qt/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "qt/fonts.h"

namespace qtview {

namespace {

// A line edit keeps 2 pixels inside its contents on either side, and scrolls its text
// unless the text and its 1-pixel cursor fit between them.
constexpr int kLineEditMargins = 2 + 2;
constexpr int kLineEditCursor = 1;
constexpr int kStretchStep = 5;

int WidestLine(const QFontMetrics& metrics, const QStringList& texts) {
  static const QRegularExpression lineBreak("\r\n|\r|\n");
  int widest = 0;
  for (const QString& text : texts)
    for (const QString& line : text.split(lineBreak)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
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
  return widget.contentsRect().width() - 2;
}

QFont FittedFont(const QFont& design, const QStringList& texts, int room) {
  if (WidestLine(QFontMetrics(design), texts) <= room) return design;
  const int designPixels = design.pixelSize() > 0 ? design.pixelSize() : kSmallestPixels;
  QFont font = design;
  for (int pixels = designPixels; pixels >= std::min(designPixels, kSmallestPixels); --pixels) {
    font.setPixelSize(pixels);
    for (int stretch = 100; stretch >= kNarrowestStretch; stretch -= kStretchStep) {
      font.setStretch(stretch);
      if (WidestLine(QFontMetrics(font), texts) <= room) return font;
    }
  }
  return font;  // the narrowest and smallest: as much of the text as can be shown
}

QFont TextFit::For(const forms::Control& control, const QString& text, const QWidget& widget) {
  if (!ready_ || !(control.GetFont() == designSpec_)) {
    ready_ = true;
    designSpec_ = control.GetFont();
    design_ = QtFont(designSpec_);
    needed_ = -1;
  }
  if (!FitsItsText(control)) return design_;
  const int room = TextRoom(widget);
  const int needed = WidestLine(QFontMetrics(design_), {text});
  if (room != room_ || needed != needed_) {
    room_ = room;
    needed_ = needed;
    fitted_ = FittedFont(design_, {text}, room);
  }
  return fitted_;
}

}  // namespace qtview
