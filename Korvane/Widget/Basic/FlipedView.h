#pragma once

#include <QWidget>

namespace korvane {

// A view whose origin is its top-left corner. Every Qt widget already has that origin;
// the class remains for the screens that name it.
class FlipedView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool isFlipped() const { return true; }
};

} // namespace korvane
