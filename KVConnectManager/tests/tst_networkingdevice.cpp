/*
 * Checks how a NetworkingDevice turns its name into resolution, rate and diameter, and that its
 * plain fields can be set. Names are built from tokens read out of KVDeviceInfo::modelTokens(), so
 * the tests hold no token text of their own, while the expected values are literals. The data
 * table feeds one device per row to the derivation test. Separate tests cover upper-case tokens,
 * recalculation after a rename, and object identity.
 */
#include "KVConnectManager/NetworkingDevice.h"

#include <KVDevice/KVDeviceInfo.h>

#include <QtTest>

namespace {

QString tokenOf(qint64 type)
{
    return KVDeviceInfo::modelTokens().tokenForType(type);
}

QString extraToken(int index)
{
    // With nothing at index, value() gives an empty string, so the row would fail on the 512
    // fallback instead of passing unnoticed.
    return KVDeviceInfo::modelTokens().extraTokens.value(index);
}

} // namespace

// QtTest runs the private slots by name: derivation_data() fills the table, then derivation() runs
// once per row.
class TestNetworkingDevice : public QObject {
    Q_OBJECT

private slots:
    // failOnWarning() lasts only for the current test function, so it is set again here before
    // each one; the pattern matches any warning text.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void derivation_data();
    void derivation();
    void upperCaseTokens();
    void fieldsAndIdentity();
};

void TestNetworkingDevice::derivation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<qint64>("diameter");

    const auto row = [](const char* tag, const QString& name, const char* resolution, const char* rate,
                        qint64 diameter) {
        // Values must be streamed in the order and exact types of the columns. The qint64
        // parameter converts the plain int literals in the calls below, which would otherwise
        // mismatch the diameter column.
        QTest::newRow(tag) << name << QString::fromLatin1(resolution) << QString::fromLatin1(rate)
                           << diameter;
    };
    const auto named = [](const QString& token) { return QStringLiteral("Korvane_%1_SN01").arg(token); };

    for (const qint64 type : {501, 651, 302, 502})
        row(qPrintable(QStringLiteral("type %1").arg(type)), named(tokenOf(type)), "512", "1M", 512);
    for (const qint64 type : {503, 652, 653, 654})
        row(qPrintable(QStringLiteral("type %1").arg(type)), named(tokenOf(type)), "720", "1M", 720);
    row("type 1001", named(tokenOf(1001)), "768", "1M", 768);
    row("1001 long form inside other text",
        named(QStringLiteral("x") + KVDeviceInfo::modelTokens().longForm1001 + QStringLiteral("y")), "768",
        "1M", 768);
    row("type 1002", named(tokenOf(1002)), "1024", "1M", 1024);
    row("1002 long form inside other text",
        named(QStringLiteral("pre") + KVDeviceInfo::modelTokens().longForm1002 + QStringLiteral("post")),
        "1024", "1M", 1024);
    row("type 1003", named(tokenOf(1003)), "1024", "1M", 1024);
    row("first extra token", named(extraToken(0)), "720", "1M", 720);
    row("type 603", named(tokenOf(603)), "720", "1M", 720);
    row("type 783", named(tokenOf(783)), "960", "1M", 960);
    row("second extra token", named(extraToken(1)), "960", "1M", 960);
    // The one row whose resolution is a width and height pair; its expected diameter is 0.
    row("type 360", named(tokenOf(360)), "1300x512", "2M", 0);
    row("type 2049", named(tokenOf(2049)), "800", "2M", 800);
    // Not in the table: the 4G model's own token, unknown tokens, short names.
    row("type 604 token", named(tokenOf(604)), "512", "1M", 720);
    // The fallback pairs 512 with diameter 720, so the diameter tells it apart from a real 512
    // model such as type 501, which has 512 for both.
    row("unknown token", named(QStringLiteral("zz9")), "512", "1M", 720);
    row("empty token", QStringLiteral("Korvane__SN"), "512", "1M", 720);
    row("one part", QStringLiteral("Korvane"), "512", "1M", 720);
    row("empty name", QString(), "512", "1M", 720);
    // The 1002 token sits in the third part here. A search over the whole name would find it and
    // give 1024 instead of the fallback 512.
    row("serial is not the token", QStringLiteral("Korvane_zz9_%1").arg(tokenOf(1002)), "512", "1M", 720);
}

void TestNetworkingDevice::derivation()
{
    QFETCH(QString, name);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    QFETCH(qint64, diameter);

    // No calc() call is needed here: the derived values must be ready when initWithName() returns.
    const auto device = NetworkingDevice::initWithName(name, QStringLiteral("127.0.0.2"));
    QCOMPARE(device->name(), name);
    QCOMPARE(device->ip(), QStringLiteral("127.0.0.2"));
    QCOMPARE(device->resolution(), resolution);
    QCOMPARE(device->rate(), rate);
    QCOMPARE(device->diameter(), diameter);
    QVERIFY(!device->isMaster());
}

void TestNetworkingDevice::upperCaseTokens()
{
    // Every row matches its upper-case form like the lower-case one.
    for (const auto& [token, type] : KVDeviceInfo::modelTokens().rows) {
        const auto lower = NetworkingDevice::initWithName(QStringLiteral("K_%1_1").arg(token), QString());
        const auto upper =
            NetworkingDevice::initWithName(QStringLiteral("K_%1_1").arg(token.toUpper()), QString());
        // Only equality between the two spellings is checked here; the absolute values are pinned
        // by the derivation table.
        QCOMPARE(upper->resolution(), lower->resolution());
        QCOMPARE(upper->rate(), lower->rate());
        QCOMPARE(upper->diameter(), lower->diameter());
    }
}

void TestNetworkingDevice::fieldsAndIdentity()
{
    const auto device = NetworkingDevice::initWithName(QStringLiteral("Korvane_%1_1").arg(tokenOf(360)),
                                                       QStringLiteral("127.0.0.5"));
    device->setIp(QStringLiteral("127.0.0.6"));
    device->setIsMaster(true);
    QCOMPARE(device->ip(), QStringLiteral("127.0.0.6"));
    QVERIFY(device->isMaster());
    // calc again after a rename follows the new name.
    device->setName(QStringLiteral("Korvane_%1_1").arg(tokenOf(2049)));
    // The name moves from the type 360 token to the type 2049 one, so the resolution must go from
    // 1300x512 to 800.
    device->calc();
    QCOMPARE(device->resolution(), QStringLiteral("800"));
    // Two records of one device are two objects.
    const auto again = NetworkingDevice::initWithName(device->name(), device->ip());
    // Both pointers are still held, so differing addresses prove separate objects despite equal
    // name and ip.
    QVERIFY(again.get() != device.get());
}

QTEST_GUILESS_MAIN(TestNetworkingDevice)
#include "tst_networkingdevice.moc"
