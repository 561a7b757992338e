/*
 * Toggles one child, made hidden in the constructor, from the hover callbacks and on reuse.
 */
#include "Widget/TableCell/CoverCell.h"

namespace korvane {

CoverCell::CoverCell(QWidget* parent) : MouseTrackingCell(parent)
{
    m_coverView = new CoverBox(this);
    m_coverView->hide();
}

void CoverCell::prepareForReuse()
{
    m_coverView->hide();
}

void CoverCell::mouseEntered(const QPointF&)
{
    m_coverView->show();
}

void CoverCell::mouseExited(const QPointF&)
{
    m_coverView->hide();
}

void CoverCell::resizeEvent(QResizeEvent* event)
{
    MouseTrackingCell::resizeEvent(event);
    m_coverView->setGeometry(rect());
    // Lowered again at each resize, so that the cell's content stays drawn over it.
    m_coverView->lower();
}

} // namespace korvane
