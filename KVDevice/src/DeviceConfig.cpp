/*
 * Turns the JSON resource into one DeviceConfig on the first request and hands the same constant
 * object to later callers. Problems are logged rather than reported to the caller, who then gets
 * whatever could be read.
 */
#include "DeviceConfig.h"

#include "DeviceLog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

DeviceConfig loadDeviceConfig()
{
    DeviceConfig config;
    QFile file(QStringLiteral(":/KVDevice/config.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcDevice, "device configuration resource missing: every device name reads as unknown");
        return config;
    }
    // Malformed JSON yields an empty object, so the loops below add nothing and the closing check
    // logs it.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    KVModelTokens& tokens = config.tokens;
    for (const QJsonValue& row : root.value(QStringLiteral("models")).toArray()) {
        const QJsonObject o = row.toObject();
        // Tokens are stored in lower case, so a name must be lowered before it is compared. A row
        // without an integer type gets -1.
        tokens.rows.append({o.value(QStringLiteral("token")).toString().toLower(),
                            o.value(QStringLiteral("type")).toInteger(-1)});
    }
    const QJsonObject longForms = root.value(QStringLiteral("longForms")).toObject();
    tokens.longForm1001 = longForms.value(QStringLiteral("1001")).toString().toLower();
    tokens.longForm1002 = longForms.value(QStringLiteral("1002")).toString().toLower();
    for (const QJsonValue& extra : root.value(QStringLiteral("extraTokens")).toArray())
        tokens.extraTokens.append(extra.toString().toLower());
    for (const QJsonValue& host : root.value(QStringLiteral("cloudServers")).toArray())
        config.cloudServers.append(host.toString());
    // Logs only: the partly filled configuration is still returned.
    if (tokens.rows.isEmpty() || tokens.longForm1001.isEmpty() || tokens.longForm1002.isEmpty() ||
        config.cloudServers.size() != 3)
        qCCritical(lcDevice, "device configuration resource incomplete");
    return config;
}

} // namespace

const DeviceConfig& deviceConfig()
{
    // A failed load is kept as well; it is not tried again.
    static const DeviceConfig config = loadDeviceConfig(); // thread-safe one-time load
    return config;
}
