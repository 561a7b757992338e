// The file socket: uploads with progress and conversion, failures that spare the next
// file, play lists, the password asked again, and the KVFile record.

#include "KVSimulator/SimTestSupport.h"

#include "KVSocket/KVTranscode.h"
#include "KVSocket/KVWire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

using namespace kvtest;

namespace {

// Stands in for ffmpeg: records the arguments, reports the progress given and copies the
// input to the output.
struct FakeFfmpeg {
    QMutex mutex;
    QList<QStringList> runs;
    QList<double> reports;
    // The return value and the output file are set apart, so a test can have a run that fails with
    // a file written, or one that succeeds with none.
    bool succeed = true;
    bool writeOutput = true;

    KVFfmpegRunner runner()
    {
        return [this](const QStringList& args, const KVConvertProgress& progress) {
            // Held for the whole run, progress calls included. QMutex is not recursive, so a
            // progress handler that called taken() would deadlock.
            QMutexLocker lock(&mutex);
            runs << args;
            for (double fraction : std::as_const(reports))
                progress(fraction);
            // The input is the argument after "-i" and the output is the last one. Without a
            // usable "-i" nothing is copied, but the run still counts.
            const int in = int(args.indexOf("-i"));
            if (writeOutput && in >= 0 && in + 1 < args.size())
                QFile::copy(args.at(in + 1), args.last());
            return succeed;
        };
    }
    QList<QStringList> taken()
    {
        QMutexLocker lock(&mutex);
        // Hands over the runs and leaves the list empty, so the next call returns only what came
        // after this one.
        return std::exchange(runs, {});
    }
};

// Writes a file of exactly the given size and returns its path, or an empty string if it can't be
// opened. An existing file of that name is overwritten. The content is a byte pattern and no real
// media, which is enough for the fake converter and the simulator.
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray block(64 * 1024, Qt::Uninitialized);
    // Gives 7, 38, 69 and so on, modulo 256. As 31 is odd, each run of 256 bytes holds every value
    // once, so neighbouring bytes always differ.
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 31 + 7);
    // The last round writes only the rest: 100000 bytes become one block of 65536 and one of
    // 34464. A size of 0 leaves an empty file.
    for (qint64 left = size; left > 0; left -= block.size())
        f.write(block.constData(), qMin<qint64>(left, block.size()));
    return path;
}

// Keeps only the fractions, in order of arrival; the operation and the integer are dropped.
struct Progress {
    QMutex mutex;
    QList<double> values;
    KVProgressFn fn()
    {
        return [this](const KVOperation&, int, double fraction) {
            QMutexLocker lock(&mutex);
            values << fraction;
        };
    }
    QList<double> taken()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(values, {});
    }
};

struct Translations {
    QMutex mutex;
    QStringList notes;
    KVTranslate fn()
    {
        return [this](bool done, const QString& message) {
            QMutexLocker lock(&mutex);
            // Start and end of a conversion become "0:message" and "1:message", so one string list
            // can check both the order and the text.
            notes << QStringLiteral("%1:%2").arg(done).arg(message);
        };
    }
    QStringList taken()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(notes, {});
    }
};

// True only for strictly rising values that end at exactly 1.0. {0.0, 0.5, 1.0} passes; {0.5, 0.5,
// 1.0} fails on the repeat, and an empty list fails as well.
bool climbsToOne(const QList<double>& values)
{
    if (values.isEmpty() || values.last() != 1.0)
        return false;
    for (int i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1])
            return false;
    return true;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fileRecords_data();
    void fileRecords();
    void uploadWithProgressAndInformation();
    void conversionArguments_data();
    void conversionArguments();
    void conversionFailures();
    void conversionReportsProgress();
    void failureMidUploadSparesTheNextFile();
    void damagedTransferIsRefused_data();
    void damagedTransferIsRefused();
    void refusedUploads();
    void emptyBatch();
    void firmwareThenMedia();
    void playList();
    void passwordAskedOnce();
    void unansweredPasswordQuestionEnds();
    void realFfmpegConversion();

private:
    // One device serves all tests. Its faults are reset before each test, but stored files, play
    // lists and the firmware count carry over, so tests look at the last entries or compare with a
    // count taken beforehand.
    std::unique_ptr<SimHostThread> m_sim;
    QTemporaryDir m_dir;
    TestDelegate m_delegate;
    QTranslator m_translator;
};

void TestFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_translator.load(":/i18n/kvsocket_en.qm"));
    // The tests compare messages such as "Converting ..." and "Password of ..." word for word, so
    // the English texts must be in place before the first upload.
    QCoreApplication::installTranslator(&m_translator);
    // A report every 256 KiB gives about twelve for a 3 MiB upload, enough to tell steady progress
    // from a single report at the end.
    m_sim = startSim(1, [](SimHostConfig& c) { c.faults.progressEveryBytes = 256 * 1024; });
    QVERIFY(m_sim);
}

// Qt Test calls this before each data row as well as before each plain test, so a fault set in one
// row does not reach the next.
void TestFiles::init()
{
    failOnUnexpectedWarnings();
    m_sim->device(0)->updateFaults([](SimDeviceFaults& f) {
        // The reset also wipes the report interval, which is why it is set again right after.
        f = SimDeviceFaults();
        f.progressEveryBytes = 256 * 1024;
    });
}

void TestFiles::fileRecords_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<int>("type");
    // The name the device will see: pictures and videos end in .mp4 whatever their source format,
    // firmware in .bin, and an unsupported file gets no suffix.
    QTest::addColumn<QString>("deviceName");
    QTest::newRow("jpg in capitals") << "A.JPG"
                                     << "a" << int(fileTypePicture) << "a.mp4";
    QTest::newRow("gif") << "b.gif"
                         << "b" << int(fileTypePicture) << "b.mp4";
    QTest::newRow("mkv") << "c.mkv"
                         << "c" << int(fileTypeVideo) << "c.mp4";
    QTest::newRow("firmware") << "fw.BIN"
                              << "fw" << int(fileTypeFirmware) << "fw.bin";
    QTest::newRow("text") << "notes.txt"
                          << "notes" << int(fileTypeUnsupported) << "notes";
    // Each of the six characters becomes its own underscore, so "\r\n" gives two. Commas and line
    // breaks divide the fields and entries of a play list and would split an entry if left in the
    // name.
    QTest::newRow("separators made safe") << "d.mp4"
                                          << "a,b;c/d\\e\r\nf" << int(fileTypeVideo) << "a_b_c_d_e__f.mp4";
    // An empty base name falls back to the file's own name without its suffix.
    QTest::newRow("no base name given") << "movie one.mov"
                                        << "" << int(fileTypeVideo) << "movie one.mp4";
}

void TestFiles::fileRecords()
{
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);
    QFETCH(int, type);
    QFETCH(QString, deviceName);
    // 1572864 bytes are 1.5 times 1048576, hence the "1.5M" expected below.
    const QString path = makeFile(m_dir, fileName, 1572864);
    const auto file = KVFile::create(path, baseName);
    QVERIFY(file);
    QCOMPARE(file->type(), type);
    QCOMPARE(file->name(), deviceName);
    QCOMPARE(file->information(),
             (QMap<QString, QString>{{"name", deviceName}, {"size", "1.5M"}, {"times", "1"}}));
    QVERIFY(file != KVFile::create(path, baseName)); // equality is identity
    // Neither a missing file nor a directory makes a record: create() returns null for both.
    QVERIFY(!KVFile::create(m_dir.filePath("missing.mp4"), "x"));
    QVERIFY(!KVFile::create(m_dir.path(), "x"));
}

