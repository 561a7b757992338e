#include "App/FFmpegRunner.h"

#include "App/AppSettings.h"

#include <Ambrel/Log.h>

#include <QFileInfo>
#include <QProcess>

namespace korvane {

FFmpegResult runFFmpeg(const QString& program, const QStringList& arguments)
{
    AM_LOG_DEBUG(QStringLiteral("FFmpeg Arguments:%1").arg(arguments.join(QLatin1Char(' '))));
    FFmpegResult result;
    if (program.isEmpty() || !QFileInfo(program).isAbsolute()) {
        // A bare name would be looked up on PATH, where anybody's "ffmpeg" may come first.
        result.error = QStringLiteral("the ffmpeg path \"%1\" is not absolute").arg(program);
        AM_LOG_ERROR(result.error);
        return result;
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        result.error =
            QStringLiteral("ffmpeg at %1 could not be started: %2").arg(program, process.errorString());
        AM_LOG_ERROR(result.error);
        return result;
    }
    result.started = true;
    // ffmpeg reads commands from standard input; an immediate end of input means it never
    // waits for a key (it answers "no" to any question, such as overwriting a file).
    process.closeWriteChannel();
    // QProcess keeps reading standard output while it waits, so a chatty run cannot fill
    // the pipe and stall; this works on a thread without an event loop too.
    process.waitForFinished(-1);
    result.output = process.readAllStandardOutput();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    if (result.crashed)
        result.error = QStringLiteral("ffmpeg ended abnormally: %1").arg(process.errorString());

    AM_LOG_DEBUG(QString::fromUtf8(result.output));
    AM_LOG_DEBUG(QStringLiteral("%1").arg(result.exitCode));
    AM_LOG_DEBUG(QStringLiteral("转码结束"));
    if (!result.succeeded())
        AM_LOG_WARNING(result.crashed ? result.error
                                      : QStringLiteral("ffmpeg exited with status %1").arg(result.exitCode));
    return result;
}

bool ffmpeg_mac(const QStringList& arguments)
{
    return runFFmpeg(AppSettings::ffmpegPath(), arguments).succeeded();
}

} // namespace korvane
