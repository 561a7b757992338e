/*
 * Checks how KVDeviceStatus reads a status reply that may end early. Most tests cut
 * fullStatusReply() or change a byte in it, call updateConfig(), and compare the getters and the
 * capability bits in functionSet(). Parsing tests the prefix, then a minimum of 20 bytes, then
 * takes the two time texts and the later fields for as long as bytes remain. The last test stands
 * apart and covers the mapping between gaps and cut time codes.
 */
#include "KVDevice/KVDeviceStatus.h"

#include "ReplyBytes.h"

#include <QtTest>

class TestDeviceStatus : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void fullReply();
    void lengthSweep_data();
    void lengthSweep();
    void refused_data();
    void refused();
    void headOnly();
    void timeTexts_data();
    void timeTexts();
    void capabilityBits_data();
    void capabilityBits();
    void fieldValues();
    void storage_data();
    void storage();
    void cutTimeCodes();
};

void TestDeviceStatus::fullReply()
{
    KVDeviceStatus s;
    QCOMPARE(s.updateConfig(fullStatusReply()), ReplyParse::Ok);

    // Bits 0 to 15 and 17 to 20 are set, 0xFFFF plus 0x1E0000. Bit 16 stays clear even though
    // every byte is present.
    QCOMPARE(s.functionSet(), quint64(0x1EFFFF));
    QVERIFY(!(s.functionSet() & 0x10000));
    QVERIFY(s.isRunning());
    QVERIFY(s.isNewConduct());
    QVERIFY(!s.isPlaying()); // the application's own flag
    QCOMPARE(s.light(), 12);
    QCOMPARE(s.playingIndex(), 3);
    QVERIFY(s.timer().isOn());
    QCOMPARE(s.storage(), QStringLiteral("4096M"));
    QCOMPARE(s.timer().openTime(), QStringLiteral("08:30:00"));
    QCOMPARE(s.timer().closeTime(), QStringLiteral("22:15:00"));
    QCOMPARE(s.angle(), 90);
    QCOMPARE(s.volume(), 10);
    QVERIFY(s.isBreathLamp());
    QVERIFY(s.isBlueTooth());
    QVERIFY(s.isAutoStart());
    QVERIFY(s.version().isExist());
    QCOMPARE(s.version().baseVersion0(), 1);
    QCOMPARE(s.version().baseVersion1(), 2);
    QCOMPARE(s.version().coreVersion0(), 3);
    QCOMPARE(s.version().coreVersion1(), 4);
    QCOMPARE(s.version().fpgaVersion0(), 5);
    QCOMPARE(s.version().fpgaVersion1(), 6);
    QCOMPARE(s.serverIndex(), 1);
    QCOMPARE(s.serverDomain(), KVDeviceStatus::serverList().at(1));
    QCOMPARE(s.cutTime(), 6);
    QCOMPARE(s.listIndex(), 2);
    QCOMPARE(s.rotationRate(), 1);
    QVERIFY(s.isRemoteControl());
    QVERIFY(s.isEmergencyStop());
    QVERIFY(s.isMaster());
    QCOMPARE(s.hotspotStatus(), quint64(1));
    QVERIFY(s.is4GOpen());

    // Bytes beyond 65 are ignored.
    KVDeviceStatus longer;
    QCOMPARE(longer.updateConfig(fullStatusReply() + hex("01 02 03 04")), ReplyParse::Ok);
    QCOMPARE(longer, s);
}

// Every length from 0 to the full reply, each in a block of exactly that size: the parser
// reads only what is there, and the capability bits and early-stop values follow the length.
void TestDeviceStatus::lengthSweep_data()
{
    QTest::addColumn<int>("length");
    for (int length = 0; length <= 66; ++length)
        QTest::addRow("%d bytes", length) << length;
}

