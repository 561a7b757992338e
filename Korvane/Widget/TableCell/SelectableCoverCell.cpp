/*
 * Shows the cover for hover and selection alike, raising it above its siblings on entry and
 * resize.
 */
#include "Widget/TableCell/SelectableCoverCell.h"

namespace korvane {

void SelectableCoverCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    m_coverView->setVisible(selected);
}

void SelectableCoverCell::mouseEntered(const QPointF&)
{
    m_coverView->show();
    m_coverView->raise();
}

void SelectableCoverCell::mouseExited(const QPointF&)
{
    // Selection outlasts the hover: a selected cell keeps its cover.
    if (!m_isSelected)
        m_coverView->hide();
}

void SelectableCoverCell::resizeEvent(QResizeEvent* event)
{
    CoverCell::resizeEvent(event);
    m_coverView->raise();
}

} // namespace korvane
