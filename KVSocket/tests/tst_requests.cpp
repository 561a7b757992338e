// Requests on the instruction socket: order, exactly one callback each, time-outs,
// disconnects, busy flag, and what each operation returns.

#include "KVSimulator/SimTestSupport.h"

#include "KVSocket/KVWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

using namespace kvtest;

// Requests are queued on an instruction socket while the simulated device delays, loses or cuts
// off its answers; the recorder then shows in which order the callbacks came and with which codes.
// One device serves all the tests and init clears its faults before each of them, but its state
// carries over, so a test that depends on particular state sets it first. The malformed-frame test
// brings its own small server instead. Recorder counts are cumulative within a test, so each
// waitCount names the total so far and not the number of new answers.
class TestRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void orderedExactlyOnceOffTheMainThread();
    void defaultMaskSequenceThenQueries();
    void replyTimeOutAndLateReply();
    void disconnectFailsPendingInOrder();
    void deviceDropsTheConnection();
    void malformedFrameFailsEverythingPending();
    void busyFlag();
    void operations();

private:
    std::unique_ptr<SimHostThread> m_sim;
};

void TestRequests::initTestCase()
{
    m_sim = startSim(1);
    QVERIFY(m_sim);
}

void TestRequests::init()
{
    failOnUnexpectedWarnings();
    m_sim->device(0)->updateFaults([](SimDeviceFaults& f) { f = SimDeviceFaults(); });
}

void TestRequests::orderedExactlyOnceOffTheMainThread()
{
    // Twelve requests go through these six codes twice. Each code gets a random delay of 0 to 59
    // ms, so a later request may well be the quicker one to answer, and the callbacks must still
    // come in sending order.
    const QList<KVInsCode> codes{insSetBrightness, insSetVolume,  insSetAngle,
                                 insPowerOn,       insSetCutTime, insSetRotationRate};
    for (KVInsCode code : codes)
        m_sim->device(0)->setOpFault(
            code, SimOpFault{int(QRandomGenerator::global()->bounded(60)), 0, 0, false, false});

    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    Recorder r;
    // Sent without connecting first: the socket connects by itself.
    for (int i = 0; i < 12; ++i) {
        const QString tag = QString::number(i);
        // Request 5 still takes its turn in the queue but reports to nobody, so the thirteen
        // requests give twelve callbacks and the expected tags skip "5".
        if (i == 5) // blocks may be absent
            socket->sendInsWithType(codes[i % codes.size()], qint16(i), {}, {});
        else
            socket->sendInsWithType(codes[i % codes.size()], qint16(i), r.completion(tag), r.completion(tag));
    }
    socket->sendInsWithType(insSetBrightness, 12, r.completion("last"), r.completion("last"));
    QVERIFY(r.waitCount(12));
    QTest::qWait(scaled(100)); // nothing more arrives
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        if (i != 5)
            expected << QString::number(i);
    expected << "last";
    QCOMPARE(r.tags(), expected);
    for (const Call& c : r.calls()) {
        QCOMPARE(c.code, 200);
        QVERIFY(!c.mainThread);
    }
    // All thirteen requests shared the one connection that the first of them opened.
    QCOMPARE(delegate.countOf("prepare"), 1);
    // Brightness was set to 0, then 6, then 12 by requests 0, 6 and "last"; ending at 12 shows
    // that the device applied them in that order.
    QCOMPARE(m_sim->device(0)->state().light, quint8(12));
}

