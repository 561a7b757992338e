// Soak: does a long session hold its memory? Two runs in one process, offscreen, each
// sampling the resident size as it goes:
//   screens      the home screen of the program (its registered screens) against six
//                in-process simulated devices; one cycle connects (the next device, with its
//                remembered password), shows the play list and presses Refresh, goes through
//                Parameters, Sample videos, Unions, Line control and Connect device, then
//                opens the lists screen from the play list, refreshes it and goes back; a
//                sample after every cycle;
//   linecontrol  the line-control screen on a pseudo-terminal port playing a list of small
//                pictures (5 s each, on virtual time) and short videos (real playback), in
//                turn; a sample a moment into each picture, the video before it gone. While a
//                video plays the virtual clock keeps to real time, as the preview's check
//                for a stalled video counts on it.
// Each figure is what a cycle or a played entry retains: the slope of the resident size over
// the second half of its run (the first half warms the caches up), in kB per cycle or per
// entry, taken as the Theil-Sen slope, the median of the slopes between every two samples.
// Memory that grows by a little with every round moves every pairwise slope, so the median
// with it; a one-off step (Qt growing a queue once at a burst, then staying flat) moves only
// the pairs that straddle it, and leaves the median where the rounds put it, where it would
// tilt a least-squares line by its whole height over the half's length. The least-squares
// slope is printed beside it, on the line before the last. The resident size counted is VmRSS
// less the pages of mapped files (RssAnon + RssShmem): the system drops and reads back library
// and font pages as its page cache needs, which moves VmRSS by megabytes whatever the program
// does. The VmRSS slope (least squares) is printed with each run.
// Before each sample the allocator hands back the memory it keeps free (malloc_trim), so
// that a sample counts what the program holds, not what glibc keeps for reuse (the video
// decoder's threads leave megabytes on their arenas that come and go with their timing).
// The last line, for scripts:
//   "soak: screens-kb-per-cycle <x> linecontrol-kb-per-entry <y>".
//
//   soak_bench [--cycles 300] [--entries 1000] [--seconds 240] [--only screens|linecontrol]
//              [--search-every N] [--trace FILE] [--no-trim] [--quick-exit]
// --seconds bounds each run (the figure is then taken over the rounds made); --search-every
// also presses Search (five seconds) on the connect screen every N cycles; --no-trim samples
// without the allocator's hand-back; --trace
// writes one line per sample: run, round, VmRSS, RssAnon and RssFile in kB, the kB the
// allocator hands out and holds (mallinfo2), and the threads; --quick-exit ends the
// process at the end of the first run, before anything is freed: under heaptrack what the
// run holds is then listed as leaked (compare runs of different lengths with
// heaptrack_print -d).

#include "App/AppSettings.h"
#include "App/Application.h"
#include "App/HomeViewController.h"
#include "App/NavigationController.h"
#include "Modules/Connect/CircleProgressView.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Connect/DeviceModeSelectView.h"
#include "Modules/LineControl/LineControlViewController.h"
#include "Modules/Playlist/MultyListViewController.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Modules/Union/Model/FFmpegJob.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Strings.h>
#include <Ambrel/UserDefaults.h>
#include <KVConnectManager/KVConnectManager.h>
#include <KVSimulator/SimHost.h>
#include <KVSocket/KVUdpSocket.h>
#include <SpindraTestSupport/PseudoTerminal.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace korvane;

