/*
 * Splits, joins and hands out the three texts without checking that they are digits or in range.
 */
#include "Widget/Time.h"

namespace korvane {

Time::Time(const QString& hour, const QString& minute, const QString& second)
    : m_hour(hour), m_minute(minute), m_second(second)
{
}

std::optional<Time> Time::initWithString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // Parts after the third are dropped: "01:02:03:04" gives 01:02:03.
    if (parts.size() < 3)
        return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        if (parts[i].size() < 2)
            return std::nullopt;
    }
    return Time(parts[0], parts[1], parts[2]);
}

QString Time::getTimeString() const
{
    // This arg overload replaces all markers in one pass.
    return QStringLiteral("%1:%2:%3").arg(m_hour, m_minute, m_second);
}

QStringList Time::getTime() const
{
    return getHour() + getMinute() + getSecond();
}

} // namespace korvane
