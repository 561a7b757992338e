// The update feed reader: any bytes the feed's server (or whoever answers in its place)
// may send.

#include "FuzzCheck.h"

#include "Modules/Update/Model/UpdateFeed.h"

#include <cstdint>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<updatefeed::Item> item = updatefeed::newestItem(bytes);
    if (item) {
        // Only an item with a readable version is ever chosen, and it always has a text
        // to show.
        FUZZ_CHECK(!item->version.isEmpty());
        FUZZ_CHECK(!item->shortVersion.isEmpty());
        FUZZ_CHECK(!updatefeed::isNewer(item->version, item->version));
    }

    // The comparison of two texts the feed may hold: never both newer than each other.
    const qsizetype half = bytes.size() / 2;
    const QString a = QString::fromUtf8(bytes.left(half));
    const QString b = QString::fromUtf8(bytes.mid(half));
    FUZZ_CHECK(!(updatefeed::isNewer(a, b) && updatefeed::isNewer(b, a)));
    FUZZ_CHECK(!updatefeed::isNewer(a, a));
    return 0;
}
