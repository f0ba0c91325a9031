#include "qt/covering.h"

#include <QObject>
#include <QRegion>

namespace qtview {

namespace {

// Paints every pixel of its rectangle, as Qt itself takes it.
bool Opaque(const QWidget& widget) {
  return widget.testAttribute(Qt::WA_OpaquePaintEvent) || widget.autoFillBackground();
}

qint64 Area(const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); }

qint64 Area(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& r : region) area += Area(r);
  return area;
}

}  // namespace

double UncoveredShare(const QWidget& widget) {
  // In the coordinates of the level reached: what the containers let show of the widget
  // (a rectangle, as each container clips it to its own), and what of that no opaque
  // widget above covers, worked out only once one does (most lie under none).
  QRect inside = widget.rect();
  QRegion showing;
  bool covered = false;
  for (const QWidget* level = &widget; !level->isWindow() && level->parentWidget() != nullptr;
       level = level->parentWidget()) {
    const QWidget& container = *level->parentWidget();
    inside = inside.translated(level->pos()) & container.rect();
    if (covered) showing = showing.translated(level->pos()) & container.rect();
    if (inside.isEmpty()) return 1.0;
    // Qt stacks a container's children in their order: the later lie above.
    const QObjectList& siblings = container.children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size(); ++i) {
      if (!siblings.at(i)->isWidgetType()) continue;
      const auto& above = *static_cast<const QWidget*>(siblings.at(i));
      if (above.isHidden() || above.isWindow() || !above.geometry().intersects(inside) || !Opaque(above)) continue;
      if (!covered) {
        showing = inside;
        covered = true;
      }
      showing -= above.geometry();
    }
  }
  return covered ? static_cast<double>(Area(showing)) / static_cast<double>(Area(inside)) : 1.0;
}

}  // namespace qtview
