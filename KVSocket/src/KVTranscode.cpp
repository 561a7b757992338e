/*
 * Builds the ffmpeg command line that turns a picture, GIF or video into an H.264 clip. The file's
 * suffix alone picks the set of input options, and the requested size, rate and frame rate are
 * then appended. A size text that resolutionSize cannot read becomes an invalid QSize of -1 by -1,
 * which as width and height means no scaling.
 */
#include "KVSocket/KVTranscode.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kv {

// Goes by the last suffix in any letter case, not by content: "a.b.MP4" is a video. An unknown or
// missing suffix gives an empty string.
QString fileKind(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    static const QStringList videos{QStringLiteral("mp4"), QStringLiteral("avi"), QStringLiteral("mov"),
                                    QStringLiteral("wmv"), QStringLiteral("mkv"), QStringLiteral("rmvb"),
                                    QStringLiteral("flv"), QStringLiteral("webm")};
    static const QStringList images{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("bmp")};
    if (videos.contains(ext))
        return QStringLiteral("video");
    if (ext == QLatin1String("gif"))
        return QStringLiteral("gif");
    if (images.contains(ext))
        return QStringLiteral("image");
    return QString();
}

// An empty list means the kind is not supported. Order matters: ffmpeg applies options before -i
// to the input and later ones to the output.
QStringList transcodeArguments(const QString& input, const QString& output, int width, int height,
                               const QString& rate, const QString& fps)
{
    const QString kind = fileKind(input);
    QStringList head;
    if (kind == QLatin1String("video"))
        head = {"-y", "-i", input, "-c:v", "libx264", "-vprofile", "baseline", "-level", "30"};
    else if (kind == QLatin1String("gif"))
        head = {"-y", "-f", "gif", "-i", input, "-c:v", "libx264", "-vprofile", "baseline", "-level", "30"};
    else if (kind == QLatin1String("image"))
        head = {"-y", "-loop", "1", "-i", input, "-c:v", "libx264", "-vprofile", "baseline", "-level", "3"};
    else
        return {};

    QStringList args = head;
    if (width >= 1 && height >= 1)
        args << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(width).arg(height);
    args << "-r" << fps << "-refs"
         << "1"
         << "-b:v" << rate << "-maxrate" << rate << "-bufsize"
         << "2M"
         << "-c:a"
         << "libmp3lame";
    // Only videos carry an audio track worth keeping; pictures become 5-second clips.
    if (kind == QLatin1String("video"))
        args << "-ac"
             << "2"
             << "-ar"
             << "22050";
    args << "-pix_fmt"
         << "yuvj420p";
    // "-loop 1" repeats the still picture without end, so "-t" is what makes the run stop.
    if (kind == QLatin1String("image"))
        args << "-t"
             << "5";
    args << output;
    return args;
}

// "720" gives 720x720 and " 640 X 480 " gives 640x480. Five digits at most keep toInt from
// overflowing.
QSize resolutionSize(const QString& resolution)
{
    static const QRegularExpression square(QStringLiteral("^\\s*(\\d{1,5})\\s*$"));
    static const QRegularExpression pair(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    if (const auto m = square.match(resolution); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        return QSize(n, n);
    }
    if (const auto m = pair.match(resolution); m.hasMatch())
        return QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return QSize();
}

} // namespace kv