namespace {

const QString kPassword = QStringLiteral("12345678");
constexpr int kDevices = 6;
constexpr int kStepTimeoutMs = 20000;

FILE* g_trace = nullptr;
bool g_quickExit = false;
bool g_trim = true;

// A field of /proc/self/status, in kB.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

long residentKb()
{
    return statusKb("VmRSS:");
}

// The resident memory the program holds itself: VmRSS less the pages of mapped files
// (libraries, fonts), which the system drops and reads again as its page cache needs, so
// that they move VmRSS by megabytes at any moment without the program doing anything.
long residentHeldKb()
{
    return statusKb("RssAnon:") + statusKb("RssShmem:");
}

// One sample: the round it follows and the resident size then.
struct Sample {
    double round = 0;
    double kb = 0;      // resident, less the pages of files (see residentHeldKb)
    double totalKb = 0; // VmRSS
};

// The Theil-Sen slope of the second half of the samples, in kB per round: the median of the
// slopes between every two of them.
double secondHalfMedianSlope(const QList<Sample>& samples, double Sample::*field = &Sample::kb)
{
    const qsizetype from = samples.size() / 2;
    std::vector<double> slopes;
    for (qsizetype i = from; i < samples.size(); ++i)
        for (qsizetype j = i + 1; j < samples.size(); ++j) {
            const double dx = samples.at(j).round - samples.at(i).round;
            if (dx != 0)
                slopes.push_back((samples.at(j).*field - samples.at(i).*field) / dx);
        }
    if (slopes.empty())
        return 0;
    const std::size_t mid = slopes.size() / 2;
    std::nth_element(slopes.begin(), slopes.begin() + mid, slopes.end());
    if (slopes.size() % 2)
        return slopes[mid];
    const double upper = slopes[mid];
    return (*std::max_element(slopes.begin(), slopes.begin() + mid) + upper) / 2;
}

// The least-squares slope of the second half of the samples, in kB per round.
double secondHalfSlope(const QList<Sample>& samples, double Sample::*field = &Sample::kb)
{
    const qsizetype from = samples.size() / 2;
    const qsizetype n = samples.size() - from;
    if (n < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (qsizetype i = from; i < samples.size(); ++i) {
        const Sample& s = samples.at(i);
        sx += s.round;
        sy += s.*field;
        sxx += s.round * s.round;
        sxy += s.round * (s.*field);
    }
    const double d = double(n) * sxx - sx * sx;
    return d == 0 ? 0 : (double(n) * sxy - sx * sy) / d;
}

void sample(QList<Sample>& samples, const char* run, qint64 round)
{
    // What the program freed, glibc keeps for reuse, on an arena per thread that allocated
    // it: the video decoder's threads leave megabytes there that come and go with their
    // timing. Handed back first, the sample counts what the program still holds.
    if (g_trim)
        malloc_trim(0);
    const long kb = residentKb();
    samples << Sample{double(round), double(residentHeldKb()), double(kb)};
    if (g_trace) {
        // Beside the resident size: its anonymous and file-backed parts, the bytes the
        // allocator hands out and the bytes it holds from the system.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(g_trace, "%s %lld %ld %ld %ld %zu %zu %ld\n", run, static_cast<long long>(round), kb,
                     statusKb("RssAnon:"), statusKb("RssFile:"), (heap.uordblks + heap.hblkhd) / 1024,
                     (heap.arena + heap.hblkhd) / 1024, statusKb("Threads:"));
    }
    if (g_trace)
        std::fflush(g_trace);
}

// One turn of the event loop. The objects whose deletion was put off (deleteLater) are
// deleted too, as the program's own event loop deletes them once an event's work has
// returned to it; this program waits outside any event loop, where Qt would keep them.
void turn()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(500);
}

// Runs the event loop until the condition holds; a step that never ends stops the run.
void waitFor(const char* what, const std::function<bool()>& condition, int timeoutMs = kStepTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            std::fprintf(stderr, "soak: timed out waiting for %s\n", what);
            std::exit(1);
        }
        turn();
    }
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        turn();
}

bool socketIdle()
{
    return KVConnectManager::sharedManager()->insSocket()->currentIns() == insNone;
}

// The socket idle, and the screens' answers to what it brought in run.
void settle()
{
    waitFor("the instruction socket", socketIdle);
    runEventsFor(20);
    waitFor("the instruction socket", socketIdle);
}

// A screen's own signal, after `action`.
template <typename Sender, typename Signal>
void actAndWait(const char* what, Sender* sender, Signal signal, const std::function<void()>& action)
{
    bool seen = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, [&seen] { seen = true; });
    action();
    waitFor(what, [&seen] { return seen; });
    QObject::disconnect(connection);
}

void clickRow(HomeViewController* home, int row)
{
    // As a menu click: the row gate decides (rows 1 and 2 need the connection).
    bool answered = false;
    home->shouldSelectRow(row, [&answered, home, row](bool ok) {
        answered = true;
        if (ok)
            home->switchToViewControllerType(row);
    });
    waitFor("the row gate", [&answered] { return answered; });
    if (home->currentContentViewType() != row) {
        std::fprintf(stderr, "soak: row %d did not open\n", row);
        std::exit(1);
    }
}

struct Figure {
    double kbPerRound = 0;      // Theil-Sen
    double leastSquaresKbPerRound = 0;
    double totalKbPerRound = 0;
    qsizetype rounds = 0;
    double seconds = 0;
    long firstKb = 0;
    long lastKb = 0;
};

