// The play item, the list operations, the rows playback chooses, and the play-list file
// through a real file in the private HOME.

#include <LineControlTestSupport/LineTestSupport.h>

#include <Ambrel/Environment.h>
#include <Ambrel/Log.h>

#include <QtTest>

#include <limits>

using namespace korvane;
using namespace korvane::linecontrol;
using linetest::listOf;

namespace {

// The original rows of a list made by listOf, in their new order: "2 1 0".
QString rowsOf(const LineControlPlaylist& list)
{
    // Entries made by listOf carry their row in the file name, so "r2.mp4" loses its first
    // character and its last four and leaves "2". chopped needs at least four characters to remain
    // after mid, so this works for names of that shape and not for others.
    QStringList rows;
    for (const LineControlPlayItem& item : list)
        rows << item.url.fileName().mid(1).chopped(4);
    return rows.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs initTestCase first and then the slots in their declared order; a slot ending in
// _data fills the table that the slot of the same name runs through, once per row. The decision
// functions are tested on lists in memory, the loading and saving ones on the file at m_path.
class TestPlaylist : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void newEntriesAreNumbered();
    void rowOperations_data();
    void rowOperations();
    void playbackRows_data();
    void playbackRows();
    void decoding_data();
    void decoding();
    void roundTripThroughTheFile();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void failedSaveKeepsTheOldFile();

private:
    // Set once in initTestCase and shared by the tests that touch the disk. Each of them removes
    // or rewrites the file before relying on it, so none depends on what an earlier one left
    // there.
    QString m_path;
};

// The folder has to exist before the file tests run, because they open m_path directly with QFile,
// which creates a file but no folders. The two comparisons pin the name and the place of the file,
// so that changing either is a deliberate act.
void TestPlaylist::initTestCase()
{
    QVERIFY(QDir().mkpath(am::CachesPath()));
    m_path = playlistFilePath();
    QCOMPARE(QFileInfo(m_path).fileName(), QStringLiteral("line_control_playlist.json"));
    QCOMPARE(QFileInfo(m_path).absolutePath(), QFileInfo(am::CachesPath()).absoluteFilePath());
}

// New entries get their row as index, a repeat count of 1 and are enabled. Numbering goes by the
// length of the list and not by the largest index in it: after entries 7, 8 and 9 the appended
// ones become 3 and 4.
void TestPlaylist::newEntriesAreNumbered()
{
    const QList<QUrl> two = {QUrl::fromLocalFile("/a.mp4"), QUrl::fromLocalFile("/b.jpg")};
    const LineControlPlaylist replaced = replaceItems(two);
    QCOMPARE(replaced.size(), 2);
    QCOMPARE(replaced.at(0), (LineControlPlayItem{two.at(0), 0, 1, true}));
    QCOMPARE(replaced.at(1), (LineControlPlayItem{two.at(1), 1, 1, true}));

    // The existing entries must come through untouched, including the count 0, the disabled flag
    // and the negative count.
    const LineControlPlaylist appended = appendItems(two, listOf("7:3 8:0 d9:-1"));
    QCOMPARE(appended.size(), 5);
    QCOMPARE(appended.mid(0, 3), listOf("7:3 8:0 d9:-1"));
    QCOMPARE(appended.at(3).index, 3);
    QCOMPARE(appended.at(4).index, 4);
    QVERIFY(appended.at(4).isEnabled && appended.at(4).repeatCount == 1);
    QVERIFY(replaceItems({}).isEmpty());
}

// A list is written as "index:repeatCount" separated by spaces, with a leading d for a disabled
// entry. The rows column is what rowsOf gives after the operation.
void TestPlaylist::rowOperations_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<QString>("rows");

    QTest::newRow("delete middle") << "0:1 1:1 2:1" << "delete" << qint64(1) << "0 2";
    // A row outside the list leaves the list as it was, for all operations and on both sides: 5
    // and -1 here, and 2 for a list of two, which is one past the end and must not append.
    QTest::newRow("delete past end") << "0:1 1:1 2:1" << "delete" << qint64(5) << "0 1 2";
    QTest::newRow("delete -1") << "0:1 1:1 2:1" << "delete" << qint64(-1) << "0 1 2";
    QTest::newRow("update past end") << "0:1 1:1" << "update" << qint64(2) << "0 1";
    QTest::newRow("update") << "0:1 1:1" << "update" << qint64(1) << "0 9";
    // Wrapping exchanges the first and the last entry and does not rotate the list: "0 1 2"
    // becomes "2 1 0", where a rotation would give "1 2 0".
    QTest::newRow("first up wraps") << "0:1 1:1 2:1" << "up" << qint64(0) << "2 1 0";
    QTest::newRow("last down wraps") << "0:1 1:1 2:1" << "down" << qint64(2) << "2 1 0";
    QTest::newRow("middle up") << "0:1 1:1 2:1" << "up" << qint64(1) << "1 0 2";
    QTest::newRow("middle down") << "0:1 1:1 2:1" << "down" << qint64(1) << "0 2 1";
    // The neighbour of a single row is that row itself, so the exchange changes nothing.
    QTest::newRow("one row") << "0:1" << "up" << qint64(0) << "0";
    QTest::newRow("sort -1") << "0:1 1:1" << "down" << qint64(-1) << "0 1";
    QTest::newRow("sort past end") << "0:1 1:1" << "up" << qint64(2) << "0 1";
}

