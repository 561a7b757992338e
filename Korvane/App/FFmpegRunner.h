#pragma once
// The ffmpeg runs the file sockets ask for when they convert an upload (the connection
// manager's ffmpeg_mac callback). One run: the program at an absolute path, an argument
// list (never a shell), standard output collected while it runs, standard error passed
// through to ours. Blocks the calling thread (a socket's own) until ffmpeg has exited;
// several threads may run ffmpeg at once.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korvane {

struct FFmpegResult {
    bool started = false;
    bool crashed = false;
    int exitCode = -1;
    QByteArray output; // standard output
    QString error;     // why it did not start, or crashed

    // Started, ended normally and exited with 0.
    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

// Runs `program` (an absolute path; anything else is refused without starting anything)
// with the arguments to completion.
FFmpegResult runFFmpeg(const QString& program, const QStringList& arguments);

// The callback handed to the connection manager: runs the ffmpeg of the settings
// (AppSettings::ffmpegPath) and answers whether the run succeeded. A file socket that gets
// false fails its upload instead of sending a file that was never made.
bool ffmpeg_mac(const QStringList& arguments);

} // namespace korvane