void TestRequests::defaultMaskSequenceThenQueries()
{
    const QList<QPair<KVInsCode, qint16>> sequence{
        {insSetMaskMode, 0},           {insSetBackgroundMode, 0},     {insSetMaskInnerDistance, 330},
        {insSetMaskOuterDistance, 30}, {insSetMaskRightAngle, 0},     {insSetMaskRightDistance, 500},
        {insSetMaskTopAngle, 512},     {insSetMaskTopDistance, 500},  {insSetMaskLeftAngle, 1024},
        {insSetMaskLeftDistance, 500}, {insSetMaskBottomAngle, 1536}, {insSetMaskBottomDistance, 500}};
    // Starting values that differ from the sequence: inner distance 10 has to become 330 and
    // bottom angle 1024 has to become 1536, so the mask query cannot pass on values left from
    // before.
    m_sim->device(0)->updateState([](SimDeviceState& s) {
        s.maskMode = 3;
        s.innerDistance = 10;
        s.bottomAngle = 1024;
    });
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    Recorder r;
    // A success is tagged with its code and a failure with "fail", so comparing the tags below
    // checks order and outcome together.
    for (const auto& [code, value] : sequence)
        socket->sendInsWithType(code, value, r.completion(QString::number(code)), r.completion("fail"));
    socket->sendInsWithType(insQueryMask, 0, r.completion("mask"), r.completion("fail"));
    socket->sendInsWithType(insQueryStatus, 0, r.completion("status"), r.completion("fail"));
    QVERIFY(r.waitCount(14));
    QStringList expected;
    for (const auto& step : sequence)
        expected << QString::number(step.first);
    expected << "mask"
             << "status";
    QCOMPARE(r.tags(), expected);

    // The twelve writes hold indexes 0 to 11, so the mask answer is at 12 and the status answer at
    // 13.
    const QByteArray mask = std::get<QByteArray>(r.calls().at(12).result);
    QCOMPARE(mask.size(), 27);
    QCOMPARE(mask.left(4), QByteArray("\x35\xA4\x2E\x17"));
    QCOMPARE(quint8(mask[6]), quint8(0));                 // mode reset
    // Two-byte values have the high byte first: 0x014A is 256 + 74 = 330, and 0x0600 is 6 * 256 =
    // 1536. The explicit length matters for the second, where QByteArray would otherwise stop at
    // the zero byte.
    QCOMPARE(mask.mid(8, 2), QByteArray("\x01\x4A", 2));  // inner 330
    QCOMPARE(mask.mid(23, 2), QByteArray("\x06\x00", 2)); // bottom angle 1536
    const QByteArray status = std::get<QByteArray>(r.calls().at(13).result);
    QCOMPARE(status.size(), 66);
    QCOMPARE(status.left(3), QByteArray("\x35\xA4\x0A"));
}

void TestRequests::replyTimeOutAndLateReply()
{
    SimDevice* device = m_sim->device(0);
    device->setOpFault(insSetBrightness, SimOpFault{0, 1, 0, false, false}); // one reply lost
    device->setOpFault(insSetAngle, SimOpFault{450, 0, 0, false, false});    // answers late
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    // Short enough that the lost reply is soon given up, and below the 450 ms the angle request
    // takes, so that one times out although its answer does come.
    socket->setReadTimeout(0.3);
    QCOMPARE(connectAndWait(*socket), 200);

    Recorder r;
    QElapsedTimer t;
    t.start();
    socket->sendInsWithType(insSetBrightness, 3, r.completion("lost"), r.completion("lost"));
    socket->sendInsWithType(insSetVolume, 4, r.completion("next"), r.completion("next"));
    QVERIFY(r.waitCount(2));
    // The first request has to wait out its full 300 ms; the lower bound of 250 allows for timer
    // inaccuracy.
    QVERIFY(t.elapsed() >= 250);
    // A time-out fails just the request it belongs to: the volume request behind it is still sent
    // and answered.
    QCOMPARE(r.codes(), (QList<int>{502, 200}));

    // The late answer to 17 must not be taken for the answer to the status query.
    socket->sendInsWithType(insSetAngle, 90, r.completion("late"), r.completion("late"));
    socket->sendInsWithType(insQueryStatus, 0, r.completion("status"), r.completion("status"));
    QVERIFY(r.waitCount(4));
    QCOMPARE(r.codes(), (QList<int>{502, 200, 502, 200}));
    // The same leading bytes as the status answer in the mask test, so the query got its own
    // answer and not the angle's.
    QCOMPARE(std::get<QByteArray>(r.calls().at(3).result).left(3), QByteArray("\x35\xA4\x0A"));
    // Time for the late answer to arrive. It must neither call a callback a second time nor cost
    // the connection.
    QTest::qWait(scaled(200));
    QCOMPARE(r.count(), 4);
    QVERIFY(!socket->isDisconnected());
}

