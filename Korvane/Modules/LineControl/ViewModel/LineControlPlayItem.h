#pragma once
// One entry of the line-control play list, the list operations the view model applies to
// it, and the play-list file "line_control_playlist.json" in the cache folder.
//
// An entry stands for a local picture or video that the preview shows (`url`) and for the
// device's own file number that is sent with it (`index`). The row of an entry (its place
// in the list) is not its index: rows change when entries move, indexes only when an
// entry is edited.
//
// Every operation here is a plain function of its arguments: no file is touched except by
// loadPlaylist/savePlaylist, and none needs a window.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace korvane {

struct LineControlPlayItem {
    QUrl url;              // the local file the preview shows; never changed after creation
    qint64 index = 0;      // the device's file number (only 0 to 255 reach the device)
    qint64 repeatCount = 1; // n > 0: played n times; 0: until next; < 0: skipped
    bool isEnabled = true;

    // Enabled and not skipped by a negative count.
    bool isPlayable() const { return isEnabled && repeatCount >= 0; }

    friend bool operator==(const LineControlPlayItem&, const LineControlPlayItem&) = default;
};

using LineControlPlaylist = QList<LineControlPlayItem>;

namespace linecontrol {

// New entries: u(i) gets index i (replace) or n + i after n entries (append), count 1,
// enabled. The URLs are taken as they come.
LineControlPlaylist replaceItems(const QList<QUrl>& urls);
LineControlPlaylist appendItems(const QList<QUrl>& urls, const LineControlPlaylist& list);
// Row operations; an out-of-range row gives the list unchanged.
LineControlPlaylist deleteItem(const LineControlPlaylist& list, qint64 row);
LineControlPlaylist updateItem(const LineControlPlaylist& list, qint64 row, const LineControlPlayItem& item);
// Moves a row one place up or down, wrapping at both ends: rows r and r -/+ 1 exchange
// places (the first row up exchanges with the last). A one-row list stays as it is.
LineControlPlaylist sortItem(const LineControlPlaylist& list, bool isUp, qint64 row);
// The row that `row` exchanges with in sortItem; -1 when the list does not change.
qint64 sortTarget(qsizetype count, bool isUp, qint64 row);

// The play-list file: "line_control_playlist.json" directly in the cache folder.
QString playlistFileName();
QString playlistFilePath();

// The file's content: a JSON array of {"url", "index", "repeatCount", "isEnabled"}.
QByteArray encodePlaylist(const LineControlPlaylist& list);

// A read of the file's content: the list, or why the whole content was refused. Members
// may come in any order and other members are ignored; a missing member, a wrong type,
// an index or count that is no whole number within 64 bits, or a url that is not an
// absolute local file refuses the whole content.
struct PlaylistDecoding {
    std::optional<LineControlPlaylist> list;
    QString error; // set when list is empty
};
PlaylistDecoding decodePlaylist(const QByteArray& bytes);
// Whether a url may stand in the list: a file: URL with an absolute local path.
bool isAcceptedFileUrl(const QUrl& url);

// The largest play-list file that is read (a list of thousands of entries stays far
// below it); a larger one is refused like a damaged one.
inline constexpr qint64 maxPlaylistFileBytes = 8 * 1024 * 1024;

// Reading the file at `path`.
struct PlaylistLoad {
    enum Status {
        loaded,  // `list` holds the file's list
        missing, // no file: nothing to change
        refused, // unreadable, larger than maxPlaylistFileBytes or refused: the file was
                 // moved aside (`keptAside`, empty when even that failed) and the reason
                 // is in `error`
    };
    Status status = missing;
    LineControlPlaylist list;
    QString error;
    QString keptAside;
};
PlaylistLoad loadPlaylist(const QString& path);

// Writes the list to `path` in one piece (the old file stays whole when the write fails).
// Returns false, with the reason in `error`, on failure.
bool savePlaylist(const LineControlPlaylist& list, const QString& path, QString* error = nullptr);

// Numbers the operator types. An optional sign and decimal digits only, within 64 bits
// (" 5", "5a", "" and "+" give none).
std::optional<qint64> wholeNumber(const QString& text);
// A 1-based entry number as the device's 0-based one: limited to 1 to 256, minus 1.
qint64 deviceIndexFromEntryNumber(qint64 number);
// An interval title such as "1.5s": every "s" removed, read as seconds, cut to whole
// milliseconds; 0 when it is no number.
qint64 intervalMilliseconds(const QString& title);

// Playback rows (the list's row numbers; -1 means none).
//
// The row to start the list at: -1 for an empty list, 0 when row 0 is playable, otherwise
// the row nextIndex gives for row 0 with count 0.
qint64 startIndex(const LineControlPlaylist& list);
// The row after `row` has played `playedTimes` times: the same row while its repeat count
// is not reached (a count of 0 repeats until playedTimes is at its largest value, which
// is what next sets), else the first playable row after it, wrapping; the same row when
// nothing is playable. -1 for a row below 0 or an empty list.
qint64 nextIndex(qint64 row, const LineControlPlayItem& item, qint64 playedTimes, const LineControlPlaylist& list);
// The first playable row before `row`, wrapping; the same row when nothing is playable.
// -1 for a row below 0 or an empty list.
qint64 previousIndex(qint64 row, const LineControlPlayItem& item, const LineControlPlaylist& list);

} // namespace linecontrol
} // namespace korvane
