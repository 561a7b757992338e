#pragma once

#include <QWidget>

namespace korvane {

// The translucent blue cover shown over a list row while it is hovered or selected.
class CoverBox : public QWidget {
    Q_OBJECT
public:
    explicit CoverBox(QWidget* parent = nullptr);
};

} // namespace korvane
