/*
 * Decodes the device's mask reply into a mode, several distances, and an angle and distance for
 * each of four districts. configWithData checks length and prefix first, then reads the fields at
 * fixed offsets and replaces most out-of-range numbers with a fallback. District values pass
 * through angleFromRaw and distanceFromRaw into setDistrict, which merges them into m_settings.
 * rawFromAngle goes the other way, from a signed angle to the device's number.
 */
#include "KVDevice/KVDeviceMask.h"

#include "DeviceLog.h"
#include "ReplyReader.h"

#include <QtGlobal>

namespace {

// Mask reply: 0x35 0xA4 and the mask query's code, a payload length, then 23 bytes.
constexpr quint8 kPrefix0 = 0x35;
constexpr quint8 kPrefix1 = 0xA4;
constexpr quint8 kQueryMask = 46;
constexpr qsizetype kReplyLength = 27;
constexpr quint8 kMinPayloadLength = 23;
constexpr qint64 kMaxInnerDistance = 360;
constexpr qint64 kMinDistance = 360;
constexpr qint64 kMaxDistance = 800;
constexpr qint64 kMaxAngle = 512;

const QString kAngle = QStringLiteral("angle");
const QString kDistance = QStringLiteral("distance");

QVariantMap initialDistrict()
{
    return {{kAngle, qint64(0)}, {kDistance, kMinDistance}};
}

} // namespace

// Gives each district a complete entry from the start, so a later setDistrict with only one key
// still leaves both present.
KVDeviceMask::KVDeviceMask()
{
    for (qint64 district : {DistrictTop, DistrictBottom, DistrictLeft, DistrictRight})
        m_settings.insert(district, initialDistrict());
}

// The parse result is dropped here: after a bad reply the caller gets a mask with its initial
// values. Call configWithData directly to learn about a failure.
KVDeviceMask KVDeviceMask::maskWithData(QByteArrayView reply)
{
    KVDeviceMask mask;
    mask.configWithData(reply);
    return mask;
}

// No field is written before both checks have passed, so a refused reply leaves the previous
// settings whole.
ReplyParse KVDeviceMask::configWithData(QByteArrayView reply)
{
    ReplyReader r(reply);
    // The length test comes first: a short reply is reported as such even when its prefix
    // is also wrong.
    if (!r.reaches(kReplyLength) || r.u8(3) < kMinPayloadLength) {
        qCWarning(lcDevice, "遮罩信息解析错误");
        return ReplyParse::TooShort;
    }
    if (!r.hasPrefix(kPrefix0, kPrefix1, kQueryMask)) {
        qCWarning(lcDevice, "前缀码错误");
        return ReplyParse::BadPrefix;
    }

    // The byte is shifted so that 0x80 means no offset: 0x00 gives -128 and 0xFF gives 127.
    m_horizontalDistance = qint64(r.u8(4)) - 128;
    m_verticalDistance = qint64(r.u8(5)) - 128;
    const quint8 mode = r.u8(6);
    m_mode = mode <= 3 ? mode : 0;
    m_backgroundMode = r.u8(7);
    // 0x01 0x4A reads as 330 and is kept; a value above 360 becomes 0 instead of being cut to 360.
    const quint16 inner = r.u16(8);
    m_innerDistance = inner <= kMaxInnerDistance ? inner : 0;
    m_outerDistance = r.u8(10);

    const quint16 rightRaw = r.u16(11);
    qCDebug(lcDevice, "right angle:%d", int(rightRaw));

    // The districts come in the order of their instruction codes: right, top, left, bottom.
    const struct {
        qint64 district;
        qsizetype offset;
    } districts[] = {{DistrictRight, 11}, {DistrictTop, 15}, {DistrictLeft, 19}, {DistrictBottom, 23}};
    // Each district takes four bytes, the angle and then the distance. The last one starts at 23
    // and ends with byte 26, exactly the length checked above.
    for (const auto& d : districts) {
        setDistrict(d.district, {{kAngle, angleFromRaw(d.district, r.u16(d.offset))},
                                 {kDistance, distanceFromRaw(r.u16(d.offset + 2))}});
    }

    Q_ASSERT_X(r.isValid(), "KVDeviceMask::configWithData", "read past the end of the reply");
    return ReplyParse::Ok;
}

