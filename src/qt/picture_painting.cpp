#include "qt/picture_painting.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "panel/pictures.h"
#include "designs/site_address.h"

namespace qtview {

namespace {

QColor Rgb(unsigned rgb) { return QColor::fromRgb(rgb); }

// A colour scaled in brightness (clamped at white).
QColor Scaled(unsigned rgb, double f) {
  auto channel = [f](unsigned c) { return std::clamp(static_cast<int>(std::lround(c * f)), 0, 255); };
  return QColor(channel((rgb >> 16) & 0xFF), channel((rgb >> 8) & 0xFF), channel(rgb & 0xFF));
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(corners)));
  path.closeSubpath();
  return path;
}

// A straight stroke with round ends.
QPainterPath Stroke(QPointF from, QPointF to, double width) {
  QPainterPath line(from);
  line.lineTo(to);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  return stroker.createStroke(line);
}

// Between two ellipses of one centre.
QPainterPath Ring(double cx, double cy, double rx, double ry, double innerRx, double innerRy) {
  QPainterPath ring = Ellipse(cx, cy, rx, ry);
  ring.addEllipse(QPointF(cx, cy), innerRx, innerRy);
  ring.setFillRule(Qt::OddEvenFill);
  return ring;
}

// The parametric angle, in degrees, of the point of an ellipse seen from its centre at
// `radians` below the horizontal, to the right.
double EllipseAngle(double rx, double ry, double radians) {
  return -std::atan2(std::sin(radians) / ry, std::cos(radians) / rx) * 180 / std::numbers::pi;
}

// Part of a ring: from `from` degrees along the outer ellipse by `sweep` degrees, then
// back along the inner ellipse between the matching angles `innerFrom` and `innerTo`.
QPainterPath RingPart(QPointF centre, QSizeF outer, QSizeF inner, double from, double sweep, double innerFrom,
                      double innerTo) {
  const QRectF outerBox(centre.x() - outer.width(), centre.y() - outer.height(), 2 * outer.width(), 2 * outer.height());
  const QRectF innerBox(centre.x() - inner.width(), centre.y() - inner.height(), 2 * inner.width(), 2 * inner.height());
  QPainterPath part;
  part.arcMoveTo(outerBox, from);
  part.arcTo(outerBox, from, sweep);
  QPainterPath back;
  back.arcMoveTo(innerBox, innerFrom);
  part.lineTo(back.currentPosition());
  part.arcTo(innerBox, innerFrom, innerTo - innerFrom);
  part.closeSubpath();
  return part;
}

// A sphere lit from the upper left.
void Sphere(QPainter& p, QPointF centre, double r, unsigned rgb) {
  QRadialGradient light(centre, r, centre + QPointF(-0.4 * r, -0.45 * r));
  light.setColorAt(0, Scaled(rgb, 1.15));
  light.setColorAt(0.6, Scaled(rgb, 0.8));
  light.setColorAt(1, Scaled(rgb, 0.25));
  p.fillPath(Ellipse(centre.x(), centre.y(), r, r), light);
}

// Light that fades from full at the centre to none at the radius.
void Glow(QPainter& p, QPointF centre, double radius, unsigned rgb) {
  QRadialGradient glow(centre, radius);
  QColor full = Rgb(rgb), half = Rgb(rgb), none = Rgb(rgb);
  half.setAlphaF(0.25);
  none.setAlpha(0);
  glow.setColorAt(0, full);
  glow.setColorAt(0.5, half);
  glow.setColorAt(1, none);
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), glow);
  p.restore();
}

// Stars of varied brightness and tint; the same seed gives the same sky.
void StarField(QPainter& p, QSize size, int count, uint32_t seed) {
  uint32_t state = seed;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;  // the low bits of this generator repeat quickly
  };
  constexpr unsigned kTints[] = {0xFFFFFF, 0xCCDDFF, 0xFFF4E0, 0xFFE8C8, 0xBFD0FF};
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(next() % static_cast<uint32_t>(size.width()));
    const int y = static_cast<int>(next() % static_cast<uint32_t>(size.height()));
    const unsigned tint = kTints[next() % 5];
    const double brightness = 0.25 + (next() % 1000) / 1000.0 * 0.75;
    p.fillRect(x, y, 1, 1, Scaled(tint, brightness));
    if (brightness > 0.9) Glow(p, QPointF(x + 0.5, y + 0.5), 2.5, Scaled(tint, 0.6).rgb() & 0xFFFFFF);
  }
}

