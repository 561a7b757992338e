// The older reading of the device status reply.
#include "Util/LegacyStatus/DeviceStatus.h"

#include <QtTest>

using namespace korvane;

namespace {

// A well-formed reply of 42 bytes (more with time texts), all fields zero.
QByteArray reply(int length = DeviceStatus::kMinimumLength)
{
    // Starts from zeros so a test sets just the bytes it is about. The three prefix bytes below
    // are what make the array acceptable: refusesWhatIsNoStatusReply changes one bit in each and
    // expects a refusal.
    QByteArray bytes(length, '\0');
    bytes[0] = char(0x35);
    bytes[1] = char(0xA4);
    bytes[2] = char(0x0A);
    return bytes;
}

// Bytes 18 and 19 carry the two text lengths, and the texts follow back to back from byte 20, so
// the close time starts where the open time ends.
QByteArray withTimes(const QByteArray& open, const QByteArray& close)
{
    // Two texts of 8 characters need only 20 + 16 = 36 bytes, so the minimum of 42 wins and the
    // fields from byte 36 on stay present as zeros.
    QByteArray bytes = reply(std::max(42, 20 + int(open.size() + close.size())));
    bytes[18] = char(open.size());
    bytes[19] = char(close.size());
    bytes.replace(20, open.size() + close.size(), open + close);
    return bytes;
}

} // namespace

class TestWidgetLegacyStatus : public QObject {
    Q_OBJECT

private slots:
    // A record built without a reply differs from one read from zeros: resolution is 512 rather
    // than 256, and the open time exists instead of being unset.
    void plainRecordDefaults()
    {
        DeviceStatus status;
        QCOMPARE(status.playingIndex, -1);
        QCOMPARE(status.resolution, 512);
        QCOMPARE(status.SDCapacity, QStringLiteral("4096M"));
        QCOMPARE(status.openTime->getTimeString(), QStringLiteral("00:00:00"));
        QVERIFY(!status.isRunning && !status.isNewDevice);
    }

    void readsTheFields()
    {
        QByteArray bytes = reply();
        bytes[3] = 1;          // running
        bytes[4] = 10;         // new device
        bytes[5] = 12;         // light
        // The index is signed and two bytes wide, so 0xFFFF reads as -1, the same value a default
        // record has.
        bytes[6] = char(0xFF); // playing index -1
        bytes[7] = char(0xFF);
        bytes[8] = 0;     // 256
        bytes[9] = 1;     // timer on
        // Storage is the eight bytes 10 to 17, high byte first. Byte 14 is therefore bits 24 to
        // 31, and 0x40 there gives 0x40000000 bytes, or 1024M.
        bytes[14] = 0x40; // 1 GiB of storage
        // High byte first: 0x01 * 256 + 0x2C = 256 + 44 = 300.
        bytes[36] = 0x01; // angle 300
        bytes[37] = 0x2C;
        bytes[38] = 9; // volume
        bytes[39] = 1; // breath light off (inverted)
        bytes[40] = 1;
        bytes[41] = 1;
        const std::optional<DeviceStatus> status = DeviceStatus::initWithData(bytes);
        QVERIFY(status);
        QVERIFY(status->isRunning);
        QCOMPARE(status->extraFuncLength, 10);
        QVERIFY(status->isNewDevice);
        QCOMPARE(status->lightNum, 12);
        QCOMPARE(status->playingIndex, -1);
        QCOMPARE(status->resolution, 256);
        QVERIFY(status->isTimerOpen);
        QCOMPARE(status->SDCapacity, QStringLiteral("1024M"));
        QCOMPARE(status->angleNum, 300);
        QCOMPARE(status->volumeNum, 9);
        QVERIFY(!status->isBreathLight);
        QVERIFY(status->isBlueTooth);
        QVERIFY(status->isAutoStart);
        // Times the reply does not carry stay unset.
        QVERIFY(!status->openTime);
        QVERIFY(!status->closeTime);
    }

