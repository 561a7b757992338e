#include "KVConnectManager/KVCredentialStore.h"

#include "ConnectLog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <qt6keychain/keychain.h>

namespace {

// One job's answer, given once: by the job when it finishes, or by the shutdown of the
// keychain thread when the job can no longer run.
struct JobOutcome {
    QMutex mutex;
    bool settled = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QString text;
    QSemaphore done;

    void settle(QKeychain::Error e, const QString& message, const QString& secret)
    {
        QMutexLocker lock(&mutex);
        if (settled)
            return;
        settled = true;
        error = e;
        errorString = message;
        text = secret;
        done.release();
    }
};

// qtkeychain runs its jobs one after another through an executor object that lives in the
// thread of the first job, and the Secret Service backend answers through that thread's
// event loop. So every job of the process runs on this one thread, which lives until the
// application object goes away.
struct KeychainThread {
    QMutex mutex;
    QThread* thread = nullptr;
    bool stopped = false;
    QList<std::shared_ptr<JobOutcome>> pending;
};

KeychainThread& keychainThreadState()
{
    static KeychainThread state;
    return state;
}

void stopKeychainThread()
{
    KeychainThread& state = keychainThreadState();
    QThread* thread = nullptr;
    QList<std::shared_ptr<JobOutcome>> pending;
    {
        QMutexLocker lock(&state.mutex);
        state.stopped = true;
        thread = std::exchange(state.thread, nullptr);
        pending = std::exchange(state.pending, {});
    }
    if (thread) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    for (const auto& outcome : std::as_const(pending))
        outcome->settle(QKeychain::OtherError, QStringLiteral("the credential store has shut down"),
                        QString());
}

// The thread, started on first use; null once the application has ended.
QThread* keychainThreadLocked(KeychainThread& state)
{
    if (state.stopped)
        return nullptr;
    if (!state.thread) {
        state.thread = new QThread;
        state.thread->setObjectName(QStringLiteral("korvane-keychain"));
        state.thread->start();
        qAddPostRoutine(stopKeychainThread);
    }
    return state.thread;
}

// Runs one job on the keychain thread and waits for it (bounded). The job deletes itself
// when it has finished; the outcome is shared so that a late answer after a time-out
// touches nothing of the caller's.
std::shared_ptr<JobOutcome> runJob(QKeychain::Job* job, int timeoutMs)
{
    auto outcome = std::make_shared<JobOutcome>();
    KeychainThread& state = keychainThreadState();
    QThread* thread = nullptr;
    {
        QMutexLocker lock(&state.mutex);
        thread = keychainThreadLocked(state);
        if (thread && QThread::currentThread() != thread)
            state.pending.append(outcome);
    }
    if (!thread || QThread::currentThread() == thread) {
        delete job;
        outcome->settle(QKeychain::OtherError, QStringLiteral("the credential store is not running"),
                        QString());
        return outcome;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(
        job, &QKeychain::Job::finished, job,
        [outcome](QKeychain::Job* finished) {
            const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished);
            outcome->settle(finished->error(), finished->errorString(), read ? read->textData() : QString());
        },
        Qt::DirectConnection);
    job->moveToThread(thread);
    QMetaObject::invokeMethod(
        job, [job] { job->start(); }, Qt::QueuedConnection);
    if (!outcome->done.tryAcquire(1, timeoutMs))
        outcome->settle(QKeychain::OtherError, QStringLiteral("the credential store did not answer in time"),
                        QString());
    {
        QMutexLocker lock(&state.mutex);
        state.pending.removeOne(outcome);
    }
    return outcome;
}

} // namespace

KVKeychainStore::KVKeychainStore(QString prefix, int timeoutMs)
    : m_prefix(std::move(prefix)), m_timeoutMs(timeoutMs)
{
    // Started now, so that it ends after whatever is made later (the shared connection
    // manager, whose last writes it still serves when the application ends).
    KeychainThread& state = keychainThreadState();
    QMutexLocker lock(&state.mutex);
    keychainThreadLocked(state);
}

QString KVKeychainStore::serviceName(Group group) const
{
    switch (group) {
    case Group::DevicePassword:
        return m_prefix + QStringLiteral(" device password");
    case Group::WifiPassword:
        return m_prefix + QStringLiteral(" Wi-Fi password");
    case Group::CloudAccount:
        return m_prefix + QStringLiteral(" cloud account");
    }
    return m_prefix;
}

KVCredentialStore::ReadResult KVKeychainStore::read(Group group, const QString& name)
{
    auto* job = new QKeychain::ReadPasswordJob(serviceName(group));
    job->setKey(name);
    const auto outcome = runJob(job, m_timeoutMs);
    if (outcome->error == QKeychain::NoError)
        return {Status::Ok, outcome->text};
    if (outcome->error == QKeychain::EntryNotFound)
        return {Status::NotFound, QString()};
    qCInfo(lcConnect, "credential store: reading an item failed: %s", qUtf8Printable(outcome->errorString));
    return {Status::Unavailable, QString()};
}

KVCredentialStore::Status KVKeychainStore::write(Group group, const QString& name, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(serviceName(group));
    job->setKey(name);
    job->setTextData(secret);
    const auto outcome = runJob(job, m_timeoutMs);
    if (outcome->error == QKeychain::NoError)
        return Status::Ok;
    qCInfo(lcConnect, "credential store: storing an item failed: %s", qUtf8Printable(outcome->errorString));
    return Status::Unavailable;
}

KVCredentialStore::Status KVKeychainStore::remove(Group group, const QString& name)
{
    auto* job = new QKeychain::DeletePasswordJob(serviceName(group));
    job->setKey(name);
    const auto outcome = runJob(job, m_timeoutMs);
    if (outcome->error == QKeychain::NoError || outcome->error == QKeychain::EntryNotFound)
        return Status::Ok;
    qCInfo(lcConnect, "credential store: deleting an item failed: %s", qUtf8Printable(outcome->errorString));
    return Status::Unavailable;
}
