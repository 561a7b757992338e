/*
 * Computes where items, headers and footers go for a given width, using numbers only. prepare()
 * walks the sections once from top to bottom, with m_contentHeight as the running vertical
 * position, and stores one entry per section in each list. The frame lookups and the shorter
 * needsRelayout() read what that pass left behind, so prepare() has to come first and its results
 * hold until the next call.
 */
#include "Widget/CollectionCell/LinearCollectionLayout.h"

#include <cmath>

namespace korvane {

int LinearCollectionLayout::columnCount(qreal width, const LinearSection& section) const
{
    const QMarginsF insets = insetsOf(section);
    const qreal spacing = columnSpacingOf(section);
    const qreal step = m_itemWidth + spacing;
    // Guards the division below against a zero or negative step.
    if (step <= 0)
        return 1;
    // n items have only n - 1 gaps, so one spacing is added to the width. With item width 300,
    // spacing 10 and no insets, a width of 610 gives 620 / 310 = 2 columns; without the addition
    // it would give 1.
    const qreal count = std::trunc((width - insets.left() - insets.right() + spacing) / step);
    // A width below one item still shows every item, one a row.
    return count < 1 ? 1 : int(count);
}

void LinearCollectionLayout::prepare(qreal width, const QList<LinearSection>& sections)
{
    m_contentHeight = 0;
    m_collectionWidth = width;
    m_columnCounts.clear();
    m_itemFrames.clear();
    m_headerFrames.clear();
    m_footerFrames.clear();

    for (const LinearSection& s : sections) {
        const int columns = columnCount(width, s);
        m_columnCounts << columns;
        const qreal rowSpace = s.rowSpacing.value_or(rowSpacing);
        const qreal columnSpace = columnSpacingOf(s);
        const QMarginsF insets = insetsOf(s);
        const qreal header = s.headerHeight.value_or(headerHeight);
        const QMarginsF headerIn = s.headerInsets.value_or(headerInsets);

        // The top inset counts even when there is no header, while the bottom inset is added only
        // below a real one. The footer follows the same rule.
        m_contentHeight += headerIn.top();
        if (header > 0) {
            const QRectF frame(headerIn.left(), m_contentHeight, width - headerIn.left() - headerIn.right(),
                               header);
            m_headerFrames << frame;
            m_contentHeight = frame.bottom() + headerIn.bottom();
        } else {
            // An empty entry keeps the list index equal to the section index, which headerFrame()
            // depends on.
            m_headerFrames << std::nullopt;
        }

        const qreal top = m_contentHeight + insets.top();
        m_contentHeight = top;
        QList<qreal> rowBottoms; // per row: where the next row starts
        QList<QRectF> frames;
        for (int i = 0; i < s.itemHeights.size(); ++i) {
            const int row = i / columns;
            const int column = i % columns;
            const qreal x = column * (m_itemWidth + columnSpace) + insets.left();
            // Items in a row share one y, taken from the finished row above, whose value already
            // includes the row spacing.
            const qreal y = row == 0 ? top : rowBottoms.at(row - 1);
            const QRectF frame(x, y, m_itemWidth, s.itemHeights.at(i));
            frames << frame;
            const qreal next = frame.bottom() + rowSpace;
            // The first item of a row appends an entry and later ones can only raise it. Heights
            // 40, 70 and 50 from top 0 with spacing 10 give 50, then 80, then 80, so the next row
            // starts at 80.
            if (row < rowBottoms.size())
                rowBottoms[row] = qMax(rowBottoms.at(row), next);
            else
                rowBottoms << next;
            // Includes the spacing after the last row, so a footer starts below that gap.
            m_contentHeight = rowBottoms.at(row);
        }
        m_itemFrames << frames;

        const qreal footer = s.footerHeight.value_or(footerHeight);
        const QMarginsF footerIn = s.footerInsets.value_or(footerInsets);
        m_contentHeight += footerIn.top();
        if (footer > 0) {
            const QRectF frame(footerIn.left(), m_contentHeight, width - footerIn.left() - footerIn.right(),
                               footer);
            m_footerFrames << frame;
            m_contentHeight = frame.bottom() + footerIn.bottom();
        } else {
            m_footerFrames << std::nullopt;
        }
    }
}

std::optional<QRectF> LinearCollectionLayout::itemFrame(int section, int item) const
{
    // An index outside the last pass, or any index before the first one, gives no frame.
    if (section < 0 || section >= m_itemFrames.size() || item < 0 || item >= m_itemFrames.at(section).size())
        return std::nullopt;
    return m_itemFrames.at(section).at(item);
}

std::optional<QRectF> LinearCollectionLayout::headerFrame(int section) const
{
    return section >= 0 && section < m_headerFrames.size() ? m_headerFrames.at(section) : std::nullopt;
}

std::optional<QRectF> LinearCollectionLayout::footerFrame(int section) const
{
    return section >= 0 && section < m_footerFrames.size() ? m_footerFrames.at(section) : std::nullopt;
}

bool LinearCollectionLayout::needsRelayout(qreal newWidth, const QList<LinearSection>& sections) const
{
    return needsRelayout(m_collectionWidth, newWidth, sections);
}

bool LinearCollectionLayout::needsRelayout(qreal oldWidth, qreal newWidth,
                                           const QList<LinearSection>& sections) const
{
    for (const LinearSection& s : sections) {
        // An item's x depends on its column, not on the width, so only the counts are compared.
        // With item width 300, spacing 10 and no insets, going from 620 to 900 stays at 2 columns,
        // while 920 gives 930 / 310 = 3 and returns true.
        if (columnCount(oldWidth, s) != columnCount(newWidth, s))
            return true;
    }
    return false;
}

} // namespace korvane
