/*
 * Reads the administrator's settings from the settings store and supplies the table of launch
 * defaults. Each getter goes through textSetting(), which asks the store again on every call, so
 * nothing is cached here. The fallbacks for the tool paths and the feed scheme are in the getters,
 * not in the registered table; the other settings come back empty when unset.
 */
#include "App/AppSettings.h"

#include <Ambrel/Localized.h>
#include <Ambrel/UserDefaults.h>

namespace korvane {

// These texts are the names in the store: changing one leaves a value saved under the old name
// unread.
const QString AppSettings::ffmpegPathKey = QStringLiteral("FFmpegPath");
const QString AppSettings::kDefaultFFmpegPath = QStringLiteral("/usr/bin/ffmpeg");
const QString AppSettings::ffprobePathKey = QStringLiteral("FFprobePath");
const QString AppSettings::kDefaultFFprobePath = QStringLiteral("/usr/bin/ffprobe");
const QString AppSettings::updateFeedHostKey = QStringLiteral("UpdateFeedHost");
const QString AppSettings::updateFeedSchemeKey = QStringLiteral("UpdateFeedScheme");
const QString AppSettings::lineControlPasswordDigestKey = QStringLiteral("LineControlPasswordDigest");
const QString AppSettings::cloudServerURLCnKey = QStringLiteral("CloudServerURL_cn");
const QString AppSettings::cloudServerURLSgKey = QStringLiteral("CloudServerURL_sg");
const QString AppSettings::cloudServerURLEuKey = QStringLiteral("CloudServerURL_eu");
const QString AppSettings::lineControlSaveKey = QStringLiteral("kl_line_control_password");

namespace {

// Returns the stored text without surrounding blanks. Missing, empty and blank-only values all
// give the fallback: "  " counts as unset, " /opt/ffmpeg " gives "/opt/ffmpeg".
QString textSetting(const QString& key, const QString& fallback = {})
{
    const std::optional<QString> value = am::UserDefault<QString>(key, std::nullopt).get();
    return value && !value->trimmed().isEmpty() ? value->trimmed() : fallback;
}

} // namespace

QString AppSettings::ffmpegPath()
{
    return textSetting(ffmpegPathKey, kDefaultFFmpegPath);
}

QString AppSettings::ffprobePath()
{
    return textSetting(ffprobePathKey, kDefaultFFprobePath);
}

QString AppSettings::updateFeedHost()
{
    return textSetting(updateFeedHostKey);
}

QString AppSettings::updateFeedScheme()
{
    // Lower-cased so that "HTTPS" and "https" compare equal; whether a scheme is acceptable is not
    // decided here.
    return textSetting(updateFeedSchemeKey, QStringLiteral("https")).toLower();
}

QString AppSettings::lineControlPasswordDigest()
{
    // A digest stored in capitals reads the same as a lower-case one.
    return textSetting(lineControlPasswordDigestKey).toLower();
}

QString AppSettings::cloudServerURL(const QString& key)
{
    return textSetting(key);
}

// Numbers and switches are texts too ("0", "1"), so a reader has to convert them. The map is built
// on each call, and a language change does not alter one already returned.
QVariantMap AppSettings::registeredDefaults()
{
    return {
        {QStringLiteral("Address_IP"), QStringLiteral("192.168.2.1")},
        {QStringLiteral("Resolution"), QStringLiteral("512")},
        {QStringLiteral("Device_Type"), am::localized(QStringLiteral("deviceType_50"))},
        {QStringLiteral("Address_Port1"), QStringLiteral("8000")},
        {QStringLiteral("Address_Port2"), QStringLiteral("8001")},
        {QStringLiteral("Address_Port3"), QStringLiteral("8002")},
        {QStringLiteral("ImageQuality"), QStringLiteral("40")},
        {QStringLiteral("FrameRate"), QStringLiteral("7")},
        {QStringLiteral("VolumeNum"), QStringLiteral("3")},
        {QStringLiteral("LightNum"), QStringLiteral("5")},
        {QStringLiteral("AngleNum"), QStringLiteral("0")},
        {QStringLiteral("AutoStart"), QStringLiteral("0")},
        {QStringLiteral("BlueTooth"), QStringLiteral("1")},
        {QStringLiteral("BreathLamp"), QStringLiteral("1")},
        {QStringLiteral("SwitchTimer"), QStringLiteral("0")},
        {QStringLiteral("OpenTime"), QStringLiteral("00:00:00")},
        {QStringLiteral("CloseTime"), QStringLiteral("00:00:00")},
        {QStringLiteral("IsApMode"), QStringLiteral("0")},
    };
}

} // namespace korvane
