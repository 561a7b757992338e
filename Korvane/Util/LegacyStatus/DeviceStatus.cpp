/*
 * Decodes the device's binary status reply into a DeviceStatus record. initWithData first checks
 * the length and the three leading bytes, and only then reads the fields at fixed offsets, the
 * highest being 41, joining multi-byte numbers with the high byte first.
 */
#include "Util/LegacyStatus/DeviceStatus.h"

#include <Ambrel/Log.h>

namespace korvane {

namespace {

quint8 byteAt(const QByteArray& data, int i)
{
    // The cast matters because char may be signed: 0xA4 must compare as 164, not -92.
    return quint8(data.at(i));
}

} // namespace

qint64 DeviceStatus::byteArrayToLong(const QByteArray& bytes)
{
    if (bytes.size() < 8)
        return 0;
    quint64 value = 0;
    // Earlier bytes move up eight bits on each pass, so 00 00 00 00 00 10 00 00 gives 1,048,576.
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | byteAt(bytes, i);
    return qint64(value);
}

qint16 DeviceStatus::ByteArrayToShort(quint8 high, quint8 with)
{
    return qint16(quint16(high) << 8 | with);
}

std::optional<QString> DeviceStatus::getStorageInfo(const QByteArray& reply)
{
    if (reply.size() < 18)
        return std::nullopt;
    const qint64 bytes = byteArrayToLong(reply.mid(10, 8));
    // The division drops the remainder: 1,572,864 bytes give "1M".
    return QStringLiteral("%1M").arg(bytes / 1048576);
}

std::optional<DeviceStatus> DeviceStatus::initWithData(const QByteArray& reply)
{
    AM_LOG_DEBUG(QStringLiteral("status reply %1").arg(QString::fromLatin1(reply.toHex(' '))));
    if (reply.size() < kMinimumLength || byteAt(reply, 0) != 0x35 || byteAt(reply, 1) != 0xA4 ||
        byteAt(reply, 2) != 0x0A) {
        AM_LOG_WARNING(QStringLiteral("not a status reply (%1 bytes)").arg(reply.size()));
        return std::nullopt;
    }

    DeviceStatus status;
    // The times stay unset unless the reply carries them (not the plain record's 00:00:00).
    status.openTime.reset();
    status.closeTime.reset();

    status.isRunning = byteAt(reply, 3) == 1;
    status.resolution = byteAt(reply, 8) == 1 ? 512 : 256;
    status.extraFuncLength = byteAt(reply, 4);
    status.isNewDevice = status.extraFuncLength == 10 || status.extraFuncLength == 6;
    if (status.isNewDevice) {
        // This flag is inverted, unlike its neighbours: 1 means off and any other value means on.
        status.isBreathLight = byteAt(reply, 39) != 1;
        status.isBlueTooth = byteAt(reply, 40) == 1;
        status.isAutoStart = byteAt(reply, 41) == 1;
    }
    status.isTimerOpen = byteAt(reply, 9) == 1;

    const int openLength = byteAt(reply, 18);
    const int closeLength = byteAt(reply, 19);
    // Two eight-byte texts give 20 + 8 + 8 = 36, so they fill bytes 20 to 35, just before the
    // angle.
    if (openLength > 4 && closeLength > 4 && 20 + openLength + closeLength <= reply.size()) {
        status.openTime = Time::initWithString(QString::fromUtf8(reply.mid(20, openLength)));
        status.closeTime = Time::initWithString(QString::fromUtf8(reply.mid(20 + openLength, closeLength)));
    }

    status.SDCapacity = getStorageInfo(reply).value_or(QString());
    status.lightNum = byteAt(reply, 5);
    status.angleNum = ByteArrayToShort(byteAt(reply, 36), byteAt(reply, 37));
    status.volumeNum = byteAt(reply, 38);
    // The signed conversion turns FF FF into -1, the plain record's default.
    status.playingIndex = ByteArrayToShort(byteAt(reply, 6), byteAt(reply, 7));
    return status;
}

} // namespace korvane
