/*
 * Exercises bags that collect signal connections and callbacks and end them together, on dispose()
 * or when the bag goes away. An object can have two such bags, one for disposal and one for reuse,
 * which are made when first read and can be replaced separately. The tests count pings and
 * finished callbacks to show that an entry ends once, in the order it was added, also when several
 * threads share one bag.
 */
#include "Ambrel/DisposeBag.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

class Emitter : public QObject {
    Q_OBJECT
signals:
    void ping();
};

class TestDisposeBag : public QObject {
    Q_OBJECT

private slots:
    void bagEndsConnectionsAndCallbacks();
    void disposeRunsInOrderAndBagStaysUsable();
    void objectBagIsStableAndEndsWithObject();
    void replacingReuseBagLeavesDisposeBag();
    void threadsFillAndResetSafely();
};

void TestDisposeBag::bagEndsConnectionsAndCallbacks()
{
    Emitter e;
    int pings = 0;
    int ended = 0;
    {
        am::DisposeBag bag;
        bag << QObject::connect(&e, &Emitter::ping, [&] { ++pings; });
        bag << am::DisposeBag::Disposer([&] { ++ended; });
        bag.insert(am::DisposeBag::Disposer()); // an empty callback is ignored
        // The connection and the first callback make two; the empty one is not stored.
        QCOMPARE(bag.count(), 2);
        emit e.ping();
        QCOMPARE(pings, 1);
    }
    // The bag ended with its scope and cut the connection, so this ping reaches nobody and the
    // count stays 1.
    emit e.ping();
    QCOMPARE(pings, 1);
    QCOMPARE(ended, 1);
}

void TestDisposeBag::disposeRunsInOrderAndBagStaysUsable()
{
    am::DisposeBag bag;
    std::vector<int> order;
    bag << am::DisposeBag::Disposer([&] { order.push_back(1); });
    // A disposer that fills the bag again must not deadlock; the new entry waits for the next end.
    bag << am::DisposeBag::Disposer([&] {
        order.push_back(2);
        // Added while dispose() is still working through the earlier entries, so the first call
        // gives 1, 2 and leaves one entry, which the second call runs.
        bag << am::DisposeBag::Disposer([&] { order.push_back(3); });
    });
    bag.dispose();
    QCOMPARE(order, (std::vector<int>{1, 2}));
    QCOMPARE(bag.count(), 1);
    bag.dispose();
    QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    QVERIFY(bag.isEmpty());
}

void TestDisposeBag::objectBagIsStableAndEndsWithObject()
{
    Emitter source;
    int pings = 0;
    auto* owner = new QObject;
    {
        // Kept in a scope of its own so that no local pointer still holds the bag when the owner
        // is deleted.
        const am::DisposeBagPtr bag = am::disposeBag(owner);
        QVERIFY(bag);
        QCOMPARE(am::disposeBag(owner), bag);
    }
    QVERIFY(am::disposeBag(nullptr)); // never absent
    *am::disposeBag(owner) << QObject::connect(&source, &Emitter::ping, [&] { ++pings; });
    emit source.ping();
    delete owner;
    // Deleting the owner ended its bag and with it the connection, though the sender is still
    // alive: pings stays 1.
    emit source.ping();
    QCOMPARE(pings, 1);

    // A new object at possibly the same address starts with a new, empty bag.
    QObject fresh;
    QVERIFY(am::disposeBag(&fresh)->isEmpty());
}

void TestDisposeBag::replacingReuseBagLeavesDisposeBag()
{
    QObject cell;
    int reuseEnded = 0;
    int ownEnded = 0;
    *am::reuseBag(&cell) << am::DisposeBag::Disposer([&] { ++reuseEnded; });
    *am::disposeBag(&cell) << am::DisposeBag::Disposer([&] { ++ownEnded; });
    QVERIFY(am::reuseBag(&cell) != am::disposeBag(&cell));

    auto next = std::make_shared<am::DisposeBag>();
    am::setReuseBag(&cell, next);
    // Installing another reuse bag ends the entries of the old one, while the dispose bag of the
    // same object keeps its callback.
    QCOMPARE(reuseEnded, 1);
    QCOMPARE(ownEnded, 0);
    QCOMPARE(am::reuseBag(&cell), next);

    am::setDisposeBag(&cell, nullptr); // detached: the next read makes a new one
    QCOMPARE(ownEnded, 1);
    QVERIFY(am::disposeBag(&cell)->isEmpty());
}

void TestDisposeBag::threadsFillAndResetSafely()
{
    QObject owner;
    std::atomic<int> ended{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([&] {
            for (int i = 0; i < 200; ++i) {
                *am::disposeBag(&owner) << am::DisposeBag::Disposer([&] { ++ended; });
                // True for i = 0, 50, 100 and 150. Such a call may also end callbacks that the
                // other threads have just added to the shared bag.
                if (i % 50 == 0)
                    am::disposeBag(&owner)->dispose();
            }
        }));
        threads.back()->start();
    }
    for (auto& th : threads)
        QVERIFY(th->wait(30000));
    // Ends whatever was added after the last dispose(). Four threads with 200 callbacks each must
    // give exactly 800: a lower count means a lost entry, a higher one an entry that ran twice.
    am::setDisposeBag(&owner, nullptr);
    QCOMPARE(ended.load(), 800);
}

QTEST_GUILESS_MAIN(TestDisposeBag)
#include "tst_disposebag.moc"
