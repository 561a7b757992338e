// Remembered passwords when no Secret Service can be reached: the real store reports it,
// the manager keeps passwords for the session only and never writes them to the settings.
#include "ConnectTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace connecttest;
using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

class TestKeychainMissing : public QObject {
    Q_OBJECT

private slots:
    void storeReportsUnavailable();
    void sessionOnly();
};

void TestKeychainMissing::storeReportsUnavailable()
{
    KVKeychainStore store(uniqueKeychainPrefix());
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(store.write(Group::DevicePassword, QStringLiteral("dev"), QStringLiteral("secret")),
             Status::Unavailable);
    QCOMPARE(store.read(Group::DevicePassword, QStringLiteral("dev")).status, Status::Unavailable);
    // Promptly: the connect path never waits for a store that is not there.
    QVERIFY(timer.elapsed() < 5000);
}

void TestKeychainMissing::sessionOnly()
{
    Settings settings;
    settings.defaults.setValue(QStringLiteral("DeviceDic"), QVariantMap{{QStringLiteral("Korvane_k1002_A"),
                                                                         QStringLiteral("old-secret")}});
    KVConnectManagerOptions options;
    options.credentialStore = std::make_shared<KVKeychainStore>(uniqueKeychainPrefix());
    options.userDefaults = &settings.defaults;
    auto manager = std::make_unique<KVConnectManager>(options);
    QSignalSpy notice(manager.get(), &KVConnectManager::credentialStoreUnavailable);
    QVERIFY(passwordsLoaded(*manager));

    // The old password still serves, and stays where it was.
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("Korvane_k1002_A")).value(), QStringLiteral("old-secret"));
    manager->addDevice(QStringLiteral("Korvane_k1002_B"), QStringLiteral("typed-secret"));
    manager->addWifi(QStringLiteral("Office"), QStringLiteral("wifi-secret"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("Korvane_k1002_B")).value(), QStringLiteral("typed-secret"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("Office")).value(), QStringLiteral("wifi-secret"));
    QVERIFY(manager->sessionOnlyPasswords());
    QVERIFY(manager->takeCredentialStoreNotice());
    QVERIFY(!manager->takeCredentialStoreNotice());
    manager.reset();
    QVERIFY(notice.size() <= 1);

    const QByteArray file = settings.fileBytes();
    QVERIFY(!file.contains("typed-secret"));
    QVERIFY(!file.contains("wifi-secret"));
    QCOMPARE(
        settings.defaults.value(QStringLiteral("DeviceDic")).toMap().value(QStringLiteral("Korvane_k1002_A")),
        QVariant(QStringLiteral("old-secret")));
}

int main(int argc, char** argv)
{
    // No session bus: as on a machine without a desktop session.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/korvane-test-no-bus");
    qunsetenv("DISPLAY");
    QCoreApplication app(argc, argv);
    TestKeychainMissing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychain_missing.moc"
