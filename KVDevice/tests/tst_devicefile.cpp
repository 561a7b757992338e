/*
 * Tests the play list of a device, which is read from comma-separated text, edited in memory and
 * written back as text. Each line holds a name, a size, a repeat count and perhaps an identifier,
 * and each field ends with a comma. Reading skips lines of the wrong shape, while writing refuses
 * the whole list if one entry is malformed. A list that was never read differs from an empty one,
 * and edits need a list to exist. The name checks come last.
 */
#include "KVDevice/KVDeviceFile.h"

#include "ReplyBytes.h"

#include <QtTest>

namespace {

// The repeat count is a QVariant because an entry may hold it as text or, after changeItem, as a
// number.
QVariantMap entry(const QString& name, const QString& size, const QVariant& times)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("size"), size}, {QStringLiteral("times"), times}};
}

// A list read from two lines.
KVDeviceFile twoEntries()
{
    KVDeviceFile file;
    // The trailing comma counts: splitting "a.mp4,10M,1," gives four parts, the last one empty.
    file.updateContent(QStringLiteral("a.mp4,10M,1,\r\nb.png,2M,3,\r\n"));
    return file;
}

} // namespace

class TestDeviceFile : public QObject {
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void nullTextKeepsEntries();
    void malformedEntryGivesNull();
    void editsNeedAList();
    void edits();
    void isExistFileWithName_data();
    void isExistFileWithName();
    void isSupportedFileWithName_data();
    void isSupportedFileWithName();
};

void TestDeviceFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("containsID");

    QTest::newRow("two lines") << QStringLiteral("a.mp4,10M,1,\r\nb.png,2M,3,\r\n") << 2 << false;
    // The identifier is a fourth value, which makes five parts with the empty one after the last
    // comma.
    QTest::newRow("with identifiers") << QStringLiteral("a.mp4,10M,1,7,\r\nb.png,2M,3,8,\r\n") << 2 << true;
    QTest::newRow("Chinese name") << QStringLiteral("视频.mp4,1M,2,\r\n") << 1 << false;
    QTest::newRow("empty") << QStringLiteral("") << 0 << false;
}

// Reading a text and writing it again gives the same bytes.
void TestDeviceFile::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, containsID);

    KVDeviceFile file;
    file.updateContent(text);
    QCOMPARE(file.count(), count);
    QCOMPARE(file.isContainsID(), containsID);
    // Comparing UTF-8 bytes covers names outside ASCII, where one character takes several bytes.
    QCOMPARE(file.content().toUtf8(), text.toUtf8());
    // Qt treats a null and an empty string as equal, so the null case needs its own check. Here
    // null stands for a list that could not be written.
    QVERIFY(!file.content().isNull());
}

void TestDeviceFile::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("containsID");
    QTest::addColumn<QString>("written");

    QTest::newRow("identifier 7") << QStringLiteral("a.mp4,1M,2,7,\r\n") << QStringList{"a.mp4"} << true
                                  << QStringLiteral("a.mp4,1M,2,7,\r\n");
    // Without the last comma the line has three parts and is dropped, while the line after it is
    // still read.
    QTest::newRow("no trailing comma: skipped")
        << QStringLiteral("a.mp4,1M,2\r\nb.mp4,1M,2,\r\n") << QStringList{"b.mp4"} << false
        << QStringLiteral("b.mp4,1M,2,\r\n");
    // Spaces go from inside a name as well as from around the commas, so the written text differs
    // from what was read.
    QTest::newRow("spaces removed") << QStringLiteral("my clip.mp4 , 1M,2,\n") << QStringList{"myclip.mp4"}
                                    << false << QStringLiteral("myclip.mp4,1M,2,\r\n");
    // A bare line feed is enough to end a line, and the last line needs none. Writing always ends
    // each entry with a carriage return and a line feed.
    QTest::newRow("LF only") << QStringLiteral("a,1,1,\nb,2,2,") << QStringList{"a", "b"} << false
                             << QStringLiteral("a,1,1,\r\nb,2,2,\r\n");
    QTest::newRow("CR anywhere") << QStringLiteral("a\r,1,1\r,\r\n") << QStringList{"a"} << false
                                 << QStringLiteral("a,1,1,\r\n");
    // The identifier flag follows the last entry read: true here, false in the next row with the
    // same two entries swapped. Each entry is still written with its own number of fields.
    QTest::newRow("4 parts then 5") << QStringLiteral("a,1,1,\r\nb,1,1,9,\r\n") << QStringList{"a", "b"}
                                    << true << QStringLiteral("a,1,1,\r\nb,1,1,9,\r\n");
    QTest::newRow("5 parts then 4") << QStringLiteral("b,1,1,9,\r\na,1,1,\r\n") << QStringList{"b", "a"}
                                    << false << QStringLiteral("b,1,1,9,\r\na,1,1,\r\n");
    // The line splits into six parts, one more than an entry with an identifier can have, so it is
    // skipped rather than cut short.
    QTest::newRow("too many parts: skipped")
        << QStringLiteral("a,1,1,9,x,\r\n") << QStringList{} << false << QStringLiteral("");
    QTest::newRow("only line breaks")
        << QStringLiteral("\r\n\r\n") << QStringList{} << false << QStringLiteral("");
}

