#pragma once

#include "KVDevice/KVDeviceTimer.h"
#include "KVDevice/KVDeviceVersion.h"
#include "KVDevice/ReplyParse.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <limits>

// The device's state as its status reply (query 10) reports it, and the capability bits
// `functionSet` saying which optional fields the firmware sent. After a successful setting
// instruction the screens write the new value back through the setters, so between two
// queries this is the application's model of the device.
//
// A plain value: copy it freely. The shared record of a device lives in KVDevice, which
// guards it with a lock.
class KVDeviceStatus {
public:
    // Capability bits of functionSet, one per optional reply field.
    enum Function : quint64 {
        FunctionAngle = 0x1,
        FunctionVolume = 0x2,
        FunctionBreathLamp = 0x4,
        FunctionBlueTooth = 0x8,
        FunctionAutoStart = 0x10,
        FunctionVersion = 0x20,
        FunctionServerIndex = 0x40,
        FunctionPlayLists = 0x80,
        FunctionCutTime = 0x100,
        FunctionRotationRate = 0x200,
        FunctionRemoteControl = 0x400,
        FunctionEmergencyStop = 0x800,
        FunctionByte54 = 0x1000,
        FunctionBytes55 = 0x2000,
        FunctionMaster = 0x4000,
        FunctionByte58 = 0x8000,
        Function4G = 0x20000,
        FunctionByte63 = 0x40000,
        FunctionDeviceInformation = 0x80000,
        FunctionBlackBackground = 0x100000,
    };

    // hotspotStatus when the device did not report a valid hotspot state.
    static constexpr quint64 hotspotNotReported = std::numeric_limits<quint64>::max();
    // cutTime code meaning "no gap between items".
    static constexpr qint64 cutTimeNoGap = 6;

    KVDeviceStatus() = default;

    // A new record parsed from a status reply. A refused reply gives the initial values.
    static KVDeviceStatus statusWithData(QByteArrayView reply);

    // Parses a status reply into this record. Always clears functionSet first; on a refused
    // reply (shorter than 20 bytes, or not 0x35 0xA4 0x0A) every other field keeps its value.
    ReplyParse updateConfig(QByteArrayView reply);

    // The cut-time code (instruction 54) for a gap between items in milliseconds:
    // 0 (no gap) gives 6, 500..3000 in steps of 500 give 0..5; any other gap gives -1.
    static qint64 cutTimeCodeForGap(int gapMs);
    // The inverse: 6 gives 0 ms, 0..5 give 500..3000 ms, any other code -1.
    static int gapForCutTimeCode(qint64 code);

    // Two bytes, most significant first, read as a signed 16-bit number.
    static qint16 byteArrayToShort(quint8 high, quint8 low);
    // Eight bytes, most significant first, read as a signed 64-bit number.
    static qint64 byteArrayToLong(const quint8* bytes);

    bool isNewConduct() const { return m_isNewConduct; }
    void setIsNewConduct(bool v) { m_isNewConduct = v; }
    bool isRunning() const { return m_isRunning; }
    void setIsRunning(bool v) { m_isRunning = v; }
    // Kept by the application only; the parser never sets it.
    bool isPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool v) { m_isPlaying = v; }
    bool isAutoStart() const { return m_isAutoStart; }
    void setIsAutoStart(bool v) { m_isAutoStart = v; }
    bool isBlueTooth() const { return m_isBlueTooth; }
    void setIsBlueTooth(bool v) { m_isBlueTooth = v; }
    bool isBreathLamp() const { return m_isBreathLamp; }
    void setIsBreathLamp(bool v) { m_isBreathLamp = v; }
    bool isEmergencyStop() const { return m_isEmergencyStop; }
    void setIsEmergencyStop(bool v) { m_isEmergencyStop = v; }
    bool isRemoteControl() const { return m_isRemoteControl; }
    void setIsRemoteControl(bool v) { m_isRemoteControl = v; }
    bool isMaster() const { return m_isMaster; }
    void setIsMaster(bool v) { m_isMaster = v; }
    bool is4GOpen() const { return m_is4GOpen; }
    void setIs4GOpen(bool v) { m_is4GOpen = v; }

    quint64 functionSet() const { return m_functionSet; }
    void setFunctionSet(quint64 v) { m_functionSet = v; }
    // Whether every bit of `functions` is in functionSet.
    bool supportsFunction(quint64 functions) const { return (m_functionSet & functions) == functions; }

    qint64 playingIndex() const { return m_playingIndex; }
    void setPlayingIndex(qint64 v) { m_playingIndex = v; }
    qint64 cutTime() const { return m_cutTime; }
    void setCutTime(qint64 v) { m_cutTime = v; }
    // 255: no list chosen on the device; -1: the reply did not carry the field.
    qint64 listIndex() const { return m_listIndex; }
    void setListIndex(qint64 v) { m_listIndex = v; }
    qint64 rotationRate() const { return m_rotationRate; }
    void setRotationRate(qint64 v) { m_rotationRate = v; }
    // Storage size in megabytes followed by "M".
    QString storage() const { return m_storage; }
    void setStorage(const QString& v) { m_storage = v; }
    qint64 light() const { return m_light; }
    void setLight(qint64 v) { m_light = v; }
    qint64 volume() const { return m_volume; }
    void setVolume(qint64 v) { m_volume = v; }
    qint64 angle() const { return m_angle; }
    void setAngle(qint64 v) { m_angle = v; }

    const KVDeviceTimer& timer() const { return m_timer; }
    KVDeviceTimer& timer() { return m_timer; }
    void setTimer(const KVDeviceTimer& v) { m_timer = v; }
    const KVDeviceVersion& version() const { return m_version; }
    KVDeviceVersion& version() { return m_version; }
    void setVersion(const KVDeviceVersion& v) { m_version = v; }

    qint64 serverIndex() const { return m_serverIndex; }
    void setServerIndex(qint64 v) { m_serverIndex = v; }
    // Entry serverIndex of serverList, or the first entry when the index is outside it.
    QString serverDomain() const;
    // The cloud server hosts the device may use, in the order main, Singapore, Europe.
    static QStringList serverList();

    // 0 off, 1 on, 2 (device specific); hotspotNotReported when the reply had no valid value.
    quint64 hotspotStatus() const { return m_hotspotStatus; }
    void setHotspotStatus(quint64 v) { m_hotspotStatus = v; }

    QString description() const;

    bool operator==(const KVDeviceStatus&) const = default;

private:
    bool m_isNewConduct = false;
    bool m_isRunning = false;
    bool m_isPlaying = false;
    bool m_isAutoStart = false;
    bool m_isBlueTooth = false;
    bool m_isBreathLamp = false;
    bool m_isEmergencyStop = false;
    bool m_isRemoteControl = false;
    bool m_isMaster = false;
    bool m_is4GOpen = false;
    quint64 m_functionSet = 0;
    qint64 m_playingIndex = 0;
    qint64 m_cutTime = 0;
    qint64 m_listIndex = 0;
    qint64 m_rotationRate = 0;
    QString m_storage = QStringLiteral("0M");
    qint64 m_light = 0;
    qint64 m_volume = 0;
    qint64 m_angle = 0;
    KVDeviceTimer m_timer;
    KVDeviceVersion m_version;
    qint64 m_serverIndex = 0;
    quint64 m_hotspotStatus = 0;
};
