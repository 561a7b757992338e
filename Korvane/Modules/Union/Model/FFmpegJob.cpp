/*
 * Runs an external program and gathers its output, the last lines of its error stream and how it
 * ended into an FFmpegResult. start() works through signals: complete output lines are emitted as
 * they come, and a refused, failed or ended run goes through finish(), which emits finished once.
 * run() does the same while blocking its caller. A job destroyed while its process runs passes it
 * to a ProcessReaper, or kills it and waits when the application's event loop cannot be relied on.
 */
#include "Modules/Union/Model/FFmpegJob.h"

#include "Modules/Union/Model/UnionLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// The QtInfoMsg threshold leaves debug output off by default, so command lines are logged only
// when a logging rule enables this category.
Q_LOGGING_CATEGORY(lcCommand, "korvane.union.ffmpeg", QtInfoMsg)

void logCommand(const QString& program, const QStringList& arguments)
{
    qCDebug(lcCommand).noquote() << QFileInfo(program).fileName() << arguments.join(QLatin1Char(' '));
}

// A process whose job went while it ran: killed, and deleted once it has ended, after its
// partial outputs are removed and the job's when-gone call has run. A child of the
// application object, so that a process still running at exit is ended there.
class ProcessReaper : public QObject {
public:
    ProcessReaper(QProcess* process, QStringList outputs, std::function<void()> whenGone)
        : QObject(QCoreApplication::instance()), m_process(process), m_outputs(std::move(outputs)),
          m_whenGone(std::move(whenGone))
    {
        // Takes the process away from the job, whose destruction would otherwise delete it as a
        // child.
        process->setParent(this);
        connect(process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
            if (state == QProcess::NotRunning)
                deleteLater();
        });
        process->kill();
    }

    ~ProcessReaper() override
    {
        // True when the application object deletes its children at exit. Disconnecting first keeps
        // the state change from calling deleteLater() on an object already being destroyed; the
        // wait is bounded so that exit cannot hang.
        if (m_process->state() != QProcess::NotRunning) {
            m_process->disconnect(this);
            m_process->kill();
            m_process->waitForFinished(FFmpegJob::kStopGraceMs);
        }
        // Done after the process has ended or the wait is over, so that an ended process cannot
        // write the files again.
        for (const QString& path : std::as_const(m_outputs))
            QFile::remove(path);
        if (m_whenGone)
            m_whenGone();
    }

private:
    QProcess* m_process;
    QStringList m_outputs;
    std::function<void()> m_whenGone;
};

void keepTail(QStringList& tail, const QByteArray& line)
{
    tail.append(QString::fromUtf8(line).trimmed());
    while (tail.size() > FFmpegJob::kErrorTailLines)
        tail.removeFirst();
}

// Splits complete lines off the front of the buffer.
template <typename Fn> void takeLines(QByteArray& buffer, Fn fn)
{
    // A rest without a newline stays in the buffer for the next chunk: "a\r\nb" yields "a" and
    // leaves "b". A '\r' elsewhere in a line does not split it.
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        QByteArray line = buffer.left(end);
        if (line.endsWith('\r'))
            line.chop(1);
        // The line is taken off before the callback runs, so the buffer is already consistent if
        // the callback leads back here.
        buffer.remove(0, end + 1);
        fn(line);
    }
}

} // namespace

// An explicit error wins, then stopped, which is tested before crashed because a killed process
// also counts as crashed. Exit status 1 with the tail lines "x" and "y" gives "exited with status
// 1: x | y".
QString FFmpegResult::message() const
{
    QString text = error;
    if (text.isEmpty()) {
        if (stopped)
            text = QStringLiteral("stopped");
        else if (crashed)
            text = QStringLiteral("ended abnormally");
        else
            text = QStringLiteral("exited with status %1").arg(exitCode);
    }
    if (!errorTail.isEmpty())
        text += QStringLiteral(": ") + errorTail.join(QStringLiteral(" | "));
    return text;
}

FFmpegJob::FFmpegJob(QString program, QStringList arguments, QObject* parent)
    : QObject(parent), m_program(std::move(program)), m_arguments(std::move(arguments))
{
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(kStopGraceMs);
    connect(&m_killTimer, &QTimer::timeout, this, [this] {
        if (m_process)
            m_process->kill();
    });
}

FFmpegJob::~FFmpegJob()
{
    // Nothing is running, so the outputs are left alone and just the when-gone call is made.
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        if (m_whenGone)
            m_whenGone();
        return;
    }
    m_process->disconnect(this);
    const QCoreApplication* app = QCoreApplication::instance();
    // The reaper becomes a child of the application object and relies on its event loop, so it is
    // used only on that thread and before shutdown. Otherwise the process is killed and waited for
    // right here.
    if (app && !QCoreApplication::closingDown() && QThread::currentThread() == app->thread()) {
        new ProcessReaper(std::exchange(m_process, nullptr), m_expectedOutputs, std::move(m_whenGone));
        return;
    }
    m_process->kill();
    m_process->waitForFinished(kStopGraceMs);
    for (const QString& path : std::as_const(m_expectedOutputs))
        QFile::remove(path);
    if (m_whenGone)
        m_whenGone();
}

// An empty string means accepted. Insisting on an absolute path keeps QProcess from looking up a
// bare name in the search path.
QString FFmpegJob::refusal(const QString& program)
{
    if (program.isEmpty() || !QFileInfo(program).isAbsolute())
        return QStringLiteral("the program path \"%1\" is not absolute").arg(program);
    return {};
}

