#include "qt/fonts.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace qtview {

namespace {

// Trims and lowercases, so " Arial" and "ARIAL" find the same entry.
QString DesignFaceKey(const std::string& designFace) { return QString::fromStdString(designFace).trimmed().toLower(); }

}  // namespace

QString StandInFace(const std::string& designFace) {
  static const QHash<QString, QString> standIns = {
      {"times new roman", "Liberation Serif"},  // metric-compatible
      {"ms serif", "Liberation Serif"},
      {"courier new", "Liberation Mono"},  // metric-compatible
      {"courier", "Liberation Mono"},
      {"arial", "Liberation Sans"},  // metric-compatible
      {"ms sans serif", "Liberation Sans"},
      {"georgia", "Liberation Serif"},  // narrower than Georgia, so captions still fit their buttons
      {"verdana", "DejaVu Sans"},       // DejaVu Sans shares Verdana's proportions
  };
  // Any unknown face falls back to the sans default.
  return standIns.value(DesignFaceKey(designFace), "Liberation Sans");
}

QFont QtFont(const forms::Font& font) {
  QFont qfont(StandInFace(font.face));
  double points = font.points;
  // The negated test also catches NaN.
  if (!(points > 0 && points < 500)) points = 8.25;  // nonsense sizes fall back to the default
  // For example, 8.25 points × 96 / 72 = 11 pixels; the size is never below one pixel.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  qfont.setBold(font.bold);
  return qfont;
}

QFont QtFont(const forms::Font& font, forms::Kind kind) {
  QFont qfont = QtFont(font);
  if (kind == forms::Kind::TextBox && DesignFaceKey(font.face) == "ms serif")
    qfont.setHintingPreference(QFont::PreferFullHinting);
  return qfont;
}

}  // namespace qtview
