/*
 * Keeps one TCP connection to a device and runs a queue of jobs over it, one job at a time, driven
 * by Qt's event loop. A new job goes through pump, which connects first when needed and then
 * starts the head; incoming frames are matched to that head by sequence number, and completeHead
 * removes it, reports its outcome and schedules the next pump. A connect goes from Connecting
 * through CheckingPassword to Connected or Failed, with a detour through AskingPassword on file
 * links. The link state belongs to the link's own thread, while settings, counters and flags sit
 * in the LinkShared object. Callbacks can ask for more work, so state and queue are brought up to
 * date before they run.
 */
#include "KVSocketLink.h"

#include "KVSocket/KVRequestDevice.h"
#include "KVSocket/KVFileSocket.h"
#include "KVSocketLog.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

// With the threshold at info, the debug lines, such as the one for each frame header, show up only
// when a logging rule turns them on.
Q_LOGGING_CATEGORY(lcSocket, "korvane.socket", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSocketFrame, "korvane.socket.frame", QtInfoMsg)

namespace kv {

namespace {

// Converts a time-out in seconds to the int milliseconds QTimer takes, capped at one day so that
// the cast cannot overflow: 2.5 gives 2500, and 100000 gives 86400000.
int toMs(double seconds)
{
    // The negated comparison also catches NaN. Zero, negative and NaN values become 1 ms, so the
    // timer still fires, almost at once.
    if (!(seconds > 0))
        return 1;
    return int(qMin(seconds * 1000.0, 24.0 * 3600 * 1000));
}

// Apart from labelling log lines, these strings are compared with the role in the device's HELLO,
// so changing one makes the handshake fail.
const char* roleName(LinkRole role)
{
    return role == LinkRole::File ? "file" : "ins";
}

} // namespace

// Four single-shot timers each bound one kind of wait: the connect with its handshake steps, the
// head's answer, output that does not drain, and the password question. They are children of the
// link and go with it.
Link::Link(std::shared_ptr<LinkShared> shared) : m_shared(std::move(shared))
{
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &Link::onConnectTimeout);
    m_replyTimer = new QTimer(this);
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &Link::onReplyTimeout);
    m_writeTimer = new QTimer(this);
    m_writeTimer->setSingleShot(true);
    connect(m_writeTimer, &QTimer::timeout, this, &Link::onWriteTimeout);
    m_askTimer = new QTimer(this);
    m_askTimer->setSingleShot(true);
    connect(m_askTimer, &QTimer::timeout, this, [this] {
        if (m_state != State::AskingPassword)
            return;
        qCInfo(lcSocket) << roleName(m_shared->role) << "link: no password typed in time";
        onPasswordAnswer(std::nullopt);
    });
}

Link::~Link()
{
    // Conversion runs hold nothing of the link, but must end before the program does.
    for (QThread* t : std::as_const(m_converters)) {
        // This blocks until the runner returns, so destroying a link can take as long as a
        // conversion. A thread still in the set has not had its finished handler run here, so no
        // deleteLater is pending for it.
        t->wait();
        delete t;
    }
}

void Link::setState(State state)
{
    if (m_state == state)
        return;
    // Whichever way the question ends, by answer, disconnect or change of device, its timer stops
    // here and cannot cut short a later question.
    if (m_state == State::AskingPassword)
        m_askTimer->stop();
    qCDebug(lcSocket) << roleName(m_shared->role) << "link" << m_state << "->" << state;
    m_state = state;
    // The flag is true in each state but Connected, so it also reads as disconnected while a
    // connect or a password check is running.
    m_shared->disconnected.store(state != State::Connected);
}

void Link::logFrame(const char* direction, const wire::FrameHeader& header) const
{
    qCDebug(lcSocketFrame).noquote() << roleName(m_shared->role) << direction << wire::describe(header);
}

// --- entry points ---

