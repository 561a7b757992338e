#pragma once
// The daily window of line control: at `start` the motor is switched on and the list
// started, at `stop` the motor is switched off and playback stopped. Only the time of day
// to the second counts.
//
// Stored in the settings as "HH:mm:ss-HH:mm:ss" under "line_control_timer".

#include <QDateTime>
#include <QString>
#include <QTime>

#include <memory>
#include <optional>

namespace korvane {

struct TimerSetting {
    QTime start;
    QTime stop;

    // Both times cut to whole seconds.
    TimerSetting(QTime startTime, QTime stopTime);
    TimerSetting() = default;

    friend bool operator==(const TimerSetting&, const TimerSetting&) = default;
};

namespace linecontrol {

// The settings key of the stored window.
QString timerSettingKey();
// "HH:mm:ss" of a time, with ASCII digits whatever the user's language.
QString timeText(const QTime& time);
// A "HH:mm:ss" text as a time; none when it is not one ("25:00:00", "8:00").
std::optional<QTime> timeFromText(const QString& text);
// "start-stop", as stored.
QString timerSettingText(const TimerSetting& setting);
// A stored text: split at "-", the first piece is the start and the last the stop (a
// text without "-" gives the same time for both); none when either does not parse.
std::optional<TimerSetting> timerSettingFromText(const QString& text);

// The stored window, read from or written to the settings store. Writing none removes it.
// False, with the reason in *error, when the settings file could not be written.
std::optional<TimerSetting> readTimerSetting();
bool writeTimerSetting(const std::optional<TimerSetting>& setting, QString* error = nullptr);

} // namespace linecontrol

// The local wall clock of the daily timer; replaced in tests (a fixed start plus the
// virtual scheduler's time, which can jump).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;

    // The computer's clock in local time.
    static std::shared_ptr<WallClock> system();
};

} // namespace korvane
