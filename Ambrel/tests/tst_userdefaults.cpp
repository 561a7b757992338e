/*
 * Tests the settings store and what is built on it: the property list format, typed wrappers with
 * defaults, and the check for a new program version. A setValue() changes the value in memory and
 * writes the file before it returns; reload() or a second store on the same path shows what really
 * reached the disk. Writers take a lock file beside the settings, so threads and processes can
 * share one file. When a write fails, memory keeps the change and the next successful write
 * carries it along. The program can also start itself as a child that only writes keys.
 */
#include "Ambrel/FileLock.h"
#include "Ambrel/PropertyList.h"
#include "Ambrel/UserDefaults.h"
#include "Ambrel/VersionControl.h"

#include <AmbrelTestSupport/DiskFaults.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

class TestUserDefaults : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so each starts with an
    // empty folder.
    void init();

    void valueKeepsItsTypeAcrossRestart_data();
    void valueKeepsItsTypeAcrossRestart();
    void registeredDefaultsAreFallbacksNeverWritten();
    void invalidValueRemovesAndUnsupportedIsRefused();
    void unreadableFileIsKept();
    void fileIsPrivateAfterEveryWrite();
    void standardStoreLivesInConfigFolder();
    void concurrentWritersLoseNothing();
    void writersInTwoProcessesLoseNothing();
    void writerThatCannotHaveTheLockFails();
    void failedWriteKeepsTheFileAndIsToldOnce_data();
    void failedWriteKeepsTheFileAndIsToldOnce();
    void entryThatCannotBeWrittenBackIsLeftOut();

    void userDefaultReadsOnlyUsableValues_data();
    void userDefaultReadsOnlyUsableValues();
    void userDefaultAbsentRemovesKey();
    void userDefaultInitialValueWritesNothing();

    void versionControlSeesNewVersionOnce_data();
    void versionControlSeesNewVersionOnce();

    void propertyListRejectsBadDocuments_data();
    void propertyListRejectsBadDocuments();

private:
    // Replacing the pointer in init() deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestUserDefaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUserDefaults::valueKeepsItsTypeAcrossRestart_data()
{
    QTest::addColumn<QVariant>("stored");
    // The type expected after reading back. It can differ from the stored one, because the file
    // knows fewer types than QVariant.
    QTest::addColumn<int>("readType");
    QTest::addColumn<QVariant>("read");
    const QDateTime when(QDate(2024, 2, 29), QTime(8, 0, 0, 250), Qt::UTC);
    // The file has one kind of integer, so an int comes back as a 64-bit one.
    QTest::newRow("int") << QVariant(42) << int(QMetaType::LongLong) << QVariant(qlonglong(42));
    QTest::newRow("negative 64-bit") << QVariant(qlonglong(-9000000000LL)) << int(QMetaType::LongLong)
                                     << QVariant(qlonglong(-9000000000LL));
    // 18446744073709551615 does not fit a signed 64-bit integer, so this value has to come back as
    // unsigned.
    QTest::newRow("max unsigned") << QVariant(qulonglong(~0ULL)) << int(QMetaType::ULongLong)
                                  << QVariant(qulonglong(~0ULL));
    // 0.1 has no exact binary form, so the file must hold enough digits to give back the very same
    // double.
    QTest::newRow("double") << QVariant(0.1) << int(QMetaType::Double) << QVariant(0.1);
    QTest::newRow("bool") << QVariant(true) << int(QMetaType::Bool) << QVariant(true);
    // Taken as a number, this would lose its leading zero.
    QTest::newRow("digits text stays text")
        << QVariant(QStringLiteral("0123")) << int(QMetaType::QString) << QVariant(QStringLiteral("0123"));
    QTest::newRow("text with markup")
        << QVariant(QStringLiteral("<a>&amp; \"x\"</a>\n\t")) << int(QMetaType::QString)
        << QVariant(QStringLiteral("<a>&amp; \"x\"</a>\n\t"));
    // XML readers turn a plain CR, or CR LF, into LF, so carriage returns survive only if they are
    // written as character references.
    QTest::newRow("carriage return") << QVariant(u"a\r\nb\r"_qs) << int(QMetaType::QString)
                                     << QVariant(u"a\r\nb\r"_qs);
    // Text made of white space alone must not be dropped as if it were layout between elements.
    QTest::newRow("only spaces") << QVariant(u"  "_qs) << int(QMetaType::QString) << QVariant(u"  "_qs);
    // One character outside the 16-bit range, held in QString as a surrogate pair that must stay
    // together.
    QTest::newRow("beyond the BMP") << QVariant(u"\U0001F600"_qs) << int(QMetaType::QString)
                                    << QVariant(u"\U0001F600"_qs);
    QTest::newRow("empty text") << QVariant(QString(u""_qs)) << int(QMetaType::QString)
                                << QVariant(QString(u""_qs));
    // The length is given because the data begins with a NUL byte, where a C string would end.
    QTest::newRow("bytes") << QVariant(QByteArray("\0\xff\x01", 3)) << int(QMetaType::QByteArray)
                           << QVariant(QByteArray("\0\xff\x01", 3));
    QTest::newRow("date with ms") << QVariant(when) << int(QMetaType::QDateTime) << QVariant(when);
    // The file does not tell a list of texts from any other list, so it comes back as
    // QVariantList. The order b, a shows that nothing is sorted.
    QTest::newRow("string list") << QVariant(QStringList{u"b"_qs, u"a"_qs}) << int(QMetaType::QVariantList)
                                 << QVariant(QVariantList{u"b"_qs, u"a"_qs});
    QTest::newRow("nested map")
        << QVariant(QVariantMap{{u"n"_qs, qlonglong(1)}, {u"l"_qs, QVariantList{true, 2.5}}})
        << int(QMetaType::QVariantMap)
        << QVariant(QVariantMap{{u"n"_qs, qlonglong(1)}, {u"l"_qs, QVariantList{true, 2.5}}});
}

