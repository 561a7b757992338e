/*
 * Runs ffmpeg and ffprobe through FFmpegJob and turns ffmpeg's reported position into a fraction
 * of the expected length. The length is worked out first, from the arguments or by an ffprobe run;
 * without one, or without a listener, the conversion runs plainly and reports nothing.
 */
#include "App/FFmpegRunner.h"

#include "App/AppSettings.h"

#include <algorithm>

namespace korvane {

namespace {

// ffprobe's answer: the container's duration in seconds, and nothing else.
QStringList durationArguments(const QString& input)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration"),
            QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1:nokey=1"),
            input};
}

} // namespace

FFmpegResult runFFmpeg(const QString& program, const QStringList& arguments)
{
    return FFmpegJob::run(program, arguments);
}

double conversionSeconds(const QString& ffprobe, const QStringList& arguments)
{
    bool ok = false;
    // ffmpeg applies "-t" to the file named after it, so the last one is nearest the output. In
    // {-i, a.png, -t, 5, b.mp4} it stands at 2 and the answer is 5. A missing or non-positive
    // number falls through to ffprobe.
    const qsizetype limit = arguments.lastIndexOf(QStringLiteral("-t"));
    if (limit >= 0 && limit + 1 < arguments.size()) {
        const double seconds = arguments.at(limit + 1).toDouble(&ok);
        if (ok && seconds > 0)
            return seconds;
    }
    const qsizetype input = arguments.indexOf(QStringLiteral("-i"));
    if (input < 0 || input + 1 >= arguments.size())
        return 0;
    const FFmpegResult probe = FFmpegJob::run(ffprobe, durationArguments(arguments.at(input + 1)));
    if (!probe.succeeded())
        return 0;
    const double seconds = QString::fromUtf8(probe.output).trimmed().toDouble(&ok);
    return ok && seconds > 0 ? seconds : 0;
}

bool runConversion(const QString& ffmpeg, const QString& ffprobe, const QStringList& arguments,
                   const KVConvertProgress& progress)
{
    const double seconds = progress ? conversionSeconds(ffprobe, arguments) : 0;
    if (seconds <= 0)
        return runFFmpeg(ffmpeg, arguments).succeeded();
    double reached = 0;
    // The options go in front because whatever ends the list is the output file. "-nostats" keeps
    // the running status off standard error, leaving its last lines for real messages.
    const QStringList withProgress =
        QStringList{QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1")} +
        arguments;
    return FFmpegJob::run(ffmpeg, withProgress,
                          [&](const QByteArray& line) {
                              const double at = FFmpegJob::progressSeconds(line);
                              // With 20 seconds expected, position 5 gives 0.25 and position 25 is
                              // capped at 1. A negative position marks a line without one; equal
                              // or smaller fractions are dropped, so progress only climbs.
                              const double fraction = std::min(at / seconds, 1.0);
                              if (at < 0 || fraction <= reached)
                                  return;
                              reached = fraction;
                              progress(fraction);
                          })
        .succeeded();
}

bool ffmpeg_mac(const QStringList& arguments, const KVConvertProgress& progress)
{
    return runConversion(AppSettings::ffmpegPath(), AppSettings::ffprobePath(), arguments, progress);
}

} // namespace korvane
