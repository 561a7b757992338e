// The multiple-lists screen, the play-list editor and the video list against the
// in-process simulator: use and delete, the mark without an index reply, a delete confirmed
// while the lists change, the default list that is never renamed or deleted, add and save,
// detail with rename (on a device that re-sorts its lists) and copy, refused names, failed
// saves, fetches, uses and deletes that say so, the editor that opens a list by its name, a
// rename whose old list is gone, a list that starts playing while its delete is confirmed,
// the picker's hand-back, the video list's delete tails and deletes while the device's files
// move (also between the check and the delete), clear time-outs and uploads, and a member's
// screens.

#include "AppTestSupport.h"

#include "App/AppSettings.h"
#include "App/FFmpegRunner.h"
#include "App/NavigationController.h"
#include "Modules/Playlist/MultyListViewController.h"
#include "Modules/Playlist/PlayListEditViewController.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Modules/Playlist/VideoListViewController.h"

#include <Ambrel/Localized.h>
#include <KVConnectManager/KVConnect.h>
#include <KVSocket/KVWire.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using apptest::Answer;

namespace {

const QString kPassword = QStringLiteral("12345678");

KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

void setLists(SimDevice* device, const QStringList& names, int current)
{
    device->updateState([&](SimDeviceState& s) {
        s.lists.clear();
        for (const QString& name : names)
            s.lists.append({name, QStringLiteral("%1.mp4,1.0M,1,\r\n").arg(QString(name).remove(".txt"))});
        s.currentList = current;
    });
}

QStringList listNames(SimDevice* device)
{
    QStringList names;
    for (const auto& list : device->state().lists)
        names << list.first;
    return names;
}

QString listText(SimDevice* device, const QString& name)
{
    for (const auto& list : device->state().lists)
        if (list.first == name)
            return list.second;
    return QStringLiteral("<none>");
}

void setFiles(SimDevice* device, int count)
{
    device->updateState([count](SimDeviceState& s) {
        s.files.clear();
        for (int i = 0; i < count; ++i)
            s.files.append({QStringLiteral("file%1.mp4").arg(i, 3, 10, QLatin1Char('0')), 1048576, {}});
    });
}

QList<SimLogEntry> logOf(SimHostThread& sim, int device, quint16 op)
{
    QList<SimLogEntry> out;
    for (const SimLogEntry& entry : sim.host()->requestLog())
        if (entry.device == device && entry.op == op)
            out << entry;
    return out;
}

QStringList storedFiles(SimDevice* device)
{
    QStringList names;
    for (const SimStoredFile& f : device->state().files)
        names << f.name;
    return names;
}

QStringList rowNames(const QList<KVQFileInfo>& rows)
{
    QStringList names;
    for (const KVQFileInfo& row : rows)
        names << row.fileName;
    return names;
}

// The screen on top once a push has slid in.
template <class Screen> Screen* top(NSNavigationController& navi)
{
    kvtest::waitFor([&] { return !navi.isTransitioning() && qobject_cast<Screen*>(navi.topViewController()); });
    return qobject_cast<Screen*>(navi.topViewController());
}

} // namespace

class PlaylistsFlowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SimHostThread> m_sim;
    std::unique_ptr<NSNavigationController> m_navi;
    QPointer<MultyListViewController> m_lists;

    // The multiple-lists screen as the play-list screen pushes it, shown and refreshed.
    bool openLists(std::shared_ptr<NetworkingDevice> member = nullptr)
    {
        auto* lists = new MultyListViewController;
        lists->setDevice(std::move(member));
        m_lists = lists;
        QSignalSpy refreshed(lists, &MultyListViewController::listsRefreshed);
        m_navi = std::make_unique<NSNavigationController>(lists);
        m_navi->resize(900, 640);
        m_navi->show();
        return kvtest::waitFor([&] { return refreshed.size() >= 1; });
    }

    // The lists screen, then its video list as the video button pushes it; null when either
    // does not open.
    VideoListViewController* openVideoList()
    {
        if (!openLists())
            return nullptr;
        m_lists->videoBtn()->click();
        return top<VideoListViewController>(*m_navi);
    }

    bool refreshLists()
    {
        QSignalSpy refreshed(m_lists.data(), &MultyListViewController::listsRefreshed);
        m_lists->refreshLists();
        return kvtest::waitFor([&] { return refreshed.size() >= 1; });
    }

    // The device's status, read as the play-list screen reads it, in the current record.
    bool readStatusIntoRecord()
    {
        kvtest::Recorder status;
        manager()->insSocket()->sendInsWithType(insQueryStatus, 0, status.completion("ok"),
                                                status.completion("fail"));
        if (!status.waitCount(1))
            return false;
        const QList<kvtest::Call> calls = status.calls();
        const auto* bytes = std::get_if<QByteArray>(&calls.first().result);
        return bytes && KVConnect::currentDevice(nullptr)->configStatusWithData(*bytes) == ReplyParse::Ok;
    }

    PlayListEditViewController* openDetail(int row)
    {
        m_lists->cellAt(row)->detailBtn()->click();
        auto* editor = top<PlayListEditViewController>(*m_navi);
        if (!editor)
            return nullptr;
        // Save is enabled once the list has been fetched.
        return kvtest::waitFor([&] { return editor->saveBtn()->isEnabled(); }) ? editor : nullptr;
    }

