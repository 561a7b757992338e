#pragma once

#include <QLoggingCategory>

namespace korvane {
// The cloud account's requests: method, address, status and time taken; never a header,
// a body, a token or a password.
Q_DECLARE_LOGGING_CATEGORY(lcCloudNetwork)
// Settings and the credential store of the cloud account.
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
} // namespace korvane