void TestDeviceFile::reading()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, containsID);
    QFETCH(QString, written);

    KVDeviceFile file;
    file.updateContent(text);
    QStringList read;
    for (const QVariantMap& e : file.list())
        read << e.value(QStringLiteral("name")).toString();
    QCOMPARE(read, names);
    QCOMPARE(file.isContainsID(), containsID);
    QCOMPARE(file.content(), written);
}

void TestDeviceFile::nullTextKeepsEntries()
{
    KVDeviceFile file = twoEntries();
    QTest::ignoreMessage(QtWarningMsg, "fileContent lines < 1");
    // A null text is treated as a failed read: it logs a warning and the two entries stay.
    file.updateContent(QString());
    QCOMPARE(file.count(), 2);

    // An empty text is a list with no entries.
    file.updateContent(QStringLiteral(""));
    QCOMPARE(file.count(), 0);
    // The list still exists after an empty text, unlike in a newly made object, so edits remain
    // possible.
    QVERIFY(file.hasList());
}

void TestDeviceFile::malformedEntryGivesNull()
{
    KVDeviceFile file = twoEntries();
    // Appending does not check the keys, so an entry without a repeat count gets in. The mistake
    // shows when the list is written, and then the two good entries are not written either.
    file.appendItem(
        {{QStringLiteral("name"), QStringLiteral("c.mp4")}, {QStringLiteral("size"), QStringLiteral("1M")}});
    QTest::ignoreMessage(QtWarningMsg, "文件内容存在错误");
    QVERIFY(file.content().isNull());

    // Three keys, but not the three of an entry.
    KVDeviceFile other = twoEntries();
    // The number of keys is right this time but "count" stands where "times" belongs, so counting
    // the keys would not be enough.
    other.appendItem(
        {{QStringLiteral("name"), 1}, {QStringLiteral("size"), 2}, {QStringLiteral("count"), 3}});
    QTest::ignoreMessage(QtWarningMsg, "文件内容存在错误");
    QVERIFY(other.content().isNull());
}

