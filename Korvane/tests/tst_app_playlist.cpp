// The play-list screen against the in-process simulator: the refresh (order, rows, the
// device file list), power and playback images, previous and next, delete, clear, moves,
// play counts and saving with and without several lists, uploads with refusals and a
// summary, the firmware flow, and a union member's screen in a window of its own.

#include "AppTestSupport.h"
#include "FileTestSupport.h"

#include "App/AppSettings.h"
#include "App/ContentChildDelegate.h"
#include "App/FFmpegRunner.h"
#include "App/NavigationController.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Modules/Playlist/PlaylistViewController.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVWire.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using kvtest::opsOf;
using apptest::Answer;

namespace {

// The simulated main device and the union member are both reached with this password.
const QString kPassword = QStringLiteral("12345678");

// One manager serves the whole process, so its connection, device record and callbacks outlive a
// test. init() and cleanup() take the connection down for that reason, and a test that installs a
// special callback puts the usual one back.
KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

// Replaces the device's lists behind the screen's back; the screen learns of it at its next
// refresh. With current 0 there is one list, "playlist.txt", holding the text, and name is not
// used. With current 1 "playlist.txt" is empty and the list called name holds the text. No more
// than two lists are made, so current must be 0 or 1.
void setList(SimDevice* device, const QString& text, int current = 0,
             const QString& name = QStringLiteral("playlist.txt"))
{
    device->updateState([&](SimDeviceState& s) {
        s.lists = {{QStringLiteral("playlist.txt"), current == 0 ? text : QString()}};
        if (current > 0)
            s.lists.append({name, text});
        s.currentList = current;
    });
}

// Works on a copy of the state. An index without a list gives an empty text, the same as an empty
// list.
QString currentListText(SimDevice* device)
{
    const SimDeviceState s = device->state();
    return s.lists.value(s.currentList).second;
}

// The names in the order of the screen's rows model, which after an unsaved move differs from the
// order on the device.
QStringList rowNames(const PlaylistViewController& screen)
{
    QStringList names;
    for (const KVQFileInfo& row : screen.rowsModel()->rows())
        names << row.fileName;
    return names;
}

// Stands in for the home screen and notes where the play-list screen asks to go, so that a test
// can compare the whole sequence of requests.
class RecordingDelegate : public QObject, public ContentChildDelegate {
public:
    void childVC(QWidget*, qint64 destination) override { destinations << destination; }
    QList<qint64> destinations;
};

// The screen as the home tab holds it: the root of a navigation container, shown.
struct Shown {
    // The container is built around the screen, and the QPointer beside it only observes: it turns
    // null if the screen is deleted. Inside the initializer list, screen means the parameter, not
    // the member.
    explicit Shown(PlaylistViewController* screen) : navi(screen), screen(screen)
    {
        navi.resize(900, 640);
        // The tests do not ask for the first refresh themselves; they create this object and go
        // straight on to waitRefreshed.
        navi.show();
    }
    NSNavigationController navi;
    QPointer<PlaylistViewController> screen;
};

// A double click as the window system delivers it: press and release, then the second
// press as a double click, and its release.
void doubleClick(QWidget* widget, const QPoint& at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Waits for one refresh to be complete: rows replaced and status applied, in either order. The
// spies count only what is emitted after they are made, so call this directly after the step that
// starts the refresh. If events were processed in between, the signals could be missed and the
// wait would time out.
bool waitRefreshed(PlaylistViewController& screen)
{
    QSignalSpy rows(&screen, &PlaylistViewController::rowsReplaced);
    QSignalSpy status(&screen, &PlaylistViewController::statusApplied);
    return kvtest::waitFor([&] { return rows.size() >= 1 && status.size() >= 1; });
}

} // namespace

// The tests share one shape: start the simulator, prepare the device's state, show the screen,
// wait for its first refresh, then press buttons. Results are compared in up to three places: the
// rows on screen, the state the device holds and the log of requests it received. A cleared log
// that stays empty shows that a press was refused before anything was sent.
class PlaylistScreenTest : public QObject {
    Q_OBJECT

private:
    // Holds the simulated devices. The SimDevice pointers in the tests point into it and must not
    // be used after cleanup() has reset it.
    std::unique_ptr<SimHostThread> m_sim;

    // Starts count devices and points the manager at device 0; further ones stand for union
    // members. A false result must end the test, since m_sim is then null, and so the callers wrap
    // it in QVERIFY.
    bool startSim(int count = 1)
    {
        m_sim = kvtest::startSim(count);
        if (!m_sim)
            return false;
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        return true;
    }

private slots:
    void initTestCase()
    {
        am::installLanguageTables(QStringLiteral("en"));
        Utils::shareInstance()->setFilePath();
    }

    void init() { QVERIFY(apptest::disconnectMainSocket()); }

    void cleanup()
    {
        // Disconnected while the simulator still runs, and only then is the simulator destroyed.
        // Clearing the file chooser last drops the paths of the test that has just ended.
        QVERIFY(apptest::disconnectMainSocket());
        m_sim.reset();
        setFileChooser({});
    }