void Link::requestConnect(KVCompletion success, KVCompletion failure)
{
    // The caller joins the waiters before the reconnect, which leaves that list alone, so it hears
    // the outcome of the new connection.
    if (m_state == State::Connected && servesAnotherDevice()) {
        m_waiters.append({std::move(success), std::move(failure)});
        reconnectForAnotherDevice();
        return;
    }
    if (m_state == State::Connected) {
        // Answer later, like every other request, never inside the caller's stack.
        QMetaObject::invokeMethod(
            this,
            [success] {
                if (success)
                    success(KVOperation{}, socketCodeSuccess, {});
            },
            Qt::QueuedConnection);
        return;
    }
    if (connectUnderWay() && servesAnotherDevice())
        abandonConnectForAnotherDevice();
    // Added after the abandon above, which fails the waiters already listed; added earlier, this
    // caller would be told socketCodeDeviceChanged about the very device it asked for. Callers
    // that arrive during a connect to the same device share that one attempt.
    m_waiters.append({std::move(success), std::move(failure)});
    if (!connectUnderWay())
        startConnect(false);
}

void Link::enqueue(std::unique_ptr<Job> job)
{
    // The counter is shared by all links in the process and the first id is 1. convert() relies on
    // ids being distinct to tell whether a late conversion result still belongs to the head.
    static std::atomic<quint64> ids{0};
    job->id = ++ids;
    m_jobs.push_back(std::move(job));
    pump();
}

// The socket is down and the state is Closed before any completion runs, so a callback that asks
// for new work meets a closed link. The final block gets success even when no socket was open.
void Link::requestDisconnect(KVDisconnectBlock done)
{
    const bool wasOpen = m_socket != nullptr;
    tearDownSocket();
    setState(State::Closed);
    m_passwordOverride.reset();
    m_askedPassword = false;
    // Everything pending was cancelled by this disconnect.
    failWaiters(socketCodeConnectionClosed);
    failQueued(socketCodeConnectionClosed, true);
    if (wasOpen)
        qCDebug(lcSocket) << roleName(m_shared->role) << "link closed on request";
    if (done)
        done(socketCodeSuccess, {});
}

void Link::shutdown()
{
    requestDisconnect({});
}

// --- queue ---

void Link::schedulePump()
{
    // Several requests for a pump within one turn of the event loop become a single queued call,
    // which runs after the current callback has unwound.
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before pumping because pump can schedule its own successor, as it does after
            // dropping a request for another device.
            m_pumpScheduled = false;
            pump();
        },
        Qt::QueuedConnection);
}

void Link::pump()
{
    // Finished jobs are destroyed here and not in completeHead, because a job may call
    // completeHead from its own start or onReply and then return into itself.
    m_ended.clear();
    if (m_jobs.empty() || m_headStarted)
        return;
    Job& head = *m_jobs.front();
    if (!head.needsConnection()) {
        // Must be set before start: a refused job completes inside start, and completeHead ignores
        // a head that is not marked as started.
        m_headStarted = true;
        updateHeadOp();
        head.start(*this);
        return;
    }
    if (headMadeForAnotherDevice()) {
        std::unique_ptr<Job> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        qCInfo(lcSocket).noquote() << roleName(m_shared->role) << "link: a request for" << job->deviceName
                                   << "is not sent, the socket serves another device now";
        // The result is read before the job is moved away. The head was never started, so
        // completeHead would do nothing; reportRemoved is called directly, and it schedules the
        // pump that looks at the next request.
        const KVResult result = job->failureResult();
        reportRemoved(std::move(job), Outcome{socketCodeDeviceChanged, result});
        return;
    }
    switch (m_state) {
    case State::Connected:
        // The head fits the current settings, but the open socket may date from older ones. It is
        // replaced before anything is written; the head stays queued and unstarted until the new
        // connection is up.
        if (servesAnotherDevice()) {
            reconnectForAnotherDevice();
            break;
        }
        m_headStarted = true;
        updateHeadOp();
        head.start(*this);
        break;
    case State::Idle:
    case State::Closed:
    case State::Failed:
        // Requests on a disconnected socket connect first.
        startConnect(false);
        break;
    default:
        // A connect is under way; the queue waits for it, unless it is to another device
        // than the one the socket serves now.
        if (servesAnotherDevice()) {
            abandonConnectForAnotherDevice();
            startConnect(false);
        }
        break;
    }
}

// AskingPassword counts as well, although the socket has already been torn down by then: the
// attempt resumes once the question is answered.
bool Link::connectUnderWay() const
{
    return m_state == State::Connecting || m_state == State::CheckingPassword ||
           m_state == State::AskingPassword;
}

