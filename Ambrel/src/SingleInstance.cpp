#include "Ambrel/SingleInstance.h"

#include "Ambrel/Log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace am {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
// How long a later start keeps trying to reach a first one that is still starting.
constexpr int reachMilliseconds = 3000;

} // namespace

QString SingleInstance::runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::SingleInstance(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent), m_lockPath(QDir(folder).filePath(name + QStringLiteral(".lock"))),
      m_socketPath(QDir(folder).filePath(name + QStringLiteral(".socket")))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

bool SingleInstance::claim()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Never stale by age: only a lock whose program is gone is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        // A socket left by a program that crashed: the lock says nobody listens there.
        QLocalServer::removeServer(m_socketPath);
        if (!m_server->listen(m_socketPath))
            AM_LOG_WARNING(
                QStringLiteral("a second start cannot reach this one: %1").arg(m_server->errorString()));
        connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* peer = m_server->nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                    if (!peer->canReadLine())
                        return;
                    const QByteArray line = peer->readLine();
                    peer->disconnectFromServer();
                    if (line == activateRequest)
                        emit activationRequested();
                });
            }
        });
        return true;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No place for a lock (the runtime folder cannot be written): the program still
        // starts, only without this guard.
        AM_LOG_WARNING(QStringLiteral("the lock %1 cannot be made (error %2); starting without it")
                           .arg(m_lockPath)
                           .arg(int(m_lock->error())));
        m_lock.reset();
        return true;
    }
    m_lock.reset();
    // The first start may still be on its way to listening.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < reachMilliseconds) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(activateRequest);
            // Once written, the request waits in the connection for the first one to read.
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return false;
        }
        QThread::msleep(100);
    }
    AM_LOG_WARNING(QStringLiteral("another start holds %1 but does not answer").arg(m_lockPath));
    return false;
}

} // namespace am
