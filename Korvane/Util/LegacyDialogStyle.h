#pragma once
// Colours and button style of the legacy modal dialog.

#include <QColor>
#include <QString>

namespace korvane {

// The window's background (the application's dark theme colour).
QColor legacyDialogBackground();
// The input page's background and the background of its text field.
inline QColor legacyInputPageColor()
{
    return QColor(52, 58, 77);
}
inline QColor legacyInputFieldColor()
{
    return QColor(48, 51, 68);
}
// Messages.
inline QColor legacyDialogTextColor()
{
    return QColor(230, 232, 240);
}
// Flat buttons that show no highlight when pressed; the title colour comes from
// Utils::setButton (white).
QString legacyDialogButtonStyle(bool primary);

} // namespace korvane
