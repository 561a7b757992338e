/*
 * Checks a tree of progress objects in which children feed their units into a parent, while pause
 * and cancel travel from the parent down. A child is attached with a share of the parent's units,
 * counts towards it while it works and leaves the tree when it finishes. The tests set counts on
 * the children and read the fraction, the state and the signals of the parent. The last one does
 * this from eight threads at once.
 */
#include "Ambrel/Progress.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void fraction_data();
    void fraction();
    void childrenAddUpToExactlyOne();
    void pauseAndCancelReachUnfinishedChildren();
    void childJoinsPausedParent();
    void refusesLoopsAndSecondParent();
    void workersOnManyThreads();
};

void TestProgress::fraction_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("completed");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("finished");
    // The fraction is completed divided by total and is not capped, so 150 of 100 gives 1.5. A
    // total of zero or less gives 0.0 and never counts as finished.
    QTest::newRow("half") << qint64(100) << qint64(50) << 0.5 << false;
    QTest::newRow("done") << qint64(100) << qint64(100) << 1.0 << true;
    QTest::newRow("beyond total") << qint64(100) << qint64(150) << 1.5 << true;
    QTest::newRow("no total") << qint64(0) << qint64(10) << 0.0 << false;
    QTest::newRow("negative total") << qint64(-1) << qint64(10) << 0.0 << false;
}

void TestProgress::fraction()
{
    QFETCH(qint64, total);
    QFETCH(qint64, completed);
    QFETCH(double, fraction);
    QFETCH(bool, finished);
    auto p = am::Progress::create(total);
    QSignalSpy spy(p.get(), &am::Progress::fractionCompletedChanged);
    p->setCompletedUnitCount(completed);
    QCOMPARE(p->fractionCompleted(), fraction);
    QCOMPARE(p->isFinished(), finished);
    // One report for the one call, even in the rows without a usable total, where the fraction
    // stays at 0.0.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), fraction);
}

void TestProgress::childrenAddUpToExactlyOne()
{
    // Three rows of 100 units under a total of 300, as the union sheets build them.
    auto total = am::Progress::create(300);
    std::vector<std::shared_ptr<am::Progress>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(am::Progress::create(100));
        total->addChild(rows.back(), 100);
    }
    QSignalSpy spy(total.get(), &am::Progress::fractionCompletedChanged);

    rows[0]->setCompletedUnitCount(50);
    // Half of a row that is worth 100 of the 300 units: 0.5 * 100 / 300. The parent's fraction
    // moves before any child is finished.
    QCOMPARE(total->fractionCompleted(), 50.0 / 300.0);
    QCOMPARE(spy.count(), 1);
    rows[0]->setCompletedUnitCount(100);
    rows[1]->setCompletedUnitCount(100);
    // The two finished rows have now handed over their full 100 units each.
    QCOMPARE(total->completedUnitCount(), qint64(200));
    rows[2]->setCompletedUnitCount(99);
    // 299 of 300 units must not be rounded up to a finished total.
    QVERIFY(total->fractionCompleted() < 1.0);
    rows[2]->setCompletedUnitCount(100);
    QCOMPARE(total->fractionCompleted(), 1.0);
    QVERIFY(total->isFinished());

    // A finished child has left the tree: going back does not undo the parent.
    rows[2]->setCompletedUnitCount(10);
    QCOMPARE(total->fractionCompleted(), 1.0);

    // A child that already finished adds its units at once.
    auto late = am::Progress::create(5);
    late->setCompletedUnitCount(5);
    auto parent = am::Progress::create(10);
    // The parent gains the share given here, 4, and not the child's own count of 5.
    parent->addChild(late, 4);
    QCOMPARE(parent->completedUnitCount(), qint64(4));
}