// Metal lit from above: brightest just over its axis, darker to its edges.
QLinearGradient Metal(double axisY, double halfHeight, unsigned rgb) {
  QLinearGradient metal(0, axisY - halfHeight, 0, axisY + halfHeight);
  metal.setColorAt(0, Scaled(rgb, 0.75));
  metal.setColorAt(0.4, Scaled(rgb, 1.12));
  metal.setColorAt(1, Scaled(rgb, 0.25));
  return metal;
}

// The word "Qeb" with serifed stems and the open mouth of the "e"; the hint text of
// the main window covers the top 113 rows of the picture, so the letters start lower.
void PaintLettering(QPainter& p, const QBrush& brush) {
  p.fillPath(Ring(150, 265, 98, 125, 56, 92), brush);
  p.fillPath(Stroke({200, 360}, {255, 418}, 26), brush);
  // The "e": its bar, and a ring open at the lower right from the bar to 0.7 radians
  // below it.
  p.save();
  p.setClipRect(QRectF(0, 296, 650, 18), Qt::IntersectClip);
  p.fillPath(Ellipse(345, 310, 70, 80), brush);
  p.restore();
  const double outerMouth = EllipseAngle(70, 80, 0.7), innerMouth = EllipseAngle(40, 52, 0.7);
  p.fillPath(RingPart({345, 310}, {70, 80}, {40, 52}, 0, 360 + outerMouth, 360 + innerMouth, 0), brush);
  // The "b": a stem with its serif, and the bowl to the right of the stem.
  p.fillRect(QRectF(455, 140, 40, 250), brush);
  p.fillRect(QRectF(437, 140, 18, 14), brush);
  const double outerCut = std::acos(-40.0 / 75) * 180 / std::numbers::pi;
  const double innerCut = std::acos(-40.0 / 42) * 180 / std::numbers::pi;
  p.fillPath(RingPart({535, 310}, {75, 80}, {42, 50}, outerCut, -2 * outerCut, -innerCut, innerCut), brush);
}

void Title(QPainter& p, QSize size) {
  StarField(p, size, 260, 0x51ED);
  // A faint orbit with its pair of bodies behind the lettering.
  p.fillPath(Ring(325, 300, 303, 72, 301.5, 70.5), Rgb(0x28406A));
  Sphere(p, {22, 300}, 9, 0x5080FF);
  Sphere(p, {628, 300}, 6, 0xC04830);
  p.save();
  p.setClipRect(QRect(40, 130, 610, 310));  // the shadow stays clear of the hint
  p.translate(5, 5);
  PaintLettering(p, Rgb(0x3A2600));
  p.restore();
  // Pale gold at the top of the letters, deep gold at their feet.
  QLinearGradient gold(0, 140, 0, 430);
  gold.setColorAt(0, Rgb(0xFFEC90));
  gold.setColorAt(0.45, Rgb(0xF0C030));
  gold.setColorAt(1, Rgb(0xA06808));
  PaintLettering(p, gold);
}

void Star(QPainter& p, QSize) {
  Glow(p, {10, 10}, 9.5, 0xFFE890);
  const QPainterPath rays =
      Polygon({{10, 0.5}, {11.3, 8.7}, {19.5, 10}, {11.3, 11.3}, {10, 19.5}, {8.7, 11.3}, {0.5, 10}, {8.7, 8.7}});
  QRadialGradient white(QPointF(10, 10), 9);
  white.setColorAt(0, Rgb(0xFFFFFF));
  white.setColorAt(1, Rgb(0xFFC840));
  p.fillPath(rays, white);
}

// A line of text in a plain sans face, centred on x, its top at y.
void Caption(QPainter& p, const QString& text, int pixelSize, double y, unsigned rgb, double width) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize / 6.0);
  p.setFont(font);
  p.setPen(Rgb(rgb));
  p.drawText(QRectF(0, y, width, pixelSize * 1.4), Qt::AlignHCenter | Qt::AlignTop, text);
}

