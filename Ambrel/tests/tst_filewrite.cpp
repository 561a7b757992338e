/*
 * Writes files under failing conditions and checks that the file ends up either fully replaced or
 * exactly as it was, with nothing left beside it. The failures are a full disk, a read-only
 * folder, a sync that reports an error, and a refusal from the caller just before the replacement.
 * The other test covers success: missing folders are made and the earlier permissions are kept
 * unless others are given.
 */
#include "Ambrel/FileWrite.h"

#include <AmbrelTestSupport/DiskFaults.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

class TestFileWrite : public QObject {
    Q_OBJECT

private slots:
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void writeReplacesAndMakesFolders();
    void refusalBeforeReplaceKeepsTheEarlierFile();
};

// The marker text keeps a missing file apart from an empty one, which matters where a test expects
// empty content.
static QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestFileWrite::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("syncFails");
    // Below the 16 KB a write keeps in its buffer the failure shows only at the flush.
    QTest::newRow("full disk, small") << false << 100 << 0 << false;
    QTest::newRow("full disk, one page free") << false << 8000 << 4096 << false;
    // 40000 bytes do not fit the 16 KB buffer, so here the failure already appears while writing,
    // not only at the flush.
    QTest::newRow("full disk, large") << false << 40000 << 4096 << false;
    QTest::newRow("read-only folder, small") << true << 100 << 0 << false;
    QTest::newRow("read-only folder, large") << true << 40000 << 0 << false;
    // Storage that reports a fault only when the data is synced (a network file system, a
    // quota): every write succeeds, the sync fails.
    QTest::newRow("sync fails") << false << 100 << 0 << true;
}

// A disk that fails every sync with an input/output error.
static int failingSync(int)
{
    errno = EIO;
    return -1;
}

void TestFileWrite::failedWriteKeepsTheEarlierFile()
{
    QFETCH(bool, readOnly);
    QFETCH(int, size);
    QFETCH(int, room);
    QFETCH(bool, syncFails);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    const QByteArray earlier("the earlier content\n");
    QVERIFY(am::writeFile(path, earlier));
    QCOMPARE(bytesOf(path), earlier);

    am::FileWriteResult written;
    if (syncFails) {
        // The replacement stays active until it is set again. It is cleared right after the write
        // because a failed check below would leave the function and carry it into later tests.
        am::detail::setSyncToDiskForTests(&failingSync);
        written = am::writeFile(path, QByteArray(size, 'x'));
        am::detail::setSyncToDiskForTests(nullptr);
    } else {
        // Limited to this block, so the checks that follow read the folder without the fault.
        DiskFault fault(readOnly, dir.path(), rlim_t(room));
        written = am::writeFile(path, QByteArray(size, 'x'));
    }
    QVERIFY(!written);
    QVERIFY(!written.ok);
    QVERIFY2(!written.error.isEmpty(), "the reason reaches the caller");
    if (syncFails) {
        // Compared with the system's own text for the code, since the wording differs between
        // platforms.
        QCOMPARE(written.error, QString::fromLocal8Bit(std::strerror(EIO)));
        QCOMPARE(written.code, EIO);
    }
    QCOMPARE(bytesOf(path), earlier);
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.txt")});
}

void TestFileWrite::writeReplacesAndMakesFolders()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/data.txt"));
    QVERIFY(am::writeFile(path, "one"));
    // Narrowed to the owner, so rights carried over from this file can be told from the usual
    // defaults for a new one.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(am::writeFile(path, QByteArray(40000, 'y')));
    QCOMPARE(bytesOf(path), QByteArray(40000, 'y'));
    // The earlier file's rights are kept unless others are asked for.
    const QFileDevice::Permissions notForThisUser = ~QFileDevice::Permissions(0x0700);
    // QFile::permissions() also reports the current user's rights in bits of their own. They are
    // masked out so that only the owner, group and other bits are compared.
    QCOMPARE(QFile::permissions(path) & notForThisUser, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    am::FileWriteOptions options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    QVERIFY(am::writeFile(path, "", options));
    QCOMPARE(bytesOf(path), QByteArray());
    QCOMPARE(QFile::permissions(path) & QFileDevice::ReadOther, QFileDevice::ReadOther);

    // Starts from the defaults again, so the permissions asked for above play no part in the
    // missing folder case.
    options = {};
    options.makeFolder = false;
    const am::FileWriteResult missing =
        am::writeFile(dir.filePath(QStringLiteral("c/data.txt")), "x", options);
    QVERIFY(!missing);
    QVERIFY(!missing.error.isEmpty());
}

void TestFileWrite::refusalBeforeReplaceKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.txt"));
    QVERIFY(am::writeFile(path, "earlier"));
    am::FileWriteOptions options;
    bool asked = false;
    // Called before the earlier file is replaced. The text it returns stops the write and reaches
    // the caller as the error.
    options.beforeReplace = [&] {
        asked = true;
        return QStringLiteral("not now");
    };
    const am::FileWriteResult written = am::writeFile(path, "later", options);
    QVERIFY(asked);
    QVERIFY(!written);
    QCOMPARE(written.error, QStringLiteral("not now"));
    QCOMPARE(bytesOf(path), QByteArray("earlier"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.txt")});
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