Figure finish(const QList<Sample>& samples, const QElapsedTimer& clock)
{
    if (g_quickExit) {
        // Everything the run holds is still there: under heaptrack it is listed as leaked.
        std::printf("soak: %lld samples, second-half slope %.2f kB (least squares %.2f kB)\n",
                    static_cast<long long>(samples.size()), secondHalfMedianSlope(samples), secondHalfSlope(samples));
        std::fflush(stdout);
        if (g_trace)
            std::fflush(g_trace);
        std::_Exit(0);
    }
    Figure figure;
    figure.kbPerRound = secondHalfMedianSlope(samples);
    figure.leastSquaresKbPerRound = secondHalfSlope(samples);
    figure.totalKbPerRound = secondHalfSlope(samples, &Sample::totalKb);
    figure.rounds = samples.isEmpty() ? 0 : qsizetype(samples.last().round);
    figure.seconds = clock.elapsed() / 1000.0;
    figure.firstKb = samples.isEmpty() ? 0 : long(samples.first().totalKb);
    figure.lastKb = samples.isEmpty() ? 0 : long(samples.last().totalKb);
    return figure;
}

Figure soakScreens(int cycles, int seconds, int searchEvery)
{
    SimHostConfig config;
    config.count = kDevices;
    config.password = kPassword;
    config.keepRequestLog = false; // nobody reads it here
    SimHostThread sim(config);
    QString error;
    if (!sim.startOnFreeLoopback(&error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        std::exit(1);
    }
    KVConnectManager* manager = KVConnectManager::sharedManager();
    waitFor("the credential store", [manager] { return manager->passwordsLoaded(); });
    for (int i = 0; i < kDevices; ++i)
        manager->addDevice(sim.device(i)->state().name, kPassword);

    // One search at the start: the connect screen's network view lists the latest results.
    std::shared_ptr<KVUdpSocket> discovery = KVUdpSocket::create();
    discovery->setDiscoveryPort(sim.host()->discoveryPort());
    discovery->setDiscoveryTargets({sim.host()->discoveryAddress()});
    KVUdpSocket::setShared(discovery);
    bool searched = false;
    discovery->searchDevicesWithDuration(0.5, [&searched](const QList<KVDeviceEntry>&) { searched = true; });
    waitFor("the search", [&searched] { return searched; });
    waitFor("the search results", [&] { return discovery->results().size() == kDevices; });

    // The line-control gate remembers its password: the tab shows the line-control screen.
    const QString digest = am::md5(QStringLiteral("soak"));
    am::UserDefaults::standard().setValue(AppSettings::lineControlPasswordDigestKey, digest);
    am::UserDefaults::standard().setValue(AppSettings::lineControlSaveKey, digest);

    registerApplicationScreens();
    QMainWindow window;
    window.resize(1100, 760);
    HomeViewController* home = makeHomeScreen(&window);
    window.setCentralWidget(home);
    window.show();
    waitFor("the line-control screen", [home] { return home->toolVC()->viewControllers().size() == 2; });

    ConnectViewController* connect = home->connectViewController();
    QList<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    for (int cycle = 0; cycle < cycles && clock.elapsed() < seconds * 1000LL; ++cycle) {
        // Connect: the network view, the next device, its remembered password.
        clickRow(home, homeRowConnect);
        settle();
        connect->modeSelectView()->netBtn()->click();
        if (searchEvery > 0 && cycle % searchEvery == 0) {
            // The Search button: the screen's own search (five seconds) against the simulator.
            connect->btnSearchDevice()->click();
            waitFor("the search", [connect] { return !connect->circleProgress()->isAnimating(); });
        }
        waitFor("the device list", [connect] { return connect->deviceList().size() == kDevices; });
        connect->actionForSelectWithIndex(cycle % kDevices);
        connect->clickToConnectDevice();
        waitFor("the connection", [home] { return home->currentContentViewType() == homeRowPlaylist; });
        settle();

        // The play list, and its Refresh.
        auto* playlist = qobject_cast<PlaylistViewController*>(home->playlistNavi()->rootViewController());
        actAndWait("the play list's rows", playlist, &PlaylistViewController::rowsReplaced,
                   [playlist] { playlist->btnRefreshItem()->click(); });
        settle();

        for (int row : {homeRowParameters, homeRowSampleVideos, homeRowUnions, homeRowLineControl, homeRowConnect}) {
            clickRow(home, row);
            settle();
        }

        // The lists screen over the play list: refreshed, then back.
        clickRow(home, homeRowPlaylist);
        settle();
        NSNavigationController* navi = home->playlistNavi();
        playlist->multyListAction();
        waitFor("the lists screen", [navi] { return !navi->isTransitioning() && navi->viewControllers().size() == 2; });
        auto* lists = qobject_cast<MultyListViewController*>(navi->topViewController());
        settle();
        actAndWait("the list names", lists, &MultyListViewController::listsRefreshed,
                   [lists] { lists->refreshBtn()->click(); });
        settle();
        lists->backBtn()->click();
        waitFor("the way back", [navi] { return !navi->isTransitioning() && navi->viewControllers().size() == 1; });
        settle();

        runEventsFor(5);
        sample(samples, "screens", cycle + 1);
    }
    const Figure figure = finish(samples, clock);
    clickRow(home, homeRowConnect);
    settle();
    KVConnectManager::sharedManager()->insSocket()->disconnectWtihBlock({});
    window.close();
    delete window.takeCentralWidget();
    runEventsFor(50);
    KVUdpSocket::setShared(nullptr);
    return figure;
}

// A small clip made with the program's ffmpeg.
QString makeClip(const QTemporaryDir& dir, const QString& name, const QString& source)
{
    const QString path = dir.filePath(name);
    const FFmpegResult result =
        FFmpegJob::run(AppSettings::ffmpegPath(), {QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                   QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                                   QStringLiteral("-i"), source, QStringLiteral("-t"),
                                                   QStringLiteral("0.3"), QStringLiteral("-pix_fmt"),
                                                   QStringLiteral("yuv420p"), path});
    if (!result.succeeded()) {
        std::fprintf(stderr, "ffmpeg: %s\n", qPrintable(result.message()));
        std::exit(1);
    }
    return path;
}

Figure soakLineControl(int entries, int seconds)
{
    QTemporaryDir dir;
    QList<QUrl> urls;
    const QList<Qt::GlobalColor> colours = {Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkGreen};
    for (int i = 0; i < colours.size(); ++i) {
        QImage image(320 + 16 * i, 240, QImage::Format_RGB32);
        image.fill(colours.at(i));
        const QString picture = dir.filePath(QStringLiteral("picture%1.%2").arg(i).arg(i % 2 ? "jpg" : "png"));
        image.save(picture);
        urls << QUrl::fromLocalFile(picture);
        const QString clip =
            makeClip(dir, QStringLiteral("clip%1.mp4").arg(i),
                     QStringLiteral("testsrc=size=%1x120:rate=10").arg(160 + 16 * i));
        urls << QUrl::fromLocalFile(clip);
    }

    spindratest::PseudoTerminal pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "soak: no pseudo-terminal\n");
        std::exit(1);
    }
    const spindra::SerialPortListing listing = spindratest::adaptorListing(pty.path());
    spindra::SerialPort::setPortList([listing] { return QList<spindra::SerialPortListing>{listing}; });

    auto time = std::make_shared<am::VirtualTimeScheduler>();
    QList<Sample> samples;
    QElapsedTimer clock;
    {
        QWidget window;
        window.resize(1100, 800);
        auto* screen = new LineControlViewController(time, WallClock::system(), dir.filePath("list.json"), &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.show();
        screen->viewModel()->replace(urls);
        qint64 played = 0;
        QObject::connect(screen->viewModel(), &LineControlViewModel::playingIndexChanged, screen,
                         [&played](qint64 row) { played += row >= 0 ? 1 : 0; });
        screen->continueBtn()->click();

        clock.start();
        // A sample a few turns into each picture: the video before it has gone by then, and
        // every sample is taken at the same point of the list's course.
        int turnsIntoEntry = 0;
        qint64 seen = 0;
        QElapsedTimer entryClock; // a preview that never ends stops the run
        entryClock.start();
        QElapsedTimer turnClock;
        turnClock.start();
        while (played < entries && clock.elapsed() < seconds * 1000LL) {
            // Pictures and the waits between steps run on virtual time; videos play for real,
            // and while one plays the virtual clock keeps to real time: the preview's check for
            // a stalled video counts on it.
            const qint64 realMs = turnClock.restart();
            if (screen->preview()->isPictureTimerRunning())
                time->advanceBy(std::chrono::milliseconds(1000));
            else if (screen->preview()->isVideoWatchRunning())
                time->advanceBy(std::chrono::milliseconds(realMs));
            else
                time->advanceBy(std::chrono::milliseconds(50));
            turn();
            pty.drain(0);
            if (played != seen) {
                seen = played;
                turnsIntoEntry = 0;
                entryClock.restart();
            } else if (entryClock.elapsed() > kStepTimeoutMs) {
                const QMediaPlayer* player = screen->preview()->player();
                std::fprintf(stderr,
                             "soak: entry %lld (row %lld) did not end (player state %d, media status %d,"
                             " position %lld of %lld ms, progress check %s)\n",
                             static_cast<long long>(played), static_cast<long long>(screen->viewModel()->playingRow()),
                             player ? int(player->playbackState()) : -1, player ? int(player->mediaStatus()) : -1,
                             player ? static_cast<long long>(player->position()) : -1LL,
                             player ? static_cast<long long>(player->duration()) : -1LL,
                             screen->preview()->isVideoWatchRunning() ? "running" : "off");
                std::exit(1);
            } else if (++turnsIntoEntry == 3 && screen->preview()->isShowingPicture()) {
                sample(samples, "linecontrol", played);
            }
            if (played > 0 && screen->viewModel()->playbackState() != LineControlViewModel::PlaybackState::playing) {
                std::fprintf(stderr, "soak: the list stopped playing\n");
                std::exit(1);
            }
        }
    }
    runEventsFor(50);
    spindra::SerialPort::setPortList({});
    return finish(samples, clock);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the tests run: debug lines would time the console.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    am::setApplicationIdentity(applicationIdentity());
    am::installLanguageTables(QStringLiteral("en"));
    QCommandLineParser parser;
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"), QStringLiteral("Screen cycles."),
                                          QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("Line-control entries played."),
                                           QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Bound of each run."),
                                           QStringLiteral("s"), QStringLiteral("240"));
    const QCommandLineOption searchOption(QStringLiteral("search-every"),
                                          QStringLiteral("A search on the connect screen every n cycles (0: none)."),
                                          QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("screens or linecontrol."),
                                        QStringLiteral("run"));
    const QCommandLineOption traceOption(QStringLiteral("trace"), QStringLiteral("Every sample to a file."),
                                         QStringLiteral("file"));
    const QCommandLineOption noTrimOption(QStringLiteral("no-trim"),
                                          QStringLiteral("Sample without handing freed memory back first."));
    const QCommandLineOption quickExitOption(QStringLiteral("quick-exit"), QStringLiteral("End without freeing."));
    parser.addHelpOption();
    parser.addOptions({cyclesOption, entriesOption, secondsOption, searchOption, onlyOption, traceOption, noTrimOption, quickExitOption});
    parser.process(app);
    const int cycles = std::max(2, parser.value(cyclesOption).toInt());
    const int entries = std::max(2, parser.value(entriesOption).toInt());
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const QString only = parser.value(onlyOption);
    g_quickExit = parser.isSet(quickExitOption);
    g_trim = !parser.isSet(noTrimOption);
    if (parser.isSet(traceOption))
        g_trace = std::fopen(qPrintable(parser.value(traceOption)), "w");

    Figure screens;
    Figure line;
    std::printf("start: %ld kB\n", residentKb());
    if (only.isEmpty() || only == QLatin1String("screens")) {
        screens = soakScreens(cycles, seconds, std::max(0, parser.value(searchOption).toInt()));
        std::printf("screens: %lld cycles in %.0f s, VmRSS %ld kB after the first, %ld kB after the last,"
                    " second half %.2f kB per cycle\n",
                    static_cast<long long>(screens.rounds), screens.seconds, screens.firstKb, screens.lastKb,
                    screens.totalKbPerRound);
    }
    if (only.isEmpty() || only == QLatin1String("linecontrol")) {
        line = soakLineControl(entries, seconds);
        std::printf("linecontrol: %lld entries in %.0f s, VmRSS %ld kB at the first sample, %ld kB at the last,"
                    " second half %.2f kB per entry\n",
                    static_cast<long long>(line.rounds), line.seconds, line.firstKb, line.lastKb,
                    line.totalKbPerRound);
    }
    if (g_trace)
        std::fclose(g_trace);
    std::printf("soak: least squares beside the median slopes: screens %.2f kB per cycle (%.2f),"
                " linecontrol %.2f kB per entry (%.2f)\n",
                screens.leastSquaresKbPerRound, screens.kbPerRound, line.leastSquaresKbPerRound, line.kbPerRound);
    std::printf("soak: screens-kb-per-cycle %.2f linecontrol-kb-per-entry %.2f\n", screens.kbPerRound,
                line.kbPerRound);
    std::fflush(stdout);
    return 0;
}