void FFmpegJob::start()
{
    if (m_process || m_done)
        return;
    m_result.error = refusal(m_program);
    if (!m_result.error.isEmpty()) {
        // Queued, so that finished arrives after start() has returned, as the caller would expect
        // of an asynchronous run.
        QMetaObject::invokeMethod(this, &FFmpegJob::finish, Qt::QueuedConnection);
        return;
    }
    logCommand(m_program, m_arguments);
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(m_arguments);
    m_process->setInputChannelMode(QProcess::ManagedInputChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &FFmpegJob::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &FFmpegJob::readError);
    // QProcess does not emit finished when the start fails, so that case must end the job here.
    // Other errors are left to the finished handler.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            m_result.error =
                QStringLiteral("%1 could not be started: %2").arg(m_program, m_process->errorString());
            finish();
        }
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        m_result.exitCode = code;
        m_result.crashed = status == QProcess::CrashExit;
        // After stop() an abnormal end is expected; error stays empty and message() reports
        // "stopped".
        if (m_result.crashed && !m_result.stopped)
            m_result.error = QStringLiteral("ended abnormally: %1").arg(m_process->errorString());
        finish();
    });
    m_process->start(QIODevice::ReadWrite);
    m_result.started = true;
    // An immediate end of input: ffmpeg never waits for a key.
    m_process->closeWriteChannel();
}

void FFmpegJob::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning || m_result.stopped)
        return;
    // Set before the process is asked to end, so that the finished handler already sees it. It
    // also makes a second stop() do nothing, which keeps the kill timer from being restarted.
    m_result.stopped = true;
    m_process->terminate();
    m_killTimer.start();
}

void FFmpegJob::readOutput()
{
    const QByteArray bytes = m_process->readAllStandardOutput();
    m_result.output += bytes;
    m_outBuffer += bytes;
    // Only complete lines are emitted; an unterminated rest is still part of m_result.output.
    takeLines(m_outBuffer, [this](const QByteArray& line) { emit outputLine(line); });
}

void FFmpegJob::readError()
{
    m_errBuffer += m_process->readAllStandardError();
    takeLines(m_errBuffer, [this](const QByteArray& line) { keepTail(m_result.errorTail, line); });
}

void FFmpegJob::finish()
{
    // Several paths lead here, including a queued call for each refused start(); the flag lets
    // just the first one report.
    if (m_done)
        return;
    m_done = true;
    m_killTimer.stop();
    if (m_process) {
        // Reads what arrived since the last signal, so that the result holds both streams to their
        // end.
        readOutput();
        readError();
        if (!m_errBuffer.isEmpty())
            keepTail(m_result.errorTail, m_errBuffer);
        // start() sets the flag before the process is known to run; a failed start is corrected
        // here.
        if (!m_result.started || m_process->error() == QProcess::FailedToStart)
            m_result.started = false;
    } else {
        m_result.started = false;
    }
    // Missing outputs are looked for only after an otherwise good run, so that they do not replace
    // the real cause of a failure.
    if (m_result.started && !m_result.crashed && !m_result.stopped && m_result.exitCode == 0) {
        for (const QString& path : std::as_const(m_expectedOutputs)) {
            if (!QFileInfo(path).isFile()) {
                m_result.error = QStringLiteral("%1 was not written").arg(path);
                break;
            }
        }
    }
    if (!m_result.succeeded())
        qCWarning(lcUnion).noquote() << QFileInfo(m_program).fileName() << m_result.message();
    emit finished(m_result);
}

// Returns seconds, or -1 for another key, an unreadable number or a negative one:
// "out_time_us=2500000" gives 2.5 and "out_time_us=N/A" gives -1.
double FFmpegJob::progressSeconds(const QByteArray& line)
{
    static constexpr QByteArrayView kKey("out_time_us=");
    if (!line.startsWith(kKey))
        return -1;
    bool ok = false;
    const double us = line.mid(kKey.size()).toDouble(&ok);
    return ok && us >= 0 ? us / 1e6 : -1;
}

// Blocks without needing an event loop and has no time limit. onLine may be empty; it is called on
// the calling thread, for complete lines only.
FFmpegResult FFmpegJob::run(const QString& program, const QStringList& arguments,
                            const std::function<void(const QByteArray& line)>& onLine)
{
    FFmpegResult result;
    result.error = refusal(program);
    if (!result.error.isEmpty()) {
        qCWarning(lcUnion).noquote() << result.error;
        return result;
    }
    logCommand(program, arguments);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        result.error = QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
        qCWarning(lcUnion).noquote() << result.error;
        return result;
    }
    result.started = true;
    process.closeWriteChannel();
    QByteArray outBuffer;
    QByteArray errBuffer;
    auto drain = [&] {
        const QByteArray bytes = process.readAllStandardOutput();
        result.output += bytes;
        outBuffer += bytes;
        takeLines(outBuffer, [&](const QByteArray& line) {
            if (onLine)
                onLine(line);
        });
        errBuffer += process.readAllStandardError();
        takeLines(errBuffer, [&](const QByteArray& line) { keepTail(result.errorTail, line); });
    };
    // Reading while waiting: a chatty run never fills a pipe and stalls.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100))
        drain();
    // Picks up what was written between the last read and the end of the process.
    drain();
    if (!errBuffer.isEmpty())
        keepTail(result.errorTail, errBuffer);
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    if (result.crashed)
        result.error = QStringLiteral("ended abnormally: %1").arg(process.errorString());
    if (!result.succeeded())
        qCWarning(lcUnion).noquote() << QFileInfo(program).fileName() << result.message();
    return result;
}
