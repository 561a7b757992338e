#pragma once
// The worker behind an instruction or file socket. It lives on the socket's own thread
// and owns the TCP connection, the password handshake, the timers and the FIFO queue of
// requests ("jobs"). The public socket object only posts to it.

#include "KVSocket/KVAsyncSocket.h"
#include "KVSocket/KVWire.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <deque>
#include <memory>

class QTcpSocket;
class QTimer;
class QThread;
class KVFileSocket;

namespace kv {

struct LinkSettings {
    QString ip;
    quint16 port = 0;
    double connectTimeout = kConnectTimeoutSec;
    double readTimeout = kInsReadTimeoutSec;
    double writeTimeout = kInsWriteTimeoutSec;
    double passwordAskTimeout = kPasswordAskTimeoutSec;
    bool shouldVerify = false;
    QByteArray password; // instruction socket: verify data; file socket: Wi-Fi password
    QString deviceName;  // the name the device must greet with; empty: any
    QString resolution;
    QString rate;
    QString fps;
    KVFfmpegRunner ffmpeg;
};

enum class LinkRole { Instruction, File };

// What the public object and the worker share. Settings and delegate are read under the
// mutex; the flags are atomics so that isDisconnected() and currentIns() never wait.
struct LinkShared {
    LinkShared(KVAsyncSocket* owner, LinkRole role) : owner(owner), role(role) {}

    KVAsyncSocket* const owner;
    const LinkRole role;

    mutable QMutex mutex;
    LinkSettings settings;
    KVSocketDelegate* delegate = nullptr;

    std::atomic<bool> disconnected{true};
    std::atomic<int> headOp{insNone}; // op of the request in flight
    std::atomic<int> pending{0};      // requests handed over and not yet answered
    std::atomic<int> lastPostedOp{insNone};
    std::atomic<int> batches{0}; // file socket: batches under way

    LinkSettings snapshot() const
    {
        QMutexLocker lock(&mutex);
        return settings;
    }
    KVSocketDelegate* currentDelegate() const
    {
        QMutexLocker lock(&mutex);
        return delegate;
    }
};

class Link;

struct Outcome {
    Outcome() = default;
    Outcome(int code, KVResult result, QString answeredBy = QString())
        : code(code), result(std::move(result)), answeredBy(std::move(answeredBy))
    {
    }

    int code = socketCodeSuccess;
    KVResult result;
    QString answeredBy; // 506: the name the device at the address greeted with
};

// One request in the queue. The link removes a job from the queue before it reports, so
// every job reports exactly once.
class Job {
public:
    virtual ~Job() = default;

    virtual quint16 op() const = 0;
    // False for jobs that end without the device (refused before sending, empty batch).
    virtual bool needsConnection() const { return true; }
    // Runs when the job reaches the head of the queue (connected when it needs it).
    virtual void start(Link& link) = 0;
    // A REPLY or PROGRESS with one of the job's seq numbers.
    virtual bool ownsSeq(quint32 seq) const = 0;
    virtual void onReply(Link& link, const wire::Frame& frame) = 0;
    virtual void onProgress(Link&, const wire::Frame&) {}
    // The socket has room for more bytes.
    virtual void onCanWrite(Link&) {}
    // The conversion run started by this job has come this far (0..1).
    virtual void onConvertProgress(Link&, double) {}
    // The conversion run started by this job has ended.
    virtual void onConverted(Link&, bool) {}
    // The reply wait of this job ended (default: fail with 502).
    virtual void onTimeout(Link& link);
    // The result a failure carries (the file for uploads).
    virtual KVResult failureResult() const { return {}; }
    // Releases what the job holds (temporary files) once it has ended.
    virtual void cleanup() {}
    // Calls the caller's success or failure callback.
    virtual void report(const KVOperation& operation, const Outcome& outcome) = 0;

