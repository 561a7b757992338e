// The kvsim program end to end, as a developer uses it: three devices found by
// discovery (two of them at each other's addresses), the password checked, status and
// mask read, the default mask sequence, a reply time-out, uploads converted by the real
// ffmpeg, and a stored play list.

#include "KVSimulator/SimTestSupport.h"

#include "KVDevice/KVDeviceMask.h"
#include "KVDevice/KVDeviceStatus.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kvtest;

// The slots share one kvsim process, started by initTestCase and ended by cleanupTestCase. Qt Test
// runs them in the order of declaration, and what one slot changes on a device is still there for
// the next.
class TestKvsim : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase();
    void discoveryFindsThree();
    void passwordRightAndWrong();
    void statusMaskAndDefaultMask();
    void replyTimeOutThroughTheDelayKnob();
    void uploadsAndPlayList();

private:
    // Device 0 sits at .2, because .1 of the block is the discovery address.
    QString ip(int device) const { return QStringLiteral("%1.%2").arg(m_block).arg(device + 2); }

    QTemporaryDir m_dir;
    QProcess m_kvsim;
    QString m_block; // "127.a.b"
    // Stays 0 until the program has reported its port, which is what keeps the start loop trying.
    quint16 m_discoveryPort = 0;
    // In the order the program prints them, so that m_names[i] is the device at ip(i).
    QStringList m_names;
};

void TestKvsim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString config = m_dir.filePath("devices.json");
    QFile f(config);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The first two devices answer at each other's addresses.
    f.write(R"({"devices":[{"index":2,"faults":{"ops":{"20":{"delayMs":1500}}}}],"swapAddresses":[[0,1]]})");
    // Closing flushes the buffered text, so the program started below reads a complete file.
    f.close();

    // A random block may already be in use, in which case the program does not report a port and
    // another block is tried, up to 20 times.
    for (int attempt = 0; attempt < 20 && m_discoveryPort == 0; ++attempt) {
        m_block = QStringLiteral("127.%1.%2")
                      .arg(1 + QRandomGenerator::global()->bounded(254))
                      .arg(QRandomGenerator::global()->bounded(256));
        m_kvsim.start(KVSIM_PROGRAM,
                      {"--count", "3", "--password", "12345678", "--first-ip", ip(0), "--discovery-address",
                       m_block + ".1", "--discovery-port", "0", "--config", config});
        QVERIFY(m_kvsim.waitForStarted());
        QString out;
        // Output arrives in pieces, so it is collected until the discovery line shows up or the
        // program has ended. The names are parsed from the same text, so the device lines must
        // have been printed by then.
        waitFor([&] {
            out += QString::fromUtf8(m_kvsim.readAllStandardOutput());
            return out.contains("discovery on") || m_kvsim.state() == QProcess::NotRunning;
        });
        const QRegularExpression port(QStringLiteral("discovery on [0-9.]+:(\\d+)"));
        if (const auto m = port.match(out); m.hasMatch()) {
            m_discoveryPort = quint16(m.captured(1).toUInt());
            for (const QString& line : out.split('\n'))
                if (line.startsWith("Korvane_"))
                    m_names << line.section(' ', 0, 0);
        } else {
            // A QProcess cannot be started again while it is still running, so the old one has to
            // be gone before the next attempt.
            m_kvsim.kill();
            m_kvsim.waitForFinished();
        }
    }
    QVERIFY(m_discoveryPort != 0);
    QCOMPARE(m_names.size(), 3);
    // Config indexes count from 0 and names from 1, so the swapped pair [0,1] puts SIM0002 at
    // ip(0) and SIM0001 at ip(1). The third device is not part of the swap.
    QVERIFY(m_names[0].endsWith(QStringLiteral("SIM0002")));
    QVERIFY(m_names[1].endsWith(QStringLiteral("SIM0001")));
    QVERIFY(m_names[2].endsWith(QStringLiteral("SIM0003")));
}

void TestKvsim::cleanupTestCase()
{
    m_kvsim.terminate();
    if (!m_kvsim.waitForFinished(3000))
        m_kvsim.kill();
}

void TestKvsim::discoveryFindsThree()
{
    auto udp = KVUdpSocket::create();
    udp->setDiscoveryPort(m_discoveryPort);
    udp->setDiscoveryTargets({QHostAddress(m_block + ".1")});
    // Guards found and done, since the callback may run on another thread than the waiting test.
    // The separate flag lets an empty result end the wait as well, and the size check then reports
    // it.
    QMutex mutex;
    QList<KVDeviceEntry> found;
    bool done = false;
    udp->searchDevicesWithDuration(0.5, [&](const QList<KVDeviceEntry>& list) {
        QMutexLocker lock(&mutex);
        found = list;
        done = true;
    });
    QVERIFY(waitFor([&] {
        QMutexLocker lock(&mutex);
        return done;
    }));
    QCOMPARE(found.size(), 3);
    // Checks the order too: the entries are expected by ascending address, whatever the names are.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(found[i].value("ip"), ip(i));
        QCOMPARE(found[i].value("name"), m_names[i]);
    }
}

// Uses a new socket for each password, the wrong one first. Both share the delegate, so the final
// check shows that only the accepted password was reported to it.
void TestKvsim::passwordRightAndWrong()
{
    TestDelegate delegate;
    for (const auto& [password, expected] :
         {std::pair{QStringLiteral("00000000"), 302}, {QStringLiteral("12345678"), 200}}) {
        auto socket = KVInsSocket::create(ip(0), 8000);
        socket->setDelegate(&delegate);
        socket->setShouldVerify(true);
        socket->setVerifyData(password.toUtf8());
        QCOMPARE(connectAndWait(*socket), expected);
    }
    QCOMPARE(delegate.checkedPasswords(), QStringList{"12345678"});
}

