// The union store reader and writer: any bytes the file might hold.

#include "FuzzCheck.h"

#include "Modules/Union/Model/UnionDataUtil.h"

#include <QStringDecoder>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("korvane.union=false");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (decoder.hasError())
        return 0;

    const auto read = UnionDataUtil::parseStoreText(text, QStringLiteral("/store"));
    bool writable = true;
    for (const auto& data : read.list) {
        FUZZ_CHECK(data->row() >= 1 && data->colomn() >= 1);
        FUZZ_CHECK(data->row() * data->colomn() <= UnionDataUtil::kMaxCells);
        FUZZ_CHECK(data->devices().size() <= data->row());
        for (const auto& device : data->allDevices()) {
            const auto [r, c] = data->position(device);
            FUZZ_CHECK(r >= 1 && r <= data->row() && c >= 1 && c <= data->colomn());
            // Every member has a full default mask.
            const auto mask = data->maskInstructions(device);
            FUZZ_CHECK(mask.size() == 3 || mask.size() == 11);
        }
        writable = writable && UnionDataUtil::refusal(*data).isEmpty();
    }
    // A rewrite that changes nothing is recognised as such.
    const QString once = UnionDataUtil::listText(read.list);
    if (!read.lossy)
        FUZZ_CHECK(once.split(QLatin1Char('\n')).size() <= text.split(QLatin1Char('\n')).size());
    if (!writable)
        return 0;

    // After one save, reading and saving again gives the same bytes.
    const auto again = UnionDataUtil::parseStoreText(once, QStringLiteral("/store"));
    FUZZ_CHECK(again.list.size() == read.list.size());
    FUZZ_CHECK(!again.lossy);
    FUZZ_CHECK(UnionDataUtil::listText(again.list) == once);
    for (qsizetype i = 0; i < again.list.size(); ++i)
        FUZZ_CHECK(again.list.at(i)->index() == i);
    return 0;
}