    quint64 id = 0;
    bool endsBatch = false; // the last job of a file batch
    quint32 seq = 0;        // the seq the report carries
    // The device the request is for: the one the socket served when the request was made,
    // or the one a RequestDeviceScope named (deviceNamed), which counts even when empty.
    QString deviceName;
    bool deviceNamed = false;
};

class Link : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Connecting, CheckingPassword, AskingPassword, Connected, Closed, Failed };
    Q_ENUM(State)

    explicit Link(std::shared_ptr<LinkShared> shared);
    ~Link() override;

    // Entry points, always called on the link's thread.
    void requestConnect(KVCompletion success, KVCompletion failure);
    void enqueue(std::unique_ptr<Job> job);
    void requestDisconnect(KVDisconnectBlock done);
    // Ends everything before the thread stops: pending requests fail with 503.
    void shutdown();

    // Used by jobs.
    quint32 nextSeq() { return ++m_seq; }
    void sendFrame(wire::FrameType type, quint16 op, quint32 seq, QByteArrayView payload);
    // Sends a whole frame built by the caller (file chunks, read straight into place).
    void sendBuiltFrame(const QByteArray& frame);
    qint64 unsentBytes() const;
    // Starts the reply wait once everything written so far has left; at least minSeconds.
    void armReplyTimer(double minSeconds = 0);
    void stopReplyTimer();
    // The head job has ended: it leaves the queue, reports, and the next one starts.
    void completeHead(Outcome outcome);
    // Closes the connection without failing anything: the next request connects anew
    // (after a broken upload, whose stream the device may still be reading).
    void resetConnection();
    // Runs ffmpeg off the link's thread; the head job hears onConvertProgress while it runs
    // and onConverted at its end.
    void convert(quint64 jobId, const QStringList& args, const KVFfmpegRunner& runner);
    QString workDirectory();
    LinkSettings liveSettings() const { return m_shared->snapshot(); }
    KVAsyncSocket* owner() const { return m_shared->owner; }
    State state() const { return m_state; }

private:
    void setState(State state);
    // The socket is set to another address, port or device than the open connection has,
    // also after its owner has prepared it again: the next request connects anew.
    bool servesAnotherDevice();
    // The head is for another device than the socket serves now: it fails unsent.
    bool headMadeForAnotherDevice() const;
    void reconnectForAnotherDevice();
    bool connectUnderWay() const;
    // Ends a connect under way to another device than the socket serves now; its callers
    // fail with 507. The caller starts the connect to the device served now.
    void abandonConnectForAnotherDevice();
    void pump();
    void schedulePump();
    void startConnect(bool retry);
    void onConnected();
    void onReadyRead();
    void onBytesWritten();
    void onSocketClosed();
    void onConnectTimeout();
    void onReplyTimeout();
    void onWriteTimeout();
    void handleFrame(const wire::Frame& frame);
    void handleHandshakeFrame(const wire::Frame& frame);
    void finishConnect(int code);
    // The callers waiting for the connect hear of its failure, each once.
    void failWaiters(int code, const KVOperation& operation = {});
    void askForPassword();
    void onPasswordAnswer(std::optional<QString> text);
    void connectionLost(int code, bool notifyDelegate);
    void tearDownSocket();
    void failQueued(int code, bool includeQueued);
    void reportRemoved(std::unique_ptr<Job> job, const Outcome& outcome);
    void updateHeadOp();
    void logFrame(const char* direction, const wire::FrameHeader& header) const;

    std::shared_ptr<LinkShared> m_shared;
    State m_state = State::Idle;
    QTcpSocket* m_socket = nullptr;
    QTimer* m_connectTimer = nullptr; // TCP connect, then the handshake
    QTimer* m_replyTimer = nullptr;
    QTimer* m_writeTimer = nullptr;
    QTimer* m_askTimer = nullptr; // the operator's answer to a password question
    bool m_armOnFlush = false;
    int m_armMs = 0;
    bool m_pumpScheduled = false;

    wire::FrameReader m_reader;
    quint32 m_seq = 0;
    LinkSettings m_connectSettings;               // taken right after prepareForConnect
    std::optional<QByteArray> m_passwordOverride; // typed after a refusal, for one retry
    bool m_askedPassword = false;
    QString m_deviceName;
    QString m_answeredBy; // the other device's name when this connect met one (506)
    QByteArray m_nonce;
    QByteArray m_cnonce;
    QByteArray m_password; // sent in this handshake
    bool m_helloSeen = false;
    bool m_macSent = false;

    std::deque<std::unique_ptr<Job>> m_jobs;
    // Jobs that have reported; freed on the next turn, since one may still be on the stack.
    std::vector<std::unique_ptr<Job>> m_ended;
    bool m_headStarted = false;
    QList<QPair<KVCompletion, KVCompletion>> m_waiters;

    std::unique_ptr<QTemporaryDir> m_workDir;
    QSet<QThread*> m_converters;
};

} // namespace kv
