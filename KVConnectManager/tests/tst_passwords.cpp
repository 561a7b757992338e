// Remembered device passwords and Wi-Fi networks over a credential store in memory:
// the lists, the migration of the older settings keys, and what happens when the store
// is missing or refuses.
#include "ConnectTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace connecttest;
using Group = KVCredentialStore::Group;

namespace {

// The two Dic keys hold maps from name to password, WifiArray a list of maps as wifiEntry builds
// them. After a migration the store has accepted, both Dic keys are gone, while WifiArray stays as
// the ordered list of names without passwords.
const QString kDeviceDic = QStringLiteral("DeviceDic");
const QString kWifiArray = QStringLiteral("WifiArray");
const QString kWifiDic = QStringLiteral("WifiDic");

// Keeps the list's order, so comparing the result checks the newest-first order as well as the
// names themselves.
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
    // A null password leaves the "pwd" key out altogether, which is how an entry that only carries
    // a name looks; an empty but non-null string would still be inserted.
    if (!pwd.isNull())
        entry.insert(QStringLiteral("pwd"), pwd);
    return entry;
}

} // namespace

// Each test drives real managers over one FakeStore and one settings file. A test usually prepares
// both, makes a manager, changes something and calls restart(), so that a later answer can only
// come from what was persisted and not from the memory of the old manager.
class TestPasswords : public QObject {
    Q_OBJECT

private:
    // Made, without waiting for the first read of the store.
    std::unique_ptr<KVConnectManager> makeManagerNow(int loadTimeoutMs = kCredentialStoreTimeoutMs)
    {
        KVConnectManagerOptions options;
        options.credentialStore = m_store;
        // This is a plain pointer into m_settings, so a manager must be gone before init()
        // replaces that object. The tests keep their manager in a local variable, which ends with
        // the test function.
        options.userDefaults = &m_settings->defaults;
        options.passwordLoadTimeoutMs = loadTimeoutMs;
        return std::make_unique<KVConnectManager>(options);
    }
    std::unique_ptr<KVConnectManager> makeManager()
    {
        auto manager = makeManagerNow();
        // The QVERIFY macros leave with a plain return, which a function returning a pointer
        // cannot use, so a failed wait ends the whole run here.
        if (!passwordsLoaded(*manager))
            qFatal("the remembered passwords were never read");
        return manager;
    }
    // What a restart does: the old manager finishes its store work, the settings are read
    // again from the file.
    std::unique_ptr<KVConnectManager> restart(std::unique_ptr<KVConnectManager> old)
    {
        // The order matters: the old manager must be destroyed before the settings are reloaded,
        // or the new one could start from a file that lacks its last changes. Taking the pointer
        // by value also means that two managers never work on the same settings here.
        old.reset();
        m_settings->defaults.reload();
        return makeManager();
    }
    void expectNoSecretsInSettings(const QStringList& secrets)
    {
        // Searches the raw bytes for a substring, so a shared fragment such as "-pwd" covers many
        // passwords in one call. A failure returns from this helper only; the calling test is
        // marked failed but runs on.
        const QByteArray file = m_settings->fileBytes();
        for (const QString& secret : secrets)
            QVERIFY2(!file.contains(secret.toUtf8()), qPrintable(secret));
    }

    // Once per manager that finds the store missing.
    static void expectStoreWarning(int managers)
    {
        // Each ignoreMessage call covers exactly one message. With too few, the extra warning
        // trips failOnWarning from init(); with too many, the test fails because an announced
        // message never came.
        for (int i = 0; i < managers; ++i) {
            QTest::ignoreMessage(QtWarningMsg,
                                 "the credential store is missing or refused: passwords are kept "
                                 "for this session only");
        }
    }