void Poster(QPainter& p, QSize size) {
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, Rgb(0x000000));
  sky.setColorAt(1, Rgb(0x0A0A2C));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  StarField(p, size, 380, 0xC0FFEE);

  // Where the ships are going: the two suns of Alpha Centauri and faint red Proxima.
  Glow(p, {345, 125}, 34, 0xFFE070);
  Glow(p, {372, 112}, 22, 0xFFA850);
  Glow(p, {300, 95}, 8, 0xFF5030);
  p.fillPath(Ellipse(345.5, 125.5, 3.5, 3.5), Rgb(0xFFFFF0));
  p.fillPath(Ellipse(372.5, 112.5, 2.5, 2.5), Rgb(0xFFF0D0));
  Caption(p, "ALPHA CENTAURI", 21, 44, 0xF0C040, size.width());

  // The starship: engine plume, spun habitat ring, hull with radiators and a dust shield.
  Glow(p, {34, 255}, 30, 0x90C0FF);
  QLinearGradient plume(44, 0, 0, 0);
  plume.setColorAt(0, Rgb(0xC0E0FF));
  plume.setColorAt(1, Rgb(0x102040));
  p.fillPath(Polygon({{44, 240}, {0, 250}, {0, 260}, {44, 270}}), plume);
  Glow(p, {42, 255}, 12, 0xFFFFFF);
  const QPainterPath ring = Ring(180, 255, 15, 80, 9, 71);
  QLinearGradient ringShade(165, 0, 195, 0);
  ringShade.setColorAt(0, Scaled(0xA8B0C0, 0.6));
  ringShade.setColorAt(1, Scaled(0xA8B0C0, 1.1));
  p.save();
  p.setClipRect(QRectF(0, 0, 180, 625));  // the far half of the ring, behind the hull
  p.fillPath(ring, ringShade);
  p.restore();
  p.fillRect(QRectF(178, 176, 4, 67), Rgb(0x707884));
  p.fillRect(QRectF(178, 267, 4, 67), Rgb(0x707884));
  // Radiators in stripes 6 pixels wide.
  QLinearGradient stripes(0, 0, 12, 0);
  stripes.setSpread(QGradient::RepeatSpread);
  stripes.setColorAt(0, Rgb(0x6A2E1A));
  stripes.setColorAt(0.499, Rgb(0x6A2E1A));
  stripes.setColorAt(0.5, Rgb(0x8A4A2A));
  stripes.setColorAt(1, Rgb(0x8A4A2A));
  p.fillPath(Polygon({{240, 243}, {320, 243}, {305, 208}, {255, 208}}), stripes);
  p.fillPath(Polygon({{240, 267}, {320, 267}, {305, 302}, {255, 302}}), stripes);
  p.fillRect(QRectF(90, 243, 271, 24), Metal(255, 12, 0xC8CCD4));
  p.fillPath(Polygon({{360, 243}, {405, 255}, {360, 267}}), Metal(255, 12, 0xC8CCD4));
  p.fillPath(Ellipse(362, 255, 5, 26), Metal(255, 26, 0x9098A8));
  p.fillPath(Polygon({{90, 241}, {62, 234}, {62, 276}, {90, 269}}), Metal(255, 21, 0x8890A0));
  p.fillPath(Polygon({{62, 244}, {44, 234}, {44, 276}, {62, 266}}), Rgb(0x505860));
  for (int x = 200; x <= 350; x += 12) p.fillRect(x, 251, 3, 3, Rgb(0xFFE070));
  p.setClipRect(QRectF(180, 0, 265, 625));  // the near half, in front
  p.fillPath(ring, ringShade);
  p.setClipping(false);

  // A saucer-shaped lander with its glass dome and rim lights.
  Glow(p, {130, 458}, 26, 0x4070FF);
  p.fillPath(Ellipse(130, 440, 72, 15), Metal(440, 15, 0xC8CCD4));
  QLinearGradient glass(0, 410, 0, 436);
  glass.setColorAt(0, Rgb(0xD0E8FF));
  glass.setColorAt(1, Rgb(0x5080C0));
  p.setClipRect(QRectF(0, 0, 445, 436));  // the dome sits on the saucer
  p.fillPath(Ellipse(130, 432, 28, 22), glass);
  p.setClipping(false);
  for (int i = -2; i <= 2; ++i) p.fillPath(Ellipse(130 + i * 26, 444, 2.2, 2.2), Rgb(i % 2 == 0 ? 0xFFE060 : 0x60FFE0));

  // A light sail towing its small payload.
  p.setPen(QPen(Rgb(0xA0A0A0), 1.2));
  for (QPointF corner : {QPointF(268, 372), QPointF(388, 360), QPointF(400, 468), QPointF(282, 480)})
    p.drawLine(corner, QPointF(342, 530));
  p.setPen(Qt::NoPen);
  QLinearGradient sail(268, 360, 383, 475);
  sail.setColorAt(0, Rgb(0xF0E0A0));
  sail.setColorAt(1, Rgb(0x9C8450));
  p.fillPath(Polygon({{268, 372}, {388, 360}, {400, 468}, {282, 480}}), sail);
  p.fillPath(Ellipse(342, 535, 9, 6), Metal(535, 6, 0xB0B4BC));

  // The site's address along the foot, above the "visit" button that hides the last rows.
  Caption(p, QString::fromStdString(designs::SiteAddress()), 15, 588, 0x9FB8FF, size.width());
}

