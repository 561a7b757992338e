/*
 * Checks both directions of KVDeviceMask: reading the device's binary mask reply, and turning a
 * district's angle into the raw number sent out. The parsing tests start from maskReply(), alter a
 * byte or a 16-bit word at a fixed offset, pass it to configWithData() and read the result through
 * the getters. A slot ending in _data supplies the rows for the test of the same name. No test
 * relies on another having run.
 */
#include "KVDevice/KVDeviceMask.h"

#include "ReplyBytes.h"

#include <QtTest>

namespace {

using D = KVDeviceMask::District;

// Offset of each district's raw angle in the mask reply; its distance follows.
qsizetype angleOffset(qint64 district)
{
    // Each district takes four bytes, a 16-bit angle and then a 16-bit distance. The last one
    // starts at 23, so its distance fills bytes 25 and 26, and a reply needs at least 27 bytes.
    switch (district) {
    case D::DistrictRight:
        return 11;
    case D::DistrictTop:
        return 15;
    case D::DistrictLeft:
        return 19;
    default:
        return 23;
    }
}

QVariantMap district(qint64 angle, qint64 distance)
{
    return {{QStringLiteral("angle"), angle}, {QStringLiteral("distance"), distance}};
}

} // namespace

class TestDeviceMask : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void initialValues();
    void validReply();
    void refused_data();
    void refused();
    void lengthSweep();
    void fields_data();
    void fields();
    void angles_data();
    void angles();
    void distances_data();
    void distances();
    void angleValuesSent_data();
    void angleValuesSent();
    void angleRoundTrip();
    void setDistrict();
};

void TestDeviceMask::initialValues()
{
    const KVDeviceMask mask;
    // A new mask starts at distance 360, the smallest one the parser accepts, and not at 0. A
    // number past the fourth district gives an empty map instead of these defaults.
    for (qint64 d = 1; d <= 4; ++d)
        QCOMPARE(mask.settingsAtDistrict(d), district(0, 360));
    QVERIFY(mask.settingsAtDistrict(5).isEmpty());
    QCOMPARE(mask.mode(), 0);
    QCOMPARE(mask.innerDistance(), 0);
}

void TestDeviceMask::validReply()
{
    KVDeviceMask mask;
    QCOMPARE(mask.configWithData(maskReply()), ReplyParse::Ok);
    QCOMPARE(mask.horizontalDistance(), 0);
    QCOMPARE(mask.verticalDistance(), 0);
    QCOMPARE(mask.mode(), 1);
    QCOMPARE(mask.backgroundMode(), quint64(1));
    QCOMPARE(mask.innerDistance(), 330);
    QCOMPARE(mask.outerDistance(), 30);
    for (qint64 d = 1; d <= 4; ++d)
        QCOMPARE(mask.settingsAtDistrict(d), district(0, 500));

    // Extra bytes are ignored.
    KVDeviceMask longer;
    QCOMPARE(longer.configWithData(maskReply() + hex("FF FF FF")), ReplyParse::Ok);
    QCOMPARE(longer, mask);
}

void TestDeviceMask::refused_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<ReplyParse>("result");
    QTest::addColumn<QString>("log");

    const QString length = QStringLiteral("遮罩信息解析错误");
    const QString prefix = QStringLiteral("前缀码错误");
    QTest::newRow("empty") << QByteArray() << ReplyParse::TooShort << length;
    QTest::newRow("26 bytes") << maskReply().left(26) << ReplyParse::TooShort << length;
    // Both faults are present and the length error wins, because the size is tested before the
    // prefix.
    QTest::newRow("26 bytes, wrong prefix too")
        << withByte(maskReply().left(26), 2, 0x0A) << ReplyParse::TooShort << length;
    // All the bytes are there, but byte 3 announces too few: 4 leading bytes plus 22 stop at 26,
    // one byte short of the end of the last distance. The announced length is checked as well as
    // the real one.
    QTest::newRow("payload length 22") << withByte(maskReply(), 3, 22) << ReplyParse::TooShort << length;
    QTest::newRow("payload length 0") << withByte(maskReply(), 3, 0) << ReplyParse::TooShort << length;
    QTest::newRow("status prefix") << withByte(maskReply(), 2, 0x0A) << ReplyParse::BadPrefix << prefix;
    QTest::newRow("first byte") << withByte(maskReply(), 0, 0x00) << ReplyParse::BadPrefix << prefix;
}

// A refused reply changes nothing.
void TestDeviceMask::refused()
{
    QFETCH(QByteArray, reply);
    QFETCH(ReplyParse, result);
    QFETCH(QString, log);

    KVDeviceMask mask;
    // These values differ from those of a new mask, so a parser that stored some fields or reset
    // the object before refusing would fail the comparison with the copy.
    mask.setMode(2);
    mask.setDistrict(D::DistrictTop, district(-100, 700));
    const KVDeviceMask before = mask;

    // ignoreMessage() also demands the message: the test fails if this exact text is not logged.
    QTest::ignoreMessage(QtWarningMsg, log.toUtf8().constData());
    QCOMPARE(mask.configWithData(reply), result);
    QCOMPARE(mask, before);
}

