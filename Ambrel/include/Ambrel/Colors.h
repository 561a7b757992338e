#pragma once
// Colours from hex numbers and texts, and the named theme colours. A theme colour comes
// from the application's colour table, the resource ":/AppColor.plist" (a dictionary of
// colour keys to {"light": hex, "dark": hex}), and falls back to a built-in colour when
// the table or the entry is missing. The table is read once; safe from any thread.

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

namespace am {

// Red from bits 16-23, green 8-15, blue 0-7; higher bits are ignored.
QColor colorFromHex(quint64 hex, qreal alpha);
// Six hexadecimal digits (two each for red, green, blue), optionally after "#" or "0x";
// characters after the sixth are ignored, a pair that is no hex number reads as 0. A
// shorter text gives an invalid QColor.
QColor colorFromHex(const QString& hex, qreal alpha);

class Colors {
public:
    // Colour key -> {"light": colour, "dark": colour, ...}.
    using Table = QHash<QString, QHash<QString, QColor>>;

    // The table colour of the key ("light"; the entry must have "dark" as well), or
    // absent when the table, the entry or either colour is missing or invalid.
    static std::optional<QColor> color(const QString& key);
    // The same lookup in a given table.
    static std::optional<QColor> color(const std::optional<Table>& table, const QString& key);
    // The light colour; the dark one is not used (the interface has no dark appearance).
    static QColor dynamicColor(const QColor& light, const std::optional<QColor>& dark);
    // The converted table, read once from the resource (absent when it cannot be read).
    static const std::optional<Table>& appColorDict();
    // Reads and converts a colour table file; absent when it is missing, is no property
    // list, or holds one value of another shape than text in a dictionary in a dictionary.
    static std::optional<Table> readTable(const QString& path);
    // Where the table is read from.
    static QString appColorResource() { return QStringLiteral(":/AppColor.plist"); }

    static QColor theme();            // "theme"
    static QColor themeBG();          // "themeBG"
    static QColor themeDarkText();    // "darkText"
    static QColor themeText();        // "text"
    static QColor themeMediumText();  // "mediumText"
    static QColor themeRed();         // "themeRed"
    static QColor themeLightText();   // "lightText"
    static QColor themeLightGray();   // "lightGray"
    static QColor themePlaceholder(); // "themePlaceholder"
    static QColor themeFG();          // "themeFG"
    static QColor topBarBG();         // "topBarBG"
    static QColor topBarFG();         // "topBarFG"
    static QColor viewBG();           // "viewBG"
    static QColor viewFG();           // "viewFG"
    static QColor listTitle();        // "listTitle"
    static QColor listSubtitle();     // "listSubtitle"
    static QColor themeBorder();      // "themeBorder"
};

} // namespace am
