#pragma once
// Keeping a damaged file for later inspection before a store starts over.
//
//   if (!parsed)
//       am::keepAside(path);   // "list.json" -> "list.json.unreadable" (or ".unreadable.1", ...)

#include <QString>

namespace am {

// Moves the file at path to "<path>.unreadable"; when that name is taken, to
// "<path>.unreadable.1", ".2" and so on: an earlier copy is never overwritten. Returns the
// new path, or an empty text when nothing was there or the move failed (logged).
QString keepAside(const QString& path);

} // namespace am
