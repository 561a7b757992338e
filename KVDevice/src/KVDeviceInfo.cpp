/*
 * Works out which model a device is, either from its Wi-Fi name or from a numeric type. The Wi-Fi
 * name is split at underscores into corp, model token and sn, and the token is turned into a type
 * ID through the table held in the device configuration. An m_Id of -1 means that the name gave no
 * known model. The getters replace null fields with default texts, so description() can use them
 * at any time.
 */
#include "KVDevice/KVDeviceInfo.h"

#include "DeviceConfig.h"
#include "DeviceLog.h"

namespace {

const QString kDefaultCorp = QStringLiteral("Korvane");
const QString kDefaultName = QStringLiteral("Unknown");
const QString kDefaultSn = QStringLiteral("no sn");

} // namespace

// The first row with this ID wins; an ID without a row gives a null text.
QString KVModelTokens::tokenForType(qint64 type) const
{
    for (const auto& [token, id] : rows) {
        if (id == type)
            return token;
    }
    return QString();
}

KVDeviceInfo KVDeviceInfo::initWithWifiName(const QString& wifiName)
{
    KVDeviceInfo info;
    info.analyzerWifiName(wifiName);
    return info;
}

KVDeviceInfo KVDeviceInfo::initWithType(qint64 type)
{
    KVDeviceInfo info;
    info.updateType(type);
    return info;
}

// The name becomes a non-null text, so name() returns it rather than kDefaultName. The corp and sn
// are left alone.
void KVDeviceInfo::updateType(qint64 type)
{
    m_Id = type;
    m_name = QStringLiteral("");
}

const KVModelTokens& KVDeviceInfo::modelTokens()
{
    return deviceConfig().tokens;
}

QMap<QString, qint64> KVDeviceInfo::typeDic()
{
    QMap<QString, qint64> dic;
    // If a token occurs twice, the later row replaces the earlier one, whereas tokenForType takes
    // the first row.
    for (const auto& [token, id] : modelTokens().rows)
        dic.insert(token, id);
    return dic;
}

QList<qint64> KVDeviceInfo::deviceTypeIDs()
{
    return {302, 502, 501, 503, 603, 604, 651, 652, 653, 654, 783, 1001, 1002, 1003, 360, 2049};
}

void KVDeviceInfo::analyzerWifiName(const QString& wifiName)
{
    if (wifiName.isNull()) {
        qCWarning(lcDevice, "wifi名称为空");
        m_Id = -1;
        return;
    }
    // "Corp_Tok_SN1" becomes "corp", "tok" and "sn1". As the lookup below is case-sensitive, a
    // table token with capitals would never match.
    const QStringList parts = wifiName.toLower().split(QLatin1Char('_'));
    if (parts.size() < 2) {
        m_Id = -1;
        return;
    }
    m_corp = parts.at(0);
    m_name = parts.at(1);

    // The long forms are tested first, by containment: a model token may carry extra text
    // around them.
    const KVModelTokens& tokens = modelTokens();
    // The emptiness test is needed because every text contains the empty one. A name that holds
    // both long forms is taken as 1002, and m_name is then replaced by the plain token from the
    // table.
    if (!tokens.longForm1002.isEmpty() && m_name.contains(tokens.longForm1002)) {
        m_name = tokens.tokenForType(1002);
        m_Id = 1002;
    } else if (!tokens.longForm1001.isEmpty() && m_name.contains(tokens.longForm1001)) {
        m_name = tokens.tokenForType(1001);
        m_Id = 1001;
    } else {
        const QMap<QString, qint64> dic = typeDic();
        const auto row = dic.constFind(m_name);
        // The "unknown" row (no type ID) names no model: it never matches.
        if (row != dic.cend() && row.value() > 0) {
            // A third part of "4g" overrides the ID of whichever model was found.
            m_Id = row.value();
            if (parts.size() > 2 && parts.at(2) == QLatin1String("4g"))
                m_Id = 604;
        } else {
            qCInfo(lcDevice, "解析WiFi name失败:%s", qUtf8Printable(m_name));
            m_Id = -1;
        }
    }
    qCDebug(lcDevice, "wifi type:%lld", static_cast<long long>(m_Id));

    // Also runs after a failed lookup, so the sn can be set while m_Id is -1.
    if (parts.size() > 2)
        m_sn = parts.at(2);
}

QString KVDeviceInfo::corp() const
{
    return m_corp.isNull() ? kDefaultCorp : m_corp;
}

QString KVDeviceInfo::name() const
{
    return m_name.isNull() ? kDefaultName : m_name;
}

QString KVDeviceInfo::sn() const
{
    return m_sn.isNull() ? kDefaultSn : m_sn;
}

QString KVDeviceInfo::description() const
{
    // All values go in with a single arg() call, so a "%" sequence from the Wi-Fi name is not
    // substituted.
    return QStringLiteral("KVDeviceInfo:\n\tcorp:%1\n\tname:%2\n\tsn:%3\n\tId:%4")
        .arg(corp(), name(), sn(), QString::number(m_Id));
}
