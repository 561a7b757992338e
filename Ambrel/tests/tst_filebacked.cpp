/*
 * Exercises values kept in memory and mirrored to a JSON file: read on construction, saved by
 * setWrappedValue() and modify(), with the file removed when the value is empty. Many tests set a
 * value and then compare the raw bytes on disk, or open a second object on the same path to prove
 * the data went through the file. For failed saves, ErrorLog counts the error lines while the old
 * bytes and the new value in memory are checked. The tests work in a temporary folder that init()
 * renews.
 */
#include "Ambrel/FileBacked.h"

#include "Ambrel/Log.h"
#include "Ambrel/Url.h"
#include <AmbrelTestSupport/DiskFaults.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file. Where a test spells
// out the expected bytes they are not empty, so a missing file fails the comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY leaves only this helper, and the calling test goes on. The file is closed on
// return, so the bytes are on disk before the caller reads them.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::shared_ptr<am::JSONEncoder> encoder()
{
    return std::make_shared<am::JSONEncoder>();
}

std::shared_ptr<am::JSONDecoder> decoder()
{
    return std::make_shared<am::JSONDecoder>();
}

// Collects the error lines logged while it lives.
struct ErrorLog {
    ErrorLog()
    {
        // The destination refers to this object, so it must be removed before lines is destroyed,
        // which the destructor does. The log is shared by the whole process: an error from
        // elsewhere during this object's life is collected too.
        id = am::log().addDestination([this](const am::LogRecord& r) { lines << r.message; },
                                      am::LogLevel::Error);
    }
    ~ErrorLog() { am::log().removeDestination(id); }
    int id;
    QStringList lines;
};

} // namespace

