#pragma once
// One login attempt against the cloud account service, without a window: the token
// request, the token kept in memory, the user request and the user record; on success the
// login state (User::current, User::account, the password in the credential store).
//
// The chain owns its provider (and so its network manager) and deletes itself when it
// has ended, also when whoever started it is gone; `done` is then called on the GUI
// thread, exactly once. A failure prints one line to standard output (kind, code, the
// server's message) in which the typed password and the token never appear.

#include "Modules/Account/Model/User.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace korvane {

class CloudProvider;

class LoginChain : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        std::optional<User> user; // set on success
        QString failure;          // the printed line on failure
    };
    using Done = std::function<void(const Outcome& outcome)>;

    // Starts an attempt. Name and password go out as typed.
    static LoginChain* start(const QString& username, const QString& password, Done done);

private:
    LoginChain(QString username, QString password, Done done);
    void run();
    void fail(std::exception_ptr error);
    void finish(const Outcome& outcome);

    QString m_username;
    QString m_password;
    std::optional<QString> m_token;
    Done m_done;
    CloudProvider* m_provider = nullptr;
};

} // namespace korvane
