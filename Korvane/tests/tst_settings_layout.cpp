// The page layout of the parameter screen and its container, without a device: columns,
// rows as tall as their tallest item, section heights, when a width change needs a new
// pass, and a width narrower than one item.

#include "Widget/CollectionCell/LinearCollectionLayout.h"
#include "Widget/CollectionCell/LinearCollectionView.h"

#include <QScrollArea>
#include <QtTest>

using namespace korvane;

namespace {

LinearCollectionLayout pageLayout()
{
    LinearCollectionLayout layout(300);
    layout.sectionInsets = QMarginsF(10, 10, 0, 10); // left, top, right, bottom
    return layout;
}

LinearSection section(QList<qreal> heights)
{
    LinearSection s;
    s.itemHeights = std::move(heights);
    return s;
}

} // namespace

class SettingsLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void columnsAndRows()
    {
        LinearCollectionLayout layout = pageLayout();
        layout.prepare(940, {section({100, 160, 120, 50})});
        QCOMPARE(layout.columnCounts(), QList<int>{3});
        QCOMPARE(layout.itemFrame(0, 0)->x(), 10.0);
        QCOMPARE(layout.itemFrame(0, 1)->x(), 320.0);
        QCOMPARE(layout.itemFrame(0, 2)->x(), 630.0);
        QCOMPARE(layout.itemFrame(0, 0)->y(), 10.0);
        // The fourth item starts the second row, 170 below the first row's top.
        QCOMPARE(layout.itemFrame(0, 3)->topLeft(), QPointF(10, 10 + 170));
        QCOMPARE(layout.itemFrame(0, 3)->width(), 300.0);
        QCOMPARE(layout.contentHeight(), 10 + 170 + 60.0);
        QVERIFY(!layout.itemFrame(0, 4));
        QVERIFY(!layout.itemFrame(1, 0));
    }

    void sectionsStackWithHeadersAndFooters()
    {
        LinearCollectionLayout layout = pageLayout();
        layout.headerInsets = QMarginsF(0, 5, 0, 7);
        layout.footerInsets = QMarginsF(0, 3, 0, 0);
        LinearSection withHeader = section({40});
        withHeader.headerHeight = 20;
        layout.prepare(940, {section({}), withHeader});
        // An empty section still adds the header insets' top, its own top and the footer
        // insets' top; without a header the header insets' bottom is not added.
        QCOMPARE(layout.itemFrame(1, 0)->y(), (5 + 10 + 3) + 5 + 20 + 7 + 10.0);
        QCOMPARE(layout.headerFrame(1)->height(), 20.0);
        QVERIFY(!layout.headerFrame(0));
        QCOMPARE(layout.contentHeight(), layout.itemFrame(1, 0)->bottom() + 10 + 3);
        layout.prepare(940, {});
        QCOMPARE(layout.contentHeight(), 0.0);
    }

    void relayoutOnlyWhenColumnsChange_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::addColumn<bool>("needed");
        QTest::newRow("940 to 1000") << 940.0 << 1000.0 << false;
        QTest::newRow("940 to 1240") << 940.0 << 1240.0 << true;
        QTest::newRow("940 to 929") << 940.0 << 929.0 << true;
        QTest::newRow("930 to 940") << 930.0 << 940.0 << false;
        QTest::newRow("same width") << 940.0 << 940.0 << false;
    }
    void relayoutOnlyWhenColumnsChange()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(bool, needed);
        LinearCollectionLayout layout = pageLayout();
        layout.prepare(from, {section({100})});
        QCOMPARE(layout.needsRelayout(to, {section({100})}), needed);
    }

    // A width below one item still gives one column, every item in a row of its own.
    void narrowerThanOneItem()
    {
        LinearCollectionLayout layout = pageLayout();
        for (qreal width : {0.0, 100.0, 309.0}) {
            layout.prepare(width, {section({100, 50})});
            QCOMPARE(layout.columnCounts(), QList<int>{1});
            QCOMPARE(layout.itemFrame(0, 1)->y(), 10 + 110.0);
        }
        LinearCollectionLayout zero(0);
        zero.columnSpacing = 0;
        zero.prepare(500, {section({10})});
        QCOMPARE(zero.columnCounts(), QList<int>{1});
    }

    // The container places its widgets on reload, and again only when a resize changes a
    // column count; a height change never does.
    void containerPlacesWidgets()
    {
        QScrollArea area;
        auto* view = new LinearCollectionView(300);
        view->collectionLayout().sectionInsets = QMarginsF(10, 10, 0, 10);
        area.setWidget(view);
        area.setWidgetResizable(true);
        area.setFrameShape(QFrame::NoFrame);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.resize(940, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QWidget a, b, c, d, e;
        view->setSections({{{&a, 100}, {&b, 160}, {&c, 120}, {&e, 40}}, {{&d, 60}}});
        QCOMPARE(a.geometry(), QRect(10, 10, 300, 100));
        QCOMPARE(c.geometry().x(), 630);
        QCOMPARE(e.geometry().topLeft(), QPoint(10, 10 + 170));
        QCOMPARE(d.geometry().y(), 10 + 170 + 50 + 10);
        const int passes = view->passes();
        area.resize(1000, 500);
        QTRY_COMPARE(view->width(), 1000);
        QCOMPARE(view->passes(), passes);
        area.resize(1240, 500);
        QTRY_COMPARE(view->width(), 1240);
        QCOMPARE(view->passes(), passes + 1);
        QCOMPARE(e.geometry().topLeft(), QPoint(940, 10));
        QCOMPARE(d.geometry().y(), 10 + 170 + 10);
        // Left out: hidden, not deleted.
        view->setSections({{{&a, 100}}});
        QVERIFY(b.isHidden() && d.isHidden());
        QVERIFY(!a.isHidden());
        QCOMPARE(b.parentWidget(), view);
        b.setParent(nullptr);
        c.setParent(nullptr);
        d.setParent(nullptr);
        a.setParent(nullptr);
        e.setParent(nullptr);
    }
};

QTEST_MAIN(SettingsLayoutTest)
#include "tst_settings_layout.moc"
