// Discovery datagrams, both directions: any bytes.

#include "FuzzAbort.h"

#include "KVSocket/KVWire.h"

#include <cstdint>

using namespace kv::wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto nonce = parseProbe(input)) {
        KV_FUZZ_REQUIRE(size <= size_t(kMaxDatagram));
        KV_FUZZ_REQUIRE(nonce->size() == kProbeNonceBytes);
    }
    if (const auto a = parseAnnouncement(input)) {
        KV_FUZZ_REQUIRE(size <= size_t(kMaxDatagram));
        KV_FUZZ_REQUIRE(isValidDeviceName(a->name));
        KV_FUZZ_REQUIRE(a->nonce.size() == kProbeNonceBytes);
        const auto again = parseAnnouncement(makeAnnouncement(*a));
        KV_FUZZ_REQUIRE(!again || (again->name == a->name && again->nonce == a->nonce));
    }
    return 0;
}