    // Shared with the managers, so a test can still inspect items or switch refuseWrites between
    // two restarts.
    std::shared_ptr<FakeStore> m_store;
    std::unique_ptr<Settings> m_settings;

private slots:
    void init()
    {
        // The pattern matches any text, so a warning fails the test unless it was announced
        // through ignoreMessage. Qt drops this setting after each test function, which is why it
        // is set here for every one.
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
    void lookupsNeverWaitForASlowStore();
    void storeSlowerThanTheBound();
};

// Checks replacing, ignored input and persistence of device passwords, then that repeating a known
// password costs no store write.
void TestPasswords::devicePasswords()
{
    auto manager = makeManager();
    // Lookups answer on two levels: an empty optional means the store has not been read yet, a
    // null string inside it means there is no password. makeManager() has waited for the read, so
    // value() is valid here.
    QVERIFY(manager->pwdOfDevice(QStringLiteral("dev")).value().isNull());
    QVERIFY(manager->pwdOfDevice(QString()).value().isNull());
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("first-pwd"));
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("second-pwd"));
    // An empty name and a null password are both ignored, which is why "dev" is the only key
    // expected below.
    manager->addDevice(QString(), QStringLiteral("ignored-pwd"));
    manager->addDevice(QStringLiteral("other"), QString());
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("second-pwd"));
    QCOMPARE(manager->deviceDic().value().keys(), QStringList{QStringLiteral("dev")});

    // A password reported again by every connect is written once.
    manager = restart(std::move(manager));
    // Counted after a restart, when the earlier writes are finished. The second restart likewise
    // lets any write caused by the repeated addDevice finish before the counts are compared.
    const int writes = m_store->writes();
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("second-pwd"));
    manager = restart(std::move(manager));
    QCOMPARE(m_store->writes(), writes);

    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("second-pwd"));
    QCOMPARE(m_store->item(Group::DevicePassword, QStringLiteral("dev")), QStringLiteral("second-pwd"));
    QVERIFY(!manager->sessionOnlyPasswords());
    expectNoSecretsInSettings({QStringLiteral("first-pwd"), QStringLiteral("second-pwd")});
}

void TestPasswords::wifiList()
{
    auto manager = makeManager();
    // Each added network goes to the front, so after this loop the order runs from net12 down to
    // net1.
    for (int i = 1; i <= 12; ++i)
        manager->addWifi(QStringLiteral("net%1").arg(i), QStringLiteral("wifi-pwd-%1").arg(i));
    // Adding a known name replaces its password and moves it to the front without a second entry.
    // The next two calls add nothing, for lack of a name and of a password, so twelve networks
    // remain.
    manager->addWifi(QStringLiteral("net3"), QStringLiteral("wifi-pwd-new"));
    manager->addWifi(QString(), QStringLiteral("x"));
    manager->addWifi(QStringLiteral("net13"), QString());

    const QStringList expected{QStringLiteral("net3"),  QStringLiteral("net12"), QStringLiteral("net11"),
                               QStringLiteral("net10"), QStringLiteral("net9"),  QStringLiteral("net8"),
                               QStringLiteral("net7"),  QStringLiteral("net6"),  QStringLiteral("net5"),
                               QStringLiteral("net4"),  QStringLiteral("net2"),  QStringLiteral("net1")};
    QCOMPARE(names(manager->wifiArray().value()), expected);
    // wifiList() is wifiArray() cut to its ten newest entries, so net2 and net1 are missing from
    // it.
    QCOMPARE(names(manager->wifiList().value()), expected.mid(0, 10));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net3")).value(), QStringLiteral("wifi-pwd-new"));
    QVERIFY(manager->pwdOfWifi(QStringLiteral("net13")).value().isNull());

    // The names are kept in the settings, all twelve; the passwords only in the store.
    manager = restart(std::move(manager));
    QCOMPARE(names(manager->wifiArray().value()), expected);
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net1")).value(), QStringLiteral("wifi-pwd-1"));
    QCOMPARE(m_settings->defaults.value(kWifiArray).toList().size(), 12);
    // The common start of all the real passwords added above, so one search covers them all.
    expectNoSecretsInSettings({QStringLiteral("wifi-pwd")});
}

