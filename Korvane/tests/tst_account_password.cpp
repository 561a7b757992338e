// The cloud password in the credential store: read once in the background, the move of
// the older "user_password" setting (the store wins; the setting goes only once the store
// took it; without a store it stays as it is and the password lives for this run only),
// writes and deletes in order, and once against the session's real keyring.

#include "Modules/Account/CloudPassword.h"

#include <Ambrel/UserDefaults.h>

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace korvane;
using Group = KVCredentialStore::Group;
using Status = KVCredentialStore::Status;

namespace {

class FakeStore : public KVCredentialStore {
public:
    bool unavailable = false;
    bool refuseWrites = false;
    std::atomic<QSemaphore*> readGate{nullptr}; // the first read waits for it

    ReadResult read(Group group, const QString& name) override
    {
        if (QSemaphore* gate = readGate.load())
            gate->acquire();
        QMutexLocker lock(&m_mutex);
        if (unavailable)
            return {Status::Unavailable, {}};
        const auto it = m_items.constFind({int(group), name});
        return it == m_items.cend() ? ReadResult{Status::NotFound, {}} : ReadResult{Status::Ok, *it};
    }
    Status write(Group group, const QString& name, const QString& secret) override
    {
        QMutexLocker lock(&m_mutex);
        if (unavailable || refuseWrites)
            return Status::Unavailable;
        m_items.insert({int(group), name}, secret);
        return Status::Ok;
    }
    Status remove(Group group, const QString& name) override
    {
        QMutexLocker lock(&m_mutex);
        if (unavailable || refuseWrites)
            return Status::Unavailable;
        m_items.remove({int(group), name});
        return Status::Ok;
    }
    std::optional<QString> item() const
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.constFind({int(Group::CloudAccount), CloudPassword::kStoreName});
        return it == m_items.cend() ? std::nullopt : std::optional(*it);
    }
    void put(const QString& secret)
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert({int(Group::CloudAccount), CloudPassword::kStoreName}, secret);
    }

private:
    mutable QMutex m_mutex;
    QMap<QPair<int, QString>, QString> m_items;
};

} // namespace

class TestAccountPassword : public QObject {
    Q_OBJECT

private slots:
    void migration_data()
    {
        QTest::addColumn<QString>("inStore"); // null: nothing
        QTest::addColumn<QString>("oldSetting");
        QTest::addColumn<QString>("storeMode"); // "ok", "unavailable", "refuseWrites"
        QTest::addColumn<QString>("password");  // null: absent
        QTest::addColumn<bool>("oldSettingStays");
        QTest::addColumn<QString>("storeAfter");
        QTest::addColumn<bool>("sessionOnly");

        QTest::newRow("nothing anywhere") << QString() << QString() << "ok" << QString() << false << QString() << false;
        QTest::newRow("store only") << "pw-store" << QString() << "ok" << "pw-store" << false << "pw-store" << false;
        QTest::newRow("old setting moves") << QString() << "pw-old" << "ok" << "pw-old" << false << "pw-old" << false;
        // The store wins, and the clear-text setting goes too.
        QTest::newRow("store wins") << "pw-store" << "pw-old" << "ok" << "pw-store" << false << "pw-store" << false;
        QTest::newRow("no store") << QString() << "pw-old" << "unavailable" << "pw-old" << true << QString() << true;
        QTest::newRow("store refuses the write")
            << QString() << "pw-old" << "refuseWrites" << "pw-old" << true << QString() << true;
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
            store->put(inStore);
        store->unavailable = storeMode == "unavailable";
        store->refuseWrites = storeMode == "refuseWrites";
        CloudPassword::takeCredentialStoreNotice();

        CloudPassword keeper(store, defaults);
        QSignalSpy loaded(&keeper, &CloudPassword::loaded);
        QVERIFY(loaded.wait(5000));
        QVERIFY(keeper.isLoaded());
        QCOMPARE(keeper.password(), password.isNull() ? std::nullopt : std::optional(password));
        QCOMPARE(defaults.contains(CloudPassword::kOldSettingsKey), oldSettingStays);
        if (oldSettingStays) // left exactly as it was
            QCOMPARE(defaults.value(CloudPassword::kOldSettingsKey).toString(), oldSetting);
        QCOMPARE(store->item(), storeAfter.isNull() ? std::nullopt : std::optional(storeAfter));
        QCOMPARE(keeper.storeUnavailable(), sessionOnly);
        QCOMPARE(CloudPassword::takeCredentialStoreNotice(), sessionOnly);
        QVERIFY(!CloudPassword::takeCredentialStoreNotice()); // once

        // A new password never goes to the settings, store or not.
        keeper.setPassword(QStringLiteral("pw-typed"));
        keeper.waitForStore();
        QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-typed")));
        QCOMPARE(store->item(), sessionOnly ? std::nullopt : std::optional(QStringLiteral("pw-typed")));
        QFile file(defaults.fileName());
        QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("pw-typed"));
    }

    void writesInOrder()
    {
        QTemporaryDir dir;
        am::UserDefaults defaults(dir.filePath("defaults.plist"));
        auto store = std::make_shared<FakeStore>();
        store->put(QStringLiteral("pw-store"));
        QSemaphore gate;
        store->readGate = &gate;
        CloudPassword keeper(store, defaults);
        // Typed before the first read is in: the newer value wins in memory and in the store.
        keeper.setPassword(QStringLiteral("pw-1"));
        keeper.setPassword(QStringLiteral("pw-2"));
        store->readGate = nullptr;
        gate.release();
        keeper.waitForStore();
        QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-2")));
        QCOMPARE(store->item(), std::optional(QStringLiteral("pw-2")));
        keeper.setPassword(std::nullopt);
        keeper.waitForStore();
        QVERIFY(!keeper.password());
        QVERIFY(!store->item());
    }

    void realKeyring()
    {
        QTemporaryDir dir;
        am::UserDefaults defaults(dir.filePath("defaults.plist"));
        defaults.setValue(CloudPassword::kOldSettingsKey, QStringLiteral("pw-keyring"));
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
        QCOMPARE(store->read(Group::CloudAccount, CloudPassword::kStoreName).secret, QStringLiteral("pw-keyring"));
        // A later run finds it in the store only.
        {
            CloudPassword keeper(store, defaults);
            QSignalSpy loaded(&keeper, &CloudPassword::loaded);
            QVERIFY(loaded.wait(25000));
            QCOMPARE(keeper.password(), std::optional(QStringLiteral("pw-keyring")));
            keeper.setPassword(std::nullopt);
        }
        QCOMPARE(store->read(Group::CloudAccount, CloudPassword::kStoreName).status, Status::NotFound);
    }
};

QTEST_GUILESS_MAIN(TestAccountPassword)
#include "tst_account_password.moc"
