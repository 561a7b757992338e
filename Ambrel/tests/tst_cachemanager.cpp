#include "Ambrel/CacheManager.h"
#include "Ambrel/Environment.h"
#include "Ambrel/FileSizes.h"

#include <AmbrelTestSupport/DiskFaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <optional>

namespace {

void writeBytes(const QString& path, int count)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(count, 'x'));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs in a home folder of its own: every folder the manager may touch lies inside it,
// and what lies outside its cache folder must survive every clean.
class TestCacheManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void registration();
    void sizeAndClean();
    void swappedForLinkIsNotFollowed();
    void registryThatCannotBeSavedRegistersNothing();

private:
    quint64 fetchSize();
    void cleanAndWait();

    QTemporaryDir sandbox;
    QString home;
    QString cache;
    QString registryFile;
};

void TestCacheManager::initTestCase()
{
    QVERIFY(sandbox.isValid());
    home = sandbox.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    home = QFileInfo(home).canonicalFilePath();
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home + QStringLiteral("/Documents")));
    QVERIFY(QDir().mkpath(sandbox.filePath(QStringLiteral("tmp"))));
    qputenv("TMPDIR", QFile::encodeName(sandbox.filePath(QStringLiteral("tmp"))));
    am::setApplicationIdentity({QStringLiteral("Korvane"), QStringLiteral("1.0"), QStringLiteral("1"),
                                QStringLiteral("com.korvane.app"), QStringLiteral("Korvane")});

    cache = am::CachesPath();
    QCOMPARE(cache, home + QStringLiteral("/.cache/Korvane"));
    QVERIFY(QDir().mkpath(cache));
    QVERIFY(am::SupportPath().startsWith(home + QLatin1Char('/')));
    registryFile = am::SupportPath() + QStringLiteral("/cachePathes.json");

    // Entries a hand or an older build may have left: the home folder itself, a folder
    // outside the cache folder, and a way out through "..".
    writeBytes(home + QStringLiteral("/Documents/letter.txt"), 5);
    QDir().mkpath(am::SupportPath());
    QFile registry(registryFile);
    QVERIFY(registry.open(QIODevice::WriteOnly));
    registry.write(R"(["/","/Documents","/.cache/Korvane/../../Documents"])");
}

quint64 TestCacheManager::fetchSize()
{
    std::optional<quint64> answer;
    QThread* answeredOn = nullptr;
    am::CacheManager::shared().fetchCacheSize([&](quint64 bytes) {
        answer = bytes;
        answeredOn = QThread::currentThread();
    });
    [&] { QVERIFY(!answer); }(); // always answers later, on the main thread
    [&] { QTRY_VERIFY(answer.has_value()); }();
    [&] { QCOMPARE(answeredOn, QThread::currentThread()); }();
    return answer.value_or(0);
}

void TestCacheManager::cleanAndWait()
{
    bool done = false;
    am::CacheManager::shared().clean([&] {
        done = true;
        QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
    });
    QTRY_VERIFY(done);
}

void TestCacheManager::registration()
{
    auto& manager = am::CacheManager::shared();
    QVERIFY(manager.cachePaths().isEmpty()); // the three stored entries name nothing owned

    const QString thumbs = cache + QStringLiteral("/thumbs");
    QVERIFY(QDir().mkpath(thumbs));
    QVERIFY(QDir().mkpath(cache + QStringLiteral("/sub")));
    QVERIFY(QFile::link(home + QStringLiteral("/Documents"), cache + QStringLiteral("/docs")));
    const QString temporary = am::CacheManager::temporaryPath();
    QVERIFY(temporary.startsWith(sandbox.filePath(QStringLiteral("tmp/"))));
    QVERIFY(QDir().mkpath(temporary + QStringLiteral("/work")));

    const struct {
        QString path;
        bool accepted;
    } cases[] = {
        {thumbs, true},
        {thumbs + QLatin1Char('/'), false},                  // the same once more
        {cache, false},                                      // not strictly inside
        {cache + QStringLiteral("/sub/../thumbs"), false},   // ".." is never accepted
        {cache + QStringLiteral("/docs"), false},            // a link
        {cache + QStringLiteral("/docs/letter.txt"), false}, // through a link
        {home + QStringLiteral("/Documents"), false},        // outside the cache folder
        {home, false},
        {QStringLiteral("/"), false},
        {QStringLiteral("relative/thumbs"), false},
        {cache + QStringLiteral("/missing"), false},
        {temporary + QStringLiteral("/work"), false}, // cleaned anyway
    };
    for (const auto& c : cases)
        QVERIFY2(manager.addCachePath(c.path) == c.accepted, qPrintable(c.path));

    QCOMPARE(manager.cachePaths(), QStringList({thumbs}));
    // Stored relative to the home folder, after the entries that were there.
    QCOMPARE(readAll(registryFile),
             QByteArray(R"(["/","/Documents","/.cache/Korvane/../../Documents","/.cache/Korvane/thumbs"])"));
}

