#include "qt/picture_images.h"

#include <QHash>
#include <QPixmap>
#include <cstring>
#include <future>
#include <map>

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

// Each picture is drawn once and kept. Only the thread of the windows touches these
// tables.
QHash<QString, QImage>& Drawn() {
  static QHash<QString, QImage> drawn;
  return drawn;
}
// Pictures being drawn on other threads since the start of the program.
std::map<std::string, std::future<panel::Picture>>& Drawing() {
  static std::map<std::string, std::future<panel::Picture>> drawing;
  return drawing;
}

}  // namespace

void StartDrawingPictures() {
  // The title picture alone takes longer to draw than the rest of the start-up's
  // own work; on another core it is ready by the time the window is built.
  for (const char* id : {"title", "poster"}) {
    if (Drawing().count(id) != 0 || Drawn().contains(QString::fromLatin1(id))) continue;
    Drawing()[id] = std::async(std::launch::async, [id] { return panel::PictureById(id); });
  }
}

QImage PictureImage(const std::string& id) {
  const QString key = QString::fromStdString(id);
  auto it = Drawn().find(key);
  if (it == Drawn().end()) {
    auto drawing = Drawing().find(id);
    if (drawing != Drawing().end()) {
      it = Drawn().insert(key, ToQImage(drawing->second.get()));
      Drawing().erase(drawing);
    } else {
      it = Drawn().insert(key, ToQImage(panel::PictureById(id)));
    }
  }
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