void TestFiles::uploadWithProgressAndInformation()
{
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    // The 17 extra bytes keep the size off any round boundary, yet it still shows as "3.0M".
    const auto file = KVFile::create(makeFile(m_dir, "clip.mp4", 3 * 1048576 + 17), "clip");
    // Skips the conversion. The socket therefore needs no runner, and the device must end up with
    // the very bytes of the source file.
    file->setAlreadyTranscoded(true);
    Recorder r;
    Progress progress;
    Translations translations;
    QCOMPARE(socket->currentIns(), kFileSocketIdle);
    socket->sendFiles({file}, translations.fn(), progress.fn(), r.completion("ok"), r.completion("fail"));
    // Busy must show as soon as sendFiles() returns, before any work is known to be done. Idle may
    // follow the completion a little later, so it is waited for.
    QCOMPARE(socket->currentIns(), kFileSocketBusy);
    QVERIFY(r.waitCount(1));
    QVERIFY(waitFor([&] { return socket->currentIns() == kFileSocketIdle; }));

    const Call call = r.calls().first();
    QCOMPARE(call.tag, QStringLiteral("ok"));
    QCOMPARE(std::get<std::shared_ptr<KVFile>>(call.result), file);
    // Completions run off the main thread, so whatever a handler touches needs its own locking.
    QVERIFY(!call.mainThread);
    QCOMPARE(file->information(),
             (QMap<QString, QString>{{"name", "clip.mp4"}, {"size", "3.0M"}, {"times", "1"}}));
    const QList<double> values = progress.taken();
    QVERIFY2(climbsToOne(values), qPrintable(QString::number(values.size())));
    QVERIFY(values.size() >= 4); // progress from the device, not only the end
    QVERIFY(translations.taken().isEmpty());

    const SimDeviceState state = m_sim->device(0)->state();
    QCOMPARE(state.files.last().name, QStringLiteral("clip.mp4"));
    QCOMPARE(state.files.last().size, 3 * 1048576 + 17);
    // A finished upload also adds a line to the device's current play list. Only the end is
    // compared, because earlier tests may have left lines of their own.
    QVERIFY(state.lists.at(state.currentList).second.endsWith("clip.mp4,3.0M,1,\r\n"));
    QFile sent(file->path());
    QVERIFY(sent.open(QIODevice::ReadOnly));
    kv::wire::Xxh3_128 hash;
    // Hashes the local file afresh and compares it with the hash the device holds for the stored
    // one, so equal size alone does not pass.
    hash.addData(sent.readAll());
    QCOMPARE(state.files.last().xxh3_128.toHex(), hash.result().toHex());
}

void TestFiles::conversionArguments_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("alreadyTranscoded");
    QTest::addColumn<QString>("resolution");
    // In the expected lists "*" stands for the input path and for the output path, which differ
    // from run to run. An empty list means that the runner must not be called.
    QTest::addColumn<QStringList>("expected"); // "" for no conversion

    // A resolution given as one number is used for both sides: "720" becomes "720x720". A full
    // "1300x512", as in the next row, is passed on unchanged.
    QTest::newRow("video") << "v.mov" << false << "720"
                           << QStringList{"-y",        "-i",       "*",          "-c:v",     "libx264",
                                          "-vprofile", "baseline", "-level",     "30",       "-s",
                                          "720x720",   "-r",       "30",         "-refs",    "1",
                                          "-b:v",      "2M",       "-maxrate",   "2M",       "-bufsize",
                                          "2M",        "-c:a",     "libmp3lame", "-ac",      "2",
                                          "-ar",       "22050",    "-pix_fmt",   "yuvj420p", "*"};
    QTest::newRow("gif") << "g.gif" << false << "1300x512"
                         << QStringList{"-y",         "-f",        "gif",      "-i",       "*",  "-c:v",
                                        "libx264",    "-vprofile", "baseline", "-level",   "30", "-s",
                                        "1300x512",   "-r",        "30",       "-refs",    "1",  "-b:v",
                                        "2M",         "-maxrate",  "2M",       "-bufsize", "2M", "-c:a",
                                        "libmp3lame", "-pix_fmt",  "yuvj420p", "*"};
    // "-loop 1" repeats the still picture without end, so "-t 5" is what makes ffmpeg stop, after
    // five seconds of video.
    QTest::newRow("picture") << "p.png" << false << "" // no usable resolution: no size part
                             << QStringList{"-y",   "-loop",   "1",          "-i",       "*",
                                            "-c:v", "libx264", "-vprofile",  "baseline", "-level",
                                            "3",    "-r",      "30",         "-refs",    "1",
                                            "-b:v", "2M",      "-maxrate",   "2M",       "-bufsize",
                                            "2M",   "-c:a",    "libmp3lame", "-pix_fmt", "yuvj420p",
                                            "-t",   "5",       "*"};
    QTest::newRow("already transcoded") << "t.mp4" << true << "720" << QStringList{};
    QTest::newRow("firmware") << "f.bin" << false << "720" << QStringList{};
}

