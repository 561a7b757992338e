// The cloud password in the credential store: read once in the background, the move of
// the older "user_password" setting (the store wins; the setting goes only once the store
// took it; without a store it stays as it is and the password lives for this run only),
// writes and deletes in order, and once against the session's real keyring.

#include "CloudTestSupport.h"
#include "Modules/Account/CloudPassword.h"

#include <Ambrel/UserDefaults.h>

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using namespace cloudtest;
using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

// Each test builds its keepers on a store of its own and a settings file in a temporary directory,
// so the user's settings are not touched. The pending store notice is shared by all keepers.
class TestAccountPassword : public QObject {
    Q_OBJECT

private slots:
    void migration_data()
    {
        // The rows use a null QString for "nothing there". The test asks isNull(), so an empty
        // string would count as a value.
        QTest::addColumn<QString>("inStore"); // null: nothing
        QTest::addColumn<QString>("oldSetting");
        QTest::addColumn<QString>("storeMode"); // "ok", "unavailable", "refuseWrites"
        QTest::addColumn<QString>("password");  // null: absent
        QTest::addColumn<bool>("oldSettingStays");
        QTest::addColumn<QString>("storeAfter");
        QTest::addColumn<bool>("sessionOnly");

        QTest::newRow("nothing anywhere")
            << QString() << QString() << "ok" << QString() << false << QString() << false;
        QTest::newRow("store only") << "pw-store" << QString() << "ok"
                                    << "pw-store" << false << "pw-store" << false;
        // pw-old starts in the settings, is written to the store and then leaves the settings, so
        // it ends up in exactly one place.
        QTest::newRow("old setting moves") << QString() << "pw-old"
                                           << "ok"
                                           << "pw-old" << false << "pw-old" << false;
        // The store wins, and the clear-text setting goes too.
        QTest::newRow("store wins") << "pw-store"
                                    << "pw-old"
                                    << "ok"
                                    << "pw-store" << false << "pw-store" << false;
        // The old value still serves as the password in memory but has no other lasting home, so
        // the setting must survive.
        QTest::newRow("no store") << QString() << "pw-old"
                                  << "unavailable"
                                  << "pw-old" << true << QString() << true;
        QTest::newRow("store refuses the write") << QString() << "pw-old"
                                                 << "refuseWrites"
                                                 << "pw-old" << true << QString() << true;
    }
    void migration()
    {
        QFETCH(QString, inStore);
        QFETCH(QString, oldSetting);
        QFETCH(QString, storeMode);
        QFETCH(QString, password);
        QFETCH(bool, oldSettingStays);
        QFETCH(QString, storeAfter);
        QFETCH(bool, sessionOnly);

        QTemporaryDir dir;
        am::UserDefaults defaults(dir.filePath("defaults.plist"));
        if (!oldSetting.isNull())
            defaults.setValue(CloudPassword::kOldSettingsKey, oldSetting);
        auto store = std::make_shared<FakeStore>();
        if (!inStore.isNull())
            putCloudPassword(*store, inStore);
        // Set after the store was filled and before the keeper exists, because the keeper reads in
        // the background once it is built.
        store->unavailable = storeMode == "unavailable";
        store->refuseWrites = storeMode == "refuseWrites";
        // The pending notice is static and an earlier row may have left one, which would upset the
        // two checks below.
        CloudPassword::takeCredentialStoreNotice();

        CloudPassword keeper(store, defaults);
        QSignalSpy loaded(&keeper, &CloudPassword::loaded);
        QVERIFY(loaded.wait(5000));
        QVERIFY(keeper.isLoaded());
        QCOMPARE(keeper.password(), password.isNull() ? std::nullopt : std::optional(password));
        QCOMPARE(defaults.contains(CloudPassword::kOldSettingsKey), oldSettingStays);
        if (oldSettingStays) // left exactly as it was
            QCOMPARE(defaults.value(CloudPassword::kOldSettingsKey).toString(), oldSetting);
        QCOMPARE(cloudPassword(*store), storeAfter.isNull() ? std::nullopt : std::optional(storeAfter));
        QCOMPARE(keeper.storeUnavailable(), sessionOnly);
        QCOMPARE(CloudPassword::takeCredentialStoreNotice(), sessionOnly);
        QVERIFY(!CloudPassword::takeCredentialStoreNotice()); // once

        // A new password never goes to the settings, store or not.
        keeper.setPassword(QStringLiteral("pw-typed"));
        keeper.waitForStore();
        QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-typed")));
        // A store that failed at the start gets nothing later either: in the two session-only rows
        // it stays empty while the password in memory changes.
        QCOMPARE(cloudPassword(*store),
                 sessionOnly ? std::nullopt : std::optional(QStringLiteral("pw-typed")));
        QFile file(defaults.fileName());
        // The file may not exist when nothing was ever saved, so failing to open it counts as
        // passed.
        QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("pw-typed"));
    }

    void writesInOrder()
    {
        QTemporaryDir dir;
        am::UserDefaults defaults(dir.filePath("defaults.plist"));
        auto store = std::make_shared<FakeStore>();
        putCloudPassword(*store, QStringLiteral("pw-store"));
        QSemaphore gate;
        // Holds the first read, so both setPassword() calls come before the stored value is known.
        // When pw-store is finally read, it must not replace pw-2.
        store->readGate = &gate;
        CloudPassword keeper(store, defaults);
        // Typed before the first read is in: the newer value wins in memory and in the store.
        keeper.setPassword(QStringLiteral("pw-1"));
        keeper.setPassword(QStringLiteral("pw-2"));
        store->readGate = nullptr;
        gate.release();
        keeper.waitForStore();
        QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-2")));
        QCOMPARE(cloudPassword(*store), std::optional(QStringLiteral("pw-2")));
        // No value means delete: the entry leaves the store instead of being saved as an empty
        // password.
        keeper.setPassword(std::nullopt);
        keeper.waitForStore();
        QVERIFY(!keeper.password());
        QVERIFY(!cloudPassword(*store));
    }

    void realKeyring()
    {
        QTemporaryDir dir;
        am::UserDefaults defaults(dir.filePath("defaults.plist"));
        defaults.setValue(CloudPassword::kOldSettingsKey, QStringLiteral("pw-keyring"));
        // The prefix with the process id keeps these entries apart from the application's own and
        // from those of another run at the same time.
        const QString prefix = QStringLiteral("KorvaneTest%1").arg(QCoreApplication::applicationPid());
        auto store = std::make_shared<KVKeychainStore>(prefix, 20000);
        QCOMPARE(store->serviceName(Group::CloudAccount), prefix + QStringLiteral(" cloud account"));
        {
            CloudPassword keeper(store, defaults);
            QSignalSpy loaded(&keeper, &CloudPassword::loaded);
            QVERIFY(loaded.wait(25000));
            QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-keyring")));
            QVERIFY(!keeper.storeUnavailable());
            QVERIFY(!defaults.contains(CloudPassword::kOldSettingsKey));
        }
        QCOMPARE(store->read(Group::CloudAccount, CloudPassword::kStoreName).secret,
                 QStringLiteral("pw-keyring"));
        // A later run finds it in the store only.
        {
            // The old setting is gone by now, so the password can have come only from the keyring.
            CloudPassword keeper(store, defaults);
            QSignalSpy loaded(&keeper, &CloudPassword::loaded);
            QVERIFY(loaded.wait(25000));
            QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-keyring")));
            // The keeper is destroyed right after this without waitForStore(), and the read below
            // already expects NotFound, so the destructor has to finish queued writes. This also
            // removes the test's entry from the keyring.
            keeper.setPassword(std::nullopt);
        }
        QCOMPARE(store->read(Group::CloudAccount, CloudPassword::kStoreName).status, Status::NotFound);
    }
};

// Signals and background reads need an event loop but no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestAccountPassword)
#include "tst_account_password.moc"
