#include "App/FFmpegRunner.h"

#include "App/AppSettings.h"

namespace korvane {

FFmpegResult runFFmpeg(const QString& program, const QStringList& arguments)
{
    return FFmpegJob::run(program, arguments);
}

bool ffmpeg_mac(const QStringList& arguments)
{
    return runFFmpeg(AppSettings::ffmpegPath(), arguments).succeeded();
}

} // namespace korvane