void TestDeviceStatus::lengthSweep()
{
    QFETCH(int, length);
    // The reply length each capability bit needs.
    const struct {
        int needs;
        quint64 bit;
    } bits[] = {{38, 0x1},    {39, 0x2},     {40, 0x4},     {41, 0x8},     {42, 0x10},
                {46, 0x20},   {49, 0x40},    {50, 0x100},   {51, 0x80},    {52, 0x200},
                {53, 0x400},  {54, 0x800},   {55, 0x1000},  {57, 0x2000},  {58, 0x4000},
                {59, 0x8000}, {61, 0x20000}, {64, 0x40000}, {65, 0x80000}, {66, 0x100000}};
    quint64 expectedBits = 0;
    for (const auto& b : bits) {
        if (length >= b.needs)
            expectedBits |= b.bit;
    }

    // Fewer than 3 bytes cannot hold the prefix and count as a bad prefix, not as too short. From
    // 3 to 19 bytes the prefix is right, but the fixed head is incomplete; it ends with the two
    // text lengths in bytes 18 and 19.
    if (length < 3)
        QTest::ignoreMessage(QtWarningMsg, "前缀码错误");
    else if (length < 20)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too short")));

    const ExactBytes reply(fullStatusReply(), length);
    KVDeviceStatus s;
    const ReplyParse result = s.updateConfig(reply.view());

    if (length < 3) {
        QCOMPARE(result, ReplyParse::BadPrefix);
    } else if (length < 20) {
        QCOMPARE(result, ReplyParse::TooShort);
    } else {
        QCOMPARE(result, ReplyParse::Ok);
    }
    if (result != ReplyParse::Ok) {
        QCOMPARE(s, KVDeviceStatus()); // nothing taken from a refused reply
        return;
    }
    QCOMPARE(s.functionSet(), expectedBits);
    QCOMPARE(s.light(), 12);
    QCOMPARE(s.angle(), length >= 38 ? 90 : 0);
    QCOMPARE(s.version().isExist(), length >= 46);
    // With 46 or 47 bytes the version already counts as present while this number is still 0.
    QCOMPARE(s.version().fpgaVersion0(), length >= 48 ? 5 : 0);
    QCOMPARE(s.listIndex(), length >= 51 ? 2 : -1);
    QCOMPARE(s.hotspotStatus(), length >= 60 ? quint64(1) : KVDeviceStatus::hotspotNotReported);
    // The open text fills bytes 20 to 27 and the close text bytes 28 to 35. A text that is cut off
    // is not taken in part, so the time keeps its initial 00:00:00.
    QCOMPARE(s.timer().openTime(), length >= 28 ? QStringLiteral("08:30:00") : QStringLiteral("00:00:00"));
    QCOMPARE(s.timer().closeTime(), length >= 36 ? QStringLiteral("22:15:00") : QStringLiteral("00:00:00"));
}

void TestDeviceStatus::refused_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ReplyParse>("result");
    QTest::addColumn<QString>("log");

    const QString prefix = QStringLiteral("前缀码错误");
    const QString tooShort = QStringLiteral("status reply too short: 8 bytes");
    QTest::newRow("empty") << QByteArray() << ReplyParse::BadPrefix << prefix;
    QTest::newRow("2 bytes") << hex("35 A4") << ReplyParse::BadPrefix << prefix;
    QTest::newRow("mask reply") << maskReply() << ReplyParse::BadPrefix << prefix;
    QTest::newRow("first byte") << withByte(fullStatusReply(), 0, 0x36) << ReplyParse::BadPrefix << prefix;
    QTest::newRow("second byte") << withByte(fullStatusReply(), 1, 0x24) << ReplyParse::BadPrefix << prefix;
    QTest::newRow("8 bytes") << fullStatusReply().left(8) << ReplyParse::TooShort << tooShort;
}

// A refused reply clears functionSet and leaves every other field as it was.
void TestDeviceStatus::refused()
{
    QFETCH(QByteArray, reply);
    QFETCH(ReplyParse, result);
    QFETCH(QString, log);

    KVDeviceStatus s;
    s.setLight(7);
    s.setListIndex(4);
    // The bit is set beforehand so that its clearing can be seen. Light and list index get values
    // of their own to show that they survive.
    s.setFunctionSet(0x4);
    KVDeviceStatus expected = s;
    expected.setFunctionSet(0);

    QTest::ignoreMessage(QtWarningMsg, log.toUtf8().constData());
    QCOMPARE(s.updateConfig(reply), result);
    QCOMPARE(s, expected);
}