void TestCacheManager::sizeAndClean()
{
    auto& manager = am::CacheManager::shared();
    const QString thumbs = cache + QStringLiteral("/thumbs");
    writeBytes(thumbs + QStringLiteral("/a.png"), 100);
    writeBytes(thumbs + QStringLiteral("/deep/b.png"), 50);
    // Links inside the registered folder, to a file and a folder outside it.
    writeBytes(home + QStringLiteral("/keep.txt"), 7000);
    writeBytes(home + QStringLiteral("/keepdir/inner.txt"), 9000);
    QVERIFY(QFile::link(home + QStringLiteral("/keep.txt"), thumbs + QStringLiteral("/to-file")));
    QVERIFY(QFile::link(home + QStringLiteral("/keepdir"), thumbs + QStringLiteral("/to-folder")));
    // Loose files of the cache folder: a cache file, and line control's play list (data).
    writeBytes(cache + QStringLiteral("/loose.bin"), 10);
    writeBytes(cache + QStringLiteral("/line_control_playlist.json"), 3);
    writeBytes(cache + QStringLiteral("/line_control_playlist.json.unreadable.1"), 2); // a damaged copy kept aside
    writeBytes(cache + QStringLiteral("/sub/kept.bin"), 4); // folders of the cache folder stay
    const QString temporary = am::CacheManager::temporaryPath();
    writeBytes(temporary + QStringLiteral("/work/part.tmp"), 20);
    // Something of another program in the system's temporary folder.
    writeBytes(sandbox.filePath(QStringLiteral("tmp/other-program.tmp")), 30);

    int cleanerRuns = 0;
    bool cleanerOnMain = true;
    manager.addCacheCleaner([&] {
        ++cleanerRuns;
        cleanerOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    manager.addCacheCalculator([](std::function<void(quint64)> report) {
        QThread* worker = QThread::create([report] {
            report(1000);
            report(1000); // a second report is not counted
        });
        QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start();
    });

    const quint64 expected = 10 + am::size(thumbs) + am::size(temporary) + 1000;
    QVERIFY(am::size(thumbs) < 7000); // the links count as links
    QCOMPARE(fetchSize(), expected);

    cleanAndWait();
    QCOMPARE(cleanerRuns, 1);
    QVERIFY(!cleanerOnMain);
    QVERIFY(!QFileInfo::exists(thumbs));
    QVERIFY(!QFileInfo::exists(cache + QStringLiteral("/loose.bin")));
    QVERIFY(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(QFileInfo(temporary).isDir());
    // What is not the application's disposable data is all still there.
    QCOMPARE(readAll(cache + QStringLiteral("/line_control_playlist.json")).size(), 3);
    QCOMPARE(readAll(cache + QStringLiteral("/line_control_playlist.json.unreadable.1")).size(), 2);
    QVERIFY(QFileInfo::exists(cache + QStringLiteral("/sub/kept.bin")));
    QCOMPARE(readAll(home + QStringLiteral("/keep.txt")).size(), 7000);
    QCOMPARE(readAll(home + QStringLiteral("/keepdir/inner.txt")).size(), 9000);
    QCOMPARE(readAll(home + QStringLiteral("/Documents/letter.txt")).size(), 5);
    QVERIFY(QFileInfo::exists(sandbox.filePath(QStringLiteral("tmp/other-program.tmp"))));
    QVERIFY(QFileInfo::exists(registryFile));

    // Still registered, now measured as nothing.
    QCOMPARE(manager.cachePaths(), QStringList()); // gone from disk: nothing owned to name
    QVERIFY(readAll(registryFile).contains("/.cache/Korvane/thumbs"));
    QCOMPARE(fetchSize(), quint64(1000));
}

void TestCacheManager::swappedForLinkIsNotFollowed()
{
    // A registered folder later replaced by a link to a folder outside: the link is left,
    // and so is everything it points to.
    auto& manager = am::CacheManager::shared();
    const QString swap = cache + QStringLiteral("/swap");
    QVERIFY(QDir().mkpath(swap));
    QVERIFY(manager.addCachePath(swap));
    QVERIFY(QDir(swap).removeRecursively());
    writeBytes(home + QStringLiteral("/precious/photo.jpg"), 64);
    QVERIFY(QFile::link(home + QStringLiteral("/precious"), swap));
    cleanAndWait();
    QCOMPARE(readAll(home + QStringLiteral("/precious/photo.jpg")).size(), 64);
    QVERIFY(QFileInfo(swap).isSymLink());
    QVERIFY(QFileInfo::exists(home));
}

void TestCacheManager::registryThatCannotBeSavedRegistersNothing()
{
    auto& manager = am::CacheManager::shared();
    const QStringList registered = manager.cachePaths();
    const QByteArray before = readAll(registryFile);
    QVERIFY(!before.isEmpty());
    for (const bool readOnly : {false, true}) {
        const QString folder =
            cache + (readOnly ? QStringLiteral("/locked-out") : QStringLiteral("/too-big"));
        QVERIFY(QDir().mkpath(folder));
        bool accepted = true;
        {
            DiskFault fault(readOnly, QFileInfo(registryFile).path(), 8);
            accepted = manager.addCachePath(folder);
        }
        QVERIFY2(!accepted, readOnly ? "read-only" : "full");
        QCOMPARE(readAll(registryFile), before);
        QCOMPARE(manager.cachePaths(), registered);
    }
}

QTEST_GUILESS_MAIN(TestCacheManager)
#include "tst_cachemanager.moc"
