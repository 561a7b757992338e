// Remembered passwords through the real credential store: the Secret Service of the
// private D-Bus session that the test sandbox starts (gnome-keyring).
#include "ConnectTestSupport.h"

#include <QThread>
#include <QtTest>

using namespace connecttest;
using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

class TestKeychain : public QObject {
    Q_OBJECT

private:
    // Each call builds a new manager over the same store and settings, so a second call within a
    // test plays a restart of the program. It returns only once the password lookups have
    // answered. A failure ends in qFatal because QVERIFY expands to a plain return, which a
    // function with a result cannot use.
    std::unique_ptr<KVConnectManager> makeManager()
    {
        KVConnectManagerOptions options;
        options.credentialStore = m_store;
        options.userDefaults = &m_settings->defaults;
        auto manager = std::make_unique<KVConnectManager>(options);
        if (!passwordsLoaded(*manager))
            qFatal("the remembered passwords were never read");
        return manager;
    }

    std::shared_ptr<KVKeychainStore> m_store;
    std::unique_ptr<Settings> m_settings;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // A new prefix and a new settings file for each test keep the entries of one test out of
        // the next, although all of them use one keyring.
        m_store = std::make_shared<KVKeychainStore>(uniqueKeychainPrefix());
        m_settings = std::make_unique<Settings>();
    }

    void storeRoundTrip();
    void passwordsSurviveRestart();
    void migrationLeavesNoPasswordInSettings();
};

void TestKeychain::storeRoundTrip()
{
    // Umlauts, a euro sign and quotes show that the text survives encoding and quoting on its way
    // through the service.
    const QString secret = QStringLiteral("pässwörd €1 \"quoted\"");
    QCOMPARE(m_store->write(Group::DevicePassword, QStringLiteral("Korvane_k1002_SN1"), secret), Status::Ok);
    auto found = m_store->read(Group::DevicePassword, QStringLiteral("Korvane_k1002_SN1"));
    QCOMPARE(found.status, Status::Ok);
    QCOMPARE(found.secret, secret);
    // Replaced, not added.
    QCOMPARE(
        m_store->write(Group::DevicePassword, QStringLiteral("Korvane_k1002_SN1"), QStringLiteral("second")),
        Status::Ok);
    QCOMPARE(m_store->read(Group::DevicePassword, QStringLiteral("Korvane_k1002_SN1")).secret,
             QStringLiteral("second"));
    // The two groups are separate, and an unknown name is "not found", not an error.
    QCOMPARE(m_store->read(Group::WifiPassword, QStringLiteral("Korvane_k1002_SN1")).status,
             Status::NotFound);
    QCOMPARE(m_store->read(Group::DevicePassword, QStringLiteral("nobody")).status, Status::NotFound);

    // Any thread may call it, several at once; the jobs run on the store's own thread.
    QList<QThread*> threads;
    std::atomic<int> ok{0};
    for (int i = 0; i < 4; ++i) {
        // The loop variable is captured by value: the thread may start after i has moved on. Each
        // thread uses its own name, net0 to net3, so none overwrites another's entry.
        threads << QThread::create([this, i, &ok] {
            const QString name = QStringLiteral("net%1").arg(i);
            if (m_store->write(Group::WifiPassword, name, name + QStringLiteral("-pwd")) == Status::Ok &&
                m_store->read(Group::WifiPassword, name).secret == name + QStringLiteral("-pwd"))
                ++ok;
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        // A QThread must have finished before it is deleted; deleting a running one aborts the
        // program.
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    QCOMPARE(ok.load(), 4);
}

void TestKeychain::passwordsSurviveRestart()
{
    auto manager = makeManager();
    manager->addDevice(QStringLiteral("Korvane_k1002_SIM0001"), QStringLiteral("device-secret-1"));
    manager->addWifi(QStringLiteral("Office"), QStringLiteral("wifi-secret-1"));
    manager->addWifi(QStringLiteral("Home"), QStringLiteral("wifi-secret-2"));
    // With the first manager gone, nothing held in its memory can answer the lookups below.
    manager.reset();

    m_settings->defaults.reload();
    manager = makeManager();
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("Korvane_k1002_SIM0001")).value(),
             QStringLiteral("device-secret-1"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("Office")).value(), QStringLiteral("wifi-secret-1"));
    // The network added last comes first in the list.
    QCOMPARE(manager->wifiList().value().first().name(), QStringLiteral("Home"));
    QVERIFY(!manager->sessionOnlyPasswords());
    QVERIFY(!manager->takeCredentialStoreNotice());
    const QByteArray file = m_settings->fileBytes();
    QVERIFY(file.contains("Office"));
    // The word "secret" is part of all three passwords used above, so one search covers them. The
    // check for "Office" before it shows that the file was really written and read.
    QVERIFY(!file.contains("secret"));
}

void TestKeychain::migrationLeavesNoPasswordInSettings()
{
    // Three older layouts with passwords in the settings: a map of device names, a list of
    // networks with a "pwd" entry each, and a map of network names.
    m_settings->defaults.setValue(
        QStringLiteral("DeviceDic"),
        QVariantMap{{QStringLiteral("Korvane_k783_A"), QStringLiteral("old-secret-a")},
                    {QStringLiteral("Korvane_k783_B"), QStringLiteral("old-secret-b")}});
    m_settings->defaults.setValue(
        QStringLiteral("WifiArray"),
        QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Cafe")},
                                 {QStringLiteral("pwd"), QStringLiteral("old-secret-c")}}});
    m_settings->defaults.setValue(QStringLiteral("WifiDic"),
                                  QVariantMap{{QStringLiteral("Shop"), QStringLiteral("old-secret-d")}});
    // Makes sure the passwords are in the file to begin with; otherwise the later check that they
    // are gone would prove nothing.
    QVERIFY(m_settings->fileBytes().contains("old-secret"));

    auto manager = makeManager();
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("Korvane_k783_B")).value(), QStringLiteral("old-secret-b"));
    manager.reset();

    const QByteArray file = m_settings->fileBytes();
    QVERIFY2(!file.contains("old-secret"), file.constData());
    // The two maps must disappear as a whole. For WifiArray the test asks only that no password is
    // left in the file.
    QVERIFY(!m_settings->defaults.contains(QStringLiteral("DeviceDic")));
    QVERIFY(!m_settings->defaults.contains(QStringLiteral("WifiDic")));
    QCOMPARE(m_store->read(Group::DevicePassword, QStringLiteral("Korvane_k783_A")).secret,
             QStringLiteral("old-secret-a"));
    QCOMPARE(m_store->read(Group::WifiPassword, QStringLiteral("Cafe")).secret,
             QStringLiteral("old-secret-c"));
    QCOMPARE(m_store->read(Group::WifiPassword, QStringLiteral("Shop")).secret,
             QStringLiteral("old-secret-d"));

    m_settings->defaults.reload();
    manager = makeManager();
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("Shop")).value(), QStringLiteral("old-secret-d"));
    // Cafe came from the old list and Shop from the old map; both end up in one list.
    QCOMPARE(manager->wifiArray().value().size(), 2);
}

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
