/*
 * Converts the account record to and from its keyed form and holds the login state in two places:
 * the signed-in user in one in-memory wrapper, the account name in the user defaults, where it
 * outlasts a restart.
 */
#include "Modules/Account/Model/User.h"

#include <Ambrel/UserDefaults.h>

namespace korvane {

const QString User::userDidChangeNotification = QStringLiteral("userDidChangeNotification");

User User::decode(const am::KeyedDecodingContainer& c)
{
    User user;
    user.id = c.decode<qint64>(QStringLiteral("id"));
    user.userName = c.decode<QString>(QStringLiteral("userName"));
    return user;
}

void User::encode(am::KeyedEncodingContainer& c) const
{
    c.encode(id, QStringLiteral("id"));
    c.encode(userName, QStringLiteral("userName"));
}

am::NotificationWrapper<std::optional<User>>& User::currentWrapper()
{
    // Built on the first call and shared by current() and setCurrent(), so that both work on one
    // value.
    static am::NotificationWrapper<std::optional<User>> wrapper(userDidChangeNotification, std::nullopt);
    return wrapper;
}

std::optional<User> User::current()
{
    return currentWrapper().wrappedValue();
}

void User::setCurrent(std::optional<User> user)
{
    currentWrapper().setWrappedValue(std::move(user));
}

std::optional<QString> User::account()
{
    return am::UserDefault<QString>(QStringLiteral("user_account"), std::nullopt).get();
}

void User::setAccount(const std::optional<QString>& account)
{
    am::UserDefault<QString>(QStringLiteral("user_account"), std::nullopt).set(account);
}

Gender genderFromRaw(qint64 raw)
{
    // An unlisted number is no error: 2 gives female, while 3 or -1 ends as unoknown.
    return raw == 1 ? Gender::male : raw == 2 ? Gender::female : Gender::unoknown;
}

} // namespace korvane
