// Mask reply parser (query 46): any bytes, including truncated and garbled replies.

#include "FuzzCheck.h"

#include "KVDevice/KVDevice.h"

#include <cstdint>

// Parses the bytes into a fresh mask and checks it, then passes the same bytes through a KVDevice,
// which must reach the same verdict.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("korvane.device=false");
    const QByteArrayView reply(data, qsizetype(size));

    KVDeviceMask m;
    const ReplyParse result = m.configWithData(reply);
    if (result != ReplyParse::Ok) {
        // A refused reply must leave the mask at its initial values, with no field half taken.
        FUZZ_CHECK(m == KVDeviceMask());
    } else {
        FUZZ_CHECK(reply.size() >= 27);
        FUZZ_CHECK(m.mode() >= 0 && m.mode() <= 3);
        FUZZ_CHECK(m.innerDistance() >= 0 && m.innerDistance() <= 360);
        FUZZ_CHECK(m.horizontalDistance() >= -128 && m.horizontalDistance() <= 127);
        FUZZ_CHECK(m.verticalDistance() >= -128 && m.verticalDistance() <= 127);
        for (qint64 d = 1; d <= 4; ++d) {
            const QVariantMap district = m.settingsAtDistrict(d);
            const qint64 angle = district.value(QStringLiteral("angle")).toLongLong();
            const qint64 distance = district.value(QStringLiteral("distance")).toLongLong();
            // Every stored value is one the device accepts when it is sent back.
            FUZZ_CHECK(angle >= -512 && angle <= 512);
            FUZZ_CHECK(distance >= 360 && distance <= 800);
            // The cast keeps only 16 bits, so an angle must survive the way to its raw form and
            // back within that width.
            FUZZ_CHECK(KVDeviceMask::angleFromRaw(d, quint16(KVDeviceMask::rawFromAngle(d, angle))) == angle);
        }
    }

    // Static, so it carries its mask from one input to the next: "before" may stem from an earlier
    // accepted reply, which a refused one must not disturb.
    static KVDevice device;
    const KVDeviceMask before = device.mask();
    FUZZ_CHECK(device.configMaskWithData(reply) == result);
    FUZZ_CHECK(device.mask() == (result == ReplyParse::Ok ? m : before));
    return 0;
}
