// Status reply parser (query 10): any bytes, including truncated and garbled replies.

#include "FuzzCheck.h"

#include "KVDevice/KVDevice.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("korvane.device=false");
    const QByteArrayView reply(data, qsizetype(size));
    const qsizetype length = reply.size();

    KVDeviceStatus s;
    const ReplyParse result = s.updateConfig(reply);
    FUZZ_CHECK(!(s.functionSet() & 0x10000));
    if (result != ReplyParse::Ok) {
        // Nothing of a refused reply is taken.
        FUZZ_CHECK(s == KVDeviceStatus());
        FUZZ_CHECK(length < 20 || result == ReplyParse::BadPrefix);
    } else {
        FUZZ_CHECK(length >= 20);
        FUZZ_CHECK(s.listIndex() >= -1 && s.listIndex() <= 255);
        FUZZ_CHECK(s.hotspotStatus() <= 2 || s.hotspotStatus() == KVDeviceStatus::hotspotNotReported);
        FUZZ_CHECK(bool(s.functionSet() & KVDeviceStatus::FunctionAngle) == (length >= 38));
        FUZZ_CHECK(s.version().isExist() == (length >= 46));
        FUZZ_CHECK(s.functionSet() < 0x200000);
        FUZZ_CHECK(s.storage().endsWith(QLatin1Char('M')));
        FUZZ_CHECK(!s.serverDomain().isEmpty());
    }

    // The device record takes a good reply whole and keeps its previous status otherwise.
    static KVDevice device;
    const std::optional<KVDeviceStatus> before = device.statusIfPresent();
    FUZZ_CHECK(device.configStatusWithData(reply) == result);
    if (result == ReplyParse::Ok)
        FUZZ_CHECK(device.status() == s);
    else
        FUZZ_CHECK(device.statusIfPresent() == before);
    return 0;
}
