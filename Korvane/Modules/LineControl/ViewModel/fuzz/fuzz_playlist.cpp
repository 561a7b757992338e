// The play-list file reader: any bytes a damaged or hand-edited file may hold.

#include "FuzzCheck.h"

#include "LineControlPlayItem.h"

#include <cstdint>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const linecontrol::PlaylistDecoding decoding = linecontrol::decodePlaylist(bytes);
    FUZZ_CHECK(decoding.list.has_value() == decoding.error.isEmpty());
    if (!decoding.list)
        return 0;
    const LineControlPlaylist& list = *decoding.list;
    for (const LineControlPlayItem& item : list)
        FUZZ_CHECK(linecontrol::isAcceptedFileUrl(item.url));

    // What was read is written so that reading it again gives the same list.
    const linecontrol::PlaylistDecoding again = linecontrol::decodePlaylist(linecontrol::encodePlaylist(list));
    FUZZ_CHECK(again.list.has_value());
    FUZZ_CHECK(*again.list == list);

    // Playback rows chosen for the list never leave it.
    const qint64 count = list.size();
    const qint64 start = linecontrol::startIndex(list);
    FUZZ_CHECK(count == 0 ? start == -1 : start >= 0 && start < count);
    for (qint64 row = 0; row < count && row < 64; ++row) {
        for (const qint64 played : {qint64(0), qint64(1), std::numeric_limits<qint64>::max()}) {
            const qint64 next = linecontrol::nextIndex(row, list.at(row), played, list);
            FUZZ_CHECK(next >= 0 && next < count);
        }
        const qint64 previous = linecontrol::previousIndex(row, list.at(row), list);
        FUZZ_CHECK(previous >= 0 && previous < count);
        FUZZ_CHECK(linecontrol::sortItem(list, row % 2 == 0, row).size() == count);
        FUZZ_CHECK(linecontrol::deleteItem(list, row).size() == count - 1);
    }
    return 0;
}
