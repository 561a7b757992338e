/*
 * Holds the window-free rules of a play list: reading its text into rows, comparing rows with
 * stored entries, and working out row positions for drops and for stepping. Parsing is left to
 * KVDeviceFile, whose entries become rows by their "name", "size" and "times" keys.
 */
#include "Modules/Playlist/Model/PlaylistRules.h"

#include <limits>

namespace korvane {

QList<KVQFileInfo> rowsFromEntries(const QList<QVariantMap>& entries)
{
    QList<KVQFileInfo> rows;
    rows.reserve(entries.size());
    for (const QVariantMap& entry : entries)
        rows.append(KVQFileInfo(entry.value(QStringLiteral("name")).toString(),
                                entry.value(QStringLiteral("size")).toString(),
                                entry.value(QStringLiteral("times")).toString()));
    return rows;
}

QList<KVQFileInfo> analyzeListString(const QString& text)
{
    KVDeviceFile file;
    file.updateContent(text);
    return rowsFromEntries(file.list());
}

bool checkContentChanged(const QList<KVQFileInfo>& rows, const QList<QVariantMap>& entries)
{
    // Equal sizes are also what makes entries.at(i) valid in the loop.
    if (rows.size() != entries.size())
        return true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantMap& entry = entries.at(i);
        if (rows.at(i).fileName != entry.value(QStringLiteral("name")).toString())
            return true;
        // Counts are compared as numbers, so "01" equals "1", and text that is no number counts as
        // 0. A different size alone is not a change.
        if (rows.at(i).fileTimes.toLongLong() != entry.value(QStringLiteral("times")).toString().toLongLong())
            return true;
    }
    return false;
}

std::optional<int> dropTarget(int from, int dropRow, int rowCount)
{
    if (from < 0 || from >= rowCount || dropRow < 0 || dropRow > rowCount)
        return std::nullopt;
    // Taking the row out moves later gaps up by one: row 1 dropped at gap 4 lands at 3. Gaps 1 and
    // 2 both give 1, which is no move.
    const int target = from < dropRow ? dropRow - 1 : dropRow;
    if (target == from)
        return std::nullopt;
    return target;
}

namespace {

std::optional<int> neighbour(qint64 p, int c, int step)
{
    // Only -1 means no row; other negative positions are wrapped into the list below.
    if (c <= 0 || p == -1)
        return std::nullopt;
    // In C++ the remainder keeps the sign of p, hence the added c: -3 of 5 rows becomes 2. The
    // step wraps likewise, so the row before 0 is 4.
    const qint64 inside = ((p % c) + c) % c;
    return int(((inside + step) % c + c) % c);
}

} // namespace

std::optional<int> previousRow(qint64 p, int c)
{
    return neighbour(p, c, -1);
}

std::optional<int> nextRow(qint64 p, int c)
{
    return neighbour(p, c, 1);
}

bool fitsInstructionValue(qint64 row)
{
    // Negative values down to -32768 pass too, so a caller with an index must rule those out
    // itself.
    return row >= std::numeric_limits<qint16>::min() && row <= std::numeric_limits<qint16>::max();
}

} // namespace korvane
