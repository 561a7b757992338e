// Cutting a picture or video for a union: the geometry by table, the argument lists, the
// size read by ffprobe, and real cuts with the system's ffmpeg on small generated clips
// (a 1080p clip with sound, a GIF, a PNG, an RMVB file, an odd-sized JPEG, an upper-case
// .MOV, a name with "%" and a leading "-"), a re-cut that fails, is cancelled or whose
// manager goes, the whole-file encoding, the command lines' log, and the grouping of tiles
// into processes for the cores a cut may use.

#include "FileTestSupport.h"
#include "Modules/Union/Model/TranscodeManager.h"

#include <Ambrel/Localized.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString kFfmpeg = QStringLiteral("/usr/bin/ffmpeg");
const QString kFfprobe = QStringLiteral("/usr/bin/ffprobe");

bool make(const QStringList& args)
{
    QProcess p;
    p.start(kFfmpeg, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QJsonObject probe(const QString& path)
{
    QProcess p;
    p.start(kFfprobe, {"-v", "error", "-show_streams", "-of", "json", path});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject stream(const QJsonObject& probed, const QString& type)
{
    for (const QJsonValue& s : probed.value("streams").toArray()) {
        if (s.toObject().value("codec_type").toString() == type)
            return s.toObject();
    }
    return {};
}

std::shared_ptr<UnionData> unionOf(qint64 rows, qint64 columns)
{
    auto data = UnionData::create(QStringLiteral("U"), rows, columns, false, QString());
    data->devices()[0][0] =
        NetworkingDevice::initWithName(QStringLiteral("dev"), QStringLiteral("127.0.0.9"));
    return data;
}

// Where the plan scaled once puts the tile's content against the per-tile plan, in output
// pixels: the worst over both axes of every tile, at the tile's edges and at the picture's
// edges inside it (what shows between them moves linearly).
double worstShift(const TilingPlan& plan, QSize source)
{
    double worst = 0;
    for (const TilingPlan::Tile& tile : plan.tiles) {
        for (int axis = 0; axis < 2; ++axis) {
            const double length = axis == 0 ? source.width() : source.height();
            const double origin = double(axis == 0 ? tile.x - plan.padX : tile.y - plan.padY);
            const double crop = double(axis == 0 ? tile.scaledX - plan.scaledPadX : tile.scaledY - plan.scaledPadY);
            const double scaled = double(axis == 0 ? plan.scaledWidth : plan.scaledHeight);
            // The source position of output position o in [0, d] of the tile, either way.
            auto perTile = [&](double o) { return origin + o * double(plan.T) / double(plan.d); };
            auto once = [&](double o) { return (crop + o) * length / scaled; };
            QList<double> outputs{0, double(plan.d)};
            for (double edge : {0.0, length}) {
                const double o = (edge - origin) * double(plan.d) / double(plan.T);
                if (o > 0 && o < double(plan.d))
                    outputs << o;
            }
            for (double o : outputs) {
                const double u = perTile(o);
                if (u < 0 || u > length) // black either way
                    continue;
                worst = std::max(worst, std::abs(once(o) - u) * double(plan.d) / double(plan.T));
            }
        }
    }
    return worst;
}

// The luma of the first frame of `filter` applied to `source` (d x d).
QByteArray lumaOf(const QString& source, const QString& filter)
{
    QProcess p;
    p.start(kFfmpeg, {"-hide_banner", "-loglevel", "error", "-i", source, "-vf", filter + ",format=gray",
                      "-frames:v", "1", "-f", "rawvideo", "-"});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

double psnr(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const double e = double(quint8(a.at(i))) - double(quint8(b.at(i)));
        sum += e * e;
    }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / (sum / double(a.size())));
}

// A tile as every device plays it: 720 x 720 H.264 Constrained Baseline at 24 frames a
// second, with the source's sound as 22050 Hz stereo MP3 when it has sound.
void checkTile(const QString& path, bool audio)
{
    const QJsonObject probed = probe(path);
    const QJsonObject video = stream(probed, "video");
    QCOMPARE(video.value("width").toInt(), 720);
    QCOMPARE(video.value("height").toInt(), 720);
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("h264"));
    QCOMPARE(video.value("profile").toString(), QStringLiteral("Constrained Baseline"));
    QCOMPARE(video.value("r_frame_rate").toString(), QStringLiteral("24/1"));
    const QJsonObject sound = stream(probed, "audio");
    QCOMPARE(sound.isEmpty(), !audio);
    if (audio) {
        QCOMPARE(sound.value("codec_name").toString(), QStringLiteral("mp3"));
        QCOMPARE(sound.value("sample_rate").toString(), QStringLiteral("22050"));
        QCOMPARE(sound.value("channels").toInt(), 2);
    }
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList hiddenIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every file below the folder by its relative path, with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            contents.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return contents;
}

// A folder whose entries cannot be removed, also by root (the immutable flag), until it is
// released; without that flag, one the process may not write to. False when neither holds.
bool pinFolder(const QString& path, bool pinned)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = pinned ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        if (done)
            return true;
    }
    if (::geteuid() == 0)
        return !pinned;
    return QFile::setPermissions(path, pinned ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
}