// "old" is written to the settings as it stands, key by key. "wifiNames" and "wifiPwds" are
// parallel: entry i of one belongs to entry i of the other, so both need the same length.
void TestPasswords::migration_data()
{
    QTest::addColumn<QVariantMap>("old");
    QTest::addColumn<QVariantMap>("devicePwds");
    QTest::addColumn<QStringList>("wifiNames");
    QTest::addColumn<QStringList>("wifiPwds");

    QVariantMap twelve;
    QStringList twelveNames;
    QStringList twelvePwds;
    // Starting at 10 keeps all the numbers at two digits. QVariantMap iterates in key order, and
    // with numbers from 1 "dic10" would sort before "dic2" and no longer match the order of
    // twelveNames.
    for (int i = 10; i < 22; ++i) {
        twelve.insert(QStringLiteral("dic%1").arg(i), QStringLiteral("dic-pwd-%1").arg(i));
        twelveNames << QStringLiteral("dic%1").arg(i);
        twelvePwds << QStringLiteral("dic-pwd-%1").arg(i);
    }

    // Device "c" has no password, so it is not carried over and the expected map has two entries.
    QTest::newRow("DeviceDic") << QVariantMap{{kDeviceDic,
                                               QVariantMap{{QStringLiteral("a"), QStringLiteral("dev-pwd-a")},
                                                           {QStringLiteral("b"), QStringLiteral("dev-pwd-b")},
                                                           {QStringLiteral("c"), QString()}}}}
                               << QVariantMap{{QStringLiteral("a"), QStringLiteral("dev-pwd-a")},
                                              {QStringLiteral("b"), QStringLiteral("dev-pwd-b")}}
                               << QStringList() << QStringList();
    // A network without a password keeps its place in the list, the first of two entries with one
    // name wins, and an element that is not a map is dropped. Four elements thus become "home" and
    // "shop".
    QTest::newRow("WifiArray with passwords")
        << QVariantMap{{kWifiArray,
                        QVariantList{wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-home")),
                                     wifiEntry(QStringLiteral("shop")),
                                     wifiEntry(QStringLiteral("home"), QStringLiteral("wifi-pwd-dup")),
                                     QStringLiteral("garbage")}}}
        << QVariantMap() << QStringList{QStringLiteral("home"), QStringLiteral("shop")}
        << QStringList{QStringLiteral("wifi-pwd-home"), QString()};
    // All twelve must arrive in wifiArray(), although wifiList() shows only ten of them.
    QTest::newRow("WifiDic of twelve")
        << QVariantMap{{kWifiDic, twelve}} << QVariantMap() << twelveNames << twelvePwds;
    // The list takes precedence over the map: "home" keeps its password from WifiArray, and only
    // the unknown "cafe" is appended after it.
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

    // The old keys must be in place before the manager is made, because its construction starts
    // the read that migrates them.
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        m_settings->defaults.setValue(it.key(), it.value());
    auto manager = makeManager();
    QCOMPARE(names(manager->wifiArray().value()), wifiNames);

    // After a restart everything comes from the store, and the old keys hold no password.
    manager = restart(std::move(manager));
    for (auto it = devicePwds.cbegin(); it != devicePwds.cend(); ++it)
        QCOMPARE(manager->pwdOfDevice(it.key()).value(), it.value().toString());
    // The loop above finds missing or wrong passwords; the size finds surplus ones, such as device
    // "c" of the first row.
    QCOMPARE(manager->deviceDic().value().size(), devicePwds.size());
    const QList<KVWifi> wifis = manager->wifiArray().value();
    QCOMPARE(names(wifis), wifiNames);
    for (int i = 0; i < wifis.size(); ++i)
        QCOMPARE(wifis.at(i).pwd(), wifiPwds.at(i));
    // For lists of up to ten names mid() returns the whole list, so the same check serves every
    // row.
    QCOMPARE(names(manager->wifiList().value()), wifiNames.mid(0, 10));
    QVERIFY(!m_settings->defaults.contains(kDeviceDic));
    QVERIFY(!m_settings->defaults.contains(kWifiDic));
    QVERIFY(!manager->sessionOnlyPasswords());
    // Every password in the rows contains "-pwd". The dash matters, since a bare "pwd" could also
    // match the name of an entry's key.
    expectNoSecretsInSettings({QStringLiteral("-pwd")});
}

