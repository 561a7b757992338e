// Cutting a video for a 3 x 3 union of d 720 (a timed program, not a test): a 10 s 1080p30
// clip with sound, made from ffmpeg's test sources, cut with
//   (A) a pad run, then per tile a crop run and a transcode run (9 tiles at once),
//   (B) one process per tile (pad, crop and scale in one filter; the grouping tile:1x2),
//   (C) one process that decodes once and splits to all nine tiles (tile:9x2),
//   and the plan the application uses (TranscodeManager, grouped by TileGrouping for the
//   cores this process may run on: run it under taskset to see another core count),
// interleaved over the rounds in a shuffled order. Prints the medians of wall seconds and
// of the children's CPU seconds (getrusage), each also as a multiple of the fastest wall of
// every variant and of C's CPU, checks that each variant wrote nine 720 x 720 tiles, and
// ends with
// "tiling: wall-ratio <chosen / best of A, B, C> cpu-ratio <chosen / C>".
// B and C pad the source and crop and scale each tile on its own, as every plan did before
// the source was scaled once. --groupings tries further groupings, each
// "<tiles per process>x<encoder threads per tile>" (e.g. 3x2,9x1) with the picture scaled
// once per process, printed beside the others; with "tile:" before it, the same grouping
// with every tile scaled on its own (tile:2x2 was the plan in use before the picture was
// scaled once).
//
//   tiling_bench [--rounds 3] [--seconds 10] [--groupings 3x2,9x1] [--ffmpeg /usr/bin/ffmpeg]
//                [--ffprobe /usr/bin/ffprobe]

#include "BenchMedian.h"

#include "Modules/Union/Model/TranscodeManager.h"

#include <KVSocket/KVTranscode.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <numeric>
#include <random>

