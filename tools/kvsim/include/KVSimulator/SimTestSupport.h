#pragma once
// For tests of every module that talks to devices (header only; link Qt6::Test): a
// recording delegate, a recorder of callbacks, waits that grow on CI, and simulators on
// a private block of loopback addresses.

#include "KVSimulator/SimHost.h"
#include "KVSocket/KVFileSocket.h"
#include "KVSocket/KVInsSocket.h"
#include "KVSocket/KVUdpSocket.h"
#include "KVSocket/KVWire.h"

#include <QCoreApplication>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>

namespace kvtest {

// Waits grow when CI is set: shared machines are slow.
inline int scaled(int ms)
{
    return qEnvironmentVariableIsSet("CI") ? ms * 3 : ms;
}

template <class Pred> bool waitFor(Pred pred, int ms = 5000)
{
    return QTest::qWaitFor(pred, scaled(ms));
}

// Any warning a test did not announce with QTest::ignoreMessage fails it. Call in init().
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Announces one expected warning of the socket layer (matched by its text).
inline void expectWarning(const QString& pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

inline bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// One callback as it arrived.
struct Call {
    QString tag;
    int code = 0;
    KVOperation operation;
    KVResult result;
    bool mainThread = false;
};

// Collects callbacks from socket threads.
class Recorder {
public:
    KVCompletion completion(const QString& tag)
    {
        return [this, tag](const KVOperation& op, int code, const KVResult& result) {
            QMutexLocker lock(&m_mutex);
            m_calls.append({tag, code, op, result, onMainThread()});
        };
    }
    KVDisconnectBlock done(const QString& tag)
    {
        return [this, tag](int code, const KVResult& result) {
            QMutexLocker lock(&m_mutex);
            m_calls.append({tag, code, {}, result, onMainThread()});
        };
    }
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_calls.size());
    }
    bool waitCount(int n, int ms = 5000)
    {
        return waitFor([&] { return count() >= n; }, ms);
    }
    QStringList tags() const
    {
        QStringList t;
        for (const Call& c : calls())
            t << c.tag;
        return t;
    }
    QList<int> codes() const
    {
        QList<int> c;
        for (const Call& call : calls())
            c << call.code;
        return c;
    }

private:
    mutable QMutex m_mutex;
    QList<Call> m_calls;
};

// Answers like the connection manager and remembers every call.
class TestDelegate : public KVSocketDelegate {
public:
    void prepareForConnectBySocket(KVAsyncSocket* socket) override
    {
        std::function<void(KVAsyncSocket*)> prepare;
        {
            QMutexLocker lock(&m_mutex);
            m_events << QStringLiteral("prepare");
            prepare = onPrepare;
        }
        if (prepare)
            prepare(socket);
    }
    QString passwordForDeviceName(const QString& name) override
    {
        QMutexLocker lock(&m_mutex);
        m_events << QStringLiteral("passwordFor:") + name;
        return remembered.value(name);
    }
    void socketDidConnectToHost(KVAsyncSocket*, const QString& host, quint16 port) override
    {
        QMutexLocker lock(&m_mutex);
        m_events << QStringLiteral("connected:%1:%2").arg(host).arg(port);
    }
    void socketDidDisconnectWithError(KVAsyncSocket*, int code) override
    {
        QMutexLocker lock(&m_mutex);
        m_events << QStringLiteral("disconnected:%1").arg(code);
    }
    void succeededCheckPassword(KVAsyncSocket*, const QString& password, const QString& deviceName) override
    {
        QMutexLocker lock(&m_mutex);
        m_events << QStringLiteral("checked:%1").arg(deviceName);
        m_checkedPasswords << password;
    }
    bool fileSocketShouldShowInput(KVFileSocket*, const QString& title, const QString&, const QString&,
                                   std::function<void(std::optional<QString>)> action) override
    {
        std::optional<QString> answer;
        bool answers;
        {
            QMutexLocker lock(&m_mutex);
            m_events << QStringLiteral("ask:") + title;
            answer = inputAnswer;
            answers = answersInput;
        }
        if (answers)
            action(answer);
        return answers;
    }

