/*
 * Turns the daily window into one line of settings text and back, and supplies the real wall
 * clock. Writing formats both times and joins them with a dash; reading splits at the dash and
 * gives a window only when both ends parse. Both directions share one format and the POSIX locale,
 * so a stored window reads back the same under any user language.
 */
#include "TimerSetting.h"

#include <Ambrel/Dates.h>
#include <Ambrel/Errors.h>
#include <Ambrel/UserDefaults.h>

#include <QStringList>
#include <QTimeZone>

namespace korvane {

namespace {

const QString timeFormat = QStringLiteral("HH:mm:ss");

QTime wholeSeconds(const QTime& time)
{
    // Milliseconds would be lost in the stored text: 09:01:02.345 is kept as 09:01:02, so a window
    // equals its stored copy.
    return time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : time;
}

class SystemClock final : public WallClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

TimerSetting::TimerSetting(QTime startTime, QTime stopTime)
    : start(wholeSeconds(startTime)), stop(wholeSeconds(stopTime))
{
}

std::shared_ptr<WallClock> WallClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

namespace linecontrol {

QString timerSettingKey()
{
    return QStringLiteral("line_control_timer");
}

QString timeText(const QTime& time)
{
    return am::posixLocale().toString(time, timeFormat);
}

std::optional<QTime> timeFromText(const QString& text)
{
    try {
        return am::date(text, timeFormat, QTimeZone::systemTimeZone(), am::posixLocale()).time();
    } catch (const am::TimeFormatError&) {
        return std::nullopt;
    }
}

QString timerSettingText(const TimerSetting& setting)
{
    return timeText(setting.start) + QLatin1Char('-') + timeText(setting.stop);
}

std::optional<TimerSetting> timerSettingFromText(const QString& text)
{
    // Splitting an empty text still gives one empty piece, so first() and last() have something to
    // return.
    const QStringList pieces = text.split(QLatin1Char('-'));
    const std::optional<QTime> start = timeFromText(pieces.first());
    const std::optional<QTime> stop = timeFromText(pieces.last());
    if (!start || !stop)
        return std::nullopt;
    return TimerSetting(*start, *stop);
}

std::optional<TimerSetting> readTimerSetting()
{
    const QVariant stored = am::UserDefaults::standard().value(timerSettingKey());
    // A missing key or a value of another type counts as no window instead of being converted to
    // text.
    if (stored.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return timerSettingFromText(stored.toString());
}

bool writeTimerSetting(const std::optional<TimerSetting>& setting, QString* error)
{
    if (setting)
        return am::UserDefaults::standard().setValue(timerSettingKey(), timerSettingText(*setting), error);
    return am::UserDefaults::standard().remove(timerSettingKey(), error);
}

} // namespace linecontrol
} // namespace korvane
