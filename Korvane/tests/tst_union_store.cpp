// The union record and its text store: store texts to unions and back byte for byte, the
// writer's refusals, the damaged and unreadable stores that are kept aside before they are
// replaced, failed writes that keep the old bytes, the default masks per grid position and
// the decoding of the master's synchronisation answer.

#include "FileTestSupport.h"
#include "Modules/Union/Model/UnionDataUtil.h"
#include "Modules/Union/Model/WifiSyncModel.h"

#include <Ambrel/Notifications.h>

#include <KVSocket/KVCodes.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

using namespace UnionDataUtil;
using Device = std::shared_ptr<NetworkingDevice>;

namespace {

// A header line holds name, row count, column count and the top flag, plus the master's name if
// there is one. One line per grid row follows, with cells split by "#" and written as
// name,address. A lone "," is an empty cell. There is no final LF, which the byte comparisons
// depend on.
const QByteArray kExample = "Hall,2,2,0,dev1\n"
                            "dev1,10.0.0.21#dev2,10.0.0.22\n"
                            "dev3,10.0.0.23#,\n"
                            "Stage,1,1,1\n"
                            "dev9,10.0.0.30";

// "name@ip" per cell, "-" for an empty one; rows joined by "|"; then " master=<name>".
QString describe(const UnionData& data)
{
    // The loop walks the grid as it is stored and not by row() and colomn(), so a grid shorter
    // than its header claims shows up as such in the expected text.
    QStringList rows;
    for (const auto& cells : data.devices()) {
        QStringList row;
        for (const auto& device : cells)
            row << (device
                        ? device->name() + QLatin1Char('@') + device->ip() + (device->isMaster() ? "*" : "")
                        : QStringLiteral("-"));
        rows << row.join(QLatin1Char(' '));
    }
    QString text = QStringLiteral("%1 %2x%3 %4 #%5 [%6]")
                       .arg(data.name())
                       .arg(data.row())
                       .arg(data.colomn())
                       .arg(data.isTop() ? "top" : "bottom")
                       .arg(data.index())
                       .arg(rows.join(QLatin1Char('|')));
    // The master is printed apart from the cells because it need not be one of them: a stored
    // master name without a matching cell gives "master=ghost@", with no address and no starred
    // cell.
    if (data.masterDevice())
        text += QStringLiteral(" master=%1@%2").arg(data.masterDevice()->name(), data.masterDevice()->ip());
    return text;
}

// One string per union lets a failing comparison name the union that differs. The pointers are
// dereferenced unchecked, so the list must not hold null entries.
QStringList describe(const QList<std::shared_ptr<UnionData>>& list)
{
    QStringList out;
    for (const auto& data : list)
        out << describe(*data);
    return out;
}

// The url is left empty, since the tests pass the store's path to the writer separately. With both
// counts at least 1 the new grid already has its empty cells, so callers may assign
// devices()[0][0] directly.
std::shared_ptr<UnionData> unionOf(const QString& name, qint64 row, qint64 colomn, bool isTop = false)
{
    return UnionData::create(name, row, colomn, isTop, QString());
}

// Counts the store's notifications and the urls they carry.
struct Posts {
    // The observer captures this, so a Posts object must stay where it was built; a copy would
    // leave the callback filling the first object's list. Tests create it after preparing the
    // store and read urls straight after a write, without running an event loop.
    Posts()
    {
        token = am::NotificationCenter::defaultCenter().addObserver(
            QString::fromLatin1(kUpdatedNotification), nullptr, nullptr,
            [this](const am::Notification& n) { urls << n.userInfo.value(QStringLiteral("url")).toUrl(); });
    }
    // Removing the observer here, while urls still exists, keeps a later notification from
    // reaching a destroyed object.
    ~Posts() { am::NotificationCenter::defaultCenter().removeObserver(token); }
    am::ObserverToken token;
    QList<QUrl> urls;
};

} // namespace

// Each case starts from an empty store path, puts bytes there, runs the reader or writer and
// compares results, file bytes and notifications. The slots ending in _data supply the rows for
// the slot of the same name, and init() runs before every row, so rows cannot see each other's
// files. The folder itself is shared by the whole run.
class UnionStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_store;

