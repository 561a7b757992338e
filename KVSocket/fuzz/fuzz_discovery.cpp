// Discovery datagrams, both directions: any bytes.

#include "FuzzCheck.h"

#include "KVSocket/KVWire.h"

#include <cstdint>

using namespace kv::wire;

// Both parsers get the same bytes. A refused input passes, since the rules bind only what a parser
// accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto nonce = parseProbe(input)) {
        FUZZ_CHECK(size <= size_t(kMaxDatagram));
        FUZZ_CHECK(nonce->size() == kProbeNonceBytes);
    }
    if (const auto a = parseAnnouncement(input)) {
        FUZZ_CHECK(size <= size_t(kMaxDatagram));
        FUZZ_CHECK(isValidDeviceName(a->name));
        FUZZ_CHECK(a->nonce.size() == kProbeNonceBytes);
        const auto again = parseAnnouncement(makeAnnouncement(*a));
        // The rebuilt announcement is allowed to be refused, but if it parses, the name and nonce
        // must come back unchanged.
        FUZZ_CHECK(!again || (again->name == a->name && again->nonce == a->nonce));
    }
    return 0;
}
