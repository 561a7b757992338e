#pragma once
// An older, smaller reading of the device's binary status reply, kept beside the live
// status record. A plain record with a parser from bytes.

#include "Widget/Time.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

struct DeviceStatus {
    bool isRunning = false;
    bool isNewDevice = false;
    bool isAutoStart = false;
    bool isBlueTooth = false;
    bool isBreathLight = false;
    bool isTimerOpen = false;
    qint64 extraFuncLength = 0;
    qint64 lightNum = 0;
    qint64 angleNum = 0;
    qint64 volumeNum = 0;
    qint64 playingIndex = -1;
    qint64 resolution = 512;
    QString SDCapacity = QStringLiteral("4096M");
    std::optional<Time> openTime = Time::initWithString(QStringLiteral("00:00:00"));
    std::optional<Time> closeTime = Time::initWithString(QStringLiteral("00:00:00"));

    // The shortest reply the parser reads: every field up to byte 41.
    static constexpr int kMinimumLength = 42;

    // Reads a status reply. A reply that does not start with 0x35 0xA4 0x0A (the status
    // query's answer) or is shorter than kMinimumLength is refused. Fields the reply
    // does not set are zero, false or none (not the defaults of a plain record); the two
    // times are read only when both texts are longer than 4 bytes and lie inside the reply.
    static std::optional<DeviceStatus> initWithData(const QByteArray& reply);

    // "%ldM" of the storage size in bytes 10 to 17 divided by 1,048,576; none when the
    // reply is too short to hold it.
    static std::optional<QString> getStorageInfo(const QByteArray& reply);
    // Eight bytes as a big-endian signed 64-bit number; 0 for fewer than eight bytes.
    static qint64 byteArrayToLong(const QByteArray& bytes);
    // high × 256 + low as a signed 16-bit number.
    static qint16 ByteArrayToShort(quint8 high, quint8 with);
};

} // namespace korvane