private slots:
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void init()
    {
        QVERIFY(apptest::disconnectMainSocket());
        m_sim = kvtest::startSim(2);
        QVERIFY(m_sim);
        apptest::pointAtSimulatedDevice(*m_sim, kPassword);
        setLists(m_sim->device(0), {"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}, 3);
    }

    void cleanup()
    {
        m_navi.reset();
        QVERIFY(apptest::disconnectMainSocket());
        m_sim.reset();
        setFileChooser({});
    }

    void opensFromThePlaylistScreen()
    {
        auto* playlist = new PlaylistViewController;
        NSNavigationController navi(playlist);
        navi.show();
        QTRY_VERIFY(playlist->btnMultyList()->width() > 0);
        playlist->btnMultyList()->click();
        QVERIFY(top<MultyListViewController>(navi));
        QTRY_COMPARE(top<MultyListViewController>(navi)->lists().size(), 5);
    }

    void useAndDelete()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        QCOMPARE(m_lists->lists(), QStringList({"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}));
        QCOMPARE(m_lists->markedIndex(), 3);
        MultyListCell* current = m_lists->cellAt(3);
        QVERIFY(!current->markLabel()->isHidden() && current->useBtn()->isHidden() && current->deleteBtn()->isHidden());
        QCOMPARE(current->detailLeading(), 10);
        MultyListCell* other = m_lists->cellAt(0);
        QVERIFY(other->markLabel()->isHidden() && !other->useBtn()->isHidden() && other->deleteBtn()->isHidden());
        QCOMPARE(other->nameLabel()->textFormat(), Qt::PlainText);
        // Every row's detail button stands in one column, whichever buttons a row hides
        // (the default list has no delete, the current list no use).
        QTRY_VERIFY(other->detailBtn()->isVisible());
        const auto detailX = [this](int row) {
            QPushButton* detail = m_lists->cellAt(row)->detailBtn();
            return detail->mapTo(m_lists, QPoint(0, 0)).x();
        };
        for (int row = 0; row < 5; ++row)
            QCOMPARE(detailX(row), detailX(1));

        // Use: the device's current list and the mark follow.
        m_lists->cellAt(4)->useBtn()->click();
        QTRY_COMPARE(m_lists->markedIndex(), 4);
        QCOMPARE(device->state().currentList, 4);
        QVERIFY(m_lists->cellAt(4)->useBtn()->isHidden());

        // A cancelled delete sends nothing; a confirmed one keeps the mark on its list.
        m_sim->host()->clearRequestLog();
        answerer.answers << Answer::cancel();
        m_lists->cellAt(2)->deleteBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        m_lists->cellAt(2)->deleteBtn()->click();
        QTRY_COMPARE(m_lists->lists(), QStringList({"playlist.txt", "a.txt", "c.txt", "d.txt"}));
        QCOMPARE(m_lists->markedIndex(), 3);
        // Read before the delete (to find the list's index), and fetched again after it.
        QTRY_COMPARE(logOf(*m_sim, 0, kv::wire::op::ListNames).size(), 2);
        QCOMPARE(listNames(device), QStringList({"playlist.txt", "a.txt", "c.txt", "d.txt"}));
        QCOMPARE(device->state().currentList, 3);

        // An index reply that cannot be used leaves the mark where it is.
        device->setOpFault(kv::wire::op::ListCurrentIndex, SimOpFault{.forceCode = 300});
        QVERIFY(refreshLists());
        QCOMPARE(m_lists->markedIndex(), 3);
        device->setOpFault(kv::wire::op::ListCurrentIndex, SimOpFault{});
        device->updateState([](SimDeviceState& s) { s.currentList = 9; }); // not among the names
        QVERIFY(refreshLists());
        QCOMPARE(m_lists->markedIndex(), 3);
    }

    void markWithoutAnIndexReply()
    {
        // The device's last status names list 3 ("c.txt"); its index request fails.
        QVERIFY(readStatusIntoRecord());
        QCOMPARE(KVConnect::currentDeviceStatus(nullptr)->listIndex(), 3);
        m_sim->device(0)->setOpFault(kv::wire::op::ListCurrentIndex, SimOpFault{.forceCode = 300});
        QVERIFY(openLists());
        QCOMPARE(m_lists->markedIndex(), 3);
        QVERIFY(!m_lists->cellAt(3)->markLabel()->isHidden());
        QVERIFY(m_lists->cellAt(3)->deleteBtn()->isHidden());
        QVERIFY(m_lists->cellAt(3)->useBtn()->isHidden());
        QVERIFY(!m_lists->cellAt(2)->deleteBtn()->isHidden());
    }

    // The confirmation keeps the list's name: the list deleted is the one confirmed, where
    // the device has it after the dialog, or none when it is gone.
    void deleteConfirmedWhileTheListsChange()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        // While "b.txt" waits for its confirmation, another operator deletes "a.txt" and the
        // screen reloads: "b.txt" moves to index 1, and index 2 is now the list the device plays.
        const auto whileConfirming = [&](std::function<void(SimDeviceState&)> change) {
            auto started = std::make_shared<bool>(false);
            auto refreshed =
                std::make_shared<QSignalSpy>(m_lists.data(), &MultyListViewController::listsRefreshed);
            return Answer::confirmWhen([this, device, change, started, refreshed] {
                if (!*started) {
                    *started = true;
                    device->updateState(change);
                    m_lists->refreshLists();
                }
                return refreshed->size() >= 1;
            });
        };
        answerer.answers << whileConfirming([](SimDeviceState& s) {
            s.lists.removeAt(1);
            s.currentList = 2;
        });
        m_sim->host()->clearRequestLog();
        m_lists->cellAt(2)->deleteBtn()->click();
        QTRY_COMPARE(listNames(device), QStringList({"playlist.txt", "c.txt", "d.txt"}));
        QCOMPARE(device->state().currentList, 1);
        QList<SimLogEntry> deletes = logOf(*m_sim, 0, insDeletePlayList);
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().value, 1);
        QTRY_COMPARE(m_lists->lists(), QStringList({"playlist.txt", "c.txt", "d.txt"}));
        QTRY_COMPARE(m_lists->markedIndex(), 1);

        // "d.txt" is renamed to "e.txt" while its delete waits: nothing is sent.
        answerer.answers << whileConfirming(
            [](SimDeviceState& s) { s.lists[2].first = QStringLiteral("e.txt"); });
        m_sim->host()->clearRequestLog();
        QSignalSpy refreshed(m_lists.data(), &MultyListViewController::listsRefreshed);
        m_lists->cellAt(2)->deleteBtn()->click();
        QTRY_VERIFY(refreshed.size() >= 2); // the reload while confirming, and the one after
        QVERIFY(logOf(*m_sim, 0, kv::wire::op::ListNames).size() >= 2);
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        QCOMPARE(listNames(device), QStringList({"playlist.txt", "c.txt", "e.txt"}));
        QCOMPARE(m_lists->lists(), QStringList({"playlist.txt", "c.txt", "e.txt"}));
        QCOMPARE(answerer.seen.size(), 2);
    }

    // While a list waits for its delete's confirmation, the device starts to play it
    // (another client): nothing is sent, and the operator is told why. The device says so
    // itself; when it does not answer that, its last status does.
    void aListThatStartsPlayingWhileConfirmedIsKept()
    {
        SimDevice* device = m_sim->device(0);
        QVERIFY(readStatusIntoRecord());
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        QCOMPARE(m_lists->markedIndex(), 3);
        const QStringList all{"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"};
        answerer.answers << Answer::confirmWhen([device] {
            device->updateState([](SimDeviceState& s) { s.currentList = 2; });
            return true;
        });
        m_sim->host()->clearRequestLog();
        m_lists->cellAt(2)->deleteBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().text,
                 am::localized(QStringLiteral("kl_list_playing_not_deleted")).arg(QStringLiteral("b.txt")));
        QTRY_COMPARE(m_lists->markedIndex(), 2);
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        QCOMPARE(listNames(device), all);

        device->setOpFault(kv::wire::op::ListCurrentIndex, SimOpFault{.forceCode = 300});
        answerer.answers << Answer::confirmWhen([] {
            return KVConnect::currentDevice(nullptr)->updateStatus([](KVDeviceStatus& s) { s.setListIndex(1); });
        });
        m_lists->cellAt(1)->deleteBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 4);
        QCOMPARE(answerer.seen.last().text,
                 am::localized(QStringLiteral("kl_list_playing_not_deleted")).arg(QStringLiteral("a.txt")));
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        QCOMPARE(listNames(device), all);
    }

    void defaultListIsNeverRenamedOrDeleted()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        // "playlist.txt" is not the list the device plays (that is "c.txt"), yet keeps its name.
        QCOMPARE(m_lists->markedIndex(), 3);
        QVERIFY(m_lists->cellAt(0)->deleteBtn()->isHidden());
        PlayListEditViewController* editor = openDetail(0);
        QVERIFY(editor);
        QVERIFY(editor->nameField()->isReadOnly());
        QVERIFY(!editor->copyBtn()->isHidden());
        m_sim->host()->clearRequestLog();
        editor->nameField()->setText(QStringLiteral("renamed")); // whatever the field holds
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QCOMPARE(listNames(device), QStringList({"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}));
        QCOMPARE(listText(device, QStringLiteral("playlist.txt")),
                 QStringLiteral("playlist.mp4,1.0M,1,\r\n"));
        QVERIFY(answerer.seen.isEmpty());

        // No other way reaches the device either: the row's delete, a delete by the name, and
        // a delete of whatever list stands at index 0.
        m_lists->cellAt(0)->deleteAction();
        m_lists->deleteList(QStringLiteral("playlist.txt"));
        setLists(device, {"x.txt", "playlist.txt", "a.txt"}, 2);
        QVERIFY(refreshLists());
        QVERIFY(!m_lists->cellAt(0)->deleteBtn()->isHidden());
        const qsizetype namesBefore = logOf(*m_sim, 0, kv::wire::op::ListNames).size();
        m_lists->cellAt(0)->deleteBtn()->click();
        QTRY_COMPARE(logOf(*m_sim, 0, kv::wire::op::ListNames).size(), namesBefore + 1);
        QTest::qWait(200);
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        QCOMPARE(listNames(device), QStringList({"x.txt", "playlist.txt", "a.txt"}));
    }

    // A failed refresh keeps the rows and says so once; a use or delete the device refuses
    // says so too.
    void failuresAreTold()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        device->setOpFault(kv::wire::op::ListNames, SimOpFault{.forceCode = 300});
        setLists(device, {"playlist.txt", "z.txt"}, 0);
        QVERIFY(refreshLists());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(m_lists->lists(), QStringList({"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}));
        QTest::qWait(100);
        QCOMPARE(answerer.seen.size(), 1);
        device->setOpFault(kv::wire::op::ListNames, SimOpFault{});
        setLists(device, {"playlist.txt", "a.txt", "b.txt", "c.txt", "d.txt"}, 3);

        device->setOpFault(insUsePlayList, SimOpFault{.forceCode = 300});
        m_lists->cellAt(1)->useBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(m_lists->markedIndex(), 3);
        QVERIFY(m_lists->cellAt(1)->useBtn()->isEnabled());

        device->setOpFault(insDeletePlayList, SimOpFault{.forceCode = 300});
        m_lists->cellAt(1)->deleteBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 4);
        QCOMPARE(answerer.seen.at(2).text, am::localized(QStringLiteral("kl_delete_list_ensure")));
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(listNames(device), m_lists->lists());
    }

    void addAndSaveDemo()
    {
        SimDevice* device = m_sim->device(0);
        QVERIFY(openLists());
        m_lists->addBtn()->click();
        auto* editor = top<PlayListEditViewController>(*m_navi);
        QVERIFY(editor);
        QCOMPARE(editor->nameField()->text(), QStringLiteral("demo"));
        QVERIFY(!editor->nameField()->isReadOnly());
        QVERIFY(editor->copyBtn()->isHidden());
        QCOMPARE(editor->rowsModel()->count(), 0);
        QSignalSpy refreshed(m_lists.data(), &MultyListViewController::listsRefreshed);
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QCOMPARE(listText(device, QStringLiteral("demo.txt")), QString());
        QTRY_VERIFY(refreshed.size() >= 1);
        QVERIFY(m_lists->lists().contains(QStringLiteral("demo.txt")));
    }

    void detailRenameOnADeviceThatResorts()
    {
        SimDevice* device = m_sim->device(0);
        setLists(device, {"playlist.txt", "b.txt", "d.txt"}, 0);
        device->updateFaults([](SimDeviceFaults& f) { f.sortedListNames = true; });
        QVERIFY(openLists());
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        QCOMPARE(rowNames(editor->rowsModel()->rows()), QStringList({"b.mp4"}));
        QVERIFY(!editor->copyBtn()->isHidden());
        QVERIFY(!editor->nameField()->isReadOnly());
        // "a.txt" sorts before "b.txt": the old list moves to index 2 when the new one is stored.
        editor->nameField()->setText(QStringLiteral("a"));
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QCOMPARE(listNames(device), QStringList({"playlist.txt", "a.txt", "d.txt"}));
        QCOMPARE(listText(device, QStringLiteral("a.txt")), QStringLiteral("b.mp4,1.0M,1,\r\n"));
        const QList<SimLogEntry> deletes = logOf(*m_sim, 0, insDeletePlayList);
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().value, 2);
    }

    void renameThatCannotDeleteTheOldListSaysSo()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        // The connection drops before the device deletes anything.
        device->setOpFault(insDeletePlayList, SimOpFault{.closeInsteadOfReply = true});
        editor->nameField()->setText(QStringLiteral("z"));
        editor->saveBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text,
                 am::localized(QStringLiteral("kl_old_list_not_deleted")).arg(QStringLiteral("a.txt")));
        QCOMPARE(m_navi->topViewController(), editor);
        // Saving again retries.
        device->setOpFault(insDeletePlayList, SimOpFault{});
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QVERIFY(!listNames(device).contains(QStringLiteral("a.txt")));
        QVERIFY(listNames(device).contains(QStringLiteral("z.txt")));
    }

    // Another client stores a list that the device puts before the one the operator opens:
    // the editor fetches the list where its name stands now, and Save stores that list's
    // own rows. A list gone before it is opened is told, and nothing opens.
    void editorOpensTheListByItsName()
    {
        SimDevice* device = m_sim->device(0);
        setLists(device, {"playlist.txt", "b.txt", "d.txt"}, 0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        device->updateState([](SimDeviceState& s) {
            s.lists.insert(1, {QStringLiteral("a.txt"), QStringLiteral("a.mp4,1.0M,1,\r\n")});
        });
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        QCOMPARE(editor->nameField()->text(), QStringLiteral("b.txt"));
        QCOMPARE(rowNames(editor->rowsModel()->rows()), QStringList({"b.mp4"}));
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QCOMPARE(listText(device, QStringLiteral("b.txt")), QStringLiteral("b.mp4,1.0M,1,\r\n"));
        QCOMPARE(listText(device, QStringLiteral("a.txt")), QStringLiteral("a.mp4,1.0M,1,\r\n"));
        QTRY_COMPARE(m_lists->lists(), QStringList({"playlist.txt", "a.txt", "b.txt", "d.txt"}));

        device->updateState([](SimDeviceState& s) { s.lists.removeAt(3); });
        m_sim->host()->clearRequestLog();
        m_lists->cellAt(3)->detailBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, am::localized(QStringLiteral("kl_list_gone")).arg(QStringLiteral("d.txt")));
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QVERIFY(logOf(*m_sim, 0, kv::wire::op::ListAt).isEmpty());
        QVERIFY(answerer.seen.size() == 1);
    }

    // The old list of a rename was deleted elsewhere meanwhile: the rename is done.
    void renameWhoseOldListIsGoneIsDone()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        device->updateState([](SimDeviceState& s) {
            s.lists.removeAt(1);
            s.currentList = 2;
        });
        m_sim->host()->clearRequestLog();
        editor->nameField()->setText(QStringLiteral("z"));
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QVERIFY(answerer.seen.isEmpty());
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
        QCOMPARE(listNames(device), QStringList({"playlist.txt", "b.txt", "c.txt", "d.txt", "z.txt"}));
        QCOMPARE(listText(device, QStringLiteral("z.txt")), QStringLiteral("a.mp4,1.0M,1,\r\n"));
    }

    void copyKeepsBoth()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        PlayListEditViewController* editor = openDetail(2);
        QVERIFY(editor);
        // Its own name is refused; an empty answer does nothing.
        answerer.answers << Answer::typed(QStringLiteral("b")) << Answer::confirm();
        editor->copyBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).text, am::localized(QStringLiteral("kl_file_name_duplicate")));
        answerer.answers << Answer::typed(QStringLiteral("e"));
        editor->copyBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        QCOMPARE(listText(device, QStringLiteral("e.txt")), listText(device, QStringLiteral("b.txt")));
        QVERIFY(listNames(device).contains(QStringLiteral("b.txt")));
        QVERIFY(logOf(*m_sim, 0, insDeletePlayList).isEmpty());
    }

    void refusalsAndFailures()
    {
        SimDevice* device = m_sim->device(0);
        apptest::DialogAnswerer answerer;
        QVERIFY(openLists());
        m_lists->addBtn()->click();
        auto* editor = top<PlayListEditViewController>(*m_navi);
        QVERIFY(editor);
        m_sim->host()->clearRequestLog();
        int alerts = 0;
        for (const QString& name : {QStringLiteral("a b"), QStringLiteral("../x"), QStringLiteral("c"),
                                    QStringLiteral("x;y")}) {
            editor->nameField()->setText(name);
            editor->saveBtn()->click();
            ++alerts;
            QTRY_COMPARE(answerer.seen.size(), alerts);
        }
        QCOMPARE(answerer.texts(), QStringList({am::localized("kl_path_nospace_tip"), am::localized("kl_list_name_rule"),
                                                am::localized("kl_file_name_duplicate"),
                                                am::localized("kl_spec_chars_tip")}));
        QVERIFY(logOf(*m_sim, 0, kv::wire::op::ListPut).isEmpty());

        // A failed save says why and the editor stays: refused, then not answered.
        device->setOpFault(kv::wire::op::ListPut, SimOpFault{.forceCode = 300});
        editor->nameField()->setText(QStringLiteral("ok"));
        editor->saveBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 5);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(m_navi->topViewController(), editor);
        device->setOpFault(kv::wire::op::ListPut, SimOpFault{.dropReplies = 1});
        manager()->fileSocket()->setReadTimeout(0.8);
        auto restore = qScopeGuard([] { manager()->fileSocket()->setReadTimeout(kv::kFileReadTimeoutSec); });
        editor->saveBtn()->click();
        QTRY_COMPARE(answerer.seen.size(), 6);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_request_no_answer")));
        QCOMPARE(m_navi->topViewController(), editor);
        device->setOpFault(kv::wire::op::ListPut, SimOpFault{});
        editor->backBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());

        // A failed fetch blocks saving.
        device->setOpFault(kv::wire::op::ListAt, SimOpFault{.forceCode = 300});
        m_lists->cellAt(1)->detailBtn()->click();
        auto* failed = top<PlayListEditViewController>(*m_navi);
        QVERIFY(failed);
        QTRY_COMPARE(answerer.seen.size(), 7);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QVERIFY(!failed->saveBtn()->isEnabled());
        QVERIFY(!failed->copyBtn()->isEnabled());
        m_sim->host()->clearRequestLog();
        failed->saveAction();
        QTest::qWait(100);
        QVERIFY(logOf(*m_sim, 0, kv::wire::op::ListPut).isEmpty());
        QCOMPARE(listText(device, QStringLiteral("a.txt")), QStringLiteral("a.mp4,1.0M,1,\r\n"));
    }

    void pickerHandsBackInTickOrder()
    {
        setFiles(m_sim->device(0), 4);
        QVERIFY(openLists());
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        editor->addBtn()->click();
        auto* videos = top<VideoListViewController>(*m_navi);
        QVERIFY(videos);
        QVERIFY(videos->isSelecting());
        QVERIFY(!videos->sureBtn()->isHidden());
        QTRY_COMPARE(videos->videoLists().size(), 4);
        videos->cellAt(2)->checkBox()->click();
        videos->cellAt(0)->checkBox()->click();
        videos->cellAt(1)->checkBox()->click();
        videos->cellAt(1)->checkBox()->click(); // unticked again
        videos->sureBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), editor);
        QCOMPARE(rowNames(editor->rowsModel()->rows()), QStringList({"a.mp4", "file002.mp4", "file000.mp4"}));
        QCOMPARE(editor->rowsModel()->rowAt(1).fileTimes, QStringLiteral("1"));
        // Duplicates are allowed: the heading box ticks every row in list order.
        editor->addBtn()->click();
        videos = top<VideoListViewController>(*m_navi);
        QTRY_COMPARE(videos->videoLists().size(), 4);
        videos->checkBox()->click();
        videos->sureBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), editor);
        QCOMPARE(editor->rowsModel()->count(), 7);
        // Editor rows: no play button; moves and delete stay local.
        PlayListCell* cell = editor->listTable()->cellForRow(0);
        QVERIFY(cell->forbidPlay());
        cell->btnDownItem()->click();
        QCOMPARE(editor->rowsModel()->rowAt(1).fileName, QStringLiteral("a.mp4"));
    }

    void videoListDeleteTails()
    {
        SimDevice* device = m_sim->device(0);
        setFiles(device, 300);
        apptest::DialogAnswerer answerer;
        auto* videos = openVideoList();
        QVERIFY(videos);
        QVERIFY(videos->sureBtn()->isHidden());
        QTRY_COMPARE(videos->videoLists().size(), 300);
        m_sim->host()->clearRequestLog();
        videos->deleteRow(256);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, am::localized(QStringLiteral("kl_row_cannot_delete")));
        answerer.answers << Answer::cancel();
        videos->deleteRow(0);
        QTRY_COMPARE(answerer.seen.size(), 2);
        videos->deleteRow(255);
        QTRY_COMPARE(videos->videoLists().size(), 299);
        videos->deleteRow(0);
        QTRY_COMPARE(videos->videoLists().size(), 298);
        const QList<SimLogEntry> deletes = logOf(*m_sim, 0, kv::wire::op::TwoByteBase + insDeleteVideo);
        QCOMPARE(deletes.size(), 2);
        QCOMPARE(deletes.at(0).value, 0x1FF);
        QCOMPARE(deletes.at(1).value, 0x100);
        QCOMPARE(device->state().files.size(), 298);
        QCOMPARE(videos->videoLists().first().fileName, QStringLiteral("file001.mp4"));
        QCOMPARE(videos->cellAt(0)->nameLabel()->textFormat(), Qt::PlainText);
    }

    // The device's files move between the screen's fetch and the delete: the confirmed file
    // is the one erased, or nothing is.
    void videoDeleteWhileTheFilesMove()
    {
        SimDevice* device = m_sim->device(0);
        setFiles(device, 3);
        // Right after the screen reads the files, the last one moves to the front.
        device->updateFaults([](SimDeviceFaults& f) { f.reorderFilesAfterListing = 1; });
        apptest::DialogAnswerer answerer;
        auto* videos = openVideoList();
        QVERIFY(videos);
        QTRY_COMPARE(videos->videoLists().size(), 3);
        const QStringList stale{"file000.mp4", "file001.mp4", "file002.mp4"};
        QCOMPARE(rowNames(videos->videoLists()), stale);
        const auto stored = [device] { return storedFiles(device); };
        m_sim->host()->clearRequestLog();
        const quint16 deleteOp = kv::wire::op::TwoByteBase + insDeleteVideo;
        // Row 0 shows "file000.mp4"; the device now holds "file002.mp4" there.
        videos->deleteRow(0);
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(0).text, am::localized(QStringLiteral("kl_delete_stored_file_ensure")));
        QCOMPARE(answerer.seen.at(1).text, am::localized(QStringLiteral("kl_video_list_changed")));
        QVERIFY(logOf(*m_sim, 0, deleteOp).isEmpty());
        const QStringList moved{"file002.mp4", "file000.mp4", "file001.mp4"};
        QCOMPARE(stored(), moved);
        QCOMPARE(rowNames(videos->videoLists()), moved);
        // Confirmed where it stands now, that file and only it is erased.
        videos->deleteRow(1);
        QTRY_COMPARE(videos->videoLists().size(), 2);
        QCOMPARE(rowNames(videos->videoLists()), QStringList({"file002.mp4", "file001.mp4"}));
        QCOMPARE(stored(), QStringList({"file002.mp4", "file001.mp4"}));
        const QList<SimLogEntry> deletes = logOf(*m_sim, 0, deleteOp);
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().value, 0x101);
        QCOMPARE(answerer.seen.size(), 3);
        // A delete the device refuses says so and keeps the row.
        device->setOpFault(deleteOp, SimOpFault{.forceCode = 300});
        videos->deleteRow(0);
        QTRY_COMPARE(answerer.seen.size(), 5);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_device_refused_code")).arg(300));
        QCOMPARE(rowNames(videos->videoLists()), QStringList({"file002.mp4", "file001.mp4"}));
    }

    // The files move between the delete's own check and the delete, so the device erases
    // another file: the screen reads the files again, shows them and names the file erased.
    void videoDeleteThatErasedAnotherFileSaysWhich()
    {
        SimDevice* device = m_sim->device(0);
        setFiles(device, 3);
        apptest::DialogAnswerer answerer;
        auto* videos = openVideoList();
        QVERIFY(videos);
        QTRY_COMPARE(videos->videoLists().size(), 3);
        // Right after the next file-list reply (the delete's check), the last file moves to the front.
        device->updateFaults([](SimDeviceFaults& f) { f.reorderFilesAfterListing = 1; });
        videos->deleteRow(0);
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).text, am::localized(QStringLiteral("kl_video_deleted_other"))
                                               .arg(QStringLiteral("file002.mp4"), QStringLiteral("file000.mp4")));
        QCOMPARE(storedFiles(device), QStringList({"file000.mp4", "file001.mp4"}));
        QCOMPARE(rowNames(videos->videoLists()), storedFiles(device));
    }

    void clearWaitsLongerOnce()
    {
        SimDevice* device = m_sim->device(0);
        setFiles(device, 3);
        apptest::DialogAnswerer answerer;
        auto* videos = openVideoList();
        QVERIFY(videos);
        QTRY_COMPARE(videos->videoLists().size(), 3);
        device->setOpFault(kv::wire::op::TwoByteBase + insClearVideos, SimOpFault{.delayMs = 6000});
        videos->clearBtn()->click();
        QTRY_VERIFY_WITH_TIMEOUT(videos->videoLists().isEmpty(), kvtest::scaled(15000));
        QVERIFY(device->state().files.isEmpty());
        QCOMPARE(answerer.texts(), QStringList{am::localized(QStringLiteral("kl_clear_stored_files_tip"))});
        // The wait is back to normal: a request delayed 4 s fails, and the operator is told once.
        device->setOpFault(kv::wire::op::VideoList, SimOpFault{.delayMs = 4000});
        setFiles(device, 2);
        QSignalSpy fetched(videos, &VideoListViewController::fetched);
        videos->refreshBtn()->click();
        QTRY_VERIFY_WITH_TIMEOUT(fetched.size() >= 1, kvtest::scaled(10000));
        QVERIFY(videos->videoLists().isEmpty());
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().text, am::localized(QStringLiteral("kl_request_no_answer")));
        QTest::qWait(200);
        QCOMPARE(answerer.seen.size(), 2);
    }

    void videoListUploads()
    {
        SimDevice* device = m_sim->device(0);
        setFiles(device, 1);
        device->updateState([](SimDeviceState& s) { s.files.first().name = QStringLiteral("picture.mp4"); });
        QTemporaryDir dir;
        QString clip;
        QString picture;
        QVERIFY(kvtest::makeTinyMedia(AppSettings::ffmpegPath(), dir.path(), &clip, &picture));
        const QString refused = dir.filePath(QStringLiteral("refused.png"));
        QVERIFY(QFile::copy(picture, refused));
        device->updateFaults([](SimDeviceFaults& f) { f.refuseUploadNames = {QStringLiteral("refused.mp4")}; });
        manager()->setFfmpeg_mac(&korvane::ffmpeg_mac);
        QStringList filter;
        setFileChooser([&](QWidget*, const QStringList& extensions) {
            filter = extensions;
            return QStringList{clip, picture, refused};
        });
        apptest::DialogAnswerer answerer;
        auto* videos = openVideoList();
        QVERIFY(videos);
        QTRY_COMPARE(videos->videoLists().size(), 1);
        videos->addBtn()->click();
        QCOMPARE(filter, supportedFileTypes());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text,
                 am::localized(QStringLiteral("kl_file_name_duplicate")) + QStringLiteral(":picture.mp4"));
        QTRY_VERIFY(videos->uploadProgress()->isVisible());
        const QString summary = am::localized(QStringLiteral("kl_upload_partly_failed")).arg(1).arg(2);
        QTRY_COMPARE_WITH_TIMEOUT(videos->uploadProgress()->text(), summary, kvtest::scaled(60000));
        QCOMPARE(rowNames(videos->videoLists()), QStringList({"picture.mp4", "clip.mp4"}));
        QCOMPARE(device->state().files.size(), 2);
    }

    void memberScreensReachOnlyTheMember()
    {
        SimDevice* member = m_sim->device(1);
        setLists(member, {"playlist.txt", "m.txt"}, 0);
        manager()->addDevice(member->state().name, kPassword);
        auto networking = NetworkingDevice::initWithName(member->state().name, member->ip());
        m_sim->host()->clearRequestLog();
        QVERIFY(openLists(networking));
        QCOMPARE(m_lists->lists(), QStringList({"playlist.txt", "m.txt"}));
        m_lists->cellAt(1)->useBtn()->click();
        QTRY_COMPARE(member->state().currentList, 1);
        PlayListEditViewController* editor = openDetail(1);
        QVERIFY(editor);
        QCOMPARE(editor->device(), networking);
        editor->saveBtn()->click();
        QTRY_COMPARE(m_navi->topViewController(), m_lists.data());
        m_lists->videoBtn()->click();
        auto* videos = top<VideoListViewController>(*m_navi);
        QCOMPARE(videos->device(), networking);
        QTRY_VERIFY(!logOf(*m_sim, 1, kv::wire::op::VideoList).isEmpty());
        QTRY_VERIFY(videos->refreshBtn()->isEnabled());
        for (const SimLogEntry& entry : m_sim->host()->requestLog())
            QVERIFY2(entry.device == 1, qPrintable(QString::number(entry.op)));
        QVERIFY(!logOf(*m_sim, 1, kv::wire::op::ListPut).isEmpty());
    }
};

QTEST_MAIN(PlaylistsFlowTest)
#include "tst_app_playlists.moc"
