#pragma once
// A cover cell whose cover also marks the selection: drawn over the cell's children, shown
// while the pointer is over the cell or while the cell is selected.

#include "Widget/TableCell/CoverCell.h"

namespace korvane {

class SelectableCoverCell : public CoverCell {
    Q_OBJECT

public:
    using CoverCell::CoverCell;

    bool isSelected() const { return m_isSelected; }
    // Shows the cover exactly while selected (or hovered).
    void setIsSelected(bool selected);

    void mouseEntered(const QPointF& location) override;
    void mouseExited(const QPointF& location) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_isSelected = false;
};

} // namespace korvane
