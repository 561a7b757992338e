/*
 * Gives both TCP sockets their common public half. Setters write into the shared settings under a
 * mutex, while connects, disconnects and jobs are queued to the Link, which lives on a thread this
 * class starts and ends. A derived class builds a job and passes it to postJob(), which fixes the
 * target device and the pending count on the calling thread before the job crosses over.
 */
#pragma once
// The public side of a socket: thread-safe methods that record settings and post
// requests to the link on the socket's own thread.

#include "KVSocketLink.h"

#include "KVSocket/KVRequestDevice.h"

#include <QThread>

namespace kv {

template <class Interface> class SocketFacade : public Interface {
public:
    SocketFacade(LinkRole role, const QString& host, quint16 port)
    {
        m_shared = std::make_shared<LinkShared>(this, role);
        m_shared->settings.ip = host;
        m_shared->settings.port = port;
        // The file link replaces both timeouts with longer-lived constants of its own; the
        // instruction link keeps the defaults of LinkSettings.
        if (role == LinkRole::File) {
            m_shared->settings.readTimeout = kFileReadTimeoutSec;
            m_shared->settings.writeTimeout = kFileWriteTimeoutSec;
        }
        m_thread = new QThread;
        m_thread->setObjectName(role == LinkRole::File ? QStringLiteral("kvsocket-file")
                                                       : QStringLiteral("kvsocket-ins"));
        m_link = new Link(m_shared);
        m_link->moveToThread(m_thread);
        m_thread->start();
    }

    ~SocketFacade() override
    {
        Link* link = m_link;
        if (QThread::currentThread() == m_thread) {
            // Released from inside one of its own callbacks: let the thread finish on its own.
            link->shutdown();
            // Neither object can be deleted directly, as this code still runs on that thread; both
            // go once it has finished.
            QObject::connect(m_thread, &QThread::finished, link, &QObject::deleteLater);
            QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
            m_thread->quit();
            return;
        }
        // shutdown() must run on the link's thread, and this waits for it. Releasing the socket
        // while holding a lock that one of its callbacks wants would block both threads.
        QMetaObject::invokeMethod(
            link, [link] { link->shutdown(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete link;
        delete m_thread;
    }

    void setDelegate(KVSocketDelegate* delegate) override
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->delegate = delegate;
    }
    void setIP(const QString& ip) override
    {
        update([&](LinkSettings& s) { s.ip = ip; });
    }
    // Reads from a copy of the settings, so the returned string is not tied to later changes.
    QString ip() const override { return m_shared->snapshot().ip; }
    void setPort(quint16 port) override
    {
        update([&](LinkSettings& s) { s.port = port; });
    }
    quint16 port() const override { return m_shared->snapshot().port; }
    void setReadTimeout(double seconds) override
    {
        update([&](LinkSettings& s) { s.readTimeout = seconds; });
    }
    void setWriteTimeout(double seconds) override
    {
        update([&](LinkSettings& s) { s.writeTimeout = seconds; });
    }
    void setConnectTimeout(double seconds) override
    {
        update([&](LinkSettings& s) { s.connectTimeout = seconds; });
    }
    void setShouldVerify(bool shouldVerify) override
    {
        update([&](LinkSettings& s) { s.shouldVerify = shouldVerify; });
    }
    void setDeviceName(const QString& name) override
    {
        update([&](LinkSettings& s) { s.deviceName = name; });
    }
    QString deviceName() const override { return m_shared->snapshot().deviceName; }

    void connectedWithSuccess(KVCompletion success, KVCompletion failure) override
    {
        // The lambda is mutable so that the callbacks can be moved on into the link; each posted
        // call runs once.
        post([success = std::move(success), failure = std::move(failure)](Link& link) mutable {
            link.requestConnect(std::move(success), std::move(failure));
        });
    }
    void disconnectWtihBlock(KVDisconnectBlock done) override
    {
        post([done = std::move(done)](Link& link) mutable { link.requestDisconnect(std::move(done)); });
    }
    bool isDisconnected() const override { return m_shared->disconnected.load(); }

protected:
    // The change runs with the mutex held, so it should be a plain assignment and must not call
    // update() again.
    template <class F> void update(F&& change)
    {
        QMutexLocker lock(&m_shared->mutex);
        change(m_shared->settings);
    }

    // Runs the work later on the link's thread. Calls posted from one thread run in the order they
    // were made.
    template <class F> void post(F&& work)
    {
        Link* link = m_link;
        QMetaObject::invokeMethod(
            link, [link, work = std::forward<F>(work)]() mutable { work(*link); }, Qt::QueuedConnection);
    }

    // Hands a request to the link; it counts as pending from this moment. It is for the
    // device the calling thread's RequestDeviceScope names, else for the one served now.
    void postJob(std::unique_ptr<Job> job)
    {
        // Must be read here: the name is thread-local, and the link's thread would not see the
        // caller's scope.
        const std::optional<QString> named = RequestDeviceScope::current();
        job->deviceNamed = named.has_value();
        // Resolved now, so a later setDeviceName() does not redirect a job already queued.
        job->deviceName = named ? *named : deviceName();
        // The operation is stored before the count rises, because currentIns() looks at the count
        // first. Both come before the job is moved away.
        m_shared->lastPostedOp.store(job->op());
        m_shared->pending.fetch_add(1);
        post([job = std::move(job)](Link& link) mutable { link.enqueue(std::move(job)); });
    }

    std::shared_ptr<LinkShared> m_shared;

private:
    QThread* m_thread = nullptr;
    Link* m_link = nullptr;
};

} // namespace kv