// Each district counts from its own centre: right 0, top 512, left 1024, bottom 1536. Subtracting
// the centre gives an angle from -512 to 512.
qint64 KVDeviceMask::angleFromRaw(qint64 district, quint16 raw)
{
    const qint64 u = raw;
    switch (district) {
    case DistrictRight:
        if (u <= 512)
            return u;
        // The right district spans the wrap at 2048, so its negative half arrives as large
        // numbers: 2000 means -48 and 1536 means -512.
        return (u >= 1536 && u <= 2047) ? u - 2048 : 0;
    case DistrictTop:
        return u <= 1024 ? u - 512 : 0;
    case DistrictLeft:
        return (u >= 512 && u <= 1536) ? u - 1024 : 512;
    case DistrictBottom:
        // Out of range falls back to 0: a fallback outside -512..512 would be sent back to
        // the device as an invalid angle.
        return (u >= 1024 && u <= 2048) ? u - 1536 : 0;
    default:
        return 0;
    }
}

// Adds the centre that angleFromRaw subtracts, so valid angles survive the round trip: right -48
// gives 2000. Out-of-range angles are clamped first, so top 600 is treated as 512 and gives 1024.
// Results stay within 0 to 2048 and fit the return type.
qint16 KVDeviceMask::rawFromAngle(qint64 district, qint64 angle)
{
    const qint64 a = qBound(-kMaxAngle, angle, kMaxAngle);
    switch (district) {
    case DistrictRight:
        return qint16(a < 0 ? a + 2048 : a);
    case DistrictTop:
        return qint16(a + 512);
    case DistrictLeft:
        return qint16(a + 1024);
    case DistrictBottom:
        return qint16(a + 1536);
    default:
        return 0;
    }
}

// Both limits are inclusive. Anything outside gives the minimum, so 900 becomes 360, not 800.
qint64 KVDeviceMask::distanceFromRaw(quint16 raw)
{
    return (raw >= kMinDistance && raw <= kMaxDistance) ? raw : kMinDistance;
}

// Only the two known keys are copied and a missing one keeps its stored value. Values are not
// range-checked here, so a caller other than the parser must pass valid ones.
void KVDeviceMask::setDistrict(qint64 district, const QVariantMap& settings)
{
    QVariantMap stored = m_settings.value(district);
    for (const QString& key : {kAngle, kDistance}) {
        const auto value = settings.constFind(key);
        if (value != settings.cend())
            stored.insert(key, value.value());
    }
    m_settings.insert(district, stored);
}

QVariantMap KVDeviceMask::settingsAtDistrict(qint64 district) const
{
    return m_settings.value(district);
}

QString KVDeviceMask::description() const
{
    QString text = QStringLiteral("KVDeviceMask:\n\tmode:%1\n\tbackgroundMode:%2\n\tinnerDistance:%3"
                                  "\n\touterDistance:%4\n\thorizontalDistance:%5\n\tverticalDistance:%6")
                       .arg(QString::number(m_mode), QString::number(m_backgroundMode),
                            QString::number(m_innerDistance), QString::number(m_outerDistance),
                            QString::number(m_horizontalDistance), QString::number(m_verticalDistance));
    for (auto it = m_settings.cbegin(); it != m_settings.cend(); ++it) {
        text += QStringLiteral("\n\tdistrict %1: angle %2, distance %3")
                    .arg(QString::number(it.key()), it.value().value(kAngle).toString(),
                         it.value().value(kDistance).toString());
    }
    return text;
}
