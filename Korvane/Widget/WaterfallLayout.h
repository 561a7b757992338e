#pragma once
// A collection layout of equal-width columns: every item is itemWidth wide and keeps the
// aspect ratio its delegate reports; items go to the columns of their section in turn.
// Each section may have a header above and a footer below. Every frame is computed in
// one layout pass and kept; rectangle queries use an index of unions of 20 entries.

#include <QHash>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

namespace korvane {

struct IndexPath {
    int section = 0;
    int item = 0;
    auto operator<=>(const IndexPath&) const = default;
};
inline size_t qHash(const IndexPath& path, size_t seed = 0)
{
    return ::qHashMulti(seed, path.section, path.item);
}

enum class ElementCategory { Item, SupplementaryView, DecorationView };

// The kinds of supplementary views a layout gives.
inline const QString kSectionHeaderKind = QStringLiteral("SectionHeader");
inline const QString kSectionFooterKind = QStringLiteral("SectionFooter");

struct LayoutAttributes {
    IndexPath indexPath;
    ElementCategory category = ElementCategory::Item;
    QString kind; // supplementary views only
    QRectF frame;
};
using LayoutAttributesPtr = std::shared_ptr<LayoutAttributes>;

class WaterfallLayout;
class CollectionView;

// Base of every collection view delegate; a layout looks for the interface it needs.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
};

// What a collection view tells a layout.
class CollectionView {
public:
    virtual ~CollectionView() = default;
    virtual QRectF bounds() const = 0;
    virtual int numberOfSections() const = 0;
    virtual int numberOfItemsInSection(int section) const = 0;
    virtual CollectionViewDelegate* delegate() const = 0;
};

// What the collection view's delegate must answer for a waterfall layout. Every answer
// but the item size may be none, and the layout then uses its own field.
class WaterfallLayoutDelegate : public CollectionViewDelegate {
public:
    virtual QSizeF itemSize(CollectionView* in, WaterfallLayout* layout, const IndexPath& at) = 0;
    virtual std::optional<qreal> headerHeight(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<qreal> footerHeight(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<QMarginsF> sectionInsets(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<QMarginsF> headerInsets(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<QMarginsF> footerInsets(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<qreal> interitemSpacing(CollectionView*, WaterfallLayout*, int section);
    virtual std::optional<qreal> columnSpacing(CollectionView*, WaterfallLayout*, int section);
};

class WaterfallLayout {
public:
    explicit WaterfallLayout(qreal itemWidth);
    WaterfallLayout(const WaterfallLayout&) = delete;
    WaterfallLayout& operator=(const WaterfallLayout&) = delete;

    CollectionView* collectionView() const { return m_collectionView; }
    void setCollectionView(CollectionView* view) { m_collectionView = view; }

    qreal itemWidth() const { return m_itemWidth; }
    void setItemWidth(qreal v) { m_itemWidth = v; }
    qreal headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(qreal v) { m_headerHeight = v; }
    qreal footerHeight() const { return m_footerHeight; }
    void setFooterHeight(qreal v) { m_footerHeight = v; }
    QMarginsF sectionInsets() const { return m_sectionInsets; }
    void setSectionInsets(const QMarginsF& v) { m_sectionInsets = v; }
    QMarginsF headerInsets() const { return m_headerInsets; }
    void setHeaderInsets(const QMarginsF& v) { m_headerInsets = v; }
    QMarginsF footerInsets() const { return m_footerInsets; }
    void setFooterInsets(const QMarginsF& v) { m_footerInsets = v; }
    qreal minimumInteritemSpacing() const { return m_minimumInteritemSpacing; }
    void setMinimumInteritemSpacing(qreal v) { m_minimumInteritemSpacing = v; }
    qreal minimumColumnSpacing() const { return m_minimumColumnSpacing; }
    void setMinimumColumnSpacing(qreal v) { m_minimumColumnSpacing = v; }
    qreal minimumContentHeight() const { return m_minimumContentHeight; }
    void setMinimumContentHeight(qreal v) { m_minimumContentHeight = v; }

    const QList<int>& columnCounts() const { return m_columnCounts; }
    const QList<QList<qreal>>& columnHeights() const { return m_columnHeights; }
    const QList<QList<LayoutAttributesPtr>>& sectionItemAttributes() const { return m_sectionItemAttributes; }
    const QList<LayoutAttributesPtr>& allItemAttributes() const { return m_allItemAttributes; }
    const QMap<int, LayoutAttributesPtr>& headerAttributes() const { return m_headerAttributes; }
    const QMap<int, LayoutAttributesPtr>& footerAttributes() const { return m_footerAttributes; }
    const QList<QRectF>& unionRects() const { return m_unionRects; }
    int unionSize() const { return m_unionSize; }
    qreal collectionWidth() const { return m_collectionWidth; }

    // One full layout pass.
    void prepareLayout();
    QSizeF collectionViewContentSize() const;
    LayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const;
    LayoutAttributesPtr layoutAttributesForSupplementaryViewOfKind(const QString& kind,
                                                                   const IndexPath& indexPath) const;
    QList<LayoutAttributesPtr> layoutAttributesForElementsInRect(const QRectF& rect) const;
    bool shouldInvalidateLayoutForBoundsChange(const QRectF& newBounds) const;

    // Columns of a section at the current width (0 without a collection view).
    int columnCountForSection(int section) const;
    // Backing scale of the main screen; 2 when there is none.
    static qreal screenScaleFactor();

private:
    WaterfallLayoutDelegate* layoutDelegate() const;
    qreal interitemSpacingFor(int section) const;
    qreal columnSpacingFor(int section) const;
    QMarginsF sectionInsetsFor(int section) const;

    CollectionView* m_collectionView = nullptr;
    qreal m_itemWidth;
    qreal m_headerHeight = 0;
    qreal m_footerHeight = 0;
    QMarginsF m_sectionInsets;
    QMarginsF m_headerInsets;
    QMarginsF m_footerInsets;
    qreal m_minimumInteritemSpacing = 10;
    qreal m_minimumColumnSpacing = 10;
    qreal m_minimumContentHeight = 0;
    QList<int> m_columnCounts;
    QList<QList<qreal>> m_columnHeights;
    QList<QList<LayoutAttributesPtr>> m_sectionItemAttributes;
    QList<LayoutAttributesPtr> m_allItemAttributes;
    QMap<int, LayoutAttributesPtr> m_headerAttributes;
    QMap<int, LayoutAttributesPtr> m_footerAttributes;
    QList<QRectF> m_unionRects;
    int m_unionSize = 20;
    qreal m_collectionWidth = 0;
    mutable bool m_warnedNoDelegate = false;
};

} // namespace korvane