class TestFileBacked : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstAssignmentCreatesFileAndFolders();
    void emptyValueRemovesFile();
    void saveOnSetFalseNeverWrites();
    void undecodableFileLeftAlone();
    void reloadFromMissingFileKeepsValueAndUrl();
    void modifySavesWholeValueOnce();
    void modelAndDictionary();
    void failedSaveIsLoggedAndKeepsOldFile();
    void fullOrReadOnlyDiskKeepsOldFile_data();
    void fullOrReadOnlyDiskKeepsOldFile();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFileBacked::init()
{
    // QtTest calls init() before every test function and data row. Replacing the pointer deletes
    // the previous folder, so no file carries over.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileBacked::firstAssignmentCreatesFileAndFolders()
{
    const QString path = dir->filePath(QStringLiteral("a/b/list.json"));
    // Neither folder "a" nor "b" exists yet; reading the missing file gives an empty list. The
    // last argument turns saving on.
    am::CachedArray<QString> cached(path, encoder(), decoder(), true);
    QVERIFY(cached.wrappedValue().isEmpty());
    QCOMPARE(cached.url(), path);
    cached.setWrappedValue({QStringLiteral("x"), QStringLiteral("/y")});
    // The exact bytes count: no spaces, and the slash is not escaped.
    QCOMPARE(readAll(path), QByteArray(R"(["x","/y"])"));

    const am::CachedArray<QString> again(path, encoder(), decoder(), true);
    QCOMPARE(again.wrappedValue(), QList<QString>({"x", "/y"}));
}

void TestFileBacked::emptyValueRemovesFile()
{
    const QString path = dir->filePath(QStringLiteral("list.json"));
    am::CachedArray<int> cached(path, encoder(), decoder(), true);
    cached.setWrappedValue({1});
    QVERIFY(QFile::exists(path));
    // An empty list is stored as no file at all, not as a file holding [].
    cached.setWrappedValue({});
    QVERIFY(!QFile::exists(path));
    cached.setWrappedValue({}); // no file to remove: still quiet
    const am::CachedArray<int> again(path, encoder(), decoder(), true);
    QVERIFY(again.wrappedValue().isEmpty());
}

void TestFileBacked::saveOnSetFalseNeverWrites()
{
    const QString path = dir->filePath(QStringLiteral("list.json"));
    write(path, "[1]");
    am::CachedArray<int> cached(path, encoder(), decoder(), false);
    QCOMPARE(cached.wrappedValue(), QList<int>({1}));
    cached.setWrappedValue({2, 3});
    // Even the empty value leaves the file in place when saving is off, though memory follows both
    // assignments.
    cached.setWrappedValue({});
    QCOMPARE(readAll(path), QByteArray("[1]"));
    QCOMPARE(cached.wrappedValue(), QList<int>());
}

void TestFileBacked::undecodableFileLeftAlone()
{
    const QString path = dir->filePath(QStringLiteral("list.json"));
    write(path, R"({"not": "a list"})");
    // Valid JSON of the wrong shape reads as an empty list, and reading alone changes nothing on
    // disk. The next assignment does replace the file.
    am::CachedArray<int> cached(path, encoder(), decoder(), true);
    QVERIFY(cached.wrappedValue().isEmpty());
    QCOMPARE(readAll(path), QByteArray(R"({"not": "a list"})"));
    cached.setWrappedValue({4});
    QCOMPARE(readAll(path), QByteArray("[4]"));

    // A bad URL in the file is a file that does not decode: no error escapes the reading.
    const QString urls = dir->filePath(QStringLiteral("urls.json"));
    // "%zz" is not a valid percent escape. One bad entry rejects the whole list, so the good first
    // URL is not kept either.
    const QByteArray urlFile = "[\"file:///ok.mp4\", \"file:///x%zz\"]";
    write(urls, urlFile);
    // The optional lets the object be built inside the try block and still be used after it.
    std::optional<am::CachedArray<QUrl>> cachedUrls;
    try {
        cachedUrls.emplace(urls, encoder(), decoder(), true);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    QVERIFY(cachedUrls->wrappedValue().isEmpty());
    QCOMPARE(readAll(urls), urlFile);
}

void TestFileBacked::reloadFromMissingFileKeepsValueAndUrl()
{
    const QString path = dir->filePath(QStringLiteral("list.json"));
    const QString other = dir->filePath(QStringLiteral("other.json"));
    write(path, "[1,2]");
    am::CachedArray<int> cached(path, encoder(), decoder(), true);
    // A reload that finds no file changes neither part of the state: the value stays 1, 2 and the
    // URL stays with the first file.
    cached.reloadData(dir->filePath(QStringLiteral("missing.json")));
    QCOMPARE(cached.url(), path);
    QCOMPARE(cached.wrappedValue(), QList<int>({1, 2}));
    write(other, "[9]");
    cached.reloadData(other); // switches to the other file
    QCOMPARE(cached.url(), other);
    QCOMPARE(cached.wrappedValue(), QList<int>({9}));
    // Switching to another file writes nothing to the one left behind.
    QCOMPARE(readAll(path), QByteArray("[1,2]"));
}

void TestFileBacked::modifySavesWholeValueOnce()
{
    const QString path = dir->filePath(QStringLiteral("list.json"));
    am::CachedArray<int> cached(path, encoder(), decoder(), true);
    cached.setWrappedValue({1, 2});
    cached.setValue({7}); // memory only
    QCOMPARE(readAll(path), QByteArray("[1,2]"));
    // Works on the value in memory, not on the file: 7 was set without saving, 3 is appended, and
    // the result 7, 3 replaces the 1, 2 on disk.
    cached.modify([](QList<int>& list) { list.append(3); });
    QCOMPARE(readAll(path), QByteArray("[7,3]"));
}

void TestFileBacked::modelAndDictionary()
{
    const QString modelPath = dir->filePath(QStringLiteral("model.json"));
    am::CachedModel<QString> model(modelPath, encoder(), decoder(), true);
    // For a single value, nullopt takes the role of the empty list: it is what a missing file
    // gives, and assigning it removes the file.
    QCOMPARE(model.wrappedValue(), std::nullopt);
    model.setWrappedValue(QStringLiteral("hello"));
    QCOMPARE(readAll(modelPath), QByteArray(R"("hello")"));
    model.setWrappedValue(std::nullopt);
    QVERIFY(!QFile::exists(modelPath));

    const QString mapPath = dir->filePath(QStringLiteral("map.json"));
    am::CachedDictionary<QString, int> map(mapPath, encoder(), decoder(), true);
    // There is no file yet, so the change starts from an empty map and saving creates the file.
    map.modify([](QMap<QString, int>& m) { m.insert(QStringLiteral("a"), 1); });
    const am::CachedDictionary<QString, int> again(mapPath, encoder(), decoder(), true);
    QCOMPARE(again.wrappedValue().value(QStringLiteral("a")), 1);
}

void TestFileBacked::failedSaveIsLoggedAndKeepsOldFile()
{
    // A value with no JSON form: logged, memory holds it, the file keeps the old bytes.
    const QString path = dir->filePath(QStringLiteral("numbers.json"));
    am::CachedArray<double> numbers(path, encoder(), decoder(), true);
    numbers.setWrappedValue({1.5});
    {
        ErrorLog log;
        numbers.setWrappedValue({qQNaN()});
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().contains(path));
    }
    QCOMPARE(readAll(path), QByteArray("[1.5]"));
    // Only the size is compared, because NaN is not equal to itself.
    QCOMPARE(numbers.wrappedValue().size(), 1);

    // A write that cannot land (a folder stands at the file's place): logged, nothing lost
    // or half-written beside it.
    const QString blocked = dir->filePath(QStringLiteral("blocked.json"));
    // The inner folder keeps the one at the file's place from being empty, so it cannot simply be
    // removed to make room.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    am::CachedArray<int> list(blocked, encoder(), decoder(), true);
    {
        ErrorLog log;
        list.setWrappedValue({1, 2});
        QCOMPARE(log.lines.size(), 1);
    }
    QCOMPARE(list.wrappedValue(), QList<int>({1, 2}));
    QVERIFY(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
    // Hidden files are listed as well, so a leftover temporary file would show up. Folders are not
    // listed, which is why the blocked name is absent.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"numbers.json"}));
}

void TestFileBacked::fullOrReadOnlyDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk") << false;
    QTest::newRow("read-only folder") << true;
}

void TestFileBacked::fullOrReadOnlyDiskKeepsOldFile()
{
    QFETCH(bool, readOnly);
    const QString path = dir->filePath(QStringLiteral("paths.json"));
    am::CachedArray<QString> paths(path, encoder(), decoder(), true);
    QVERIFY(paths.setWrappedValue({QStringLiteral("/a")}));
    const QByteArray before = readAll(path);
    bool saved = true;
    {
        ErrorLog log;
        // The full disk row leaves room for 4 bytes, while the new content ["/a","/b"] takes 11.
        // The fault is confined to this block so that the checks below work with a normal disk.
        DiskFault fault(readOnly, dir->path(), 4);
        saved = paths.modify([](QList<QString>& list) { list.append(QStringLiteral("/b")); });
        QCOMPARE(log.lines.size(), 1);
    }
    // modify() reports the failed save through its result as well as in the log.
    QVERIFY(!saved);
    QCOMPARE(readAll(path), before);
}

QTEST_GUILESS_MAIN(TestFileBacked)
#include "tst_filebacked.moc"
