/*
 * Defines the category with info as its lowest level, so debug lines stay silent by default.
 */
#include "ConnectLog.h"

Q_LOGGING_CATEGORY(lcConnect, "korvane.connect", QtInfoMsg)
