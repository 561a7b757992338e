// Play-list screen benchmark against the in-process simulator (a timed program, not a test;
// build it Release for real numbers). One device whose current list has 200 rows:
//   baseline  the three refresh requests (list, status, mask) back to back on a plain
//             instruction socket, each completion hopping to the GUI thread; the time until
//             the third has run there (median of the runs);
//   measured  the screen's refresh, from its start until the 200 rows are in its table
//             (median of the runs);
//   stalls    the worst lateness of a 1 ms GUI timer during those refreshes and while the
//             table is scrolled from top to bottom with the pointer hovering its rows.
// The last line, for scripts: "playlist: ratio <measured/baseline> stall-ms <worst stall>".
//
//   playlist_bench [--runs 200] [--rows 200]

#include "BenchMedian.h"

#include "App/NavigationController.h"
#include "Modules/Playlist/PlaylistViewController.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <KVConnectManager/KVConnectManager.h>
#include <KVSimulator/SimHost.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace korvane;

namespace {

using bench::median;

// The worst lateness of a 1 ms timer on the GUI thread while it runs.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            if (m_last >= 0)
                m_worst = std::max(m_worst, now - m_last - 1.0);
            m_last = now;
        });
    }
    void start()
    {
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = -1;
    double m_worst = 0;
};

QString listOf(int rows)
{
    QString text;
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("clip%1.mp4,1.0M,1,\r\n").arg(i, 3, 10, QLatin1Char('0'));
    return text;
}

void waitIdle(const std::shared_ptr<KVInsSocket>& socket)
{
    while (socket->currentIns() != insNone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the tests run: debug lines (a list reply is logged whole) would time the console.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    am::installLanguageTables(QStringLiteral("en"));
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Refreshes to time."),
                                        QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows of the list."),
                                        QStringLiteral("n"), QStringLiteral("200"));
    parser.addHelpOption();
    parser.addOptions({runsOption, rowsOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const int rows = std::max(1, parser.value(rowsOption).toInt());

    SimHostConfig config;
    SimHostThread sim(config);
    QString error;
    if (!sim.startOnFreeLoopback(&error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        return 1;
    }
    SimDevice* device = sim.device(0);
    device->updateState([rows](SimDeviceState& s) { s.lists = {{QStringLiteral("playlist.txt"), listOf(rows)}}; });

    // Baseline: the three requests on a plain socket, completions hopping to the GUI thread.
    auto plain = KVInsSocket::create(device->ip(), config.insPort);
    plain->setShouldVerify(true);
    plain->setVerifyData(config.password.toUtf8());
    QList<double> baseline;
    for (int run = 0; run < runs + 5; ++run) {
        QEventLoop loop;
        QElapsedTimer t;
        int hops = 0;
        const KVCompletion hop = [&](const KVOperation&, int, const KVResult&) {
            am::MainAsync([&] {
                if (++hops == 3)
                    loop.quit();
            });
        };
        t.start();
        plain->downloadListWithSuccess(hop, hop);
        plain->sendInsWithType(insQueryStatus, 0, hop, hop);
        plain->sendInsWithType(insQueryMask, 0, hop, hop);
        loop.exec();
        if (run >= 5) // the first runs connect and warm up
            baseline << t.nsecsElapsed() / 1e6;
    }

    // The screen, on the current device.
    KVConnectManager* manager = KVConnectManager::sharedManager();
    manager->addDevice(device->state().name, config.password);
    manager->configDeviceWithWifiName(device->state().name);
    manager->device()->updateSocketConfigs({{QStringLiteral("IP"), device->ip()}});
    manager->device()->setTargetMode(KVDevice::modeNetwork);
    manager->configSocket();
    manager->insSocket()->setShouldVerify(true);
    manager->insSocket()->setVerifyData(config.password.toUtf8());
    auto* screen = new PlaylistViewController;
    NSNavigationController navi(screen);
    navi.resize(900, 640);
    navi.show();
    const std::shared_ptr<KVInsSocket> ins = manager->insSocket();
    StallMeter stalls;
    QList<double> measured;
    for (int run = 0; run < runs + 5; ++run) {
        waitIdle(ins);
        if (run == 5)
            stalls.start();
        QEventLoop loop;
        QObject::connect(screen, &PlaylistViewController::rowsReplaced, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a failed refresh replaces no rows
        QElapsedTimer t;
        t.start();
        screen->refreshList();
        loop.exec();
        if (run >= 5)
            measured << t.nsecsElapsed() / 1e6;
        if (screen->rowsModel()->count() != rows) {
            std::fprintf(stderr, "the table holds %d rows, not %d\n", screen->rowsModel()->count(), rows);
            return 1;
        }
    }
    waitIdle(ins);

    // Scrolling from top to bottom with the pointer over the rows, one step per event-loop turn.
    QScrollBar* bar = screen->playList()->verticalScrollBar();
    QWidget* viewport = screen->playList()->viewport();
    bar->setValue(0);
    {
        QEventLoop loop;
        QTimer step;
        step.setInterval(2);
        int y = 0;
        QObject::connect(&step, &QTimer::timeout, [&] {
            if (bar->value() >= bar->maximum()) {
                loop.quit();
                return;
            }
            bar->setValue(bar->value() + 18);
            y = (y + 27) % std::max(1, viewport->height());
            QTest::mouseMove(viewport, QPoint(viewport->width() / 2, y));
        });
        step.start();
        loop.exec();
    }
    stalls.stop();

    const double base = median(baseline);
    const double screenMs = median(measured);
    const double ratio = base > 0 ? screenMs / base : 0;
    std::printf("rows: %d, runs: %d\n", rows, runs);
    std::printf("baseline (3 requests, GUI hops): %.3f ms median\n", base);
    std::printf("screen refresh to rows in table: %.3f ms median\n", screenMs);
    std::printf("row views made: %lld\n", static_cast<long long>(screen->playList()->cells().size()));
    std::printf("worst GUI stall (1 ms timer): %.3f ms\n", stalls.worst());
    std::printf("playlist: ratio %.2f stall-ms %.1f\n", ratio, stalls.worst());
    std::fflush(stdout);
    return 0;
}
