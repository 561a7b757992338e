/*
 * Gives the account code's two logging categories their definitions and names.
 */
#include "Modules/Account/CloudLog.h"

namespace korvane {
Q_LOGGING_CATEGORY(lcCloudNetwork, "korvane.cloud.network")
Q_LOGGING_CATEGORY(lcCloud, "korvane.cloud")
} // namespace korvane
