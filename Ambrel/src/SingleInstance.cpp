#include "Ambrel/SingleInstance.h"

#include "Ambrel/FileLock.h"
#include "Ambrel/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace am {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
// How long a later start keeps trying to reach a first one that is still starting.
constexpr int reachMilliseconds = 3000;
// What a later start may send: its request, with room to spare. A peer that sends more
// without ending its line is dropped, and never read further.
constexpr qint64 requestLimit = 64;
// How long a peer may stay without sending its request.
constexpr int peerSilenceMilliseconds = 2000;
// Peers served at once; more are dropped at once (later starts are few and quick).
constexpr int peerLimit = 8;

// The user a local socket's other end runs as; -1 when the system does not say.
qint64 peerUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return -1;
    return qint64(credentials.uid);
}

bool isThisUser(qintptr descriptor)
{
    return peerUser(descriptor) == qint64(::geteuid());
}

} // namespace

QString SingleInstance::homeFolder()
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home)) {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            home = QFile::decodeName(found->pw_dir);
        if (QDir::isRelativePath(home))
            return {};
    }
    const QString resolved = QFileInfo(home).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(home) : resolved;
}

SingleInstance::SingleInstance(const QString& home, const QString& name, QObject* parent) : QObject(parent)
{
    if (home.isEmpty())
        return;
    m_lockPath = QDir(home).filePath(QStringLiteral(".local/state/%1/%1.lock").arg(name));
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(home)), QCryptographicHash::Sha256)
            .toHex();
    m_serverName =
        QStringLiteral("%1-%2-%3").arg(name).arg(::geteuid()).arg(QString::fromLatin1(digest.left(32)));
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::claim()
{
    if (!hold())
        return false;
    listen();
    return true;
}

bool SingleInstance::hold()
{
    if (m_first)
        return true;
    if (m_lockPath.isEmpty()) {
        AM_LOG_WARNING(QStringLiteral("no home folder for the one-program lock; starting without it"));
        m_first = true;
        return true;
    }
    // The folder is this user's own: nobody else may put a lock there or take it away.
    const QString folder = QFileInfo(m_lockPath).path();
    if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto lock = std::make_unique<FileLock>(m_lockPath);
    if (lock->lock()) {
        m_lock = std::move(lock);
        m_first = true;
        return true;
    }
    if (!lock->heldElsewhere()) {
        // No place for a lock (the home folder cannot be written): the program still
        // starts, only without this guard.
        AM_LOG_WARNING(QStringLiteral("%1; starting without the one-program lock").arg(lock->error()));
        m_first = true;
        return true;
    }
    askTheFirst();
    return false;
}

void SingleInstance::listen()
{
    if (!m_first || m_server || m_serverName.isEmpty())
        return;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!m_server->listen(m_serverName))
        AM_LOG_WARNING(
            QStringLiteral("a second start cannot reach this one: %1").arg(m_server->errorString()));
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            const auto drop = [peer] {
                peer->abort();
                peer->deleteLater();
            };
            // Peers are the server's children until deleted (those still to go count too).
            const qsizetype peers = m_server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size();
            if (peers > peerLimit || !isThisUser(peer->socketDescriptor())) {
                drop();
                continue;
            }
            // Never more in memory than a request may hold.
            peer->setReadBufferSize(requestLimit);
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QTimer::singleShot(peerSilenceMilliseconds, peer, drop);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer, drop] {
                if (!peer->canReadLine()) {
                    if (peer->bytesAvailable() >= requestLimit)
                        drop();
                    return;
                }
                const QByteArray line = peer->readLine(requestLimit + 1);
                drop();
                if (line == activateRequest)
                    emit activationRequested();
            });
        }
    });
}

bool SingleInstance::askTheFirst()
{
    // The first start may still be on its way to listening.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < reachMilliseconds) {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            if (!isThisUser(socket.socketDescriptor())) {
                AM_LOG_WARNING(QStringLiteral("the socket %1 belongs to another user; the running program "
                                              "cannot be asked to come forward")
                                   .arg(m_serverName));
                return false;
            }
            socket.write(activateRequest);
            // Once written, the request waits in the connection for the first one to read.
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    }
    AM_LOG_WARNING(QStringLiteral("another start holds %1 but does not answer").arg(m_lockPath));
    return false;
}

} // namespace am
