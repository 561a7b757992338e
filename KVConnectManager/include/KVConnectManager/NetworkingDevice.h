#pragma once

#include <QMutex>
#include <QString>

#include <memory>

// A device found on the local network by the discovery search: its name (the device's
// Wi-Fi name, corp_model_serial) and address, and what its model token says about how
// files are converted for it (picture resolution, transfer rate, display diameter).
//
// Held by std::shared_ptr: the connect screen and the union screens keep one per search
// result, and the screens that serve a union member carry it as their `device`. Two
// records of the same device are different objects; there is no equality of its own.
//
// Thread safety: the union screens write `ip` and `isMaster` while their workers read the
// record, so every field is read and written under the record's own lock.
class NetworkingDevice {
public:
    // initWithName:ip: stores both, then derives the conversion settings (calc).
    static std::shared_ptr<NetworkingDevice> initWithName(const QString& name, const QString& ip);

    NetworkingDevice(const NetworkingDevice&) = delete;
    NetworkingDevice& operator=(const NetworkingDevice&) = delete;

    // Derives resolution, rate and diameter from the model token of the name (the second
    // "_"-separated part, compared in lower case); an unknown token or a name without "_"
    // gives "512", "1M" and 720.
    void calc();

    bool isMaster() const;
    void setIsMaster(bool isMaster);
    QString name() const;
    void setName(const QString& name);
    QString ip() const;
    void setIp(const QString& ip);
    QString rate() const;
    void setRate(const QString& rate);
    QString resolution() const;
    void setResolution(const QString& resolution);
    qint64 diameter() const;
    void setDiameter(qint64 diameter);

    // "NetworkingDevice name:… ip:…" for logs.
    QString description() const;

private:
    NetworkingDevice() = default;

    mutable QMutex m_mutex;
    bool m_isMaster = false;
    QString m_name;
    QString m_ip;
    QString m_rate;
    QString m_resolution;
    qint64 m_diameter = 0;
};

// An object that may serve a union member: its `device` is the member's discovered device,
// or null when it serves the connected device. The connection accessors (KVConnect.h) give
// such an object that member's pooled sockets.
class MultyConnectProtocol {
public:
    virtual ~MultyConnectProtocol() = default;
    virtual std::shared_ptr<NetworkingDevice> device() const = 0;
};
