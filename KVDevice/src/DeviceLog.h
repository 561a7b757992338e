#pragma once

#include <QLoggingCategory>

// Log category of the device model ("korvane.device"); warnings are shown by default.
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
