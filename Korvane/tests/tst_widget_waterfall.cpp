// The waterfall layout computed against a small in-memory collection view.
#include "Widget/WaterfallLayout.h"

#include <QtTest>

using namespace korvane;

namespace {

// Sections of item sizes; answers from the delegate where a value is set.
struct FakeCollection : CollectionView, WaterfallLayoutDelegate {
    qreal width = 300;
    QList<QList<QSizeF>> sections;
    // Left empty, these give the layout no answer. No test sets interitem or column, so the gaps
    // of 10 in the expected frames are the layout's own.
    std::optional<qreal> header, footer, interitem, column;
    std::optional<QMarginsF> insets, headerInset, footerInset;
    bool hasDelegate = true;

    QRectF bounds() const override { return QRectF(0, 0, width, 500); }
    int numberOfSections() const override { return int(sections.size()); }
    int numberOfItemsInSection(int s) const override { return int(sections[s].size()); }
    // The method is const but has to hand out a non-const delegate, hence the cast. The fake is
    // its own delegate; turning hasDelegate off makes this null while the sections still report
    // their items.
    CollectionViewDelegate* delegate() const override
    {
        return hasDelegate ? const_cast<FakeCollection*>(this) : nullptr;
    }
    // Looks the size up without a range check, so the path must lie within the counts reported
    // above.
    QSizeF itemSize(CollectionView*, WaterfallLayout*, const IndexPath& at) override
    {
        return sections[at.section][at.item];
    }
    std::optional<qreal> headerHeight(CollectionView*, WaterfallLayout*, int) override { return header; }
    std::optional<qreal> footerHeight(CollectionView*, WaterfallLayout*, int) override { return footer; }
    std::optional<QMarginsF> sectionInsets(CollectionView*, WaterfallLayout*, int) override { return insets; }
    std::optional<QMarginsF> headerInsets(CollectionView*, WaterfallLayout*, int) override
    {
        return headerInset;
    }
    std::optional<QMarginsF> footerInsets(CollectionView*, WaterfallLayout*, int) override
    {
        return footerInset;
    }
    std::optional<qreal> interitemSpacing(CollectionView*, WaterfallLayout*, int) override
    {
        return interitem;
    }
    std::optional<qreal> columnSpacing(CollectionView*, WaterfallLayout*, int) override { return column; }
};

// With the default side of 90, equal to the item width the tests give the layout, sizes need no
// scaling and each frame is exactly 90 high.
QList<QSizeF> squares(int n, qreal side = 90)
{
    return QList<QSizeF>(n, QSizeF(side, side));
}

} // namespace