// The log lines of one category, while recording.
QStringList* g_logSink = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void recordLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_logSink)
        *g_logSink << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
    if (type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class UnionTilingTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip; // 1080p, 1 s, with sound
    QString m_long; // 720p, 8 s
    int m_cores = 0; // the cores a cut is given; 0: those of this process

    TranscodeManager::Tools tools() const
    {
        return {kFfmpeg, kFfprobe, m_dir.filePath(QStringLiteral("Transcoded")), m_cores};
    }

    // Runs a cut to its end.
    TranscodeManager::Outcome cut(const QString& source, const UnionData& data, QList<double>* seen = nullptr,
                                  std::function<void(double)> onProgress = {})
    {
        TranscodeManager manager(tools());
        std::optional<TranscodeManager::Outcome> outcome;
        manager.cut(
            source, data,
            [&](double f) {
                if (seen)
                    *seen << f;
                if (onProgress)
                    onProgress(f);
            },
            [&](const TranscodeManager::Outcome& o) { outcome = o; });
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 240000))
            qFatal("the cut did not end");
        return *outcome;
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(kFfmpeg) || !QFile::exists(kFfprobe))
            QSKIP("no ffmpeg here");
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false"));
        QVERIFY(m_dir.isValid());
        m_clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(make({"-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=30:duration=1", "-f", "lavfi", "-i",
                      "sine=duration=1", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                      "-shortest", m_clip}));
        m_long = m_dir.filePath(QStringLiteral("long.mp4"));
        QVERIFY(make({"-f", "lavfi", "-i", "testsrc=size=1280x720:rate=30:duration=8", "-c:v", "libx264",
                      "-preset", "ultrafast", m_long}));
    }

    void geometry_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QList<qint64>>("values"); // CW, CH, T, S, padded width, padded height
        QTest::newRow("1080p on 1x1") << QSize(1920, 1080) << 1 << 1 << 720 << "pad=1920:1920:0:420:black"
                                      << QList<qint64>{720, 720, 1920, 1360, 1920, 1920};
        QTest::newRow("2x3") << QSize(1920, 1080) << 2 << 3 << 720 << "pad=1920:1357:0:138:black"
                             << QList<qint64>{1740, 1230, 794, 562, 1920, 1358};
        QTest::newRow("3x3") << QSize(1920, 1080) << 3 << 3 << 720 << "pad=1920:1920:0:420:black"
                             << QList<qint64>{1740, 1740, 794, 562, 1920, 1920};
        QTest::newRow("too tall") << QSize(1080, 1920) << 1 << 2 << 720 << "pad=3280:1920:1100:0:black"
                                  << QList<qint64>{1230, 720, 1920, 1360, 3280, 1920};
        QTest::newRow("exact aspect: no pad")
            << QSize(1740, 1740) << 3 << 3 << 720 << "" << QList<qint64>{1740, 1740, 720, 510, 1740, 1740};
        // The canvas never smaller than the source, with even sides.
        QTest::newRow("odd JPEG") << QSize(1001, 601) << 1 << 1 << 720 << "pad=1001:1001:0:200:black"
                                  << QList<qint64>{720, 720, 1001, 709, 1002, 1002};
        QTest::newRow("d 512") << QSize(1920, 1080) << 1 << 1 << 512 << "pad=1920:1920:0:420:black"
                               << QList<qint64>{512, 512, 1920, 1357, 1920, 1920};
    }

    void geometry()
    {
        QFETCH(QSize, source);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, d);
        QFETCH(QString, pad);
        QFETCH(QList<qint64>, values);
        const auto plan = TilingPlan::make(source, rows, columns, d);
        QVERIFY(plan);
        QCOMPARE(plan->padFilter(), pad);
        QCOMPARE((QList<qint64>{plan->canvasWidth, plan->canvasHeight, plan->T, plan->S, plan->padWidth,
                                plan->padHeight}),
                 values);
        QCOMPARE(plan->tiles.size(), rows * columns);
        const TilingPlan::Tile last = plan->tiles.last();
        QCOMPARE(last.x, plan->S * (columns - 1));
        QCOMPARE(last.y, plan->S * (rows - 1));
        // Every tile lies inside the padded source.
        QVERIFY(last.x + plan->T <= plan->padWidth);
        QVERIFY(last.y + plan->T <= plan->padHeight);
        QVERIFY(plan->padWidth % 2 == 0 && plan->padHeight % 2 == 0);
        QVERIFY(plan->padWidth >= source.width() && plan->padHeight >= source.height());
        // Scaled once: even sides and places (4:2:0), every tile inside the scaled canvas.
        for (qint64 v : {plan->scaledWidth, plan->scaledHeight, plan->scaledPadX, plan->scaledPadY,
                         plan->scaledCanvasWidth, plan->scaledCanvasHeight})
            QVERIFY2(v % 2 == 0, qPrintable(plan->scaledFilter("yuvj420p")));
        QVERIFY(plan->scaledPadX + plan->scaledWidth <= plan->scaledCanvasWidth);
        QVERIFY(plan->scaledPadY + plan->scaledHeight <= plan->scaledCanvasHeight);
        for (const TilingPlan::Tile& tile : plan->tiles) {
            QVERIFY(tile.scaledX >= 0 && tile.scaledY >= 0);
            QVERIFY(tile.scaledX + d <= plan->scaledCanvasWidth && tile.scaledY + d <= plan->scaledCanvasHeight);
        }
    }

    // The plan scaled once shows what the per-tile plan shows: within half an output pixel
    // for the usual grids; where even sides force a scale a little off, within 0.75.
    void scaledOnceKeepsTheGeometry_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("bound");
        QTest::newRow("1080p 3x3") << QSize(1920, 1080) << 3 << 3 << 0.5;
        QTest::newRow("1080p 2x3") << QSize(1920, 1080) << 2 << 3 << 0.5;
        QTest::newRow("720p 3x3") << QSize(1280, 720) << 3 << 3 << 0.5;
        QTest::newRow("portrait 3x3") << QSize(720, 1280) << 3 << 3 << 0.5;
        QTest::newRow("640x360 1x2") << QSize(640, 360) << 1 << 2 << 0.5;
        QTest::newRow("odd JPEG 1x1") << QSize(1001, 601) << 1 << 1 << 0.5;
        QTest::newRow("small GIF 1x2") << QSize(320, 240) << 1 << 2 << 0.5;
        QTest::newRow("exact aspect") << QSize(1740, 1740) << 3 << 3 << 0.5;
        QTest::newRow("1080p 1x2") << QSize(1920, 1080) << 1 << 2 << 0.75;
        QTest::newRow("1080p 2x2") << QSize(1920, 1080) << 2 << 2 << 0.75;
        QTest::newRow("1080p 4x4") << QSize(1920, 1080) << 4 << 4 << 0.75;
        QTest::newRow("4K 3x3") << QSize(3840, 2160) << 3 << 3 << 0.75;
    }

    void scaledOnceKeepsTheGeometry()
    {
        QFETCH(QSize, source);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, bound);
        const auto plan = TilingPlan::make(source, rows, columns, 720);
        QVERIFY(plan);
        const double worst = worstShift(*plan, source);
        QVERIFY2(worst <= bound, qPrintable(QString::number(worst)));
    }

    // The tiles themselves, against the per-tile filter on the 1080p clip (sharp test
    // pattern: one pixel off costs about 10 dB).
    void scaledOnceKeepsThePixels()
    {
        const auto plan = TilingPlan::make(QSize(1920, 1080), 3, 3, 720);
        for (int i : {0, 4, 8}) {
            const TilingPlan::Tile tile = plan->tiles.at(i);
            const QByteArray perTile = lumaOf(m_clip, plan->tileFilter(tile) + ",format=yuvj420p");
            const QByteArray once =
                lumaOf(m_clip, plan->scaledFilter("yuvj420p") + "," + plan->scaledTileFilter(tile));
            QCOMPARE(once.size(), 720 * 720);
            QVERIFY2(psnr(perTile, once) > 36, qPrintable(QString::number(psnr(perTile, once))));
        }
        QVERIFY(!TilingPlan::make(QSize(1, 1), 3, 3, 720)); // too small for a tile of one pixel
    }

    void noPlanWithoutSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("d");
        QTest::newRow("diameter 0") << QSize(1920, 1080) << 1 << 0;
        QTest::newRow("no width") << QSize(0, 1080) << 1 << 720;
        QTest::newRow("negative height") << QSize(1920, -5) << 1 << 720;
        QTest::newRow("no rows") << QSize(1920, 1080) << 0 << 720;
    }

    void noPlanWithoutSizes()
    {
        QFETCH(QSize, source);
        QFETCH(int, rows);
        QFETCH(int, d);
        QVERIFY(!TilingPlan::make(source, rows, 2, d));
    }

    void argumentsPerKind_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("video") << "/a/clip.MOV" << QStringList{"-ac", "-ar", "22050", "-level", "30"}
                               << QStringList{"-loop", "-t"};
        QTest::newRow("gif") << "/a/anim.gif" << QStringList{"gif", "-level", "30"}
                             << QStringList{"-ac", "-ar", "-loop"};
        QTest::newRow("picture") << "/a/pic.png" << QStringList{"-loop", "-t", "5", "3"}
                                 << QStringList{"-ac", "-ar"};
    }

    void argumentsPerKind()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const auto plan = TilingPlan::make(QSize(1920, 1080), 1, 2, 720);
        const QStringList args = TranscodeManager::tileArguments(source, *plan, plan->tiles, {"/o/1", "/o/2"},
                                                                 "2M", {false, 9, 3});
        for (const QString& arg : present)
            QVERIFY2(args.contains(arg), qPrintable(arg));
        for (const QString& arg : absent)
            QVERIFY2(!args.contains(arg), qPrintable(arg));
        // Input options stand before the input; each output carries the encoder options.
        const qsizetype input = args.indexOf(source);
        QCOMPARE(args.at(input - 1), QStringLiteral("-i"));
        if (source.endsWith(".gif"))
            QCOMPARE(args.mid(input - 3, 2), (QStringList{"-f", "gif"}));
        QCOMPARE(args.count(QStringLiteral("libx264")), 2);
        QCOMPARE(args.count(QStringLiteral("2M")), 6); // rate, maxrate and buffer per tile
        QCOMPARE(args.count(QStringLiteral("720x720")), 2);
        QVERIFY(
            args.at(args.indexOf("-filter_complex") + 1)
                .startsWith(
                    "[0:v]fps=24,scale=1232:692,format=yuvj420p,pad=1232:720:0:14:black,split=2[s0][s1];"
                    "[s0]crop=720:720:0:0:exact=1[o0];[s1]crop=720:720:511:0:exact=1[o1]"));
        QCOMPARE(args.count(QStringLiteral("-threads")), 2);
        QCOMPARE(args.at(args.lastIndexOf("-threads") + 1), QStringLiteral("3"));
        // Each tile on its own: the same options, the source padded once, each tile cropped
        // and scaled by itself.
        const QStringList eachTile =
            TranscodeManager::tileArguments(source, *plan, plan->tiles, {"/o/1", "/o/2"}, "2M", {true, 1, 2});
        const qsizetype graph = args.indexOf("-filter_complex") + 1;
        QCOMPARE(eachTile.mid(0, graph), args.mid(0, graph));
        QCOMPARE(eachTile.at(graph).left(eachTile.at(graph).indexOf("[o1]") + 4),
                 QString("[0:v]fps=24,pad=1920:1124:0:21:black,split=2[s0][s1];"
                         "[s0]crop=1123:1123:0:0,scale=720:720,format=yuvj420p[o0];"
                         "[s1]crop=1123:1123:796:0,scale=720:720,format=yuvj420p[o1]"));
        QStringList rest = eachTile.mid(graph + 1);
        rest.replace(rest.indexOf("-threads") + 1, "3");
        rest.replace(rest.lastIndexOf("-threads") + 1, "3");
        QCOMPARE(rest, args.mid(graph + 1));
    }

    void probeTurnsRotatedVideos()
    {
        const auto rotated = TranscodeManager::parseProbe(
            R"({"streams":[{"width":1920,"height":1080,"side_data_list":[{"rotation":-90}]}],"format":{"duration":"2.5"}})");
        QCOMPARE(rotated->size, QSize(1080, 1920));
        QCOMPARE(rotated->seconds, 2.5);
        QCOMPARE(TranscodeManager::parseProbe(
                     R"({"streams":[{"width":640,"height":480,"tags":{"rotate":"180"}}]})")
                     ->size,
                 QSize(640, 480));
        QVERIFY(!TranscodeManager::parseProbe(R"({"streams":[]})"));
        QVERIFY(!TranscodeManager::parseProbe("not json"));
    }

    void cutsEveryKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("makeArgs"); // empty: the 1080p clip
        QTest::addColumn<bool>("audio");
        QTest::newRow("1080p with sound") << "clip.mp4" << QStringList{} << true;
        QTest::newRow("gif") << "anim.gif"
                             << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=1"}
                             << false;
        QTest::newRow("png") << "pic.png"
                             << QStringList{"-f", "lavfi", "-i", "testsrc=size=640x360", "-frames:v", "1"}
                             << false;
        QTest::newRow("rmvb") << "old.rmvb"
                              << QStringList{"-f", "lavfi", "-i",   "testsrc=size=352x288:rate=25:duration=1",
                                             "-f", "rm",    "-c:v", "rv20"}
                              << false;
        QTest::newRow("odd jpeg") << "odd.jpg"
                                  << QStringList{"-f",        "lavfi", "-i", "testsrc=size=1001x601",
                                                 "-frames:v", "1"}
                                  << false;
        QTest::newRow("upper-case MOV")
            << "CLIP.MOV"
            << QStringList{"-f",        "lavfi",   "-i",      "testsrc=size=640x480:rate=30:duration=1",
                           "-f",        "lavfi",   "-i",      "sine=duration=1",
                           "-c:v",      "libx264", "-preset", "ultrafast",
                           "-shortest", "-f",      "mov"}
            << true;
        QTest::newRow("percent and leading dash")
            << "-50%clip.mp4"
            << QStringList{"-f",   "lavfi",   "-i",      "testsrc=size=640x360:rate=30:duration=1",
                           "-c:v", "libx264", "-preset", "ultrafast"}
            << false;
    }

    void cutsEveryKind()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, makeArgs);
        QFETCH(bool, audio);
        const QString source = m_dir.filePath(name);
        if (!makeArgs.isEmpty())
            QVERIFY(make(makeArgs << source));
        QList<double> seen;
        const auto outcome = cut(source, *unionOf(1, 2), &seen);
        QVERIFY2(outcome.ok(), qPrintable(outcome.message));
        const QString base = QFileInfo(source).completeBaseName();
        QCOMPARE(outcome.path, TranscodeManager::workFolder(tools().transcodedDirectory, source, 1, 2));
        QCOMPARE(filesIn(outcome.path), (QStringList{base + "_result_1_1.mp4", base + "_result_1_2.mp4"}));
        for (const QString& tile : filesIn(outcome.path)) {
            checkTile(QDir(outcome.path).filePath(tile), audio);
            if (QTest::currentTestFailed())
                return;
        }
        // 0.05 first, never backwards, 1.0 last.
        QCOMPARE(seen.first(), 0.05);
        QCOMPARE(seen.last(), 1.0);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    }

    // A re-cut that does not succeed leaves the earlier tiles byte for byte, no partial file,
    // no new folder and no child; one whose manager goes (its screen closed) ends without
    // waiting, and its work folder stays held until its children have ended.
    void failedReCutKeepsTheEarlierTiles_data()
    {
        QTest::addColumn<QString>("ending"); // fail, cancel, close
        QTest::newRow("a failing tile") << "fail";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("manager goes") << "close";
    }

    void failedReCutKeepsTheEarlierTiles()
    {
        QFETCH(QString, ending);
        const QString source = ending == QLatin1String("fail") ? m_clip : m_long;
        const QString base = QFileInfo(source).completeBaseName();
        const QString folder = TranscodeManager::workFolder(tools().transcodedDirectory, source, 2, 2);
        const QString newTiles = TranscodeManager::newTilesFolder(folder);
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        for (const QString& name :
             {TranscodeManager::tileFile(folder, base, 1, 1), folder + "/earlier.txt"}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("earlier " + name.toUtf8()) > 0);
        }
        const QMap<QString, QByteArray> earlier = contentsOf(folder);

        auto manager = std::make_unique<TranscodeManager>(tools());
        std::optional<TranscodeManager::Outcome> outcome;
        double shown = 0;
        manager->cut(
            source, *unionOf(2, 2),
            [&](double f) {
                shown = f;
                // Once the new folder exists, a folder takes the last tile's name.
                if (ending == QLatin1String("fail") && f == 0.05)
                    QDir().mkpath(TranscodeManager::tileFile(newTiles, base, 2, 2));
                if (ending == QLatin1String("cancel") && f >= 0.2 && manager->isBusy())
                    manager->cancel();
            },
            [&](const TranscodeManager::Outcome& o) { outcome = o; });
        if (ending == QLatin1String("close")) {
            QTRY_VERIFY_WITH_TIMEOUT(shown >= 0.2, 120000);
            QVERIFY(!childProcesses().isEmpty());
            QElapsedTimer timer;
            timer.start();
            manager.reset();
            QVERIFY2(timer.elapsed() < FFmpegJob::kStopGraceMs / 3,
                     qPrintable(QString::number(timer.elapsed())));
            QVERIFY(!outcome);
            // A new cut keeps off the folder until the killed children are gone.
            QVERIFY(TranscodeManager::folderInUse(folder));
            QTRY_VERIFY_WITH_TIMEOUT(!TranscodeManager::folderInUse(folder), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 240000);
            QCOMPARE(outcome->error, ending == QLatin1String("fail")
                                         ? TranscodeManager::EditError::transcodeFail
                                         : TranscodeManager::EditError::cancelled);
            QCOMPARE(outcome->path, folder);
            QVERIFY(!manager->isBusy());
            QVERIFY(!TranscodeManager::folderInUse(folder));
            if (ending == QLatin1String("fail"))
                QVERIFY2(outcome->message.contains(base + "_result_2_2.mp4"), qPrintable(outcome->message));
        }
        QVERIFY(childProcesses().isEmpty());
        QCOMPARE(contentsOf(folder), earlier);
        QVERIFY(!QFileInfo::exists(newTiles));
        QCOMPARE(hiddenIn(tools().transcodedDirectory), QStringList());
    }

    // A re-cut that succeeds replaces the earlier folder as a whole.
    void reCutReplacesTheEarlierTiles()
    {
        const QString folder = TranscodeManager::workFolder(tools().transcodedDirectory, m_clip, 1, 2);
        QVERIFY(QDir().mkpath(folder));
        QFile earlier(folder + "/earlier.txt");
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") > 0);
        earlier.close();
        const auto outcome = cut(m_clip, *unionOf(1, 2));
        QVERIFY2(outcome.ok(), qPrintable(outcome.message));
        QCOMPARE(filesIn(folder), (QStringList{"clip_result_1_1.mp4", "clip_result_1_2.mp4"}));
        QCOMPARE(hiddenIn(tools().transcodedDirectory), QStringList());
    }

    // What a swap of new tiles into the work folder can leave: the earlier tiles hidden
    // aside with the folder itself gone (ended between its two renames) are put back before
    // the next cut; earlier tiles that cannot be removed, found before a cut or left by its
    // swap, fail the cut naming where they are, never the work folder.
    void swapLeftovers_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("interrupted between the renames") << "interrupted";
        QTest::newRow("earlier tiles stuck beside the folder") << "stuck aside";
        QTest::newRow("earlier tiles that cannot go after the swap") << "stuck earlier";
    }

    void swapLeftovers()
    {
        QFETCH(QString, state);
        const QString base = QFileInfo(m_clip).completeBaseName();
        const QString folder = TranscodeManager::workFolder(tools().transcodedDirectory, m_clip, 2, 2);
        const QString aside = TranscodeManager::earlierTilesFolder(folder);
        const QString newTiles = TranscodeManager::newTilesFolder(folder);
        for (const QString& path : {folder, aside, newTiles})
            QVERIFY(!QFileInfo::exists(path) || QDir(path).removeRecursively());
        // The earlier tiles, with a folder that may be pinned.
        const QString earlierAt = state == QLatin1String("interrupted") ? aside : folder;
        QVERIFY(QDir().mkpath(earlierAt + "/kept"));
        writeBytes(TranscodeManager::tileFile(earlierAt, base, 1, 1), "earlier tile");
        writeBytes(earlierAt + "/kept/note.txt", "earlier note");
        const QMap<QString, QByteArray> earlier = contentsOf(earlierAt);
        QString pinned;
        if (state == QLatin1String("interrupted")) {
            // The finished new folder of the interrupted swap is still beside it.
            QVERIFY(QDir().mkpath(newTiles));
            writeBytes(TranscodeManager::tileFile(newTiles, base, 1, 1), "new tile");
        } else if (state == QLatin1String("stuck aside")) {
            QVERIFY(QDir().mkpath(aside + "/pinned"));
            writeBytes(aside + "/pinned/tile", "stuck");
            pinned = aside + "/pinned";
        } else {
            pinned = folder + "/kept";
        }
        if (!pinned.isEmpty() && !pinFolder(pinned, true))
            QSKIP("no folder here can be kept from removal");
        auto unpin = qScopeGuard([&] {
            if (!pinned.isEmpty())
                pinFolder(QFileInfo::exists(pinned) ? pinned : aside + "/kept", false);
        });

        TranscodeManager manager(tools());
        std::optional<TranscodeManager::Outcome> outcome;
        bool started = false;
        manager.cut(
            m_clip, *unionOf(2, 2),
            [&](double f) {
                started = true;
                // The interrupted swap's cut fails: the earlier tiles must be back by then.
                if (state == QLatin1String("interrupted") && f == 0.05)
                    QDir().mkpath(TranscodeManager::tileFile(newTiles, base, 2, 2));
            },
            [&](const TranscodeManager::Outcome& o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 240000);
        QVERIFY(!TranscodeManager::folderInUse(folder));
        if (state == QLatin1String("interrupted")) {
            QCOMPARE(outcome->error, TranscodeManager::EditError::transcodeFail);
            QCOMPARE(contentsOf(folder), earlier);
            QCOMPARE(hiddenIn(tools().transcodedDirectory), QStringList());
            return;
        }
        QCOMPARE(outcome->error, TranscodeManager::EditError::directoryError);
        QCOMPARE(outcome->path, aside);
        QCOMPARE(outcome->message,
                 am::localized("kl_tiles_earlier_left").arg(QDir::toNativeSeparators(aside)));
        QVERIFY(!QFileInfo::exists(newTiles));
        if (state == QLatin1String("stuck aside")) {
            // Nothing was cut: the folder is as it was.
            QVERIFY(!started);
            QCOMPARE(contentsOf(folder), earlier);
        } else {
            // The new tiles are in place; what of the earlier ones could not go is beside them.
            QCOMPARE(filesIn(folder), (QStringList{"clip_result_1_1.mp4", "clip_result_1_2.mp4",
                                                   "clip_result_2_1.mp4", "clip_result_2_2.mp4"}));
            QCOMPARE(bytesOf(aside + "/kept/note.txt"), QByteArray("earlier note"));
        }
        // Once it can go, the next cut takes it away and succeeds.
        unpin.dismiss();
        QVERIFY(pinFolder(QFileInfo::exists(pinned) ? pinned : aside + "/kept", false));
        const auto next = cut(m_clip, *unionOf(2, 2));
        QVERIFY2(next.ok(), qPrintable(next.message));
        QCOMPARE(next.path, folder);
        QCOMPARE(hiddenIn(tools().transcodedDirectory), QStringList());
    }

    // Command lines hold the operator's paths: logged at debug level only, which is off by
    // default, each under its own program's name.
    void commandLinesAreDebugOnly()
    {
        QStringList logged;
        g_logSink = &logged;
        g_previousHandler = qInstallMessageHandler(recordLog);
        auto runBoth = [] {
            for (const QString& program : {kFfprobe, kFfmpeg}) {
                FFmpegJob job(program, {"-hide_banner", "-version"});
                QSignalSpy finished(&job, &FFmpegJob::finished);
                job.start();
                QVERIFY(finished.wait(30000));
                QVERIFY(job.result().succeeded());
            }
            QVERIFY(FFmpegJob::run(kFfprobe, {"-hide_banner", "-version"}).succeeded());
        };
        runBoth();
        const QStringList byDefault = logged;
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false\n"
                                                        "korvane.union.ffmpeg.debug=true"));
        logged.clear();
        runBoth();
        const QStringList turnedOn = logged;
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false"));
        qInstallMessageHandler(g_previousHandler);
        g_logSink = nullptr;
        QVERIFY2(!byDefault.join('\n').contains("-version"), qPrintable(byDefault.join('\n')));
        QCOMPARE(turnedOn, (QStringList{"korvane.union.ffmpeg ffprobe -hide_banner -version",
                                        "korvane.union.ffmpeg ffmpeg -hide_banner -version",
                                        "korvane.union.ffmpeg ffprobe -hide_banner -version"}));
    }

    void workFoldersInUseAndLinks()
    {
        const auto data = unionOf(1, 1);
        const QString folder = TranscodeManager::workFolder(tools().transcodedDirectory, m_clip, 1, 1);
        QVERIFY(TranscodeManager::holdFolder(folder));
        const auto refused = cut(m_clip, *data);
        QCOMPARE(refused.error, TranscodeManager::EditError::folderInUse);
        TranscodeManager::releaseFolder(folder);
        // A link where the work folder goes is removed itself; its target stays.
        const QString target = m_dir.filePath(QStringLiteral("keep"));
        QVERIFY(QDir().mkpath(target));
        QFile(target + "/precious").open(QIODevice::WriteOnly);
        QDir().mkpath(tools().transcodedDirectory);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QVERIFY(QFile::link(target, folder));
        QVERIFY(cut(m_clip, *data).ok());
        QVERIFY(QFileInfo::exists(target + "/precious"));
        QVERIFY(!QFileInfo(folder).isSymLink());
    }

    // The grouping a cut takes for the cores it may use: the least processor time among the
    // groupings within 1.1 times the fastest wall time measured on that many cores.
    void groupingFollowsTheCores_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<QString>("grouping");
        QTest::newRow("none counts as one") << 0 << "9x4";
        QTest::newRow("one core") << 1 << "9x4";
        QTest::newRow("3") << 3 << "9x4";
        QTest::newRow("4") << 4 << "3x3";
        QTest::newRow("8") << 8 << "3x3";
        QTest::newRow("11") << 11 << "3x3";
        QTest::newRow("12") << 12 << "3x4";
        QTest::newRow("16") << 16 << "3x4";
        QTest::newRow("32") << 32 << "3x4";
        QTest::newRow("128") << 128 << "3x4";
    }

    void groupingFollowsTheCores()
    {
        QFETCH(int, cores);
        QFETCH(QString, grouping);
        QCOMPARE(TileGrouping::forCores(cores).text(), grouping);
        QCOMPARE(TileGrouping::fromText(grouping), std::optional(TileGrouping::forCores(cores)));
    }

    // The cores counted are those this process may run on (what taskset or a container
    // leaves it), not the machine's.
    void usableCoresAreTheAffinity()
    {
        cpu_set_t all;
        CPU_ZERO(&all);
        QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
        QCOMPARE(TileGrouping::usableCores(), CPU_COUNT(&all));
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        QCOMPARE(sched_setaffinity(0, sizeof(one), &one), 0);
        const int narrowed = TileGrouping::usableCores();
        QCOMPARE(sched_setaffinity(0, sizeof(all), &all), 0);
        QCOMPARE(narrowed, 1);
    }

    // A cut given a core count groups its nine tiles as the rule says for it (processes,
    // encoder threads, the picture scaled once or each tile on its own); the tiles are the same
    // files either way.
    void cutGroupsForItsCores_data()
    {
        QTest::addColumn<int>("cores");
        QTest::newRow("one core") << 1;
        QTest::newRow("many cores") << 64;
    }

    void cutGroupsForItsCores()
    {
        QFETCH(int, cores);
        const TileGrouping grouping = TileGrouping::forCores(cores);
        QStringList logged;
        g_logSink = &logged;
        g_previousHandler = qInstallMessageHandler(recordLog);
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false\n"
                                                        "korvane.union.ffmpeg.debug=true"));
        m_cores = cores;
        const auto outcome = cut(m_clip, *unionOf(3, 3));
        m_cores = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false"));
        qInstallMessageHandler(g_previousHandler);
        g_logSink = nullptr;
        QVERIFY2(outcome.ok(), qPrintable(outcome.message));
        const QStringList runs =
            logged.filter(QRegularExpression("^korvane.union.ffmpeg ffmpeg .*-filter_complex"));
        QCOMPARE(runs.size(), (9 + grouping.tilesPerProcess - 1) / grouping.tilesPerProcess);
        const QString threads = QStringLiteral(" -threads %1 ").arg(grouping.encoderThreads);
        for (const QString& run : runs) {
            QCOMPARE(run.count(threads), std::min(9, grouping.tilesPerProcess));
            QCOMPARE(run.count(QStringLiteral("scale=720:720")),
                     grouping.scaleEachTile ? run.count(threads) : 0);
        }
        QCOMPARE(filesIn(outcome.path).size(), 9);
        for (const QString& tile : filesIn(outcome.path)) {
            QVERIFY(tile.startsWith(QStringLiteral("clip_result_")));
            checkTile(QDir(outcome.path).filePath(tile), true);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void wholeFileTranscode()
    {
        auto data = unionOf(1, 2);
        data->devices()[0][0]->setResolution(QStringLiteral("1300x512"));
        data->devices()[0][1] =
            NetworkingDevice::initWithName(QStringLiteral("b"), QStringLiteral("127.0.0.8"));
        data->devices()[0][1]->setResolution(QStringLiteral("512"));
        QCOMPARE(TranscodeManager::wholeFileSizeOf(*data), 512);
        TranscodeManager manager(tools());
        std::optional<TranscodeManager::Outcome> outcome;
        manager.transcode(m_clip, *data, {}, [&](const TranscodeManager::Outcome& o) { outcome = o; });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 120000);
        QVERIFY2(outcome->ok(), qPrintable(outcome->message));
        QCOMPARE(outcome->path, QDir(tools().transcodedDirectory).filePath("clip.mp4"));
        QCOMPARE(stream(probe(outcome->path), "video").value("width").toInt(), 512);
        // Not a picture, GIF or video: nothing runs.
        std::optional<TranscodeManager::Outcome> refused;
        manager.transcode(m_dir.filePath("x.tiff"), *data, {},
                          [&](const TranscodeManager::Outcome& o) { refused = o; });
        QTRY_VERIFY(refused.has_value());
        QCOMPARE(refused->error, TranscodeManager::EditError::transcodeFail);
    }
};

// Logging as a release build has it: the categories' own defaults, not the test
// environment's rule that turns every debug message off.
int main(int argc, char** argv)
{
    qunsetenv("QT_LOGGING_RULES");
    QCoreApplication app(argc, argv);
    UnionTilingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_union_tiling.moc"
