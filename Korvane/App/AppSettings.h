#pragma once
// The application's own settings (the one settings store, am::UserDefaults): the table
// registered at launch as fallbacks, and the settings an administrator may set to point
// the program at its tools and services. None of them holds a secret.

#include <QString>
#include <QVariantMap>

namespace korvane {

struct AppSettings {
    // Absolute path of the ffmpeg program the file sockets convert uploads with. The
    // program is never looked up on PATH. Default: kDefaultFFmpegPath.
    static const QString ffmpegPathKey;
    static const QString kDefaultFFmpegPath;
    // Absolute path of the ffprobe program the union's tiling reads sizes and durations
    // with, and an upload's conversion the duration its progress is measured against.
    // Default: kDefaultFFprobePath.
    static const QString ffprobePathKey;
    static const QString kDefaultFFprobePath;
    // Host (and optional ":port") of the update feed; unset or empty: no update check.
    static const QString updateFeedHostKey;
    // Scheme of the update feed: "https" (default). "http" is accepted for a loopback
    // host only (a feed served on this computer).
    static const QString updateFeedSchemeKey;
    // MD5 digest (32 lowercase hexadecimal characters) of the line-control password that
    // the line-control gate expects. Unset: no password opens the gate.
    static const QString lineControlPasswordDigestKey;
    // Where the line-control gate stores the digest of the password typed last.
    static const QString lineControlSaveKey;

    // Base addresses of the cloud account service's three regional servers,
    // "https://host[:port]" (http for a loopback host only); unset: that server is not
    // configured and nothing is sent to it. No built-in host.
    static const QString cloudServerURLCnKey; // "CloudServerURL_cn"
    static const QString cloudServerURLSgKey; // "CloudServerURL_sg"
    static const QString cloudServerURLEuKey; // "CloudServerURL_eu"

    static QString ffmpegPath();
    static QString ffprobePath();
    static QString updateFeedHost();
    static QString updateFeedScheme();
    static QString lineControlPasswordDigest();
    // The stored text of a cloud server setting, trimmed; empty when unset.
    static QString cloudServerURL(const QString& key);

    // The defaults registered at launch: every value a text. "Device_Type" is the text of
    // "deviceType_50" in the installed language, so install the language first.
    static QVariantMap registeredDefaults();
};

} // namespace korvane
