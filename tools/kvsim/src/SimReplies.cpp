/*
 * Turns a device state into the binary status and mask replies, and converts play list text to
 * lines and back. Both replies are zero-filled buffers written at fixed offsets, with multi-byte
 * numbers in big-endian order, so bytes that no line sets go out as 0.
 */
#include "KVSimulator/SimReplies.h"

#include <QtEndian>

QByteArray simStatusReply(const SimDeviceState& s, int length)
{
    QByteArray r(66, '\0');
    auto* p = reinterpret_cast<uchar*>(r.data());
    p[0] = 0x35;
    p[1] = 0xA4;
    p[2] = 0x0A;
    p[3] = s.running;
    p[4] = s.conductType;
    p[5] = s.light;
    qToBigEndian<qint16>(s.playingIndex, p + 6);
    p[9] = s.timerOn;
    qToBigEndian<qint64>(s.storageBytes, p + 10);
    // The head-only profile carries no time texts.
    const bool times = length > 20;
    // Each text is cut or padded with '0' to exactly 8 bytes, which the fixed-size copies below
    // rely on; "7:30" becomes "7:300000".
    const QByteArray open = s.openTime.toUtf8().left(8).leftJustified(8, '0');
    const QByteArray close = s.closeTime.toUtf8().left(8).leftJustified(8, '0');
    p[18] = times ? 8 : 0;
    p[19] = times ? 8 : 0;
    memcpy(p + 20, open.constData(), 8);
    memcpy(p + 28, close.constData(), 8);
    qToBigEndian<qint16>(s.angle, p + 36);
    p[38] = s.volume;
    p[39] = s.breathLamp;
    p[40] = s.bluetooth;
    p[41] = s.autoStart;
    memcpy(p + 42, s.version, 6);
    p[48] = s.serverIndex;
    p[49] = s.cutTime;
    p[50] = quint8(s.currentList);
    p[51] = s.rotationRate;
    p[52] = s.remoteControl;
    p[53] = s.emergencyStop;
    p[54] = s.capability54;
    p[55] = s.capability55[0];
    p[56] = s.capability55[1];
    p[57] = s.master;
    p[58] = s.capability58;
    p[59] = s.hotspot;
    p[60] = s.fourG;
    memcpy(p + 63, s.flags63, 3);
    // The whole reply is built first and then cut to the profile's length. A length of 0 still
    // yields the 3 header bytes, and 100 yields 66.
    return r.left(qBound(3, length, 66));
}

QByteArray simMaskReply(const SimDeviceState& s, int lengthByte)
{
    QByteArray r(27, '\0');
    auto* p = reinterpret_cast<uchar*>(r.data());
    p[0] = 0x35;
    p[1] = 0xA4;
    p[2] = 0x2E;
    p[3] = quint8(lengthByte);
    p[4] = s.maskMoveX;
    p[5] = s.maskMoveY;
    p[6] = s.maskMode;
    p[7] = s.backgroundMode;
    qToBigEndian<quint16>(s.innerDistance, p + 8);
    p[10] = s.outerDistance;
    const quint16 districts[8] = {s.rightAngle, s.rightDistance, s.topAngle,    s.topDistance,
                                  s.leftAngle,  s.leftDistance,  s.bottomAngle, s.bottomDistance};
    // Eight two-byte values from offset 11 end at byte 26, which fills the 27-byte buffer exactly.
    for (int i = 0; i < 8; ++i)
        qToBigEndian<quint16>(districts[i], p + 11 + 2 * i);
    return r;
}

QStringList simListLines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

// Ends the last line with CRLF too, so a non-empty list can be extended by plain appending; an
// empty list gives an empty text.
QString simJoinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