namespace {

using bench::median;

QString ffmpeg;
QString ffprobe;

// B and C: each tile padded, cropped and scaled on its own, two encoder threads per tile.
const TileGrouping kEachTileOnTwoThreads{true, 1, 2};

double childrenCpu()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs chains of runs (each chain's runs one after the other), at most `parallel` chains at once.
bool runChains(const QList<QList<QStringList>>& chains, int parallel)
{
    std::deque<QList<QStringList>> queue(chains.begin(), chains.end());
    int running = 0;
    bool ok = true;
    std::function<void(QList<QStringList>)> runChain = [&](QList<QStringList> chain) {
        if (chain.isEmpty()) {
            --running;
            if (!queue.empty()) {
                ++running;
                auto next = queue.front();
                queue.pop_front();
                runChain(next);
            }
            return;
        }
        auto* process = new QProcess;
        const QStringList args = chain.takeFirst();
        QObject::connect(
            process, &QProcess::finished, [&, process, chain](int code, QProcess::ExitStatus status) {
                if (code != 0 || status != QProcess::NormalExit) {
                    ok = false;
                    std::fprintf(stderr, "%s\n", process->readAllStandardError().right(400).constData());
                }
                process->deleteLater();
                runChain(chain);
            });
        process->start(ffmpeg, QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} + args);
    };
    while (running < parallel && !queue.empty()) {
        ++running;
        auto chain = queue.front();
        queue.pop_front();
        runChain(chain);
    }
    if (!QTest::qWaitFor([&] { return running == 0; }, 3600000))
        return false;
    return ok;
}

bool nineTiles(const QString& folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*_result_*.mp4")}, QDir::Files);
    if (files.size() != 9)
        return false;
    for (const QString& file : files) {
        QProcess p;
        p.start(ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height",
                          "-of", "json", QDir(folder).filePath(file)});
        p.waitForFinished(60000);
        const QJsonObject s = QJsonDocument::fromJson(p.readAllStandardOutput())
                                  .object()
                                  .value("streams")
                                  .toArray()
                                  .first()
                                  .toObject();
        if (s.value("width").toInt() != 720 || s.value("height").toInt() != 720)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roundsOption("rounds", "Rounds.", "n", "3");
    const QCommandLineOption secondsOption("seconds", "Clip length.", "s", "10");
    const QCommandLineOption groupingsOption("groupings", "Further groupings of the plan in use.", "list");
    const QCommandLineOption ffmpegOption("ffmpeg", "ffmpeg.", "path", "/usr/bin/ffmpeg");
    const QCommandLineOption ffprobeOption("ffprobe", "ffprobe.", "path", "/usr/bin/ffprobe");
    parser.addOptions({roundsOption, secondsOption, groupingsOption, ffmpegOption, ffprobeOption});
    parser.process(app);
    ffmpeg = parser.value(ffmpegOption);
    ffprobe = parser.value(ffprobeOption);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    if (!runChains(
            {{{"-y", "-f", "lavfi", "-i",
               QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(parser.value(secondsOption)),
               "-f", "lavfi", "-i", QStringLiteral("sine=duration=%1").arg(parser.value(secondsOption)),
               "-c:v", "libx264", "-preset", "veryfast", "-c:a", "aac", "-shortest", clip}}},
            1))
        qFatal("the clip could not be made");

    auto data = UnionData::create("bench", 3, 3, false, QString());
    const auto plan = *TilingPlan::make(QSize(1920, 1080), 3, 3, 720);
    const QString rate = QStringLiteral("1M");
    // The plan in use groups its tiles as the application does for the cores this process
    // may run on (taskset narrows them).
    QStringList names{"A chain", "B per tile", "C one split",
                      "chosen " + TileGrouping::forCores(TileGrouping::usableCores()).text()};
    QList<TileGrouping> groupings;
    for (const QString& g : parser.value(groupingsOption).split(',', Qt::SkipEmptyParts)) {
        const std::optional<TileGrouping> grouping = TileGrouping::fromText(g);
        if (!grouping)
            qFatal("a grouping is [tile:]<tiles per process>x<encoder threads>: %s", qPrintable(g));
        groupings.append(*grouping);
        names << (grouping->scaleEachTile ? g : QStringLiteral("once ") + g);
    }
    const int variants = int(names.size());
    QList<QList<double>> wall(variants);
    QList<QList<double>> cpu(variants);

    // Each round runs the variants in another order (the same orders every time the program
    // runs), so that none always follows the same one: a variant right after a long
    // single-process one measured up to a tenth slower on four cores.
    std::mt19937 shuffler(1);
    QList<int> order(variants);
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        for (const int v : order) {
            const QString folder = dir.filePath(QStringLiteral("r%1v%2").arg(round).arg(v));
            QDir().mkpath(folder);
            auto tile = [&](int r, int c) { return TranscodeManager::tileFile(folder, "clip", r, c); };
            const double cpu0 = childrenCpu();
            QElapsedTimer timer;
            timer.start();
            bool ok = true;
            if (v == 0) {
                const QString padded = QDir(folder).filePath("clip_pad.mp4");
                ok = runChains({{{"-y", "-i", clip, "-vf", plan.padFilter(), padded}}}, 1);
                QList<QList<QStringList>> chains;
                for (const auto& t : plan.tiles) {
                    const QString cropped =
                        QDir(folder).filePath(QStringLiteral("clip_%1_%2.mp4").arg(t.row).arg(t.colomn));
                    QStringList transcode =
                        kv::transcodeArguments(cropped, tile(t.row, t.colomn), 720, 720, rate);
                    chains << QList<QStringList>{
                        {"-y", "-i", padded, "-vf",
                         QStringLiteral("crop=%1:%2:%3:%4").arg(plan.T).arg(plan.T).arg(t.x).arg(t.y),
                         cropped},
                        transcode};
                }
                ok = ok && runChains(chains, 9);
            } else if (v == 1) {
                QList<QList<QStringList>> chains;
                for (const auto& t : plan.tiles)
                    chains << QList<QStringList>{TranscodeManager::tileArguments(
                        clip, plan, {t}, {tile(t.row, t.colomn)}, rate, kEachTileOnTwoThreads)};
                ok = runChains(chains, 9);
            } else if (v == 2) {
                QStringList outputs;
                for (const auto& t : plan.tiles)
                    outputs << tile(t.row, t.colomn);
                ok = runChains({{TranscodeManager::tileArguments(clip, plan, plan.tiles, outputs, rate,
                                                                 kEachTileOnTwoThreads)}},
                               1);
            } else if (v == 3) {
                TranscodeManager manager({ffmpeg, ffprobe, folder});
                std::optional<TranscodeManager::Outcome> outcome;
                manager.cut(clip, *data, {}, [&](const TranscodeManager::Outcome& o) { outcome = o; });
                const bool finished = QTest::qWaitFor([&] { return outcome.has_value(); }, 3600000);
                ok = finished && outcome->ok();
                // The manager writes into its own work folder below the given one.
                const QString work = TranscodeManager::workFolder(folder, clip, 3, 3);
                for (const QString& f : QDir(work).entryList(QDir::Files))
                    QFile::rename(QDir(work).filePath(f), QDir(folder).filePath(f));
            } else {
                const TileGrouping g = groupings.at(v - 4);
                QList<QList<QStringList>> chains;
                for (qsizetype first = 0; first < plan.tiles.size(); first += g.tilesPerProcess) {
                    const QList<TilingPlan::Tile> tiles = plan.tiles.mid(first, g.tilesPerProcess);
                    QStringList outputs;
                    for (const auto& t : tiles)
                        outputs << tile(t.row, t.colomn);
                    chains << QList<QStringList>{
                        TranscodeManager::tileArguments(clip, plan, tiles, outputs, rate, g)};
                }
                ok = runChains(chains, TranscodeManager::kMaxProcesses);
            }
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            const double used = childrenCpu() - cpu0;
            if (!ok || !nineTiles(folder))
                qFatal("%s did not write nine 720 x 720 tiles", qPrintable(names.at(v)));
            wall[v] << seconds;
            cpu[v] << used;
            std::printf("round %d %-15s wall %6.2f s  cpu %7.2f s\n", round + 1, qPrintable(names.at(v)),
                        seconds, used);
            std::fflush(stdout);
            QDir(folder).removeRecursively();
        }
    }
    double fastest = median(wall[0]);
    for (int v = 1; v < variants; ++v)
        fastest = std::min(fastest, median(wall[v]));
    for (int v = 0; v < variants; ++v)
        std::printf("median %-15s wall %6.2f s  cpu %7.2f s  wall x fastest %.2f  cpu x C %.2f\n",
                    qPrintable(names.at(v)), median(wall[v]), median(cpu[v]), median(wall[v]) / fastest,
                    median(cpu[v]) / median(cpu[2]));
    const double best = std::min({median(wall[0]), median(wall[1]), median(wall[2])});
    std::printf("tiling: wall-ratio %.2f cpu-ratio %.2f\n", median(wall[3]) / best,
                median(cpu[3]) / median(cpu[2]));
    return 0;
}
