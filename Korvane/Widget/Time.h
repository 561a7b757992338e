#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// A time of day as three texts of two digits each (such as "08", "30"); the texts are
// kept as given, not read as numbers.
class Time {
public:
    Time(const QString& hour, const QString& minute, const QString& second);

    // "HH:mm:ss" split at ":"; none for a text of fewer than three parts or a part of
    // fewer than two characters (nothing could be shown from it).
    static std::optional<Time> initWithString(const QString& text);

    // "%@:%@:%@" of hour, minute and second.
    QString getTimeString() const;
    // The first and second characters of hour, minute and second: six texts.
    QStringList getTime() const;
    QStringList getHour() const { return digitsOf(m_hour); }
    QStringList getMinute() const { return digitsOf(m_minute); }
    QStringList getSecond() const { return digitsOf(m_second); }

    QString Hour() const { return m_hour; }
    void setHour(const QString& value) { m_hour = value; }
    QString Minute() const { return m_minute; }
    void setMinute(const QString& value) { m_minute = value; }
    QString Second() const { return m_second; }
    void setSecond(const QString& value) { m_second = value; }

    bool operator==(const Time& other) const = default;

private:
    // A character missing from a short part reads as an empty text.
    static QStringList digitsOf(const QString& part) { return {part.mid(0, 1), part.mid(1, 1)}; }
    QString m_hour;
    QString m_minute;
    QString m_second;
};

} // namespace korvane
