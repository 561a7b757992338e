#pragma once
// A hover-aware list cell with a cover over its whole area: hidden at first and when the
// cell is reused, shown while the pointer is over the cell, and kept under the cell's
// other children.

#include "Widget/Basic/CoverBox.h"
#include "Widget/TableCell/MouseTrackingCell.h"

#include <QPointer>

namespace korvane {

class CoverCell : public MouseTrackingCell {
    Q_OBJECT

public:
    explicit CoverCell(QWidget* parent = nullptr);

    void prepareForReuse();
    void mouseEntered(const QPointF& location) override;
    void mouseExited(const QPointF& location) override;

    CoverBox* coverView() const { return m_coverView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

    QPointer<CoverBox> m_coverView;
};

} // namespace korvane
