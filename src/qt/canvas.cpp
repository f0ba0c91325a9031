#include "qt/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "forms/surface.h"

namespace qtview {

using forms::Surface;

namespace {

// More separate changed areas than this are repainted as the one box around them all:
// a region of many rectangles costs more to paint than the pixels it saves.
constexpr int kMostAreas = 256;

}  // namespace

Canvas::Canvas(forms::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface), image_(Surface::kWidthPx, Surface::kHeightPx, QImage::Format_RGB32) {
  setGeometry(0, 0, Surface::kWidthPx, Surface::kHeightPx);
  // Every pixel is painted from the image: nothing to clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  for (int y = 0; y < Surface::kHeightPx; ++y) CopyRow(y, 0, Surface::kWidthPx);
  surface_.ClearDirty();
}

void Canvas::CopyRow(int y, int left, int right) {
  const forms::Color* from = surface_.Pixels() + static_cast<size_t>(y) * Surface::kWidthPx;
  auto* to = reinterpret_cast<uint32_t*>(image_.scanLine(y));
  // The surface keeps 0xRRGGBB; the image wants the alpha byte set as well.
  for (int x = left; x < right; ++x) to[x] = 0xFF000000u | (from[x] & 0xFFFFFFu);
}

void Canvas::Refresh() {
  const forms::Region box = surface_.Dirty();
  if (box.Empty()) return;
  // Rows changed one after another make one area, as wide as their changes together.
  QRegion changed;
  QRect area;
  int areas = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    const forms::Span span = surface_.DirtySpan(y);
    if (span.Empty()) {
      if (!area.isNull()) {
        changed += area;
        area = QRect();
        ++areas;
      }
      continue;
    }
    CopyRow(y, span.left, span.right);
    area |= QRect(span.left, y, span.right - span.left, 1);
  }
  if (!area.isNull()) {
    changed += area;
    ++areas;
  }
  surface_.ClearDirty();
  if (areas > kMostAreas) {
    update(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
  } else {
    update(changed);
  }
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // On a high-density screen each dot becomes a crisp block of device pixels, not a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRect& area : event->region()) painter.drawImage(area, image_, area);
}

}  // namespace qtview
