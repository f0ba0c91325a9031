#include "qt/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "forms/surface.h"

namespace qtview {

using forms::Surface;

Canvas::Canvas(forms::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), image_(Surface::kWidthPx, Surface::kHeightPx, QImage::Format_RGB32) {
  setGeometry(0, 0, Surface::kWidthPx, Surface::kHeightPx);
  // Every pixel is painted from the image: nothing to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  CopyRegion(0, 0, Surface::kWidthPx, Surface::kHeightPx);
}

void Canvas::CopyRegion(int left, int top, int right, int bottom) {
  left = std::clamp(left, 0, Surface::kWidthPx);
  right = std::clamp(right, left, Surface::kWidthPx);
  top = std::clamp(top, 0, Surface::kHeightPx);
  bottom = std::clamp(bottom, top, Surface::kHeightPx);
  const forms::Color* pixels = surface_.Pixels();
  for (int y = top; y < bottom; ++y) {
    const forms::Color* from = pixels + static_cast<size_t>(y) * Surface::kWidthPx;
    auto* to = reinterpret_cast<uint32_t*>(image_.scanLine(y));
    // The surface keeps 0xRRGGBB; the image wants the alpha byte set as well.
    for (int x = left; x < right; ++x) to[x] = 0xFF000000u | (from[x] & 0xFFFFFFu);
  }
}

void Canvas::Refresh() {
  const forms::Region dirty = surface_.TakeDirty();
  if (dirty.Empty()) return;
  CopyRegion(dirty.left, dirty.top, dirty.right, dirty.bottom);
  update(QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top));
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // On a high-density screen each dot becomes a crisp block of device pixels, not a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect area = event->rect();
  painter.drawImage(area, image_, area);
}

}  // namespace qtview
