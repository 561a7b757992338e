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

} // namespace korvane