void TestUserDefaults::valueKeepsItsTypeAcrossRestart()
{
    QFETCH(QVariant, stored);
    QFETCH(int, readType);
    QFETCH(QVariant, read);

    {
        am::UserDefaults store(path(u"a.plist"_qs));
        store.setValue(u"key"_qs, stored);
        // No sync(): the change is on disk when setValue returns.
        QVERIFY(QFile::copy(path(u"a.plist"_qs), path(u"b.plist"_qs)));
    }
    // The copy is a store nobody in this process has seen: it must come from disk.
    am::UserDefaults restarted(path(u"b.plist"_qs));
    const QVariant v = restarted.value(u"key"_qs);
    // The type is checked on its own because QVariant compares numbers across types: an int 42
    // equals a 64-bit 42.
    QCOMPARE(v.metaType().id(), readType);
    QCOMPARE(v, read);

    // Reloading the same store from its file gives the same.
    restarted.setValue(u"other"_qs, 1);
    restarted.reload();
    QCOMPARE(restarted.value(u"key"_qs), read);
    QCOMPARE(restarted.value(u"other"_qs), QVariant(qlonglong(1)));
}

void TestUserDefaults::registeredDefaultsAreFallbacksNeverWritten()
{
    am::UserDefaults store(path(u"d.plist"_qs));
    store.registerDefaults({{u"volume"_qs, 5}, {u"name"_qs, u"x"_qs}});
    // Registering again replaces only the keys it names: volume turns from 5 to 7 and name keeps
    // "x".
    store.registerDefaults({{u"volume"_qs, 7}});
    QCOMPARE(store.value(u"volume"_qs), QVariant(7));
    QCOMPARE(store.value(u"name"_qs), QVariant(u"x"_qs));
    // contains() asks for set values only, so it is false although value() just answered 7.
    QVERIFY(!store.contains(u"volume"_qs));
    QVERIFY(!store.value(u"missing"_qs).isValid());

    store.setValue(u"volume"_qs, 9);
    QCOMPARE(store.value(u"volume"_qs), QVariant(qlonglong(9)));
    // Removing the set value uncovers the registered one again; it does not touch the
    // registration.
    store.remove(u"volume"_qs);
    QCOMPARE(store.value(u"volume"_qs), QVariant(7));
    store.sync();

    store.reload();
    QVERIFY(store.keys().isEmpty());
    QCOMPARE(store.value(u"volume"_qs), QVariant(7)); // registrations survive a reload in memory
    // Reads the file past the store, whose own answers would be mixed with the registered
    // defaults.
    const QVariantMap onDisk = am::PropertyList::fromFile(path(u"d.plist"_qs)).toMap();
    QVERIFY(onDisk.isEmpty());
}

