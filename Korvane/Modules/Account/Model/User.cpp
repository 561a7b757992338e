#include "Modules/Account/Model/User.h"

#include <Ambrel/Notifications.h>

const char* const User::userDidChangeNotification = "userDidChangeNotification";

namespace {

am::NotificationWrapper<std::optional<User>>& currentUser()
{
    static am::NotificationWrapper<std::optional<User>> wrapper(
        QString::fromLatin1(User::userDidChangeNotification), std::nullopt);
    return wrapper;
}

} // namespace

std::optional<User> User::current()
{
    return currentUser().wrappedValue();
}

void User::setCurrent(const std::optional<User>& user)
{
    currentUser().setWrappedValue(user);
}
