#pragma once
// The cloud account's password typed at the last successful login, kept in the
// platform's credential store (never in the settings, a file or a log).
//
// The store blocks, so it is never called on the GUI thread: the password is read once in
// the background right after construction and served from memory afterwards; changes are
// written in the background in their order. `loaded` tells when the first read is in.
//
// An older version kept the password in the clear under the setting "user_password".
// The first read moves it: with no password in the store it is written there and the
// setting is removed once the store has taken it; with one there already the store wins
// and the setting is removed. Without a working store the password is kept for this run
// only, the setting is left as it is, and storeUnavailable is emitted once.

#include <KVConnectManager/KVCredentialStore.h>

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace am {
class UserDefaults;
}

namespace korvane {

class CloudPassword : public QObject {
    Q_OBJECT

public:
    static const QString kOldSettingsKey; // "user_password"
    static const QString kStoreName;      // the entry's name in the cloud-account group

    // The process's password, over the platform's store and the shared settings, made
    // on first use (GUI thread).
    static CloudPassword& shared();
    // Tests: replaces what shared() gives (null: a new one over the platform's store on
    // the next call).
    static void setSharedForTests(std::shared_ptr<CloudPassword> password);
    // True exactly once after some password was found without a working store; the shell
    // tells the operator then (shared with the device passwords' notice).
    static bool takeCredentialStoreNotice();
    // Called on the GUI thread each time a password keeper finds the store missing (the
    // shell shows its notice then).
    static void setStoreUnavailableHandler(std::function<void()> handler);

    CloudPassword(std::shared_ptr<KVCredentialStore> store, am::UserDefaults& defaults,
                  QObject* parent = nullptr);
    // Waits for the queued store work.
    ~CloudPassword() override;

    bool isLoaded() const;
    // The password in memory; absent before the first read is in, or when none is kept.
    std::optional<QString> password() const;
    // Keeps the password (absent deletes it) and queues the store write.
    void setPassword(const std::optional<QString>& password);
    bool storeUnavailable() const;
    // Waits (off the GUI thread, or in tests) until the queued work is done.
    void waitForStore();

signals:
    // The first read is in (GUI thread).
    void loaded();
    // The store is missing or refused (once, GUI thread).
    void storeUnavailableChanged();

private:
    void load();
    void write(std::optional<QString> password);
    void markUnavailable();

    std::shared_ptr<KVCredentialStore> m_store;
    am::UserDefaults& m_defaults;
    QThreadPool m_queue;
    mutable QMutex m_mutex;
    bool m_loaded = false;
    bool m_changedBeforeLoad = false;
    bool m_unavailable = false;
    std::optional<QString> m_password;
};

} // namespace korvane
