#pragma once
// A Wi-Fi layer without hardware, for tests and for screens shown in the gallery: it
// answers what it was given and records every join.

#include "Util/WifiBackend.h"

#include <QList>

namespace korvane {

class FakeWifiBackend : public WifiBackend {
public:
    struct JoinRequest {
        QString ssid;
        QString psk;
    };

    FakeWifiBackend(QString current = {}, QStringList scan = {})
        : m_current(std::move(current)), m_scan(std::move(scan))
    {
    }

    void setCurrentSsid(const QString& ssid) { m_current = ssid; }
    // The raw scan, duplicates and empty names included, as a driver would report it.
    void setScan(const QStringList& scan) { m_scan = scan; }
    // The error the next joins report; empty means joins succeed.
    void setJoinError(const QString& error) { m_joinError = error; }
    const QList<JoinRequest>& joins() const { return m_joins; }

    QString currentSsid() override { return m_current; }

    QStringList cachedScan() override
    {
        QStringList names;
        for (const QString& name : std::as_const(m_scan)) {
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
        return names;
    }

    bool join(const QString& ssid, const QString& psk, QString* error) override
    {
        m_joins.append({ssid, psk});
        if (!m_joinError.isEmpty()) {
            if (error)
                *error = m_joinError;
            return false;
        }
        m_current = ssid;
        return true;
    }

private:
    QString m_current;
    QStringList m_scan;
    QString m_joinError;
    QList<JoinRequest> m_joins;
};

} // namespace korvane
