// Start to the first window (a timed program, not a test): Korvane against a bare Qt window
// (start_bare: the same Qt, one empty window), on a private X server (Xvfb) that this
// program starts, in a fresh HOME with no settings, on the session bus of the environment or,
// without one, on a private bus (dbus-daemon) as a desktop session has. Each program runs with
// KORVANE_FIRST_WINDOW set and prints the monotonic time at which its first window was
// painted and flushed (Ambrel/FirstWindow.h); the time counted is from just before the start
// of the process to that moment. One unmeasured start of each, then the two alternate over
// the rounds. Prints each start and the medians, then Korvane's resident size 3 s after its
// window is up (VmRSS), and ends with "start: korvane-ms <k> bare-ms <b> ratio <k / b>".
// --also adds further programs to the rounds (e.g. an earlier build of Korvane), each with its
// median and ratio printed before the last line.
//
//   start_bench [--rounds 15] [--korvane PATH] [--bare PATH] [--also PATH]... [--xvfb /usr/bin/Xvfb]

#include "BenchMedian.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from the start of `program` to its first window; below 0 when it never came.
// With `residentKb`, also the process's VmRSS 3 s after the window.
double startOnce(const QString& program, const QProcessEnvironment& env, qint64* residentKb = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = monotonicNs();
    process.start(program, {});
    qint64 shown = -1;
    QByteArray out;
    (void)QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            const qsizetype at = out.indexOf("first-window ");
            const qsizetype end = at < 0 ? -1 : out.indexOf('\n', at);
            if (end > at)
                shown = out.mid(at + 13, end - at - 13).toLongLong();
            return shown > 0 || process.state() == QProcess::NotRunning;
        },
        30000);
    if (shown > 0 && residentKb) {
        QTest::qWait(3000);
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    *residentKb = line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return shown > 0 ? double(shown - started) / 1e6 : -1;
}

// The first line a helper process prints when it is ready.
QByteArray firstLine(QProcess& process)
{
    QByteArray out;
    (void)QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            return out.contains('\n') || process.state() == QProcess::NotRunning;
        },
        20000);
    if (!out.contains('\n'))
        qFatal("%s did not start", qPrintable(process.program()));
    return out.left(out.indexOf('\n')).trimmed();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QString here = QCoreApplication::applicationDirPath();
    const QCommandLineOption roundsOption("rounds", "Rounds.", "n", "15");
    const QCommandLineOption korvaneOption("korvane", "Korvane.", "path", here + "/../Korvane/Korvane");
    const QCommandLineOption bareOption("bare", "The bare window.", "path", here + "/start_bare");
    const QCommandLineOption alsoOption("also", "A further program.", "path");
    const QCommandLineOption xvfbOption("xvfb", "Xvfb.", "path", "/usr/bin/Xvfb");
    parser.addOptions({roundsOption, korvaneOption, bareOption, alsoOption, xvfbOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString korvane = QDir::cleanPath(parser.value(korvaneOption));
    const QString bare = QDir::cleanPath(parser.value(bareOption));

    // The X server prints its display number when it is ready (-displayfd 1: its standard output).
    QProcess xvfb;
    xvfb.start(parser.value(xvfbOption),
               {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
    const QByteArray display = firstLine(xvfb);

    // Without a session bus, every start would launch one of its own (dbus-launch).
    QProcess bus;
    QByteArray busAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (busAddress.isEmpty()) {
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        busAddress = firstLine(bus);
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":" + display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("KORVANE_FIRST_WINDOW", "1");
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLocal8Bit(busAddress.trimmed()));
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));

    QStringList names{"korvane", "bare"};
    QStringList programs{korvane, bare};
    for (const QString& also : parser.values(alsoOption)) {
        names << QStringLiteral("also%1").arg(names.size() - 1);
        programs << also;
    }
    const int count = int(programs.size());
    QList<QList<double>> times(count);
    for (int v = 0; v < count; ++v) {
        if (startOnce(programs.at(v), env) < 0)
            qFatal("%s showed no window", qPrintable(programs.at(v)));
    }
    for (int round = 0; round < rounds; ++round) {
        for (int v = 0; v < count; ++v) {
            const double ms = startOnce(programs.at(v), env);
            if (ms < 0)
                qFatal("%s showed no window", qPrintable(programs.at(v)));
            times[v] << ms;
            std::printf("round %d %-8s %7.1f ms\n", round + 1, qPrintable(names.at(v)), ms);
            std::fflush(stdout);
        }
    }
    for (int v = 2; v < count; ++v)
        std::printf("%s (%s): median %.1f ms ratio %.2f\n", qPrintable(names.at(v)), qPrintable(programs.at(v)),
                    bench::median(times[v]), bench::median(times[v]) / bench::median(times[1]));
    qint64 resident = 0;
    startOnce(korvane, env, &resident);
    std::printf("korvane resident 3 s after its window: %.1f MB\n", double(resident) / 1024.0);
    xvfb.terminate();
    xvfb.waitForFinished(10000);
    bus.terminate();
    bus.waitForFinished(10000);
    const double k = bench::median(times[0]);
    const double b = bench::median(times[1]);
    std::printf("start: korvane-ms %.1f bare-ms %.1f ratio %.2f\n", k, b, k / b);
    return 0;
}