    QStringList events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QStringList checkedPasswords() const
    {
        QMutexLocker lock(&m_mutex);
        return m_checkedPasswords;
    }
    int countOf(const QString& prefix) const
    {
        int n = 0;
        for (const QString& e : events())
            n += e.startsWith(prefix) ? 1 : 0;
        return n;
    }

    // Set before use.
    QMap<QString, QString> remembered;
    std::function<void(KVAsyncSocket*)> onPrepare;
    bool answersInput = false;
    std::optional<QString> inputAnswer;

private:
    mutable QMutex m_mutex;
    QStringList m_events;
    QStringList m_checkedPasswords;
};

// A simulator with `count` devices on a loopback block of its own.
inline std::unique_ptr<SimHostThread> startSim(int count,
                                               const std::function<void(SimHostConfig&)>& tweak = {})
{
    SimHostConfig config;
    config.count = count;
    config.password = QStringLiteral("12345678");
    if (tweak)
        tweak(config);
    auto sim = std::make_unique<SimHostThread>(config);
    QString error;
    if (!sim->startOnFreeLoopback(&error)) {
        qWarning("simulator did not start: %s", qPrintable(error));
        return nullptr;
    }
    return sim;
}

inline std::shared_ptr<KVInsSocket> insSocketFor(SimHostThread& sim, int index, KVSocketDelegate* delegate,
                                                 const QString& password = QStringLiteral("12345678"))
{
    auto socket = KVInsSocket::create(sim.device(index)->ip(), sim.host()->config().insPort);
    socket->setDelegate(delegate);
    socket->setShouldVerify(!password.isNull());
    socket->setVerifyData(password.toUtf8());
    return socket;
}

inline std::shared_ptr<KVFileSocket> fileSocketFor(SimHostThread& sim, int index, KVSocketDelegate* delegate,
                                                   const QString& password = QStringLiteral("12345678"))
{
    auto socket = KVFileSocket::create(sim.device(index)->ip(), sim.host()->config().filePort);
    socket->setDelegate(delegate);
    socket->setShouldVerify(!password.isNull());
    socket->setWifiPwd(password);
    return socket;
}

// The system's ffmpeg as an ffmpeg_mac runner: runs to completion, true on exit code 0.
inline KVFfmpegRunner systemFfmpegRunner(const QString& ffmpeg)
{
    return [ffmpeg](const QStringList& args, const KVConvertProgress&) {
        QProcess p;
        p.start(ffmpeg, QStringList{"-v", "error"} + args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
}

// A one-second 96x64 video (clip.avi) and a picture (picture.png) made by ffmpeg in dir;
// false when ffmpeg failed.
inline bool makeTinyMedia(const QString& ffmpeg, const QString& dir, QString* clip, QString* picture)
{
    *clip = dir + QStringLiteral("/clip.avi");
    *picture = dir + QStringLiteral("/picture.png");
    return QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                                      "testsrc=size=96x64:rate=10:duration=1", "-c:v", "mpeg4", *clip}) ==
               0 &&
           QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=96x64",
                                      "-frames:v", "1", *picture}) == 0;
}

// Connects and waits; returns the code.
inline int connectAndWait(KVAsyncSocket& socket, int ms = 5000)
{
    Recorder r;
    socket.connectedWithSuccess(r.completion(QStringLiteral("ok")), r.completion(QStringLiteral("fail")));
    if (!r.waitCount(1, ms))
        return -1;
    return r.calls().first().code;
}

// The requests device `index` received, in order (handshakes left out).
inline QList<quint16> opsOf(SimHostThread& sim, int index)
{
    QList<quint16> ops;
    for (const SimLogEntry& entry : sim.host()->requestLog())
        if (entry.device == index && entry.op != kv::wire::op::Handshake)
            ops << entry.op;
    return ops;
}

} // namespace kvtest