void TestUserDefaults::invalidValueRemovesAndUnsupportedIsRefused()
{
    am::UserDefaults store(path(u"r.plist"_qs));
    QSignalSpy spy(&store, &am::UserDefaults::changed);
    store.setValue(u"k"_qs, u"v"_qs);
    QCOMPARE(spy.count(), 1);
    // An invalid QVariant means removal, and it counts as a change like any other.
    store.setValue(u"k"_qs, QVariant());
    QVERIFY(!store.contains(u"k"_qs));
    QCOMPARE(spy.count(), 2);
    store.remove(u"k"_qs); // nothing there: no change reported
    QCOMPARE(spy.count(), 2);

    store.setValue(u"k"_qs, 3);
    // A pointer to an object has no form in a property list. The call is refused and the old value
    // 3 stays, rather than being removed.
    store.setValue(u"k"_qs, QVariant::fromValue(static_cast<QObject*>(&store)));
    QCOMPARE(store.value(u"k"_qs), QVariant(qlonglong(3)));
    // A control character cannot be written to the file: refused, and the file stays readable.
    store.setValue(u"k"_qs, QStringList{u"ok"_qs, u"bad\x01"_qs});
    // The bad text sits inside a list, so the check must look into containers, and it refuses the
    // list as a whole.
    QCOMPARE(store.value(u"k"_qs), QVariant(qlonglong(3)));
    store.sync();
    store.reload();
    QCOMPARE(store.value(u"k"_qs), QVariant(qlonglong(3)));
}

void TestUserDefaults::unreadableFileIsKept()
{
    const QString file = path(u"broken.plist"_qs);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<plist><dict><key>a</key>"); // cut off
    }
    am::UserDefaults store(file);
    // Damaged content counts as no settings at all; no part of it is taken over.
    QVERIFY(store.keys().isEmpty());
    // Where it went is given once.
    QCOMPARE(store.takeKeptAside(), file + u".unreadable"_qs);
    // Taking the name clears it, so a caller can tell the user about it once.
    QCOMPARE(store.takeKeptAside(), QString());
    // This write makes a new file under the original name, while the damaged one stays under its
    // new name.
    store.setValue(u"b"_qs, 1);
    store.sync();
    QFile kept(file + u".unreadable"_qs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<plist><dict><key>a</key>"));
    // Shows that the new file is readable again after the damage.
    store.reload();
    QCOMPARE(store.value(u"b"_qs), QVariant(qlonglong(1)));

    // Damaged again: the first kept copy stays, the second goes beside it.
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("second damage");
    }
    am::UserDefaults again(file);
    QVERIFY(again.keys().isEmpty());
    // The plain ".unreadable" name is taken, so a number is added instead of overwriting the first
    // copy.
    QCOMPARE(again.takeKeptAside(), file + u".unreadable.1"_qs);
    // Closed and opened again so that reading starts at the beginning and sees what is on disk
    // now.
    kept.close();
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("<plist><dict><key>a</key>"));
    QFile second(file + u".unreadable.1"_qs);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("second damage"));
}

