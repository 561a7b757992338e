/*
 * Plays one device. Its content and faults sit behind m_mutex, two TCP servers hand accepted
 * sockets to SimConnection objects, and these come back with requests for handleRequest and with
 * uploads for beginUpload and finishUpload. Requests are carried out under the lock by
 * instruction, twoByte or the JSON cases. What a request does to the connections, such as a
 * restart, is only noted while the lock is held and scheduled after its release. The list of
 * connections is kept outside the lock, and connectionCount reads a separate counter instead.
 */
#include "KVSimulator/SimDevice.h"

#include "KVSimulator/SimHost.h"
#include "KVSimulator/SimReplies.h"
#include "KVSocket/KVCodes.h"
#include "KVSocket/KVFile.h"
#include "KVSocket/KVWire.h"
#include "SimConnection.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace kv;

namespace {

constexpr int kCloseDelayMs = 200;     // after 24 and a firmware upload
constexpr int kRestartRefuseMs = 2000; // after 51

SimDevice::Answer refused(const QString& reason = QString())
{
    SimDevice::Answer a;
    a.status = socketCodeRefused;
    if (!reason.isEmpty())
        a.payload = wire::toJson(QJsonObject{{QStringLiteral("reason"), reason}});
    return a;
}

SimDevice::Answer unknown()
{
    SimDevice::Answer a;
    a.status = socketCodeUnsupported;
    return a;
}

SimDevice::Answer ok(const QByteArray& payload = QByteArray())
{
    SimDevice::Answer a;
    a.payload = payload;
    return a;
}

// Comes from a monotonic clock, so setting the system time neither extends nor shortens a refusal
// period.
qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

bool validUploadName(const QString& name)
{
    // The limit counts UTF-8 bytes, not characters: 64 two-byte letters pass, 65 make 130 bytes
    // and fail. Commas, semicolons and line ends are refused below because they separate fields
    // and entries in the list texts, slashes because the name becomes a file name in the device's
    // directory.
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes.size() > 128 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == u',' || c == u';' || c == u'/' || c == u'\\' || c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    }
    return true;
}

// Removes every entry of a stored file from a play-list text.
QString withoutFile(const QString& text, const QString& name)
{
    QStringList kept;
    // Only the first comma-separated field is compared, after trimming. Removing "a.mp4" drops
    // each line that starts with "a.mp4," and keeps one that starts with "aa.mp4,".
    for (const QString& line : simListLines(text)) {
        if (line.section(QLatin1Char(','), 0, 0).trimmed() != name)
            kept.append(line);
    }
    return simJoinLines(kept);
}

} // namespace

SimDevice::SimDevice(SimHost* host, int index, SimDeviceState state, QString dataDir)
    : m_host(host), m_index(index), m_dataDir(std::move(dataDir)), m_state(std::move(state))
{
}

// Deletes the connections here instead of leaving that to QObject: their destructors call host()
// on this device, and QObject would delete its children only after the members of SimDevice are
// gone.
SimDevice::~SimDevice()
{
    // Connections are children; those already closed may still wait for deleteLater.
    qDeleteAll(findChildren<SimConnection*>(Qt::FindDirectChildrenOnly));
}

bool SimDevice::listen(quint16 insPort, quint16 filePort, QString* error)
{
    const QHostAddress address(ip());
    // Sets up either server and stores it in the member through the reference. A failure on the
    // first port skips the second, and a server that already listens goes on until the device is
    // deleted.
    auto make = [&](QTcpServer*& server, quint16 port, bool filePort) {
        server = new QTcpServer(this);
        if (!server->listen(address, port)) {
            if (error)
                *error = QStringLiteral("%1:%2: %3").arg(ip()).arg(port).arg(server->errorString());
            return false;
        }
        connect(server, &QTcpServer::newConnection, this, [this, server, filePort] {
            // One signal can stand for several waiting sockets, hence the loop. attach has to come
            // before start, because start may close the connection, and its detach must then find
            // it in the list.
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                auto* connection = new SimConnection(this, socket, filePort);
                attach(connection);
                connection->start();
            }
        });
        return true;
    };
    return make(m_insServer, insPort, false) && make(m_fileServer, filePort, true);
}

