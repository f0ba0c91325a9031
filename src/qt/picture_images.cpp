#include "qt/picture_images.h"

#include <QHash>
#include <QPixmap>

#include "qt/picture_painting.h"

namespace qtview {

QImage PictureImage(const std::string& id) {
  // Only the thread of the windows asks for pictures.
  static QHash<QString, QImage> painted;
  const QString key = QString::fromStdString(id);
  auto it = painted.find(key);
  if (it == painted.end()) it = painted.insert(key, PaintPicture(id));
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