void TestFiles::conversionArguments()
{
    QFETCH(QString, fileName);
    QFETCH(bool, alreadyTranscoded);
    QFETCH(QString, resolution);
    QFETCH(QStringList, expected);

    // Declared before the socket and so destroyed after it, since the runner handed to the socket
    // points into this object.
    FakeFfmpeg ffmpeg;
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    socket->setFfmpeg_mac(ffmpeg.runner());
    socket->setResolution(resolution);
    socket->setRate("2M");
    socket->setFps("30");
    const QString path = makeFile(m_dir, fileName, 100000);
    const auto file = KVFile::create(path, QFileInfo(fileName).completeBaseName());
    file->setAlreadyTranscoded(alreadyTranscoded);
    Recorder r;
    Translations translations;
    socket->sendFiles({file}, translations.fn(), {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.calls().first().tag, QStringLiteral("ok"));

    const QList<QStringList> runs = ffmpeg.taken();
    if (expected.isEmpty()) {
        QVERIFY(runs.isEmpty());
        QVERIFY(translations.taken().isEmpty());
        if (file->isFirmware()) // the device restarts its connections after an update
            QVERIFY(waitFor([&] { return socket->isDisconnected(); }));
        return;
    }
    QCOMPARE(runs.size(), 1);
    QStringList args = runs.first();
    // The source path is checked first and then replaced, so that the rest of the arguments can be
    // compared with the table in one go.
    QCOMPARE(args.at(args.indexOf("-i") + 1), path);
    args[args.indexOf("-i") + 1] = "*";
    QVERIFY(args.last().endsWith(file->name()));
    // With "-y" ffmpeg overwrites its output without asking, so an output path equal to the input
    // would destroy the user's file.
    QVERIFY(args.last() != path);
    args.last() = "*";
    QCOMPARE(args, expected);
    // One note when the conversion starts and one with an empty text when it is over.
    QCOMPARE(translations.taken(), (QStringList{"0:Converting " + file->name(), "1:"}));
    // The converted copy is gone once the file is done.
    QVERIFY(!QFile::exists(runs.first().last()));
}

void TestFiles::conversionFailures()
{
    FakeFfmpeg ffmpeg;
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    socket->setResolution("64");
    const auto video = KVFile::create(makeFile(m_dir, "x.avi", 50000), "x");
    const auto ready = KVFile::create(makeFile(m_dir, "y.mp4", 50000), "y");
    ready->setAlreadyTranscoded(true);
    Recorder r;
    // One expected warning for each of the three failed conversions below; without them init()
    // would have the test fail on the first.
    for (int i = 0; i < 3; ++i)
        expectWarning("conversion of an upload failed");

    // No runner at all, a runner that fails, a runner that writes nothing.
    socket->sendFiles({video, ready}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    // The video fails for want of a runner and the ready file behind it still goes out, in batch
    // order.
    QCOMPARE(r.codes(), (QList<int>{406, 200}));

    socket->setFfmpeg_mac(ffmpeg.runner());
    // The fake still writes its output here, so the runner's return value alone must make the
    // upload fail.
    ffmpeg.succeed = false;
    socket->sendFiles({video}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(3));
    QCOMPARE(r.calls().last().code, 406);
    QCOMPARE(std::get<std::shared_ptr<KVFile>>(r.calls().last().result), video);

    ffmpeg.succeed = true;
    // The reverse case: the runner claims success but leaves no file, which must end in the same
    // code.
    ffmpeg.writeOutput = false;
    socket->sendFiles({video}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(4));
    QCOMPARE(r.calls().last().code, 406);
}

void TestFiles::conversionReportsProgress()
{
    FakeFfmpeg ffmpeg;
    // Traced through: 0.25 and 0.5 pass, the second 0.5 and the 0.2 are dropped, and 1.5 is cut to
    // 1.0.
    ffmpeg.reports = {0.25, 0.5, 0.5, 0.2, 1.5};
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    socket->setFfmpeg_mac(ffmpeg.runner());
    socket->setResolution("64");
    const auto video = KVFile::create(makeFile(m_dir, "v.avi", 200000), "v");
    Recorder r;
    Progress progress;
    socket->sendFiles({video}, {}, progress.fn(), r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.tags(), QStringList{"ok"});
    // The conversion climbs to 1 (repeats and steps back left out, the end capped), then
    // the sending climbs from 0.
    const QList<double> values = progress.taken();
    QVERIFY(values.size() > 4);
    QCOMPARE(values.mid(0, 4), (QList<double>{0.25, 0.5, 1.0, 0.0}));
    // Starts at index 3, the 0.0 that opens the sending. The whole list would not pass, as it
    // falls from 1.0 back to 0.0 there.
    QVERIFY(climbsToOne(values.mid(3)));
}

void TestFiles::failureMidUploadSparesTheNextFile()
{
    SimDevice* device = m_sim->device(0);
    // The fault strikes after 1 MiB of a 3 MiB file, so the device already holds part of it when
    // the upload breaks off.
    device->updateFaults([](SimDeviceFaults& f) { f.failUploadAfterBytes = 1048576; });
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    const auto first = KVFile::create(makeFile(m_dir, "first.mp4", 3 * 1048576), "first");
    const auto second = KVFile::create(makeFile(m_dir, "second.mp4", 600000), "second");
    first->setAlreadyTranscoded(true);
    second->setAlreadyTranscoded(true);
    Recorder r;
    KVCompletion failed = [&](const KVOperation& op, int code, const KVResult& result) {
        // -1 turns the fault off, from within the failure handler and so before the test sees the
        // first result. The second file, at 600000 bytes, is also smaller than the limit.
        device->updateFaults([](SimDeviceFaults& f) { f.failUploadAfterBytes = -1; });
        r.completion("fail")(op, code, result);
    };
    socket->sendFiles({first, second}, {}, {}, r.completion("ok"), failed);
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.tags(), (QStringList{"fail", "ok"}));
    QVERIFY(r.calls().at(0).code == 300 || r.calls().at(0).code == 503);
    QCOMPARE(std::get<std::shared_ptr<KVFile>>(r.calls().at(0).result), first);
    QCOMPARE(std::get<std::shared_ptr<KVFile>>(r.calls().at(1).result), second);
    QCOMPARE(device->state().files.last().name, QStringLiteral("second.mp4"));
    // The part already received must not remain on the device as a stored file.
    for (const SimStoredFile& f : device->state().files)
        QVERIFY(f.name != QLatin1String("first.mp4"));
    QVERIFY(waitFor(
        [&] { return m_sim->host()->peakUploads() >= 1 && socket->currentIns() == kFileSocketIdle; }));
}

void TestFiles::damagedTransferIsRefused_data()
{
    QTest::addColumn<qint64>("damageAt");
    // Two full chunks and a short rest. The test repeats this size when it makes the file, and
    // both must change together, or the "last byte" row no longer hits the last byte.
    const qint64 size = 2 * kv::wire::kMaxChunk + 1000;
    QTest::newRow("first byte") << qint64(0);
    QTest::newRow("inside the second chunk") << kv::wire::kMaxChunk + 4321;
    QTest::newRow("last byte") << size - 1;
}

// One byte broken on the way: the device refuses the file at its end, keeps nothing of
// it, and the same file goes through once the line is sound.
void TestFiles::damagedTransferIsRefused()
{
    QFETCH(qint64, damageAt);
    SimDevice* device = m_sim->device(0);
    device->updateFaults([damageAt](SimDeviceFaults& f) { f.damageUploadAtByte = damageAt; });
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    // The position is part of the name, as in "damaged0.mp4". Each row ends with a successful
    // upload that stays on the device, so a shared name would break the check for absence in the
    // next row.
    const QString base = QStringLiteral("damaged%1").arg(damageAt);
    const auto file = KVFile::create(makeFile(m_dir, base + ".mp4", 2 * kv::wire::kMaxChunk + 1000), base);
    const QString name = file->name();
    file->setAlreadyTranscoded(true);
    Recorder r;
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.tags(), QStringList{"fail"});
    QCOMPARE(r.calls().first().code, 300);
    for (const SimStoredFile& f : device->state().files)
        QVERIFY(f.name != name);

    device->updateFaults([](SimDeviceFaults& f) { f.damageUploadAtByte = -1; });
    // The same socket and the same record are used again: a refused transfer must leave both fit
    // for another try.
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.calls().last().tag, QStringLiteral("ok"));
    QCOMPARE(device->state().files.last().name, name);
}

