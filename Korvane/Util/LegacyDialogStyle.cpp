#include "Util/LegacyDialogStyle.h"

namespace korvane {

QColor legacyDialogBackground()
{
    return QColor(0x1B, 0x1D, 0x28);
}

QString legacyDialogButtonStyle(bool primary)
{
    const QColor fill = primary ? QColor(0x00, 0x81, 0xFD) : QColor(0x4A, 0x50, 0x68);
    // The same fill when pressed: the buttons show no highlight.
    return QStringLiteral("QPushButton { background-color: %1; border: none; border-radius: 4px;"
                          " padding: 6px 18px; font-size: 13px; }"
                          "QPushButton:pressed { background-color: %1; }")
        .arg(fill.name());
}

} // namespace korvane
