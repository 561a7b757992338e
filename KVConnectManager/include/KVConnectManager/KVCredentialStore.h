#pragma once

#include <QString>

#include <memory>

// How long the credential store may take to answer one call (a locked keyring that
// prompts its owner). The connection manager waits as long for the first read of its
// remembered passwords before it goes on without them.
inline constexpr int kCredentialStoreTimeoutMs = 30000;

// Where remembered passwords are kept: one secret per name, in separate groups (device
// passwords by device name, Wi-Fi passwords by network name, the cloud account's password).
//
// The calls block until the store has answered, so they are made only off the GUI
// thread: the connection manager runs them on a queue of its own.
class KVCredentialStore {
public:
    enum class Group { DevicePassword, WifiPassword, CloudAccount };
    enum class Status {
        Ok,
        NotFound,    // the store answered: nothing under that name
        Unavailable, // no store, or it refused (locked, access denied, time-out)
    };
    struct ReadResult {
        Status status = Status::Unavailable;
        QString secret;
    };

    virtual ~KVCredentialStore() = default;

    virtual ReadResult read(Group group, const QString& name) = 0;
    // Stores the secret, replacing an older one.
    virtual Status write(Group group, const QString& name, const QString& secret) = 0;
    // Deletes the secret; Ok also when there was none. A store that cannot delete answers
    // Unavailable.
    virtual Status remove(Group group, const QString& name)
    {
        Q_UNUSED(group)
        Q_UNUSED(name)
        return Status::Unavailable;
    }
};

// The platform's secure credential store: the Secret Service (gnome-keyring, KWallet…)
// through qtkeychain, never with its insecure fallback. Every store shares one thread of
// the process, on which the qtkeychain jobs run with an event loop of their own.
class KVKeychainStore : public KVCredentialStore {
public:
    // The items of the groups are filed under the services "<prefix> device password",
    // "<prefix> Wi-Fi password" and "<prefix> cloud account". Tests give a prefix of their own.
    explicit KVKeychainStore(QString prefix = QStringLiteral("Korvane"), int timeoutMs = kCredentialStoreTimeoutMs);

    QString serviceName(Group group) const;

    ReadResult read(Group group, const QString& name) override;
    Status write(Group group, const QString& name, const QString& secret) override;
    Status remove(Group group, const QString& name) override;

private:
    QString m_prefix;
    int m_timeoutMs;
};