// A password already in the store is taken as newer than the one in the old settings. The old key
// is removed all the same, though its value was not used.
void TestPasswords::existingItemWins()
{
    m_store->put(Group::DevicePassword, QStringLiteral("a"), QStringLiteral("newer"));
    m_settings->defaults.setValue(kDeviceDic, QVariantMap{{QStringLiteral("a"), QStringLiteral("older")}});
    auto manager = makeManager();
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")).value(), QStringLiteral("newer"));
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
    // Two of the four managers below meet the refusing store: the first one and the one after the
    // first restart.
    expectStoreWarning(2);

    auto manager = makeManager();
    // The session still has every password.
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")).value(), QStringLiteral("dev-pwd-a"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("home")).value(), QStringLiteral("wifi-pwd-home"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("cafe")).value(), QStringLiteral("wifi-pwd-cafe"));
    QVERIFY(manager->sessionOnlyPasswords());
    // A new network replaces nothing of the old entries that wait for the store.
    manager->addWifi(QStringLiteral("office"), QStringLiteral("wifi-pwd-office"));

    manager = restart(std::move(manager));
    // WifiArray is not compared with its old value, because adding "office" changes that list.
    QCOMPARE(m_settings->defaults.value(kDeviceDic).toMap(), deviceDic);
    QCOMPARE(m_settings->defaults.value(kWifiDic).toMap(), wifiDic);
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("home")).value(), QStringLiteral("wifi-pwd-home"));
    // Only the new password is searched for: the old ones must still be in the file, as no other
    // lasting copy of them exists yet.
    expectNoSecretsInSettings({QStringLiteral("wifi-pwd-office")});

    // Once the store takes them, the old entries go.
    m_store->refuseWrites = false;
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("a")).value(), QStringLiteral("dev-pwd-a"));
    // "office" was added last and leads the list. Its name survived the restarts, while "home" and
    // "cafe" follow in their migrated order.
    QCOMPARE(names(manager->wifiArray().value()),
             (QStringList{QStringLiteral("office"), QStringLiteral("home"), QStringLiteral("cafe")}));
    // One more restart, so that cafe's password is read back from the store after the migration
    // rather than from the session that performed it.
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("cafe")).value(), QStringLiteral("wifi-pwd-cafe"));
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
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("session-pwd-1"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net")).value(), QStringLiteral("session-pwd-3"));
    // The QTRY_ macros keep the event loop turning, so neither the flag nor the signal has to be
    // there as soon as addWifi returns.
    QTRY_VERIFY(manager->sessionOnlyPasswords());
    // Told once: one signal, one notice to take.
    QTRY_COMPARE(notice.size(), 1);
    // Taking the notice also clears it, so the second call returns false.
    QVERIFY(manager->takeCredentialStoreNotice());
    QVERIFY(!manager->takeCredentialStoreNotice());

    manager = restart(std::move(manager));
    // The spy listened to the first manager only, so the count shows that its shutdown emitted
    // nothing more.
    QCOMPARE(notice.size(), 1);
    QVERIFY(manager->pwdOfDevice(QStringLiteral("dev")).value().isNull());
    // The network's name is kept (no secret); its password was for that session only.
    QCOMPARE(names(manager->wifiArray().value()), QStringList{QStringLiteral("net")});
    QVERIFY(manager->pwdOfWifi(QStringLiteral("net")).value().isNull());
    expectNoSecretsInSettings({QStringLiteral("session-pwd")});
}

void TestPasswords::addedWhileLoading()
{
    // Many old networks make the first read long; what is added meanwhile is newer.
    QVariantList old;
    for (int i = 0; i < 200; ++i)
        old << wifiEntry(QStringLiteral("old%1").arg(i), QStringLiteral("old-pwd"));
    // "new" stands last in the old list, so finding it first later proves that the addition made
    // during the read decided its place.
    old << wifiEntry(QStringLiteral("new"), QStringLiteral("old-pwd"));
    m_settings->defaults.setValue(kWifiArray, old);
    m_settings->defaults.setValue(kDeviceDic,
                                  QVariantMap{{QStringLiteral("dev"), QStringLiteral("old-pwd")}});
    m_store->readDelayMs = 1; // the read is surely still running below
    // makeManager() would wait for the read to end, and nothing could then be added during it.
    auto manager = makeManagerNow();
    manager->addWifi(QStringLiteral("new"), QStringLiteral("new-pwd"));
    manager->addDevice(QStringLiteral("dev"), QStringLiteral("new-pwd"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("new")).value(), QStringLiteral("new-pwd"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("new-pwd"));
    QVERIFY(passwordsLoaded(*manager));
    QCOMPARE(manager->wifiArray().value().first().name(), QStringLiteral("new"));
    // 200 old names plus "new" make 201; a count of 202 would mean that the added network was
    // merged as a second entry.
    QCOMPARE(manager->wifiArray().value().size(), 201);
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("new-pwd"));
    // Shows that the new passwords also won in the store, and were not overwritten there by the
    // migrated old ones.
    manager = restart(std::move(manager));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("new")).value(), QStringLiteral("new-pwd"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("new-pwd"));
    QCOMPARE(manager->wifiArray().value().size(), 201);
}

