#pragma once
// Fixtures of the connection manager's tests: a credential store in memory with failure
// switches, sockets that record what the manager sets on them, and a manager built over
// a settings file of its own.

#include "KVConnectManager/KVConnectManager.h"

#include <Ambrel/UserDefaults.h>

#include <QFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <thread>

namespace connecttest {

// A credential store in memory. `unavailable` makes every call fail; `refuseWrites` only
// the writes (a locked keyring that still answers reads with "not found"); a `readGate`
// holds every read until the semaphore is released once for it.
class FakeStore : public KVCredentialStore {
public:
    ReadResult read(Group group, const QString& name) override
    {
        if (QSemaphore* gate = readGate.load())
            gate->acquire();
        // A slow store (a locked keyring asking its owner) answers after a while.
        if (const int ms = readDelayMs.load(); ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        QMutexLocker lock(&m_mutex);
        ++m_reads;
        if (unavailable)
            return {Status::Unavailable, QString()};
        const auto it = m_items.constFind({int(group), name});
        if (it == m_items.cend())
            return {Status::NotFound, QString()};
        return {Status::Ok, it.value()};
    }
    Status write(Group group, const QString& name, const QString& secret) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_writes;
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

    void put(Group group, const QString& name, const QString& secret)
    {
        QMutexLocker lock(&m_mutex);
        m_items.insert({int(group), name}, secret);
    }
    std::optional<QString> item(Group group, const QString& name) const
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_items.constFind({int(group), name});
        return it == m_items.cend() ? std::nullopt : std::optional<QString>(it.value());
    }
    int writes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }

    std::atomic<bool> unavailable{false};
    std::atomic<bool> refuseWrites{false};
    std::atomic<QSemaphore*> readGate{nullptr};
    std::atomic<int> readDelayMs{0}; // every read waits this long first

private:
    mutable QMutex m_mutex;
    QMap<QPair<int, QString>, QString> m_items;
    int m_reads = 0;
    int m_writes = 0;
};

// What a fake socket was given.
struct SocketSettings {
    QString ip;
    quint16 port = 0;
    double readTimeout = -1;
    double writeTimeout = -1;
    bool shouldVerify = false;
    QByteArray verifyData;
    QString wifiPwd;
    QString wifiName; // the device's name: setDeviceName, or the file socket's setWifiName
    QString resolution;
    QString rate;
    QString fps;
    bool hasRunner = false;
    KVSocketDelegate* delegate = nullptr;
    int disconnects = 0;
};

// A socket that only records. Connecting asks the delegate to prepare, like the real one,
// and records the settings it would connect with; requests fail with 400.
template <class Interface> class FakeSocket : public Interface {
public:
    FakeSocket(const QString& host, quint16 port)
    {
        m_settings.ip = host;
        m_settings.port = port;
        madeWith = m_settings;
    }

    SocketSettings settings() const
    {
        QMutexLocker lock(&m_mutex);
        return m_settings;
    }
    // The settings after the last connect's prepare call.
    SocketSettings atConnect() const
    {
        QMutexLocker lock(&m_mutex);
        return m_atConnect;
    }
    SocketSettings madeWith;

    void setDeviceName(const QString& name) override
    {
        set([&](SocketSettings& s) { s.wifiName = name; });
    }
    QString deviceName() const override { return settings().wifiName; }
    void setDelegate(KVSocketDelegate* delegate) override
    {
        set([&](SocketSettings& s) { s.delegate = delegate; });
    }
    void setIP(const QString& ip) override
    {
        set([&](SocketSettings& s) { s.ip = ip; });
    }
    QString ip() const override { return settings().ip; }
    void setPort(quint16 port) override
    {
        set([&](SocketSettings& s) { s.port = port; });
    }
    quint16 port() const override { return settings().port; }
    void setReadTimeout(double seconds) override
    {
        set([&](SocketSettings& s) { s.readTimeout = seconds; });
    }
    void setWriteTimeout(double seconds) override
    {
        set([&](SocketSettings& s) { s.writeTimeout = seconds; });
    }
    void setConnectTimeout(double) override {}
    void setShouldVerify(bool on) override
    {
        set([&](SocketSettings& s) { s.shouldVerify = on; });
    }

    void connectedWithSuccess(KVCompletion success, KVCompletion) override
    {
        if (KVSocketDelegate* delegate = settings().delegate)
            delegate->prepareForConnectBySocket(this);
        {
            QMutexLocker lock(&m_mutex);
            m_atConnect = m_settings;
        }
        if (success)
            success({}, socketCodeSuccess, {});
    }
    void disconnectWtihBlock(KVDisconnectBlock done) override
    {
        set([](SocketSettings& s) { ++s.disconnects; });
        if (done)
            done(socketCodeSuccess, {});
    }
    bool isDisconnected() const override { return true; }
    int currentIns() const override { return insNone; }

protected:
    template <class F> void set(F&& change)
    {
        QMutexLocker lock(&m_mutex);
        change(m_settings);
    }
    static void refuse(const KVCompletion& failure)
    {
        if (failure)
            failure({}, socketCodeBadRequest, {});
    }

    mutable QMutex m_mutex;
    SocketSettings m_settings;
    SocketSettings m_atConnect;
};

