// Cutting a video for a 3 x 3 union of d 720 (a timed program, not a test): a 10 s 1080p30
// clip with sound, made from ffmpeg's test sources, cut with
//   (A) a pad run, then per tile a crop run and a transcode run (9 tiles at once),
//   (B) one process per tile (pad, crop and scale in one filter),
//   (C) one process that decodes once and splits to all nine tiles,
//   and the plan the application uses (TranscodeManager: the source scaled once per process),
// interleaved over the rounds. Prints the medians of wall seconds and of the children's CPU
// seconds (getrusage), checks that each variant wrote nine 720 x 720 tiles, and ends with
// "tiling: wall-ratio <chosen / best of A, B, C> cpu-ratio <chosen / C>".
// B and C pad the source and crop and scale each tile on its own, as every plan did before
// the source was scaled once. --groupings tries further groupings of the plan in use, each
// "<tiles per process>x<encoder threads per tile>" (e.g. 3x2,9x1), printed beside the others;
// with "tile:" before it, the same grouping with every tile scaled on its own (tile:2x2 was
// the plan in use before).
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

namespace {

using bench::median;

QString ffmpeg;
QString ffprobe;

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

// One process for `tiles`: the source decoded once, padded once and split, each tile cropped
// and scaled on its own into the encoder's pixel format, two encoder threads per tile.
QStringList perTileArguments(const QString& source, const TilingPlan& plan, const QList<TilingPlan::Tile>& tiles,
                             const QStringList& outputs, const QString& rate, int threads = 2)
{
    const QStringList shared = kv::transcodeArguments(source, QStringLiteral("-"), int(plan.d), int(plan.d), rate);
    const qsizetype in = shared.indexOf(source);
    const QStringList input = shared.mid(0, in + 1);
    const QStringList output = shared.mid(in + 1, shared.size() - in - 2);
    QString padded = plan.tileFilter(tiles.first());
    padded = padded.left(padded.indexOf(QStringLiteral("crop=")));
    QString graph = QStringLiteral("[0:v]fps=%1,").arg(output.at(output.indexOf("-r") + 1)) + padded +
                    QStringLiteral("split=%1").arg(tiles.size());
    for (int i = 0; i < tiles.size(); ++i)
        graph += QStringLiteral("[s%1]").arg(i);
    for (int i = 0; i < tiles.size(); ++i) {
        const QString tile = plan.tileFilter(tiles.at(i));
        graph += QStringLiteral(";[s%1]").arg(i) + tile.mid(tile.indexOf(QStringLiteral("crop="))) +
                 QStringLiteral(",format=%1[o%2]").arg(output.at(output.indexOf("-pix_fmt") + 1)).arg(i);
    }
    QStringList args{"-nostats", "-progress", "pipe:1"};
    args << input << QStringLiteral("-filter_complex") << graph;
    for (int i = 0; i < tiles.size(); ++i)
        args << "-map" << QStringLiteral("[o%1]").arg(i) << "-map" << "0:a?" << output << "-threads"
             << QString::number(threads)              << "-f" << "mp4" << outputs.at(i);
    return args;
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
    QStringList names{"A chain", "B per tile", "C one split", "chosen"};
    struct Grouping {
        bool perTile = false;
        int tiles = 1; // per process
        int threads = 1; // encoder threads per tile
    };
    QList<Grouping> groupings;
    for (QString g : parser.value(groupingsOption).split(',', Qt::SkipEmptyParts)) {
        const bool perTile = g.startsWith(QLatin1String("tile:"));
        const QStringList parts = g.mid(perTile ? 5 : 0).split('x');
        if (parts.size() != 2 || parts.at(0).toInt() < 1 || parts.at(1).toInt() < 1)
            qFatal("a grouping is [tile:]<tiles per process>x<encoder threads>: %s", qPrintable(g));
        groupings.append({perTile, parts.at(0).toInt(), parts.at(1).toInt()});
        names << (perTile ? g : QStringLiteral("once ") + g);
    }
    const int variants = int(names.size());
    QList<QList<double>> wall(variants);
    QList<QList<double>> cpu(variants);

    for (int round = 0; round < rounds; ++round) {
        for (int v = 0; v < variants; ++v) {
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
                    chains << QList<QStringList>{perTileArguments(clip, plan, {t}, {tile(t.row, t.colomn)}, rate)};
                ok = runChains(chains, 9);
            } else if (v == 2) {
                QStringList outputs;
                for (const auto& t : plan.tiles)
                    outputs << tile(t.row, t.colomn);
                ok = runChains({{perTileArguments(clip, plan, plan.tiles, outputs, rate)}}, 1);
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
                const Grouping g = groupings.at(v - 4);
                QList<QList<QStringList>> chains;
                for (qsizetype first = 0; first < plan.tiles.size(); first += g.tiles) {
                    const QList<TilingPlan::Tile> tiles = plan.tiles.mid(first, g.tiles);
                    QStringList outputs;
                    for (const auto& t : tiles)
                        outputs << tile(t.row, t.colomn);
                    chains << QList<QStringList>{
                        g.perTile ? perTileArguments(clip, plan, tiles, outputs, rate, g.threads)
                                  : TranscodeManager::tileArguments(clip, plan, tiles, outputs, rate, g.threads)};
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
    for (int v = 0; v < variants; ++v)
        std::printf("median %-15s wall %6.2f s  cpu %7.2f s\n", qPrintable(names.at(v)), median(wall[v]),
                    median(cpu[v]));
    const double best = std::min({median(wall[0]), median(wall[1]), median(wall[2])});
    std::printf("tiling: wall-ratio %.2f cpu-ratio %.2f\n", median(wall[3]) / best,
                median(cpu[3]) / median(cpu[2]));
    return 0;
}
