#pragma once
// The ffmpeg runs of the application. The file sockets' upload conversions (the connection
// manager's ffmpeg_mac callback) run ffmpeg to the end on their own threads; the union's
// tiling runs it as jobs that report progress and can be stopped. Both go through
// FFmpegJob: the program at an absolute path, an argument list (never a shell), standard
// input closed, standard output collected, the last lines of standard error kept.

#include "Modules/Union/Model/FFmpegJob.h"

#include <KVSocket/KVTypes.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korvane {

// Runs `program` (an absolute path; anything else is refused without starting anything)
// with the arguments to completion, on the calling thread.
FFmpegResult runFFmpeg(const QString& program, const QStringList& arguments);

// How long the output of a conversion runs, in seconds: its "-t" when it has one (a picture
// made into a clip), otherwise the duration ffprobe reads from its "-i" input; 0 when unknown.
double conversionSeconds(const QString& ffprobe, const QStringList& arguments);

// Runs one upload conversion to completion on the calling thread; true when it succeeded.
// With a progress callback and a duration known beforehand, ffmpeg reports its position
// ("-progress pipe:1") and progress hears the climbing fraction of that duration.
bool runConversion(const QString& ffmpeg, const QString& ffprobe, const QStringList& arguments,
                   const KVConvertProgress& progress);

// The callback handed to the connection manager: runs the ffmpeg of the settings
// (AppSettings::ffmpegPath, durations through AppSettings::ffprobePath) and answers whether
// the run succeeded. A file socket that gets false fails its upload instead of sending a
// file that was never made.
bool ffmpeg_mac(const QStringList& arguments, const KVConvertProgress& progress = {});

} // namespace korvane
