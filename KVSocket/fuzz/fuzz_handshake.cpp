// HELLO, AUTH and the AUTH reply: any JSON-ish bytes.

#include "FuzzAbort.h"

#include "KVSocket/KVWire.h"

#include <cstdint>

using namespace kv::wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto hello = parseHello(input)) {
        KV_FUZZ_REQUIRE(hello->nonce.size() == kNonceBytes);
        KV_FUZZ_REQUIRE(hello->role == QLatin1String("ins") || hello->role == QLatin1String("file"));
        KV_FUZZ_REQUIRE(hello->name.size() <= 64);
        const auto again = parseHello(makeHello(*hello));
        KV_FUZZ_REQUIRE(again && again->nonce == hello->nonce && again->name == hello->name &&
                        again->authRequired == hello->authRequired);
    }
    if (const auto auth = parseAuth(input)) {
        KV_FUZZ_REQUIRE(auth->cnonce.size() == kNonceBytes);
        KV_FUZZ_REQUIRE(auth->mac.isEmpty() || auth->mac.size() == 32);
        const auto again = parseAuth(makeAuth(*auth));
        KV_FUZZ_REQUIRE(again && again->cnonce == auth->cnonce && again->mac == auth->mac);
    }
    if (const auto mac = parseAuthReply(input))
        KV_FUZZ_REQUIRE(mac->size() == 32);
    return 0;
}