void Link::abandonConnectForAnotherDevice()
{
    const LinkSettings live = m_shared->snapshot();
    qCInfo(lcSocket).noquote() << roleName(m_shared->role) << "link: the connect to" << m_connectSettings.ip
                               << m_connectSettings.deviceName << "is abandoned, the socket serves" << live.ip
                               << live.deviceName << "now";
    tearDownSocket();
    m_password.clear();
    m_passwordOverride.reset();
    setState(State::Closed);
    // Its callers asked for the device it was made for: none of them hears of the other
    // one's connection. Requests made for that device fail unsent (507) now, not with the
    // outcome of the next connect.
    failWaiters(socketCodeDeviceChanged);
    // Queued jobs are left in place. The pump drops those made for the former device one per turn
    // and keeps those that fit the new settings.
    schedulePump();
}

// Needs a non-empty queue. A job with no name and deviceNamed unset goes to whichever device is
// served. With deviceNamed set, an empty name is itself a choice and differs from settings that
// name a device.
bool Link::headMadeForAnotherDevice() const
{
    const Job& head = *m_jobs.front();
    return (head.deviceNamed || !head.deviceName.isEmpty()) && head.deviceName != m_shared->snapshot().deviceName;
}

// Compares the live settings with the copy taken when the connect began. Only address, port and
// device name count, so a changed password or time-out does not force a reconnect, while the same
// address under a new name does.
bool Link::servesAnotherDevice()
{
    const auto differs = [this] {
        const LinkSettings live = m_shared->snapshot();
        return live.ip != m_connectSettings.ip || live.port != m_connectSettings.port ||
               live.deviceName != m_connectSettings.deviceName;
    };
    // The usual case ends here without troubling the delegate. Only an apparent change is worth
    // asking the owner to refresh the settings, after which the comparison is made again.
    if (!differs())
        return false;
    // The settings may lag behind the owner's record of the device (an address set on the
    // record after the socket was pointed at it): as at a connect, the owner sets them first.
    if (KVSocketDelegate* delegate = m_shared->currentDelegate())
        delegate->prepareForConnectBySocket(m_shared->owner);
    return differs();
}

// Waiters and queued jobs are kept and ride on the new connect, and the delegate gets no
// disconnect notice for the old socket.
void Link::reconnectForAnotherDevice()
{
    const LinkSettings live = m_shared->snapshot();
    qCInfo(lcSocket).noquote() << roleName(m_shared->role) << "link open to" << m_connectSettings.ip
                               << m_connectSettings.deviceName << "now serves" << live.ip << live.deviceName
                               << ": connecting anew";
    tearDownSocket();
    setState(State::Closed);
    startConnect(false);
}

// Publishes the op of the started head. A job that is merely queued, for instance while a connect
// runs, shows as insNone.
void Link::updateHeadOp()
{
    m_shared->headOp.store(m_headStarted && !m_jobs.empty() ? int(m_jobs.front()->op()) : int(insNone));
}

// Ends the started head and does nothing when there is none, so a second call for the same job
// cannot remove the one behind it before that has started.
void Link::completeHead(Outcome outcome)
{
    if (m_jobs.empty() || !m_headStarted)
        return;
    std::unique_ptr<Job> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_headStarted = false;
    stopReplyTimer();
    updateHeadOp();
    reportRemoved(std::move(job), outcome);
}

void Link::reportRemoved(std::unique_ptr<Job> job, const Outcome& outcome)
{
    job->cleanup();
    // The counters drop before the report, so a completion that looks at them no longer finds its
    // own request counted. This code only lowers them; the job must have been counted before it
    // was queued.
    m_shared->pending.fetch_sub(1);
    if (job->endsBatch)
        m_shared->batches.fetch_sub(1);
    // Ownership passes to m_ended on the next line, which keeps the job alive through its report
    // and until a later pump clears the list.
    Job* reporting = job.get();
    m_ended.push_back(std::move(job));
    // What the completions ask next is for the device this request was for.
    std::optional<RequestDeviceScope> forDevice;
    if (reporting->deviceNamed)
        forDevice.emplace(reporting->deviceName);
    reporting->report(KVOperation{reporting->op(), reporting->seq, outcome.answeredBy}, outcome);
    schedulePump();
}

