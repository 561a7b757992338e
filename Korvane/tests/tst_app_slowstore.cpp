// The connect screen over a credential store that takes its time to answer (a locked
// keyring asking its owner): the window stays responsive with the connect spinner going,
// and the connect uses the remembered password once the store has answered, without
// asking for it.

#include "AppTestSupport.h"

#include "Modules/Connect/CircleProgressView.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Connect/DeviceModeSelectView.h"

#include <Ambrel/Localized.h>
#include <Ambrel/UserDefaults.h>
#include <KVConnectManager/KVConnectManager.h>

#include <QElapsedTimer>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace korvane;

namespace {

const QString kPassword = QStringLiteral("12345678");

// Remembers in memory and answers every read only after a delay.
class SlowStore : public KVCredentialStore {
public:
    explicit SlowStore(int delayMs) : m_delayMs(delayMs) {}

    ReadResult read(Group group, const QString& name) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.constFind({int(group), name});
        return it == m_items.cend() ? ReadResult{Status::NotFound, QString()} : ReadResult{Status::Ok, *it};
    }
    Status write(Group group, const QString& name, const QString& secret) override
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert({int(group), name}, secret);
        return Status::Ok;
    }

private:
    const int m_delayMs;
    QMutex m_mutex;
    QMap<QPair<int, QString>, QString> m_items;
};

// The longest time the GUI thread's event loop went without turning, while it exists.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        m_clock.start();
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace

class SlowStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void connectWaitsWithoutFreezingAndUsesTheRememberedPassword()
    {
        auto sim = kvtest::startSim(
            1, [](SimHostConfig& config) { config.token = apptest::uniqueToken(QStringLiteral("slow")); });
        QVERIFY(sim);
        const QString name = sim->device(0)->state().name;
        KVUdpSocket::setShared(std::make_shared<apptest::ScriptedDiscovery>(apptest::entriesOf(*sim)));

        // Remembered by an earlier run; this run's store answers after 1.5 s, within the
        // manager's own bound (left at its default).
        auto store = std::make_shared<SlowStore>(1500);
        store->write(KVCredentialStore::Group::DevicePassword, name, kPassword);
        am::UserDefaults::standard().setValue(QStringLiteral("DeviceNameArray"), QStringList{name});
        KVConnectManagerOptions options;
        options.credentialStore = store;
        KVConnectManager::setSharedManagerOptions(options);
        KVConnectManager* manager = KVConnectManager::sharedManager();
        QVERIFY(!manager->passwordsLoaded());

        apptest::DialogAnswerer answerer;
        ConnectViewController screen;
        screen.show();
        screen.modeSelectView()->netBtn()->click();
        screen.btnSearchDevice()->click();
        QTRY_VERIFY(screen.IsReadyForNetworkConnect());

        StallMeter meter;
        QElapsedTimer clock;
        clock.start();
        screen.btnConnectDevice()->click();
        // Far below the store's 1.5 s: the click did not wait for it.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Waiting for the store: the spinner turns.
        QTRY_VERIFY(screen.circleProgress2()->isAnimating());
        QTest::qWait(300);
        QVERIFY(!manager->passwordsLoaded());
        QVERIFY(screen.circleProgress2()->isAnimating());
        QVERIFY(screen.isConnecting());

        QTRY_VERIFY_WITH_TIMEOUT(!screen.isConnecting(), 15000);
        QVERIFY(!manager->insSocket()->isDisconnected());
        QCOMPARE(manager->device()->mode(), KVDevice::modeNetwork);
        // Nothing was asked: the remembered password was used.
        QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));
        QCOMPARE(sim->host()->authAttempts(), 1);
        QVERIFY2(meter.longestMs() < 1000, qPrintable(QString::number(meter.longestMs())));

        QVERIFY(apptest::disconnectMainSocket());
        KVUdpSocket::setShared(nullptr);
    }
};

QTEST_MAIN(SlowStoreTest)
#include "tst_app_slowstore.moc"
