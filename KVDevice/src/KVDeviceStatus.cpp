/*
 * Decodes the device's status reply into playback, timer, version and network fields, and records
 * in m_functionSet which optional features the device reported. updateConfig reads a fixed head,
 * then two time texts of variable length, then optional fields whose presence depends on the
 * reply's length. A capability bit is set only for a field the reply reaches, and for many fields
 * only if the raw byte is in range. The remaining methods convert gap codes, choose a server and
 * print the state.
 */
#include "KVDevice/KVDeviceStatus.h"

#include "DeviceConfig.h"
#include "DeviceLog.h"
#include "ReplyReader.h"

#include <QStringDecoder>

namespace {

// Status reply: 0x35 0xA4 and the status query's code.
constexpr quint8 kPrefix0 = 0x35;
constexpr quint8 kPrefix1 = 0xA4;
constexpr quint8 kQueryStatus = 10;
// Bytes 3..19 (flags, brightness, playing index, timer, storage, text lengths) are always there.
constexpr qsizetype kFixedHead = 20;
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

// A time text as the device sent it: null when it is not valid UTF-8 (never a text with
// replacement characters), the empty text for a length of 0.
QString strictUtf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("");
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // input. ConvertInitialBom keeps a leading byte order mark in the text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The type must be spelled out: decode() returns a lazy object, and the conversion to QString
    // does the work. With auto, hasError() would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

} // namespace

// Drops the parse result, so a caller that must tell a bad reply from a good one needs
// updateConfig.
KVDeviceStatus KVDeviceStatus::statusWithData(QByteArrayView reply)
{
    KVDeviceStatus status;
    status.updateConfig(reply);
    return status;
}