void Link::failQueued(int code, bool includeQueued)
{
    // The started head always fails; requests still waiting fail too unless they may
    // go out on the next connection (the rest of a file batch).
    std::deque<std::unique_ptr<Job>> failing;
    // The failing jobs are first moved to a local list. Completions called below may enqueue new
    // jobs, and those must not be swept up with the old ones.
    if (m_headStarted && !m_jobs.empty()) {
        failing.push_back(std::move(m_jobs.front()));
        m_jobs.pop_front();
    }
    m_headStarted = false;
    stopReplyTimer();
    if (includeQueued) {
        while (!m_jobs.empty()) {
            failing.push_back(std::move(m_jobs.front()));
            m_jobs.pop_front();
        }
    }
    updateHeadOp();
    for (auto& job : failing) {
        const KVResult result = job->failureResult();
        reportRemoved(std::move(job),
                      Outcome{code, result, code == socketCodeWrongDevice ? m_answeredBy : QString()});
    }
    if (!m_jobs.empty())
        schedulePump();
}

// --- connection ---

void Link::startConnect(bool retry)
{
    // A retry follows a typed password and keeps the flag, which limits the question to one per
    // connect. A fresh connect may ask again.
    if (!retry)
        m_askedPassword = false;
    setState(State::Connecting);
    if (KVSocketDelegate* delegate = m_shared->currentDelegate())
        delegate->prepareForConnectBySocket(m_shared->owner);
    // Taken after the delegate has prepared the settings. The whole attempt works from this copy,
    // and servesAnotherDevice later measures changes against it.
    m_connectSettings = m_shared->snapshot();
    // Applied last so that the password just typed wins over whatever the delegate put in the
    // settings a moment ago.
    if (m_passwordOverride)
        m_connectSettings.password = *m_passwordOverride;
    // A new reader drops a half-received frame and any parse error left by the previous
    // connection, which would otherwise corrupt the new stream.
    m_reader = wire::FrameReader();
    m_seq = 0;
    m_helloSeen = false;
    m_macSent = false;
    m_deviceName.clear();
    m_answeredBy.clear();

    tearDownSocket();
    // Only a literal IP address works here. QHostAddress does no name lookup, so a host name comes
    // out null and takes the failure branch.
    const QHostAddress address(m_connectSettings.ip);
    if (address.isNull() || m_connectSettings.port == 0) {
        // Without a name either, no device was ever chosen for this socket: a failure of its
        // own, since nothing failed to answer.
        const bool noDevice = m_connectSettings.ip.isEmpty() && m_connectSettings.deviceName.isEmpty();
        if (noDevice)
            qCInfo(lcSocket) << roleName(m_shared->role)
                             << "link has no device to connect to: none was chosen";
        else
            qCWarning(lcSocket) << roleName(m_shared->role) << "link has no address to connect to";
        // Failing through the event loop keeps the failure callbacks out of the stack of whoever
        // asked to connect. If a disconnect comes first, the state check drops this call.
        QMetaObject::invokeMethod(
            this,
            [this, noDevice] {
                if (m_state == State::Connecting)
                    finishConnect(noDevice ? socketCodeNoDevice : socketCodeConnectFailed);
            },
            Qt::QueuedConnection);
        return;
    }
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &Link::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &Link::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &Link::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &Link::onSocketClosed);
    // One loss can raise both errorOccurred and disconnected. The first to arrive tears the socket
    // down and cuts its signals to the link, so the loss is handled once.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError || m_state != State::Connected)
            qCDebug(lcSocket) << roleName(m_shared->role) << "socket error" << error;
        onSocketClosed();
    });
    m_connectTimer->start(toMs(m_connectSettings.connectTimeout));
    m_socket->connectToHost(address, m_connectSettings.port);
}