void TestDeviceFile::editsNeedAList()
{
    KVDeviceFile file;
    QVERIFY(!file.hasList());
    // Without a list the written text is empty but needs no warning; only the edits below log one.
    QCOMPARE(file.content(), QStringLiteral(""));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^列表不存在")));
    file.appendItem(entry(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^列表不存在")));
    file.deleteAllItems();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^列表不存在")));
    file.deleteItemAtIndexPath(0);
    // The refused append did not create a list on the side.
    QCOMPARE(file.count(), 0);
    QVERIFY(!file.hasList());
}

void TestDeviceFile::edits()
{
    KVDeviceFile file = twoEntries();
    const QVariantMap c = entry(QStringLiteral("c.gif"), QStringLiteral("3M"), QStringLiteral("1"));

    // Index -1 means the end: with two entries the new one lands at index 2.
    file.insertItem(c, -1);
    QCOMPARE(file.list().at(2), c);
    file.deleteItemAtIndexPath(2);
    // An index equal to the count is accepted for inserting and has the same effect as -1.
    file.insertItem(c, 2);
    QCOMPARE(file.list().at(2), c);
    // The order is now c, a, b, c; removing the first again leaves a, b, c for the steps below.
    file.insertItem(c, 0);
    QCOMPARE(file.count(), 4);
    QCOMPARE(file.list().at(0), c);
    file.deleteItemAtIndexPath(0);

    // The new count is stored as a 64-bit number while c holds its count as text. Both are written
    // the same way, as the 5 and the 1 in the text below show.
    file.changeItem(1, 5);
    QCOMPARE(file.list().at(1).value(QStringLiteral("times")).typeId(), QMetaType::LongLong);
    file.exchangeItemFromIndex(0, 1);
    QCOMPARE(file.content(), QStringLiteral("b.png,2M,5,\r\na.mp4,10M,1,\r\nc.gif,3M,1,\r\n"));

    const QString before = file.content();
    QTest::ignoreMessage(QtWarningMsg, "下标越界");
    // With three entries the last valid index is 2. Index 3 was fine for inserting at the end of
    // three, but exchanging and changing need an entry that exists.
    file.exchangeItemFromIndex(0, 3);
    QTest::ignoreMessage(QtWarningMsg, "下标越界");
    file.deleteItemAtIndexPath(-1);
    QTest::ignoreMessage(QtWarningMsg, "下标越界");
    file.changeItem(3, 1);
    // Refused edits leave the list as it was; the exchange must not have moved entry 0 before
    // finding that its partner is missing.
    QCOMPARE(file.content(), before);

    file.appendItems({c, c});
    QCOMPARE(file.count(), 5);
    file.deleteAllItems();
    QCOMPARE(file.content(), QStringLiteral(""));
}

void TestDeviceFile::isExistFileWithName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("exact") << QStringLiteral("a") << true;
    QTest::newRow("end of a longer name") << QStringLiteral("lip") << false;
    // The list holds b.png, so a name alone is not enough: the stored file has to end in ".mp4".
    QTest::newRow("other extension") << QStringLiteral("b") << false;
    // The stored name is c.MP4, so here the case of the extension matters, unlike in
    // isSupportedFileWithName.
    QTest::newRow("upper-case extension") << QStringLiteral("c") << false;
    // The caller passes the name without its extension. These results fit a comparison with the
    // given name plus ".mp4", which would look for "a.mp4.mp4" here.
    QTest::newRow("with extension") << QStringLiteral("a.mp4") << false;
    QTest::newRow("empty") << QStringLiteral("") << false;
}

// Names are compared exactly: "lip" is not "clip.mp4".
void TestDeviceFile::isExistFileWithName()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);

    KVDeviceFile file;
    file.updateContent(QStringLiteral("a.mp4,1M,1,\r\nclip.mp4,1M,1,\r\nb.png,1M,1,\r\nc.MP4,1M,1,\r\n"));
    QCOMPARE(file.isExistFileWithName(name), exists);
}

void TestDeviceFile::isSupportedFileWithName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("supported");

    // What follows the last dot decides, in either case: "a.b.HEIC" passes, while "clip.mp4.zip"
    // fails because its last extension is zip.
    QTest::newRow("upper-case MOV") << QStringLiteral("clip.MOV") << true;
    QTest::newRow("jpeg") << QStringLiteral("photo.jpeg") << true;
    QTest::newRow("heic") << QStringLiteral("a.b.HEIC") << true;
    QTest::newRow("text file named gif") << QStringLiteral("gif-notes.txt") << false;
    QTest::newRow("mp4 inside the name") << QStringLiteral("clip.mp4.zip") << false;
    // A known extension as the whole name does not count, since no dot comes before it.
    QTest::newRow("no extension") << QStringLiteral("png") << false;
    QTest::newRow("trailing dot") << QStringLiteral("clip.") << false;
}

void TestDeviceFile::isSupportedFileWithName()
{
    QFETCH(QString, name);
    QFETCH(bool, supported);

    QCOMPARE(KVDeviceFile::isSupportedFileWithName(name), supported);
}

QTEST_GUILESS_MAIN(TestDeviceFile)
#include "tst_devicefile.moc"
