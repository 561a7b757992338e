#pragma once

#include "Widget/Basic/MouseTracking.h"

#include <QWidget>

namespace korvane {

// Base of the hover-aware list cells: every drawing renews the cell's tracking area, so
// a subclass receives mouseEntered and mouseExited over the cell as it is now.
class MouseTrackingCell : public QWidget, public MouseTrackingResponder {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvane
