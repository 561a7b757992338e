/*
 * Checks how colours are made from numbers, from hex text and from a table read from a property
 * list. Results are compared as short texts made by a helper, which gives an invalid colour a text
 * of its own. The table tests write small files into a temporary directory, read them back and
 * look entries up by name. The last test reads the application's own table and compares theme
 * colours with fixed values.
 */
#include "Ambrel/Colors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestColors : public QObject {
    Q_OBJECT

private slots:
    void hexNumber_data();
    void hexNumber();
    void hexText_data();
    void hexText();
    void tableLookup();
    void unreadableTables_data();
    void unreadableTables();
    void shippedTable();
};

namespace {
// Alpha is rounded to two decimals because QColor stores it as an integer: 0.5 comes back as about
// 0.500008. An invalid colour gets its own word, since its channels alone would look like black.
QString rgb(const QColor& c)
{
    return c.isValid() ? QStringLiteral("%1,%2,%3,%4")
                             .arg(c.red())
                             .arg(c.green())
                             .arg(c.blue())
                             .arg(qRound(c.alphaF() * 100) / 100.0)
                       : QStringLiteral("invalid");
}
} // namespace

void TestColors::hexNumber_data()
{
    QTest::addColumn<quint64>("hex");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dialog red") << quint64(0x7D0000) << 0.5 << u"125,0,0,0.5"_qs;
    QTest::newRow("all channels") << quint64(0x0057F7) << 1.0 << u"0,87,247,1"_qs;
    // The low 24 bits of 0xAB7D0000 are 0x7D0000, so AB has no effect, not even as alpha.
    QTest::newRow("bits above 23 ignored") << quint64(0xAB7D0000ULL) << 1.0 << u"125,0,0,1"_qs;
    QTest::newRow("white") << quint64(0xFFFFFF) << 1.0 << u"255,255,255,1"_qs;
}

void TestColors::hexNumber()
{
    QFETCH(quint64, hex);
    QFETCH(double, alpha);
    QFETCH(QString, expected);
    QCOMPARE(rgb(am::colorFromHex(hex, alpha)), expected);
}

void TestColors::hexText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("six digits") << u"FF0000"_qs << u"255,0,0,1"_qs;
    QTest::newRow("lower case") << u"00ff7f"_qs << u"0,255,127,1"_qs;
    QTest::newRow("0x in front") << u"0xFF0000"_qs << u"255,0,0,1"_qs;
    // 11, 22 and 33 give 17, 34 and 51. The last pair, 44, is dropped and does not become alpha.
    QTest::newRow("eight digits use the first six") << u"11223344"_qs << u"17,34,51,1"_qs;
    QTest::newRow("number sign stripped") << u"#FF0000"_qs << u"255,0,0,1"_qs;
    // A pair with no hex digit at its start counts as 0, and the colour stays valid.
    QTest::newRow("pair that is no hex") << u"FFzz00"_qs << u"255,0,0,1"_qs;
    // Reading stops at the first character that is no hex digit, so "Fz" is F, which is 15.
    QTest::newRow("half a pair") << u"F0F0Fz"_qs << u"240,240,15,1"_qs;
    // Too short: no colour, never read past the end.
    QTest::newRow("five digits") << u"FF000"_qs << u"invalid"_qs;
    // The number sign does not count towards the six digits that are needed.
    QTest::newRow("number sign and five") << u"#FF000"_qs << u"invalid"_qs;
    QTest::newRow("only 0x") << u"0x"_qs << u"invalid"_qs;
    QTest::newRow("empty") << QString() << u"invalid"_qs;
}

void TestColors::hexText()
{
    QFETCH(QString, hex);
    QFETCH(QString, expected);
    QCOMPARE(rgb(am::colorFromHex(hex, 1.0)), expected);
}

// Returns an empty path if the file cannot be opened. The QFile closes when the function ends, so
// the body is written out before a test reads it.
static QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& body)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(body);
    return path;
}

void TestColors::tableLookup()
{
    QTemporaryDir dir;
    // Three entries: a complete one with an additional key, one without a dark colour, and one
    // whose light text is too short.
    const QString path = writeFile(dir, "AppColor.plist", R"(<plist version="1.0"><dict>
        <key>both</key><dict><key>light</key><string>FF0000</string><key>dark</key><string>00FF00</string>
            <key>extra</key><string>000000</string></dict>
        <key>lightOnly</key><dict><key>light</key><string>FF0000</string></dict>
        <key>short</key><dict><key>light</key><string>#F00</string><key>dark</key><string>00FF00</string></dict>
        </dict></plist>)");
    // Reading succeeds although two entries are unusable. Their faults show up on lookup, which
    // gives no colour for them.
    const auto table = am::Colors::readTable(path);
    QVERIFY(table);
    // The light colour, whatever the appearance; the dark one only has to be there.
    QCOMPARE(rgb(am::Colors::color(table, u"both"_qs).value_or(QColor())), u"255,0,0,1"_qs);
    QVERIFY(!am::Colors::color(table, u"lightOnly"_qs));
    QVERIFY(!am::Colors::color(table, u"short"_qs));
    QVERIFY(!am::Colors::color(table, u"missing"_qs));
    // A table that could not be read can be passed straight to the lookup and acts like an empty
    // one.
    QVERIFY(!am::Colors::color(std::nullopt, u"both"_qs));
    QVERIFY(!am::Colors::color(am::Colors::Table(), u"both"_qs));
}

void TestColors::unreadableTables_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not a plist") << QByteArray("{\"theme\": 1}");
    QTest::newRow("root is an array") << QByteArray("<plist><array/></plist>");
    QTest::newRow("entry is a text") << QByteArray(
        "<plist><dict><key>a</key><string>FF0000</string></dict></plist>");
    // A colour of the wrong type makes the whole table unreadable, whereas a text that is too
    // short spoils just its own entry.
    QTest::newRow("colour is a number") << QByteArray(
        "<plist><dict><key>a</key><dict><key>light</key><integer>1</integer></dict></dict></plist>");
}

void TestColors::unreadableTables()
{
    QFETCH(QByteArray, body);
    QTemporaryDir dir;
    QVERIFY(!am::Colors::readTable(writeFile(dir, "bad.plist", body)));
    // A file that does not exist gives the same empty result as a malformed one.
    QVERIFY(!am::Colors::readTable(dir.filePath(u"missing.plist"_qs)));
}

void TestColors::shippedTable()
{
    // The shipped table names every theme colour, and its light colours are the built-in ones.
    QVERIFY(am::Colors::appColorDict());
    // Adding or removing an entry in the shipped table means changing this count too.
    QCOMPARE(am::Colors::appColorDict()->size(), 17);
    QCOMPARE(rgb(am::Colors::theme()), u"0,87,247,1"_qs);
    QCOMPARE(rgb(am::Colors::themeDarkText()), u"51,51,51,1"_qs);
    QCOMPARE(rgb(am::Colors::themeLightText()), u"161,161,184,1"_qs);
    QCOMPARE(rgb(am::Colors::topBarBG()), u"255,255,255,1"_qs);
    QCOMPARE(rgb(am::Colors::themeBorder()), u"170,170,170,1"_qs);
    // The first argument is the light colour and the second the dark one; the light one is
    // returned.
    QCOMPARE(am::Colors::dynamicColor(Qt::red, QColor(Qt::green)), QColor(Qt::red));
}

// QColor is a plain value and needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
