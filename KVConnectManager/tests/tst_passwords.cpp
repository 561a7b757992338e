// Remembered device passwords and Wi-Fi networks over a credential store in memory:
// the lists, the migration of the older settings keys, and what happens when the store
// is missing or refuses.
#include "ConnectTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace connecttest;
using Group = KVCredentialStore::Group;

namespace {

const QString kDeviceDic = QStringLiteral("DeviceDic");
const QString kWifiArray = QStringLiteral("WifiArray");
const QString kWifiDic = QStringLiteral("WifiDic");

QStringList names(const QList<KVWifi>& wifis)
{
    QStringList out;
    for (const KVWifi& wifi : wifis)
        out << wifi.name();
    return out;
}

QVariantMap wifiEntry(const QString& name, const QString& pwd = QString())
{
    QVariantMap entry{{QStringLiteral("name"), name}};
    if (!pwd.isNull())
        entry.insert(QStringLiteral("pwd"), pwd);
    return entry;
}

} // namespace

class TestPasswords : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<KVConnectManager> makeManager()
    {
        KVConnectManagerOptions options;
        options.credentialStore = m_store;
        options.userDefaults = &m_settings->defaults;
        return std::make_unique<KVConnectManager>(options);
    }
    // What a restart does: the old manager finishes its store work, the settings are read
    // again from the file.
    std::unique_ptr<KVConnectManager> restart(std::unique_ptr<KVConnectManager> old)
    {
        old.reset();
        m_settings->defaults.reload();
        return makeManager();
    }
    void expectNoSecretsInSettings(const QStringList& secrets)
    {
        const QByteArray file = m_settings->fileBytes();
        for (const QString& secret : secrets)
            QVERIFY2(!file.contains(secret.toUtf8()), qPrintable(secret));
    }

    // Once per manager that finds the store missing.
    static void expectStoreWarning(int managers)
    {
        for (int i = 0; i < managers; ++i) {
            QTest::ignoreMessage(QtWarningMsg,
                                 "the credential store is missing or refused: passwords are kept "
                                 "for this session only");
        }
    }

    std::shared_ptr<FakeStore> m_store;
    std::unique_ptr<Settings> m_settings;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_store = std::make_shared<FakeStore>();
        m_settings = std::make_unique<Settings>();
        QVERIFY(m_settings->dir.isValid());
    }

    void devicePasswords();
    void wifiList();
    void migration_data();
    void migration();
    void existingItemWins();
    void refusedMigrationLosesNothing();
    void sessionOnlyWithoutStore();
    void addedWhileLoading();
};

void TestPasswords::devicePasswords()
{
    auto manager = makeManager();
    QVERIFY(manager->pwdOfDevice(QStringLiteral("dev")).isNull());
    QVERIFY(manager->pwdOfDevice(QString()).isNull());
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("first-pwd"));
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("second-pwd"));
    manager->addDevice(QString(), QStringLiteral("ignored-pwd"));
    manager->addDevice(QStringLiteral("other"), QString());
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), QStringLiteral("second-pwd"));
    QCOMPARE(manager->deviceDic().keys(), QStringList{QStringLiteral("dev")});

    // A password reported again by every connect is written once.
    manager = restart(std::move(manager));
    const int writes = m_store->writes();
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("second-pwd"));
    manager = restart(std::move(manager));
    QCOMPARE(m_store->writes(), writes);

    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), QStringLiteral("second-pwd"));
    QCOMPARE(m_store->item(Group::DevicePassword, QStringLiteral("dev")), QStringLiteral("second-pwd"));
    QVERIFY(!manager->sessionOnlyPasswords());
    expectNoSecretsInSettings({QStringLiteral("first-pwd"), QStringLiteral("second-pwd")});
}

void TestPasswords::wifiList()
{
    auto manager = makeManager();
    for (int i = 1; i <= 12; ++i)
        manager->addWifi(QStringLiteral("net%1").arg(i), QStringLiteral("wifi-pwd-%1").arg(i));
    manager->addWifi(QStringLiteral("net3"), QStringLiteral("wifi-pwd-new"));
    manager->addWifi(QString(), QStringLiteral("x"));
    manager->addWifi(QStringLiteral("net13"), QString());

    const QStringList expected{QStringLiteral("net3"),  QStringLiteral("net12"), QStringLiteral("net11"),
                               QStringLiteral("net10"), QStringLiteral("net9"),  QStringLiteral("net8"),
                               QStringLiteral("net7"),  QStringLiteral("net6"),  QStringLiteral("net5"),
                               QStringLiteral("net4"),  QStringLiteral("net2"),  QStringLiteral("net1")};
    QCOMPARE(names(manager->wifiArray()), expected);
    QCOMPARE(names(manager->wifiList()), expected.mid(0, 10));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net3")), QStringLiteral("wifi-pwd-new"));
    QVERIFY(manager->pwdOfWifi(QStringLiteral("net13")).isNull());

    // The names are kept in the settings, all twelve; the passwords only in the store.
    manager = restart(std::move(manager));
    QCOMPARE(names(manager->wifiArray()), expected);
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net1")), QStringLiteral("wifi-pwd-1"));
    QCOMPARE(m_settings->defaults.value(kWifiArray).toList().size(), 12);
    expectNoSecretsInSettings({QStringLiteral("wifi-pwd")});
}

