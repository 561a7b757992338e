// Constraints on lists of views: the distribute operations and the block operations.
#include "Extension/Third/ConstraintArrayDSL.h"

#include <QLabel>
#include <QtTest>
#include <QVBoxLayout>

#include <memory>

using namespace korvane;
using A = LayoutAttribute;

// Making constraints does not move anything by itself: the views keep their geometry until
// applyConstraints() runs, so each test builds, applies and then reads. No window is shown and no
// event loop is needed, which keeps the results exact.
class TestWidgetConstraints : public QObject {
    Q_OBJECT

    // A container of the given size holding n plain views.
    struct Fixture {
        // Parent of all the views, so destroying it deletes them and the list below needs no
        // clean-up.
        std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
        QList<QWidget*> views;
        Fixture(int n, QSize size)
        {
            container->resize(size);
            for (int i = 0; i < n; ++i) {
                auto* v = new QWidget(container.get());
                // Each view starts 10 by 10 at the origin. An axis without constraints keeps these
                // values, which several checks use to show that it was left alone.
                v->setGeometry(0, 0, 10, 10);
                views.append(v);
            }
        }
        void layout()
        {
            // The check covers a container without a constraint layout, for which there is nothing
            // to apply.
            if (auto* l = ConstraintLayout::of(container.get()))
                l->applyConstraints();
        }
        // Adds up the constraints installed on each view, so two views with a left and a width
        // each give 4.
        int constraintCount() const
        {
            int count = 0;
            for (QWidget* v : views)
                count += int(installedConstraints(v).size());
            return count;
        }
    };

private slots:
    void axisRawValues()
    {
        QCOMPARE(constraintAxisFromRawValue(0), ConstraintAxis::horizontal);
        QCOMPARE(constraintAxisFromRawValue(1), ConstraintAxis::vertical);
        // 2 and -1 are the nearest values outside the two known ones and give no axis, not a
        // default one.
        QVERIFY(!constraintAxisFromRawValue(2).has_value());
        QVERIFY(!constraintAxisFromRawValue(-1).has_value());
        QCOMPARE(edgeInsetsZero(), QMarginsF(0, 0, 0, 0));
    }

    void fixedSpacingMakesEqualWidths()
    {
        Fixture f(3, {220, 50});
        // The width left for the views is 220 - 10 - 10 - 2 × 10 = 180, so 60 each, starting at
        // 10, 80 and 150.
        snp(f.views).distributeViewsAlong(ConstraintAxis::horizontal, FixedSpacing{10}, 10, 10);
        f.layout();
        QCOMPARE(f.views[0]->geometry().left(), 10);
        QCOMPARE(f.views[0]->width(), 60);
        QCOMPARE(f.views[1]->geometry().left(), 80);
        QCOMPARE(f.views[1]->width(), 60);
        QCOMPARE(f.views[2]->geometry().left(), 150);
        // QRect::right() is the last pixel inside, so 1 is added to get the edge: 150 + 60 = 210.
        // The other checks on right and bottom do the same.
        QCOMPARE(f.views[2]->geometry().right() + 1, 210);
        // Nothing across the axis: heights and tops stay.
        QCOMPARE(f.views[1]->geometry().top(), 0);
        QCOMPARE(f.views[1]->height(), 10);

        // The widths follow the container.
        f.container->resize(340, 50);
        f.layout();
        // (340 - 20 - 20) / 3 = 100, and the last view ends 10 before the edge. No constraint was
        // made again; applying the old ones is enough.
        QCOMPARE(f.views[2]->width(), 100);
        QCOMPARE(f.views[2]->geometry().right() + 1, 330);
    }

