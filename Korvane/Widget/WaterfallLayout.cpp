/*
 * Places the items of a collection view in equal-width columns, section after section, with
 * optional headers and footers. prepareLayout() asks the view and its delegate for counts, sizes
 * and spacings, walks down the sections with one running top position and stores the resulting
 * frames. The item, supplementary and rectangle queries then answer from those stored frames
 * without asking the delegate again, so they show changed data, fields or width after the next
 * prepareLayout(). The delegate's answers go first, and a missing answer falls back to the
 * layout's own field.
 */
#include "Widget/WaterfallLayout.h"

#include "Extension/Third/ConstraintArrayDSL.h"

#include <Ambrel/Log.h>

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace korvane {

// None and 0 differ: 0 from a delegate leaves the header out even when m_headerHeight is positive,
// while none lets that field decide.
std::optional<qreal> WaterfallLayoutDelegate::headerHeight(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<qreal> WaterfallLayoutDelegate::footerHeight(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<QMarginsF> WaterfallLayoutDelegate::sectionInsets(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<QMarginsF> WaterfallLayoutDelegate::headerInsets(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<QMarginsF> WaterfallLayoutDelegate::footerInsets(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<qreal> WaterfallLayoutDelegate::interitemSpacing(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}
std::optional<qreal> WaterfallLayoutDelegate::columnSpacing(CollectionView*, WaterfallLayout*, int)
{
    return std::nullopt;
}

WaterfallLayout::WaterfallLayout(qreal itemWidth)
    : m_itemWidth(itemWidth), m_sectionInsets(edgeInsetsZero()), m_headerInsets(edgeInsetsZero()),
      m_footerInsets(edgeInsetsZero())
{
}

// Used to cut item heights to whole device pixels. It works without a running QGuiApplication,
// where qGuiApp is null.
qreal WaterfallLayout::screenScaleFactor()
{
    if (qGuiApp) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return screen->devicePixelRatio();
    }
    return 2;
}

// The cast also gives null when the view's delegate does not implement the waterfall interface, so
// callers must test the result.
WaterfallLayoutDelegate* WaterfallLayout::layoutDelegate() const
{
    return m_collectionView ? dynamic_cast<WaterfallLayoutDelegate*>(m_collectionView->delegate()) : nullptr;
}

// The vertical gap between items of one column; columnSpacingFor() gives the horizontal gap
// between columns.
qreal WaterfallLayout::interitemSpacingFor(int section) const
{
    WaterfallLayoutDelegate* d = layoutDelegate();
    auto* self = const_cast<WaterfallLayout*>(this);
    return (d ? d->interitemSpacing(m_collectionView, self, section) : std::nullopt)
        .value_or(m_minimumInteritemSpacing);
}

qreal WaterfallLayout::columnSpacingFor(int section) const
{
    WaterfallLayoutDelegate* d = layoutDelegate();
    auto* self = const_cast<WaterfallLayout*>(this);
    return (d ? d->columnSpacing(m_collectionView, self, section) : std::nullopt)
        .value_or(m_minimumColumnSpacing);
}

QMarginsF WaterfallLayout::sectionInsetsFor(int section) const
{
    WaterfallLayoutDelegate* d = layoutDelegate();
    auto* self = const_cast<WaterfallLayout*>(this);
    return (d ? d->sectionInsets(m_collectionView, self, section) : std::nullopt).value_or(m_sectionInsets);
}

int WaterfallLayout::columnCountForSection(int section) const
{
    if (!m_collectionView)
        return 0;
    const QMarginsF insets = sectionInsetsFor(section);
    const qreal spacing = columnSpacingFor(section);
    const qreal per = m_itemWidth + spacing;
    // n columns need n widths but n - 1 gaps, so one spacing is added before dividing. With width
    // 320, no insets, items of 100 and spacing 10, 330 / 110 gives 3 columns.
    const qreal count = (m_collectionView->bounds().width() - insets.left() - insets.right() + spacing) / per;
    if (!(per > 0) || !std::isfinite(count) || count < 1)
        return 0;
    // The cap comes before the conversion because turning a qreal beyond the range of int into an
    // int is undefined. The fraction is dropped, and the width left over stays empty at the right.
    return int(std::min<qreal>(count, 1e6));
}

void WaterfallLayout::prepareLayout()
{
    // Kept for shouldInvalidateLayoutForBoundsChange(), which compares new bounds with the width
    // of the last pass.
    if (m_collectionView)
        m_collectionWidth = m_collectionView->bounds().width();
    m_columnCounts.clear();
    m_columnHeights.clear();
    m_headerAttributes.clear();
    m_footerAttributes.clear();
    m_allItemAttributes.clear();
    m_sectionItemAttributes.clear();
    m_unionRects.clear();
    if (!m_collectionView)
        return;

    WaterfallLayoutDelegate* delegate = layoutDelegate();
    if (!delegate) {
        if (!m_warnedNoDelegate)
            AM_LOG_WARNING(
                QStringLiteral("waterfall layout without a WaterfallLayoutDelegate places nothing"));
        m_warnedNoDelegate = true;
        return;
    }

    CollectionView* view = m_collectionView;
    const int sections = std::max(0, view->numberOfSections());
    // Column counts are settled for the whole view before the first frame is made, so a pass that
    // gives up here leaves no half-built attributes behind.
    for (int s = 0; s < sections; ++s) {
        const int count = columnCountForSection(s);
        m_columnCounts.append(count);
        m_columnHeights.append(QList<qreal>(count, 0));
        // Items that no column can take cannot be placed; the layout places nothing
        // rather than pretend it had.
        if (count == 0 && view->numberOfItemsInSection(s) > 0) {
            AM_LOG_WARNING(QStringLiteral("waterfall layout narrower than one item; nothing placed"));
            m_columnCounts.clear();
            m_columnHeights.clear();
            return;
        }
    }

    const qreal width = view->bounds().width();
    const qreal scale = screenScaleFactor();
    qreal top = 0;
    for (int s = 0; s < sections; ++s) {
        const qreal g = interitemSpacingFor(s);
        const qreal c = columnSpacingFor(s);
        const QMarginsF insets = sectionInsetsFor(s);
        const int n = m_columnCounts[s];

        const qreal hh = delegate->headerHeight(view, this, s).value_or(m_headerHeight);
        const QMarginsF hi = delegate->headerInsets(view, this, s).value_or(m_headerInsets);
        // The header's top inset moves the content down even when there is no header; its bottom
        // inset counts only with one. The footer below follows the same rule.
        top += hi.top();
        if (hh > 0) {
            auto header = std::make_shared<LayoutAttributes>(
                LayoutAttributes{{s, 0},
                                 ElementCategory::SupplementaryView,
                                 kSectionHeaderKind,
                                 QRectF(hi.left(), top, width - hi.left() - hi.right(), hh)});
            m_headerAttributes.insert(s, header);
            m_allItemAttributes.append(header);
            top = header->frame.bottom() + hi.bottom();
        }

        // A reference into m_columnHeights, held across the delegate calls below. A delegate must
        // not call prepareLayout() from them, since that clears the list.
        QList<qreal>& heights = m_columnHeights[s];
        if (n > 0) {
            top += insets.top();
            heights.fill(top);
        }

        QList<LayoutAttributesPtr> items;
        const int itemCount = n > 0 ? view->numberOfItemsInSection(s) : 0;
        for (int i = 0; i < itemCount; ++i) {
            // Items take columns in turn, not the shortest one: with 3 columns, item 4 goes to
            // column 1, whatever the heights are.
            const int k = i % n;
            const qreal x = insets.left() + k * (m_itemWidth + c);
            const qreal y = heights[k];
            const QSizeF size = delegate->itemSize(view, this, {s, i});
            qreal h = size.height();
            // Scales the reported size to the item width and rounds down to a device pixel. For
            // 300 x 200, item width 100 and scale 2, 66.67 becomes 133 / 2 = 66.5. A size without
            // positive width and height has no ratio, so its height is taken as reported.
            if (size.width() > 0 && size.height() > 0)
                h = std::floor(size.height() * m_itemWidth / size.width() * scale) / scale;
            auto item = std::make_shared<LayoutAttributes>(
                LayoutAttributes{{s, i}, ElementCategory::Item, QString(), QRectF(x, y, m_itemWidth, h)});
            items.append(item);
            m_allItemAttributes.append(item);
            heights[k] = item->frame.bottom() + g;
        }
        m_sectionItemAttributes.append(items);

        if (n > 0) {
            qreal tallest = heights.first();
            // Columns are compared by whole units and the leftmost of equals is taken: 120.2
            // before 120.7 gives 120.2.
            const qint64 maxTruncated = qint64(*std::max_element(heights.begin(), heights.end()));
            for (qreal h : heights) {
                if (qint64(h) == maxTruncated) {
                    tallest = h;
                    break;
                }
            }
            // The spacing added after the column's last item is taken off again before the bottom
            // inset.
            top = insets.bottom() + (tallest - g);
        } else {
            top = 0;
        }

        const qreal fh = delegate->footerHeight(view, this, s).value_or(m_footerHeight);
        const QMarginsF fi = delegate->footerInsets(view, this, s).value_or(m_footerInsets);
        top += fi.top();
        if (fh > 0) {
            auto footer = std::make_shared<LayoutAttributes>(
                LayoutAttributes{{s, 0},
                                 ElementCategory::SupplementaryView,
                                 kSectionFooterKind,
                                 QRectF(fi.left(), top, width - fi.left() - fi.right(), fh)});
            m_footerAttributes.insert(s, footer);
            m_allItemAttributes.append(footer);
            top = footer->frame.bottom() + fi.bottom();
        }
        // Every column now ends where the section ends, footer included, which is why
        // collectionViewContentSize() can read just the first column of the last section.
        heights.fill(top);
    }

    // One bounding rectangle per run of m_unionSize entries: 45 entries give runs 0-19, 20-39 and
    // 40-44. The step must stay above 0 or the loop would not advance.
    for (qsizetype i = 0; i < m_allItemAttributes.size(); i += m_unionSize) {
        QRectF united = m_allItemAttributes[i]->frame;
        const qsizetype end = std::min<qsizetype>(i + m_unionSize, m_allItemAttributes.size());
        for (qsizetype j = i + 1; j < end; ++j)
            united = united.united(m_allItemAttributes[j]->frame);
        m_unionRects.append(united);
    }
}

QSizeF WaterfallLayout::collectionViewContentSize() const
{
    if (!m_collectionView || m_collectionView->numberOfSections() <= 0 || m_columnHeights.isEmpty() ||
        m_columnHeights.last().isEmpty())
        return QSizeF(0, 0);
    return QSizeF(m_collectionView->bounds().width(),
                  std::max(m_columnHeights.last().first(), m_minimumContentHeight));
}

// The returned object is shared with m_allItemAttributes. Changing its frame would not update
// m_unionRects, so rectangle queries could miss it.
LayoutAttributesPtr WaterfallLayout::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_sectionItemAttributes.size())
        return nullptr;
    const auto& items = m_sectionItemAttributes[indexPath.section];
    if (indexPath.item < 0 || indexPath.item >= items.size())
        return nullptr;
    return items[indexPath.item];
}

LayoutAttributesPtr
WaterfallLayout::layoutAttributesForSupplementaryViewOfKind(const QString& kind,
                                                            const IndexPath& indexPath) const
{
    // value() gives a null pointer for a section without a header. The item part of the path is
    // ignored.
    if (kind == kSectionHeaderKind)
        return m_headerAttributes.value(indexPath.section);
    if (kind == kSectionFooterKind)
        return m_footerAttributes.value(indexPath.section);
    return nullptr;
}

namespace {

// Rectangles that share more than an edge; a frame of zero height inside the other
// rectangle counts.
bool overlaps(const QRectF& a, const QRectF& b)
{
    // Compared by hand because QRectF::intersects() refuses a rectangle without height. Frames at
    // 0-50 and 50-100 merely touch, and 50 < 50 keeps them apart.
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

QList<LayoutAttributesPtr> WaterfallLayout::layoutAttributesForElementsInRect(const QRectF& rect) const
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < m_unionRects.size(); ++i) {
        if (overlaps(m_unionRects[i], rect)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return {};
    // Runs between the first and last hit are scanned too, hit or not; the frame test in the loop
    // drops what lies outside rect.
    const qsizetype begin = m_unionSize * first;
    const qsizetype end = std::min<qsizetype>(m_unionSize * (last + 1), m_allItemAttributes.size());

    // Separate maps keep a section's header, footer and first item apart, as they share the path
    // {section, 0}. They also sort each group by path.
    QMap<IndexPath, LayoutAttributesPtr> items, headers, footers, decorations;
    for (qsizetype i = begin; i < end; ++i) {
        const LayoutAttributesPtr& attributes = m_allItemAttributes[i];
        if (!overlaps(attributes->frame, rect))
            continue;
        switch (attributes->category) {
        case ElementCategory::Item:
            items.insert(attributes->indexPath, attributes);
            break;
        case ElementCategory::SupplementaryView:
            if (attributes->kind == kSectionHeaderKind)
                headers.insert(attributes->indexPath, attributes);
            else if (attributes->kind == kSectionFooterKind)
                footers.insert(attributes->indexPath, attributes);
            break;
        case ElementCategory::DecorationView:
            decorations.insert(attributes->indexPath, attributes);
            break;
        }
    }
    return items.values() + headers.values() + footers.values() + decorations.values();
}

bool WaterfallLayout::shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) const
{
    // Height and position do not matter, so plain scrolling keeps the layout. After a pass at
    // width 320 with items of 100, 319 asks for a new one, 420 does not and 421 does.
    return newBounds.width() < m_collectionWidth || newBounds.width() - m_collectionWidth > m_itemWidth;
}

} // namespace korvane
