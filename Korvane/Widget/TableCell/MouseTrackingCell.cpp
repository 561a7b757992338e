#include "Widget/TableCell/MouseTrackingCell.h"

namespace korvane {

void MouseTrackingCell::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Over the whole cell rather than the region being repainted: Qt often repaints only
    // the part under a child that changed, which must not shrink the area.
    setupTrackingArea(this, rect());
}

} // namespace korvane
