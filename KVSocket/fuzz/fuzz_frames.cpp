// Frame headers and the stream reader: any bytes, cut at any point.

#include "FuzzCheck.h"

#include "KVSocket/KVWire.h"

#include <cstdint>

using namespace kv::wire;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    FrameHeader header;
    const HeaderParse first = parseHeader(input, &header);
    if (first == HeaderParse::Ok) {
        FUZZ_CHECK(header.length <= kMaxPayload);
        FUZZ_CHECK(!describe(header).isEmpty());
    }

    // The first byte says where the stream is cut in two.
    const qsizetype cut = size ? qsizetype(data[0]) % qsizetype(size) : 0;
    FrameReader reader;
    qint64 consumed = 0;
    int frames = 0;
    reader.append(input.first(cut));
    while (auto f = reader.next()) {
        FUZZ_CHECK(f->payload.size() == qsizetype(f->header.length));
        consumed += kHeaderSize + f->payload.size();
        ++frames;
    }
    reader.append(input.sliced(cut));
    while (auto f = reader.next()) {
        FUZZ_CHECK(f->payload.size() == qsizetype(f->header.length));
        consumed += kHeaderSize + f->payload.size();
        ++frames;
    }
    FUZZ_CHECK(consumed <= qint64(size));
    FUZZ_CHECK(consumed + reader.buffered() == qint64(size) || reader.hasError());
    // A stream that does not start with a valid header yields nothing.
    if (first != HeaderParse::Ok && first != HeaderParse::NeedMore)
        FUZZ_CHECK(frames == 0 && reader.hasError());
    return 0;
}