void TestRequests::disconnectFailsPendingInOrder()
{
    // Holds the first answer back for 400 ms, so that at the disconnect "a" is unanswered and "b"
    // and "c" are still behind it.
    m_sim->device(0)->setOpFault(insSetBrightness, SimOpFault{400, 0, 0, false, false});
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    QCOMPARE(connectAndWait(*socket), 200);
    Recorder r;
    socket->sendInsWithType(insSetBrightness, 1, r.completion("a"), r.completion("a"));
    socket->sendInsWithType(insSetVolume, 2, r.completion("b"), r.completion("b"));
    socket->fetchPlaylistsWithSuccess(r.completion("c"), r.completion("c"));
    socket->disconnectWtihBlock(r.done("done"));
    QVERIFY(r.waitCount(4));
    // The block of the disconnect runs last, after every pending request has been failed; a caller
    // can rely on no callback of theirs following it.
    QCOMPARE(r.tags(), (QStringList{"a", "b", "c", "done"}));
    QCOMPARE(r.codes(), (QList<int>{503, 503, 503, 200}));
    QVERIFY(socket->isDisconnected());
    QCOMPARE(delegate.countOf("disconnected:"), 0); // asked for, so no notice

    // The next request connects again.
    m_sim->device(0)->updateFaults([](SimDeviceFaults& f) { f = SimDeviceFaults(); });
    socket->sendInsWithType(insSetVolume, 5, r.completion("again"), r.completion("again"));
    QVERIFY(r.waitCount(5));
    QCOMPARE(r.calls().last().code, 200);
    // One prepare for the first connect and one for the connect that the new request started by
    // itself.
    QCOMPARE(delegate.countOf("prepare"), 2);
    QTest::qWait(scaled(100));
    QCOMPARE(r.count(), 5);
}

void TestRequests::deviceDropsTheConnection()
{
    // The last field makes the device cut the connection when it gets this request.
    m_sim->device(0)->setOpFault(insPowerOff, SimOpFault{0, 0, 0, false, true});
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    Recorder r;
    socket->sendInsWithType(insPowerOn, 0, r.completion("on"), r.completion("on"));
    socket->sendInsWithType(insPowerOff, 0, r.completion("off"), r.completion("off"));
    socket->sendInsWithType(insPlay, 0, r.completion("play"), r.completion("play"));
    socket->downloadListWithSuccess(r.completion("list"), r.completion("list"));
    QVERIFY(r.waitCount(4));
    QCOMPARE(r.tags(), (QStringList{"on", "off", "play", "list"}));
    // "on" was answered before the cut and keeps its 200. "off" was the request that caused it,
    // and "play" and "list" were queued behind; these three fail with 503 and are not carried over
    // to a new connection.
    QCOMPARE(r.codes(), (QList<int>{200, 503, 503, 503}));
    // Unlike a disconnect that was asked for, this one is reported to the delegate. The notice is
    // waited for separately, since the last callback does not show that it has been given yet.
    QVERIFY(waitFor([&] { return delegate.countOf("disconnected:503") == 1; }));
    QVERIFY(socket->isDisconnected());
    // A request sent again after the loss would show up here as a fifth callback.
    QTest::qWait(scaled(100));
    QCOMPARE(r.count(), 4);

    m_sim->device(0)->updateFaults([](SimDeviceFaults& f) { f = SimDeviceFaults(); });
    socket->sendInsWithType(insPlay, 0, r.completion("reconnected"), r.completion("reconnected"));
    QVERIFY(r.waitCount(5));
    QCOMPARE(r.calls().last().code, 200);
}