// The operations take the list as a constant and return the changed one. Any operation name other
// than delete and update ends in sortItem, where "up" selects the direction and everything else
// means down.
void TestPlaylist::rowOperations()
{
    QFETCH(QString, list);
    QFETCH(QString, operation);
    QFETCH(qint64, row);
    QFETCH(QString, rows);
    const LineControlPlaylist before = listOf(list);
    LineControlPlaylist after;
    if (operation == "delete")
        after = deleteItem(before, row);
    else if (operation == "update")
        after = updateItem(before, row, {QUrl::fromLocalFile("/r9.mp4"), 42, 0, false});
    else
        after = sortItem(before, operation == "up", row);
    QCOMPARE(rowsOf(after), rows);
    // Moving rows never renumbers: each entry keeps its own index.
    for (const LineControlPlayItem& item : after)
        if (item.url.fileName() != "r9.mp4")
            QCOMPARE(item.index, item.url.fileName().mid(1).chopped(4).toLongLong());
}

// The last three columns are the expected rows for the start, for the step forward and for the
// step back. Stepping forward depends on how often the entry has been played; stepping back does
// not.
void TestPlaylist::playbackRows_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("played");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("next");
    QTest::addColumn<qint64>("previous");

    // With the largest played count a step moves on even from an entry with count 0, which
    // otherwise repeats without end: in "0:0 1:1" played 5 stays on row 0, while this value goes
    // to row 1.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // start does not depend on row and played; it is repeated on every row of its list.
    QTest::newRow("empty") << "" << qint64(0) << qint64(0) << qint64(-1) << qint64(-1) << qint64(-1);
    // No current row gives no next and no previous row, yet the start row is still found.
    QTest::newRow("row -1") << "0:1 1:1" << qint64(-1) << qint64(0) << qint64(0) << qint64(-1) << qint64(-1);
    // Row 0 has count 2, so after one play it comes again, and after two plays the next row does.
    QTest::newRow("count not reached") << "0:2 1:1" << qint64(0) << qint64(1) << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("count reached") << "0:2 1:1" << qint64(0) << qint64(2) << qint64(0) << qint64(1) << qint64(1);
    QTest::newRow("last wraps") << "0:2 1:1" << qint64(1) << qint64(1) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("count 0 repeats") << "0:0 1:1" << qint64(0) << qint64(5) << qint64(0) << qint64(0) << qint64(1);
    QTest::newRow("count 0 after next") << "0:0 1:1" << qint64(0) << most << qint64(0) << qint64(1) << qint64(1);
    // The search goes round the list and may come back to its origin: the other row is disabled,
    // so row 0 follows itself in both directions.
    QTest::newRow("only playable after next") << "0:1 d1:1" << qint64(0) << most << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("only playable count 0") << "0:0 d1:0" << qint64(0) << most << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("skips disabled and negative")
        << "d0:0 1:-1 2:1 d3:1" << qint64(2) << qint64(1) << qint64(2) << qint64(2) << qint64(2);
    // The row to start from need not be playable. From disabled row 0 the forward search passes
    // the negative count in row 1 and takes row 2; the backward search wraps to row 3.
    QTest::newRow("from a disabled row") << "d0:0 1:-1 2:1 3:1" << qint64(0) << qint64(0) << qint64(2) << qint64(2)
                                         << qint64(3);
    // Without a playable entry the start falls back to row 0, and both steps stay on the row they
    // were asked for.
    QTest::newRow("nothing playable") << "d0:1 1:-1" << qint64(1) << qint64(3) << qint64(0) << qint64(1) << qint64(1);
    QTest::newRow("first back to last") << "0:1 1:1 d2:1 3:1" << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                                        << qint64(3);
}

void TestPlaylist::playbackRows()
{
    QFETCH(QString, list);
    QFETCH(qint64, row);
    QFETCH(qint64, played);
    const LineControlPlaylist entries = listOf(list);
    // The rows under test include -1 and row 0 of an empty list, which at() does not allow; those
    // get a default item, and the functions must decide by the row.
    const LineControlPlayItem item = row >= 0 && row < entries.size() ? entries.at(row) : LineControlPlayItem{};
    QTEST(startIndex(entries), "start");
    QTEST(nextIndex(row, item, played, entries), "next");
    QTEST(previousIndex(row, item, entries), "previous");
}

