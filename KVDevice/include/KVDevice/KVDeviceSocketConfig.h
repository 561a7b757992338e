#pragma once

#include <QString>

// Network settings that belong to a device type: the device's address on its own access
// point, the four ports, the time-outs, and the picture resolution and rate that uploads
// are converted to.
class KVDeviceSocketConfig {
public:
    // initWithDeviceType: the defaults, then the type's row unless the type is -1.
    explicit KVDeviceSocketConfig(qint64 typeID = -1);
    static KVDeviceSocketConfig initWithDeviceType(qint64 typeID) { return KVDeviceSocketConfig(typeID); }

    // Ports 8000..8003, time-outs 2/10/3 s, empty address; resolution and rate untouched.
    void defaultConfigs();
    // Applies the type's address, resolution and rate; an unknown type changes nothing.
    void configWithType(qint64 typeID);
    // Device family number of a type: 2, 1, or 0 for an unknown type.
    static qint64 osForType(qint64 typeID);

    qint64 typeID() const { return m_typeID; }
    void setTypeID(qint64 v) { m_typeID = v; }
    QString IP() const { return m_IP; }
    void setIP(const QString& v) { m_IP = v; }
    qint64 noSafeInsPort() const { return m_noSafeInsPort; }
    void setNoSafeInsPort(qint64 v) { m_noSafeInsPort = v; }
    qint64 safeInsPort() const { return m_safeInsPort; }
    void setSafeInsPort(qint64 v) { m_safeInsPort = v; }
    qint64 noSafeFilePort() const { return m_noSafeFilePort; }
    void setNoSafeFilePort(qint64 v) { m_noSafeFilePort = v; }
    qint64 safeFilePort() const { return m_safeFilePort; }
    void setSafeFilePort(qint64 v) { m_safeFilePort = v; }
    qint64 connectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(qint64 v) { m_connectTimeout = v; }
    qint64 writeTimeout() const { return m_writeTimeout; }
    void setWriteTimeout(qint64 v) { m_writeTimeout = v; }
    qint64 readTimeout() const { return m_readTimeout; }
    void setReadTimeout(qint64 v) { m_readTimeout = v; }
    // Null while unset.
    QString resolution() const { return m_resolution; }
    void setResolution(const QString& v) { m_resolution = v; }
    QString rate() const { return m_rate; }
    void setRate(const QString& v) { m_rate = v; }

    QString description() const;

    bool operator==(const KVDeviceSocketConfig&) const = default;

private:
    qint64 m_typeID = -1;
    QString m_IP = QStringLiteral("");
    qint64 m_noSafeInsPort = 8000;
    qint64 m_safeInsPort = 8001;
    qint64 m_noSafeFilePort = 8002;
    qint64 m_safeFilePort = 8003;
    qint64 m_connectTimeout = 2;
    qint64 m_writeTimeout = 10;
    qint64 m_readTimeout = 3;
    QString m_resolution;
    QString m_rate;
};
