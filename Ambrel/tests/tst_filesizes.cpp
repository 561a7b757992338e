/*
 * Turns byte counts, decimals and prices into text and measures files, links and folders,
 * comparing the results with fixed expectations. The text tests depend on the default locale that
 * initTestCase() sets before them. The size test builds a small tree with links in it and checks
 * both the returned number and the line written to the log.
 */
#include "Ambrel/FileSizes.h"
#include "Ambrel/Log.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeBytes(const QString& path, int count)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(count, 'x'));
}

// Collects the informational lines logged while it lives.
struct InfoLog {
    InfoLog()
    {
        // A destination also receives levels above its minimum, so the check for no lines in
        // sizes() rules out warnings and errors too.
        id = am::log().addDestination([this](const am::LogRecord& r) { lines << r.message; },
                                      am::LogLevel::Info);
    }
    ~InfoLog() { am::log().removeDestination(id); }
    int id;
    QStringList lines;
};

} // namespace

class TestFileSizes : public QObject {
    Q_OBJECT

private slots:
    // Group and decimal signs differ between locales; fixing the default keeps texts such as
    // "1,024K" the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void asStorage_data();
    void asStorage();
    void formatted_data();
    void formatted();
    void units();
    void asPriceCallsTransformOnce();

    void sizes();
};

void TestFileSizes::asStorage_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    const qint64 gb = 1073741824;
    QTest::newRow("0") << qint64(0) << "0B";
    // A unit is used only above its own size. 1024 is not above 1024 and stays in bytes, while
    // 1025 / 1024 = 1.00098 rounds to "1K".
    QTest::newRow("1024") << qint64(1024) << "1024B";
    QTest::newRow("1025") << qint64(1025) << "1K";
    QTest::newRow("1536") << qint64(1536) << "1.5K";
    // Exactly 1 MB is still shown in the smaller unit, 1048576 / 1024 = 1024, with a group sign;
    // one byte more switches to "1M".
    QTest::newRow("1 MB") << qint64(1048576) << "1,024K";
    QTest::newRow("1 MB + 1") << qint64(1048577) << "1M";
    QTest::newRow("5 GB") << 5 * gb << "5G";
    QTest::newRow("1 TB") << 1024 * gb << "1,024G";
    QTest::newRow("1 TB + 1") << 1024 * gb + 1 << "1T";
    // A negative count is above no unit, so it stays in bytes.
    QTest::newRow("negative") << qint64(-5) << "-5B";
}

void TestFileSizes::asStorage()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(am::asStorage(bytes, 2), text);
}

void TestFileSizes::formatted_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2.0 << 2 << "2";
    QTest::newRow("grouped and rounded") << 1234.567 << 2 << "1,234.57";
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
    QTest::newRow("half to even, down") << 2.5 << 0 << "2";
    QTest::newRow("half to even, up") << 3.5 << 0 << "4";
    QTest::newRow("trailing zeros go") << 1.10 << 3 << "1.1";
    // -0.25 is exact in binary and so a real tie between -0.2 and -0.3; the even digit 2 wins.
    QTest::newRow("negative") << -0.25 << 1 << "-0.2";
}

void TestFileSizes::formatted()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(am::formatted(value, digits), text);
}

void TestFileSizes::units()
{
    static_assert(am::aKB<int> == 1024);
    static_assert(am::aMB<quint32> == 1048576u);
    static_assert(am::aTB<qint64> == Q_INT64_C(1099511627776));
    // A narrow type never exceeds a unit it cannot hold.
    QCOMPARE(am::asStorage(quint8(255), 2), QStringLiteral("255B"));
    // 2147483647 / 1073741824 is just below 2, and one decimal rounds it to 2.0, shown without the
    // zero.
    QCOMPARE(am::asStorage(std::numeric_limits<qint32>::max(), 1), QStringLiteral("2G"));
    // The largest value is 2^64 - 1; divided by 2^40 it rounds to 2^24 = 16,777,216. Passing
    // through a signed 64-bit type would turn it into -1.
    QCOMPARE(am::asStorage(std::numeric_limits<quint64>::max(), 0), QStringLiteral("16,777,216T"));
}

void TestFileSizes::asPriceCallsTransformOnce()
{
    int calls = 0;
    // 1999 / 100 as a float is slightly off 19.99; rounding to two digits hides that.
    const QString price = am::asPrice(1999, 2, [&](int cents) {
        ++calls;
        return float(cents) / 100.0f;
    });
    QCOMPARE(price, QStringLiteral("19.99"));
    QCOMPARE(calls, 1);
}

void TestFileSizes::sizes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
    writeBytes(root + QStringLiteral("/a.bin"), 100);
    writeBytes(root + QStringLiteral("/sub/b.bin"), 50);
    // A link to a large file elsewhere counts as the link, never as its target.
    const QString outside = dir.filePath(QStringLiteral("big.bin"));
    writeBytes(outside, 100000);
    QVERIFY(QFile::link(outside, root + QStringLiteral("/link")));
    // This link points at a folder above itself, so following it would lead back to the same link
    // again and again.
    QVERIFY(QFile::link(dir.path(), root + QStringLiteral("/sub/up"))); // a link to a folder is not walked

    InfoLog log;
    // A missing path gives 0 and, unlike an empty folder, no log line.
    QCOMPARE(am::size(dir.filePath(QStringLiteral("missing"))), quint64(0));
    QVERIFY(log.lines.isEmpty());

    QCOMPARE(am::size(root + QStringLiteral("/a.bin")), quint64(100));
    QCOMPARE(am::fileSize(root + QStringLiteral("/a.bin")), quint64(100));
    QCOMPARE(log.lines.last(), QStringLiteral("Size for file:%1/a.bin ==>100").arg(root));

    // What a file system reports for a folder's own entry varies, so it is read here instead of
    // being written as a fixed number.
    const quint64 subFolder = am::fileSize(root + QStringLiteral("/sub"));
    const quint64 link = am::fileSize(root + QStringLiteral("/link"));
    const quint64 upLink = am::fileSize(root + QStringLiteral("/sub/up"));
    // outside.size() is the length of the path text, not of the file: a symbolic link's own size
    // is the length of the target it stores.
    QCOMPARE(link, quint64(outside.size()));
    const quint64 total = am::size(root);
    // Two files, the subfolder's own entry and both links are added up. The root folder's own
    // entry is left out, which is why an empty folder measures 0 further down.
    QCOMPARE(total, 100 + 50 + subFolder + link + upLink);
    QCOMPARE(log.lines.last(), QStringLiteral("Size for directory:%1 ==>%2").arg(root).arg(total));

    // Given a link itself: a link to a folder, or one pointing nowhere, is the link.
    QCOMPARE(am::size(root + QStringLiteral("/sub/up")), upLink);
    // Made only after the total was taken, so it does not disturb the sum above.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), root + QStringLiteral("/dangling")));
    QCOMPARE(am::size(root + QStringLiteral("/dangling")), am::fileSize(root + QStringLiteral("/dangling")));
    QVERIFY(am::fileSize(root + QStringLiteral("/dangling")) > 0);

    const QString empty = dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    log.lines.clear();
    QCOMPARE(am::size(empty), quint64(0));
    QCOMPARE(log.lines, QStringList({QStringLiteral("Size for directory:%1 ==>0").arg(empty)}));
}

QTEST_GUILESS_MAIN(TestFileSizes)
#include "tst_filesizes.moc"
