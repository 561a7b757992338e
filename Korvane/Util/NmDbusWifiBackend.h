#pragma once
// The Wi-Fi layer over NetworkManager's D-Bus interface (service
// "org.freedesktop.NetworkManager" on the system bus). Every call has a short time-out so
// the interface never hangs; without NetworkManager or a bus the answers are "" / empty
// / false. The password of a join travels inside the D-Bus message, never on a command
// line, and is never logged.

#include "Util/WifiBackend.h"

#include <QDBusConnection>

namespace korvane {

class NmDbusWifiBackend : public WifiBackend {
public:
    // Time-out of one D-Bus call.
    static constexpr int kCallTimeoutMs = 2000;

    explicit NmDbusWifiBackend(QDBusConnection bus = QDBusConnection::systemBus());

    QString currentSsid() override;
    QStringList cachedScan() override;
    bool join(const QString& ssid, const QString& psk, QString* error) override;

private:
    struct AccessPoint {
        QString devicePath;
        QString path;
        QString ssid;
    };
    QStringList wifiDevices() const;
    QList<AccessPoint> accessPoints() const;

    QDBusConnection m_bus;
};

} // namespace korvane
