#pragma once

#include "KVConnectManager/KVConnectManager.h"

#include <optional>

// The connection accessors every screen uses: the shared manager, an instruction socket, a
// file socket, a device record and its status.
//
// An object that serves a union member (it adopts MultyConnectProtocol and its `device`
// is set) gets that member's pooled sockets in network mode 12; any other object gets the
// current device's main sockets. Two ways to reach them:
//
//   class PlaylistScreen : public QWidget, public MultyConnectProtocol, public KVConnect {
//       ... insSocket()->sendInsWithType(insPlay, 0, ok, fail); ...
//   };
//   KVConnect::insSocket(device)   // free form: device is the member's, or null
//
// Every call for a member goes through the pool and so re-applies the member's current
// address, password and conversion settings to its socket.
class KVConnect {
public:
    virtual ~KVConnect() = default;

    static KVConnectManager* connectManager() { return KVConnectManager::sharedManager(); }

    static std::shared_ptr<KVInsSocket> insSocket(const std::shared_ptr<NetworkingDevice>& device);
    static std::shared_ptr<KVFileSocket> fileSocket(const std::shared_ptr<NetworkingDevice>& device);
    // The record behind the object's instruction socket: the member's, else the current device.
    static std::shared_ptr<KVDevice> currentDevice(const std::shared_ptr<NetworkingDevice>& device);
    // Absent until that device's first status reply.
    static std::optional<KVDeviceStatus> currentDeviceStatus(const std::shared_ptr<NetworkingDevice>& device);

    // The same for the object that adopts this class.
    std::shared_ptr<KVInsSocket> insSocket() const { return insSocket(servedDevice()); }
    std::shared_ptr<KVFileSocket> fileSocket() const { return fileSocket(servedDevice()); }
    std::shared_ptr<KVDevice> currentDevice() const { return currentDevice(servedDevice()); }
    std::optional<KVDeviceStatus> currentDeviceStatus() const { return currentDeviceStatus(servedDevice()); }

private:
    // Read on every access: a screen's member may change.
    std::shared_ptr<NetworkingDevice> servedDevice() const
    {
        const auto* member = dynamic_cast<const MultyConnectProtocol*>(this);
        return member ? member->device() : nullptr;
    }
};
