#include "Widget/Basic/Colors.h"

#include <Ambrel/Colors.h>
#include <Ambrel/Log.h>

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
    AM_LOG_WARNING(QStringLiteral("no colour named %1").arg(name));
    return {};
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