    void refreshReadsTheListOnce()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        // Four lines, two rows. The blank in "a b.mp4" is dropped, which gives "ab.mp4". "bad,1,"
        // has too few fields for a row and is skipped, and so is the empty line at the end.
        setList(device, QStringLiteral("a b.mp4,1.0M,3,\r\nb.mp4,2.0M,1,\r\nbad,1,\r\n\r\n"));
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(!screen.btnRefreshItem()->isEnabled()); // until the list reply
        QVERIFY(waitRefreshed(screen));
        QTRY_VERIFY(screen.btnRefreshItem()->isEnabled());
        // The whole log is compared, so a list requested twice at the start would fail here.
        QCOMPARE(opsOf(*m_sim, 0), (QList<quint16>{kv::wire::op::ListCurrent, insQueryStatus, insQueryMask}));
        QCOMPARE(rowNames(screen), QStringList({"ab.mp4", "b.mp4"}));
        QCOMPARE(manager()->device()->file().count(), 2);
        QCOMPARE(screen.nameLabel()->text(), device->state().name);
        QCOMPARE(screen.nameLabel()->textFormat(), Qt::PlainText);
        // The rows are what the device has just sent, so there is nothing to save.
        QVERIFY(!screen.btnSave()->isEnabled());
        // Only the rows in view have a row view.
        QVERIFY(screen.playList()->cells().size() <= 2);
        // The shown number counts from 1, the row from 0.
        QCOMPARE(screen.playList()->cellForRow(1)->itemIndexLabel()->text(), QStringLiteral("2"));

        // An empty list on the device empties the rows and the device file list.
        setList(device, QString());
        screen.refreshList();
        QVERIFY(waitRefreshed(screen));
        QVERIFY(rowNames(screen).isEmpty());
        // An empty list still counts as a list: hasList() stays true while the count is 0, which
        // is different from a list not read yet.
        QVERIFY(manager()->device()->file().hasList());
        QCOMPARE(manager()->device()->file().count(), 0);
    }

    // Row views only for the rows in view, reused as the table scrolls and its rows change.
    void tableReusesRowViews()
    {
        // Needs no device: the model is filled by hand with rows 0 to 199, and the row appended
        // later gets index 200.
        PlayListTableModel model;
        QList<KVQFileInfo> rows;
        for (int i = 0; i < 200; ++i)
            rows << KVQFileInfo(QStringLiteral("clip%1.mp4").arg(i), QStringLiteral("1.0M"), QStringLiteral("1"));
        model.setRows(rows);
        PlayListTableView table;
        table.setRowsModel(&model);
        int configured = 0;
        // Called whenever a row view is given a row. The counter shows how much work scrolling
        // causes.
        table.setCellConfigurator([&](PlayListCell* cell, int row) {
            ++configured;
            cell->configData(model.rowAt(row), row);
        });
        table.resize(600, 54 * 5);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const auto visibleRows = [&] {
            QList<int> shown;
            for (PlayListCell* cell : table.cells())
                if (cell->isVisible())
                    shown << table.rowForView(cell);
            // The table's row views are in no promised order once they are reused, so the rows are
            // sorted before comparing.
            std::sort(shown.begin(), shown.end());
            return shown;
        };
        // Counts the rows that fit completely. A frame can take some of the table's height: with
        // rows of 54 and a viewport of 268, the result is 4 and only the first four rows are
        // compared.
        const int inView = table.viewport()->height() / PlayListCell::kRowHeight;
        QCOMPARE(visibleRows().mid(0, inView), QList<int>({0, 1, 2, 3, 4}).mid(0, inView));
        QVERIFY(table.cells().size() < 20); // never one per row
        // Rows appended after the end leave the rows in view as they are.
        model.appendRows({KVQFileInfo(QStringLiteral("new.mp4"), QStringLiteral("1.0M"), QStringLiteral("1"))});
        QCOMPARE(visibleRows().mid(0, inView), QList<int>({0, 1, 2, 3, 4}).mid(0, inView));
        // The scroll range is in pixels: the height of all 201 rows less the part in view. It may
        // be updated a little after the rows are added, hence the wait.
        QTRY_COMPARE(table.verticalScrollBar()->maximum(), 201 * PlayListCell::kRowHeight - table.viewport()->height());
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        QVERIFY(visibleRows().contains(200));
        QCOMPARE(table.cellForRow(200)->itemName()->text(), QStringLiteral("new.mp4"));
        // QRect::bottom() is the last pixel inside the rectangle, so one is added to get the edge.
        // At the end of the scroll range that edge must meet the bottom of the viewport exactly.
        QCOMPARE(table.cellForRow(200)->geometry().bottom() + 1, table.viewport()->height());
        QVERIFY(table.cells().size() < 20);
        // Covers the first showing, the append and the jump to the end together. One call per row
        // would already make 201.
        QVERIFY(configured < 40);
    }

