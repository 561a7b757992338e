#pragma once
// The ffmpeg argument lists that make a file playable on a device (H.264 baseline). The
// file socket's upload conversion and the union's transcode manager both build their
// runs here, so the two never drift apart.

#include <QSize>
#include <QString>
#include <QStringList>

namespace kv {

// "video", "gif", "image", or empty for anything else (extension compared in lower case).
QString fileKind(const QString& path);

// The argument list for one conversion of input into output. Width and height set "-s"
// when both are at least 1; rate is the bit rate ("1M"); fps the frame rate ("24").
// Empty when the input is not a picture, GIF or video.
QStringList transcodeArguments(const QString& input, const QString& output, int width, int height,
                               const QString& rate, const QString& fps = QStringLiteral("24"));

// The picture size of a resolution text: "720" gives 720x720, "1300x512" 1300x512;
// an invalid size for anything else.
QSize resolutionSize(const QString& resolution);

} // namespace kv
