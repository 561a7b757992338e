#pragma once

#include <QString>

// The device's daily switch-on / switch-off timer, as the status reply reports it.
class KVDeviceTimer {
public:
    KVDeviceTimer() = default;

    bool isOn() const { return m_isOn; }
    void setIsOn(bool on) { m_isOn = on; }
    // "HH:mm:ss"; null when the device sent a text that is not valid UTF-8.
    QString openTime() const { return m_openTime; }
    void setOpenTime(const QString& time) { m_openTime = time; }
    QString closeTime() const { return m_closeTime; }
    void setCloseTime(const QString& time) { m_closeTime = time; }

    QString description() const;

    bool operator==(const KVDeviceTimer&) const = default;

private:
    bool m_isOn = false;
    QString m_openTime = QStringLiteral("00:00:00");
    QString m_closeTime = QStringLiteral("00:00:00");
};