void TestFiles::refusedUploads()
{
    SimDevice* device = m_sim->device(0);
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    const auto file = KVFile::create(makeFile(m_dir, "r.mp4", 10000), "r");
    file->setAlreadyTranscoded(true);
    const QString vanishing = makeFile(m_dir, "gone.mp4", 10000);
    const auto gone = KVFile::create(vanishing, "gone");
    gone->setAlreadyTranscoded(true);
    // The file has to exist for create() to return a record, so it is removed only afterwards and
    // the loss shows when it is sent.
    QFile::remove(vanishing);
    const auto unsupported = KVFile::create(makeFile(m_dir, "n.txt", 10), "n");
    Recorder r;

    device->updateFaults([](SimDeviceFaults& f) { f.storageFull = true; });
    socket->sendFiles({file, gone, unsupported}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(3));
    // Each file fails for its own reason and in batch order; a full device does not cut the batch
    // short.
    QCOMPARE(r.codes(), (QList<int>{300, 404, 400}));

    device->updateFaults([](SimDeviceFaults& f) {
        f.storageFull = false;
        // Now there is room, but the opening request of the upload is refused. The forced code
        // stays set until init() clears the faults for the next test.
        f.ops[kv::wire::op::FileBegin].forceCode = 300;
    });
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(4));
    QCOMPARE(r.calls().last().code, 300);
}

