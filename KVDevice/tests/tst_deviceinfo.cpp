/*
 * Tests how a device's type is worked out from its Wi-Fi name and which connection settings belong
 * to that type. A name is split at underscores into a maker, a model token and a serial part, and
 * the token is looked up in a configured table. The type then selects the address, resolution,
 * rate and system number, while ports and timeouts are common to the tested types. The first test
 * checks the table itself, because the expected values of the name tests are built from it.
 */
#include "KVDevice/KVDeviceInfo.h"
#include "KVDevice/KVDeviceSocketConfig.h"

#include "ReplyBytes.h"

#include <QtTest>

namespace {

// Expected values take their tokens from the table, so a changed token does not break the name
// tests as long as the table keeps its rules.
QString token(qint64 type)
{
    return KVDeviceInfo::modelTokens().tokenForType(type);
}

} // namespace

class TestDeviceInfo : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void tokenTable();
    void wifiName_data();
    void wifiName();
    void nullName();
    void updateTypeClearsName();
    void socketConfig_data();
    void socketConfig();
    void unknownTypeChangesNothing();
};

// The configured tokens keep the table's shape: 17 lower-case rows in the fixed type order,
// the 4G token derived from the 603 token, long forms that do not contain each other.
void TestDeviceInfo::tokenTable()
{
    const KVModelTokens& tokens = KVDeviceInfo::modelTokens();
    QList<qint64> types;
    for (const auto& [t, id] : tokens.rows) {
        // Names are lower-cased before the lookup, so a token with a capital letter could never
        // match.
        QCOMPARE(t, t.toLower());
        QVERIFY(!t.isEmpty());
        types << id;
    }
    // The order of the rows is part of the check, and -1 comes last as the row for unknown models.
    const QList<qint64> expected{502, 501, 503, 652, 653, 651, 1001, 1002, 1003,
                                 302, 654, 603, 604, 783, 360, 2049, -1};
    QCOMPARE(types, expected);
    QCOMPARE(tokens.rows.last().first, QStringLiteral("unknown"));
    // The dictionary is keyed by token, so two rows sharing one token would leave fewer than 17
    // keys.
    QCOMPARE(KVDeviceInfo::typeDic().size(), 17);
    QCOMPARE(token(604), token(603) + QStringLiteral("-4g"));
    // A long form is recognised anywhere inside the model part. If one contained the other, a
    // single name would match both types.
    QVERIFY(!tokens.longForm1001.contains(tokens.longForm1002));
    QVERIFY(!tokens.longForm1002.contains(tokens.longForm1001));
    QCOMPARE(tokens.extraTokens.size(), 2);
    // The extra tokens have to stay out of the dictionary, or they would clash with a row of the
    // table.
    for (const QString& extra : tokens.extraTokens)
        QVERIFY(!KVDeviceInfo::typeDic().contains(extra));

    // These are the same types in another order and without -1, which leaves 16 of the 17 rows.
    const QList<qint64> ids{302, 502, 501, 503,  603,  604,  651, 652,
                            653, 654, 783, 1001, 1002, 1003, 360, 2049};
    QCOMPARE(KVDeviceInfo::deviceTypeIDs(), ids);
}