void Link::tearDownSocket()
{
    m_connectTimer->stop();
    m_replyTimer->stop();
    m_writeTimer->stop();
    m_armOnFlush = false;
    if (!m_socket)
        return;
    // The member is cleared and the signals are cut before abort, which could otherwise call back
    // into onSocketClosed. The deletion is deferred because this often runs inside one of the
    // socket's own signals.
    QTcpSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void Link::onConnected()
{
    // Nothing is sent yet: the device speaks first, and the link waits for its HELLO.
    setState(State::CheckingPassword);
    // HELLO and the answer to AUTH must each arrive within the read time-out.
    m_connectTimer->start(toMs(m_connectSettings.readTimeout));
}

void Link::onConnectTimeout()
{
    if (m_state == State::Connecting || m_state == State::CheckingPassword)
        finishConnect(socketCodeConnectTimeout);
}

// Handles the two frames of the handshake in order. The first must be a HELLO for this link's role
// and is answered with AUTH; the second must be the reply to that AUTH with sequence number 0, a
// number that jobs do not accept as theirs.
void Link::handleHandshakeFrame(const wire::Frame& frame)
{
    const wire::FrameHeader& h = frame.header;
    if (!m_helloSeen) {
        const auto hello = h.type == wire::FrameType::Hello ? wire::parseHello(frame.payload) : std::nullopt;
        const QString expectedRole = QLatin1String(roleName(m_shared->role));
        if (!hello || hello->role != expectedRole) {
            qCWarning(lcSocket) << roleName(m_shared->role) << "link: the device sent no valid greeting";
            finishConnect(socketCodeProtocolError);
            return;
        }
        const QString& expected = m_connectSettings.deviceName;
        if (!expected.isEmpty() && hello->name.compare(expected, Qt::CaseInsensitive) != 0) {
            // Another device has the address now (addresses handed out anew): nothing meant
            // for one device, its password included, may reach the other. A Wi-Fi name reads
            // the same in any letter case, so case alone names no other device.
            qCWarning(lcSocket).noquote()
                << roleName(m_shared->role) << "link:" << hello->name << "answers at" << m_connectSettings.ip
                << "in place of" << expected;
            m_answeredBy = hello->name;
            finishConnect(socketCodeWrongDevice);
            return;
        }
        m_helloSeen = true;
        m_deviceName = hello->name;
        m_nonce = hello->nonce;
        // A new random value for each connection ties the device's proof to this one, so a proof
        // made for an earlier connection does not match.
        m_cnonce = wire::randomBytes(wire::kNonceBytes);
        m_password.clear();
        if (m_connectSettings.shouldVerify) {
            m_password = m_connectSettings.password;
            // The password in the settings comes first and the delegate is asked only when it is
            // empty. With shouldVerify off neither is used.
            if (m_password.isEmpty()) {
                if (KVSocketDelegate* delegate = m_shared->currentDelegate())
                    m_password = delegate->passwordForDeviceName(m_deviceName).toUtf8();
            }
        }
        wire::Auth auth;
        auth.cnonce = m_cnonce;
        // Without a password AUTH still goes out, with an empty mac, and the device decides
        // whether to accept it. In that case no proof is asked of the device either.
        if (!m_password.isEmpty())
            auth.mac = wire::clientMac(m_password, m_nonce, m_cnonce);
        m_macSent = !auth.mac.isEmpty();
        sendFrame(wire::FrameType::Auth, wire::op::Handshake, 0, wire::makeAuth(auth));
        m_connectTimer->start(toMs(m_connectSettings.readTimeout));
        return;
    }
    if (h.type != wire::FrameType::Reply || h.op != wire::op::Handshake || h.seq != 0) {
        finishConnect(socketCodeProtocolError);
        return;
    }
    if (h.status == socketCodeVerifyFailed) {
        finishConnect(socketCodeVerifyFailed);
        return;
    }
    if (h.status != socketCodeSuccess) {
        finishConnect(socketCodeProtocolError);
        return;
    }
    if (m_macSent) {
        // The device must prove it knows the password too, or it may be an impostor.
        const auto mac = wire::parseAuthReply(frame.payload);
        if (!mac || !wire::sameMac(*mac, wire::deviceMac(m_password, m_cnonce, m_nonce))) {
            qCWarning(lcSocket) << roleName(m_shared->role) << "link: the device did not prove the password";
            finishConnect(socketCodeDeviceNotProven);
            return;
        }
    }
    finishConnect(socketCodeSuccess);
}

void Link::finishConnect(int code)
{
    m_connectTimer->stop();
    if (code == socketCodeSuccess) {
        setState(State::Connected);
        // Copied before m_password is cleared, since the delegate is told of it further down. It
        // stays empty when no proof was sent.
        const QString password = m_macSent ? QString::fromUtf8(m_password) : QString();
        m_password.clear();
        m_passwordOverride.reset();
        m_askedPassword = false;
        qCDebug(lcSocket) << roleName(m_shared->role) << "link connected to" << m_connectSettings.ip
                          << m_connectSettings.port;
        KVSocketDelegate* delegate = m_shared->currentDelegate();
        if (delegate) {
            delegate->socketDidConnectToHost(m_shared->owner, m_connectSettings.ip, m_connectSettings.port);
            if (m_macSent)
                delegate->succeededCheckPassword(m_shared->owner, password, m_deviceName);
        }
        // The list is swapped out first, so a callback that asks to connect again adds to a fresh
        // list and not to the one being walked. The queue is pumped after the waiters have been
        // told.
        const auto waiters = std::exchange(m_waiters, {});
        for (const auto& w : waiters) {
            if (w.first)
                w.first(KVOperation{}, socketCodeSuccess, {});
        }
        schedulePump();
        return;
    }

    m_password.clear();
    tearDownSocket();
    // The first refusal on a file link leads to the question. If the retry is refused too, or the
    // question is declined, the flag is already set and the code falls through to Failed.
    // Instruction links fail at the first refusal.
    if (code == socketCodeVerifyFailed && m_shared->role == LinkRole::File && !m_askedPassword) {
        m_askedPassword = true;
        askForPassword();
        return;
    }
    qCDebug(lcSocket) << roleName(m_shared->role) << "link connect to" << m_connectSettings.ip
                      << m_connectSettings.port << "failed with" << code;
    setState(State::Failed);
    m_passwordOverride.reset();
    m_askedPassword = false;
    failWaiters(code, KVOperation{0, 0, code == socketCodeWrongDevice ? m_answeredBy : QString()});
    failQueued(code, true);
}

void Link::failWaiters(int code, const KVOperation& operation)
{
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto& w : waiters) {
        if (w.second)
            w.second(operation, code, {});
    }
}