// Each test builds its own view, attaches it to a layout and calls prepareLayout() before asking
// for results, since that call computes the frames. The view is declared before the layout, so it
// is still alive when the layout is destroyed. A slot ending in _data supplies rows, and the test
// of the same name runs once for each.
class TestWidgetWaterfall : public QObject {
    Q_OBJECT

private slots:
    // With items of 90 and gaps of 10, three columns need 3 x 90 + 2 x 10 = 290. So 300 fits
    // three, 289 just misses and gets two, and 90 holds exactly one because a single column needs
    // no gap.
    void columnCounts_data()
    {
        // The column's type, the streamed values and the QFETCH type must agree exactly, which is
        // why the widths are written 300.0 and not 300.
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("300") << 300.0 << 3;
        QTest::newRow("289") << 289.0 << 2;
        QTest::newRow("90") << 90.0 << 1;
    }
    void columnCounts()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        FakeCollection view;
        view.width = width;
        view.sections = {squares(1)};
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        QCOMPARE(layout.columnCounts(), QList<int>{columns});
        QCOMPARE(layout.collectionWidth(), width);
    }

    void itemsGoToTheColumnsInTurn()
    {
        FakeCollection view;
        // The first item is tall; items 3 and 6 still go to the first column.
        view.sections = {{QSizeF(90, 300), QSizeF(90, 90), QSizeF(90, 90), QSizeF(90, 90), QSizeF(90, 90),
                          QSizeF(90, 90), QSizeF(90, 90)}};
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        // Dereferences the result at once, so it may only be called for items that exist; missing
        // ones give null, as checked below.
        auto frame = [&](int i) { return layout.layoutAttributesForItemAtIndexPath({0, i})->frame; };
        QCOMPARE(frame(0), QRectF(0, 0, 90, 300));
        QCOMPARE(frame(1), QRectF(100, 0, 90, 90));
        // Column 0 holds items 0, 3 and 6: 300 + 10 puts item 3 at 310, and 310 + 90 + 10 puts
        // item 6 at 410. Placing by shortest column would have moved item 3 elsewhere.
        QCOMPARE(frame(3), QRectF(0, 310, 90, 90));
        QCOMPARE(frame(6), QRectF(0, 410, 90, 90));
        QVERIFY(!layout.layoutAttributesForItemAtIndexPath({0, 7}));
        QVERIFY(!layout.layoutAttributesForItemAtIndexPath({1, 0}));
        // The content ends at the tallest column less the last gap.
        QCOMPARE(layout.collectionViewContentSize(), QSizeF(300, 500));
    }

    // Heights scale by 90 / reported width: 200 by 100 gives 100 x 90 / 200 = 45. A zero width
    // can't be divided by, so the height stays as reported. For 70 by 100 the result, 128.57, is
    // floored to a whole device pixel: 128 at scale 1, 128.5 at scale 2.
    void itemsKeepTheirAspect_data()
    {
        QTest::addColumn<QSizeF>("reported");
        QTest::addColumn<qreal>("height");
        QTest::newRow("200 by 100") << QSizeF(200, 100) << 45.0;
        QTest::newRow("zero width keeps height") << QSizeF(0, 70) << 70.0;
        QTest::newRow("zero height") << QSizeF(50, 0) << 0.0;
        QTest::newRow("thirds") << QSizeF(70, 100)
                                << std::floor(100 * 90 / 70.0 * WaterfallLayout::screenScaleFactor()) /
                                       WaterfallLayout::screenScaleFactor();
    }
    void itemsKeepTheirAspect()
    {
        QFETCH(QSizeF, reported);
        QFETCH(qreal, height);
        FakeCollection view;
        view.sections = {{reported}};
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        QCOMPARE(layout.layoutAttributesForItemAtIndexPath({0, 0})->frame.height(), height);
    }

    void headersFootersAndInsets()
    {
        FakeCollection view;
        view.sections = {squares(2), squares(1)};
        view.header = 20;
        view.footer = 10;
        // Margins are given as left, top, right, bottom. The left and right 5 narrow the header
        // from 300 to 290; the differing top and bottom values make a mixed-up side change the
        // sums below.
        view.headerInset = QMarginsF(5, 2, 5, 3);
        view.footerInset = QMarginsF(0, 4, 0, 6);
        view.insets = QMarginsF(0, 7, 0, 8);
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();

        auto header0 = layout.layoutAttributesForSupplementaryViewOfKind(kSectionHeaderKind, {0, 0});
        QCOMPARE(header0->frame, QRectF(5, 2, 290, 20));
        // Items start after the header, its bottom inset and the section's top inset.
        QCOMPARE(layout.layoutAttributesForItemAtIndexPath({0, 0})->frame.top(), 2 + 20 + 3 + 7.0);
        auto footer0 = layout.layoutAttributesForSupplementaryViewOfKind(kSectionFooterKind, {0, 0});
        // Items end at 32 + 90; then the section's bottom inset and the footer's top inset.
        QCOMPARE(footer0->frame, QRectF(0, 122 + 8 + 4, 300, 10));
        auto header1 = layout.layoutAttributesForSupplementaryViewOfKind(kSectionHeaderKind, {1, 0});
        // The footer spans 134 to 144, so the second header starts at 144 + 6 + 2 = 152. QRectF's
        // bottom() is top plus height, without the off-by-one of QRect.
        QCOMPARE(header1->frame.top(), footer0->frame.bottom() + 6 + 2);
        QVERIFY(!layout.layoutAttributesForSupplementaryViewOfKind(QStringLiteral("other"), {0, 0}));
        // Three items plus a header and a footer for each of the two sections.
        QCOMPARE(layout.allItemAttributes().size(), 2 + 1 + 4);
    }

    void emptySectionsStillAddTopInsets()
    {
        FakeCollection view;
        view.sections = {{}};
        // The bottom insets are 100 so that counting either by mistake would show clearly in the
        // result.
        view.headerInset = QMarginsF(0, 5, 0, 100);
        view.footerInset = QMarginsF(0, 7, 0, 100);
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        // One above the computed height of 5 - 10 + 7 = 2, so the minimum decides the content
        // size.
        layout.setMinimumContentHeight(3);
        layout.prepareLayout();
        // No header or footer: only their top insets count, never the bottom ones; the
        // empty columns end one gap above where they began.
        QCOMPARE(layout.columnHeights().first().first(), 5.0 - 10 + 7);
        QCOMPARE(layout.collectionViewContentSize(), QSizeF(300, 3)); // raised to the minimum
    }

    void noSectionsNoDelegateNoColumns()
    {
        FakeCollection view;
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 0));

        // Without the delegate interface nothing is placed.
        view.sections = {squares(3)};
        view.hasDelegate = false;
        // The same layout is prepared again after each change to the view; the change shows in the
        // results only after that call.
        layout.prepareLayout();
        QVERIFY(layout.allItemAttributes().isEmpty());
        QVERIFY(layout.layoutAttributesForElementsInRect(QRectF(0, 0, 300, 500)).isEmpty());

        // Narrower than one item: nothing placed, no division by zero.
        view.hasDelegate = true;
        view.width = 50;
        layout.prepareLayout();
        QVERIFY(layout.allItemAttributes().isEmpty());
        QVERIFY(!layout.layoutAttributesForItemAtIndexPath({0, 0}));
        QCOMPARE(layout.collectionViewContentSize(), QSizeF(0, 0));

        // Never given a view: preparing must still work, and asking for section 0 gives 0 columns.
        WaterfallLayout detached(90);
        detached.prepareLayout();
        QCOMPARE(detached.collectionViewContentSize(), QSizeF(0, 0));
        QCOMPARE(detached.columnCountForSection(0), 0);
    }

    void rectangleQueries()
    {
        FakeCollection view;
        view.sections = {squares(60)}; // 20 rows of 3, 100 apart
        view.header = 30;
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        // The 60 items and one header make runs of 20, 20, 20 and 1, the last one short.
        QCOMPARE(layout.unionRects().size(), 4); // 61 entries in runs of 20

        // The query covers 1030 to 1180. Row 9 ends at 1020 and stays out; row 10 starts at 1030
        // and row 11, from 1130 to 1220, is only partly inside but still counts.
        const auto found = layout.layoutAttributesForElementsInRect(QRectF(0, 1030, 300, 150));
        QList<int> items;
        for (const auto& a : found) {
            QCOMPARE(a->category, ElementCategory::Item);
            items.append(a->indexPath.item);
        }
        // Sorted so that the check depends on which items are found, not on their order.
        std::sort(items.begin(), items.end());
        // Rows starting at 1030 and 1130.
        QCOMPARE(items, (QList<int>{30, 31, 32, 33, 34, 35}));

        // Items first, then the header.
        const auto top = layout.layoutAttributesForElementsInRect(QRectF(0, 0, 300, 40));
        QCOMPARE(top.last()->kind, kSectionHeaderKind);
        // The header spans 0 to 30 and the first row starts at 30, so a query down to 40 meets
        // three items and the header.
        QCOMPARE(top.size(), 4);
        // The content ends at 30 + 20 x 100 - 10 = 2020, far above this rectangle.
        QVERIFY(layout.layoutAttributesForElementsInRect(QRectF(0, 5000, 300, 10)).isEmpty());
    }

    // The layout is prepared at 300. Growing by exactly the item width, 90, is still tolerated and
    // 390.5 is not, while shrinking by 1 already invalidates.
    void boundsChanges_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("invalidates");
        QTest::newRow("same") << 300.0 << false;
        QTest::newRow("wider by the item width") << 390.0 << false;
        QTest::newRow("wider by more") << 390.5 << true;
        QTest::newRow("narrower") << 299.0 << true;
    }
    void boundsChanges()
    {
        QFETCH(qreal, width);
        QFETCH(bool, invalidates);
        FakeCollection view;
        view.sections = {squares(1)};
        WaterfallLayout layout(90);
        layout.setCollectionView(&view);
        layout.prepareLayout();
        // The height passed is 10 against the view's 500 in every row, so the "same" row also
        // shows that a change of height alone does not invalidate.
        QCOMPARE(layout.shouldInvalidateLayoutForBoundsChange(QRectF(0, 0, width, 10)), invalidates);
    }
};

// The test class is declared in a .cpp file, so moc's output has to be included after it; without
// that, the class's meta-object code would not be compiled in.
QTEST_MAIN(TestWidgetWaterfall)
#include "tst_widget_waterfall.moc"