ReplyParse KVDeviceStatus::updateConfig(QByteArrayView reply)
{
    // Cleared before the checks, so after a refused reply no capability is claimed, although the
    // other fields keep their earlier values.
    m_functionSet = 0;
    ReplyReader r(reply);
    // The prefix is tested before the length, the reverse of KVDeviceMask: a 2-byte reply is
    // BadPrefix, while 10 bytes with the right prefix are TooShort.
    if (!r.hasPrefix(kPrefix0, kPrefix1, kQueryStatus)) {
        qCWarning(lcDevice, "前缀码错误");
        return ReplyParse::BadPrefix;
    }
    if (!r.reaches(kFixedHead)) {
        qCWarning(lcDevice, "status reply too short: %lld bytes", static_cast<long long>(r.size()));
        return ReplyParse::TooShort;
    }

    m_isRunning = r.u8(3) != 0;
    m_isNewConduct = r.u8(4) > 1;
    m_light = r.u8(5);
    // Read as signed, so 0xFF 0xFF gives -1.
    m_playingIndex = r.s16(6);
    m_timer.setIsOn(r.u8(9) != 0);
    // Division truncates toward zero, as the device's own figure does.
    m_storage = QString::number(r.s64(10) / kBytesPerMegabyte) + QLatin1Char('M');
    // With both lengths 8, the opening time fills bytes 20 to 27 and the closing time 28 to 35,
    // just before the angle at 36. Each text is tested separately, and one the reply does not
    // reach keeps its earlier value.
    const qsizetype openLength = r.u8(18);
    const qsizetype closeLength = r.u8(19);
    if (r.reaches(kFixedHead + openLength))
        m_timer.setOpenTime(strictUtf8(r.bytes(kFixedHead, openLength)));
    if (r.reaches(kFixedHead + openLength + closeLength))
        m_timer.setCloseTime(strictUtf8(r.bytes(kFixedHead + openLength, closeLength)));

    // The optional fields sit at fixed offsets whatever the text lengths say; older firmware
    // simply sends a shorter reply. Each field is read only when the reply reaches its last
    // byte, and its capability bit tests the raw byte.
    const qsizetype L = r.size();
    // Each limit is the offset of the field's last byte plus one: the angle occupies bytes 36 and
    // 37 and so needs 38 bytes.
    if (L >= 38) {
        m_angle = r.s16(36);
        m_functionSet |= FunctionAngle;
    }
    if (L >= 39) {
        m_volume = r.u8(38);
        m_functionSet |= FunctionVolume;
    }
    if (L >= 40) {
        const quint8 b = r.u8(39);
        m_isBreathLamp = b == 0; // 0 means on
        if (b <= 1)
            m_functionSet |= FunctionBreathLamp;
    }
    if (L >= 41) {
        // The value and the capability are judged apart: 0xFF makes the flag true but leaves its
        // bit clear. Check m_functionSet before relying on the flag.
        const quint8 b = r.u8(40);
        m_isBlueTooth = b != 0;
        if (b <= 1)
            m_functionSet |= FunctionBlueTooth;
    }
    if (L >= 42) {
        const quint8 b = r.u8(41);
        m_isAutoStart = b != 0;
        if (b <= 1)
            m_functionSet |= FunctionAutoStart;
    }
    if (L >= 46) {
        m_version.setBaseVersion0(r.u8(42));
        m_version.setBaseVersion1(r.u8(43));
        m_version.setCoreVersion0(r.u8(44));
        m_version.setCoreVersion1(r.u8(45));
        m_version.setIsExist(true);
        m_functionSet |= FunctionVersion;
    }
    // The FPGA numbers have no capability bit of their own. A reply of 46 or 47 bytes sets the
    // version bit but leaves them unchanged.
    if (L >= 48) {
        m_version.setFpgaVersion0(r.u8(46));
        m_version.setFpgaVersion1(r.u8(47));
    }
    if (L >= 49) {
        const quint8 b = r.u8(48);
        // Stored even when above 2; serverDomain() checks the index against the list before using
        // it.
        m_serverIndex = b;
        if (b <= 2)
            m_functionSet |= FunctionServerIndex;
    }
    if (L >= 50) {
        const quint8 b = r.u8(49);
        m_cutTime = b;
        if (b <= 6)
            m_functionSet |= FunctionCutTime;
    }
    if (L >= 51) {
        const quint8 b = r.u8(50);
        m_listIndex = b; // 0xFF: no list chosen on the device
        if (b != 0xFF)
            m_functionSet |= FunctionPlayLists;
    }
    if (L >= 52) {
        const quint8 b = r.u8(51);
        m_rotationRate = b;
        if (b <= 2)
            m_functionSet |= FunctionRotationRate;
    }
    if (L >= 53) {
        const quint8 b = r.u8(52);
        m_isRemoteControl = b == 0; // 0 means on
        if (b <= 1)
            m_functionSet |= FunctionRemoteControl;
    }
    if (L >= 54) {
        const quint8 b = r.u8(53);
        m_isEmergencyStop = b != 0;
        if (b <= 1)
            m_functionSet |= FunctionEmergencyStop;
    }
    // Only the capability is recorded; the byte's value is not kept.
    if (L >= 55 && r.u8(54) <= 4)
        m_functionSet |= FunctionByte54;
    if (L >= 57)
        m_functionSet |= FunctionBytes55;
    if (L >= 58) {
        const quint8 b = r.u8(57);
        m_isMaster = b != 0;
        if (b <= 1)
            m_functionSet |= FunctionMaster;
    }
    if (L >= 59)
        m_functionSet |= FunctionByte58;
    // The length alone sets the capability here, while the state is on only for exactly 1.
    if (L >= 61) {
        m_is4GOpen = r.u8(60) == 1;
        m_functionSet |= Function4G;
    }
    // These last bytes are capability flags themselves. Only exactly 1 counts, so a filler such as
    // 0xFF does not switch a feature on.
    if (L >= 64 && r.u8(63) == 1)
        m_functionSet |= FunctionByte63;
    if (L >= 65 && r.u8(64) == 1)
        m_functionSet |= FunctionDeviceInformation;
    if (L >= 66 && r.u8(65) == 1)
        m_functionSet |= FunctionBlackBackground;

    // What a shorter reply did not reach reads as "absent", not as a stale value.
    if (L < 38)
        m_angle = 0;
    if (L < 39)
        m_volume = 0;
    if (L < 40)
        m_isBreathLamp = false;
    if (L < 41)
        m_isBlueTooth = false;
    if (L < 42)
        m_isAutoStart = false;
    // Only the marker is cleared; the version numbers stay, so isExist has to be checked before
    // they are used.
    if (L < 46)
        m_version.setIsExist(false);
    // -1 means the reply had no such field, which differs from 255, where the device reports that
    // no list is chosen.
    if (L < 51)
        m_listIndex = -1;
    // Byte 58 announces the hotspot field; byte 59 holds it and is taken only when valid.
    m_hotspotStatus = (L >= 60 && r.u8(59) <= 2) ? r.u8(59) : hotspotNotReported;

    Q_ASSERT_X(r.isValid(), "KVDeviceStatus::updateConfig", "read past the end of the reply");
    return ReplyParse::Ok;
}

// Steps of 500 ms map to codes 0 to 5: 500 gives 0, 1500 gives 2 and 3000 gives 5. Other gaps,
// such as 700, give -1, and zero has a code of its own.
qint64 KVDeviceStatus::cutTimeCodeForGap(int gapMs)
{
    if (gapMs == 0)
        return cutTimeNoGap;
    if (gapMs >= 500 && gapMs <= 3000 && gapMs % 500 == 0)
        return gapMs / 500 - 1;
    return -1;
}

