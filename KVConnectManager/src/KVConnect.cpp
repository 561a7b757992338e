/*
 * Picks the pooled sockets of a given union member, fetched in network mode, or the main pair when
 * the device is null. Record and status are looked up through the instruction socket. Asking for
 * them therefore makes that socket, and a member's pool entry, when there is none yet.
 */
#include "KVConnectManager/KVConnect.h"

std::shared_ptr<KVInsSocket> KVConnect::insSocket(const std::shared_ptr<NetworkingDevice>& device)
{
    KVConnectManager* manager = connectManager();
    return device ? manager->fetchInsSocketWithDevice(device, KVDevice::modeNetwork) : manager->insSocket();
}

std::shared_ptr<KVFileSocket> KVConnect::fileSocket(const std::shared_ptr<NetworkingDevice>& device)
{
    KVConnectManager* manager = connectManager();
    return device ? manager->fetchFileSocketWithDevice(device, KVDevice::modeNetwork) : manager->fileSocket();
}

std::shared_ptr<KVDevice> KVConnect::currentDevice(const std::shared_ptr<NetworkingDevice>& device)
{
    return connectManager()->fetchDeviceFor(insSocket(device).get());
}

std::optional<KVDeviceStatus> KVConnect::currentDeviceStatus(const std::shared_ptr<NetworkingDevice>& device)
{
    const auto record = currentDevice(device);
    return record ? record->statusIfPresent() : std::nullopt;
}
