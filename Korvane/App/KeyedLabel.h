#pragma once
// A label of the application's screens that shows a key's text (plain text) in a given
// pixel size and colour, wrapped unless told otherwise.

#include <QColor>
#include <QString>

class QLabel;

namespace korvane {

// The colour of explanations below a title (the titles themselves are globalTextColor).
QColor secondaryTextColor();

// An empty key leaves the label empty, for a text of the caller's own.
QLabel* keyedLabel(const QString& key, int pixelSize, const QColor& colour, bool wrap = true);

} // namespace korvane
