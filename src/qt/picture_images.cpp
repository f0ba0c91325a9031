#include "qt/picture_images.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace qtview {

namespace {

// Until the project's own pixel pictures are wired in, each picture is drawn here at
// its design size, so layouts and pointers already look as they will.
QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawTitle() {
  QImage image(650, 440, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(0, 120, 0, 300);
  gold.setColorAt(0, QColor(0xFF, 0xE0, 0x80));
  gold.setColorAt(0.5, QColor(0xE0, 0xA0, 0x30));
  gold.setColorAt(1, QColor(0x80, 0x50, 0x10));
  QFont font("DejaVu Serif");
  font.setPixelSize(170);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QPen(QBrush(gold), 1));
  p.drawText(QRect(0, 60, 650, 260), Qt::AlignCenter, "QEB");
  font.setPixelSize(26);
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor(0xC0, 0x90, 0x40));
  p.drawText(QRect(0, 320, 650, 60), Qt::AlignCenter, "binary pair simulator");
  return image;
}

QImage DrawPoster() {
  QImage image(445, 625, QImage::Format_RGB32);
  image.fill(QColor(0x00, 0x00, 0x10));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A fixed scatter of stars, the same on every run.
  unsigned seed = 12345;
  for (int i = 0; i < 300; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 445);
    seed = seed * 1103515245u + 12345u;
    const int y = static_cast<int>((seed >> 8) % 625);
    const int shade = 0x60 + static_cast<int>((seed >> 4) % 0x9F);
    image.setPixel(x, y, qRgb(shade, shade, shade));
  }
  // A slender starship.
  p.setPen(Qt::NoPen);
  QLinearGradient hull(150, 0, 300, 0);
  hull.setColorAt(0, QColor(0x60, 0x70, 0x80));
  hull.setColorAt(0.5, QColor(0xD0, 0xD8, 0xE0));
  hull.setColorAt(1, QColor(0x50, 0x58, 0x60));
  p.setBrush(hull);
  p.drawPolygon(QPolygon({{222, 90}, {250, 250}, {250, 470}, {290, 520}, {155, 520}, {195, 470}, {195, 250}}));
  QRadialGradient flame(222, 540, 40);
  flame.setColorAt(0, QColor(0xFF, 0xFF, 0xC0));
  flame.setColorAt(1, QColor(0x40, 0x80, 0xFF, 0));
  p.setBrush(flame);
  p.drawEllipse(QPointF(222, 545), 40, 40);
  QFont font("DejaVu Sans");
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0xC0, 0xD0, 0xFF));
  p.drawText(QRect(0, 20, 445, 40), Qt::AlignCenter, "To Alpha Centauri");
  font.setPixelSize(14);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(0, 585, 445, 30), Qt::AlignCenter, QEB_SITE_ADDRESS);
  return image;
}

QImage DrawBody(int size, QColor light, QColor dark, bool ring) {
  QImage image = Blank(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double c = size / 2.0;
  const double r = ring ? size * 0.28 : size * 0.45;
  if (ring) {
    p.setPen(QPen(QColor(0xC0, 0xA0, 0x70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), size * 0.47, size * 0.16);
  }
  QRadialGradient shade(c - r / 3, c - r / 3, r * 1.4);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QPointF(c, c), r, r);
  if (ring) {
    // The near half of the ring passes in front of the planet.
    p.setPen(QPen(QColor(0xE0, 0xC0, 0x80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c - size * 0.47, c - size * 0.16, size * 0.94, size * 0.32), 180 * 16, 180 * 16);
  }
  return image;
}

QImage Draw(const std::string& id) {
  if (id == "title") return DrawTitle();
  if (id == "poster") return DrawPoster();
  if (id == "planet") return DrawBody(32, QColor(0x80, 0xD0, 0xFF), QColor(0x10, 0x30, 0x80), false);
  if (id == "ringed") return DrawBody(32, QColor(0xFF, 0xE0, 0xA0), QColor(0x80, 0x50, 0x20), true);
  if (id == "star") return DrawBody(20, QColor(0xFF, 0xFF, 0xE0), QColor(0xFF, 0xA0, 0x00), false);
  return {};
}

}  // namespace

QImage PictureImage(const std::string& id) {
  static QHash<QString, QImage> cache;
  const QString key = QString::fromStdString(id);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, Draw(id));
  return *it;
}

QCursor PointerCursor(forms::Pointer pointer) {
  const char* id = nullptr;
  switch (pointer) {
    case forms::Pointer::Planet: id = "planet"; break;
    case forms::Pointer::RingedPlanet: id = "ringed"; break;
    case forms::Pointer::Default: return QCursor(Qt::ArrowCursor);
  }
  const QImage image = PictureImage(id);
  // An icon used as a pointer points with its centre.
  return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}

QIcon PlanetIcon() { return QIcon(QPixmap::fromImage(PictureImage("planet"))); }

}  // namespace qtview
