#pragma once
// One run of ffmpeg or ffprobe: the program at an absolute path (never looked up on PATH),
// an argument list (never a shell), standard input closed, standard output read line by
// line while it runs, the last lines of standard error kept for the message and the log.
// Success means a normal exit with code 0 (and every expected output file present).
// Stop: terminate, then kill after a short grace. Deleting a running job never waits on
// the application's thread (see ~FFmpegJob). Each command line is logged under its
// program's name ("ffmpeg", "ffprobe") at debug level in "korvane.union.ffmpeg", which is
// off unless logging rules turn it on: the arguments hold the operator's file paths.
//
// A job started with start() lives on the thread that started it and reports through its
// signals there (that thread needs an event loop); run() is the blocking form for threads
// without one (a file socket's conversion).

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <functional>

struct FFmpegResult {
    bool started = false;
    bool crashed = false;
    bool stopped = false; // ended by stop()
    int exitCode = -1;
    QByteArray output;     // standard output (all of it; line by line through outputLine too)
    QStringList errorTail; // the last lines of standard error
    QString error;         // why it did not start, crashed, or an expected output is missing

    // Started, ended normally with 0, not stopped, expected outputs present.
    bool succeeded() const { return started && !crashed && !stopped && exitCode == 0 && error.isEmpty(); }
    // A message for the log: the reason and the last lines of standard error.
    QString message() const;
};

class FFmpegJob : public QObject {
    Q_OBJECT

public:
    // Lines of standard error kept.
    static constexpr int kErrorTailLines = 12;
    // How long stop() waits after terminate before it kills.
    static constexpr int kStopGraceMs = 1500;

    FFmpegJob(QString program, QStringList arguments, QObject* parent = nullptr);
    // A process still running is killed without waiting for it: the application object
    // keeps it until it has ended, then the expected outputs (never complete by then) are
    // removed and the when-gone call runs. Off the application's thread, or while the
    // application shuts down, the process is killed and waited for here.
    ~FFmpegJob() override;

    // Runs once the job is deleted and its process has ended (at once when none runs).
    void setWhenGone(std::function<void()> whenGone) { m_whenGone = std::move(whenGone); }

    // Files that must exist after a successful run.
    void setExpectedOutputs(const QStringList& paths) { m_expectedOutputs = paths; }
    // Starts the run; finished() follows exactly once (also when it cannot start).
    void start();
    // Ends a running job: terminate, then kill after the grace.
    void stop();
    bool isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process ? m_process->processId() : 0; }
    const FFmpegResult& result() const { return m_result; }

    // The position a line of "-progress pipe:1" reports ("out_time_us=..."), in seconds;
    // negative for every other line.
    static double progressSeconds(const QByteArray& line);

    // Runs to the end on the calling thread (no event loop needed).
    static FFmpegResult run(const QString& program, const QStringList& arguments,
                            const std::function<void(const QByteArray& line)>& onLine = {});

signals:
    void outputLine(const QByteArray& line);
    void finished(const FFmpegResult& result);

private:
    void readOutput();
    void readError();
    void finish();
    static QString refusal(const QString& program);

    QString m_program;
    QStringList m_arguments;
    QStringList m_expectedOutputs;
    QProcess* m_process = nullptr;
    QTimer m_killTimer;
    QByteArray m_outBuffer;
    QByteArray m_errBuffer;
    FFmpegResult m_result;
    bool m_done = false;
    std::function<void()> m_whenGone;
};

Q_DECLARE_METATYPE(FFmpegResult)