void TestPasswords::lookupsNeverWaitForASlowStore()
{
    QCOMPARE(KVConnectManagerOptions().passwordLoadTimeoutMs, 30000);
    m_store->put(Group::DevicePassword, QStringLiteral("dev"), QStringLiteral("stored-pwd"));
    // The settings supply the names and the store the passwords, so a stored password is prepared
    // together with its name in the settings.
    m_settings->defaults.setValue(QStringLiteral("DeviceNameArray"), QStringList{QStringLiteral("dev")});
    m_settings->defaults.setValue(kWifiArray, QVariantList{wifiEntry(QStringLiteral("net"))});
    m_store->put(Group::WifiPassword, QStringLiteral("net"), QStringLiteral("wifi-pwd"));
    m_store->readDelayMs = 700;

    QElapsedTimer clock;
    // Started before the manager is made, so a constructor that waited for the store would show up
    // in the measured time too.
    clock.start();
    auto manager = makeManagerNow();
    // Not known yet, said at once.
    QVERIFY(!manager->passwordsLoaded());
    // Compared with nullopt on purpose: a null string would wrongly claim that the device has no
    // password.
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("dev")), std::nullopt);
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net")), std::nullopt);
    QVERIFY(!manager->deviceDic());
    QVERIFY(!manager->wifiArray());
    QVERIFY(!manager->wifiList());
    // Added in this session: known at once.
    manager->addDevice(QStringLiteral("typed"), QStringLiteral("typed-pwd"));
    QCOMPARE(manager->pwdOfDevice(QStringLiteral("typed")), std::optional<QString>(QStringLiteral("typed-pwd")));
    // Well below the store's 700 ms: nothing above waited for it.
    QVERIFY2(clock.elapsed() < 600, qPrintable(QString::number(clock.elapsed())));

    // The continuation runs once the store has answered, on the context's thread; never
    // for a context that has gone.
    QObject context;
    auto gone = std::make_unique<QObject>();
    std::optional<QString> seen;
    bool ranForGone = false;
    manager->whenPasswordsLoaded(&context, [&] { seen = manager->pwdOfDevice(QStringLiteral("dev")).value(); });
    manager->whenPasswordsLoaded(gone.get(), [&] { ranForGone = true; });
    gone.reset();
    QTRY_VERIFY_WITH_TIMEOUT(seen.has_value(), 10000);
    // The lower bound shows that the continuation really waited for the delayed store. It is kept
    // 100 ms under the delay of 700.
    QVERIFY(clock.elapsed() >= 600);
    QCOMPARE(*seen, QStringLiteral("stored-pwd"));
    QCOMPARE(manager->pwdOfWifi(QStringLiteral("net")).value(), QStringLiteral("wifi-pwd"));
    // "dev" from the store and "typed" from this session: the finished read adds to what was
    // entered meanwhile instead of replacing it.
    QCOMPARE(manager->deviceDic().value().size(), 2);
    QVERIFY(!manager->sessionOnlyPasswords());
    // Gives a continuation wrongly queued for the destroyed context time to run before the flag is
    // checked.
    QTest::qWait(50);
    QVERIFY(!ranForGone);

    // Asked once answered: at the next turn, not inside the call.
    bool ranLater = false;
    manager->whenPasswordsLoaded(&context, [&] { ranLater = true; });
    QVERIFY(!ranLater);
    QTRY_VERIFY(ranLater);
}

void TestPasswords::storeSlowerThanTheBound()
{
    m_store->put(Group::DevicePassword, QStringLiteral("dev"), QStringLiteral("stored-pwd"));
    m_settings->defaults.setValue(QStringLiteral("DeviceNameArray"), QStringList{QStringLiteral("dev")});
    m_store->readDelayMs = 3000;
    // The text contains the bound, so it has to match the 300 passed to makeManagerNow below.
    QTest::ignoreMessage(QtWarningMsg, "the credential store has not answered within 300 ms");
    expectStoreWarning(1);

    QElapsedTimer clock;
    clock.start();
    auto manager = makeManagerNow(300);
    // Attached before the event loop runs again, in time for the signal that the expired bound
    // brings.
    QSignalSpy notice(manager.get(), &KVConnectManager::credentialStoreUnavailable);
    QObject context;
    bool ran = false;
    manager->whenPasswordsLoaded(&context, [&] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
    // Well before the store's answer: the bound ended the wait.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Unavailable for this run, told once; the lookups answer with what the session knows.
    QVERIFY(manager->sessionOnlyPasswords());
    QCOMPARE(notice.size(), 1);
    QVERIFY(manager->takeCredentialStoreNotice());
    // Past the bound the optional holds a value even though the read is still running; the null
    // string inside says that this session knows no password.
    QVERIFY(manager->pwdOfDevice(QStringLiteral("dev")).value().isNull());
    QVERIFY(manager->deviceDic().value().isEmpty());
    // What the late read finds is still taken in.
    QTRY_COMPARE_WITH_TIMEOUT(manager->pwdOfDevice(QStringLiteral("dev")).value(), QStringLiteral("stored-pwd"),
                              5000);
    // The late answer brings the password but no second notice.
    QCOMPARE(notice.size(), 1);
}

// The guiless main creates a QCoreApplication, which provides the event loop the waits above need
// without any display.
QTEST_GUILESS_MAIN(TestPasswords)
#include "tst_passwords.moc"