void Link::askForPassword()
{
    KVSocketDelegate* delegate = m_shared->currentDelegate();
    setState(State::AskingPassword);
    // A question nobody answers (no window to show it on, an operator gone) must not keep
    // the socket busy: after the bound it counts as refused.
    m_askTimer->start(toMs(m_shared->snapshot().passwordAskTimeout));
    const QString device = m_deviceName.isEmpty() ? m_connectSettings.ip : m_deviceName;
    QPointer<Link> self(this);
    // The answer may come after the link is gone, so the pointer is checked when the action is
    // called and again when the queued call runs. Queuing also lets askForPassword return before
    // an immediate answer is handled.
    auto action = [self](std::optional<QString> text) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, text] {
                if (self)
                    self->onPasswordAnswer(text);
            },
            Qt::QueuedConnection);
    };
    // The cast to KVFileSocket holds because finishConnect asks for a password only when the role
    // is File. A missing delegate, or one that declines, counts as a refusal.
    const bool willAnswer = delegate && delegate->fileSocketShouldShowInput(
                                            static_cast<KVFileSocket*>(m_shared->owner),
                                            textWith("kl_socket_password_title", device),
                                            qtTrId("kl_socket_cancel"), qtTrId("kl_socket_confirm"), action);
    if (!willAnswer)
        onPasswordAnswer(std::nullopt);
}

void Link::onPasswordAnswer(std::optional<QString> text)
{
    if (m_state != State::AskingPassword)
        return; // a disconnect came first
    // An empty text is treated like a cancel. A real one is stored in the shared settings for
    // later connects and also kept as the override for the retry that starts now.
    if (text && !text->isEmpty()) {
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->settings.password = text->toUtf8();
        }
        m_passwordOverride = text->toUtf8();
        startConnect(true);
        return;
    }
    finishConnect(socketCodeVerifyFailed);
}

