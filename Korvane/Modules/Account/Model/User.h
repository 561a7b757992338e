#pragma once
// The cloud account's user record and the process-wide login state: who is signed in now
// (nobody at launch). Every assignment of the current user posts
// "userDidChangeNotification" with the previous value under "from" and the new one under
// "to" (a missing user is a null QVariant).

#include <QMetaType>
#include <QString>

#include <optional>

class User {
public:
    User() = default;
    User(qint64 id, QString userName) : m_id(id), m_userName(std::move(userName)) {}

    qint64 id() const { return m_id; }
    const QString& userName() const { return m_userName; }

    static const char* const userDidChangeNotification;
    // The signed-in user, or none.
    static std::optional<User> current();
    static void setCurrent(const std::optional<User>& user);
    static bool isLoggedIn() { return current().has_value(); }

    friend bool operator==(const User&, const User&) = default;

private:
    qint64 m_id = 0;
    QString m_userName;
};

Q_DECLARE_METATYPE(User)
