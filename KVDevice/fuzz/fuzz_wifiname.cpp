// Wi-Fi name parser: any name a device (or anyone on the network) might announce.

#include "FuzzCheck.h"

#include "KVDevice/KVDevice.h"

#include <cstdint>

// Parses the name alone and through a device record, which must agree on the type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("korvane.device=false");
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const KVDeviceInfo info = KVDeviceInfo::initWithWifiName(name);
    FUZZ_CHECK(info.Id() == -1 || KVDeviceInfo::deviceTypeIDs().contains(info.Id()));
    // Id -1 stands for an unknown type; a name without an underscore must end there.
    FUZZ_CHECK(info.Id() == -1 || name.contains(QLatin1Char('_')));

    const auto device = KVDevice::initWithWifiName(name);
    FUZZ_CHECK(device->typeID() == info.Id());
    FUZZ_CHECK(device->wifiName() == name);
    // Holds for unknown types too, because unset values fall back to "512" and "1M".
    FUZZ_CHECK(!device->resolution().isEmpty() && !device->rate().isEmpty());
    FUZZ_CHECK(device->is4G() == (info.Id() == 604));
    FUZZ_CHECK(!device->typeInformation().isEmpty());
    return 0;
}
