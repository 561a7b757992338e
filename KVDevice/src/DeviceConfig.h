#pragma once

#include "KVDevice/KVDeviceInfo.h"

#include <QStringList>

// The library's configuration resource (":/KVDevice/config.json"), read once.
struct DeviceConfig {
    KVModelTokens tokens;
    QStringList cloudServers; // main, Singapore, Europe
};

const DeviceConfig& deviceConfig();
