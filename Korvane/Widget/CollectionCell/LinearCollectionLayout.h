#pragma once
// The page layout of the parameter screen, without widgets: items of one fixed width in
// rows, left to right, as many per row as the width allows; every row as tall as its
// tallest item; sections with their own insets and spacings and optional header and
// footer heights. The frames of one pass are kept until the next.
//
// With a width of 940, insets left 10 and right 0, spacing 10 and item width 300 a section
// has 3 columns at x = 10, 320 and 630. A width too narrow for one item still gives one
// column. A new pass is needed only when a width change changes a section's column count.
//
// (A virtualised view would also group the frames into blocks for rectangle queries; the
// page places real widgets, so every frame is used and no such index is kept.)

#include <QList>
#include <QMarginsF>
#include <QRectF>

#include <optional>

namespace korvane {

struct LinearSection {
    QList<qreal> itemHeights;
    // Each falls back to the layout's own value when absent.
    std::optional<QMarginsF> insets;
    std::optional<qreal> rowSpacing;
    std::optional<qreal> columnSpacing;
    std::optional<qreal> headerHeight;
    std::optional<QMarginsF> headerInsets;
    std::optional<qreal> footerHeight;
    std::optional<QMarginsF> footerInsets;
};

class LinearCollectionLayout {
public:
    explicit LinearCollectionLayout(qreal itemWidth = 0) : m_itemWidth(itemWidth) {}

    qreal itemWidth() const { return m_itemWidth; }
    void setItemWidth(qreal width) { m_itemWidth = width; }
    // Fallbacks of every section (QMarginsF: left, top, right, bottom).
    QMarginsF sectionInsets;
    QMarginsF headerInsets;
    QMarginsF footerInsets;
    qreal headerHeight = 0;
    qreal footerHeight = 0;
    qreal rowSpacing = 10;
    qreal columnSpacing = 10;

    // Columns of a section for a width: ⌊(W − left − right + spacing) / (itemWidth + spacing)⌋,
    // at least 1.
    int columnCount(qreal width, const LinearSection& section) const;

    // One pass: every frame for this width.
    void prepare(qreal width, const QList<LinearSection>& sections);

    qreal contentHeight() const { return m_contentHeight; }
    qreal collectionWidth() const { return m_collectionWidth; }
    QList<int> columnCounts() const { return m_columnCounts; }
    // The frame of an item, header or footer of the last pass; none when it made none.
    std::optional<QRectF> itemFrame(int section, int item) const;
    std::optional<QRectF> headerFrame(int section) const;
    std::optional<QRectF> footerFrame(int section) const;

    // Whether going from the last pass's width to newWidth changes a column count (a
    // change of height alone never does).
    bool needsRelayout(qreal newWidth, const QList<LinearSection>& sections) const;
    bool needsRelayout(qreal oldWidth, qreal newWidth, const QList<LinearSection>& sections) const;

private:
    QMarginsF insetsOf(const LinearSection& s) const { return s.insets.value_or(sectionInsets); }
    qreal columnSpacingOf(const LinearSection& s) const { return s.columnSpacing.value_or(columnSpacing); }

    qreal m_itemWidth = 0;
    qreal m_contentHeight = 0;
    qreal m_collectionWidth = 0;
    QList<int> m_columnCounts;
    QList<QList<QRectF>> m_itemFrames;
    QList<std::optional<QRectF>> m_headerFrames;
    QList<std::optional<QRectF>> m_footerFrames;
};

} // namespace korvane