void TestPasswords::migration_data()
{
    QTest::addColumn<QVariantMap>("old");
    QTest::addColumn<QVariantMap>("devicePwds");
    QTest::addColumn<QStringList>("wifiNames");
    QTest::addColumn<QStringList>("wifiPwds");

    QVariantMap twelve;
    QStringList twelveNames;
    QStringList twelvePwds;
    for (int i = 10; i < 22; ++i) {
        twelve.insert(QStringLiteral("dic%1").arg(i), QStringLiteral("dic-pwd-%1").arg(i));
        twelveNames << QStringLiteral("dic%1").arg(i);
        twelvePwds << QStringLiteral("dic-pwd-%1").arg(i);
    }

    QTest::newRow("DeviceDic") << QVariantMap{{kDeviceDic,
                                               QVariantMap{{QStringLiteral("a"), QStringLiteral("dev-pwd-a")},
                                                           {QStringLiteral("b"), QStringLiteral("dev-pwd-b")},
                                                           {QStringLiteral("c"), QString()}}}}
                               << QVariantMap{{QStringLiteral("a"), QStringLiteral("dev-pwd-a")},
                                              {QStringLiteral("b"), QStringLiteral("dev-pwd-b")}}
                               << QStringList() << QStringList();
    QTest::newRow("WifiArray with passwords")
        << QVariantMap{{kWifiArray,
                        QVariantList{wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-home")),
                                     wifiEntry(QStringLiteral("shop")),
                                     wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-dup")),
                                     QStringLiteral("garbage")}}}
        << QVariantMap() << QStringList{QStringLiteral("home"), QStringLiteral("shop")}
        << QStringList{QStringLiteral("wifi-pwd-home"), QString()};
    QTest::newRow("WifiDic of twelve")
        << QVariantMap{{kWifiDic, twelve}} << QVariantMap() << twelveNames << twelvePwds;
    QTest::newRow("WifiDic beside a list")
        << QVariantMap{{kWifiArray,
                        QVariantList{wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-home"))}},
                       {kWifiDic, QVariantMap{{QStringLiteral("home"), QStringLiteral("wifi-pwd-older")},
                                              {QStringLiteral("cafe"), QStringLiteral("wifi-pwd-cafe")}}}}
        << QVariantMap() << QStringList{QStringLiteral("home"), QStringLiteral("cafe")}
        << QStringList{QStringLiteral("wifi-pwd-home"), QStringLiteral("wifi-pwd-cafe")};
}

void TestPasswords::migration()
{
    QFETCH(QVariantMap, old);
    QFETCH(QVariantMap, devicePwds);
    QFETCH(QStringList, wifiNames);
    QFETCH(QStringList, wifiPwds);

    for (auto it = old.cbegin(); it != old.cend(); ++it)
        m_settings->defaults.setValue(it.key(), it.value());
    auto manager = makeManager();
    QCOMPARE(names(manager->wifiArray()), wifiNames);

    // After a restart everything comes from the store, and the old keys hold no password.
    manager = restart(std::move(manager));
    for (auto it = devicePwds.cbegin(); it != devicePwds.cend(); ++it)
        QCOMPARE(manager->pwdOfDevice(it.key()), it.value().toString());
    QCOMPARE(manager->deviceDic().size(), devicePwds.size());
    const QList<KVWifi> wifis = manager->wifiArray();
    QCOMPARE(names(wifis), wifiNames);
    for (int i = 0; i < wifis.size(); ++i)
        QCOMPARE(wifis.at(i).pwd(), wifiPwds.at(i));
    QCOMPARE(names(manager->wifiList()), wifiNames.mid(0, 10));
    QVERIFY(!m_settings->defaults.contains(kDeviceDic));
    QVERIFY(!m_settings->defaults.contains(kWifiDic));
    QVERIFY(!manager->sessionOnlyPasswords());
    expectNoSecretsInSettings({QStringLiteral("-pwd")});
}

void TestPasswords::existingItemWins()
{
    m_store->put(Group::DevicePassword, QStringLiteral("a"), QStringLiteral("newer"));
    m_settings->defaults.setValue(kDeviceDic, QVariantMap{{QStringLiteral("a"), QStringLiteral("older")}});
    auto manager = makeManager();
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")), QStringLiteral("newer"));
    QCOMPARE(m_store->item(Group::DevicePassword, QStringLiteral("a")), QStringLiteral("newer"));
    QVERIFY(!m_settings->defaults.contains(kDeviceDic));
}

void TestPasswords::refusedMigrationLosesNothing()
{
    const QVariantMap deviceDic{{QStringLiteral("a"), QStringLiteral("dev-pwd-a")}};
    const QVariantList wifiArray{wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-home"))};
    const QVariantMap wifiDic{{QStringLiteral("cafe"), QStringLiteral("wifi-pwd-cafe")}};
    m_settings->defaults.setValue(kDeviceDic, deviceDic);
    m_settings->defaults.setValue(kWifiArray, wifiArray);
    m_settings->defaults.setValue(kWifiDic, wifiDic);
    m_store->refuseWrites = true;
    expectStoreWarning(2);

    auto manager = makeManager();
    // The session still has every password.
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")), QStringLiteral("dev-pwd-a"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("home")), QStringLiteral("wifi-pwd-home"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("cafe")), QStringLiteral("wifi-pwd-cafe"));
    QVERIFY(manager->sessionOnlyPasswords());
    // A new network replaces nothing of the old entries that wait for the store.
    manager->addWifi(QStringLiteral("office"), QStringLiteral("wifi-pwd-office"));

    manager = restart(std::move(manager));
    QCOMPARE(m_settings->defaults.value(kDeviceDic).toMap(), deviceDic);
    QCOMPARE(m_settings->defaults.value(kWifiDic).toMap(), wifiDic);
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("home")), QStringLiteral("wifi-pwd-home"));
    expectNoSecretsInSettings({QStringLiteral("wifi-pwd-office")});

    // Once the store takes them, the old entries go.
    m_store->refuseWrites = false;
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")), QStringLiteral("dev-pwd-a"));
    QCOMPARE(names(manager->wifiArray()),
             (QStringList{QStringLiteral("office"), QStringLiteral("home"), QStringLiteral("cafe")}));
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("cafe")), QStringLiteral("wifi-pwd-cafe"));
    QVERIFY(!m_settings->defaults.contains(kDeviceDic));
    QVERIFY(!m_settings->defaults.contains(kWifiDic));
    expectNoSecretsInSettings({QStringLiteral("-pwd-")});
}