QString SimDevice::name() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.name;
}

QString SimDevice::ip() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.ip;
}

int SimDevice::type() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.type;
}

// Hands out a copy, so a caller can read several fields that belong together without holding the
// lock.
SimDeviceState SimDevice::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

// The change runs with the lock held: requests wait meanwhile, and readers see the state before it
// or after it, not a part of it.
void SimDevice::updateState(const std::function<void(SimDeviceState&)>& change)
{
    QMutexLocker lock(&m_mutex);
    change(m_state);
}

SimDeviceFaults SimDevice::faults() const
{
    QMutexLocker lock(&m_mutex);
    return m_faults;
}

void SimDevice::updateFaults(const std::function<void(SimDeviceFaults&)>& change)
{
    QMutexLocker lock(&m_mutex);
    change(m_faults);
}

void SimDevice::setOpFault(quint16 op, const SimOpFault& fault)
{
    updateFaults([&](SimDeviceFaults& f) { f.ops[op] = fault; });
}

QByteArray SimDevice::statusReply() const
{
    QMutexLocker lock(&m_mutex);
    // A profile among the faults overrides the length from the state. Truncation follows, and the
    // prefix is altered last and only if a byte is left, since a limit of 0 empties the reply.
    const int length = m_faults.profile ? statusLength(*m_faults.profile) : m_state.profileLength;
    QByteArray reply = simStatusReply(m_state, length);
    if (m_faults.statusTruncateTo >= 0)
        reply.truncate(m_faults.statusTruncateTo);
    if (m_faults.statusBadPrefix && !reply.isEmpty())
        reply[0] = 0x53;
    return reply;
}

QByteArray SimDevice::maskReply() const
{
    QMutexLocker lock(&m_mutex);
    QByteArray reply = simMaskReply(m_state, m_faults.maskLengthByte);
    if (m_faults.maskTruncateTo >= 0)
        reply.truncate(m_faults.maskTruncateTo);
    return reply;
}

int SimDevice::connectionCount() const
{
    return m_connectionCount.load();
}

void SimDevice::dropConnections()
{
    // Queued to the device's own thread, so it may be called from another one, and it returns
    // before a connection has closed.
    QMetaObject::invokeMethod(
        this, [this] { closeConnectionsAfter(0); }, Qt::QueuedConnection);
}

bool SimDevice::refusing() const
{
    QMutexLocker lock(&m_mutex);
    // After refuseFor(2000) at time 10000, connections are turned away up to 11999 and taken again
    // from 12000.
    return m_refuseUntil > nowMs();
}

void SimDevice::attach(SimConnection* connection)
{
    m_connections.append(connection);
    m_connectionCount.store(int(m_connections.size()));
}

void SimDevice::detach(SimConnection* connection)
{
    m_connections.removeAll(connection);
    // Entries whose connection was deleted without detaching have become null and are cleared out
    // here as well.
    m_connections.removeAll(nullptr);
    m_connectionCount.store(int(m_connections.size()));
}

void SimDevice::closeConnectionsAfter(int ms, bool afterWritten)
{
    // The connections open now go; one made in the meantime is already a new session.
    const auto connections = m_connections;
    // Even with ms 0 the lambda runs from the event loop, after the request that caused it has
    // sent its reply. Connections deleted by then have turned into null pointers and are skipped.
    QTimer::singleShot(ms, this, [connections, afterWritten] {
        for (const QPointer<SimConnection>& c : connections) {
            if (c && afterWritten)
                c->closeAfterWritten();
            else if (c)
                c->close();
        }
    });
}

void SimDevice::refuseFor(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_refuseUntil = nowMs() + ms;
}