// Every length up to past the reply, each in a block of exactly that size.
void TestDeviceMask::lengthSweep()
{
    const QByteArray full = maskReply() + hex("00 00");
    for (int length = 0; length <= full.size(); ++length) {
        if (length < 27)
            QTest::ignoreMessage(QtWarningMsg, "遮罩信息解析错误");
        const ExactBytes reply(full, length);
        KVDeviceMask mask;
        // The fourth distance ends with byte 26, so 27 is the first length that holds every field.
        // Longer replies parse just the same.
        QCOMPARE(mask.configWithData(reply.view()), length >= 27 ? ReplyParse::Ok : ReplyParse::TooShort);
    }
}

void TestDeviceMask::fields_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<qint64>("horizontal");
    QTest::addColumn<qint64>("vertical");
    QTest::addColumn<qint64>("mode");
    QTest::addColumn<qint64>("inner");

    const QByteArray r = maskReply();
    QTest::newRow("payload length 23 parses") << withByte(r, 3, 23) << 0LL << 0LL << 1LL << 330LL;
    // The byte carries the distance plus 128: 0 gives -128, 255 gives 127, and 0x7F (127) in the
    // vertical row gives -1.
    QTest::newRow("h byte 0") << withByte(r, 4, 0) << -128LL << 0LL << 1LL << 330LL;
    QTest::newRow("h byte 255") << withByte(r, 4, 255) << 127LL << 0LL << 1LL << 330LL;
    QTest::newRow("v byte 0x7F") << withByte(r, 5, 0x7F) << 0LL << -1LL << 1LL << 330LL;
    QTest::newRow("mode 3") << withByte(r, 6, 3) << 0LL << 0LL << 3LL << 330LL;
    // A field out of range does not refuse the reply. Modes above 3 become 0 and so do inner
    // distances above 360, while the other fields are still taken.
    QTest::newRow("mode 4") << withByte(r, 6, 4) << 0LL << 0LL << 0LL << 330LL;
    QTest::newRow("mode 0xFF") << withByte(r, 6, 0xFF) << 0LL << 0LL << 0LL << 330LL;
    QTest::newRow("inner 360") << withWord(r, 8, 360) << 0LL << 0LL << 1LL << 360LL;
    QTest::newRow("inner 361") << withWord(r, 8, 361) << 0LL << 0LL << 1LL << 0LL;
    QTest::newRow("inner 0xFFFF") << withWord(r, 8, 0xFFFF) << 0LL << 0LL << 1LL << 0LL;
}

void TestDeviceMask::fields()
{
    QFETCH(QByteArray, reply);
    QFETCH(qint64, horizontal);
    QFETCH(qint64, vertical);
    QFETCH(qint64, mode);
    QFETCH(qint64, inner);

    KVDeviceMask mask;
    QCOMPARE(mask.configWithData(reply), ReplyParse::Ok);
    QCOMPARE(mask.horizontalDistance(), horizontal);
    QCOMPARE(mask.verticalDistance(), vertical);
    QCOMPARE(mask.mode(), mode);
    QCOMPARE(mask.innerDistance(), inner);
}

void TestDeviceMask::angles_data()
{
    QTest::addColumn<qint64>("district");
    QTest::addColumn<int>("raw");
    QTest::addColumn<qint64>("angle");

    // Each district encodes -512 to 512 in its own way. Right keeps 0 to 512 and adds 2048 to
    // negative angles, so 1536 is -512; top adds 512, left 1024 and bottom 1536. In these rows a
    // raw value outside the range gives 0, except on the left, where 511 and 1537 both give 512.
    const struct {
        const char* name;
        qint64 district;
        int raw;
        qint64 angle;
    } rows[] = {
        {"right 2047", D::DistrictRight, 2047, -1},
        {"right 1536", D::DistrictRight, 1536, -512},
        {"right 512", D::DistrictRight, 512, 512},
        {"right 513", D::DistrictRight, 513, 0},
        {"right 2048", D::DistrictRight, 2048, 0},
        {"right 0xFFFF", D::DistrictRight, 0xFFFF, 0},
        {"top 0", D::DistrictTop, 0, -512},
        {"top 1024", D::DistrictTop, 1024, 512},
        {"top 1025", D::DistrictTop, 1025, 0},
        {"left 511", D::DistrictLeft, 511, 512},
        {"left 512", D::DistrictLeft, 512, -512},
        {"left 1536", D::DistrictLeft, 1536, 512},
        {"left 1537", D::DistrictLeft, 1537, 512},
        {"bottom 1024", D::DistrictBottom, 1024, -512},
        {"bottom 2048", D::DistrictBottom, 2048, 512},
        {"bottom 1023 falls back to 0", D::DistrictBottom, 1023, 0},
        {"bottom 2049 falls back to 0", D::DistrictBottom, 2049, 0},
        {"bottom 0xFFFF", D::DistrictBottom, 0xFFFF, 0},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.district << row.raw << row.angle;
}

void TestDeviceMask::angles()
{
    QFETCH(qint64, district);
    QFETCH(int, raw);
    QFETCH(qint64, angle);

    KVDeviceMask mask;
    QCOMPARE(mask.configWithData(withWord(maskReply(), angleOffset(district), quint16(raw))), ReplyParse::Ok);
    QCOMPARE(mask.settingsAtDistrict(district).value(QStringLiteral("angle")).toLongLong(), angle);
    QCOMPARE(mask.settingsAtDistrict(district).value(QStringLiteral("distance")).toLongLong(), 500);
    // Whatever the device sent, the stored angle is one the device accepts back.
    QVERIFY(angle >= -512 && angle <= 512);
}

void TestDeviceMask::distances_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<qint64>("distance");

    // Distances from 360 to 800 are kept. Anything outside becomes 360, so 801 drops to the lower
    // limit and is not cut to 800.
    QTest::newRow("359") << 359 << 360LL;
    QTest::newRow("360") << 360 << 360LL;
    QTest::newRow("800") << 800 << 800LL;
    QTest::newRow("801") << 801 << 360LL;
    QTest::newRow("0xFFFF") << 0xFFFF << 360LL;
}

