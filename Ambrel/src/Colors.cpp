/*
 * Supplies the application's colours, each looked up by key in a property list, with a built-in
 * value for when the lookup gives nothing. The named getters go through named() to
 * Colors::color(), which takes its table from appColorDict(). That table is loaded by readTable()
 * on first use and kept for the life of the process. An unreadable table leaves the built-in
 * colours in use throughout, while a bad entry colour affects just its own key.
 */
#include "Ambrel/Colors.h"

#include "Ambrel/Log.h"
#include "Ambrel/PropertyList.h"

namespace am {

namespace {

// The value of the leading hexadecimal digits of a pair (after blanks); 0 when none.
int scanHexPair(QStringView pair)
{
    pair = pair.trimmed();
    int value = 0;
    for (QChar c : pair) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        // The first character that is no hex digit ends the scan and keeps what was read so far,
        // so "5g" gives 5 and "g5" gives 0.
        if (digit < 0)
            break;
        // "f7" gives 15, then 15 * 16 + 7 = 247.
        value = value * 16 + digit;
    }
    return value;
}

QColor rgb255(int r, int g, int b)
{
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), 1.0f);
}

QColor named(const char* key, QColor builtIn)
{
    return Colors::color(QString::fromLatin1(key)).value_or(builtIn);
}

// AppKit's light gray: white 2/3.
QColor lightGray()
{
    return QColor::fromRgbF(2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 1.0f);
}

} // namespace

QColor colorFromHex(quint64 hex, qreal alpha)
{
    // Bits above the low 24 are masked away, so an alpha byte in the number has no effect; opacity
    // comes from the parameter alone. 0x0057f7 gives 0, 87 and 247.
    const double r = double((hex >> 16) & 0xff) / 255.0;
    const double g = double((hex >> 8) & 0xff) / 255.0;
    const double b = double(hex & 0xff) / 255.0;
    return QColor::fromRgbF(float(r), float(g), float(b), float(alpha));
}

// Accepts "#0057f7", "0x0057f7" or bare digits and reads the first three pairs; further digits are
// ignored. Fewer than six characters give an invalid QColor, which color() relies on to detect an
// unusable entry. A pair without leading hex digits counts as 0 and does not make the colour
// invalid.
QColor colorFromHex(const QString& hex, qreal alpha)
{
    QString digits = hex.trimmed();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    digits.remove(QStringLiteral("0x"));
    if (digits.size() < 6)
        return {};
    return QColor::fromRgbF(float(scanHexPair(QStringView(digits).mid(0, 2)) / 255.0),
                            float(scanHexPair(QStringView(digits).mid(2, 2)) / 255.0),
                            float(scanHexPair(QStringView(digits).mid(4, 2)) / 255.0), float(alpha));
}

std::optional<Colors::Table> Colors::readTable(const QString& path)
{
    QString error;
    const QVariant root = PropertyList::fromFile(path, &error);
    // Having no table is an ordinary state, logged at debug level only; a table with a wrong shape
    // is logged as a warning below.
    if (root.metaType().id() != QMetaType::QVariantMap) {
        AM_LOG_DEBUG(QStringLiteral("no colour table, built-in colours in use: %1").arg(error));
        return std::nullopt;
    }
    // One value of another shape makes the whole table unreadable, as a typed decode would.
    Table converted;
    const QVariantMap entries = root.toMap();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it.value().metaType().id() != QMetaType::QVariantMap) {
            AM_LOG_WARNING(
                QStringLiteral("colour table %1: entry \"%2\" is not a dictionary").arg(path, it.key()));
            return std::nullopt;
        }
        QHash<QString, QColor> colors;
        const QVariantMap inner = it.value().toMap();
        for (auto c = inner.begin(); c != inner.end(); ++c) {
            if (c.value().metaType().id() != QMetaType::QString) {
                AM_LOG_WARNING(QStringLiteral("colour table %1: \"%2\" of \"%3\" is not a text")
                                   .arg(path, c.key(), it.key()));
                return std::nullopt;
            }
            // A text that is too short is stored as an invalid colour and does not reject the
            // table; color() sorts it out later for that key alone.
            colors.insert(c.key(), colorFromHex(c.value().toString(), 1.0));
        }
        converted.insert(it.key(), colors);
    }
    return converted;
}

const std::optional<Colors::Table>& Colors::appColorDict()
{
    // Read once, on the first colour asked for. A failed read is kept too, so a file that appears
    // or changes later is not seen until the next start.
    static const std::optional<Table> table = readTable(appColorResource());
    return table;
}

std::optional<QColor> Colors::color(const QString& key)
{
    return color(appColorDict(), key);
}

std::optional<QColor> Colors::color(const std::optional<Table>& table, const QString& key)
{
    if (!table || table->isEmpty())
        return std::nullopt;
    const auto entry = table->constFind(key);
    if (entry == table->constEnd())
        return std::nullopt;
    // value() gives a default, invalid QColor for a missing key, so a missing shade and a
    // malformed one take the same path below.
    const QColor light = entry->value(QStringLiteral("light"));
    const QColor dark = entry->value(QStringLiteral("dark"));
    // An invalid text (too short) counts as missing, so the built-in colour is used.
    if (!light.isValid() || !dark.isValid())
        return std::nullopt;
    return dynamicColor(light, dark);
}

QColor Colors::dynamicColor(const QColor& light, const std::optional<QColor>&)
{
    return light;
}

QColor Colors::theme()
{
    return named("theme", rgb255(0, 87, 247));
}
QColor Colors::themeBG()
{
    return named("themeBG", rgb255(247, 247, 247));
}
QColor Colors::themeDarkText()
{
    // The table key has no "theme" prefix here, nor for text, mediumText, lightText and lightGray;
    // renaming a key to match its getter would lose the table's value.
    return named("darkText", rgb255(51, 51, 51));
}
QColor Colors::themeText()
{
    return named("text", rgb255(102, 102, 102));
}
QColor Colors::themeMediumText()
{
    return named("mediumText", rgb255(157, 157, 157));
}
QColor Colors::themeRed()
{
    return named("themeRed", rgb255(236, 94, 94));
}
QColor Colors::themeLightText()
{
    return named("lightText", rgb255(161, 161, 184));
}
QColor Colors::themeLightGray()
{
    // 153 of 255 is 0.6, darker than the lightGray() helper, whose 2/3 equals 170 of 255.
    return named("lightGray", rgb255(153, 153, 153));
}
QColor Colors::themePlaceholder()
{
    return named("themePlaceholder", rgb255(238, 238, 238));
}
QColor Colors::themeFG()
{
    return named("themeFG", Qt::black);
}
QColor Colors::topBarBG()
{
    return named("topBarBG", Qt::white);
}
QColor Colors::topBarFG()
{
    return named("topBarFG", Qt::black);
}
QColor Colors::viewBG()
{
    return named("viewBG", Qt::white);
}
QColor Colors::viewFG()
{
    return named("viewFG", Qt::black);
}
QColor Colors::listTitle()
{
    return named("listTitle", Qt::black);
}
QColor Colors::listSubtitle()
{
    return named("listSubtitle", lightGray());
}
QColor Colors::themeBorder()
{
    return named("themeBorder", lightGray());
}

} // namespace am