void TestDeviceStatus::headOnly()
{
    // The shortest reply that is accepted, with both text lengths 0 at its end. FF FE in bytes 6
    // and 7 is a signed big-endian word, which gives the playing index -2.
    const QByteArray reply = hex("35 A4 0A 01 00 05 FF FE 00 00"
                                 "00 00 00 00 00 00 00 00"
                                 "00 00");
    QCOMPARE(reply.size(), 20);
    KVDeviceStatus s;
    QCOMPARE(s.updateConfig(reply), ReplyParse::Ok);
    QVERIFY(s.isRunning());
    QVERIFY(!s.isNewConduct());
    QCOMPARE(s.light(), 5);
    QCOMPARE(s.playingIndex(), -2);
    QCOMPARE(s.timer().openTime(), QStringLiteral(""));
    // QString treats null and empty as equal in a comparison, so only this check shows that a text
    // of length 0 is stored as a non-null string. A text that is missing because the reply ended
    // leaves 00:00:00 instead.
    QVERIFY(!s.timer().openTime().isNull());
    QCOMPARE(s.timer().closeTime(), QStringLiteral(""));
    QCOMPARE(s.functionSet(), quint64(0));
    QCOMPARE(s.listIndex(), -1);
    QCOMPARE(s.hotspotStatus(), KVDeviceStatus::hotspotNotReported);
    QVERIFY(!s.version().isExist());
    QCOMPARE(s.storage(), QStringLiteral("0M"));
}

void TestDeviceStatus::timeTexts_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");

    const QByteArray head = fullStatusReply().left(18);
    const QString unset = QStringLiteral("00:00:00");
    // The lengths in bytes 18 and 19 count bytes, not characters. Here 8 bytes are announced and
    // none follow, so reading stops there, and even the close text of length 0 is not stored.
    QTest::newRow("20 bytes, L1 8: reply ends before the text") << head + hex("08 00") << unset << unset;
    QTest::newRow("28 bytes, L1 L2 8") << fullStatusReply().left(28) << QStringLiteral("08:30:00") << unset;
    // FF FE is not valid UTF-8 and gives a null string, but its 2 bytes are still stepped over, so
    // the close text is read from the right place. In the next row E6 opens a three-byte sequence
    // with a text length of 1; the bytes of the close text are not borrowed to complete it.
    QTest::newRow("not UTF-8") << head + hex("02 03 FF FE 32 32 3A") << QString() << QStringLiteral("22:");
    QTest::newRow("cut UTF-8 sequence") << head + hex("01 02 E6 31 32") << QString() << QStringLiteral("12");
    QTest::newRow("Chinese text") << head + hex("03 00 E6 97 B6") << QStringLiteral("时")
                                  << QStringLiteral("");
}

void TestDeviceStatus::timeTexts()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, open);
    QFETCH(QString, close);

    KVDeviceStatus s;
    QCOMPARE(s.updateConfig(reply), ReplyParse::Ok);
    QCOMPARE(s.timer().openTime(), open);
    QCOMPARE(s.timer().openTime().isNull(), open.isNull());
    QCOMPARE(s.timer().closeTime(), close);
}

