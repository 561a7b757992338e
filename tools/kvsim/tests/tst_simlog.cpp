// The simulator's request log: kept for the tests that read it, handed over (and then no
// longer kept) to a reader that takes it, and not kept at all where nobody reads it (the
// program without --verbose, left running beside Korvane).

#include "KVSimulator/SimTestSupport.h"

#include <KVSocket/KVInsSocket.h>

using namespace kvtest;

class TestSimLog : public QObject {
    Q_OBJECT
private slots:
    void keptTakenOrNotKept_data();
    void keptTakenOrNotKept();
};

void TestSimLog::keptTakenOrNotKept_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept") << true;
    QTest::newRow("not kept") << false;
}

void TestSimLog::keptTakenOrNotKept()
{
    QFETCH(bool, keep);
    std::unique_ptr<SimHostThread> sim = startSim(1, [keep](SimHostConfig& config) { config.keepRequestLog = keep; });
    QVERIFY(sim);
    auto socket = KVInsSocket::create(sim->device(0)->ip(), 8000);
    socket->setShouldVerify(true);
    socket->setVerifyData(QByteArrayLiteral("12345678"));
    QCOMPARE(connectAndWait(*socket), 200);
    const auto queryStatus = [&socket] {
        Recorder r;
        socket->sendInsWithType(insQueryStatus, 0, r.completion(QStringLiteral("ok")),
                                r.completion(QStringLiteral("fail")));
        return r.waitCount(1) && r.calls().first().tag == QLatin1String("ok");
    };
    for (int i = 0; i < 3; ++i)
        QVERIFY(queryStatus());
    const qsizetype kept = sim->host()->requestLog().size();
    QCOMPARE(kept >= 3, keep);
    QCOMPARE(sim->host()->takeRequestLog().size(), kept);
    QVERIFY(sim->host()->requestLog().isEmpty()); // taken: no longer kept
    QVERIFY(queryStatus());
    QCOMPARE(sim->host()->takeRequestLog().size(), keep ? 1 : 0);
    Recorder closed;
    socket->disconnectWtihBlock(closed.done(QStringLiteral("closed")));
    QVERIFY(closed.waitCount(1));
}

QTEST_MAIN(TestSimLog)
#include "tst_simlog.moc"