// The rights of a file as "ls" shows them in octal (0600), -1 when it is missing.
static int modeOf(const QString& path)
{
    // 07777 removes the file type from st_mode: 0100600 for a regular file becomes 0600.
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void TestUserDefaults::fileIsPrivateAfterEveryWrite()
{
    // A fresh account: neither the file nor its folder is there yet.
    const QString file = path(u"config/Korvane/UserDefaults.plist"_qs);
    am::UserDefaults store(file);
    QVERIFY(!QFileInfo::exists(QFileInfo(file).path())); // opening creates nothing
    // The first write has to create both missing folders as well as the file.
    store.setValue(u"LineControlPasswordDigest"_qs, u"0123456789abcdef0123456789abcdef"_qs);
    QCOMPARE(modeOf(file), 0600);

    // Made readable by everybody (an older version, a hand): the next write, a set or a
    // removal, makes it private again and keeps what it holds.
    for (const bool removal : {false, true}) {
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        // The first turn sets n and the second removes it. The order matters: removing a key that
        // is not there is no change and would not show that a removal writes.
        if (removal)
            store.remove(u"n"_qs);
        else
            store.setValue(u"n"_qs, 1);
        QCOMPARE(modeOf(file), 0600);
        // A new store on the same path shows that tightening the rights did not lose the earlier
        // entry.
        am::UserDefaults again(file);
        QCOMPARE(again.value(u"LineControlPasswordDigest"_qs).toString(),
                 u"0123456789abcdef0123456789abcdef"_qs);
        QCOMPARE(again.contains(u"n"_qs), !removal);
    }
    // No file is made by a store that never wrote.
    const QString untouched = path(u"untouched/UserDefaults.plist"_qs);
    am::UserDefaults reader(untouched);
    // sync() with nothing changed must not create an empty file.
    reader.sync();
    QCOMPARE(modeOf(untouched), -1);
}

void TestUserDefaults::standardStoreLivesInConfigFolder()
{
    const QString file = am::UserDefaults::defaultFileName();
    QVERIFY2(file.endsWith(u"/Korvane/UserDefaults.plist"_qs), qPrintable(file));
    QCOMPARE(am::UserDefaults::standard().fileName(), file);
    // Compares addresses: both calls must return the same object, not two stores on one file.
    QCOMPARE(&am::UserDefaults::standard(), &am::UserDefaults::standard());
}

void TestUserDefaults::concurrentWritersLoseNothing()
{
    // Declared before the threads, so it outlives them on return.
    am::UserDefaults store(path(u"t.plist"_qs));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, because the loop variable changes before the thread may have
        // started.
        threads.emplace_back(QThread::create([&store, t] {
            for (int i = 0; i < 100; ++i) {
                store.setValue(QStringLiteral("t%1/%2").arg(t).arg(i), i);
                (void)store.value(QStringLiteral("t%1/%2").arg((t + 1) % 4).arg(i));
            }
        }));
        threads.back()->start();
    }
    // All writers must be done before the keys are counted.
    for (auto& th : threads)
        QVERIFY(th->wait(30000));
    store.sync();
    store.reload();
    // 4 threads with 100 keys each. Counting after the reload means that each of the 400 keys is
    // in the file, not only in memory.
    QCOMPARE(store.keys().size(), 400);
    QCOMPARE(store.value(u"t3/99"_qs), QVariant(qlonglong(99)));
}

// Run as a child by writersInTwoProcessesLoseNothing: sets `count` keys "<prefix>/<n>" in
// the file, one write each. The exit status says whether every write was reported done.
static int writeKeysAsChild(const QString& file, const QString& prefix, int count)
{
    am::UserDefaults store(file);
    // In the loop the write stands before &&, so it is carried out even after an earlier one has
    // failed, and one failure still decides the exit status.
    bool allWritten = true;
    for (int i = 0; i < count; ++i)
        allWritten = store.setValue(QStringLiteral("%1/%2").arg(prefix).arg(i), i) && allWritten;
    return allWritten ? 0 : 1;
}