// Reverses cutTimeCodeForGap: code 2 gives 1500. An unknown code gives -1, which cannot be
// confused with the 0 that means no gap.
int KVDeviceStatus::gapForCutTimeCode(qint64 code)
{
    if (code == cutTimeNoGap)
        return 0;
    if (code >= 0 && code <= 5)
        return int(code + 1) * 500;
    return -1;
}

qint16 KVDeviceStatus::byteArrayToShort(quint8 high, quint8 low)
{
    // The shift is done in int, and the casts then bring the result back to 16 signed bits: 0xFF
    // and 0xFE give -2.
    return qint16(quint16((high << 8) | low));
}

// Reads eight bytes, most significant first, without any check, so the caller must guarantee that
// they exist.
qint64 KVDeviceStatus::byteArrayToLong(const quint8* bytes)
{
    return qFromBigEndian<qint64>(bytes);
}

// An index outside the configured list falls back to the first server; the result is null only if
// the list has no entries or holds a null text at that place.
QString KVDeviceStatus::serverDomain() const
{
    const QStringList servers = serverList();
    if (servers.isEmpty())
        return QString();
    return (m_serverIndex >= 0 && m_serverIndex < servers.size()) ? servers.at(m_serverIndex)
                                                                  : servers.first();
}

QStringList KVDeviceStatus::serverList()
{
    return deviceConfig().cloudServers;
}

QString KVDeviceStatus::description() const
{
    QString text = QStringLiteral("KVDeviceStatus:");
    // Builds each line by joining texts rather than with arg(), so a value containing "%1" is
    // printed unchanged. The lambda appends to the local text by reference, and the flag helper
    // below goes through it.
    const auto line = [&text](const char* name, const QString& value) {
        text += QStringLiteral("\n\t") + QLatin1String(name) + QLatin1Char(':') + value;
    };
    const auto flag = [&line](const char* name, bool value) {
        line(name, value ? QStringLiteral("YES") : QStringLiteral("NO"));
    };
    flag("isNewConduct", m_isNewConduct);
    flag("isRunning", m_isRunning);
    flag("isPlaying", m_isPlaying);
    flag("isAutoStart", m_isAutoStart);
    flag("isBlueTooth", m_isBlueTooth);
    flag("isBreathLamp", m_isBreathLamp);
    flag("isEmergencyStop", m_isEmergencyStop);
    flag("isRemoteControl", m_isRemoteControl);
    flag("isMaster", m_isMaster);
    flag("is4GOpen", m_is4GOpen);
    line("functionSet", QStringLiteral("0x") + QString::number(m_functionSet, 16));
    line("playingIndex", QString::number(m_playingIndex));
    line("cutTime", QString::number(m_cutTime));
    line("listIndex", QString::number(m_listIndex));
    line("rotationRate", QString::number(m_rotationRate));
    line("storage", m_storage);
    line("light", QString::number(m_light));
    line("volume", QString::number(m_volume));
    line("angle", QString::number(m_angle));
    line("serverIndex", QString::number(m_serverIndex));
    line("hotspotStatus", QString::number(m_hotspotStatus));
    text += QStringLiteral("\n") + m_timer.description() + QStringLiteral("\n") + m_version.description();
    return text;
}

QString KVDeviceTimer::description() const
{
    // The times come from the device, so they go in with one arg() call that does not substitute a
    // "%" sequence inside them.
    return QStringLiteral("KVDeviceTimer:\n\tisOn:%1\n\topenTime:%2\n\tcloseTime:%3")
        .arg(m_isOn ? QStringLiteral("YES") : QStringLiteral("NO"), m_openTime, m_closeTime);
}

QString KVDeviceVersion::description() const
{
    // The numbers are joined without padding: 1 and 2 give "1.2", 1 and 10 give "1.10".
    const auto pair = [](qint64 first, qint64 second) {
        return QString::number(first) + QLatin1Char('.') + QString::number(second);
    };
    return QStringLiteral(
               "KVDeviceVersion:\n\tisExist:%1\n\tbaseVersion:%2\n\tcoreVersion:%3\n\tfpgaVersion:%4")
        .arg(m_isExist ? QStringLiteral("YES") : QStringLiteral("NO"), pair(m_baseVersion0, m_baseVersion1),
             pair(m_coreVersion0, m_coreVersion1), pair(m_fpgaVersion0, m_fpgaVersion1));
}