void TestFiles::emptyBatch()
{
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    Recorder r;
    socket->sendFiles({}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    // Time for a second completion to arrive, since an empty batch must be answered exactly once.
    QTest::qWait(scaled(100));
    QCOMPARE(r.count(), 1);
    QCOMPARE(r.calls().first().tag, QStringLiteral("fail"));
    QCOMPARE(r.calls().first().code, 400);
    // There is no file to name, so the result holds nothing; handlers must not expect a KVFile on
    // every failure.
    QVERIFY(std::holds_alternative<std::monostate>(r.calls().first().result));
    QVERIFY(waitFor([&] { return socket->currentIns() == kFileSocketIdle; }));
}

void TestFiles::firmwareThenMedia()
{
    SimDevice* device = m_sim->device(0);
    // Taken first because earlier tests may already have updated the same device.
    const int updates = device->state().firmwareUpdates;
    // A delegate of its own, so that the count of "prepare" events starts at zero.
    TestDelegate delegate;
    auto socket = fileSocketFor(*m_sim, 0, &delegate);
    const auto firmware = KVFile::create(makeFile(m_dir, "update.bin", 200000), "update");
    const auto media = KVFile::create(makeFile(m_dir, "after.mp4", 20000), "after");
    media->setAlreadyTranscoded(true);
    Recorder r;
    socket->sendFiles({firmware}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.calls().first().code, 200);
    QCOMPARE(device->state().firmwareUpdates, updates + 1);
    // The device restarts its connections after an update; the next file reconnects.
    QVERIFY(waitFor([&] { return socket->isDisconnected(); }));
    socket->sendFiles({media}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.calls().last().code, 200);
    // Two batches over two connections leave two events.
    QCOMPARE(delegate.countOf("prepare"), 2);
}

void TestFiles::playList()
{
    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    Recorder r;
    Progress progress;
    // The text has a bare line feed and no final line break. The result must show each line ended
    // with CRLF, the last one too.
    socket->sendListWithName("evening.txt", "a.mp4,1.0M,1,\nb.mp4,2.0M,3,", progress.fn(), r.completion("ok"),
                             r.completion("fail"));
    // Handed over without waiting for the first list. The empty name is refused with 400, and its
    // answer still comes second.
    socket->sendListWithName("", "x", {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.codes(), (QList<int>{200, 400}));
    QCOMPARE(std::get<QString>(r.calls().first().result),
             QStringLiteral("a.mp4,1.0M,1,\r\nb.mp4,2.0M,3,\r\n"));
    // The first list reports its progress in a single step.
    QCOMPARE(progress.taken(), QList<double>{1.0});
    const SimDeviceState state = m_sim->device(0)->state();
    QCOMPARE(state.lists.last().first, QStringLiteral("evening.txt"));
    QVERIFY(waitFor([&] { return socket->currentIns() == kFileSocketIdle; }));
}

void TestFiles::passwordAskedOnce()
{
    const auto file = KVFile::create(makeFile(m_dir, "p.mp4", 1000), "p");
    file->setAlreadyTranscoded(true);

    // Each delegate in this test is declared before the socket that holds its address, and so is
    // destroyed after it.
    TestDelegate answering;
    answering.answersInput = true;
    answering.inputAnswer = QStringLiteral("12345678");
    auto socket = fileSocketFor(*m_sim, 0, &answering, "wrong-one");
    Recorder r;
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.calls().first().code, 200);
    QCOMPARE(answering.countOf("ask:"), 1);
    QVERIFY(answering.events().contains("ask:Password of " + m_sim->device(0)->name()));
    // The delegate hears of the password that worked, not of "wrong-one", which the socket started
    // with.
    QCOMPARE(answering.checkedPasswords(), QStringList{"12345678"});

    TestDelegate cancelling;
    cancelling.answersInput = true; // answers with nothing: the operator cancelled
    auto refused = fileSocketFor(*m_sim, 0, &cancelling, "wrong-one");
    refused->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.calls().last().code, 302);
    // A cancelled question ends the upload with 302 and is not put a second time.
    QCOMPARE(cancelling.countOf("ask:"), 1);

    TestDelegate silent; // nobody will answer
    auto unanswered = fileSocketFor(*m_sim, 0, &silent, "wrong-one");
    unanswered->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(3));
    QCOMPARE(r.calls().last().code, 302);
}

