/*
 * Keeps item widgets in sections, with a parallel list of their heights, and turns what the layout
 * object computes into geometry. setSections() replaces the lists; it, reload() and some resizes
 * end in place(), which prepares the layout for the current width before it asks for frames.
 * m_known remembers widgets across calls so that those left out of a new set can be hidden.
 */
#include "Widget/CollectionCell/LinearCollectionView.h"

#include <QResizeEvent>

namespace korvane {

LinearCollectionView::LinearCollectionView(qreal itemWidth, QWidget* parent)
    : QWidget(parent), m_layout(itemWidth)
{
}

void LinearCollectionView::setSections(const QList<QList<Entry>>& sections)
{
    m_widgets.clear();
    m_heights.clear();
    QList<QWidget*> shown;
    for (const QList<Entry>& section : sections) {
        QList<QPointer<QWidget>> widgets;
        QList<qreal> heights;
        for (const Entry& e : section) {
            // A null widget is skipped in both lists, so item indexes count only real widgets and
            // agree between m_widgets, m_heights and the layout.
            if (!e.widget)
                continue;
            if (e.widget->parentWidget() != this)
                e.widget->setParent(this);
            if (!m_known.contains(e.widget))
                m_known << e.widget;
            widgets << e.widget;
            heights << e.height;
            shown << e.widget;
        }
        // An empty section is kept, which keeps section numbers the same as the caller's.
        m_widgets << widgets;
        m_heights << heights;
    }
    for (const QPointer<QWidget>& w : std::as_const(m_known)) {
        if (w && !shown.contains(w.data()))
            w->hide();
    }
    place();
}

QList<QList<LinearCollectionView::Entry>> LinearCollectionView::sections() const
{
    QList<QList<Entry>> out;
    for (int s = 0; s < m_widgets.size(); ++s) {
        QList<Entry> section;
        for (int i = 0; i < m_widgets.at(s).size(); ++i)
            section << Entry{m_widgets.at(s).at(i).data(), m_heights.at(s).at(i)};
        out << section;
    }
    return out;
}

void LinearCollectionView::reload()
{
    place();
}

QList<LinearSection> LinearCollectionView::layoutSections() const
{
    QList<LinearSection> out;
    for (const QList<qreal>& heights : m_heights) {
        LinearSection s;
        s.itemHeights = heights;
        out << s;
    }
    return out;
}

void LinearCollectionView::place()
{
    ++m_passes;
    m_layout.prepare(width(), layoutSections());
    for (int s = 0; s < m_widgets.size(); ++s) {
        for (int i = 0; i < m_widgets.at(s).size(); ++i) {
            QWidget* w = m_widgets.at(s).at(i);
            const auto frame = m_layout.itemFrame(s, i);
            if (!w || !frame)
                continue;
            // Right to left the frame is mirrored within the width: in a view 400 wide, a frame at
            // x 10 and 100 wide has right() 109, so its left becomes 400 - 109 - 1 = 290.
            QRect placed = frame->toRect();
            // Right to left: the first column is the rightmost one.
            if (layoutDirection() == Qt::RightToLeft)
                placed.moveLeft(width() - placed.right() - 1);
            w->setGeometry(placed);
            w->show();
        }
    }
    // Rounded up so that the last fraction of a pixel is not cut: 120.4 gives 121.
    setMinimumHeight(int(std::ceil(m_layout.contentHeight())));
    updateGeometry();
}

QSize LinearCollectionView::sizeHint() const
{
    return {int(m_layout.itemWidth() + m_layout.sectionInsets.left()), int(m_layout.contentHeight())};
}

void LinearCollectionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Right to left the columns hang from the right edge, so every width change moves them.
    if (event->size().width() != event->oldSize().width() &&
        (layoutDirection() == Qt::RightToLeft ||
         m_layout.needsRelayout(event->size().width(), layoutSections())))
        place();
}

} // namespace korvane