void TestDeviceInfo::wifiName_data()
{
    QTest::addColumn<QString>("wifiName");
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("corp");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("sn");

    const KVModelTokens& t = KVDeviceInfo::modelTokens();
    QTest::newRow("known token") << QStringLiteral("korvane_%1_A001").arg(token(302)) << 302LL
                                 << QStringLiteral("korvane") << token(302) << QStringLiteral("a001");
    // Upper and lower case are mixed in all three parts, and the results are lower case, the
    // serial part included.
    QTest::newRow("mixed case") << QStringLiteral("KorVane_%1_SN9").arg(token(783).toUpper()) << 783LL
                                << QStringLiteral("korvane") << token(783) << QStringLiteral("sn9");
    // A missing third part is not an error: the type is still found and the serial part reads "no
    // sn".
    QTest::newRow("two parts") << QStringLiteral("c_%1").arg(token(360)) << 360LL << QStringLiteral("c")
                               << token(360) << QStringLiteral("no sn");
    // Parts after the third are ignored instead of being joined to the serial part.
    QTest::newRow("more than three parts") << QStringLiteral("c_%1_s_x_y").arg(token(501)) << 501LL
                                           << QStringLiteral("c") << token(501) << QStringLiteral("s");
    // Characters around the long form do no harm, and the model name becomes the short token of
    // 1002, not the text that was given.
    QTest::newRow("1002 long form inside") << QStringLiteral("c_x%1y_s").arg(t.longForm1002) << 1002LL
                                           << QStringLiteral("c") << token(1002) << QStringLiteral("s");
    QTest::newRow("1001 long form") << QStringLiteral("c_%1_s").arg(t.longForm1001) << 1001LL
                                    << QStringLiteral("c") << token(1001) << QStringLiteral("s");
    // The serial part "4g" overrides the type with 604 but leaves the model name as it was. The
    // next row does the same from the token of 652, with a capital G.
    QTest::newRow("third part 4g") << QStringLiteral("c_%1_4g").arg(token(603)) << 604LL
                                   << QStringLiteral("c") << token(603) << QStringLiteral("4g");
    QTest::newRow("third part 4G") << QStringLiteral("c_%1_4G").arg(token(652)) << 604LL
                                   << QStringLiteral("c") << token(652) << QStringLiteral("4g");
    QTest::newRow("4G token") << QStringLiteral("c_%1_s").arg(token(604)) << 604LL << QStringLiteral("c")
                              << token(604) << QStringLiteral("s");
    // The "4g" rule needs a known model first; otherwise any unknown name ending this way would
    // become type 604.
    QTest::newRow("unknown token with 4g") << QStringLiteral("c_zz9_4g") << -1LL << QStringLiteral("c")
                                           << QStringLiteral("zz9") << QStringLiteral("4g");
    // The table's "unknown" row names no model: never a match, with or without "4g".
    QTest::newRow("the unknown row with 4g") << QStringLiteral("x_unknown_4g") << -1LL << QStringLiteral("x")
                                             << QStringLiteral("unknown") << QStringLiteral("4g");
    QTest::newRow("the unknown row") << QStringLiteral("x_Unknown_s1") << -1LL << QStringLiteral("x")
                                     << QStringLiteral("unknown") << QStringLiteral("s1");
    // Ordinary tokens must match in full, unlike the long forms: one extra letter makes the type
    // -1, and the text is kept as the model name.
    QTest::newRow("token with suffix")
        << QStringLiteral("c_%1x_s").arg(token(302)) << -1LL << QStringLiteral("c")
        << token(302) + QStringLiteral("x") << QStringLiteral("s");
    // The empty middle part keeps its place. If empty parts were dropped, "s" would move up and be
    // taken for the model.
    QTest::newRow("empty token") << QStringLiteral("c__s") << -1LL << QStringLiteral("c")
                                 << QStringLiteral("") << QStringLiteral("s");
    // Without an underscore there is nothing to split, so the built-in defaults stay, with their
    // capital letters.
    QTest::newRow("no underscore") << QStringLiteral("JustAName") << -1LL << QStringLiteral("Korvane")
                                   << QStringLiteral("Unknown") << QStringLiteral("no sn");
    QTest::newRow("empty name") << QStringLiteral("") << -1LL << QStringLiteral("Korvane")
                                << QStringLiteral("Unknown") << QStringLiteral("no sn");
}

void TestDeviceInfo::wifiName()
{
    QFETCH(QString, wifiName);
    QFETCH(qint64, type);
    QFETCH(QString, corp);
    QFETCH(QString, model);
    QFETCH(QString, sn);

    const KVDeviceInfo info = KVDeviceInfo::initWithWifiName(wifiName);
    QCOMPARE(info.Id(), type);
    QCOMPARE(info.corp(), corp);
    QCOMPARE(info.name(), model);
    QCOMPARE(info.sn(), sn);
}

void TestDeviceInfo::nullName()
{
    // Null and empty names both end in type -1, but only the null one logs a warning; the empty
    // name is a plain table row above.
    QTest::ignoreMessage(QtWarningMsg, "wifi名称为空");
    QCOMPARE(KVDeviceInfo::initWithWifiName(QString()).Id(), -1);
}

void TestDeviceInfo::updateTypeClearsName()
{
    KVDeviceInfo info = KVDeviceInfo::initWithWifiName(QStringLiteral("c_%1_s").arg(token(302)));
    // The model name came from the old type, so it is emptied when the type changes. An empty name
    // also tells this case from an object that was never given anything, which reads "Unknown".
    info.updateType(503);
    QCOMPARE(info.Id(), 503);
    QCOMPARE(info.name(), QStringLiteral("")); // not the "Unknown" default
    QCOMPARE(KVDeviceInfo::initWithType(360).name(), QStringLiteral(""));
    QCOMPARE(KVDeviceInfo().name(), QStringLiteral("Unknown"));
}