private slots:
    void initTestCase()
    {
        // A failure here stops the whole run, which is wanted because the store paths are built
        // from this folder.
        QVERIFY(m_dir.isValid());
        // Many rows feed damaged text on purpose, so this category's warnings are switched off to
        // keep them from burying real failures.
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false"));
    }

    void init()
    {
        m_store = m_dir.filePath(QStringLiteral("unionList.txt"));
        QDir dir(m_dir.path());
        // Only plain files are removed. A test that makes a directory at the store's path has to
        // remove it itself, or the following tests could not write there.
        for (const QString& name : dir.entryList(QDir::Files))
            dir.remove(name);
    }

    void readStoreTexts_data()
    {
        // "lossy" tells whether the reader had to drop something that writing the list back would
        // not restore. Such a store is still reported as read.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("unions");
        QTest::addColumn<bool>("lossy");
        // The star on dev1 comes from matching the header's master name against the cell names;
        // the address in "master=" is then that cell's. The number after "#" is the union's place
        // in the list.
        const QStringList example{
            "Hall 2x2 bottom #0 [dev1@10.0.0.21* dev2@10.0.0.22|dev3@10.0.0.23 -] master=dev1@10.0.0.21",
            "Stage 1x1 top #1 [dev9@10.0.0.30]"};
        QTest::newRow("example") << kExample << example << false;
        // Blank lines are skipped wherever they stand, even between two grid rows of one union,
        // and do not count as loss. The writer relies on this when it appends to an empty store.
        QTest::newRow("trailing LF and blank lines")
            << QByteArray("\n\nHall,2,2,0,dev1\ndev1,10.0.0.21#dev2,10.0.0.22\n\ndev3,10.0.0.23#,\n\n\n"
                          "Stage,1,1,1\ndev9,10.0.0.30\n\n")
            << example << false;
        // An unmatched master name is kept as a device without an address, so writing the union
        // back does not lose the name.
        QTest::newRow("master matching no cell")
            << QByteArray("A,1,1,1,ghost\nd1,10.0.0.1")
            << QStringList{"A 1x1 top #0 [d1@10.0.0.1] master=ghost@"} << false;
        QTest::newRow("two master cells: the later one is master, both flagged")
            << QByteArray("A,1,2,1,d1\nd1,10.0.0.1#d1,10.0.0.2")
            << QStringList{"A 1x2 top #0 [d1@10.0.0.1* d1@10.0.0.2*] master=d1@10.0.0.2"} << false;
        // The header promises 2x3 but one cell was read. The counts stay 2 and 3 while the grid
        // has one row with one cell, so code that walks the grid by its counts must check the
        // bounds.
        QTest::newRow("short grid line and cut file")
            << QByteArray("A,2,3,0\nd1,10.0.0.1") << QStringList{"A 2x3 bottom #0 [d1@10.0.0.1]"} << true;
        // One grid line was enough to keep the union in the row above, but a header with none at
        // all is dropped.
        QTest::newRow("a header as last line is not returned")
            << QByteArray("A,1,1,0\nd1,10.0.0.1\nB,1,1,0") << QStringList{"A 1x1 bottom #0 [d1@10.0.0.1]"}
            << true;
        QTest::newRow("cells without name or address are empty")
            << QByteArray("A,1,4,0\nd1,#,10.0.0.2#d3,10.0.0.3,extra#x")
            << QStringList{"A 1x4 bottom #0 [- - d3@10.0.0.3 -]"} << true;
        // After "Bad,0,2,0" is dropped, the very next line is tried as a header, which is how A
        // survives. B gets index 1 although it has the fourth header: the index counts the unions
        // kept.
        QTest::newRow("count below 1 drops the header only")
            << QByteArray("Bad,0,2,0\nA,1,1,1\nd1,10.0.0.1\nNeg,2,-1,0\nB,1,1,0\nd2,10.0.0.2")
            << QStringList{"A 1x1 top #0 [d1@10.0.0.1]", "B 1x1 bottom #1 [d2@10.0.0.2]"} << true;
        // A leading space, trailing letters and a number beyond 64 bits each void a header, while
        // "+1" reads as 1. E asks for 200 x 200 = 40000 cells and is dropped too, after which
        // "x,y" is tried as a header and fails for want of fields.
        QTest::newRow("counts that do not read, and huge counts")
            << QByteArray(
                   "A, 1,1,0\nB,1x,1,0\nC,99999999999999999999,1,0\nD,+1,1,1\nd,1.1.1.1\nE,200,200,0\nx,y")
            << QStringList{"D 1x1 top #0 [d@1.1.1.1]"} << true;
        QTest::newRow("short header is dropped, the next line read as a header")
            << QByteArray("A,1,1\nB,1,1,0\nd1,10.0.0.1") << QStringList{"B 1x1 bottom #0 [d1@10.0.0.1]"}
            << true;
        // Lines end at LF alone, so the CR becomes part of the last field. The master "d1\r" then
        // no longer equals the cell name "d1", and no cell is starred. Nothing was dropped, so
        // lossy stays false.
        QTest::newRow("CR stays in its line")
            << QByteArray("A,1,1,1,d1\r\nd1,10.0.0.1\r\n")
            << QStringList{"A 1x1 top #0 [d1@10.0.0.1\r] master=d1\r@"} << false;
        // Zero bytes are a valid store with no unions, not an unreadable one.
        QTest::newRow("empty") << QByteArray() << QStringList{} << false;
    }

    void readStoreTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, unions);
        QFETCH(bool, lossy);
        writeBytes(m_store, text);
        const ReadResult read = readLocalData(m_store);
        QCOMPARE(read.state, ReadResult::State::read);
        QCOMPARE(describe(read.list), unions);
        QCOMPARE(read.lossy, lossy);
        // The reader stamps every union with the path it was read from.
        for (const auto& data : read.list)
            QCOMPARE(data->url(), m_store);
    }

    void exampleRoundTripsByteForByte()
    {
        writeBytes(m_store, kExample);
        Posts posts;
        // The first union has a master field and the second has none, so equal bytes also prove
        // that the writer leaves the field out instead of ending the header with a comma.
        QVERIFY(saveLocalDataList(fetchLocalDataList(m_store), m_store));
        QCOMPARE(bytesOf(m_store), kExample);
        // One save posts one notification, whatever the number of unions, and it carries the
        // store's path as a file url.
        QCOMPARE(posts.urls, QList<QUrl>{QUrl::fromLocalFile(m_store)});
        // Nothing was kept aside: the text was read completely.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"unionList.txt"});
    }

    void writeUnionsToBytes_data()
    {
        QTest::addColumn<QByteArray>("before"); // "<missing>" for no file
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QByteArray>("after");
        // The last line has no LF, so an appended block has to bring its own separator in front.
        const QByteArray three = "A,1,1,0\na,1.1.1.1\nB,1,1,0\nb,2.2.2.2\nC,1,1,0\nc,3.3.3.3";
        // The separator LF goes in front of the block even if nothing precedes it. The resulting
        // empty first line is harmless because the reader skips blank lines.
        QTest::newRow("append to a missing store begins with an empty line")
            << QByteArray("<missing>") << qint64(-1) << QByteArray("\nN,1,2,1\nn,9.9.9.9#,");
        QTest::newRow("append to an empty store")
            << QByteArray() << qint64(-1) << QByteArray("\nN,1,2,1\nn,9.9.9.9#,");
        // An index past the end is treated like -1: the block goes after the stored bytes, which
        // stay untouched.
        QTest::newRow("update at 5 of 3 appends") << three << qint64(5) << three + "\nN,1,2,1\nn,9.9.9.9#,";
        // An index inside the list replaces that union, and its neighbours come out unchanged.
        // Here the text has no leading LF.
        QTest::newRow("update at 1 of 3 replaces the second")
            << three << qint64(1)
            << QByteArray("A,1,1,0\na,1.1.1.1\nN,1,2,1\nn,9.9.9.9#,\nC,1,1,0\nc,3.3.3.3");
    }

    void writeUnionsToBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, index);
        QFETCH(QByteArray, after);
        // init() has already emptied the folder, so writing nothing leaves the store missing.
        if (before != "<missing>")
            writeBytes(m_store, before);
        auto data = unionOf(QStringLiteral("N"), 1, 2, true);
        data->devices()[0][0] =
            NetworkingDevice::initWithName(QStringLiteral("n"), QStringLiteral("9.9.9.9"));
        // The index alone decides between replacing and appending; the name plays no part.
        data->setIndex(index);
        Posts posts;
        QVERIFY(updateLocalData(data, m_store));
        QCOMPARE(bytesOf(m_store), after);
        QCOMPARE(posts.urls.size(), 1);
        // The appended store reads back with the new union at its place.
        const auto list = fetchLocalDataList(m_store);
        // With index 1 the new union took B's place, so C is still last; in the appending rows N
        // is. The next check shows that a fresh read numbers the unions by position, whatever
        // index was set before.
        QCOMPARE(list.last()->name(), index == 1 ? QStringLiteral("C") : QStringLiteral("N"));
        QCOMPARE(list.last()->index(), list.size() - 1);
    }

    void emptyListIsZeroBytes()
    {
        writeBytes(m_store, kExample);
        Posts posts;
        // Saving no unions must still empty a store that held some, and it posts a notification
        // like other saves.
        QVERIFY(saveLocalDataList({}, m_store));
        QCOMPARE(bytesOf(m_store), QByteArray());
        QCOMPARE(posts.urls.size(), 1);
        QVERIFY(fetchLocalDataList(m_store).isEmpty());
    }

    void writerRefusesWhatWouldNotReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<qint64>("colomn");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("deviceIp");
        QTest::addColumn<QString>("master");
        // Written as it is, the header would be "Ha,ll,1,1,0", and "ll" would be read as the row
        // count.
        QTest::newRow("comma in the name") << "Ha,ll" << qint64(1) << qint64(1) << "d"
                                           << "1.1.1.1"
                                           << "";
        QTest::newRow("hash in a device name") << "Hall" << qint64(1) << qint64(1) << "d#1"
                                               << "1.1.1.1"
                                               << "";
        QTest::newRow("hash in an address") << "Hall" << qint64(1) << qint64(1) << "d"
                                            << "1.1.1.1#2"
                                            << "";
        QTest::newRow("LF in an address") << "Hall" << qint64(1) << qint64(1) << "d"
                                          << "1.1.1.1\n"
                                          << "";
        QTest::newRow("LF in the name") << "Ha\nll" << qint64(1) << qint64(1) << "d"
                                        << "1.1.1.1"
                                        << "";
        QTest::newRow("no rows") << "Hall" << qint64(0) << qint64(2) << ""
                                 << ""
                                 << "";
        QTest::newRow("negative columns") << "Hall" << qint64(2) << qint64(-1) << ""
                                          << ""
                                          << "";
        // Neither count is extreme by itself; the product of 101 x 100 = 10100 cells is what gets
        // refused.
        QTest::newRow("too many cells") << "Hall" << qint64(101) << qint64(100) << ""
                                        << ""
                                        << "";
        // Written unescaped, this name would end its cell at "#" and its line at the LF, and the
        // rest would read back as the header of a union called Stage.
        QTest::newRow("hostile device row") << "Hall" << qint64(1) << qint64(1) << "d#x\nStage,1,1,1"
                                            << "1,2"
                                            << "";
        // The reader turns a cell lacking its name or address into an empty one, so writing such a
        // device would silently lose it. The writer refuses instead.
        QTest::newRow("device without address") << "Hall" << qint64(1) << qint64(1) << "d"
                                                << ""
                                                << "";
        QTest::newRow("device without name") << "Hall" << qint64(1) << qint64(1) << ""
                                             << "1.1.1.1"
                                             << "";
        // The master's name is the last header field and has no quoting, so a comma in it would
        // start another field and cut the name short.
        QTest::newRow("master name with a separator") << "Hall" << qint64(1) << qint64(1) << ""
                                                      << ""
                                                      << "a,b";
        QTest::newRow("master name with a LF") << "Hall" << qint64(1) << qint64(1) << ""
                                               << ""
                                               << "a\nb";
    }

    void writerRefusesWhatWouldNotReadBack()
    {
        QFETCH(QString, name);
        QFETCH(qint64, row);
        QFETCH(qint64, colomn);
        QFETCH(QString, deviceName);
        QFETCH(QString, deviceIp);
        QFETCH(QString, master);
        writeBytes(m_store, kExample);
        auto data = unionOf(name, row, colomn);
        // The rows with 0 rows or -1 columns give no device, and must not: their grids have no
        // cell [0][0] to assign.
        if (!deviceName.isEmpty() || !deviceIp.isEmpty())
            data->devices()[0][0] = NetworkingDevice::initWithName(deviceName, deviceIp);
        if (!master.isEmpty())
            data->setMasterDevice(NetworkingDevice::initWithName(master, QString()));
        Posts posts;
        // Both entry points get the same union, so neither can bypass the check. The list is built
        // first, so both writes have run before the first result is looked at.
        for (const WriteResult& result :
             {updateLocalData(data, m_store), saveLocalDataList({data}, m_store)}) {
            QVERIFY(!result.ok);
            // refused marks content that the format cannot hold and tells it apart from a disk
            // failure, where ok is also false.
            QVERIFY(result.refused);
        }
        QCOMPARE(bytesOf(m_store), kExample);
        QVERIFY(posts.urls.isEmpty());
    }

    // "#" splits cells only: union and master names may hold it, as older stores do, and
    // such a store takes every later write.
    void hashInNamesIsStored_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("delete another union")
            << "delete" << QByteArray("Hall #1,1,2,0,Main #1\nd1,10.0.0.1#,");
        QTest::newRow("edit another union")
            << "edit" << QByteArray("Hall #1,1,2,0,Main #1\nd1,10.0.0.1#,\nStage #2,1,1,0\nd9,10.0.0.19");
        QTest::newRow("refresh an address")
            << "address" << QByteArray("Hall #1,1,2,0,Main #1\nd1,10.0.0.11#,\nStage,1,1,1\nd9,10.0.0.9");
        // The new union has no device, so its single grid row is written as "," and the block ends
        // with it.
        QTest::newRow("append a union")
            << "append"
            << QByteArray("Hall #1,1,2,0,Main #1\nd1,10.0.0.1#,\nStage,1,1,1\nd9,10.0.0.9\nNew #3,1,1,0\n,");
    }

    void hashInNamesIsStored()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, after);
        const QByteArray stored = "Hall #1,1,2,0,Main #1\nd1,10.0.0.1#,\nStage,1,1,1\nd9,10.0.0.9";
        writeBytes(m_store, stored);
        const ReadResult read = readLocalData(m_store);
        QCOMPARE(describe(read.list), (QStringList{"Hall #1 1x2 bottom #0 [d1@10.0.0.1 -] master=Main #1@",
                                                   "Stage 1x1 top #1 [d9@10.0.0.9]"}));
        QVERIFY(!read.lossy);
        auto list = read.list;
        WriteResult result;
        if (operation == QLatin1String("delete")) {
            result = saveLocalDataList({list.at(0)}, m_store);
        } else if (operation == QLatin1String("edit")) {
            // This is a new object rather than one from the list, so its index is set by hand to 1
            // to make the update replace Stage. Having no master, it is written with four header
            // fields.
            auto edited = UnionData::create(QStringLiteral("Stage #2"), 1, 1, false, m_store);
            edited->devices()[0][0] =
                NetworkingDevice::initWithName(QStringLiteral("d9"), QStringLiteral("10.0.0.19"));
            edited->setIndex(1);
            result = updateLocalData(edited, m_store);
        } else if (operation == QLatin1String("address")) {
            // deviceAt counts from 1, so (1,1) is the cell that the grid holds at [0][0]. The
            // device is changed in place, and the union still has the index 0 it got when read, so
            // the update replaces the first block.
            list.at(0)->deviceAt(1, 1)->setIp(QStringLiteral("10.0.0.11"));
            result = updateLocalData(list.at(0), m_store);
        } else {
            result = appendLocalData(unionOf(QStringLiteral("New #3"), 1, 1), m_store);
        }
        QVERIFY2(result.ok, qPrintable(result.error));
        // The store was read without loss, so nothing had to be copied before it was rewritten.
        QVERIFY(result.keptAside.isEmpty());
        QCOMPARE(bytesOf(m_store), after);
        QVERIFY(!readLocalData(m_store).lossy);
    }

    void failedWriteKeepsTheOldBytes_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only folder") << true;
    }

    void failedWriteKeepsTheOldBytes()
    {
        QFETCH(bool, readOnly);
        writeBytes(m_store, kExample);
        auto list = fetchLocalDataList(m_store);
        list << unionOf(QStringLiteral("Long"), 4, 4);
        Posts posts;
        {
            // The inner scope limits the fault to the two writes; it has to end before the folder
            // is inspected below.
            DiskFault broken(readOnly, QFileInfo(m_store).path(), 40);
            const WriteResult result = saveLocalDataList(list, m_store);
            QVERIFY2(!result.ok, qPrintable(bytesOf(m_store)));
            // The content was valid, so a failed write must not be reported as a refusal.
            QVERIFY(!result.refused);
            QVERIFY(!appendLocalData(unionOf(QStringLiteral("Long"), 4, 4), m_store).ok);
        }
        QCOMPARE(bytesOf(m_store), kExample);
        QVERIFY(posts.urls.isEmpty());
        // The failed attempts leave no partial or temporary file beside the store.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"unionList.txt"});
    }

    void unreadableOrDamagedStoreIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // The number of unions that can be read; the test uses it just as yes or no.
        QTest::addColumn<int>("readable");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QByteArray>("after");
        // The bytes ff and fe cannot occur in UTF-8. One bad name makes the whole text unreadable,
        // and the reader returns an empty list rather than a part of it.
        const QByteArray invalid = "Hall,1,1,0\nd\xff\xfe,10.0.0.1";
        // After the old text is set aside, the append starts from an empty store, hence the
        // leading LF; saving the whole list writes none.
        QTest::newRow("invalid UTF-8, append") << invalid << 0 << true << QByteArray("\nN,1,1,0\nn,9.9.9.9");
        QTest::newRow("invalid UTF-8, save all") << invalid << 0 << false << QByteArray("N,1,1,0\nn,9.9.9.9");
        // The damaged text would swallow the appended block: the list as read is written.
        QTest::newRow("damaged, append") << QByteArray("A,1,1,0\na,1.1.1.1\nLonely,1,1,0") << 1 << true
                                         << QByteArray("A,1,1,0\na,1.1.1.1\nN,1,1,0\nn,9.9.9.9");
    }

    void unreadableOrDamagedStoreIsKeptAside()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, readable);
        QFETCH(bool, append);
        QFETCH(QByteArray, after);
        writeBytes(m_store, stored);
        const ReadResult read = readLocalData(m_store);
        // The damaged text still counts as read, with one union; only the invalid bytes give
        // unreadable.
        QCOMPARE(read.state, readable ? ReadResult::State::read : ReadResult::State::unreadable);
        if (!readable)
            QVERIFY(read.list.isEmpty());
        // An earlier copy is never overwritten.
        writeBytes(m_store + ".unreadable", "earlier");
        auto data = unionOf(QStringLiteral("N"), 1, 1);
        data->devices()[0][0] =
            NetworkingDevice::initWithName(QStringLiteral("n"), QStringLiteral("9.9.9.9"));
        auto list = read.list;
        // A full disk or a read-only folder: the earlier store stays in place as it was, and
        // no copy is left beside it.
        for (const bool readOnly : {false, true}) {
            WriteResult failed;
            {
                DiskFault broken(readOnly, QFileInfo(m_store).path(), 8);
                // The list is copied before data is added. Adding to it directly would leave one
                // more N in it after each failed round, and the final save would then write
                // several.
                failed =
                    append ? appendLocalData(data, m_store) : saveLocalDataList(QList(list) << data, m_store);
            }
            QVERIFY(!failed.ok);
            QVERIFY(failed.keptAside.isEmpty());
            QCOMPARE(bytesOf(m_store), stored);
            // The copy made for keeping is undone or never made if the write fails; otherwise
            // every retry would leave another numbered file.
            QVERIFY(!QFile::exists(m_store + ".unreadable.1"));
        }
        const WriteResult result =
            append ? appendLocalData(data, m_store) : saveLocalDataList(list << data, m_store);
        QVERIFY(result.ok);
        // The name ending in ".unreadable" is taken by the earlier copy, so the next free name
        // gets the suffix ".1".
        QCOMPARE(result.keptAside, m_store + ".unreadable.1");
        QCOMPARE(bytesOf(m_store + ".unreadable.1"), stored);
        QCOMPARE(bytesOf(m_store + ".unreadable"), QByteArray("earlier"));
        QCOMPARE(bytesOf(m_store), after);
        // A complete store is not kept aside again.
        QVERIFY(updateLocalData(data, m_store).keptAside.isEmpty());
    }

    // A fresh account has no data folder yet: the first write makes it.
    void firstWriteMakesTheFolder()
    {
        const QString store = m_dir.filePath(QStringLiteral("fresh/.local/share/Korvane/unionList.txt"));
        // Guards the test's premise: several levels of the path are missing, so the write has to
        // create the whole chain and not just the last folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(store).path()));
        auto data = unionOf(QStringLiteral("Hall"), 1, 1);
        const WriteResult result = saveLocalDataList({data}, store);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(fetchLocalDataList(store).size(), 1);
    }

    void directoryInPlaceOfTheStoreIsUnreadable()
    {
        // A directory at the store's path exists but cannot be read as a file, so it must be
        // reported as an error and not as an empty store.
        QVERIFY(QDir().mkpath(m_store));
        const ReadResult read = readLocalData(m_store);
        QCOMPARE(read.state, ReadResult::State::unreadable);
        QVERIFY(!read.error.isEmpty());
        // init() deletes files only, so this directory would block the store for the tests that
        // follow.
        QVERIFY(QDir().rmdir(m_store));
    }

    void gridQueries()
    {
        writeBytes(m_store, kExample);
        const auto hall = fetchLocalDataList(m_store).first();
        const auto all = hall->allDevices();
        // Devices come row by row with empty cells left out: the 2x2 grid has three, and dev3, the
        // first cell of the second row, is at index 2.
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(2)->name(), QStringLiteral("dev3"));
        // Positions are (row, column) counted from 1, so -1 cannot be mistaken for a real place.
        QCOMPARE(hall->position(all.at(1)), std::make_pair(qint64(1), qint64(2)));
        QCOMPARE(hall->position(all.at(2)), std::make_pair(qint64(2), qint64(1)));
        // Same name, another object: not in the grid.
        const Device twin =
            NetworkingDevice::initWithName(QStringLiteral("dev1"), QStringLiteral("10.0.0.21"));
        QCOMPARE(hall->position(twin), std::make_pair(qint64(-1), qint64(-1)));
        // A device outside the grid is never top, whatever the union's flag says; the mask code
        // inherits this.
        QVERIFY(!hall->isTop(twin));
        // isTop false: (1,1) bottom, (1,2) top, (2,1) top.
        QVERIFY(!hall->isTop(all.at(0)));
        // The flag gives the state of cell (1,1), and each step right or down flips it, as on a
        // chessboard.
        QVERIFY(hall->isTop(all.at(1)));
        QVERIFY(hall->isTop(all.at(2)));
        // A grid shorter or longer than the counts.
        hall->devices()[1].removeLast();
        hall->devices()[0].append(twin);
        hall->devices().append({twin});
        QCOMPARE(hall->allDevices(), all);
        QCOMPARE(hall->position(twin), std::make_pair(qint64(-1), qint64(-1)));
        QCOMPARE(emptyGrid(-2, 3).size(), 0);
        // Negative columns still give the two rows, each empty, while negative rows give no grid
        // at all.
        QCOMPARE(emptyGrid(2, -3), (UnionGrid{{}, {}}));
    }

    void maskPerPosition_data()
    {
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<bool>("isTop");
        QTest::addColumn<int>("r"); // 0: not in the grid
        QTest::addColumn<int>("c");
        QTest::addColumn<qint64>("diameter");
        QTest::addColumn<QList<int>>("sides"); // mode, right, top, left, bottom; empty for top
        QTest::newRow("2x3 (1,1) top")
            << qint64(2) << qint64(3) << true << 1 << 1 << qint64(720) << QList<int>{1};
        // A side facing a neighbour gets the reduced distance and an outer side gets 1023. Cell
        // (1,2) of 2x3 has neighbours on the right, left and below, so only the top is 1023.
        QTest::newRow("2x3 (1,2) bottom")
            << qint64(2) << qint64(3) << true << 1 << 2 << qint64(720) << QList<int>{2, 510, 1023, 510, 510};
        QTest::newRow("2x3 (2,3) bottom")
            << qint64(2) << qint64(3) << true << 2 << 3 << qint64(720) << QList<int>{2, 1023, 510, 510, 1023};
        QTest::newRow("1x1 bottom") << qint64(1) << qint64(1) << false << 1 << 1 << qint64(720)
                                    << QList<int>{2, 1023, 1023, 1023, 1023};
        // A device outside the grid is handled as the bottom one at (1,1): with 2x2 it has
        // neighbours on the right and below, hence 362 there. The union's true flag does not make
        // it top.
        QTest::newRow("not in the grid, d 512")
            << qint64(2) << qint64(2) << true << 0 << 0 << qint64(512) << QList<int>{2, 362, 1023, 1023, 362};
        // The reduced values in these rows fit the whole part of 0.707 times the diameter, plus 1:
        // 1024 gives 723 + 1 = 724, 720 gives 509 + 1 = 510 and 512 gives 361 + 1 = 362.
        QTest::newRow("d 1024") << qint64(1) << qint64(2) << true << 1 << 2 << qint64(1024)
                                << QList<int>{2, 1023, 1023, 724, 1023};
        // A diameter of 0 still gives 1 on the neighbour's side, not 0.
        QTest::newRow("d 0") << qint64(1) << qint64(2) << true << 1 << 2 << qint64(0)
                             << QList<int>{2, 1023, 1023, 1, 1023};
    }

    void maskPerPosition()
    {
        QFETCH(qint64, rows);
        QFETCH(qint64, columns);
        QFETCH(bool, isTop);
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(qint64, diameter);
        QFETCH(QList<int>, sides);
        auto data = unionOf(QStringLiteral("U"), rows, columns, isTop);
        const Device device = NetworkingDevice::initWithName(QStringLiteral("d"), QStringLiteral("1.1.1.1"));
        device->setDiameter(diameter);
        // The rows count from 1 and the grid from 0. With r at 0 the device is never placed, which
        // is the case for a device outside the grid.
        if (r > 0)
            data->devices()[r - 1][c - 1] = device;
        const std::map<int, qint16> mask = data->maskInstructions(device);
        QList<int> codes;
        for (const auto& [code, value] : mask)
            codes << code;
        // Ascending code order, the mode first.
        QCOMPARE(codes.first(), int(insSetMaskMode));
        QVERIFY(std::is_sorted(codes.begin(), codes.end()));
        QCOMPARE(int(mask.at(insSetMaskMode)), sides.first());
        QCOMPARE(mask.at(insSetMaskOuterDistance), 30);
        QCOMPARE(mask.at(insSetMaskInnerDistance), 333);
        // A top device gets the mode and the outer and inner distances, three entries, and no side
        // values. A bottom device adds four side distances and four angles, which makes eleven.
        if (sides.size() == 1) {
            QCOMPARE(mask.size(), size_t(3));
            return;
        }
        QCOMPARE(mask.size(), size_t(11));
        const QList<int> got{mask.at(insSetMaskRightDistance), mask.at(insSetMaskTopDistance),
                             mask.at(insSetMaskLeftDistance), mask.at(insSetMaskBottomDistance)};
        QCOMPARE(got, sides.mid(1));
        // The angles are the same in every bottom row, 512 apart, and depend on neither position
        // nor diameter.
        QCOMPARE(QList<int>({mask.at(insSetMaskRightAngle), mask.at(insSetMaskTopAngle),
                             mask.at(insSetMaskLeftAngle), mask.at(insSetMaskBottomAngle)}),
                 QList<int>({0, 512, 1024, 1536}));
    }

    void syncReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("slaves"); // -1: no list
        // The unknown key "x" inside the slave is ignored, so additional fields in an answer do
        // not break the decoding.
        QTest::newRow("one slave")
            << QByteArray(
                   R"({"type":10,"status":0,"slaveList":[{"sn":"d2","ip":"10.0.0.2","status":1,"x":[]}]})")
            << true << 1;
        QTest::newRow("type only") << QByteArray(R"({"type":10})") << true << -1;
        // null counts as no list, just like a missing key, while an empty array is a list with
        // nothing in it. Callers can tell the two apart.
        QTest::newRow("null list") << QByteArray(R"({"type":10,"slaveList":null})") << true << -1;
        QTest::newRow("empty list") << QByteArray(R"({"type":64,"slaveList":[]})") << true << 0;
        // One incomplete slave fails the whole answer; it is not skipped. For the rows that do not
        // decode, the last column is never compared.
        QTest::newRow("slave without status")
            << QByteArray(R"({"type":10,"slaveList":[{"sn":"d2","ip":"1"}]})") << false << 0;
        QTest::newRow("status as text")
            << QByteArray(R"({"type":10,"slaveList":[{"sn":"d","ip":"1","status":"1"}]})") << false << 0;
        QTest::newRow("ip null") << QByteArray(R"({"type":10,"slaveList":[{"sn":"d","ip":null,"status":1}]})")
                                 << false << 0;
        QTest::newRow("no type") << QByteArray(R"({"slaveList":[]})") << false << 0;
        // The type must be a whole number; 10.5 is rejected and not cut to 10.
        QTest::newRow("fractional type") << QByteArray(R"({"type":10.5})") << false << 0;
        QTest::newRow("list not an array") << QByteArray(R"({"type":10,"slaveList":{}})") << false << 0;
        QTest::newRow("not an object") << QByteArray("[10]") << false << 0;
        QTest::newRow("no bytes") << QByteArray() << false << 0;
    }

    void syncReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        QFETCH(int, slaves);
        const auto model = WifiSyncModel::decode(bytes);
        QCOMPARE(model.has_value(), decodes);
        // The optional is empty for undecodable bytes, so the checks below must not dereference
        // it.
        if (!model)
            return;
        // The first row carries "status":0 and the others no status, yet 1 is expected throughout:
        // the answer's own status is not taken over. The status inside each slave is.
        QCOMPARE(model->status, 1);
        QCOMPARE(model->slaveList.has_value(), slaves >= 0);
        if (slaves > 0) {
            QCOMPARE(model->type, 10);
            QCOMPARE(model->slaveList->first(), (WifiSyncModel::Slave{"d2", "10.0.0.2", 1}));
        }
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc output is included
// after the class because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(UnionStoreTest)
#include "tst_union_store.moc"