    // Byte 4 decides: 5 is still an old device, 6 is a new one. For an old device the flags from
    // bytes 39 to 41 read false whatever the bytes hold, even the inverted breath light, whose 0
    // would otherwise mean on.
    void newDeviceFlagsOnlyForNewDevices()
    {
        QByteArray bytes = reply();
        bytes[4] = 5;
        bytes[39] = 0;
        bytes[40] = 1;
        bytes[41] = 1;
        auto old = DeviceStatus::initWithData(bytes);
        QVERIFY(!old->isNewDevice && !old->isBreathLight && !old->isBlueTooth && !old->isAutoStart);

        bytes[4] = 6;
        auto fresh = DeviceStatus::initWithData(bytes);
        QVERIFY(fresh->isNewDevice);
        QVERIFY(fresh->isBreathLight); // byte 39 = 0 means on
    }

    // The count is signed and divided by 1048576 with the fraction dropped: 0xFFFFF is one byte
    // short of 1 MiB and gives 0M, while 0xFFFFFFFFFFF00000 is -1048576 and gives -1M.
    void storageText_data()
    {
        QTest::addColumn<QByteArray>("storage");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 GiB") << QByteArray::fromHex("0000000040000000") << QStringLiteral("1024M");
        QTest::newRow("under 1 MiB") << QByteArray::fromHex("00000000000FFFFF") << QStringLiteral("0M");
        QTest::newRow("negative") << QByteArray::fromHex("FFFFFFFFFFF00000") << QStringLiteral("-1M");
    }
    void storageText()
    {
        QFETCH(QByteArray, storage);
        QFETCH(QString, text);
        QByteArray bytes = reply();
        bytes.replace(10, 8, storage);
        QCOMPARE(DeviceStatus::initWithData(bytes)->SDCapacity, text);
        QCOMPARE(DeviceStatus::getStorageInfo(bytes), text);
        // Seventeen bytes end just before byte 17, the last one of the storage field, so there is
        // no text to give.
        QVERIFY(!DeviceStatus::getStorageInfo(bytes.left(17)));
        QCOMPARE(DeviceStatus::byteArrayToLong(QByteArray(7, '\x01')), 0);
        QCOMPARE(DeviceStatus::ByteArrayToShort(0x80, 0x00), qint16(-32768));
    }

    void timeTexts()
    {
        auto both = DeviceStatus::initWithData(withTimes("08:30:00", "22:15:05"));
        QCOMPARE(both->openTime->getTimeString(), QStringLiteral("08:30:00"));
        QCOMPARE(both->closeTime->getTimeString(), QStringLiteral("22:15:05"));

        // Lengths of 4 or less leave both times unset.
        auto shortOne = DeviceStatus::initWithData(withTimes("8:30", "22:15:05"));
        // The open text has 4 characters, and that alone also drops the close time, though its own
        // text is good.
        QVERIFY(!shortOne->openTime && !shortOne->closeTime);

        // A text that is no time is refused rather than read out of range.
        auto noTime = DeviceStatus::initWithData(withTimes("hello", "22:15:05"));
        // Five characters pass the length rule, so only the parsing fails here, and the close time
        // after it is still read from byte 25.
        QVERIFY(!noTime->openTime);
        QVERIFY(noTime->closeTime);
    }

    void timeLengthsBeyondTheReplyAreNotRead()
    {
        QByteArray bytes = reply();
        // A text of 200 bytes from byte 20 would end at 220, far past the 42 bytes there are. The
        // reply itself is still accepted, just without times.
        bytes[18] = char(200);
        bytes[19] = char(200);
        auto status = DeviceStatus::initWithData(bytes);
        QVERIFY(status);
        QVERIFY(!status->openTime && !status->closeTime);
    }

    void refusesWhatIsNoStatusReply()
    {
        // Every length short of the fields it reads, and a wrong prefix.
        const QByteArray good = reply();
        for (int length = 0; length < DeviceStatus::kMinimumLength; ++length)
            QVERIFY2(!DeviceStatus::initWithData(good.left(length)), qPrintable(QString::number(length)));
        for (int i = 0; i < 3; ++i) {
            QByteArray bad = good;
            bad[i] = char(bad[i] ^ 0x01);
            QVERIFY(!DeviceStatus::initWithData(bad));
        }
        QVERIFY(DeviceStatus::initWithData(good));
    }
};

QTEST_GUILESS_MAIN(TestWidgetLegacyStatus)
#include "tst_widget_legacystatus.moc"