// A delegate that promises an answer and never gives one (a dialog that was never shown,
// an operator who walked away).
class SilentAfterPromise : public TestDelegate {
public:
    bool fileSocketShouldShowInput(KVFileSocket* socket, const QString& title, const QString& cancel,
                                   const QString& confirm, std::function<void(std::optional<QString>)>) override
    {
        // The base class records the question but gets an empty function in place of the callback,
        // so it has no means to answer.
        TestDelegate::fileSocketShouldShowInput(socket, title, cancel, confirm, {});
        return true;
    }
};

void TestFiles::unansweredPasswordQuestionEnds()
{
    // Pins the default, since the test itself runs with a much shorter limit.
    QCOMPARE(kv::kPasswordAskTimeoutSec, 120.0);
    const auto file = KVFile::create(makeFile(m_dir, "q.mp4", 1000), "q");
    file->setAlreadyTranscoded(true);

    SilentAfterPromise delegate;
    auto socket = fileSocketFor(*m_sim, 0, &delegate, "wrong-one");
    socket->setPasswordAskTimeout(0.3);
    Recorder r;
    QElapsedTimer clock;
    clock.start();
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(waitFor([&] { return delegate.countOf("ask:") == 1; }));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.calls().first().code, 302);
    // Shows that the socket waited for an answer and did not give up at once. The bound is a
    // little below the 300 ms set, to allow for timer tolerance.
    QVERIFY(clock.elapsed() >= 250);
    // Free again: the next upload is not refused as busy, and its question comes anew.
    QVERIFY(waitFor([&] { return socket->currentIns() == kFileSocketIdle; }));
    // This delegate never answers, so the second upload can only succeed if the socket already has
    // the right password.
    socket->setWifiPwd(QStringLiteral("12345678"));
    socket->sendFiles({file}, {}, {}, r.completion("ok"), r.completion("fail"));
    QVERIFY(r.waitCount(2));
    QCOMPARE(r.calls().last().code, 200);
}

void TestFiles::realFfmpegConversion()
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    QString clip, picture;
    QVERIFY(makeTinyMedia(ffmpeg, m_dir.path(), &clip, &picture));

    auto socket = fileSocketFor(*m_sim, 0, &m_delegate);
    socket->setResolution("64");
    socket->setFfmpeg_mac(systemFfmpegRunner(ffmpeg));
    Recorder r;
    Progress progress;
    socket->sendFiles({KVFile::create(clip, "tiny clip"), KVFile::create(picture, "tiny picture")}, {},
                      progress.fn(), r.completion("ok"), r.completion("fail"));
    // Two real conversions take longer than the fake ones, hence the wider limit of 60000.
    QVERIFY(r.waitCount(2, 60000));
    QCOMPARE(r.tags(), (QStringList{"ok", "ok"}));
    // One report of 1.0 for each file. A runner that reported the end of its conversion would add
    // another, as the fake one does with its 1.5.
    QCOMPARE(progress.taken().count(1.0), 2);
    const SimDeviceState state = m_sim->device(0)->state();
    // Files from earlier tests are still on the device, so the two uploads are looked up from the
    // end of the list, in sending order.
    QCOMPARE(state.files.at(state.files.size() - 2).name, QStringLiteral("tiny clip.mp4"));
    QCOMPARE(state.files.last().name, QStringLiteral("tiny picture.mp4"));
    QVERIFY(state.files.last().size > 0);
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