void TestDeviceMask::distances()
{
    QFETCH(int, raw);
    QFETCH(qint64, distance);

    for (qint64 d = 1; d <= 4; ++d) {
        KVDeviceMask mask;
        QCOMPARE(mask.configWithData(withWord(maskReply(), angleOffset(d) + 2, quint16(raw))),
                 ReplyParse::Ok);
        QCOMPARE(mask.settingsAtDistrict(d).value(QStringLiteral("distance")).toLongLong(), distance);
    }
}

// The values the angle instructions carry (right plus 2048 when negative, top plus 512,
// left plus 1024, bottom plus 1536).
void TestDeviceMask::angleValuesSent_data()
{
    QTest::addColumn<qint64>("district");
    QTest::addColumn<qint64>("angle");
    QTest::addColumn<int>("value");

    // The cast is needed because Qt Test wants each streamed value to have exactly the column's
    // type, and the enumerator has a type of its own.
    QTest::newRow("right -1") << qint64(D::DistrictRight) << -1LL << 2047;
    QTest::newRow("right 512") << qint64(D::DistrictRight) << 512LL << 512;
    QTest::newRow("right -512") << qint64(D::DistrictRight) << -512LL << 1536;
    QTest::newRow("top -512") << qint64(D::DistrictTop) << -512LL << 0;
    QTest::newRow("top 0") << qint64(D::DistrictTop) << 0LL << 512;
    QTest::newRow("left 0") << qint64(D::DistrictLeft) << 0LL << 1024;
    QTest::newRow("bottom 512") << qint64(D::DistrictBottom) << 512LL << 2048;
    // The angle is limited before the district's offset is added: 600 becomes 512, and 512 + 512 =
    // 1024. Likewise -9999 becomes -512, and -512 + 1536 = 1024.
    QTest::newRow("top 600 is clamped") << qint64(D::DistrictTop) << 600LL << 1024;
    QTest::newRow("bottom -9999 is clamped") << qint64(D::DistrictBottom) << -9999LL << 1024;
}

void TestDeviceMask::angleValuesSent()
{
    QFETCH(qint64, district);
    QFETCH(qint64, angle);
    QFETCH(int, value);

    QCOMPARE(int(KVDeviceMask::rawFromAngle(district, angle)), value);
}

// Every angle a district can hold survives the trip to the device and back.
void TestDeviceMask::angleRoundTrip()
{
    for (qint64 d = 1; d <= 4; ++d) {
        // Both limits are included, which makes 1025 angles for each district. On the right this
        // crosses the jump in the encoding, from 2047 for -1 to 0 for 0.
        for (qint64 angle = -512; angle <= 512; ++angle) {
            const quint16 raw = quint16(KVDeviceMask::rawFromAngle(d, angle));
            KVDeviceMask mask;
            QCOMPARE(mask.configWithData(withWord(maskReply(), angleOffset(d), raw)), ReplyParse::Ok);
            QCOMPARE(mask.settingsAtDistrict(d).value(QStringLiteral("angle")).toLongLong(), angle);
        }
    }
}

void TestDeviceMask::setDistrict()
{
    KVDeviceMask mask;
    // A key that is absent leaves its value alone: here the distance stays at its initial 360, and
    // in the second call the angle stays 42. The unknown key is dropped and does not turn up in
    // the returned map.
    mask.setDistrict(D::DistrictLeft, {{QStringLiteral("angle"), 42}});
    QCOMPARE(mask.settingsAtDistrict(D::DistrictLeft), district(42, 360));
    mask.setDistrict(D::DistrictLeft, {{QStringLiteral("distance"), 600}, {QStringLiteral("colour"), 1}});
    QCOMPARE(mask.settingsAtDistrict(D::DistrictLeft), district(42, 600));
}

QTEST_GUILESS_MAIN(TestDeviceMask)
#include "tst_devicemask.moc"