class FakeInsSocket : public FakeSocket<KVInsSocket> {
public:
    using FakeSocket::FakeSocket;
    void setVerifyData(const QByteArray& data) override
    {
        set([&](SocketSettings& s) { s.verifyData = data; });
    }
    void sendInsWithType(KVInsCode, qint16, KVCompletion, KVCompletion f) override { refuse(f); }
    void sendInsWithType(KVInsCode, const QByteArray&, KVCompletion, KVCompletion f) override { refuse(f); }
    void sendTimer(const QString&, const QString&, const QString&, KVCompletion, KVCompletion f) override
    {
        refuse(f);
    }
    void sendJsonCommanndWithParams(const QJsonObject&, KVCompletion, KVCompletion f) override { refuse(f); }
    void changeWifiPassword(const QString&, KVCompletion, KVCompletion f) override { refuse(f); }
    void connectBluetoothAddress(const QString&, KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchBluetoothList(KVCompletion, KVCompletion f) override { refuse(f); }
    void ap2Sta(const QString&, const QString&, KVCompletion, KVCompletion f) override { refuse(f); }
    void downloadListWithSuccess(KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchPlaylistsWithSuccess(KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchCurrentPlayListNameWithSuccess(KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchCurrentPlayListIndexWithSuccess(KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchListAtIndex(int, KVCompletion, KVCompletion f) override { refuse(f); }
    void fetchVideoListWithSuccess(KVCompletion, KVCompletion f) override { refuse(f); }
};

class FakeFileSocket : public FakeSocket<KVFileSocket> {
public:
    using FakeSocket::FakeSocket;
    void setWifiPwd(const QString& pwd) override
    {
        set([&](SocketSettings& s) { s.wifiPwd = pwd; });
    }
    void setWifiName(const QString& name) override
    {
        set([&](SocketSettings& s) { s.wifiName = name; });
    }
    void setResolution(const QString& r) override
    {
        set([&](SocketSettings& s) { s.resolution = r; });
    }
    void setRate(const QString& rate) override
    {
        set([&](SocketSettings& s) { s.rate = rate; });
    }
    void setFps(const QString& fps) override
    {
        set([&](SocketSettings& s) { s.fps = fps; });
    }
    void setFfmpeg_mac(KVFfmpegRunner runner) override
    {
        set([&](SocketSettings& s) { s.hasRunner = bool(runner); });
    }
    void sendFiles(const QList<std::shared_ptr<KVFile>>&, KVTranslate, KVProgressFn, KVCompletion,
                   KVCompletion f) override
    {
        refuse(f);
    }
    void sendListWithName(const QString&, const QString&, KVProgressFn, KVCompletion, KVCompletion f) override
    {
        refuse(f);
    }
};

// Waits (running events) until the manager's password lookups answer.
inline bool passwordsLoaded(const KVConnectManager& manager, int ms = 10000)
{
    return QTest::qWaitFor([&] { return manager.passwordsLoaded(); }, ms);
}

// A settings file in a folder of its own.
struct Settings {
    QTemporaryDir dir;
    am::UserDefaults defaults{dir.filePath(QStringLiteral("UserDefaults.plist"))};

    QByteArray fileBytes() const
    {
        QFile file(defaults.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A prefix of keychain services no other test run shares (the tests of one run share
// one keyring).
inline QString uniqueKeychainPrefix()
{
    return QStringLiteral("KorvaneTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace connecttest
