#pragma once
// The text store of all unions ("unionList.txt"): one block per union in list order, each
// a header line "name,row,colomn,isTop[,master]" and one line per grid row of cells
// "name,ip" joined by "#" (an empty cell is ","). UTF-8, LF line ends, no escaping, the
// file's very last line feed removed, an empty list written as 0 bytes; a file to which
// the first union was appended begins with one empty line.
//
// Reading never fails: a missing file is an empty list, and so is a file that cannot be
// read (I/O error, invalid UTF-8), which the result says so the screen can tell the
// operator. Damaged text is read as far as it goes; the result says when rewriting it
// would change or drop lines.
//
// Every write goes through am::writeFile: a failed write leaves the old file as it was and
// posts nothing; a successful one posts "LocalUnionDataUpdated" with {"url": the file as
// a QUrl} on am::NotificationCenter::defaultCenter(), on the writing thread. The writer
// refuses only unions that would not read back as themselves (a text holding what the
// reader splits it at, a count below 1, a grid device without a name or an address): a
// name with "#" ("Hall #1") is stored as it is. Before it replaces a store
// that could not be read or that it could not read completely, it keeps the old file
// aside (am::keepAside: "<file>.unreadable", ".1", ...).
//
// Not locked: the screens use the store on the GUI thread.

#include "Modules/Union/Model/UnionData.h"

#include <QList>
#include <QString>

#include <memory>

namespace UnionDataUtil {

inline constexpr char kFileName[] = "unionList.txt";
inline constexpr char kUpdatedNotification[] = "LocalUnionDataUpdated";
// Unions above this many cells are refused by the reader and the writer (a damaged count
// would otherwise make millions of cells).
inline constexpr qint64 kMaxCells = 10000;

struct ReadResult {
    enum class State { missing, read, unreadable };
    State state = State::missing;
    QList<std::shared_ptr<UnionData>> list;
    // The text as read (empty unless read).
    QString text;
    // Rewriting the list would drop or change lines of the text (blank lines aside).
    bool lossy = false;
    // Why the file could not be read.
    QString error;
};

struct WriteResult {
    bool ok = false;
    // The writer refused the union(s): nothing was touched.
    bool refused = false;
    // Why the write failed or was refused (for the log; not shown as it stands).
    QString error;
    // Where an unreadable or incompletely read store was kept before it was replaced.
    QString keptAside;

    explicit operator bool() const { return ok; }
};

// Reads the store text; `url` is what the unions carry as their url.
ReadResult parseStoreText(const QString& text, const QString& url);
// The file text of a list: the blocks joined, the last line feed removed.
QString listText(const QList<std::shared_ptr<UnionData>>& list);
// Whether a union's or its master's name reads back as itself from its header line: no
// "," and no line feed. The union editor takes names by the same rule.
bool isStorableName(const QString& name);
// Whether a grid device's name or address reads back as itself from its "#"-joined cell:
// no ",", "#" or line feed.
bool isStorableCellText(const QString& text);
// Why the writer refuses the union; empty when it writes it.
QString refusal(const UnionData& data);

ReadResult readLocalData(const QString& url);
// The unions of the store; empty for a missing or unreadable file.
QList<std::shared_ptr<UnionData>> fetchLocalDataList(const QString& url);
// Replaces the store by the list.
WriteResult saveLocalDataList(const QList<std::shared_ptr<UnionData>>& list, const QString& url);
// Adds the union's block at the end of the store.
WriteResult appendLocalData(const std::shared_ptr<UnionData>& data, const QString& url);
// Replaces the block at the union's index when 0 <= index < count, else appends.
WriteResult updateLocalData(const std::shared_ptr<UnionData>& data, const QString& url);

} // namespace UnionDataUtil
