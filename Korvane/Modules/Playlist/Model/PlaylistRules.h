#pragma once
// The play-list screens' rules that need no window: reading a list into rows, whether the
// rows differ from the device's list, where a dragged row lands, which row previous and
// next play, and the checks of a row number sent to the device.

#include "Modules/Playlist/KVQFileInfo.h"

#include <KVDevice/KVDeviceFile.h>

#include <QList>
#include <QVariantMap>

#include <optional>

namespace korvane {

// The rows of the device's list entries, in order (name, size, times; an id is dropped).
QList<KVQFileInfo> rowsFromEntries(const QList<QVariantMap>& entries);
// The rows of a list text, read exactly as KVDeviceFile reads it, so that the rows and the
// device file list never differ by a line one keeps and the other drops.
QList<KVQFileInfo> analyzeListString(const QString& text);

// checkContentChanged: the rows differ from the device's entries by count, by a name or by
// a play count compared as integers ("03" equals "3"). Sizes are not compared.
bool checkContentChanged(const QList<KVQFileInfo>& rows, const QList<QVariantMap>& entries);

// Where a row dragged from `from` lands when dropped above row `dropRow` (dropRow may be
// the row count: below the last row): dropRow - 1 when from < dropRow, else dropRow. None
// when nothing moves or an index lies outside the rows.
std::optional<int> dropTarget(int from, int dropRow, int rowCount);

// The row previous and next play, with p the playing index and c the row count: none
// without rows or while nothing plays (p = -1); otherwise the neighbour inside the rows,
// wrapping around (a p outside the rows is taken modulo c).
std::optional<int> previousRow(qint64 p, int c);
std::optional<int> nextRow(qint64 p, int c);

// Whether a row number fits the signed 16-bit value of an instruction.
bool fitsInstructionValue(qint64 row);

} // namespace korvane
