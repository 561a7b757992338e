// Answers the client reads: Bluetooth list, file information, list index, JSON answers
// and the play-list and video-list texts.

#include "FuzzCheck.h"

#include "KVSocket/KVWire.h"

#include <QString>

#include <cstdint>

using namespace kv::wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    if (const auto list = parseBluetoothList(input)) {
        for (const auto& entry : *list) {
            FUZZ_CHECK(entry.contains(QStringLiteral("address")));
            FUZZ_CHECK(entry.size() <= 2);
        }
    }
    if (const auto info = parseFileInformation(input))
        FUZZ_CHECK(info->size() == 3);
    if (const auto n = parseInt16(input))
        FUZZ_CHECK(size == 2 && int16Bytes(*n) == input.toByteArray());
    if (const auto o = parseObject(input))
        FUZZ_CHECK(parseObject(toJson(*o)).has_value());
    // Texts are handed on as they are; decoding never reads past the end.
    const QString text = QString::fromUtf8(input);
    FUZZ_CHECK(text.size() <= qsizetype(size));
    return 0;
}
