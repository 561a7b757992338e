/*
 * Translates status profiles to lengths and names, and reads fault settings from a JSON object
 * into a SimDeviceFaults. faultsFromJson() handles one key at a time, passing profile names
 * through profileFromName() and the keys under "ops" through opOfKey(). Settings whose keys are
 * absent keep their values, and an unknown key ends the call with an error.
 */
#include "KVSimulator/SimFaults.h"

#include <QJsonArray>

#include <QJsonValue>

int statusLength(SimProfile profile)
{
    switch (profile) {
    case SimProfile::Head:
        return 20;
    case SimProfile::P36:
        return 36;
    case SimProfile::V38:
        return 38;
    case SimProfile::V46:
        return 46;
    case SimProfile::V51:
        return 51;
    case SimProfile::V60:
        return 60;
    case SimProfile::Full:
        return 66;
    }
    // Reached only for a value outside the listed enumerators, which is treated like Full. With no
    // default label, compilers can warn when a new profile lacks a case.
    return 66;
}

// These names are also the accepted input of profileFromName(), which lowercases what it is given,
// so they must stay in lower case.
QString profileName(SimProfile profile)
{
    switch (profile) {
    case SimProfile::Head:
        return QStringLiteral("head");
    case SimProfile::P36:
        return QStringLiteral("36");
    case SimProfile::V38:
        return QStringLiteral("v38");
    case SimProfile::V46:
        return QStringLiteral("v46");
    case SimProfile::V51:
        return QStringLiteral("v51");
    case SimProfile::V60:
        return QStringLiteral("v60");
    case SimProfile::Full:
        return QStringLiteral("full");
    }
    return QStringLiteral("full");
}

std::optional<SimProfile> profileFromName(const QString& name)
{
    // A new profile must be added to this list too, or its name is not recognised. Matching
    // ignores case, so "V38" works, but P36 is found only as "36".
    for (SimProfile p : {SimProfile::Head, SimProfile::P36, SimProfile::V38, SimProfile::V46, SimProfile::V51,
                         SimProfile::V60, SimProfile::Full}) {
        if (profileName(p) == name.toLower())
            return p;
    }
    return std::nullopt;
}

namespace {

// Reads an op number in decimal or, after a lower-case "0x", in hexadecimal: "31" and "0x1F" both
// give 31.
std::optional<quint16> opOfKey(const QString& key)
{
    bool ok = false;
    const uint op = key.startsWith(QLatin1String("0x")) ? key.mid(2).toUInt(&ok, 16) : key.toUInt(&ok, 10);
    // Without the upper limit the cast below would wrap, turning 65536 into op 0.
    if (!ok || op > 0xFFFF)
        return std::nullopt;
    return quint16(op);
}

} // namespace

// Settings are written as they are read, so those handled before an error stay changed. Apart from
// the profile, a value of the wrong JSON type is no error: it takes the default of its conversion.
bool faultsFromJson(const QJsonObject& json, SimDeviceFaults* f, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == QLatin1String("ops")) {
            const QJsonObject ops = v.toObject();
            for (auto o = ops.begin(); o != ops.end(); ++o) {
                const auto op = opOfKey(o.key());
                if (!op)
                    return fail(QStringLiteral("bad op %1").arg(o.key()));
                const QJsonObject k = o.value().toObject();
                // Starts from a fresh entry that replaces the op's old one whole, so keys left out
                // become 0 or false instead of keeping earlier values.
                SimOpFault fault;
                fault.delayMs = k.value(QStringLiteral("delayMs")).toInt();
                fault.dropReplies = k.value(QStringLiteral("dropReplies")).toInt();
                fault.forceCode = k.value(QStringLiteral("forceCode")).toInt();
                fault.closeAfterReply = k.value(QStringLiteral("closeAfterReply")).toBool();
                fault.closeInsteadOfReply = k.value(QStringLiteral("closeInsteadOfReply")).toBool();
                f->ops[*op] = fault;
            }
        } else if (key == QLatin1String("handshakeDelayMs")) {
            f->handshakeDelayMs = v.toInt();
        } else if (key == QLatin1String("statusTruncateTo")) {
            f->statusTruncateTo = v.toInt(-1);
        } else if (key == QLatin1String("statusBadPrefix")) {
            f->statusBadPrefix = v.toBool();
        } else if (key == QLatin1String("profile")) {
            const auto p = profileFromName(v.toString());
            if (!p)
                return fail(QStringLiteral("unknown profile %1").arg(v.toString()));
            f->profile = p;
        } else if (key == QLatin1String("maskLengthByte")) {
            f->maskLengthByte = v.toInt(23);
        } else if (key == QLatin1String("maskTruncateTo")) {
            f->maskTruncateTo = v.toInt(-1);
        } else if (key == QLatin1String("refuseConnections")) {
            f->refuseConnections = v.toBool();
        } else if (key == QLatin1String("authAlwaysFail")) {
            f->authAlwaysFail = v.toBool();
        } else if (key == QLatin1String("omitDeviceMac")) {
            f->omitDeviceMac = v.toBool();
        } else if (key == QLatin1String("badDeviceMac")) {
            f->badDeviceMac = v.toBool();
        } else if (key == QLatin1String("noHello")) {
            f->noHello = v.toBool();
        } else if (key == QLatin1String("silentDiscovery")) {
            f->silentDiscovery = v.toBool();
        } else if (key == QLatin1String("syncStatus")) {
            f->syncStatus = v.toInt(1);
        } else if (key == QLatin1String("syncQueryEmpty")) {
            f->syncQueryEmpty = v.toBool();
        } else if (key == QLatin1String("jsonSupported")) {
            // Falls back to true, unlike the other switches, so only an explicit false turns it
            // off.
            f->jsonSupported = v.toBool(true);
        } else if (key == QLatin1String("failUploadAfterBytes")) {
            // Read as a double because toInt() would return its default for counts beyond the int
            // range; a non-number gives -1.
            f->failUploadAfterBytes = qint64(v.toDouble(-1));
        } else if (key == QLatin1String("damageUploadAtByte")) {
            f->damageUploadAtByte = qint64(v.toDouble(-1));
        } else if (key == QLatin1String("progressEveryBytes")) {
            // At least 1, so 0 or a negative number becomes 1; a non-number gives 1048576.
            f->progressEveryBytes = qMax<qint64>(1, qint64(v.toDouble(1 << 20)));
        } else if (key == QLatin1String("storageFull")) {
            f->storageFull = v.toBool();
        } else if (key == QLatin1String("sortedListNames")) {
            f->sortedListNames = v.toBool();
        } else if (key == QLatin1String("reorderFilesAfterListing")) {
            f->reorderFilesAfterListing = qMax(0, v.toInt());
        } else if (key == QLatin1String("refuseUploadNames")) {
            // The given names replace the earlier ones, so an empty array clears them.
            f->refuseUploadNames.clear();
            for (const QJsonValue& name : v.toArray())
                f->refuseUploadNames << name.toString();
        } else {
            // Reports a misspelt key instead of letting a run continue without the intended fault.
            return fail(QStringLiteral("unknown fault %1").arg(key));
        }
    }
    return true;
}