// Each capability bit is tested on the raw, unsigned byte: bytes from 0x80 up must never
// pass a "<= 1" test.
void TestDeviceStatus::capabilityBits_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<quint64>("bit");
    QTest::addColumn<bool>("set");

    // Read as a signed number, 0x80 would be -128 and pass a test for at most 1. The limits differ
    // by field: the server goes up to 2, the cut time up to 6 and byte 54 up to 4. For the list,
    // 0xFF clears the bit while 0xFE still sets it.
    const struct {
        const char* name;
        int offset;
        int value;
        quint64 bit;
        bool set;
    } rows[] = {
        {"breath lamp 1", 39, 0x01, 0x4, true},
        {"breath lamp 5", 39, 0x05, 0x4, false},
        {"breath lamp 0x80", 39, 0x80, 0x4, false},
        {"Bluetooth 2", 40, 0x02, 0x8, false},
        {"Bluetooth 0xFF", 40, 0xFF, 0x8, false},
        {"auto start 0x81", 41, 0x81, 0x10, false},
        {"server 2", 48, 0x02, 0x40, true},
        {"server 3", 48, 0x03, 0x40, false},
        {"server 0xFE", 48, 0xFE, 0x40, false},
        {"cut time 7", 49, 0x07, 0x100, false},
        {"cut time 0xF0", 49, 0xF0, 0x100, false},
        {"list 0xFF", 50, 0xFF, 0x80, false},
        {"list 0xFE", 50, 0xFE, 0x80, true},
        {"rotation 3", 51, 0x03, 0x200, false},
        {"rotation 0x80", 51, 0x80, 0x200, false},
        {"remote 0x90", 52, 0x90, 0x400, false},
        {"emergency 2", 53, 0x02, 0x800, false},
        {"byte 54 is 4", 54, 0x04, 0x1000, true},
        {"byte 54 is 5", 54, 0x05, 0x1000, false},
        {"byte 54 is 0xFF", 54, 0xFF, 0x1000, false},
        {"master 0xC0", 57, 0xC0, 0x4000, false},
        {"byte 58 any", 58, 0xFF, 0x8000, true},
        {"4G byte 2", 60, 0x02, 0x20000, true},
        {"byte 63 is 0", 63, 0x00, 0x40000, false},
        {"byte 63 is 2", 63, 0x02, 0x40000, false},
        {"byte 64 is 0xFF", 64, 0xFF, 0x80000, false},
        {"byte 65 is 0x81", 65, 0x81, 0x100000, false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.offset << row.value << row.bit << row.set;
}

void TestDeviceStatus::capabilityBits()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(quint64, bit);
    QFETCH(bool, set);

    KVDeviceStatus s;
    QCOMPARE(s.updateConfig(withByte(fullStatusReply(), offset, quint8(value))), ReplyParse::Ok);
    QCOMPARE(bool(s.functionSet() & bit), set);
    // Every other bit is unaffected.
    QCOMPARE(s.functionSet() & ~bit, quint64(0x1EFFFF) & ~bit);
}

void TestDeviceStatus::fieldValues()
{
    const QByteArray full = fullStatusReply();
    // One object takes all the replies in turn. The hotspot value 1 from the full replies must
    // therefore be gone again when the 59-byte reply is read.
    KVDeviceStatus s;

    // The angle is signed, so 0xFFFF is -1. The reply ends with that word, which leaves only bit
    // 0x1 set and the volume of byte 38 at 0.
    QCOMPARE(s.updateConfig(withWord(full.left(38), 36, 0xFFFF)), ReplyParse::Ok);
    QCOMPARE(s.angle(), -1);
    QCOMPARE(s.functionSet(), quint64(0x1));
    QCOMPARE(s.volume(), 0);

    QCOMPARE(s.updateConfig(withWord(full, 6, 0x8000)), ReplyParse::Ok);
    QCOMPARE(s.playingIndex(), -32768);

    QCOMPARE(s.updateConfig(withByte(full.left(40), 39, 5)), ReplyParse::Ok);
    QVERIFY(!s.isBreathLamp());
    QCOMPARE(s.updateConfig(withByte(full, 52, 1)), ReplyParse::Ok);
    QVERIFY(!s.isRemoteControl());

    // 0xFF does not set capability bit 0x80, but the index is stored all the same, as the unsigned
    // 255 and not as -1.
    QCOMPARE(s.updateConfig(withByte(full.left(51), 50, 0xFF)), ReplyParse::Ok);
    QCOMPARE(s.listIndex(), 255);

    // Byte 58 sets the capability bit and byte 59 holds the state, so the bit can be set without a
    // state. A state of 3 counts as not reported, whereas 0 is a real state.
    QCOMPARE(s.updateConfig(full.left(59)), ReplyParse::Ok);
    QVERIFY(s.functionSet() & 0x8000);
    QCOMPARE(s.hotspotStatus(), KVDeviceStatus::hotspotNotReported);
    QCOMPARE(s.updateConfig(withByte(full.left(60), 59, 3)), ReplyParse::Ok);
    QCOMPARE(s.hotspotStatus(), KVDeviceStatus::hotspotNotReported);
    QCOMPARE(s.updateConfig(withByte(full.left(60), 59, 0)), ReplyParse::Ok);
    QCOMPARE(s.hotspotStatus(), quint64(0));

    QCOMPARE(s.updateConfig(withByte(full.left(61), 60, 2)), ReplyParse::Ok);
    QVERIFY(!s.is4GOpen());
    QVERIFY(s.functionSet() & 0x20000);

    // serverIndex() returns the number as received, even 7 for a list of three. serverDomain()
    // does the range check and falls back to the first entry, for negative numbers too.
    QCOMPARE(s.updateConfig(withByte(full, 48, 7)), ReplyParse::Ok);
    QCOMPARE(s.serverIndex(), 7);
    QCOMPARE(s.serverDomain(), KVDeviceStatus::serverList().first());
    s.setServerIndex(-1);
    QCOMPARE(s.serverDomain(), KVDeviceStatus::serverList().first());
    QCOMPARE(KVDeviceStatus::serverList().size(), 3);
}

