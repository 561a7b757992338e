/*
 * Exercises the helpers that hand work to the main thread or to an object's thread, at once or
 * after a delay, and the + operator that merges maps. Posted work is delivered only while an event
 * loop turns, here inside the QTRY_ macros and QTest::qWait, so recorded results stand still
 * between those calls. The posted lambdas refer to locals of the test, which is why a test waits
 * for its work before returning.
 */
#include "Ambrel/Dispatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

class TestDispatch : public QObject {
    Q_OBJECT

private slots:
    void hopOrderFromMainThread();
    void mainExecuteFromWorkerDoesNotWait();
    void mainAfterWaitsItsDelay_data();
    void mainAfterWaitsItsDelay();
    void asyncAfterOnWorkerThread();
    void mapMerge();
};

void TestDispatch::hopOrderFromMainThread()
{
    QVERIFY(am::isMainThread());
    QStringList order;
    am::MainAsync([&] { order << u"async 1"_qs; });
    am::MainAfter(0, [&] { order << u"after 0"_qs; });
    am::MainExecute([&] { order << u"execute"_qs; }); // at once, before returning
    QCOMPARE(order, QStringList{u"execute"_qs});
    am::MainAsync([&] {
        order << u"async 2"_qs;
        am::MainAsync([&] { order << u"posted from a hop"_qs; });
    });
    // Only MainExecute has run so far. The three posts are queued in call order, and the nested
    // one is queued while "async 2" runs, so it lands behind it and comes fifth.
    QTRY_COMPARE(order.size(), 5);
    QCOMPARE(order, (QStringList{u"execute"_qs, u"async 1"_qs, u"after 0"_qs, u"async 2"_qs,
                                 u"posted from a hop"_qs}));
}

void TestDispatch::mainExecuteFromWorkerDoesNotWait()
{
    std::atomic<bool> returned{false};
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> ranBeforeReturn{false};
    // Starts as true, so the check below passes only if the worker really stored false.
    std::atomic<bool> workerIsMain{true};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        workerIsMain = am::isMainThread();
        am::MainExecute([&] {
            ranOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            ranBeforeReturn = !returned;
        });
        returned = true;
    }));
    worker->start();
    QVERIFY(worker->wait(10000)); // the main thread is blocked here, so the work cannot have run
    QVERIFY(returned);
    QVERIFY(!workerIsMain);
    QTRY_VERIFY(ranOnMain);
    QVERIFY(!ranBeforeReturn);
}

void TestDispatch::mainAfterWaitsItsDelay_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::newRow("from main thread") << false;
    QTest::newRow("from worker") << true;
}

void TestDispatch::mainAfterWaitsItsDelay()
{
    QFETCH(bool, fromWorker);
    QElapsedTimer clock;
    clock.start();
    // -1 stands for "not run yet", which keeps a run at 0 ms distinguishable from no run.
    std::atomic<qint64> ranAt{-1};
    std::atomic<bool> onMain{false};
    auto post = [&] {
        am::MainAfter(0.2, [&] {
            onMain = am::isMainThread();
            ranAt = clock.elapsed();
        });
    };
    if (fromWorker) {
        // This worker has no event loop and ends right after posting, so the delay must not depend
        // on a timer living in that thread.
        std::unique_ptr<QThread> worker(QThread::create(post));
        worker->start();
        QVERIFY(worker->wait(10000));
    } else {
        post();
    }
    QTRY_VERIFY_WITH_TIMEOUT(ranAt >= 0, 10000);
    // The delay is 200 ms; 5 ms of slack allows for timers that fire slightly early.
    QVERIFY2(ranAt >= 195, qPrintable(QString::number(ranAt)));
    QVERIFY(onMain);
}

void TestDispatch::asyncAfterOnWorkerThread()
{
    QThread thread;
    QObject queue;
    queue.moveToThread(&thread);
    thread.start();
    std::atomic<QThread*> ranOn{nullptr};
    am::asyncAfter(&queue, 0.05, [&] { ranOn = QThread::currentThread(); });
    QTRY_VERIFY(ranOn.load() != nullptr);
    QCOMPARE(ranOn.load(), &thread);
    // The loop must have ended before this function returns, since a QThread may not be destroyed
    // while it runs.
    thread.quit();
    QVERIFY(thread.wait(10000));

    // Work for an object that is gone first is dropped.
    bool ran = false;
    {
        QObject shortLived;
        am::asyncAfter(&shortLived, 0, [&] { ran = true; });
    }
    // Lets the event loop turn, so a false below means dropped and not merely late.
    QTest::qWait(20);
    QVERIFY(!ran);
}

void TestDispatch::mapMerge()
{
    const QMap<QString, int> a{{u"a"_qs, 1}, {u"b"_qs, 2}};
    const QMap<QString, int> b{{u"b"_qs, 3}, {u"c"_qs, 4}};
    // For a key in both maps the right operand wins: "b" is 2 on the left, 3 on the right, and
    // becomes 3.
    QCOMPARE(a + b, (QMap<QString, int>{{u"a"_qs, 1}, {u"b"_qs, 3}, {u"c"_qs, 4}}));
    QCOMPARE(a, (QMap<QString, int>{{u"a"_qs, 1}, {u"b"_qs, 2}})); // operands unchanged
    using Map = QMap<QString, int>;
    using OptionalMap = std::optional<Map>;
    QCOMPARE(a + Map(), a);
    QCOMPARE(Map() + b, b);
    // An empty optional counts as an empty map on either side.
    QCOMPARE(OptionalMap() + b, b);
    QCOMPARE(a + OptionalMap(), a);
    QCOMPARE(OptionalMap(a) + b, a + b);

    const QVariantHash h1{{u"k"_qs, 1}};
    const QVariantHash h2{{u"k"_qs, u"x"_qs}};
    // The winning value may have another type: the number 1 gives way to a string.
    QCOMPARE((h1 + h2).value(u"k"_qs), QVariant(u"x"_qs));
}

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
