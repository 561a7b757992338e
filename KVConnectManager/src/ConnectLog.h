#pragma once

#include <QLoggingCategory>

// Log category of the connection manager ("korvane.connect"). Never given a password.
Q_DECLARE_LOGGING_CATEGORY(lcConnect)
