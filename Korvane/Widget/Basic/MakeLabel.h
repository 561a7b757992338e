#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QLabel;

namespace korvane {

// A label: no border, not editable, clear background; the text (always shown as plain
// text), colour and font are set when given.
QLabel* makeLabel(const std::optional<QString>& string = std::nullopt,
                  const std::optional<QColor>& textColor = std::nullopt,
                  const std::optional<QFont>& font = std::nullopt);

// The reading start of the interface (left, or right in a right-to-left language) as an
// absolute alignment, vertically centred: a label of device text (often Latin names) then
// starts where the interface's texts start.
Qt::Alignment leadingAlignment();

} // namespace korvane
