/*
 * Turns a device's JSON answer into a typed record, or into nothing. Both numeric fields pass
 * through one strict integer check, and entries are gathered in a local list that reaches the
 * model only after the last one has passed, so a caller never sees a partly read answer.
 */
#include "Modules/Union/Model/WifiSyncModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// A JSON number that is a whole number inside the 64-bit range.
std::optional<qint64> integerOf(const QJsonValue& value)
{
    // A missing key arrives as an undefined value and fails here too, so callers need no separate
    // test for it.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 2^63 itself is outside the range; every double below it converts exactly.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0)
        return std::nullopt;
    // Converting an out-of-range double is undefined behaviour, so the checks must come first; 3.0
    // gives 3, while 3.5 is refused.
    return qint64(number);
}

} // namespace

std::optional<WifiSyncModel> WifiSyncModel::decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const std::optional<qint64> type = integerOf(root.value(QStringLiteral("type")));
    if (!type)
        return std::nullopt;
    WifiSyncModel model(*type, std::nullopt);
    const QJsonValue list = root.value(QStringLiteral("slaveList"));
    // The list stays unset here, which differs from an empty array: that yields a list with no
    // entries.
    if (list.isUndefined() || list.isNull())
        return model;
    if (!list.isArray())
        return std::nullopt;
    QList<Slave> slaves;
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject())
            return std::nullopt;
        const QJsonObject object = entry.toObject();
        const QJsonValue sn = object.value(QStringLiteral("sn"));
        const QJsonValue ip = object.value(QStringLiteral("ip"));
        const std::optional<qint64> status = integerOf(object.value(QStringLiteral("status")));
        if (!sn.isString() || !ip.isString() || !status)
            return std::nullopt;
        slaves.append({sn.toString(), ip.toString(), *status});
    }
    model.slaveList = slaves;
    return model;
}
