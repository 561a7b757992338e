// Play-list text reader and writer: any text the device might send.

#include "FuzzCheck.h"

#include "KVDevice/KVDeviceFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quietLogs("korvane.device=false");
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    KVDeviceFile file;
    file.updateContent(text);
    // Only "no text at all" (a null pointer from the fuzzer's empty input) leaves no list.
    FUZZ_CHECK(file.hasList() == !text.isNull());
    const QString written = file.content();
    FUZZ_CHECK(!written.isNull());

    // What was read is written back so that reading it again gives the same list, byte for byte.
    KVDeviceFile again;
    again.updateContent(written);
    FUZZ_CHECK(again.list() == file.list());
    FUZZ_CHECK(again.isContainsID() == file.isContainsID());
    FUZZ_CHECK(again.content() == written);
    for (const QVariantMap& entry : file.list()) {
        const QString name = entry.value(QStringLiteral("name")).toString();
        FUZZ_CHECK(!name.contains(QLatin1Char(',')) && !name.contains(QLatin1Char(' ')));
        if (name.endsWith(QStringLiteral(".mp4")))
            FUZZ_CHECK(file.isExistFileWithName(name.chopped(4)));
    }

    // Edits with indexes taken from the input never leave the list.
    if (size >= 2) {
        const qsizetype count = file.count();
        file.exchangeItemFromIndex(qsizetype(data[0]) - 2, qsizetype(data[1]) - 2);
        file.insertItem(file.list().value(0), qsizetype(data[0]) - 2);
        file.changeItem(qsizetype(data[1]) - 2, data[0]);
        file.deleteItemAtIndexPath(qsizetype(data[0]) - 2);
        FUZZ_CHECK(file.count() == count || file.count() == count + 1);
        FUZZ_CHECK(!file.content().isNull() || count == 0);
    }
    KVDeviceFile::isSupportedFileWithName(text);
    return 0;
}