void TestProgress::pauseAndCancelReachUnfinishedChildren()
{
    auto total = am::Progress::create(200);
    auto a = am::Progress::create(100);
    auto b = am::Progress::create(100);
    total->addChild(a, 100);
    total->addChild(b, 100);
    QSignalSpy pausedA(a.get(), &am::Progress::pausedChanged);
    QSignalSpy cancelledB(b.get(), &am::Progress::cancelled);

    total->pause();
    QVERIFY(total->isPaused() && a->isPaused() && b->isPaused());
    total->pause(); // no second report when nothing changes
    QCOMPARE(pausedA.count(), 1);
    QCOMPARE(pausedA.at(0).at(0).toBool(), true);

    // Resuming a child affects that child alone. The parent stays paused, so a parent's state
    // doesn't tell that of its children.
    a->resume();
    QVERIFY(!a->isPaused() && total->isPaused());
    QCOMPARE(pausedA.count(), 2);
    QCOMPARE(pausedA.at(1).at(0).toBool(), false);

    // Cancelling must not reset the work already counted, so b gets a partial count first and is
    // checked for it at the end.
    b->setCompletedUnitCount(40);
    total->cancel();
    // As with pause, a repeated call sends no second signal.
    total->cancel();
    QVERIFY(a->isCancelled() && b->isCancelled());
    QCOMPARE(cancelledB.count(), 1);
    QCOMPARE(b->completedUnitCount(), qint64(40));
}

void TestProgress::childJoinsPausedParent()
{
    auto total = am::Progress::create(100);
    // Both states are set before the child exists, so it can only get them at the moment it is
    // added.
    total->pause();
    total->cancel();
    auto row = am::Progress::create(100);
    total->addChild(row, 100);
    QVERIFY(row->isPaused());
    QVERIFY(row->isCancelled());
}

void TestProgress::refusesLoopsAndSecondParent()
{
    auto a = am::Progress::create(10);
    auto b = am::Progress::create(10);
    auto other = am::Progress::create(10);
    // Only this first link is accepted. The next three calls are refused: a is already above b, b
    // already has a parent, and a can't be its own child.
    a->addChild(b, 10);
    b->addChild(a, 10); // a loop would never finish
    other->addChild(b, 10);
    a->addChild(a, 10);
    b->setCompletedUnitCount(10);
    // b finishes and hands its 10 units to a, while other gets nothing. Had the loop been
    // accepted, a's units could have flowed back and changed b's count.
    QCOMPARE(a->completedUnitCount(), qint64(10));
    QCOMPARE(other->completedUnitCount(), qint64(0));
    QCOMPARE(b->completedUnitCount(), qint64(10));
}

void TestProgress::workersOnManyThreads()
{
    // Eight workers report their own rows while the main thread reads and pauses the
    // total: the tree must stay consistent and end at exactly 1.0.
    constexpr int kWorkers = 8;
    auto total = am::Progress::create(kWorkers * 100);
    std::vector<std::shared_ptr<am::Progress>> rows;
    for (int i = 0; i < kWorkers; ++i) {
        rows.push_back(am::Progress::create(100));
        total->addChild(rows.back(), 100);
    }
    // The callback below runs on the worker threads, so both values have to be atomic.
    std::atomic<int> reports = 0;
    std::atomic<bool> outOfRange = false;
    // The receiver lives on the main thread, so an automatic connection would queue the reports
    // there. No event loop runs during the test, so they would not be counted; the direct
    // connection runs the callback on the reporting thread.
    connect(
        total.get(), &am::Progress::fractionCompletedChanged, total.get(),
        [&](double f) {
            if (f < 0.0 || f > 1.0)
                outOfRange = true;
            ++reports;
        },
        Qt::DirectConnection);

    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
        // Each worker holds its own shared pointer to its row, so it doesn't depend on the loop
        // variable or the vector.
        workers.emplace_back([row = rows[i]] {
            for (int unit = 1; unit <= 100; ++unit)
                row->setCompletedUnitCount(unit);
        });
    }
    for (int i = 0; i < 50; ++i) {
        (void)total->fractionCompleted();
        // Even steps pause and odd ones resume, so the last step, 49, leaves the total running.
        // Pausing doesn't stop the workers, which go on reporting.
        i % 2 ? total->resume() : total->pause();
    }
    // All workers must be done before the result is read, and before the objects that their
    // callbacks use go out of scope.
    for (auto& worker : workers)
        worker.join();
    QCOMPARE(total->fractionCompleted(), 1.0);
    // Eight workers with 100 steps each make 800 reports: one for each call, with none lost or
    // merged between threads.
    QCOMPARE(reports.load(), kWorkers * 100);
    QVERIFY(!outOfRange);
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