    // The name follows the record the manager holds now, also after a new connection
    // replaced it, when the screen appears again.
    void nameFollowsTheCurrentRecord()
    {
        QVERIFY(startSim());
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        const QString first = m_sim->device(0)->state().name;
        QCOMPARE(screen.nameLabel()->text(), first);
        // Keeps the replaced record alive, so that it can still be renamed below and its address
        // cannot be taken by the new one.
        const std::shared_ptr<KVDevice> old = manager()->device();
        manager()->configDeviceWithWifiName(QStringLiteral("Korvane_k1002_OTHER01"));
        // Gives the new record the address of the same simulated device.
        manager()->device()->updateSocketConfigs({{QStringLiteral("IP"), m_sim->device(0)->ip()}});
        QVERIFY(manager()->device() != old);
        // Pushing a screen and popping it again makes the play-list screen appear a second time,
        // which is when it takes up the new record.
        shown.navi.pushViewController(new QWidget, false);
        shown.navi.popViewControllerAnimated(false);
        QTRY_COMPARE(screen.nameLabel()->text(), QStringLiteral("Korvane_k1002_OTHER01"));
        // A change to the replaced record must not reach the label. The rename of the current
        // record right after it must, and its tags are shown as plain characters.
        old->setWifiName(QStringLiteral("stale"));
        manager()->device()->setWifiName(QStringLiteral("<b>renamed</b>"));
        QTRY_COMPARE(screen.nameLabel()->text(), QStringLiteral("<b>renamed</b>"));
        QCOMPARE(screen.nameLabel()->textFormat(), Qt::PlainText);
    }