void TestKvsim::statusMaskAndDefaultMask()
{
    TestDelegate delegate;
    auto socket = KVInsSocket::create(ip(0), 8000);
    socket->setDelegate(&delegate);
    socket->setShouldVerify(true);
    socket->setVerifyData("12345678");
    Recorder r;
    // All requests are queued without waiting for replies. Success and failure carry different
    // tags, so the one comparison of tags below proves both that each request succeeded and that
    // the completions came in sending order.
    socket->sendInsWithType(insQueryStatus, 0, r.completion("status"), r.completion("fail"));
    socket->sendInsWithType(insQueryMask, 0, r.completion("mask"), r.completion("fail"));
    const QList<QPair<KVInsCode, qint16>> sequence{
        {insSetMaskMode, 0},           {insSetBackgroundMode, 0},     {insSetMaskInnerDistance, 330},
        {insSetMaskOuterDistance, 30}, {insSetMaskRightAngle, 0},     {insSetMaskRightDistance, 500},
        {insSetMaskTopAngle, 512},     {insSetMaskTopDistance, 500},  {insSetMaskLeftAngle, 1024},
        {insSetMaskLeftDistance, 500}, {insSetMaskBottomAngle, 1536}, {insSetMaskBottomDistance, 500}};
    for (const auto& [code, value] : sequence)
        socket->sendInsWithType(code, value, r.completion(QString::number(code)), r.completion("fail"));
    // Two queries plus the twelve steps of the sequence.
    QVERIFY(r.waitCount(14));
    QStringList expected{"status", "mask"};
    for (const auto& step : sequence)
        expected << QString::number(step.first);
    QCOMPARE(r.tags(), expected);

    KVDeviceStatus status;
    QCOMPARE(status.updateConfig(std::get<QByteArray>(r.calls().at(0).result)), ReplyParse::Ok);
    QCOMPARE(status.functionSet(), quint64(0x1EFFFF));
    KVDeviceMask mask;
    QCOMPARE(mask.configWithData(std::get<QByteArray>(r.calls().at(1).result)), ReplyParse::Ok);
    // The mask was queried before the sequence set anything, so 330 is the value the device
    // already had, not the one sent above.
    QCOMPARE(mask.innerDistance(), 330);
}

// The config file delays an operation of device index 2 by 1500 ms, well past the read time-out of
// 0.5 s set here. Both completions use the same tag, so the result is told by the code alone.
void TestKvsim::replyTimeOutThroughTheDelayKnob()
{
    TestDelegate delegate;
    auto socket = KVInsSocket::create(ip(2), 8000);
    socket->setDelegate(&delegate);
    socket->setShouldVerify(true);
    socket->setVerifyData("12345678");
    socket->setReadTimeout(0.5);
    Recorder r;
    socket->sendInsWithType(insSetVolume, 5, r.completion("slow"), r.completion("slow"));
    QVERIFY(r.waitCount(1));
    QCOMPARE(r.calls().first().code, int(socketCodeReplyTimeout));
}

void TestKvsim::uploadsAndPlayList()
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    QString clip, picture;
    QVERIFY(makeTinyMedia(ffmpeg, m_dir.path(), &clip, &picture));

    TestDelegate delegate;
    auto files = KVFileSocket::create(ip(1), 8002);
    files->setDelegate(&delegate);
    files->setShouldVerify(true);
    files->setWifiPwd("12345678");
    files->setResolution("64");
    files->setFfmpeg_mac(systemFfmpegRunner(ffmpeg));
    Recorder r;
    QMutex mutex;
    QList<double> progress;
    files->sendFiles(
        {KVFile::create(picture, "picture"), KVFile::create(clip, "clip")}, {},
        [&](const KVOperation&, int, double f) {
            QMutexLocker lock(&mutex);
            progress << f;
        },
        r.completion("ok"), r.completion("fail"));
    // The recorder counts across the whole test: 2 uploads, then 3 with the list, then 5 with both
    // queries. The limit is long because ffmpeg converts the files first.
    QVERIFY(r.waitCount(2, 60000));
    QCOMPARE(r.tags(), (QStringList{"ok", "ok"}));
    // Each of the two files must report completion exactly once, with nothing reported after the
    // last 1.0.
    QCOMPARE(progress.count(1.0), 2);
    QCOMPARE(progress.last(), 1.0);

    files->sendListWithName("kvsim.txt", "picture.mp4,0.1M,1,\r\nclip.mp4,0.1M,2,\r\n", {},
                            r.completion("list"), r.completion("fail"));
    QVERIFY(r.waitCount(3));
    QCOMPARE(r.calls().last().tag, QStringLiteral("list"));

    auto ins = KVInsSocket::create(ip(1), 8000);
    ins->setDelegate(&delegate);
    ins->setShouldVerify(true);
    ins->setVerifyData("12345678");
    ins->fetchPlaylistsWithSuccess(r.completion("names"), r.completion("fail"));
    ins->fetchVideoListWithSuccess(r.completion("videos"), r.completion("fail"));
    QVERIFY(r.waitCount(5));
    // Calls 0 to 2 are the uploads and the stored list, so 3 and 4 are the two queries. The new
    // list comes after the one the device already had.
    QCOMPARE(std::get<QString>(r.calls().at(3).result), QStringLiteral("playlist.txt\r\nkvsim.txt\r\n"));
    QVERIFY(std::get<QString>(r.calls().at(4).result).startsWith("picture.mp4;"));
}

// Creates a QCoreApplication only, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKvsim)
#include "tst_kvsim.moc"
