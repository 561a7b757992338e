#pragma once
// Keeping a damaged file for later inspection before a store starts over.
//
//   if (!parsed)
//       am::keepAside(path);   // "list.json" -> "list.json.unreadable" (or ".unreadable.1", ...)

#include <QString>

namespace am {

enum class KeepAsideBy { move, copy };

// Moves (or copies, leaving the file in place) the file at path to "<path>.unreadable";
// when that name is taken, to "<path>.unreadable.1", ".2" and so on: an earlier copy is
// never overwritten. Returns the new path, or an empty text when nothing was there or the
// move failed (logged).
QString keepAside(const QString& path, KeepAsideBy by = KeepAsideBy::move);

} // namespace am
