#pragma once
// The computer's Wi-Fi state as the shell needs it: the network it is joined to, the
// names of the last scan (never a new scan) and joining one of those networks. The
// program talks to NetworkManager over D-Bus (NmDbusWifiBackend); tests and screens
// without Wi-Fi hardware use FakeWifiBackend.

#include <QString>
#include <QStringList>

namespace korvane {

class WifiBackend {
public:
    virtual ~WifiBackend() = default;
    // The name of the network the computer is joined to; "" when none (no Wi-Fi device,
    // not joined, or no NetworkManager).
    virtual QString currentSsid() = 0;
    // The distinct, non-empty network names of the last scan; no rescan is started.
    virtual QStringList cachedScan() = 0;
    // Joins a network of the last scan with its password. On failure returns false and
    // puts a message (never the password) in *error when given.
    virtual bool join(const QString& ssid, const QString& psk, QString* error) = 0;
};

} // namespace korvane