void TestUserDefaults::writersInTwoProcessesLoseNothing()
{
    // Two programs writing one settings file at the same time: each write reads the file
    // again when the other has changed it, so both sets of keys end up in it.
    const QString file = path(u"config/UserDefaults.plist"_qs);
    // Both processes are started before either is waited for, so that their writes overlap.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString prefix : {u"a"_qs, u"b"_qs}) {
        writers.push_back(std::make_unique<QProcess>());
        // Passes the children's output on to the test's own, where a failure can be read.
        writers.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this very program again. With the four arguments, main() sees five entries and
        // writes keys instead of running tests.
        writers.back()->start(QCoreApplication::applicationFilePath(),
                              {u"--write-keys"_qs, file, prefix, QString::number(300)});
    }
    for (auto& writer : writers) {
        QVERIFY(writer->waitForFinished(120000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
    am::UserDefaults store(file);
    // 2 writers with 300 keys each. Had one overwritten the file from its own memory alone, keys
    // of the other would be missing.
    QCOMPARE(store.keys().size(), 600);
    QCOMPARE(store.value(u"a/299"_qs), QVariant(qlonglong(299)));
    QCOMPARE(store.value(u"b/0"_qs), QVariant(qlonglong(0)));
}

void TestUserDefaults::writerThatCannotHaveTheLockFails()
{
    const QString file = path(u"UserDefaults.plist"_qs);
    am::UserDefaults store(file);
    QVERIFY(store.setValue(u"language"_qs, u"de"_qs));
    QSignalSpy told(&store, &am::UserDefaults::writeFailed);
    {
        // Another writer that does not let go (a program that hangs while it writes).
        am::FileLock other(file + u".lock"_qs);
        // The settings file's name plus ".lock" is the lock a store takes to write. It also keeps
        // out a store in the same process, so no second program is needed here.
        QVERIFY(other.lock());
        QString reason;
        // setValue() gives up and returns false instead of waiting for good, and fills in the
        // reason.
        QVERIFY(!store.setValue(u"language"_qs, u"fr"_qs, &reason));
        QVERIFY2(reason.contains(u"lock"_qs), qPrintable(reason));
        QCOMPARE(told.count(), 1);
        QCOMPARE(store.value(u"language"_qs), QVariant(u"fr"_qs)); // kept for this session
        // A second store reads "de": the file is unchanged, and it can be read while someone else
        // holds the lock.
        QCOMPARE(am::UserDefaults(file).value(u"language"_qs), QVariant(u"de"_qs));
    }
    // Once it has let go, the next write takes the change along.
    QVERIFY(store.setValue(u"n"_qs, 1));
    // This write set only n, yet "fr" is in the file: the change that failed before was kept as
    // pending.
    QCOMPARE(am::UserDefaults(file).value(u"language"_qs), QVariant(u"fr"_qs));
}

void TestUserDefaults::failedWriteKeepsTheFileAndIsToldOnce_data()
{
    // The faults act at different points: one lets files be made but not filled, the other does
    // not let them be made in the folder.
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk") << false;
    QTest::newRow("read-only folder") << true;
}

void TestUserDefaults::failedWriteKeepsTheFileAndIsToldOnce()
{
    QFETCH(bool, readOnly);
    const QString file = path(u"config/UserDefaults.plist"_qs);
    QByteArray before;
    {
        am::UserDefaults first(file);
        QVERIFY(first.setValue(u"language"_qs, u"de"_qs));
        QVERIFY(first.setValue(u"names"_qs, QStringList{u"Hall"_qs, u"Foyer"_qs}));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The exact bytes are kept, since a failed write must leave the file as it was and not
        // merely readable.
        before = f.readAll();
    }
    // Opens the file anew on each call. The text "<missing>" keeps a lost file apart from an empty
    // one.
    const auto onDisk = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    am::UserDefaults store(file);
    QSignalSpy told(&store, &am::UserDefaults::writeFailed);
    // The fault lasts as long as the returned object lives, so the braces around its use decide
    // which writes fail.
    const auto fault = [&] { return std::make_unique<DiskFault>(readOnly, QFileInfo(file).path(), 16); };
    {
        auto broken = fault();
        QVERIFY(!store.setValue(u"timer"_qs, u"07:00-19:00"_qs));
        // The second failure in a row: it returns false as well but emits no further signal, as
        // the count of 1 below shows.
        QVERIFY(!store.remove(u"language"_qs));
    }
    QCOMPARE(onDisk(), before);
    // Told once, with the reason, as facts a screen words later: the file and the system's
    // error number; the session goes on with what it set.
    QCOMPARE(told.count(), 1);
    // The signal's argument is a struct, so a receiver gets file name, error number and reason
    // together.
    const auto failure = told.at(0).at(0).value<am::SettingsWriteFailure>();
    QVERIFY(!failure.reason.isEmpty());
    QCOMPARE(failure.fileName, file);
    // A folder without write permission gives EACCES. The full-disk row reports EFBIG, a file that
    // has grown too large.
    QVERIFY2(readOnly ? failure.code == EACCES : failure.code == EFBIG,
             qPrintable(QString::number(failure.code)));
    QCOMPARE(store.value(u"timer"_qs), QVariant(u"07:00-19:00"_qs));
    // The removal holds in memory too, although the file still has the key at this point.
    QVERIFY(!store.contains(u"language"_qs));

    // The failure does not outlive its write: the next one succeeds, takes the earlier
    // changes along and tells nothing.
    QVERIFY(store.setValue(u"n"_qs, 1));
    QCOMPARE(told.count(), 1);
    am::UserDefaults restarted(file);
    QCOMPARE(restarted.value(u"timer"_qs), QVariant(u"07:00-19:00"_qs));
    QVERIFY(!restarted.contains(u"language"_qs));
    // An entry untouched by the failed writes is still there, and comes back as a general list.
    QCOMPARE(restarted.value(u"names"_qs), QVariant(QVariantList{u"Hall"_qs, u"Foyer"_qs}));

    // A new failure is told again; reload() reads the file, as a restart does, so a lost
    // change does not show as kept.
    const QByteArray written = onDisk();
    {
        auto broken = fault();
        QVERIFY(!store.setValue(u"n"_qs, 2));
    }
    // The successful write in between ended the first failure, so this one is new and the count
    // goes from 1 to 2.
    QCOMPARE(told.count(), 2);
    QCOMPARE(onDisk(), written);
    store.reload();
    // In memory n was 2, but the file still says 1. reload() drops the unwritten change.
    QCOMPARE(store.value(u"n"_qs), QVariant(qlonglong(1)));
}

void TestUserDefaults::entryThatCannotBeWrittenBackIsLeftOut()
{
    // A key holding NUL characters (found by fuzzing): no file can hold it again, so it is
    // never taken in. The XML reader refuses the NUL bytes, so the file is kept aside like
    // any damaged one; whatever is read can always be written back (the fuzz target checks
    // that for every input).
    const QString file = path(u"nul.plist"_qs);
    // The literal holds three NUL characters in the middle of the first key, followed by an
    // ordinary entry.
    static const char document[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                   "<key>CloudServe\0\0\0ount</key><string>x</string>"
                                   "<key>language</key><string>fr</string></dict></plist>\n";
    // Takes the size from the array, less the closing NUL. Measuring it as a C string would stop
    // at the first NUL inside the key.
    const QByteArray bytes(document, sizeof(document) - 1);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Holds no value when the XML reader refuses the document. Either answer is accepted below,
    // and the store on the same bytes must agree with it.
    const std::optional<QVariantMap> read = am::UserDefaults::fromFileBytes(bytes);
    am::UserDefaults store(file);
    if (read) {
        // A reader that takes the NUL bytes: the one entry is left out.
        QCOMPARE(read->keys(), QStringList{u"language"_qs});
        QCOMPARE(store.keys(), QStringList{u"language"_qs});
    } else {
        QVERIFY(store.keys().isEmpty());
        QFile kept(file + u".unreadable"_qs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }
    // Later changes reach the file.
    QVERIFY(store.setValue(u"timer"_qs, u"x"_qs));
    am::UserDefaults restarted(file);
    QCOMPARE(restarted.value(u"timer"_qs), QVariant(u"x"_qs));
    // Joins all keys into one text, so a single search finds a NUL in whichever key has it.
    QVERIFY(!restarted.keys().join(QString()).contains(QChar(0)));
}

void TestUserDefaults::userDefaultReadsOnlyUsableValues_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("asType");
    QTest::addColumn<QVariant>("expected"); // invalid: the wrapper's default
    // Text and numbers are not converted into each other, in either direction.
    QTest::newRow("number as text -> default") << QVariant(5) << u"QString"_qs << QVariant();
    QTest::newRow("text as int -> default") << QVariant(u"5"_qs) << u"int"_qs << QVariant();
    QTest::newRow("int as int") << QVariant(5) << u"int"_qs << QVariant(5);
    QTest::newRow("int as double") << QVariant(5) << u"double"_qs << QVariant(5.0);
    // 4.0 is exactly an int; 3.5 in the next row would have to be rounded, so it is refused.
    QTest::newRow("whole double as int") << QVariant(4.0) << u"int"_qs << QVariant(4);
    QTest::newRow("fraction as int -> default") << QVariant(3.5) << u"int"_qs << QVariant();
    // 2 to the 40th is 1099511627776, above the largest int, 2147483647. Cutting it down would
    // give 0.
    QTest::newRow("too big for int -> default") << QVariant(qlonglong(1) << 40) << u"int"_qs << QVariant();
    // A number stands for a bool only when nothing is lost: 1 is true, but 2 is not taken as true.
    QTest::newRow("1 as bool") << QVariant(1) << u"bool"_qs << QVariant(true);
    QTest::newRow("2 as bool -> default") << QVariant(2) << u"bool"_qs << QVariant();
    QTest::newRow("bool as int") << QVariant(true) << u"int"_qs << QVariant(1);
    // Converted without a check, -1 would become 4294967295.
    QTest::newRow("negative as unsigned -> default") << QVariant(-1) << u"uint"_qs << QVariant();
    QTest::newRow("text list") << QVariant(QStringList{u"a"_qs}) << u"QStringList"_qs
                               << QVariant(QStringList{u"a"_qs});
    // One entry that is no text makes the whole list unusable; it is neither converted nor
    // skipped.
    QTest::newRow("mixed list as text list -> default")
        << QVariant(QVariantList{u"a"_qs, 1}) << u"QStringList"_qs << QVariant();
}

namespace {
// Reads the key through a typed wrapper and gives an invalid QVariant when the answer is absent or
// equals the fallback. A row can then say "default" without knowing the fallback of each type.
template <typename T> QVariant readAs(am::UserDefaults& store, const std::optional<T>& fallback)
{
    am::UserDefault<T> wrapper(u"key"_qs, fallback, store);
    const std::optional<T> v = wrapper.get();
    if (!v)
        return {};
    // This works only while no row stores a fallback value, which is why odd ones such as -77 are
    // passed in.
    if (fallback && *v == *fallback)
        return {};
    return QVariant::fromValue(*v);
}
} // namespace

void TestUserDefaults::userDefaultReadsOnlyUsableValues()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, asType);
    QFETCH(QVariant, expected);

    am::UserDefaults store(path(u"u.plist"_qs));
    store.setValue(u"key"_qs, stored);
    store.sync();
    store.reload(); // read what a restart reads
    // bool is read without a fallback: either of its two values could be a real result, so neither
    // could mark the default.
    QVariant got;
    if (asType == u"QString")
        got = readAs<QString>(store, u"fallback"_qs);
    else if (asType == u"int")
        got = readAs<int>(store, -77);
    else if (asType == u"uint")
        got = readAs<uint>(store, 77u);
    else if (asType == u"double")
        got = readAs<double>(store, -77.0);
    else if (asType == u"bool")
        got = readAs<bool>(store, std::nullopt);
    else if (asType == u"QStringList")
        got = readAs<QStringList>(store, QStringList{u"fallback"_qs});
    QCOMPARE(got, expected);
    QVERIFY(store.contains(u"key"_qs)); // a value of another type is left in place
}

void TestUserDefaults::userDefaultAbsentRemovesKey()
{
    am::UserDefaults store(path(u"x.plist"_qs));
    // Has no default of its own, so an unset key reads as absent.
    am::UserDefault<QString> account(u"user_account"_qs, std::nullopt, store);
    QCOMPARE(account.get(), std::nullopt);
    account.set(u"anna"_qs);
    QCOMPARE(account.wrappedValue(), std::optional<QString>(u"anna"_qs));
    QCOMPARE(store.value(u"user_account"_qs), QVariant(u"anna"_qs));
    // Setting no value removes the key from the store instead of writing an empty text.
    account.set(std::nullopt);
    QVERIFY(!store.contains(u"user_account"_qs));
    QCOMPARE(account.get(), std::nullopt);

    // A registered default of the store is what the platform store answers, so it counts.
    store.registerDefaults({{u"user_account"_qs, u"guest"_qs}});
    // The key is not set, so the registered default answers through the wrapper, which said absent
    // before.
    QCOMPARE(account.get(), std::optional<QString>(u"guest"_qs));
}

void TestUserDefaults::userDefaultInitialValueWritesNothing()
{
    am::UserDefaults store(path(u"i.plist"_qs));
    am::UserDefault<int> count(u"count"_qs, 3, store);
    QCOMPARE(count.get(), std::optional<int>(3));
    // The default of 3 comes from the wrapper alone; neither creating it nor reading through it
    // sets the key.
    QVERIFY(store.keys().isEmpty());
    count.set(8);
    // The int is widened as soon as it is set, so its type is the same before and after a restart.
    QCOMPARE(store.value(u"count"_qs).metaType().id(), int(QMetaType::LongLong));
    QCOMPARE(count.get(), std::optional<int>(8));
}

void TestUserDefaults::versionControlSeesNewVersionOnce_data()
{
    // Successive runs of the program: the version each one has, and what it must see.
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QList<bool>>("isNew");
    QTest::addColumn<QStringList>("old"); // "-" for absent
    // Run 1 has nothing stored and is new. Run 2 finds 1.0 and is not. Run 3 has 1.1 against 1.0
    // and is new, and run 4 finds 1.1 again.
    QTest::newRow("first run, same again, update")
        << QStringList{u"1.0"_qs, u"1.0"_qs, u"1.1"_qs, u"1.1"_qs} << QList<bool>{true, false, true, false}
        << QStringList{u"-"_qs, u"1.0"_qs, u"1.0"_qs, u"1.1"_qs};
    // An empty version is still a version: the first run stores it, so the second finds it and is
    // not new.
    QTest::newRow("no version in the build")
        << QStringList{QString(u""_qs), QString(u""_qs)} << QList<bool>{true, false}
        << QStringList{u"-"_qs, QString(u""_qs)};
    // New means different from the stored version, not higher.
    QTest::newRow("downgrade counts as new")
        << QStringList{u"2.0"_qs, u"1.9"_qs} << QList<bool>{true, true} << QStringList{u"-"_qs, u"2.0"_qs};
}

void TestUserDefaults::versionControlSeesNewVersionOnce()
{
    QFETCH(QStringList, versions);
    QFETCH(QList<bool>, isNew);
    QFETCH(QStringList, old);

    am::UserDefaults store(path(u"v.plist"_qs));
    for (int run = 0; run < versions.size(); ++run) {
        store.sync();
        store.reload(); // a restart reads what the previous run left
        // The constructor does the work: it reads the stored version as the old one, compares, and
        // stores the current one. The answers stay fixed for this run even though the store has
        // already moved on.
        const am::VersionControl vc(store, versions[run]);
        QCOMPARE(vc.isNewVersion(), isNew[run]);
        QCOMPARE(vc.oldVersion().value_or(u"-"_qs), old[run]);
        QCOMPARE(vc.appVersion(), std::optional<QString>(versions[run]));
        // Stored even before any callback runs, so a run that never asks still counts as having
        // seen its version.
        QCOMPARE(store.value(u"app_current_version"_qs), QVariant(versions[run]));

        int calls = 0;
        // Gets the version of the run before, absent on the first one, and the current version.
        const auto count = [&](std::optional<QString> previous, QString current) {
            ++calls;
            QCOMPARE(previous.value_or(u"-"_qs), old[run]);
            QCOMPARE(current, versions[run]);
        };
        vc.executeOnUpdated(count);
        vc.executeOnUpdated(count); // every call in a new version's run calls back
        QCOMPARE(calls, isNew[run] ? 2 : 0);
    }
}

void TestUserDefaults::propertyListRejectsBadDocuments_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << false;
    // The one accepted document: a single value inside plist, with each key followed by its value.
    // The other rows each break one of these rules or cut the text off.
    QTest::newRow("dict") << QByteArray("<plist><dict><key>a</key><integer>1</integer></dict></plist>")
                          << true;
    QTest::newRow("key without value") << QByteArray("<plist><dict><key>a</key></dict></plist>") << false;
    QTest::newRow("value without key")
        << QByteArray("<plist><dict><string>a</string></dict></plist>") << false;
    // The digits must make up the whole text; stopping at the x and taking 1 would hide the
    // damage.
    QTest::newRow("bad integer") << QByteArray("<plist><integer>1x</integer></plist>") << false;
    QTest::newRow("bad base64") << QByteArray("<plist><data>@@@</data></plist>") << false;
    QTest::newRow("unknown element") << QByteArray("<plist><color/></plist>") << false;
    QTest::newRow("two roots") << QByteArray("<plist><true/><false/></plist>") << false;
    QTest::newRow("truncated") << QByteArray("<plist><array><string>a</string>") << false;
    // 5000 open arrays, none of them closed. The reader must end with an error however deep the
    // input goes, and not use up the stack.
    QTest::newRow("deep nesting") << QByteArray("<plist>") + QByteArray("<array>").repeated(5000) << false;
}

void TestUserDefaults::propertyListRejectsBadDocuments()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    QString error;
    const QVariant v = am::PropertyList::fromXml(xml, &error);
    QCOMPARE(v.isValid(), valid);
    // The message is empty exactly when the value is valid, so a caller may test either.
    QCOMPARE(error.isEmpty(), valid);
}

// Written by hand instead of with a QTEST macro, because the program has a second role as the
// child writer.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Decided before any test object exists, so a child writes its keys and exits without running
    // tests or starting children of its own.
    if (arguments.size() == 5 && arguments.at(1) == u"--write-keys"_qs)
        return writeKeysAsChild(arguments.at(2), arguments.at(3), arguments.at(4).toInt());
    TestUserDefaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_userdefaults.moc"