void TestPasswords::sessionOnlyWithoutStore()
{
    m_store->unavailable = true;
    expectStoreWarning(2);
    auto manager = makeManager();
    QSignalSpy notice(manager.get(), &KVConnectManager::credentialStoreUnavailable);
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("session-pwd-1"));
    manager->addDevice(QStringLiteral("dev2"), QStringLiteral("session-pwd-2"));
    manager->addWifi(QStringLiteral("net"), QStringLiteral("session-pwd-3"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), QStringLiteral("session-pwd-1"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net")), QStringLiteral("session-pwd-3"));
    QTRY_VERIFY(manager->sessionOnlyPasswords());
    // Told once: one signal, one notice to take.
    QTRY_COMPARE(notice.size(), 1);
    QVERIFY(manager->takeCredentialStoreNotice());
    QVERIFY(!manager->takeCredentialStoreNotice());

    manager = restart(std::move(manager));
    QCOMPARE(notice.size(), 1);
    QVERIFY(manager->pwdOfDevice(QStringLiteral("dev")).isNull());
    // The network's name is kept (no secret); its password was for that session only.
    QCOMPARE(names(manager->wifiArray()), QStringList{QStringLiteral("net")});
    QVERIFY(manager->pwdOfWifi(QStringLiteral("net")).isNull());
    expectNoSecretsInSettings({QStringLiteral("session-pwd")});
}

void TestPasswords::addedWhileLoading()
{
    // Many old networks make the first read long; what is added meanwhile is newer.
    QVariantList old;
    for (int i = 0; i < 200; ++i)
        old << wifiEntry(QStringLiteral("old%1").arg(i), QStringLiteral("old-pwd"));
    old << wifiEntry(QStringLiteral("new"), QStringLiteral("old-pwd"));
    m_settings->defaults.setValue(kWifiArray, old);
    m_settings->defaults.setValue(kDeviceDic,
                                  QVariantMap{{QStringLiteral("dev"), QStringLiteral("old-pwd")}});
    auto manager = makeManager();
    manager->addWifi(QStringLiteral("new"), QStringLiteral("new-pwd"));
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("new-pwd"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("new")), QStringLiteral("new-pwd"));
    QCOMPARE(manager->wifiArray().first().name(), QStringLiteral("new"));
    QCOMPARE(manager->wifiArray().size(), 201);
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), QStringLiteral("new-pwd"));
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("new")), QStringLiteral("new-pwd"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), QStringLiteral("new-pwd"));
    QCOMPARE(manager->wifiArray().size(), 201);
}

QTEST_GUILESS_MAIN(TestPasswords)
#include "tst_passwords.moc"
