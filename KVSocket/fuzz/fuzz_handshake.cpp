// HELLO, AUTH and the AUTH reply: any JSON-ish bytes.

#include "FuzzCheck.h"

#include "KVSocket/KVWire.h"

#include <cstdint>

using namespace kv::wire;

// All three parsers see the same input, whichever message it resembles, and a refusal by any of
// them is a valid outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto hello = parseHello(input)) {
        FUZZ_CHECK(hello->nonce.size() == kNonceBytes);
        FUZZ_CHECK(hello->role == QLatin1String("ins") || hello->role == QLatin1String("file"));
        FUZZ_CHECK(hello->name.size() <= 64);
        const auto again = parseHello(makeHello(*hello));
        // Here the rebuilt message must parse again; testing the optional first keeps a refusal
        // from being dereferenced.
        FUZZ_CHECK(again && again->nonce == hello->nonce && again->name == hello->name &&
                        again->authRequired == hello->authRequired);
    }
    if (const auto auth = parseAuth(input)) {
        FUZZ_CHECK(auth->cnonce.size() == kNonceBytes);
        // AUTH may come without a MAC, but one that is present has 32 bytes. The reply below has
        // no such exception.
        FUZZ_CHECK(auth->mac.isEmpty() || auth->mac.size() == 32);
        const auto again = parseAuth(makeAuth(*auth));
        FUZZ_CHECK(again && again->cnonce == auth->cnonce && again->mac == auth->mac);
    }
    if (const auto mac = parseAuthReply(input))
        FUZZ_CHECK(mac->size() == 32);
    return 0;
}
