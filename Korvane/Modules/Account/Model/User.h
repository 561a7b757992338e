#pragma once
// The signed-in user of the cloud account service: the record the service sends, and the
// process-wide login state (who is signed in now, the account name typed last).
// The password typed last lives in the credential store (CloudPassword); the access
// token in memory only (KorvaneAPI), cleared when `current` becomes absent.
//
// All of it is read and written on the GUI thread.

#include <Ambrel/JsonCoding.h>
#include <Ambrel/Notifications.h>

#include <QMetaType>
#include <QString>

#include <optional>

namespace korvane {

class User {
public:
    qint64 id = 0;
    QString userName;

    // Both members are required ("id" an integer, "userName" a text); others are ignored.
    static User decode(const am::KeyedDecodingContainer& c);
    void encode(am::KeyedEncodingContainer& c) const;
    friend bool operator==(const User& a, const User& b) { return a.id == b.id && a.userName == b.userName; }

    // Posted on every assignment of `current` (also when nothing changes), with the old
    // value under "from" and the new under "to" (a User, or null for absent).
    static const QString userDidChangeNotification;

    // Absent at every launch.
    static std::optional<User> current();
    static void setCurrent(std::optional<User> user);
    static am::NotificationWrapper<std::optional<User>>& currentWrapper();

    // The account name typed at the last successful login (setting "user_account").
    static std::optional<QString> account();
    static void setAccount(const std::optional<QString>& account);

    static bool isLoggedIn() { return current().has_value(); }
};

// Unused by any record; read and written as its raw integer.
enum class Gender : qint64 { unoknown = 0, male = 1, female = 2 };
// 1 male, 2 female, every other value unoknown.
Gender genderFromRaw(qint64 raw);

} // namespace korvane

Q_DECLARE_METATYPE(korvane::User)

namespace am {
template <> struct JsonCoding<korvane::Gender> {
    static QJsonValue encode(korvane::Gender v, const EncoderType&) { return qint64(v); }
    static korvane::Gender decode(const QJsonValue& v, const DecoderType& d)
    {
        return korvane::genderFromRaw(JsonCoding<qint64>::decode(v, d));
    }
};
} // namespace am
