#pragma once
// For the tests of the setting items and the parameter screen: a simulated device of a
// type and profile, connected as the current device with its records read, and what it
// received since.

#include "AppTestSupport.h"

#include <KVSimulator/SimDeviceState.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace settingstest {

inline const QString kPassword = QStringLiteral("12345678");

inline KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

// Reads status (10) and mask (46) of a device through a socket into its record.
inline bool queryRecords(const std::shared_ptr<KVInsSocket>& socket, KVDevice& record)
{
    kvtest::Recorder r;
    socket->sendInsWithType(insQueryStatus, 0, r.completion(QStringLiteral("status")),
                            r.completion(QStringLiteral("fail")));
    socket->sendInsWithType(insQueryMask, 0, r.completion(QStringLiteral("mask")),
                            r.completion(QStringLiteral("fail")));
    if (!r.waitCount(2))
        return false;
    for (const kvtest::Call& c : r.calls()) {
        const auto* bytes = std::get_if<QByteArray>(&c.result);
        if (c.tag == QLatin1String("fail") || !bytes)
            return false;
        if (c.tag == QLatin1String("status"))
            record.configStatusWithData(*bytes);
        else
            record.configMaskWithData(*bytes);
    }
    return true;
}

// One simulated device (or more), the first connected as the current device.
struct Rig {
    std::unique_ptr<SimHostThread> sim;

    // A device of `type` answering with `profile`; `content` is a --config device entry
    // ({"state":{...}}), applied before anything connects.
    bool start(int type = 1002, SimProfile profile = SimProfile::Full, const QString& content = QString(),
               int count = 1)
    {
        sim = kvtest::startSim(count, [&](SimHostConfig& c) {
            c.type = type;
            c.profile = profile;
        });
        if (!sim)
            return false;
        if (!content.isEmpty()) {
            const QJsonObject entry = QJsonDocument::fromJson(content.toUtf8()).object();
            bool ok = true;
            QString error;
            sim->device(0)->updateState([&](SimDeviceState& s) { ok = stateFromJson(entry, &s, &error); });
            if (!ok) {
                qWarning("bad content: %s", qPrintable(error));
                return false;
            }
        }
        apptest::pointAtSimulatedDevice(*sim, kPassword);
        manager()->device()->setMode(KVDevice::modeNetwork);
        if (kvtest::connectAndWait(*manager()->insSocket()) != socketCodeSuccess)
            return false;
        if (!queryRecords(manager()->insSocket(), *manager()->device()))
            return false;
        sim->host()->clearRequestLog();
        return true;
    }

    KVDevice& record() const { return *manager()->device(); }
    bool requery() const { return queryRecords(manager()->insSocket(), record()); }

    // What the devices received, queries left out.
    QList<SimLogEntry> sent(int device = -1) const
    {
        QList<SimLogEntry> out;
        for (const SimLogEntry& e : sim->host()->requestLog()) {
            if (e.op == insQueryStatus || e.op == insQueryMask)
                continue;
            if (device < 0 || e.device == device)
                out << e;
        }
        return out;
    }
    bool waitSent(int n, int ms = 5000) const
    {
        return kvtest::waitFor([&] { return sent().size() >= n; }, ms);
    }
    // Keeps the instruction socket busy: a status query the device answers late.
    void holdSocket(int ms = 1500)
    {
        SimOpFault slow;
        slow.delayMs = ms;
        sim->device(0)->setOpFault(insQueryStatus, slow);
        manager()->insSocket()->sendInsWithType(insQueryStatus, 0, {}, {});
        kvtest::waitFor([] { return manager()->insSocket()->currentIns() != insNone; }, 2000);
    }
    void refuse(quint16 op)
    {
        SimOpFault f;
        f.forceCode = socketCodeRefused;
        sim->device(0)->setOpFault(op, f);
    }
};

} // namespace settingstest
