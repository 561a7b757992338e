/*
 * Supplies the connection settings for a device type: address, ports, timeouts, and the resolution
 * and rate for uploads. The constructor fills in the values common to all types and then lays the
 * table row of the given type over them. Ports and timeouts do not depend on the type. osForType
 * answers from the same table without changing any settings.
 */
#include "KVDevice/KVDeviceSocketConfig.h"

#include <array>

namespace {

// Per-type settings: the device's address on its own access point, the resolution and rate
// uploads are converted to, and the device family number.
struct TypeRow {
    qint64 type;
    const char* ip;
    const char* resolution;
    const char* rate;
    qint64 os;
};

// The array size is deduced, so a row can be added without adjusting a count. The rows cover the
// same type IDs as KVDeviceInfo::deviceTypeIDs(), so a new type belongs in both.
constexpr std::array kTypeRows{
    TypeRow{302, "192.168.2.1", "512", "1M", 2},       TypeRow{501, "192.168.2.1", "512", "1M", 2},
    TypeRow{502, "192.168.2.1", "512", "1M", 2},       TypeRow{651, "192.168.2.1", "512", "1M", 2},
    TypeRow{652, "192.168.2.1", "720", "1M", 2},       TypeRow{653, "192.168.2.1", "720", "1M", 2},
    TypeRow{654, "192.168.2.1", "720", "1M", 2},       TypeRow{503, "192.168.43.1", "720", "1M", 1},
    TypeRow{603, "192.168.43.1", "720", "1M", 1},      TypeRow{604, "192.168.43.1", "720", "1M", 1},
    TypeRow{783, "192.168.43.1", "960", "1M", 1},      TypeRow{1001, "192.168.0.1", "768", "1M", 2},
    TypeRow{1002, "192.168.0.1", "1024", "1M", 2},     TypeRow{1003, "192.168.43.1", "1024", "1M", 1},
    TypeRow{360, "192.168.43.1", "1300x512", "2M", 1}, TypeRow{2049, "192.168.43.1", "800", "2M", 1},
};

// The result points into the constant table and stays valid for the whole run; it is null for an
// unknown type.
const TypeRow* rowForType(qint64 type)
{
    for (const TypeRow& row : kTypeRows) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

KVDeviceSocketConfig::KVDeviceSocketConfig(qint64 typeID) : m_typeID(typeID)
{
    // The defaults must come first: they would otherwise wipe the address set by the row. The ID
    // -1 is what KVDeviceInfo stores for an unrecognised name, so no lookup is made for it.
    defaultConfigs();
    if (typeID != -1)
        configWithType(typeID);
}

void KVDeviceSocketConfig::defaultConfigs()
{
    m_IP = QStringLiteral("");
    m_noSafeInsPort = 8000;
    m_safeInsPort = 8001;
    m_noSafeFilePort = 8002;
    m_safeFilePort = 8003;
    m_connectTimeout = 2;
    m_writeTimeout = 10;
    m_readTimeout = 3;
}

void KVDeviceSocketConfig::configWithType(qint64 typeID)
{
    const TypeRow* row = rowForType(typeID);
    // An unknown type keeps the address, resolution and rate already set.
    if (!row)
        return;
    m_IP = QString::fromLatin1(row->ip);
    m_resolution = QString::fromLatin1(row->resolution);
    m_rate = QString::fromLatin1(row->rate);
}

qint64 KVDeviceSocketConfig::osForType(qint64 typeID)
{
    const TypeRow* row = rowForType(typeID);
    // Rows hold 1 or 2, so 0 can only mean an unknown type: 604 gives 1, 1002 gives 2, and 999
    // gives 0.
    return row ? row->os : 0;
}

QString KVDeviceSocketConfig::description() const
{
    return QStringLiteral("KVDeviceSocketConfig:\n\ttype:%1\n\tIP:%2\n\tnoSafeInsPort:%3\n\tsafeInsPort:%4"
                          "\n\tnoSafeFilePort:%5\n\tsafeFilePort:%6\n\tconnectTimeout:%7\n\twriteTimeout:%8"
                          "\n\treadTimeout:%9")
        // One multi-argument pass, so a "%n" inside the address is never substituted.
        .arg(QString::number(m_typeID), m_IP, QString::number(m_noSafeInsPort),
             QString::number(m_safeInsPort), QString::number(m_noSafeFilePort),
             QString::number(m_safeFilePort), QString::number(m_connectTimeout),
             QString::number(m_writeTimeout), QString::number(m_readTimeout));
}
