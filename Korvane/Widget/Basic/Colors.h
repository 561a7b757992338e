#pragma once
// The application's own colours: a colour from a 0xRRGGBB number, the dark backgrounds
// of its screens, and the two named colours that every screen shares.

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace korvane {

// Red from bits 16-23, green from 8-15, blue from 0-7; higher bits are ignored.
QColor hexWithHex(quint64 hex, qreal alpha = 1.0);

// 43, 45, 60: the dark background of the screens.
QColor globalDark();
// 43, 45, 57: the background of setting items.
QColor configLight();
// The named colour "global_text_color": text of buttons and labels.
QColor globalTextColor();
// The named colour "global_blue": enabled buttons, focus highlights.
QColor globalThemeColor();

// The application's palette for the platform's own controls (push buttons, fields, combo
// boxes, check boxes, tables, message boxes) on its dark screens: dark backgrounds, light
// text, the theme blue for selections. withBase: fields and tables take the screen's
// background too, instead of a slightly lighter one.
QPalette darkControlsPalette(QPalette from, bool withBase = false);
// Paints a screen or window with that palette (its children inherit it) and returns it.
QPalette paintScreenDark(QWidget* screen, bool withBase = false);

// A named colour of the application ("global_text_color", "global_blue"); an invalid
// colour, with a warning, for a name the application does not define.
QColor namedColor(const QString& name);

} // namespace korvane