void TestDeviceStatus::storage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // The eight bytes are a signed big-endian byte count, divided by 1024 * 1024: 0x40000000 /
    // 0x100000 = 1024. The division truncates toward zero, so 0xFFFFF and -1 both give 0, and
    // -0x100000 gives -1.
    QTest::newRow("1 GiB") << hex("00 00 00 00 40 00 00 00") << QStringLiteral("1024M");
    QTest::newRow("just under 1 MiB") << hex("00 00 00 00 00 0F FF FF") << QStringLiteral("0M");
    QTest::newRow("-1 byte truncates to 0") << hex("FF FF FF FF FF FF FF FF") << QStringLiteral("0M");
    QTest::newRow("-1 MiB") << hex("FF FF FF FF FF F0 00 00") << QStringLiteral("-1M");
    // A device never reports this; the figure is shown as the signed number it is.
    QTest::newRow("top bit set") << hex("80 00 00 00 00 00 00 00") << QStringLiteral("-8796093022208M");
}

void TestDeviceStatus::storage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QByteArray reply = fullStatusReply();
    // The storage count occupies bytes 10 to 17. Replacing eight bytes with eight keeps all later
    // offsets in place.
    reply.replace(10, 8, bytes);
    KVDeviceStatus s;
    QCOMPARE(s.updateConfig(reply), ReplyParse::Ok);
    QCOMPARE(s.storage(), text);
    QCOMPARE(KVDeviceStatus::byteArrayToLong(reinterpret_cast<const quint8*>(bytes.constData())) /
                 (1024 * 1024),
             text.chopped(1).toLongLong());
}

void TestDeviceStatus::cutTimeCodes()
{
    // The choice without a gap sends 6, not 0.
    QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(0), 6);
    // The other codes run from 0 for a gap of 500 to 5 for 3000. A gap is not rounded: 750 lies
    // within that range but has no code, and 3500 is above it, so both give -1.
    QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(500), 0);
    QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(3000), 5);
    QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(750), -1);
    QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(3500), -1);
    // The two lookups must undo each other for all seven codes, including 6, which does not follow
    // the order of the gaps.
    for (qint64 code = 0; code <= 6; ++code)
        QCOMPARE(KVDeviceStatus::cutTimeCodeForGap(KVDeviceStatus::gapForCutTimeCode(code)), code);
    QCOMPARE(KVDeviceStatus::gapForCutTimeCode(7), -1);
}

QTEST_GUILESS_MAIN(TestDeviceStatus)
#include "tst_devicestatus.moc"