void Link::onReadyRead()
{
    // Handling a frame can close or replace the socket. Comparing with this copy ends the loop
    // then, so nothing left from the old stream is processed under the new connection.
    QTcpSocket* socket = m_socket;
    if (!socket)
        return;
    m_reader.append(socket->readAll());
    while (m_socket == socket) {
        const auto frame = m_reader.next();
        if (!frame)
            break;
        logFrame("<-", frame->header);
        handleFrame(*frame);
    }
    // Checked after the loop, so the complete frames that came before the malformed one have
    // already been delivered.
    if (m_socket == socket && m_reader.hasError()) {
        qCWarning(lcSocket) << roleName(m_shared->role) << "link: malformed frame from the device";
        if (m_state == State::Connected)
            connectionLost(socketCodeProtocolError, true);
        else
            finishConnect(socketCodeProtocolError);
    }
}

void Link::handleFrame(const wire::Frame& frame)
{
    if (m_state == State::CheckingPassword) {
        handleHandshakeFrame(frame);
        return;
    }
    if (m_state != State::Connected)
        return;
    const wire::FrameHeader& h = frame.header;
    if (h.type != wire::FrameType::Reply && h.type != wire::FrameType::Progress) {
        connectionLost(socketCodeProtocolError, true);
        return;
    }
    // If the request with number 7 timed out and the head is now number 8, a late reply to 7 is
    // dropped here and does not complete the wrong job.
    if (!m_headStarted || m_jobs.empty() || !m_jobs.front()->ownsSeq(h.seq)) {
        // The answer to a request that already timed out.
        qCDebug(lcSocket) << roleName(m_shared->role) << "link dropped a stale answer, seq" << h.seq;
        return;
    }
    if (h.type == wire::FrameType::Reply)
        m_jobs.front()->onReply(*this, frame);
    else
        m_jobs.front()->onProgress(*this, frame);
}

void Link::onSocketClosed()
{
    if (!m_socket)
        return;
    // Answers that arrived together with the close still count.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
    // Reading the remaining bytes may have ended the connection already, for example through a
    // failed handshake, so the socket is checked again.
    if (!m_socket)
        return;
    switch (m_state) {
    case State::Connecting:
    case State::CheckingPassword:
        finishConnect(socketCodeConnectFailed);
        break;
    case State::Connected:
        connectionLost(socketCodeConnectionClosed, true);
        break;
    default:
        tearDownSocket();
        break;
    }
}

void Link::connectionLost(int code, bool notifyDelegate)
{
    qCInfo(lcSocket) << roleName(m_shared->role) << "link lost the connection, code" << code;
    tearDownSocket();
    setState(State::Closed);
    // An instruction link fails its whole queue. A file link fails only the upload in progress,
    // and the files behind it go out on the next connection.
    failQueued(code, m_shared->role == LinkRole::Instruction);
    if (notifyDelegate) {
        if (KVSocketDelegate* delegate = m_shared->currentDelegate())
            delegate->socketDidDisconnectWithError(m_shared->owner, code);
    }
}

// Drops the connection without failing jobs or telling the delegate. A head that has started still
// blocks the pump until it is completed; after that the next job connects anew.
void Link::resetConnection()
{
    if (!m_socket)
        return;
    tearDownSocket();
    setState(State::Closed);
    schedulePump();
}

// --- writing and timers ---

void Link::sendFrame(wire::FrameType type, quint16 op, quint32 seq, QByteArrayView payload)
{
    if (!m_socket)
        return;
    QByteArray frame;
    frame.reserve(wire::kHeaderSize + payload.size());
    wire::appendHeader(frame, type, op, 0, seq, quint32(payload.size()));
    frame.append(payload);
    sendBuiltFrame(frame);
}

void Link::sendBuiltFrame(const QByteArray& frame)
{
    if (!m_socket)
        return;
    wire::FrameHeader header;
    if (lcSocketFrame().isDebugEnabled() && wire::parseHeader(frame, &header) == wire::HeaderParse::Ok)
        logFrame("->", header);
    m_socket->write(frame);
    // A timer already running is left alone, so writing more data cannot extend the deadline of a
    // device that takes nothing. Progress restarts it in onBytesWritten.
    if (m_socket->bytesToWrite() > 0 && !m_writeTimer->isActive())
        m_writeTimer->start(toMs(m_shared->snapshot().writeTimeout));
}