    void fixedItemLengthSpreadsEvenly()
    {
        Fixture f(3, {50, 200});
        // The first view takes 20 to 40 and the last 160 to 180. The middle one takes 90 to 110,
        // which leaves gaps of 50 on both sides.
        snp(f.views).distributeViewsAlong(ConstraintAxis::vertical, FixedItemLength{20}, 20, 20);
        f.layout();
        QCOMPARE(f.views[0]->geometry().top(), 20);
        QCOMPARE(f.views[2]->geometry().bottom() + 1, 180);
        // 200 × 0.5 + ((20 + 20) × 0.5 - 20 × 0.5) = 110
        QCOMPARE(f.views[1]->geometry().bottom() + 1, 110);
        for (QWidget* v : f.views)
            QCOMPARE(v->height(), 20);
    }

    void sudokuOfFixedCells()
    {
        Fixture f(5, {200, 100});
        // Three columns of 40 in 200 leave 80 for two gaps, so the columns start at 0, 80 and 160.
        // Five views need two rows: 100 - 2 × 30 leaves one gap of 40, so the second row starts at
        // 70 and stays one cell short.
        snp(f.views).distributeSudokuViews(FixedItemWidth{40}, FixedItemHeight{30}, 3);
        f.layout();
        const QList<QRect> expected = {QRect(0, 0, 40, 30), QRect(80, 0, 40, 30), QRect(160, 0, 40, 30),
                                       QRect(0, 70, 40, 30), QRect(80, 70, 40, 30)};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.views[i]->geometry(), expected[i]);
    }

    void sudokuWithFixedGaps()
    {
        Fixture f(4, {210, 110});
        // Here the gaps are fixed and the cells stretch: (210 - 10) / 2 = 100 wide and (110 - 10)
        // / 2 = 50 high.
        snp(f.views).distributeSudokuViews(FixedLineSpacing{10}, FixedInteritemSpacing{10}, 2,
                                           QMarginsF(0, 0, 0, 0));
        f.layout();
        QCOMPARE(f.views[0]->geometry(), QRect(0, 0, 100, 50));
        QCOMPARE(f.views[1]->geometry(), QRect(110, 0, 100, 50));
        QCOMPARE(f.views[2]->geometry(), QRect(0, 60, 100, 50));
        QCOMPARE(f.views[3]->geometry(), QRect(110, 60, 100, 50));
    }

    void distributeNeedsTwoViewsACommonAncestorAndColumns()
    {
        {
            // With a single view there is nothing to spread, so both distribute calls return
            // without installing a constraint.
            Fixture f(1, {100, 100});
            snp(f.views).distributeViewsAlong(ConstraintAxis::horizontal, FixedSpacing{5});
            snp(f.views).distributeSudokuViews(FixedItemWidth{10}, FixedItemHeight{10}, 1);
            QCOMPARE(f.constraintCount(), 0);
            // The block operations still act on the one view.
            snp(f.views).makeConstraints([](ConstraintMaker& make) { make.equal(A::Width, 42); });
            f.layout();
            QCOMPARE(f.views[0]->width(), 42);
        }
        {
            // Two windows without a parent share no ancestor that could hold the constraints, so
            // neither view gets one.
            QWidget a, b;
            snp(QList<QWidget*>{&a, &b}).distributeViewsAlong(ConstraintAxis::horizontal, FixedSpacing{5});
            QVERIFY(installedConstraints(&a).isEmpty());
            QVERIFY(installedConstraints(&b).isEmpty());
        }
        // No column count below 1 can form a grid, and 0 could not even be divided by. Both forms
        // of the call must install nothing.
        for (int warp : {0, -2}) {
            Fixture f(4, {100, 100});
            snp(f.views).distributeSudokuViews(FixedItemWidth{10}, FixedItemHeight{10}, warp);
            snp(f.views).distributeSudokuViews(FixedLineSpacing{1}, FixedInteritemSpacing{1}, warp);
            QCOMPARE(f.constraintCount(), 0);
        }
        snp(QList<QWidget*>()).removeConstraints(); // an empty list is a no-op
    }

    void blockOperations()
    {
        Fixture f(2, {200, 100});
        // Gives two constraints for each view, which the counts below build on.
        const ConstraintBlock pinLeft = [](ConstraintMaker& make) {
            make.equalToSuperview(A::Left, 5).equal(A::Width, 30);
        };

        // Prepared constraints are returned, in list order, and not installed.
        const QList<LayoutConstraint> prepared = snp(f.views).prepareConstraints(pinLeft);
        // Two views with two constraints each: entries 0 and 1 belong to the first view, 2 and 3
        // to the second.
        QCOMPARE(prepared.size(), 4);
        QCOMPARE(prepared[0].item.data(), f.views[0]);
        QCOMPARE(prepared[2].item.data(), f.views[1]);
        QCOMPARE(f.constraintCount(), 0);

        snp(f.views).makeConstraints(pinLeft);
        f.layout();
        QCOMPARE(f.views[1]->geometry(), QRect(5, 0, 30, 10));

        // Update changes the constant of the matching constraint only.
        snp(f.views).updateConstraints([](ConstraintMaker& make) { make.equalToSuperview(A::Left, 50); });
        f.layout();
        // Still 4: the left constant went from 5 to 50 in place, and the width of 30 was not
        // touched.
        QCOMPARE(f.constraintCount(), 4);
        QCOMPARE(f.views[0]->geometry(), QRect(50, 0, 30, 10));

        // Remake replaces everything made before.
        snp(f.views).remakeConstraints([](ConstraintMaker& make) { make.equal(A::Width, 70); });
        // One width for each view; the left constraints are gone.
        QCOMPARE(f.constraintCount(), 2);
        f.layout();
        QCOMPARE(f.views[0]->width(), 70);
        QCOMPARE(f.views[0]->x(), 50); // a free position stays where it is

        snp(f.views).removeConstraints();
        QCOMPARE(f.constraintCount(), 0);
    }

    void labelCentredInItsBox()
    {
        QWidget box;
        box.resize(40, 60);
        auto* label = new QLabel(QStringLiteral("8"), &box);
        // Left and right together fix the width at the box's 40. Nothing fixes the height, so the
        // label's size hint decides it.
        makeConstraints(label, [&box](ConstraintMaker& make) {
            make.equal(A::Left, &box).equal(A::Right, &box).equal(A::CenterY, &box);
        });
        ConstraintLayout::of(&box)->applyConstraints();
        QCOMPARE(label->x(), 0);
        QCOMPARE(label->width(), 40);
        QCOMPARE(label->height(), label->sizeHint().height()); // its own height
        // The middle of the box is 60 / 2 = 30; whole pixels may put the label's centre one off.
        QVERIFY(qAbs(label->geometry().center().y() - 30) <= 1);
    }

    void conflictingConstraintIsDropped()
    {
        Fixture f(1, {100, 100});
        // Left 0 and width 20 put the right edge at 20, while the last constraint wants it at 100.
        // All three cannot hold, so the order in which they are made matters.
        makeConstraints(f.views[0], [](ConstraintMaker& make) {
            make.equalToSuperview(A::Left).equal(A::Width, 20).equalToSuperview(A::Right);
        });
        f.layout();
        // The earlier constraints win.
        QCOMPARE(f.views[0]->geometry().left(), 0);
        QCOMPARE(f.views[0]->width(), 20);
    }

    void containerWithAnotherLayoutIsLeftAlone()
    {
        QWidget container;
        // A widget can have only one layout, and this constructor takes that place, so the
        // constraint made below is not installed and the existing layout stays.
        auto* other = new QVBoxLayout(&container);
        auto* view = new QWidget(&container);
        makeConstraints(view, [](ConstraintMaker& make) { make.equal(A::Width, 20); });
        QCOMPARE(container.layout(), other);
        QVERIFY(installedConstraints(view).isEmpty());
    }
};

QTEST_MAIN(TestWidgetConstraints)
#include "tst_widget_constraints.moc"