QString SimDevice::uploadPath(const QString& name) const
{
    if (m_dataDir.isEmpty())
        return QString();
    // name() takes the lock itself, so this function is called without it. Each device name has
    // its own directory, which keeps equal file names on two devices apart.
    const QDir dir(QDir(m_dataDir).filePath(this->name()));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

SimDevice::Answer SimDevice::handleRequest(quint16 op, const QByteArray& payload)
{
    // Both flags are set under the lock and acted on after its release, because refuseFor takes
    // the same lock.
    bool closeAll = false;
    bool restart = false;
    Answer answer;
    {
        QMutexLocker lock(&m_mutex);
        SimDeviceState& s = m_state;
        if (op >= 1 && op <= 255) {
            const auto value = wire::parseInt16(payload);
            if (!value)
                return refused();
            if (op == insQueryStatus || op == insQueryMask) {
                // statusReply and maskReply lock for themselves, so the lock is given up first.
                lock.unlock();
                return ok(op == insQueryStatus ? statusReply() : maskReply());
            }
            answer = instruction(s, op, *value, &closeAll, &restart);
        } else if (op > wire::op::TwoByteBase && op <= wire::op::TwoByteBase + 255) {
            // Brings the op down to the plain instruction code, so both forms share their
            // constants. The effect differs: the plain delete acts on the current play list, this
            // one on the stored files.
            answer = twoByte(s, op - wire::op::TwoByteBase, payload);
        } else {
            const auto o = wire::parseObject(payload);
            switch (op) {
            case wire::op::Timer: {
                const QString now = o ? o->value(QStringLiteral("now")).toString() : QString();
                const QString start = o ? o->value(QStringLiteral("start")).toString() : QString();
                const QString end = o ? o->value(QStringLiteral("end")).toString() : QString();
                // The three times are checked before one is stored, so a bad one leaves the old
                // timer whole. The end may lie before the start, as in 22:00:00 to 06:00:00.
                const bool valid =
                    QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid() &&
                    QTime::fromString(start, QStringLiteral("HH:mm:ss")).isValid() &&
                    QTime::fromString(end, QStringLiteral("HH:mm:ss")).isValid();
                if (!valid)
                    return refused();
                s.timerOn = 1;
                s.timerNow = now;
                s.openTime = start;
                s.closeTime = end;
                return ok();
            }
            case wire::op::JsonCommand: {
                if (!m_faults.jsonSupported || !o)
                    return unknown();
                const int type = o->value(QStringLiteral("type")).toInt(-1);
                // The new list replaces the old one, and a missing "slaveList" clears it. The
                // status in the reply comes from the faults, and the list is stored whatever that
                // status says.
                if (type == jsonOpenWifiSync) {
                    s.slaves = o->value(QStringLiteral("slaveList")).toArray();
                    return ok(wire::toJson(
                        {{QStringLiteral("type"), 64}, {QStringLiteral("status"), m_faults.syncStatus}}));
                }
                if (type == jsonCloseWifiSync) {
                    s.slaves = QJsonArray();
                    return ok(wire::toJson(
                        {{QStringLiteral("type"), 65}, {QStringLiteral("status"), m_faults.syncStatus}}));
                }
                if (type == jsonQuery) {
                    if (m_faults.syncQueryEmpty)
                        return ok();
                    // The other devices are read without holding this one's lock: two
                    // masters asking about each other at once must not wait on each other.
                    const QJsonArray slaves = s.slaves;
                    lock.unlock();
                    QJsonArray list;
                    for (const QJsonValue& v : slaves) {
                        const QJsonObject slave = v.toObject();
                        // In step only when the entry names a device of this host by its
                        // name, address and password.
                        const QString sn = slave.value(QStringLiteral("sn")).toString();
                        const QString ip = slave.value(QStringLiteral("ip")).toString();
                        const QString psd = slave.value(QStringLiteral("psd")).toString();
                        bool synced = false;
                        // Stops at the first match and passes over this device, so an entry that
                        // names the master itself is not in step. state() holds the other device's
                        // lock just for the copy. After a password change on the slave, the old
                        // entry gets status 0.
                        for (int i = 0; i < m_host->count() && !synced; ++i) {
                            if (i == m_index)
                                continue;
                            const SimDeviceState other = m_host->device(i)->state();
                            synced = other.name == sn && other.ip == ip && other.password == psd;
                        }
                        list.append(QJsonObject{{QStringLiteral("sn"), sn},
                                                {QStringLiteral("ip"), slave.value(QStringLiteral("ip"))},
                                                {QStringLiteral("status"), synced ? 1 : 0}});
                    }
                    return ok(wire::toJson({{QStringLiteral("type"), 10},
                                            {QStringLiteral("status"), 1},
                                            {QStringLiteral("slaveList"), list}}));
                }
                return unknown();
            }
            case wire::op::HotspotPassword: {
                const QString pwd = o ? o->value(QStringLiteral("pwd")).toString() : QString();
                // A WPA passphrase has 8 to 63 characters; with 7 or 64 the request is refused and
                // the old password stays.
                if (pwd.size() < 8 || pwd.size() > 63)
                    return refused();
                s.hotspotPassword = pwd;
                return ok();
            }
            case wire::op::BtList: {
                QJsonArray list;
                for (const auto& bt : std::as_const(s.bluetoothDevices)) {
                    QJsonObject entry;
                    if (!bt.first.isEmpty())
                        entry[QStringLiteral("address")] = bt.first;
                    if (!bt.second.isEmpty())
                        entry[QStringLiteral("name")] = bt.second;
                    list.append(entry);
                }
                return ok(QJsonDocument(list).toJson(QJsonDocument::Compact));
            }
            case wire::op::BtConnect: {
                const QString address = o ? o->value(QStringLiteral("address")).toString() : QString();
                for (const auto& bt : std::as_const(s.bluetoothDevices)) {
                    // Only a listed address is accepted. Any other one is refused below and leaves
                    // the present connection as it was.
                    if (bt.first == address) {
                        s.bluetoothConnected = address;
                        return ok();
                    }
                }
                return refused();
            }
            case wire::op::ApToSta: {
                if (!o)
                    return refused();
                s.joinedSsid = o->value(QStringLiteral("ssid")).toString();
                s.joinedPassword = o->value(QStringLiteral("pwd")).toString();
                // Matters to handshakes from now on; a session that has passed its check goes on.
                s.authRequired = true;
                return ok();
            }
            case wire::op::ListCurrent:
                return ok(s.lists.value(s.currentList).second.toUtf8());
            case wire::op::ListNames: {
                QString names;
                for (const auto& list : std::as_const(s.lists))
                    names += list.first + QStringLiteral("\r\n");
                return ok(names.toUtf8());
            }
            case wire::op::ListCurrentName:
                return ok(s.lists.value(s.currentList).first.toUtf8());
            case wire::op::ListCurrentIndex:
                return ok(wire::int16Bytes(qint16(s.currentList)));
            case wire::op::ListAt: {
                const auto index = wire::parseInt16(payload);
                if (!index || *index < 0 || *index >= s.lists.size())
                    return refused();
                return ok(s.lists.at(*index).second.toUtf8());
            }
            case wire::op::VideoList: {
                QString text;
                for (const SimStoredFile& f : std::as_const(s.files))
                    text += f.name + QLatin1Char(';') + KVFile::sizeText(f.size) + QStringLiteral(";\r\n");
                if (m_faults.reorderFilesAfterListing > 0 && s.files.size() > 1) {
                    // The order the reply gave is already out of date.
                    --m_faults.reorderFilesAfterListing;
                    // The reply still shows the old order while the last file moves to the front:
                    // a, b, c becomes c, a, b, and a delete of index 0 then removes c instead of
                    // a.
                    s.files.prepend(s.files.takeLast());
                }
                return ok(text.toUtf8());
            }
            case wire::op::ListPut: {
                const QString name = o ? o->value(QStringLiteral("name")).toString() : QString();
                // The content must be a string, so a request without it is refused and does not
                // empty an existing list.
                if (!o || !wire::isValidListName(name) || !o->value(QStringLiteral("content")).isString())
                    return refused();
                // The text is split into lines and joined again before it is stored, and the reply
                // returns that stored form instead of what was sent.
                const QString text =
                    simJoinLines(simListLines(o->value(QStringLiteral("content")).toString()));
                auto it = std::find_if(s.lists.begin(), s.lists.end(),
                                       [&](const auto& l) { return l.first == name; });
                if (it != s.lists.end()) {
                    it->second = text;
                } else if (m_faults.sortedListNames) {
                    // "playlist.txt" stays first; a new list goes where its name sorts, and
                    // the lists after it move up by one index.
                    qsizetype at = 1;
                    // With playlist.txt, b and d stored and d current at index 2, a new list c
                    // goes in at 2. The current index becomes 3 and still means d.
                    while (at < s.lists.size() && s.lists.at(at).first < name)
                        ++at;
                    s.lists.insert(at, {name, text});
                    if (s.currentList >= at)
                        ++s.currentList;
                } else {
                    s.lists.append({name, text});
                }
                return ok(text.toUtf8());
            }
            default:
                return unknown();
            }
        }
    }
    if (restart) {
        // The refusal starts before the connections go, so a client that reconnects at once is
        // turned away until two seconds have passed.
        refuseFor(kRestartRefuseMs);
        // The device confirms the restart, then goes away.
        closeConnectionsAfter(0, true);
    } else if (closeAll) {
        closeConnectionsAfter(kCloseDelayMs);
    }
    return answer;
}

SimDevice::Answer SimDevice::instruction(SimDeviceState& s, int code, qint16 value, bool* closeAll,
                                         bool* restart)
{
    // Delete and play take an index into the list in use, whose entries may differ from the stored
    // files. An index outside these lines is refused.
    const QStringList current = simListLines(s.lists.value(s.currentList).second);
    switch (code) {
    case insPowerOn:
        s.running = 1;
        return ok();
    case insPowerOff:
        s.running = 0;
        return ok();
    case insSetBrightness:
        s.light = quint8(value);
        return ok();
    case insSetVolume:
        s.volume = quint8(value);
        return ok();
    case insDeleteVideo: {
        if (value < 0 || value >= current.size())
            return refused();
        QStringList lines = current;
        lines.removeAt(value);
        // Only the play list loses the entry; the stored file stays.
        s.lists[s.currentList].second = simJoinLines(lines);
        return ok();
    }
    case insClearVideos:
        s.lists[s.currentList].second.clear();
        return ok();
    case insPause:
        s.playing = false;
        return ok();
    case insPlay:
        s.playing = true;
        return ok();
    case insPlayIndex:
        if (value < 0 || value >= current.size())
            return refused();
        s.playingIndex = value;
        s.playing = true;
        return ok();
    case insSetTimerSwitch:
        // Switches the timer off whatever the value is. It is switched on by the Timer request,
        // which brings the times.
        s.timerOn = 0;
        return ok();
    case insSetAngle:
        // The remainder keeps its sign in C++, so 360 is added before the second one: -90 becomes
        // 270, 450 becomes 90 and -360 becomes 0.
        s.angle = qint16(((value % 360) + 360) % 360);
        return ok();
    case insSetBreathLamp:
        s.breathLamp = quint8(value);
        return ok();
    case insSetAutoStart:
        s.autoStart = quint8(value);
        return ok();
    case insSta2Ap:
        // Lifts the password for new handshakes at once. The open connections go 200 ms later,
        // after the reply.
        s.authRequired = false;
        *closeAll = true;
        return ok();
    case insSetMaskMoveX:
    case insSetMaskMoveY:
        // Values outside 0 to 255 are refused, so the cast to one byte below keeps the number.
        if (value < 0 || value > 255)
            return refused();
        (code == insSetMaskMoveX ? s.maskMoveX : s.maskMoveY) = quint8(value);
        return ok();
    case insSetMaskMode:
        s.maskMode = quint8(value);
        return ok();
    case insSetBackgroundMode:
        s.backgroundMode = quint8(value);
        return ok();
    case insSetMaskInnerDistance:
        // The value arrives signed, and the cast keeps its 16 bits: -25536 is stored as 40000. The
        // angles and distances below that are cast to quint16 work the same way.
        s.innerDistance = quint16(value);
        return ok();
    case insSetMaskOuterDistance:
        s.outerDistance = quint8(value);
        return ok();
    case insSetMaskRightAngle:
        s.rightAngle = quint16(value);
        return ok();
    case insSetMaskRightDistance:
        s.rightDistance = quint16(value);
        return ok();
    case insSetMaskTopAngle:
        s.topAngle = quint16(value);
        return ok();
    case insSetMaskTopDistance:
        s.topDistance = quint16(value);
        return ok();
    case insSetMaskLeftAngle:
        s.leftAngle = quint16(value);
        return ok();
    case insSetMaskLeftDistance:
        s.leftDistance = quint16(value);
        return ok();
    case insSetMaskBottomAngle:
        s.bottomAngle = quint16(value);
        return ok();
    case insSetMaskBottomDistance:
        s.bottomDistance = quint16(value);
        return ok();
    case insSetServerIndex:
        s.serverIndex = quint8(value);
        return ok();
    case insRestart:
        ++s.restarts;
        *restart = true;
        return ok();
    case insDeletePlayList: {
        if (value <= 0 || value >= s.lists.size())
            return refused(); // out of range, or the default list "playlist.txt"
        // Protects the default list by its name as well, in case it is not at index 0.
        if (s.lists.at(value).first == QLatin1String("playlist.txt"))
            return refused();
        s.lists.removeAt(value);
        // Keeps the index on the same list. With list 3 current, deleting 1 makes it 2, deleting 3
        // falls back to list 0, and deleting 4 changes nothing.
        if (s.currentList == value)
            s.currentList = 0;
        else if (s.currentList > value)
            --s.currentList;
        return ok();
    }
    case insUsePlayList:
        if (value < 0 || value >= s.lists.size())
            return refused();
        s.currentList = value;
        return ok();
    case insSetCutTime:
        s.cutTime = quint8(value);
        return ok();
    case insSetRotationRate:
        s.rotationRate = quint8(value);
        return ok();
    case insSetRemoteControl:
        s.remoteControl = quint8(value);
        return ok();
    case insSetEmergencyStop:
        // The instruction says 0 for on; the reply byte says non-zero for on.
        if (value != 0 && value != 1)
            return refused();
        s.emergencyStop = value == 0 ? 1 : 0;
        return ok();
    case insSetHotSpot:
        s.hotspot = quint8(value);
        return ok();
    case insSet4G:
        s.fourG = quint8(value);
        return ok();
    case insSetMasterSlave:
        // Inverted like the emergency stop, with 0 for master, but a value other than 0 and 1 is
        // accepted here and means not master.
        s.master = value == 0 ? 1 : 0;
        return ok();
    default:
        return unknown();
    }
}

SimDevice::Answer SimDevice::twoByte(SimDeviceState& s, int code, const QByteArray& tail)
{
    if (tail.size() != 2)
        return refused();
    const quint8 first = quint8(tail[0]);
    const quint8 index = quint8(tail[1]);
    if (code == insDeleteVideo) {
        // The index counts in the order of the VideoList reply, and the first byte has to be 1.
        if (first != 1 || index >= s.files.size())
            return refused();
        // Copied before the entry is removed, since the play lists and the disk are then cleared
        // by name.
        const QString name = s.files.at(index).name;
        s.files.removeAt(index);
        for (auto& list : s.lists)
            list.second = withoutFile(list.second, name);
        // Uses s.name instead of name(), which would ask for the lock that handleRequest already
        // holds.
        if (!m_dataDir.isEmpty())
            QFile::remove(QDir(QDir(m_dataDir).filePath(s.name)).filePath(name));
        return ok();
    }
    if (code == insClearVideos) {
        if (first != 1 || index != 0)
            return refused();
        if (!m_dataDir.isEmpty()) {
            for (const SimStoredFile& f : std::as_const(s.files))
                QFile::remove(QDir(QDir(m_dataDir).filePath(s.name)).filePath(f.name));
        }
        s.files.clear();
        for (auto& list : s.lists)
            list.second.clear();
        return ok();
    }
    return unknown();
}

SimDevice::Answer SimDevice::beginUpload(const QString& name, qint64 size, const QString& kind)
{
    QMutexLocker lock(&m_mutex);
    if (!validUploadName(name))
        return refused(QStringLiteral("bad name"));
    if (m_faults.refuseUploadNames.contains(name))
        return refused(QStringLiteral("refused"));
    // With 1000 bytes of storage and 900 used, media of 100 bytes fits and 101 is refused.
    // Firmware is not measured against the free space, though the storageFull fault refuses it
    // too. Nothing is added to the files until finishUpload.
    const qint64 free = m_state.storageBytes - m_state.usedBytes();
    if (m_faults.storageFull || (kind == QLatin1String("media") && size > free))
        return refused(QStringLiteral("storage full"));
    return ok();
}

SimDevice::Answer SimDevice::finishUpload(const QString& name, qint64 size, const QString& kind,
                                          const QByteArray& xxh3_128, const QString& storedPath)
{
    const QString sizeText = KVFile::sizeText(size);
    const QByteArray info = wire::toJson({{QStringLiteral("name"), name},
                                          {QStringLiteral("size"), sizeText},
                                          {QStringLiteral("times"), QStringLiteral("1")}});
    if (kind == QLatin1String("firmware")) {
        {
            QMutexLocker lock(&m_mutex);
            ++m_state.firmwareUpdates;
            // Each version byte goes up by one, so the update shows in the state. The firmware
            // itself is not kept: it enters neither the files nor a play list.
            for (quint8& v : m_state.version)
                ++v;
        }
        if (!storedPath.isEmpty())
            QFile::remove(storedPath);
        // Leaves time for the reply: the open sessions end 200 ms later, as after a switch to
        // access-point mode.
        closeConnectionsAfter(kCloseDelayMs);
        return ok(info);
    }
    QMutexLocker lock(&m_mutex);
    if (!storedPath.isEmpty()) {
        // Cuts off the five characters of the suffix, so "clip.mp4.part" becomes "clip.mp4". The
        // old file is removed first because QFile::rename does not overwrite.
        const QString final = storedPath.chopped(5); // ".part"
        QFile::remove(final);
        QFile::rename(storedPath, final);
    }
    // A name occurs once among the files. A new upload replaces the old entry but goes to the end,
    // so the files that stood after the old one move up by one index.
    m_state.files.erase(std::remove_if(m_state.files.begin(), m_state.files.end(),
                                       [&](const SimStoredFile& f) { return f.name == name; }),
                        m_state.files.end());
    m_state.files.append({name, size, xxh3_128});
    // The device and the application's local copy of the list grow together.
    QString& list = m_state.lists[m_state.currentList].second;
    // Uploading a name again adds another line here, although the files keep one entry for it.
    // Deleting the stored file removes all of its lines.
    list = simJoinLines(simListLines(list) << QStringLiteral("%1,%2,1,").arg(name, sizeText));
    return ok(info);
}
