#pragma once
// Device discovery over UDP: a probe goes out at the start and every second while a
// search runs; every device answers with its name and address.

#include <KVSocket/KVTypes.h>

#include <QHostAddress>

namespace kv {
constexpr quint16 kDiscoveryPort = 8009;
}

class KVUdpSocket {
public:
    virtual ~KVUdpSocket() = default;

    // The process's discovery socket. setShared replaces it (screen tests put a scripted
    // fake in its place; nullptr releases it at quit).
    static std::shared_ptr<KVUdpSocket> shared();
    static void setShared(std::shared_ptr<KVUdpSocket> socket);
    // A discovery socket of its own (tests run several side by side).
    static std::shared_ptr<KVUdpSocket> create();

    // Searches for a duration in seconds; the completion runs once at the end, on the
    // discovery thread, with the devices in the order they answered.
    virtual void searchDevicesWithDuration(double seconds, KVSearchCompletion completion) = 0;
    // The stream handler runs once per newly found device. A duration beyond 24 hours
    // means "until stopped".
    virtual void continuesSearchWithDuration(double seconds, KVSearchStream stream,
                                             KVSearchCompletion completion) = 0;
    // Ends the running search: no handler call starts after this returns and the
    // completion is not called; results() keeps what was found.
    virtual void stopSearch() = 0;
    // The devices of the last finished search.
    virtual QList<KVDeviceEntry> results() const = 0;

    // Settings of the layer (the application keeps the defaults): the port probes go to,
    // and the addresses they go to. Empty targets: 255.255.255.255, the broadcast address
    // of every interface that can broadcast, and 127.0.0.1.
    virtual void setDiscoveryPort(quint16 port) = 0;
    virtual void setDiscoveryTargets(const QList<QHostAddress>& targets) = 0;
};