// Counts what is still in Qt's buffer. Bytes already handed to the operating system are not
// included, even if the device has yet to receive them.
qint64 Link::unsentBytes() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

void Link::armReplyTimer(double minSeconds)
{
    // The minimum can lengthen the configured wait but not shorten it: with a read time-out of 10
    // s, a minimum of 30 gives 30000 ms and a minimum of 0 gives 10000 ms.
    m_armMs = toMs(qMax(m_shared->snapshot().readTimeout, minSeconds));
    if (unsentBytes() > 0) {
        m_armOnFlush = true; // the wait counts from the moment the request has left
        return;
    }
    m_armOnFlush = false;
    m_replyTimer->start(m_armMs);
}

void Link::stopReplyTimer()
{
    m_armOnFlush = false;
    m_replyTimer->stop();
}

void Link::onBytesWritten()
{
    if (!m_socket)
        return;
    // Each bit of progress grants the full write time-out again, so a slow but steady transfer
    // does not expire.
    if (m_socket->bytesToWrite() > 0)
        m_writeTimer->start(toMs(m_shared->snapshot().writeTimeout));
    else
        m_writeTimer->stop();
    if (m_armOnFlush && m_socket->bytesToWrite() == 0) {
        m_armOnFlush = false;
        m_replyTimer->start(m_armMs);
    }
    // Comes last because the job may write more or end itself here. This call is what lets an
    // upload continue as the buffer drains.
    if (m_state == State::Connected && m_headStarted && !m_jobs.empty())
        m_jobs.front()->onCanWrite(*this);
}

void Link::onReplyTimeout()
{
    if (!m_headStarted || m_jobs.empty())
        return;
    qCInfo(lcSocket) << roleName(m_shared->role) << "link: no answer to op" << Qt::hex
                     << m_jobs.front()->op();
    m_jobs.front()->onTimeout(*this);
}

// By default a time-out ends this one request and leaves the connection open, so the next job can
// start on it. UploadJob overrides this with its own failure path.
void Job::onTimeout(Link& link)
{
    link.completeHead(Outcome{socketCodeReplyTimeout, failureResult()});
}

void Link::onWriteTimeout()
{
    // A device that stalls during the handshake is left to the connect timer.
    if (m_state != State::Connected)
        return;
    qCInfo(lcSocket) << roleName(m_shared->role) << "link: the device took nothing for the write time-out";
    connectionLost(socketCodeWriteTimeout, true);
}

// --- conversion ---

QString Link::workDirectory()
{
    // The directory is created on first use, shared by later conversions of this link and removed
    // together with it. The path is empty when it could not be created.
    if (!m_workDir)
        m_workDir = std::make_unique<QTemporaryDir>();
    return m_workDir->isValid() ? m_workDir->path() : QString();
}

// Runs the converter on a thread of its own so that the link keeps serving its socket. Progress
// and result come back to the link's thread and reach the job only if it is still the started
// head; for a job that has ended meanwhile they are ignored.
void Link::convert(quint64 jobId, const QStringList& args, const KVFfmpegRunner& runner)
{
    // Shared by the thread, which writes it, and the finished handler, which reads it after the
    // run is over. It stays false when the runner is empty or reports failure.
    auto ran = std::make_shared<bool>(false);
    // Reported on the link's thread; the link outlives the run (its destructor waits).
    const KVConvertProgress progress = [this, jobId](double fraction) {
        QMetaObject::invokeMethod(
            this,
            [this, jobId, fraction] {
                if (m_headStarted && !m_jobs.empty() && m_jobs.front()->id == jobId)
                    m_jobs.front()->onConvertProgress(*this, fraction);
            },
            Qt::QueuedConnection);
    };
    QThread* thread =
        QThread::create([runner, args, ran, progress] { *ran = runner && runner(args, progress); });
    thread->setObjectName(QStringLiteral("kvsocket-ffmpeg"));
    m_converters.insert(thread);
    connect(thread, &QThread::finished, this, [this, thread, jobId, ran] {
        m_converters.remove(thread);
        thread->deleteLater();
        if (m_headStarted && !m_jobs.empty() && m_jobs.front()->id == jobId)
            m_jobs.front()->onConverted(*this, *ran);
    });
    thread->start();
}

} // namespace kv
