#pragma once
// The decoded answer of a union master to the Wi-Fi synchronisation query: which member
// devices it keeps in step. Read from outside bytes without trust: a missing key or a
// value of the wrong type refuses the whole answer.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct WifiSyncModel {
    struct Slave {
        QString sn; // the member device's name
        QString ip;
        qint64 status = 0; // 1: synchronised

        friend bool operator==(const Slave&, const Slave&) = default;
    };

    qint64 type = 0;
    qint64 status = 1; // always 1; the answer's own "status" is not read
    std::optional<QList<Slave>> slaveList;

    WifiSyncModel() = default;
    WifiSyncModel(qint64 type, std::optional<QList<Slave>> slaveList)
        : type(type), slaveList(std::move(slaveList))
    {
    }

    // "type" (integer) required; "slaveList" optional (null counts as absent), an array of
    // objects each with "sn", "ip" (text) and "status" (integer). Other keys are ignored.
    static std::optional<WifiSyncModel> decode(const QByteArray& bytes);

    friend bool operator==(const WifiSyncModel&, const WifiSyncModel&) = default;
};
