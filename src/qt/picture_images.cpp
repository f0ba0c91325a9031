#include "qt/picture_images.h"

#include <QHash>
#include <QPixmap>
#include <cstring>

#include "panel/pictures.h"

namespace qtview {

namespace {

// The project's pictures are 0xAARRGGBB, not premultiplied: Qt's ARGB32 exactly.
QImage ToQImage(const panel::Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
    return {};
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  const size_t rowBytes = static_cast<size_t>(picture.width) * sizeof(uint32_t);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y), picture.pixels.data() + static_cast<size_t>(y) * picture.width, rowBytes);
  return image;
}

}  // namespace

QImage PictureImage(const std::string& id) {
  // Each picture is drawn once and kept.
  static QHash<QString, QImage> cache;
  const QString key = QString::fromStdString(id);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, ToQImage(panel::PictureById(id)));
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
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  // An icon used as a pointer points with its centre.
  return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}

QIcon PlanetIcon() { return QIcon(QPixmap::fromImage(PictureImage("planet"))); }

}  // namespace qtview
