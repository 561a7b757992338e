// The simulator's binary replies read by the device model's parsers: every status
// profile gives the capability bits a device of that firmware would.

#include "KVDevice/KVDeviceMask.h"
#include "KVDevice/KVDeviceStatus.h"
#include "KVSimulator/SimFaults.h"
#include "KVSimulator/SimReplies.h"

#include <QRegularExpression>
#include <QTest>

// Builds binary replies with simStatusReply and simMaskReply from a SimDeviceState, feeds them to
// the device model's parsers and compares what the getters return. Nothing goes over a network:
// the reply bytes pass straight from one function to the other. The table test varies the reply
// length with a default state, while the other two change the state and keep the normal reply
// layout. Each test builds its own state and parser objects, so the order of the tests does not
// matter.
class TestSimReplies : public QObject {
    Q_OBJECT
private slots:
    // Qt drops this setting after each test function, so it is made again here. Any warning that a
    // test has not announced with ignoreMessage then fails that test.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void statusProfiles_data();
    void statusProfiles();
    void stateReachesTheParser();
    void maskReply();
};

void TestSimReplies::statusProfiles_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("length");
    QTest::addColumn<quint64>("functionSet");
    // Longer replies reveal more capability bits: 38 bytes give bit 0, 46 bytes bits 0 to 5, 51
    // bytes bits 0 to 8, and 60 bytes bits 0 to 15. The 66-byte reply adds bits 17 to 20 and
    // leaves bit 16 clear, hence 0x1EFFFF and not 0x1FFFFF.
    QTest::newRow("head") << "head" << 20 << quint64(0);
    QTest::newRow("36") << "36" << 36 << quint64(0);
    QTest::newRow("v38") << "v38" << 38 << quint64(0x1);
    QTest::newRow("v46") << "v46" << 46 << quint64(0x3F);
    QTest::newRow("v51") << "v51" << 51 << quint64(0x1FF);
    QTest::newRow("v60") << "v60" << 60 << quint64(0xFFFF);
    QTest::newRow("full") << "full" << 66 << quint64(0x1EFFFF);
}

void TestSimReplies::statusProfiles()
{
    QFETCH(QString, profile);
    QFETCH(int, length);
    QFETCH(quint64, functionSet);
    const auto p = profileFromName(profile);
    QVERIFY(p);
    QCOMPARE(statusLength(*p), length);
    const QByteArray reply = simStatusReply(SimDeviceState(), length);
    QCOMPARE(reply.size(), length);
    KVDeviceStatus status;
    // Even the 20-byte reply must parse as Ok: a short status means fewer capabilities, not an
    // error.
    QCOMPARE(status.updateConfig(reply), ReplyParse::Ok);
    QCOMPARE(status.functionSet(), functionSet);
    // The head profile carries no time texts; the others carry both.
    QCOMPARE(status.timer().openTime(), length == 20 ? QString() : QStringLiteral("08:00:00"));
}

void TestSimReplies::stateReachesTheParser()
{
    SimDeviceState s;
    s.running = 0;
    s.light = 15;
    s.playingIndex = -1;
    // 270 does not fit in one byte, so this value also checks that the angle is carried whole.
    s.angle = 270;
    // The flag is inverted on its way through: 0 here is expected back as isBreathLamp() true.
    s.breathLamp = 0;
    s.currentList = 2;
    s.master = 0;
    s.hotspot = 1;
    s.fourG = 1;
    // 1024 shifted left by 20 is 1073741824 bytes, which the parser must print in units of 1048576
    // bytes, as "1024M".
    s.storageBytes = qint64(1024) << 20;
    const KVDeviceStatus status = KVDeviceStatus::statusWithData(simStatusReply(s, 66));
    QCOMPARE(status.isRunning(), false);
    QCOMPARE(status.light(), 15);
    QCOMPARE(status.playingIndex(), -1);
    QCOMPARE(status.angle(), 270);
    QCOMPARE(status.isBreathLamp(), true);
    QCOMPARE(status.listIndex(), 2);
    QCOMPARE(status.isMaster(), false);
    QCOMPARE(status.hotspotStatus(), quint64(1));
    QCOMPARE(status.is4GOpen(), true);
    QCOMPARE(status.storage(), QStringLiteral("1024M"));
}

void TestSimReplies::maskReply()
{
    SimDeviceState s;
    // The two ends of a byte. The parser takes 128 off: 0 becomes -128 and 255 becomes 127.
    s.maskMoveX = 0;
    s.maskMoveY = 255;
    s.maskMode = 2;
    s.rightAngle = 2047; // -1
    s.topAngle = 0;      // -512
    const QByteArray reply = simMaskReply(s);
    QCOMPARE(reply.size(), 27);
    KVDeviceMask mask;
    QCOMPARE(mask.configWithData(reply), ReplyParse::Ok);
    QCOMPARE(mask.horizontalDistance(), -128);
    QCOMPARE(mask.verticalDistance(), 127);
    QCOMPARE(mask.mode(), 2);
    QCOMPARE(mask.innerDistance(), 330);
    QCOMPARE(mask.outerDistance(), 30);
    // Districts 4 and 1 return the right and top angles set above. 2047 reads as -1 but 0 as -512,
    // so no single subtraction explains both. The values of districts 3 and 2 come from the
    // default state.
    QCOMPARE(mask.settingsAtDistrict(4).value("angle").toLongLong(), -1);
    QCOMPARE(mask.settingsAtDistrict(1).value("angle").toLongLong(), -512);
    QCOMPARE(mask.settingsAtDistrict(3).value("angle").toLongLong(), 0);
    QCOMPARE(mask.settingsAtDistrict(2).value("distance").toLongLong(), 500);
    // A payload-length byte of 22 is refused (and logged by the parser).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    QCOMPARE(KVDeviceMask().configWithData(simMaskReply(s, 22)), ReplyParse::TooShort);
}

QTEST_GUILESS_MAIN(TestSimReplies)
#include "tst_simreplies.moc"