void TestDeviceInfo::socketConfig_data()
{
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<qint64>("os");

    // An unknown type has null resolution and rate, not empty ones, so code using the settings can
    // tell "not set" and supply its own default.
    QTest::newRow("unknown") << -1LL << QStringLiteral("") << QString() << QString() << 0LL;
    QTest::newRow("302") << 302LL << QStringLiteral("192.168.2.1") << QStringLiteral("512")
                         << QStringLiteral("1M") << 2LL;
    QTest::newRow("654") << 654LL << QStringLiteral("192.168.2.1") << QStringLiteral("720")
                         << QStringLiteral("1M") << 2LL;
    QTest::newRow("604") << 604LL << QStringLiteral("192.168.43.1") << QStringLiteral("720")
                         << QStringLiteral("1M") << 1LL;
    QTest::newRow("783") << 783LL << QStringLiteral("192.168.43.1") << QStringLiteral("960")
                         << QStringLiteral("1M") << 1LL;
    QTest::newRow("1001") << 1001LL << QStringLiteral("192.168.0.1") << QStringLiteral("768")
                          << QStringLiteral("1M") << 2LL;
    QTest::newRow("1002") << 1002LL << QStringLiteral("192.168.0.1") << QStringLiteral("1024")
                          << QStringLiteral("1M") << 2LL;
    // Type 1003 shares its resolution with 1002 but not its address or system number, so
    // neighbouring type numbers do not imply equal settings.
    QTest::newRow("1003") << 1003LL << QStringLiteral("192.168.43.1") << QStringLiteral("1024")
                          << QStringLiteral("1M") << 1LL;
    // The resolution is text because it may name two sizes, as here; it cannot be read as a single
    // number.
    QTest::newRow("360") << 360LL << QStringLiteral("192.168.43.1") << QStringLiteral("1300x512")
                         << QStringLiteral("2M") << 1LL;
    QTest::newRow("2049") << 2049LL << QStringLiteral("192.168.43.1") << QStringLiteral("800")
                          << QStringLiteral("2M") << 1LL;
}

void TestDeviceInfo::socketConfig()
{
    QFETCH(qint64, type);
    QFETCH(QString, ip);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    QFETCH(qint64, os);

    const KVDeviceSocketConfig config(type);
    QCOMPARE(config.typeID(), type);
    QCOMPARE(config.IP(), ip);
    QCOMPARE(config.resolution(), resolution);
    // The comparison before this one passes for null against empty, so the difference has to be
    // checked separately.
    QCOMPARE(config.resolution().isNull(), resolution.isNull());
    QCOMPARE(config.rate(), rate);
    QCOMPARE(KVDeviceSocketConfig::osForType(type), os);
    // The remaining values are the same for all rows, even the unknown type, so a connection
    // always has ports and time limits.
    QCOMPARE(config.noSafeInsPort(), 8000);
    QCOMPARE(config.safeInsPort(), 8001);
    QCOMPARE(config.noSafeFilePort(), 8002);
    QCOMPARE(config.safeFilePort(), 8003);
    QCOMPARE(config.connectTimeout(), 2);
    QCOMPARE(config.writeTimeout(), 10);
    QCOMPARE(config.readTimeout(), 3);
}

void TestDeviceInfo::unknownTypeChangesNothing()
{
    KVDeviceSocketConfig config(302);
    // The address is changed first so that it differs from both an empty one and 302's own.
    // Whether type 999 cleared the settings or reloaded them, the address would show it.
    config.setIP(QStringLiteral("127.0.0.2"));
    config.configWithType(999);
    QCOMPARE(config.IP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(config.resolution(), QStringLiteral("512"));
    // Every known type has settings of its own.
    for (qint64 type : KVDeviceInfo::deviceTypeIDs()) {
        const KVDeviceSocketConfig known(type);
        // The message names the type that failed, since the loop would otherwise not tell which
        // one it was.
        QVERIFY2(!known.IP().isEmpty() && !known.resolution().isEmpty(), qPrintable(QString::number(type)));
        // An unknown type has system number 0, so a value above 0 shows that the type has a case
        // of its own. A type added to the list without settings fails in this loop.
        QVERIFY(KVDeviceSocketConfig::osForType(type) > 0);
    }
}

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
