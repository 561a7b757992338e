/*
 * Supplies fixed colours and builds from them one palette for the platform's controls. The two
 * shared colours are looked up by string in namedColor; darkControlsPalette takes its text and
 * highlight from that lookup, and paintScreenDark puts the finished palette on a widget. No colour
 * is stored between calls, so the functions can be called in any order.
 */
#include "Widget/Basic/Colors.h"

#include <Ambrel/Colors.h>
#include <Ambrel/Log.h>

#include <QWidget>

namespace korvane {

QColor hexWithHex(quint64 hex, qreal alpha)
{
    return am::colorFromHex(hex, alpha);
}

QColor globalDark()
{
    return QColor(43, 45, 60);
}

QColor configLight()
{
    return QColor(43, 45, 57);
}

QColor namedColor(const QString& name)
{
    // The application's named colours, defined once here.
    if (name == QLatin1String("global_text_color"))
        return QColor(0xFF, 0xFF, 0xFF);
    if (name == QLatin1String("global_blue"))
        return QColor(0x11, 0x6C, 0xD6);
    // The comparison is exact, case included, so "Global_Blue" ends here too; callers can detect
    // the result with isValid().
    AM_LOG_WARNING(QStringLiteral("no colour named %1").arg(name));
    return {};
}

QPalette darkControlsPalette(QPalette p, bool withBase)
{
    const QColor text = globalTextColor();
    const QColor field = withBase ? globalDark() : QColor(48, 51, 68);
    // Setting a role for one group leaves the others alone, so all three are filled; only text and
    // button colours differ when disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor shown = disabled ? QColor(130, 133, 148) : text;
        p.setColor(group, QPalette::Window, globalDark());
        p.setColor(group, QPalette::WindowText, shown);
        p.setColor(group, QPalette::Base, field);
        p.setColor(group, QPalette::AlternateBase, QColor(52, 58, 77));
        p.setColor(group, QPalette::Text, shown);
        p.setColor(group, QPalette::PlaceholderText, QColor(130, 133, 148));
        p.setColor(group, QPalette::Button, disabled ? QColor(62, 65, 80) : QColor(74, 80, 104));
        p.setColor(group, QPalette::ButtonText, shown);
        p.setColor(group, QPalette::BrightText, text);
        p.setColor(group, QPalette::Highlight, globalThemeColor());
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::Light, QColor(90, 96, 120));
        p.setColor(group, QPalette::Midlight, QColor(80, 86, 110));
        p.setColor(group, QPalette::Mid, QColor(60, 64, 82));
        p.setColor(group, QPalette::Dark, QColor(30, 32, 42));
        p.setColor(group, QPalette::Shadow, QColor(15, 16, 22));
        p.setColor(group, QPalette::ToolTipBase, QColor(52, 58, 77));
        p.setColor(group, QPalette::ToolTipText, text);
        // lighter(140) multiplies the HSV value by 1.4: the blue's 214 would become about 299, so
        // Qt caps it at 255 and lowers the saturation instead.
        p.setColor(group, QPalette::Link, globalThemeColor().lighter(140));
    }
    return p;
}

QPalette paintScreenDark(QWidget* screen, bool withBase)
{
    // Without this a plain child widget would not fill itself with the palette's Window colour.
    screen->setAutoFillBackground(true);
    const QPalette p = darkControlsPalette(screen->palette(), withBase);
    screen->setPalette(p);
    return p;
}

QColor globalTextColor()
{
    return namedColor(QStringLiteral("global_text_color"));
}

QColor globalThemeColor()
{
    return namedColor(QStringLiteral("global_blue"));
}

} // namespace korvane
