// The stream layer with elements coming from other threads: disposal against delivery,
// and the hand-over of a current value against a concurrent writer. The races run many
// rounds; under AddressSanitizer a callback that outlives its disposal is a use after free.
#include "Ambrel/DisposeBag.h"
#include "Ambrel/Relay.h"
#include "Ambrel/Rx.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

// Keeps the calling thread busy for a while (a callback doing some work).
void busy(std::chrono::microseconds span)
{
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// Puts values into the relay from a thread of its own until it is destroyed.
template <typename Relay> class Writer {
public:
    explicit Writer(Relay relay, int first = 1)
        : m_thread(QThread::create([this, relay, first] {
              for (int i = first; !m_stop.load(); ++i)
                  relay.accept(i);
          }))
    {
        m_thread->start();
    }
    ~Writer()
    {
        m_stop = true;
        m_thread->wait();
    }

private:
    std::atomic<bool> m_stop{false};
    std::unique_ptr<QThread> m_thread;
};

// A view model whose subscription writes into its own member: it ends its bag first thing
// in its destructor, so no callback is left running when the members go.
class Model : public QObject {
public:
    Model(const am::PublishRelay<int>& relay, std::atomic<bool>& entered)
    {
        relay.asObservable()
            .subscribe([this, &entered](int v) {
                entered = true;
                busy(std::chrono::microseconds(50));
                m_values.push_back(v);
            })
            .disposed(am::disposeBag(this));
    }
    ~Model() override { am::disposeBag(this)->dispose(); }

private:
    std::vector<int> m_values;
};

// Waits (a bounded time) until the flag is set.
bool waitFor(const std::atomic<bool>& flag)
{
    QElapsedTimer clock;
    clock.start();
    while (!flag.load()) {
        if (clock.elapsed() > 5000)
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// What a subscriber sees in the short while it is subscribed.
std::vector<int> watchBriefly(const am::Observable<int>& stream)
{
    std::mutex mutex;
    std::vector<int> seen;
    const am::Disposable d = stream.subscribe([&](int v) {
        std::lock_guard lock(mutex);
        seen.push_back(v);
    });
    busy(std::chrono::microseconds(20));
    d.dispose();
    std::lock_guard lock(mutex);
    return seen;
}

// The first place where a counting sequence goes back (or stands still, when strictly);
// empty when there is none.
QString firstFall(const std::vector<int>& seen, bool strictly)
{
    for (size_t i = 1; i < seen.size(); ++i) {
        if (seen[i] < seen[i - 1] || (strictly && seen[i] == seen[i - 1]))
            return QStringLiteral("%1 after %2").arg(seen[i]).arg(seen[i - 1]);
    }
    return {};
}

} // namespace

class TestRxThreads : public QObject {
    Q_OBJECT

private slots:
    void disposeWaitsForARunningCallback();
    void callbackCanEndItsOwnSubscription();
    void newSubscriberGetsTheCurrentValueFirst();
    void subscribersEndOnTheRelaysValue();
    void shareReplaysBeforeNewerElements();
};

void TestRxThreads::disposeWaitsForARunningCallback()
{
    am::PublishRelay<int> relay;
    const Writer writer(relay);
    for (int round = 0; round < 200; ++round) {
        std::atomic<bool> entered{false};
        auto* model = new Model(relay, entered);
        QVERIFY(waitFor(entered)); // a callback is running on the writer's thread (or just was)
        delete model;
    }

    // The same for a subscription disposed by hand, its callback's data freed right after.
    for (int round = 0; round < 200; ++round) {
        std::atomic<bool> entered{false};
        auto data = std::make_unique<std::vector<int>>();
        const am::Disposable d = relay.asObservable().subscribe([&entered, raw = data.get()](int v) {
            entered = true;
            busy(std::chrono::microseconds(50));
            raw->push_back(v);
        });
        QVERIFY(waitFor(entered));
        d.dispose();
        data.reset();
    }
}

void TestRxThreads::callbackCanEndItsOwnSubscription()
{
    // The main thread's element ends the subscription from inside its callback while the
    // worker delivers into the same merged stream: this must neither wait for the worker
    // (which waits for the main thread) nor deliver anything after the callback.
    am::PublishRelay<int> fromMain;
    am::PublishRelay<int> fromWorker;
    const Writer writer(fromWorker, 100);
    for (int round = 0; round < 200; ++round) {
        auto subscription = std::make_shared<am::Disposable>();
        std::atomic<int> afterEnd{0};
        std::atomic<bool> ended{false};
        std::atomic<bool> workerSeen{false};
        *subscription = am::Observable<int>::merge({fromMain.asObservable(), fromWorker.asObservable()})
                            .subscribe([subscription, &afterEnd, &ended, &workerSeen](int v) {
                                if (ended)
                                    ++afterEnd;
                                if (v >= 100) {
                                    workerSeen = true;
                                    return;
                                }
                                busy(std::chrono::microseconds(20)); // let the worker queue up
                                subscription->dispose();
                                ended = true;
                            });
        QVERIFY(waitFor(workerSeen));
        fromMain.accept(1);
        QVERIFY(subscription->isDisposed());
        QCOMPARE(afterEnd.load(), 0);
    }
}

void TestRxThreads::newSubscriberGetsTheCurrentValueFirst()
{
    // One writer counts up: whatever a subscriber sees must never go down, and its first
    // value is the relay's value when it subscribed or newer.
    am::BehaviorRelay<int> relay(0);
    const Writer writer(relay);
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 3000 && clock.elapsed() < 3000; ++round) {
        const int before = relay.value();
        const std::vector<int> seen = watchBriefly(relay.asObservable());
        QVERIFY(!seen.empty());
        QVERIFY2(seen.front() >= before, qPrintable(QStringLiteral("%1 < %2").arg(seen.front()).arg(before)));
        const QString fault = firstFall(seen, false);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestRxThreads::subscribersEndOnTheRelaysValue()
{
    // Two writers at once: when both have stopped, every subscriber's last value is the
    // value the relay holds.
    for (int round = 0; round < 300; ++round) {
        am::BehaviorRelay<int> relay(0);
        std::vector<std::shared_ptr<std::atomic<int>>> lasts;
        am::DisposeBag bag;
        for (int i = 0; i < 4; ++i) {
            auto last = std::make_shared<std::atomic<int>>(-1);
            relay.asObservable()
                .subscribe([last](int v) {
                    busy(std::chrono::microseconds(5));
                    *last = v;
                })
                .disposed(bag);
            lasts.push_back(last);
        }
        std::atomic<bool> go{false};
        auto write = [&](int base) {
            while (!go.load()) {
            }
            for (int i = 0; i < 20; ++i)
                relay.accept(base + i);
        };
        std::unique_ptr<QThread> a(QThread::create(write, 1000));
        std::unique_ptr<QThread> b(QThread::create(write, 2000));
        a->start();
        b->start();
        go = true;
        QVERIFY(a->wait(10000));
        QVERIFY(b->wait(10000));
        for (const auto& last : lasts)
            QCOMPARE(last->load(), relay.value());
    }
}

void TestRxThreads::shareReplaysBeforeNewerElements()
{
    // A shared stream with replay fed by a counting writer: a new subscriber sees the
    // replayed element before any newer one.
    am::PublishRelay<int> source;
    const auto shared = source.asObservable().share(1);
    const am::Disposable first = shared.subscribe([](int) {}); // keeps the shared subscription
    const Writer writer(source);
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 3000 && clock.elapsed() < 3000; ++round) {
        const QString fault = firstFall(watchBriefly(shared), true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    first.dispose();
}

QTEST_GUILESS_MAIN(TestRxThreads)
#include "tst_rxthreads.moc"