void TestPlaylist::decoding_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("path"); // of the first entry; empty: the content is refused
    QTest::addColumn<qint64>("index");

    // This row has an empty path like the refused ones; decoding() tells it apart by its content
    // "[]".
    QTest::newRow("empty list") << QByteArray("[]") << QString() << qint64(-1);
    // Unknown members are ignored, a negative repeat count is accepted, and the index is kept as
    // written although the entry stands in row 0.
    QTest::newRow("escaped slashes, any order, other members")
        << QByteArray(R"([{"isEnabled":false,"x":[1],"repeatCount":-3,"index":7,"url":"file:\/\/\/home\/op\/a.mp4"}])")
        << "/home/op/a.mp4" << qint64(7);
    QTest::newRow("bare spaces") << QByteArray(R"([{"url":"file:///home/op/my clip.mp4","index":0,"repeatCount":1,"isEnabled":true}])")
                                 << "/home/op/my clip.mp4" << qint64(0);
    // Escapes are undone exactly once: %3F gives "?", and %2525 gives "%25", which must not be
    // decoded further to "%".
    QTest::newRow("escaped ? and %") << QByteArray(R"([{"url":"file:///op/what%3F%2525.mp4","index":0,"repeatCount":1,"isEnabled":true}])")
                                     << "/op/what?%25.mp4" << qint64(0);
    // Both ends of the 64-bit range have to arrive exactly. A reader that goes through double
    // would lose them, since a double holds whole numbers exactly only up to 2^53.
    QTest::newRow("largest numbers") << QByteArray(R"([{"url":"file:///a.mp4","index":9223372036854775807,"repeatCount":-9223372036854775808,"isEnabled":true}])")
                                     << "/a.mp4" << std::numeric_limits<qint64>::max();

    // Pairs of row name and content. Each content breaks one rule for the file, for instance
    // 9223372036854775808, which is one more than a qint64 can hold. One bad entry refuses the
    // whole list, so a half-read list is never returned.
    const char* refused[][2] = {
        {"http", R"([{"url":"http://example.com/a.mp4","index":0,"repeatCount":1,"isEnabled":true}])"},
        {"relative file", R"([{"url":"file:a.mp4","index":0,"repeatCount":1,"isEnabled":true}])"},
        {"other host", R"([{"url":"file://server/a.mp4","index":0,"repeatCount":1,"isEnabled":true}])"},
        {"bare path", R"([{"url":"/home/op/a.mp4","index":0,"repeatCount":1,"isEnabled":true}])"},
        {"bad escape", R"([{"url":"file:///a%zz.mp4","index":0,"repeatCount":1,"isEnabled":true}])"},
        {"fraction", R"([{"url":"file:///a.mp4","index":1.5,"repeatCount":1,"isEnabled":true}])"},
        {"beyond 64 bits", R"([{"url":"file:///a.mp4","index":9223372036854775808,"repeatCount":1,"isEnabled":true}])"},
        {"number as flag", R"([{"url":"file:///a.mp4","index":0,"repeatCount":1,"isEnabled":1}])"},
        {"text as number", R"([{"url":"file:///a.mp4","index":"0","repeatCount":1,"isEnabled":true}])"},
        {"missing member", R"([{"url":"file:///a.mp4","index":0,"isEnabled":true}])"},
        {"null member", R"([{"url":null,"index":0,"repeatCount":1,"isEnabled":true}])"},
        {"one bad entry of two", R"([{"url":"file:///a.mp4","index":0,"repeatCount":1,"isEnabled":true},{"url":"ftp://x/b"}])"},
        {"not a list", R"({"url":"file:///a.mp4"})"},
        {"entry not an object", R"([1])"},
        {"truncated", R"([{"url":"file:///a.mp4","index":0)"},
        {"empty file", ""},
    };
    for (const auto& [name, content] : refused)
        QTest::newRow(name) << QByteArray(content) << QString() << qint64(-1);
}

void TestPlaylist::decoding()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, path);
    const PlaylistDecoding decoding = decodePlaylist(content);
    // A refusal must come with a reason, since the caller has nothing else to report.
    if (path.isEmpty() && content != "[]") {
        QVERIFY(!decoding.list);
        QVERIFY(!decoding.error.isEmpty());
        return;
    }
    QVERIFY2(decoding.list, qPrintable(decoding.error));
    if (path.isEmpty()) {
        QVERIFY(decoding.list->isEmpty());
        return;
    }
    QCOMPARE(decoding.list->first().url.toLocalFile(), path);
    QTEST(decoding.list->first().index, "index");
}

void TestPlaylist::roundTripThroughTheFile()
{
    // An absent file has a status of its own, separate from a refused one, so the file of an
    // earlier run must be gone first.
    QFile::remove(m_path);
    PlaylistLoad missing = loadPlaylist(m_path);
    QCOMPARE(missing.status, PlaylistLoad::missing);

    const QString folder = QDir::homePath() + "/Videos/line control";
    // The names hold characters with a meaning in a URL: an unescaped "?" or "#" would cut the
    // path short, and "%" would start an escape. The last entry carries both extremes of qint64
    // through the file.
    const LineControlPlaylist list = {
        {QUrl::fromLocalFile(folder + "/what?.mp4"), 3, 0, true},
        {QUrl::fromLocalFile(folder + "/100% sure #1.JPG"), 255, -1, false},
        {QUrl::fromLocalFile(folder + "/a/b c.gif"), std::numeric_limits<qint64>::max(),
         std::numeric_limits<qint64>::min(), true},
    };
    QVERIFY(savePlaylist(list, m_path));
    PlaylistLoad loaded = loadPlaylist(m_path);
    QCOMPARE(loaded.status, PlaylistLoad::loaded);
    QCOMPARE(loaded.list, list);
    QCOMPARE(loaded.list.at(0).url.toLocalFile(), folder + "/what?.mp4");
    QCOMPARE(loaded.list.at(1).url.toLocalFile(), folder + "/100% sure #1.JPG");

    // An empty list is written as an empty array and read back as one.
    QVERIFY(savePlaylist({}, m_path));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[]"));
    QCOMPARE(loadPlaylist(m_path).status, PlaylistLoad::loaded);
    QVERIFY(loadPlaylist(m_path).list.isEmpty());
    file.close();

    // A file of exactly the cap still reads.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Spaces after the closing bracket are legal JSON, so padding brings the file to exactly the
    // cap without changing the list. One byte more is refused, as the "too large" row of the next
    // test shows.
    QCOMPARE(file.write(encodePlaylist(list).leftJustified(maxPlaylistFileBytes, ' ')), maxPlaylistFileBytes);
    file.close();
    loaded = loadPlaylist(m_path);
    QCOMPARE(loaded.status, PlaylistLoad::loaded);
    QCOMPARE(loaded.list, list);
}

void TestPlaylist::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // Cut off in the middle of a member name. The row after it is well-formed JSON whose URL is
    // not a local file, so the two are refused for different reasons.
    QTest::newRow("damaged") << QByteArray("[{\"url\":\"file:///a.mp4\",\"ind");
    QTest::newRow("http") << QByteArray(R"([{"url":"https://example.com/a.mp4","index":0,"repeatCount":1,"isEnabled":true}])");
    // A list that would read, but one byte over the cap.
    QTest::newRow("too large") << QByteArray("[]").leftJustified(maxPlaylistFileBytes + 1, ' ');
}

void TestPlaylist::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    const QString aside = m_path + ".unreadable";
    // Leftover copies would push the names on to the next free suffix and break the comparison
    // with expected.
    for (const QString& old : {aside, aside + ".1"})
        QFile::remove(old);
    QList<am::LogRecord> log;
    const int destination = am::log().addDestination([&](const am::LogRecord& r) { log.append(r); });

    // The same damaged content is loaded twice: the first load moves it to ".unreadable", and the
    // second finds that name taken and uses ".unreadable.1". In both rounds the original path must
    // be empty afterwards, so the file is moved and not copied.
    for (const QString& expected : {aside, aside + ".1"}) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        const PlaylistLoad load = loadPlaylist(m_path);
        QCOMPARE(load.status, PlaylistLoad::refused);
        QVERIFY(load.list.isEmpty());
        QVERIFY(!load.error.isEmpty());
        QCOMPARE(load.keptAside, expected);
        QVERIFY(!QFile::exists(m_path));
        QFile kept(expected);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content); // an earlier copy is never overwritten
    }
    // The destination writes into the local log by reference, so it has to be removed before that
    // list goes out of scope. The count then expects one "refused" entry for each of the two
    // loads.
    am::log().removeDestination(destination);
    QCOMPARE(std::count_if(log.begin(), log.end(),
                           [](const am::LogRecord& r) { return r.message.contains("refused"); }),
             2);
}

void TestPlaylist::failedSaveKeepsTheOldFile()
{
    const LineControlPlaylist list = listOf("0:1 1:1");
    QVERIFY(savePlaylist(list, m_path));
    // A folder in the way of the new file: nothing can be written there.
    QTemporaryDir dir;
    const QString blocked = dir.filePath("line_control_playlist.json");
    // The inner folder shows afterwards that the failed save did not clear away what stood in its
    // place.
    QVERIFY(QDir().mkpath(blocked + "/inside"));
    QString error;
    QVERIFY(!savePlaylist(list, blocked, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(blocked + "/inside").isDir());
    // The list saved under m_path is untouched by the failure at the other path.
    QCOMPARE(loadPlaylist(m_path).list, list);
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