void TestRequests::malformedFrameFailsEverythingPending()
{
    // A peer that greets properly and then answers with garbage.
    QTcpServer server;
    // Port 0 lets the system choose a free one, read back through serverPort below. The server
    // lives on the test's thread, so it can answer only while the waits further down process
    // events.
    QVERIFY(server.listen(m_sim->host()->discoveryAddress(), 0));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* peer = server.nextPendingConnection();
        // The socket below is never given a device name, so there is nothing for the greeting's
        // name to contradict.
        kv::wire::Hello hello{1, QStringLiteral("ins"), QStringLiteral("odd"), kv::wire::randomBytes(16),
                              false};
        peer->write(kv::wire::encodeFrame(kv::wire::FrameType::Hello, 0, 0, 0, kv::wire::makeHello(hello)));
        // Shared with the lambda so that it lives as long as the connection: a frame may arrive in
        // pieces, and the rest has to be added to what was kept. One read may also hold several
        // frames, hence the loop.
        auto reader = std::make_shared<kv::wire::FrameReader>();
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer, reader] {
            reader->append(peer->readAll());
            while (auto f = reader->next()) {
                // Authentication gets a proper 200, so the handshake succeeds and the garbage
                // meets a socket that is already serving requests.
                if (f->header.type == kv::wire::FrameType::Auth)
                    peer->write(kv::wire::encodeFrame(kv::wire::FrameType::Reply, 0, 200, 0));
                else
                    peer->write("KV\x09 definitely not a frame");
            }
        });
    });
    expectWarning("malformed frame from the device");
    TestDelegate delegate;
    auto socket = KVInsSocket::create(server.serverAddress().toString(), server.serverPort());
    socket->setDelegate(&delegate);
    Recorder r;
    socket->sendInsWithType(insPlay, 0, r.completion("a"), r.completion("a"));
    socket->sendInsWithType(insPause, 0, r.completion("b"), r.completion("b"));
    QVERIFY(r.waitCount(2));
    // "b" fails with "a" although the garbage answered just one request: after an unreadable
    // frame, nothing that follows on the connection can be matched to a request. The delegate gets
    // the same code.
    QCOMPARE(r.codes(), (QList<int>{504, 504}));
    QVERIFY(waitFor([&] { return delegate.countOf("disconnected:504") == 1; }));
}

void TestRequests::busyFlag()
{
    // Keeps the request unanswered for 300 ms, long enough to look at the flag while it is under
    // way.
    m_sim->device(0)->setOpFault(insSetAngle, SimOpFault{300, 0, 0, false, false});
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    QCOMPARE(socket->currentIns(), int(insNone));
    Recorder r;
    socket->sendInsWithType(insSetAngle, 45, r.completion("angle"), r.completion("angle"));
    QCOMPARE(socket->currentIns(), int(insSetAngle)); // busy from the moment it is asked
    QVERIFY(waitFor([&] { return !socket->isDisconnected(); }));
    // Connecting on the way must not change the flag: it names the request that was asked for,
    // also once the handshake is over.
    QCOMPARE(socket->currentIns(), int(insSetAngle));
    QVERIFY(r.waitCount(1));
    // Waited for instead of compared at once, because the callback may run before the flag is
    // cleared.
    QVERIFY(waitFor([&] { return socket->currentIns() == insNone; }));
    QCOMPARE(m_sim->device(0)->state().angle, qint16(45));
}