void PlanetIcon(QPainter& p, QSize) {
  const QPainterPath planet = Ellipse(16, 16, 14.5, 14.5);
  p.setClipPath(planet);
  p.fillPath(planet, Rgb(0x2A6FD0));
  QPainterPath land = Ellipse(11, 12, 5, 3.5);
  land.addEllipse(QPointF(20, 20), 4, 6);
  land.addEllipse(QPointF(21, 9), 3, 2);
  land.setFillRule(Qt::WindingFill);
  p.fillPath(land, Rgb(0x3C9A40));
  p.fillPath(Stroke({6, 19}, {14, 22}, 2.4), Rgb(0xF0F0F0));
  // Light from the upper left over the whole ball.
  QRadialGradient shade(QPointF(16, 16), 14.5, QPointF(10, 9));
  shade.setColorAt(0, QColor(255, 255, 255, 40));
  shade.setColorAt(0.6, QColor(0, 0, 0, 40));
  shade.setColorAt(1, QColor(0, 0, 0, 190));
  p.fillPath(planet, shade);
}

void RingedPlanetIcon(QPainter& p, QSize) {
  // The ring, tilted up to the right, with a gap; its far half behind the planet,
  // its near half in front.
  QPainterPath ring = Ellipse(0, 0, 15.5, 5.2);
  ring.addEllipse(QPointF(0, 0), 13.8, 4.5);
  ring.addEllipse(QPointF(0, 0), 13.1, 4.2);
  ring.addEllipse(QPointF(0, 0), 11.5, 3.6);
  ring.setFillRule(Qt::OddEvenFill);
  QTransform tilt;
  tilt.translate(16, 16);
  tilt.rotateRadians(-0.4);
  const QColor ringColour = Rgb(0xD8CCA0);
  auto ringHalf = [&](double top) {
    p.save();
    p.setTransform(tilt);
    p.setClipRect(QRectF(-20, top, 40, 20));
    p.fillPath(ring, ringColour);
    p.restore();
  };
  ringHalf(-20);
  QLinearGradient bands(0, 6, 0, 26);
  for (int i = 0; i <= 6; ++i) bands.setColorAt(i / 6.0, Rgb(i % 2 ? 0xB08850 : 0xE0C080));
  p.fillPath(Ellipse(16, 16, 9.5, 9.5), bands);
  QRadialGradient shade(QPointF(16, 16), 9.5, QPointF(12, 12));
  shade.setColorAt(0, QColor(255, 255, 255, 30));
  shade.setColorAt(1, QColor(0, 0, 0, 170));
  p.fillPath(Ellipse(16, 16, 9.5, 9.5), shade);
  ringHalf(0);
}

}  // namespace

QImage PaintPicture(const std::string& id) {
  struct Entry {
    const char* id;
    bool opaque;  // the icons are clear around their planet
    void (*paint)(QPainter&, QSize);
  };
  static constexpr Entry kPictures[] = {{"title", true, Title},
                                        {"star", true, Star},
                                        {"poster", true, Poster},
                                        {"planet", false, PlanetIcon},
                                        {"ringed", false, RingedPlanetIcon}};
  const panel::PictureSize size = panel::PictureSizeById(id);
  for (const Entry& e : kPictures) {
    if (id != e.id || size.width <= 0 || size.height <= 0) continue;
    // An opaque picture in the format a window shows it in, so it is not converted.
    QImage image(size.width, size.height, e.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(e.opaque ? Qt::black : Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    e.paint(p, image.size());
    p.end();
    return image;
  }
  return {};
}

}  // namespace qtview