    void powerAndPlayImages()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("a.mp4,1.0M,1,\r\nb.mp4,1.0M,1,\r\n"));
        // Running but paused, so that the power and play images start out in different states.
        device->updateState([](SimDeviceState& s) {
            s.running = 1;
            s.playing = false;
        });
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        QCOMPARE(screen.powerImage(), QStringLiteral("mainView_PowerBtn_On"));
        // The play image shows what a press would do: the play symbol while paused, the pause
        // symbol while playing.
        QCOMPARE(screen.playImage(), QStringLiteral("NSTouchBarPlayTemplate"));

        screen.btnPower()->click();
        QTRY_COMPARE(screen.powerImage(), QStringLiteral("mainView_PowerBtn_Off"));
        QCOMPARE(device->state().running, quint8(0));
        // A refused power-on leaves the image on the running state.
        device->setOpFault(insPowerOn, SimOpFault{.forceCode = 300});
        // The log is cleared so that the next wait sees this press alone.
        m_sim->host()->clearRequestLog();
        screen.btnPower()->click();
        QTRY_COMPARE(opsOf(*m_sim, 0).size(), 1);
        // The log shows that the request arrived, not that its answer has been handled. The pause
        // gives the refusal time to reach the screen before the image is checked.
        QTest::qWait(100);
        QCOMPARE(screen.powerImage(), QStringLiteral("mainView_PowerBtn_Off"));
        // A default SimOpFault takes the fault away again.
        device->setOpFault(insPowerOn, SimOpFault{});
        screen.btnPower()->click();
        QTRY_COMPARE(screen.powerImage(), QStringLiteral("mainView_PowerBtn_On"));
        // Switching on also sets the screen to playing, although the device was paused at the
        // start.
        QCOMPARE(screen.playImage(), QStringLiteral("NSTouchBarPauseTemplate"));

        // Pause, play; a refresh keeps the playing state the status reply does not carry.
        screen.btnPlayVideo()->click();
        QTRY_COMPARE(screen.playImage(), QStringLiteral("NSTouchBarPlayTemplate"));
        QVERIFY(!device->state().playing);
        screen.btnPlayVideo()->click();
        QTRY_COMPARE(screen.playImage(), QStringLiteral("NSTouchBarPauseTemplate"));
        QVERIFY(device->state().playing);
        screen.refreshList();
        QVERIFY(waitRefreshed(screen));
        QCOMPARE(screen.playImage(), QStringLiteral("NSTouchBarPauseTemplate"));
        // The press after the refresh must send a pause. Had the refresh reset the playing state,
        // a play request would be in the log instead.
        m_sim->host()->clearRequestLog();
        screen.btnPlayVideo()->click();
        QTRY_VERIFY(!device->state().playing);
        QCOMPARE(opsOf(*m_sim, 0), QList<quint16>{insPause});
    }

    void previousAndNextStayInsideTheRows()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("a.mp4,1.0M,1,\r\nb.mp4,1.0M,1,\r\nc.mp4,1.0M,1,\r\n"));
        // The last of the three rows, so that the first press of next already meets the end.
        device->updateState([](SimDeviceState& s) { s.playingIndex = 2; });
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        QVERIFY(screen.playList()->cellForRow(2)->isPlaying());
        screen.playControlView()->nextBtn()->click();
        // Next from the last row goes round to row 0, and previous from row 0 goes back to row 2.
        QTRY_COMPARE(device->state().playingIndex, qint16(0));
        QTRY_VERIFY(screen.playList()->cellForRow(0)->isPlaying());
        screen.playControlView()->previousBtn()->click();
        QTRY_COMPARE(device->state().playingIndex, qint16(2));
        // Waits for the manager's record to follow the device. Otherwise a late answer could
        // overwrite the index 7 that is set next.
        QTRY_COMPARE(manager()->device()->status().playingIndex(), qint64(2));
        // Past the rows (the device plays an entry the rows do not have): still inside.
        manager()->device()->updateStatus([](KVDeviceStatus& s) { s.setPlayingIndex(7); });
        screen.playControlView()->nextBtn()->click();
        QTRY_COMPARE(device->state().playingIndex, qint16(2));
        // The device was already at 2, so it is the manager's index coming back from 7 to 2 that
        // shows the request was sent and answered. The target is the last row, not 8.
        QTRY_COMPARE(manager()->device()->status().playingIndex(), qint64(2));
        // Nothing playing: nothing sent.
        manager()->device()->updateStatus([](KVDeviceStatus& s) { s.setPlayingIndex(-1); });
        m_sim->host()->clearRequestLog();
        screen.playControlView()->nextBtn()->click();
        // Nothing is expected, so there is no event to wait for. The pause gives an unwanted
        // request time to arrive in the log.
        QTest::qWait(150);
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
    }

    // The copy in the Documents folder fails on a full disk or in a read-only folder: the
    // operator is told that it was not saved, the earlier copy stays, the device still
    // gets the list.
    void documentsCopyThatFailsIsTold_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only folder") << true;
    }

    void documentsCopyThatFailsIsTold()
    {
        QFETCH(bool, readOnly);
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("A.mp4,1.0M,1,\r\nB.mp4,1.0M,1,\r\n"));
        const QString copyPath = Utils::shareInstance()->fileListPath;
        // The folder may not exist yet, and the earlier copy has to be in place before the fault
        // is set.
        QVERIFY(QDir().mkpath(QFileInfo(copyPath).path()));
        const QByteArray earlier("earlier.mp4,1.0M,1,\r\n");
        writeBytes(copyPath, earlier);
        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        // Any change will do; without one the save button stays disabled.
        screen.playList()->cellForRow(0)->stepper()->setValue(5);
        QTRY_VERIFY(screen.btnSave()->isEnabled());
        {
            // The block limits the fault to the press itself, so the copy has to be written within
            // click(). The checks afterwards read the disk without the fault.
            DiskFault broken(readOnly, QFileInfo(copyPath).path(), 4);
            screen.btnSave()->click();
        }
        QTRY_COMPARE(answerer.seen.size(), 1);
        // Takes the part of the message before its placeholder, since the reason filled in differs
        // between the two faults. A text such as "abc: %1" would give "abc: ".
        const QString notSaved =
            am::localized(QStringLiteral("kl_playlist_copy_not_saved")).section(QLatin1String("%1"), 0, 0);
        QVERIFY2(answerer.seen.first().text.startsWith(notSaved), qPrintable(answerer.seen.first().text));
        QCOMPARE(bytesOf(copyPath), earlier);
        // The device receives the new count even though the local copy failed.
        QTRY_COMPARE(currentListText(device), QStringLiteral("A.mp4,1.0M,5,\r\nB.mp4,1.0M,1,\r\n"));
    }

    void editAndSave_data()
    {
        QTest::addColumn<bool>("severalLists");
        QTest::newRow("several lists") << true;
        QTest::newRow("status v46, one list") << false;
    }

    void editAndSave()
    {
        QFETCH(bool, severalLists);
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        // This profile describes a device with a single list. The screen then gives the list
        // button no width and leaves no gap beside the save button.
        if (!severalLists)
            device->updateFaults([](SimDeviceFaults& f) { f.profile = SimProfile::V46; });
        const QString text = QStringLiteral("A.mp4,1.0M,1,\r\nB.mp4,1.0M,1,\r\nC.mp4,1.0M,1,\r\n");
        // With several lists the text sits in "b.txt" at index 1, so a save that went to the first
        // list would be noticed.
        setList(device, text, severalLists ? 1 : 0, QStringLiteral("b.txt"));
        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        QCOMPARE(screen.btnMultyList()->width() > 0, severalLists);
        QCOMPARE(screen.saveTrailing(), severalLists ? 10 : 0);

        // Cancelled delete sends nothing; a confirmed one removes B on the device and here.
        m_sim->host()->clearRequestLog();
        // Queues an answer for the next question only. The second delete finds the queue empty and
        // its question is confirmed.
        answerer.answers << Answer::cancel();
        screen.playList()->cellForRow(1)->btnDeleteItem()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
        screen.playList()->cellForRow(1)->btnDeleteItem()->click();
        QTRY_COMPARE(rowNames(screen), QStringList({"A.mp4", "C.mp4"}));
        QCOMPARE(currentListText(device), QStringLiteral("A.mp4,1.0M,1,\r\nC.mp4,1.0M,1,\r\n"));
        // The manager's file list shrinks together with the rows. Save compares the two, so it
        // stays disabled after a delete that the device has carried out.
        QCOMPARE(manager()->device()->file().count(), 2);
        QVERIFY(!screen.btnSave()->isEnabled());

        // A move enables save; delete and play are refused until the rows are saved.
        screen.playList()->cellForRow(1)->btnUpItem()->click();
        // Moves are made at once and on the screen only; nothing is sent until save.
        QCOMPARE(rowNames(screen), QStringList({"C.mp4", "A.mp4"}));
        QTRY_VERIFY(screen.btnSave()->isEnabled());
        screen.playList()->cellForRow(0)->btnUpItem()->click(); // first row: nothing
        QCOMPARE(rowNames(screen), QStringList({"C.mp4", "A.mp4"}));
        m_sim->host()->clearRequestLog();
        answerer.seen.clear();
        screen.playList()->cellForRow(0)->btnDeleteItem()->click();
        // The device still has A before C while the screen shows C first, so a row number would
        // mean a different file on each side. That is why both actions ask for a save first.
        screen.playRow(1);
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(0).text, am::localized(QStringLiteral("kl_save_first")));
        QVERIFY(opsOf(*m_sim, 0).isEmpty());

        // A play count changed and changed back disables save; then changed for good.
        screen.playList()->cellForRow(0)->btnDownItem()->click();
        // Moving C down again restores the device's order. Save depends on the content being
        // different, not on whether something was touched.
        QTRY_VERIFY(!screen.btnSave()->isEnabled());
        // The rows are A, C again at this point, so row 1 is C. Its count goes from 1 to 5 and
        // back to 1.
        screen.playList()->cellForRow(1)->stepper()->setValue(5);
        QTRY_VERIFY(screen.btnSave()->isEnabled());
        screen.playList()->cellForRow(1)->stepper()->setValue(1);
        QTRY_VERIFY(!screen.btnSave()->isEnabled());
        // Up again gives C, A. Row 0 is then C, and its count of 5 appears in the saved text
        // below.
        screen.playList()->cellForRow(1)->btnUpItem()->click();
        screen.playList()->cellForRow(0)->stepper()->setValue(5);
        QTRY_VERIFY(screen.btnSave()->isEnabled());

        screen.btnSave()->click();
        const QString saved = QStringLiteral("C.mp4,1.0M,5,\r\nA.mp4,1.0M,1,\r\n");
        QTRY_COMPARE(currentListText(device), saved);
        // The text must go into the list that is current on the device, under that list's own
        // name.
        QCOMPARE(device->state().lists.at(device->state().currentList).first,
                 severalLists ? QStringLiteral("b.txt") : QStringLiteral("playlist.txt"));
        // Saving also writes a copy on this computer, with exactly the text sent to the device.
        QFile copy(Utils::shareInstance()->fileListPath);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(copy.readAll()), saved);
        // The device's answer replaces the device file list a moment after the device has
        // stored the text.
        QTRY_VERIFY(!screen.checkContentChanged());
        QVERIFY(!screen.btnSave()->isEnabled());

        // A refused save says so, with the device's code, and enables save again; so does a
        // failed request for the current list's name (a device with several lists).
        screen.playList()->cellForRow(0)->stepper()->setValue(6);
        // Forgets the dialogs seen so far, so that the next one has a known index.
        answerer.seen.clear();
        device->setOpFault(kv::wire::op::ListPut, SimOpFault{.forceCode = 300});
        screen.btnSave()->click();
        QTRY_VERIFY(screen.btnSave()->isEnabled());
        // Two texts are nested: the refusal with its code 300 is filled into the message that the
        // list was not saved.
        QTRY_COMPARE(answerer.texts(), QStringList{am::localized(QStringLiteral("kl_list_not_saved"))
                                                       .arg(am::localized(QStringLiteral("kl_device_refused_code")).arg(300))});
        device->setOpFault(kv::wire::op::ListPut, SimOpFault{});
        if (severalLists) {
            answerer.seen.clear();
            // With several lists the save has to ask for the current list's name. The code 301
            // tells this failure apart from the refused write before it.
            device->setOpFault(kv::wire::op::ListCurrentName, SimOpFault{.forceCode = 301});
            screen.btnSave()->click();
            QTRY_COMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen.first().text,
                     am::localized(QStringLiteral("kl_list_not_saved"))
                         .arg(am::localized(QStringLiteral("kl_device_refused_code")).arg(301)));
            // The count of 6 is still not on the device, so the rows still differ and the user can
            // try again.
            QVERIFY(screen.btnSave()->isEnabled());
            device->setOpFault(kv::wire::op::ListCurrentName, SimOpFault{});
        }

        // Clear: a refusal says so with the device's code and keeps the rows; a success
        // empties both.
        answerer.seen.clear();
        device->setOpFault(insClearVideos, SimOpFault{.forceCode = 300});
        screen.btnClearList()->click();
        // Two dialogs: the question whether to clear, confirmed by the answerer, and then the
        // refusal at index 1.
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(rowNames(screen).size(), 2);
        device->setOpFault(insClearVideos, SimOpFault{});
        screen.btnClearList()->click();
        QTRY_VERIFY(rowNames(screen).isEmpty());
        QVERIFY(currentListText(device).isEmpty());
        // Rows and device list are both empty now and so equal, which leaves nothing to save.
        QVERIFY(!screen.btnSave()->isEnabled());
    }

    // The mouse as a user moves it: a double click on a row plays it; a drag of a row
    // within the table reorders by the drop rule; after that unsaved move, a double click
    // is refused with "kl_save_first" and sends nothing.
    void mouseDoubleClickAndDrag()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("A.mp4,1.0M,1,\r\nB.mp4,1.0M,1,\r\nC.mp4,1.0M,1,\r\nD.mp4,1.0M,1,\r\n"));
        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        // The drag below is sent to the native window, which must exist and be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&shown.navi));
        QWidget* viewport = screen.playList()->viewport();
        const int height = PlayListCell::kRowHeight;
        // Over the row's name, away from its buttons.
        const auto rowPoint = [&](int row, int dy = PlayListCell::kRowHeight / 2) {
            // A point in viewport coordinates, valid while the table is not scrolled. Without dy
            // it is the middle of the row.
            return QPoint(120, row * height + dy);
        };

        m_sim->host()->clearRequestLog();
        doubleClick(viewport, rowPoint(2));
        QTRY_COMPARE(device->state().playingIndex, qint16(2));
        // One request for the whole double click: its first press and release must not play the
        // row as well.
        QCOMPARE(opsOf(*m_sim, 0), QList<quint16>({quint16(insPlayIndex)}));

        // Drag A from row 0 onto the upper part of row 3 (above D): B, C, A, D. The press
        // and moves go through the window, as the window system delivers them; the drag
        // starts with row 0. The offscreen platform ends a drag at once without a drop, so
        // the dragged row's data is dropped on the row under the release point by hand.
        const QPoint from = rowPoint(0);
        // Four pixels below the top edge of row 3, which the drop rule takes as "before this row".
        const QPoint to = rowPoint(3, 4);
        QWindow* window = viewport->window()->windowHandle();
        const auto inWindow = [&](const QPoint& p) { return viewport->mapTo(viewport->window(), p); };
        QSignalSpy dragStarted(screen.playList(), &PlayListTableView::rowDragStarted);
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(from));
        // Two pixels are less than the start distance, so this move must not start a drag yet. The
        // next one goes 8 pixels beyond that distance.
        QTest::mouseMove(window, inWindow(from + QPoint(0, 2)));
        QTest::mouseMove(window, inWindow(from + QPoint(0, QApplication::startDragDistance() + 8)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(from + QPoint(0, 20)));
        // One drag only, and its argument is the pressed row.
        QCOMPARE(dragStarted.size(), 1);
        QCOMPARE(dragStarted.at(0).at(0).toInt(), 0);
        PlayListTableModel* rows = screen.rowsModel();
        // mimeData() hands its result to the caller, who has to delete it.
        std::unique_ptr<QMimeData> dragged(rows->mimeData({rows->index(0, 0)}));
        const QModelIndex target = screen.playList()->indexAt(to);
        QCOMPARE(target.row(), 3);
        // Row 0 is dropped before row 3. Once A is taken out, B, C and D move to 0, 1 and 2, so A
        // ends up at 2: B, C, A, D.
        rows->dropMimeData(dragged.get(), Qt::MoveAction, target.row(), 0, {});
        QTRY_COMPARE(rowNames(screen), QStringList({"B.mp4", "C.mp4", "A.mp4", "D.mp4"}));
        QTRY_VERIFY(screen.btnSave()->isEnabled());

        m_sim->host()->clearRequestLog();
        answerer.seen.clear();
        doubleClick(viewport, rowPoint(1));
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).text, am::localized(QStringLiteral("kl_save_first")));
        QTest::qWait(150);
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
        // Row 1 was clicked, so an index still at 2 shows that the refused double click did not
        // change what plays.
        QCOMPARE(device->state().playingIndex, qint16(2));
    }

    void failedDeleteKeepsTheRow()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("A.mp4,1.0M,1,\r\nB.mp4,1.0M,1,\r\n"));
        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        // The delete is confirmed on screen and then refused by the device, so the row may go only
        // after the device has agreed.
        device->setOpFault(insDeleteVideo, SimOpFault{.forceCode = 300});
        screen.playList()->cellForRow(0)->btnDeleteItem()->click();
        // The question first, then the refusal.
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(rowNames(screen), QStringList({"A.mp4", "B.mp4"}));
        QCOMPARE(manager()->device()->file().count(), 2);
    }

    // A device that answers the list too late: the rows stay as they were, and the operator
    // is told once for the press.
    void failedRefreshKeepsTheRowsAndSaysSo()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("A.mp4,1.0M,1,\r\n"));
        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        QVERIFY(answerer.seen.isEmpty());
        // The device now has a second row, so an answer that was taken up after all would show as
        // B on the screen.
        setList(device, QStringLiteral("A.mp4,1.0M,1,\r\nB.mp4,1.0M,1,\r\n"));
        // The delay is longer than the screen waits for an answer, so the request fails although
        // the device does reply in the end.
        device->setOpFault(kv::wire::op::ListCurrent, SimOpFault{.delayMs = 4000});
        screen.btnRefreshItem()->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, kvtest::scaled(10000));
        QCOMPARE(answerer.seen.first().text, am::localized(QStringLiteral("kl_request_no_answer")));
        QVERIFY(screen.btnRefreshItem()->isEnabled());
        QCOMPARE(rowNames(screen), QStringList({"A.mp4"}));
        QTest::qWait(kvtest::scaled(1500)); // the late answer and the other requests of the press
        // The list was not the only request of the press, yet the operator gets one message.
        QCOMPARE(answerer.seen.size(), 1);
    }

    void uploadWithRefusals()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        setList(device, QStringLiteral("old.mp4,1.0M,1,\r\n"));
        QTemporaryDir dir;
        QString clip;
        QString picture;
        QVERIFY(kvtest::makeTinyMedia(AppSettings::ffmpegPath(), dir.path(), &clip, &picture));
        const QString refused = dir.filePath(QStringLiteral("refused.png"));
        // A copy of a picture that converts well, so that the device's refusal is the one thing
        // that can stop this file.
        QVERIFY(QFile::copy(picture, refused));
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        // Creates an empty file; the temporary QFile closes it at the end of the statement.
        QFile(notes).open(QIODevice::WriteOnly);
        // The device sees the name after conversion, hence "refused.mp4" for the chosen
        // "refused.png".
        device->updateFaults([](SimDeviceFaults& f) { f.refuseUploadNames = {QStringLiteral("refused.mp4")}; });
        // Uploads convert through this callback of the manager, so it has to be set before files
        // are added.
        manager()->setFfmpeg_mac(&korvane::ffmpeg_mac);
        // The lambda copies the paths, since the chooser keeps it until the next setFileChooser
        // call. The order chosen here is also the order of the rows expected below.
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{clip, notes, refused, picture}; });

        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        screen.btnAddFile()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text,
                 QStringLiteral("%1：notes.txt").arg(am::localized(QStringLiteral("kl_invalid_file"))));
        QTRY_VERIFY(screen.uploadProgress()->isVisible());
        // One failure out of three: "notes.txt" was turned away beforehand and does not count as
        // part of the batch.
        const QString summary = am::localized(QStringLiteral("kl_upload_partly_failed")).arg(1).arg(3);
        QTRY_COMPARE_WITH_TIMEOUT(screen.uploadProgress()->text(), summary, kvtest::scaled(60000));
        // The failed file by the name it was chosen under, and why, until the operator closes it.
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).text,
                 QStringLiteral("1 of 3 files failed\nrefused.png: refused by the device (code 300)"));
        // The refused file gets no row. The others follow the existing row in the order they were
        // chosen.
        QCOMPARE(rowNames(screen), QStringList({"old.mp4", "clip.mp4", "picture.mp4"}));
        QCOMPARE(manager()->device()->file().count(), 3);
        // The uploaded rows are in the device file list as well, so they do not count as unsaved
        // changes.
        QVERIFY(!screen.btnSave()->isEnabled());
        QTRY_VERIFY(!screen.uploadProgress()->isVisible());
        // "old.mp4" exists only as a line in the list, so the two uploads are the files stored.
        QCOMPARE(device->state().files.size(), 2);

        // A second batch starts with the percentage shown again.
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{refused}; });
        screen.btnAddFile()->click();
        QTRY_VERIFY(screen.uploadProgress()->isVisible());
        QVERIFY(!screen.uploadProgress()->hideProgressLabel());
        // When the whole batch fails, the text is a different one from the summary for a partly
        // failed batch.
        QTRY_COMPARE_WITH_TIMEOUT(screen.uploadProgress()->text(), am::localized(QStringLiteral("kl_add_file_fail")),
                                  kvtest::scaled(30000));
        QTRY_COMPARE(answerer.seen.size(), 3);
        QCOMPARE(answerer.seen.at(2).text,
                 QStringLiteral("Adding the file failed\nrefused.png: refused by the device (code 300)"));
        // Nothing sendable: nothing sent, no failure shown.
        answerer.seen.clear();
        m_sim->host()->clearRequestLog();
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{notes}; });
        screen.btnAddFile()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QTest::qWait(100);
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
    }

    // A conversion's progress shows while it runs, under the conversion notice.
    void conversionProgressShows()
    {
        QVERIFY(startSim());
        setList(m_sim->device(0), QString());
        QTemporaryDir dir;
        QString clip;
        QString picture;
        QVERIFY(kvtest::makeTinyMedia(AppSettings::ffmpegPath(), dir.path(), &clip, &picture));
        // ffmpeg that has come half way, and goes on when the test has looked.
        auto release = std::make_shared<QSemaphore>();
        manager()->setFfmpeg_mac([release](const QStringList& arguments, const KVConvertProgress& progress) {
            progress(0.5);
            // Blocks the conversion while the test looks at the screen, so it must not run on the
            // GUI thread. The limit of 60000 ms lets the thread go on if the test ended early.
            release->tryAcquire(1, 60000);
            return korvane::ffmpeg_mac(arguments, progress);
        });
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{clip}; });

        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        screen.btnAddFile()->click();
        // 0.5 has an exact float value, so it can be compared directly.
        QTRY_COMPARE(screen.uploadProgress()->progress(), 0.5f);
        QCOMPARE(screen.uploadProgress()->text(), QStringLiteral("Converting clip.mp4"));
        // Lets the real conversion start, and the upload then runs to its normal end.
        release->release();
        QTRY_COMPARE_WITH_TIMEOUT(screen.uploadProgress()->text(),
                                  am::localized(QStringLiteral("kl_add_file_success")),
                                  kvtest::scaled(60000));
        QVERIFY(answerer.seen.isEmpty());
        // Puts the plain converter back, since the manager would keep the waiting one for the
        // tests that follow.
        manager()->setFfmpeg_mac(&korvane::ffmpeg_mac);
    }

    // Sizes read alike in the rows the device listed and the rows an upload added: the
    // device's form ("1.0M").
    void sizesInTheDevicesForm()
    {
        QVERIFY(startSim());
        SimDevice* device = m_sim->device(0);
        SimDeviceState seeded = device->state();
        QString error;
        // The JSON asks for a list of two rows, and the simulator fills in rows and stored files
        // that belong together. Only these parts are copied to the device, which keeps its name
        // and the rest of its state.
        QVERIFY2(stateFromJson(
                     QJsonObject{{"lists", QJsonArray{QJsonObject{{"name", "playlist.txt"}, {"rows", 2}}}}},
                     &seeded, &error),
                 qPrintable(error));
        device->updateState([&](SimDeviceState& s) {
            s.lists = seeded.lists;
            s.files = seeded.files;
            s.currentList = seeded.currentList;
        });
        QTemporaryDir dir;
        QString clip;
        QString picture;
        QVERIFY(kvtest::makeTinyMedia(AppSettings::ffmpegPath(), dir.path(), &clip, &picture));
        manager()->setFfmpeg_mac(&korvane::ffmpeg_mac);
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{picture}; });

        apptest::DialogAnswerer answerer;
        Shown shown(new PlaylistViewController);
        PlaylistViewController& screen = *shown.screen;
        QVERIFY(waitRefreshed(screen));
        screen.btnAddFile()->click();
        // Two seeded rows and the uploaded picture.
        QTRY_COMPARE_WITH_TIMEOUT(screen.rowsModel()->rows().size(), 3, kvtest::scaled(60000));
        const QList<SimStoredFile> stored = device->state().files;
        QStringList sizes;
        QStringList expected;
        for (const KVQFileInfo& row : screen.rowsModel()->rows()) {
            sizes << row.fileSize;
            // The expected text comes from the stored size in bytes. A row without a stored file
            // adds nothing, which makes the two lists differ in length and fails the comparison.
            for (const SimStoredFile& file : stored)
                if (file.name == row.fileName)
                    expected << KVFile::sizeText(file.size);
        }
        QCOMPARE(sizes, expected);
        QCOMPARE(sizes.first(), QStringLiteral("1.0M"));
    }

    void firmwareGoesBackToTheConnectRow()
    {
        QVERIFY(startSim());
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("fw.bin"));
        const QString after = dir.filePath(QStringLiteral("late.png"));
        for (const QString& path : {firmware, after}) {
            QFile file(path);
            // The content does not matter to this test; the firmware file is recognised without
            // any valid data in it.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2048, 'f'));
        }
        // The firmware comes first and the picture second; the picture is reported as left out
        // instead of being uploaded.
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{firmware, after}; });
        RecordingDelegate home;
        apptest::DialogAnswerer answerer;
        auto* created = new PlaylistViewController;
        // Set before the screen is shown. The delegate is also declared before the screen and so
        // outlives it.
        created->setDelegate(&home);
        Shown shown(created);
        QVERIFY(waitRefreshed(*shown.screen));
        shown.screen->btnAddFile()->click();
        QTRY_COMPARE_WITH_TIMEOUT(home.destinations, QList<qint64>{0}, kvtest::scaled(20000));
        QCOMPARE(m_sim->device(0)->state().firmwareUpdates, 1);
        // Two messages in this order: the files left out, then the finished update.
        QCOMPARE(answerer.texts(), QStringList({am::localized(QStringLiteral("kl_files_left_out")).arg("late.png"),
                                                am::localized(QStringLiteral("kl_update_success"))}));
    }

    void memberScreenReachesOnlyItsMember()
    {
        // Device 0 is the one the manager is connected to, device 1 the member. Their separate
        // request logs show which of them was addressed.
        QVERIFY(startSim(2));
        SimDevice* member = m_sim->device(1);
        setList(member, QStringLiteral("m.mp4,1.0M,1,\r\nn.mp4,1.0M,1,\r\n"));
        member->updateState([](SimDeviceState& s) { s.playing = false; });
        // Makes the member's name and password known to the manager before a screen is opened for
        // it.
        manager()->addDevice(member->state().name, kPassword);
        auto networking = NetworkingDevice::initWithName(member->state().name, member->ip());
        PlaylistViewController* screen = PlaylistViewController::initWithDevice(networking);
        // Before any status of the member: not running, nothing playing, nothing sent.
        QCOMPARE(screen->device(), networking);
        // No status has arrived yet, so there is no playing index to move on from. The first three
        // requests checked at the end show that this call sent nothing to the member.
        screen->clickNextVideoBtn();
        NSNavigationController navi(screen);
        navi.setMinimunSize(QSizeF(820, 600));
        navi.show();
        QVERIFY(waitRefreshed(*screen));
        QCOMPARE(rowNames(*screen), QStringList({"m.mp4", "n.mp4"}));
        QCOMPARE(screen->nameLabel()->text(), member->state().name);
        // The window was never given a size, so the minimum set above is what makes it this wide.
        QVERIFY(navi.width() >= 820);
        screen->btnPlayVideo()->click();
        QTRY_VERIFY(member->state().playing);
        // Neither the refresh nor the press of play may reach the main device.
        QVERIFY(opsOf(*m_sim, 0).isEmpty());
        // Only the first three are compared, because the play request comes after them.
        QCOMPARE(opsOf(*m_sim, 1).mid(0, 3),
                 (QList<quint16>{kv::wire::op::ListCurrent, insQueryStatus, insQueryMask}));
    }
};

QTEST_MAIN(PlaylistScreenTest)
#include "tst_app_playlist.moc"