void TestRequests::operations()
{
    SimDevice* device = m_sim->device(0);
    // List 1 is the current one, so "current list" and "current name" must give party.txt and not
    // the first entry. The sizes are exactly 1 and 2 times 1048576 bytes, which the video list
    // shows as 1.0M and 2.0M.
    device->updateState([](SimDeviceState& s) {
        s.lists = {{"playlist.txt", "a.mp4,1.0M,1,\r\nb.mp4,2.0M,1,\r\n"},
                   {"party.txt", "c.mp4,3.0M,2,\r\n"}};
        s.currentList = 1;
        s.files = {{"a.mp4", 1048576, {}}, {"b.mp4", 2097152, {}}};
    });
    TestDelegate delegate;
    auto socket = insSocketFor(*m_sim, 0, &delegate);
    Recorder r;
    // Both callbacks get the same tag, so an answer is found by its request and the code tells how
    // it ended. The requests are queued in the order written and some depend on it: the queries of
    // lists and files come before the deletion, and "sync" comes before the "query" that reads its
    // result back.
    auto ask = [&](const QString& tag, const std::function<void(KVCompletion, KVCompletion)>& call) {
        call(r.completion(tag), r.completion(tag));
    };
    const QJsonObject sync{
        {"type", 64},
        {"slaveList", QJsonArray{QJsonObject{{"sn", "s2"}, {"ip", "127.0.0.9"}, {"psd", "x"}}}}};
    ask("current list", [&](auto ok, auto fail) { socket->downloadListWithSuccess(ok, fail); });
    ask("names", [&](auto ok, auto fail) { socket->fetchPlaylistsWithSuccess(ok, fail); });
    ask("current name", [&](auto ok, auto fail) { socket->fetchCurrentPlayListNameWithSuccess(ok, fail); });
    ask("current index", [&](auto ok, auto fail) { socket->fetchCurrentPlayListIndexWithSuccess(ok, fail); });
    ask("list 0", [&](auto ok, auto fail) { socket->fetchListAtIndex(0, ok, fail); });
    ask("list 5", [&](auto ok, auto fail) { socket->fetchListAtIndex(5, ok, fail); });
    ask("videos", [&](auto ok, auto fail) { socket->fetchVideoListWithSuccess(ok, fail); });
    ask("bluetooth", [&](auto ok, auto fail) { socket->fetchBluetoothList(ok, fail); });
    ask("bt unknown", [&](auto ok, auto fail) { socket->connectBluetoothAddress("no:such", ok, fail); });
    ask("timer", [&](auto ok, auto fail) {
        socket->sendTimer("2024-05-01 10:00:00", "08:00:00", "20:00:00", ok, fail);
    });
    ask("bad timer", [&](auto ok, auto fail) { socket->sendTimer("yesterday", "8", "20:00:00", ok, fail); });
    ask("short hotspot", [&](auto ok, auto fail) { socket->changeWifiPassword("1234567", ok, fail); });
    ask("sync", [&](auto ok, auto fail) { socket->sendJsonCommanndWithParams(sync, ok, fail); });
    ask("query", [&](auto ok, auto fail) {
        socket->sendJsonCommanndWithParams(
            {{"type", 10}, {"source", QJsonArray{QJsonObject{{"name", "slaveList"}}}}}, ok, fail);
    });
    ask("unknown json", [&](auto ok, auto fail) {
        socket->sendJsonCommanndWithParams({{"type", 99}}, ok, fail);
    });
    ask("unknown ins", [&](auto ok, auto fail) { socket->sendInsWithType(KVInsCode(99), 0, ok, fail); });
    // The current list, party.txt, has one entry, so index 0 is the last valid one and 1 is
    // refused with 300.
    ask("play past end", [&](auto ok, auto fail) { socket->sendInsWithType(insPlayIndex, 1, ok, fail); });
    // One byte is too short for this request and gives 400; the same request with two bytes
    // succeeds just below. There the length is given explicitly, because the second byte is zero.
    ask("bad tail",
        [&](auto ok, auto fail) { socket->sendInsWithType(insDeleteVideo, QByteArray("\x01"), ok, fail); });
    ask("delete file 0", [&](auto ok, auto fail) {
        socket->sendInsWithType(insDeleteVideo, QByteArray("\x01\x00", 2), ok, fail);
    });
    ask("delete default list",
        [&](auto ok, auto fail) { socket->sendInsWithType(insDeletePlayList, 0, ok, fail); });
    // Here 300 is the number of the instruction, not a result. It is refused with 400, whereas the
    // equally unknown 99 above gives 301.
    ask("bad code", [&](auto ok, auto fail) { socket->sendInsWithType(KVInsCode(300), 0, ok, fail); });
    QVERIFY(r.waitCount(21));

    const QList<Call> calls = r.calls();
    QMap<QString, Call> by;
    // A second answer under the same tag would overwrite the first unnoticed here; the comparison
    // of the size with 21 catches it.
    for (const Call& c : calls)
        by[c.tag] = c;
    QCOMPARE(calls.size(), 21);
    QCOMPARE(std::get<QString>(by["current list"].result), QStringLiteral("c.mp4,3.0M,2,\r\n"));
    QCOMPARE(std::get<QString>(by["names"].result), QStringLiteral("playlist.txt\r\nparty.txt\r\n"));
    QCOMPARE(std::get<QString>(by["current name"].result), QStringLiteral("party.txt"));
    QCOMPARE(std::get<qint64>(by["current index"].result), qint64(1));
    QVERIFY(std::get<QString>(by["list 0"].result).startsWith("a.mp4,1.0M,1,"));
    QCOMPARE(by["list 5"].code, 300);
    QCOMPARE(std::get<QString>(by["videos"].result), QStringLiteral("a.mp4;1.0M;\r\nb.mp4;2.0M;\r\n"));
    const KVBluetoothList bt = std::get<KVBluetoothList>(by["bluetooth"].result);
    QCOMPARE(bt.size(), 2);
    QCOMPARE(bt[0].value("name"), QStringLiteral("Speaker"));
    QCOMPARE(by["bt unknown"].code, 300);
    QCOMPARE(by["timer"].code, 200);
    QCOMPARE(by["bad timer"].code, 300);
    QCOMPARE(by["short hotspot"].code, 300);
    QCOMPARE(
        QJsonDocument::fromJson(std::get<QByteArray>(by["sync"].result)).object().value("status").toInt(), 1);
    // The slave sent with "sync" comes back by its serial field, but its password must not be part
    // of the answer.
    const QJsonObject query = QJsonDocument::fromJson(std::get<QByteArray>(by["query"].result)).object();
    QCOMPARE(query.value("slaveList").toArray().at(0).toObject().value("sn").toString(),
             QStringLiteral("s2"));
    QVERIFY(!query.value("slaveList").toArray().at(0).toObject().contains("psd"));
    QCOMPARE(by["unknown json"].code, 301);
    QCOMPARE(by["unknown ins"].code, 301);
    QCOMPARE(by["play past end"].code, 300);
    QCOMPARE(by["bad tail"].code, 400);
    QCOMPARE(by["delete file 0"].code, 200);
    QCOMPARE(by["delete default list"].code, 300);
    QCOMPARE(by["bad code"].code, 400);
    // A copy taken after all 21 answers, so it shows the combined effect: one of the two files is
    // left, and the timer keeps the valid setting, not the malformed one sent after it.
    const SimDeviceState state = device->state();
    QCOMPARE(state.files.size(), 1);
    QVERIFY(!state.lists[0].second.contains("a.mp4")); // gone from every list
    QCOMPARE(state.timerOn, quint8(1));
    QCOMPARE(state.openTime, QStringLiteral("08:00:00"));

    // With JSON switched off the device answers 301, the same code as for an unknown type, so the
    // code alone does not tell the two apart.
    device->updateFaults([](SimDeviceFaults& f) { f.jsonSupported = false; });
    socket->sendJsonCommanndWithParams({{"type", 65}}, r.completion("off"), r.completion("off"));
    QVERIFY(r.waitCount(22));
    QCOMPARE(r.calls().last().code, 301);
}

QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
