// The device on screen against two simulated devices: after the operator connects another
// device, the play-list screen's upload and save, the editor's save and the video list's
// delete reach that device only, and the first device keeps its lists and files as they
// were; an upload under way at the switch ends on its own device, adds its row to no other
// device's list, and the files not yet sent are reported as stopped; and a current device
// or union members whose stored addresses now belong to other devices are sent nothing,
// with a message saying why.

#include "AppTestSupport.h"

#include "App/AppSettings.h"
#include "App/FFmpegRunner.h"
#include "App/NavigationController.h"
#include "Modules/Playlist/MultyListViewController.h"
#include "Modules/Playlist/PlayListEditViewController.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Modules/Playlist/VideoListViewController.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Model/UnionData.h"
#include "Modules/Union/Model/UnionFanOut.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVWire.h>
#include <Parvel/MultyProgressDialogController.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;

namespace {

const QString kPassword = QStringLiteral("12345678");

KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

// What a device holds that the operator's work could change.
struct Held {
    QList<QPair<QString, QString>> lists;
    int currentList = 0;
    QList<QPair<QString, QByteArray>> files; // name, size and checksum

    static Held of(SimDevice* device)
    {
        const SimDeviceState s = device->state();
        Held held{s.lists, s.currentList, {}};
        for (const SimStoredFile& f : s.files)
            held.files << qMakePair(f.name, QByteArray::number(f.size) + ':' + f.xxh3_128.toHex());
        return held;
    }
    bool operator==(const Held&) const = default;
};

QString currentListText(SimDevice* device)
{
    const SimDeviceState s = device->state();
    return s.lists.value(s.currentList).second;
}

QStringList fileNames(SimDevice* device)
{
    QStringList names;
    for (const SimStoredFile& f : device->state().files)
        names << f.name;
    return names;
}

QStringList rowNames(const PlaylistViewController& screen)
{
    QStringList names;
    for (const KVQFileInfo& row : screen.rowsModel()->rows())
        names << row.fileName;
    return names;
}

// The devices that received anything but a password check since the log was cleared.
QSet<int> devicesReached(SimHostThread& sim)
{
    QSet<int> devices;
    for (const SimLogEntry& entry : sim.host()->requestLog())
        if (entry.op != kv::wire::op::Handshake)
            devices << entry.device;
    return devices;
}

// What the connect screen does when the operator connects simulated device `index` in
// network mode: the instruction link closes, a record is made for the device (the main
// sockets are pointed at it before its address is known), the instruction socket connects,
// and on success the record is made once more.
bool connectTo(SimHostThread& sim, int index)
{
    if (!apptest::disconnectMainSocket())
        return false;
    KVConnectManager* connection = manager();
    const QString name = sim.device(index)->state().name;
    const QString ip = sim.device(index)->ip();
    connection->addDevice(name, kPassword);
    connection->configDeviceWithWifiName(name);
    const std::shared_ptr<KVDevice> record = connection->device();
    record->updateSocketConfigs({{QStringLiteral("IP"), ip}});
    record->setTargetMode(KVDevice::modeNetwork);
    const std::shared_ptr<KVInsSocket> ins = connection->insSocket();
    ins->setShouldVerify(true);
    ins->setVerifyData(kPassword.toUtf8());
    if (kvtest::connectAndWait(*ins) != socketCodeSuccess)
        return false;
    connection->configDeviceWithWifiName(name);
    connection->setCurrentDeviceName(name);
    const std::shared_ptr<KVDevice> current = connection->device();
    current->updateSocketConfigs({{QStringLiteral("IP"), ip}});
    current->setMode(KVDevice::modeNetwork);
    // The screens hear of the new device at the next turn of the event loop, as after the
    // connect screen's connect; the wait above may have ended before that turn.
    QCoreApplication::sendPostedEvents();
    return true;
}

// A screen as its tab holds it: the root of a navigation container, shown.
struct Shown {
    explicit Shown(QWidget* screen) : navi(screen)
    {
        navi.resize(900, 640);
        navi.show();
    }
    NSNavigationController navi;
};

bool waitRefreshed(PlaylistViewController& screen)
{
    QSignalSpy rows(&screen, &PlaylistViewController::rowsReplaced);
    return kvtest::waitFor([&] { return rows.size() >= 1; });
}

template <class Screen> Screen* top(NSNavigationController& navi)
{
    kvtest::waitFor(
        [&] { return !navi.isTransitioning() && qobject_cast<Screen*>(navi.topViewController()); });
    return qobject_cast<Screen*>(navi.topViewController());
}

// Credentials in memory, for a manager of the test's own.
class MemoryStore : public KVCredentialStore {
public:
    ReadResult read(Group, const QString&) override { return {Status::NotFound, {}}; }
    Status write(Group, const QString&, const QString&) override { return Status::Ok; }
};

} // namespace

class DeviceSwitchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SimHostThread> m_sim;
    QTemporaryDir m_dir;
    QString m_picture;

    // A copy of the test picture under another name.
    QString picture(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(m_picture, path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        am::installLanguageTables(QStringLiteral("en"));
        Utils::shareInstance()->setFilePath();
        QString clip;
        QVERIFY(kvtest::makeTinyMedia(AppSettings::ffmpegPath(), m_dir.path(), &clip, &m_picture));
        manager()->setFfmpeg_mac(&korvane::ffmpeg_mac);
    }

    void init()
    {
        QVERIFY(apptest::disconnectMainSocket());
        m_sim = kvtest::startSim(2);
        QVERIFY(m_sim);
        for (int i = 0; i < 2; ++i) {
            m_sim->device(i)->updateState([i](SimDeviceState& s) {
                const QString tag = QString::number(i);
                s.lists = {
                    {QStringLiteral("playlist.txt"),
                     QStringLiteral("a%1.mp4,1.0M,1,\r\nb%1.mp4,1.0M,1,\r\n").arg(tag)},
                    {QStringLiteral("other%1.txt").arg(tag), QStringLiteral("a%1.mp4,1.0M,1,\r\n").arg(tag)}};
                s.currentList = 0;
                s.files = {{QStringLiteral("a%1.mp4").arg(tag), 1048576, {}},
                           {QStringLiteral("b%1.mp4").arg(tag), 1048576, {}}};
            });
        }
    }

    void cleanup()
    {
        QVERIFY(apptest::disconnectMainSocket());
        m_sim.reset();
        setFileChooser({});
    }

    void everyRequestAfterASwitchReachesTheDeviceOnScreen()
    {
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        {
            // The first device's file link is open after an upload.
            auto* screen = new PlaylistViewController;
            Shown shown(screen);
            QVERIFY(waitRefreshed(*screen));
            const QString one = picture(QStringLiteral("first.png"));
            setFileChooser([one](QWidget*, const QStringList&) { return QStringList{one}; });
            screen->btnAddFile()->click();
            QTRY_VERIFY_WITH_TIMEOUT(fileNames(first).contains(QStringLiteral("first.mp4")),
                                     kvtest::scaled(30000));
            QTRY_COMPARE(rowNames(*screen), QStringList({"a0.mp4", "b0.mp4", "first.mp4"}));
            QTRY_VERIFY(!screen->uploadProgress()->isVisible());
        }
        const Held before = Held::of(first);

        QVERIFY(connectTo(*m_sim, 1));
        m_sim->host()->clearRequestLog();
        {
            auto* screen = new PlaylistViewController;
            Shown shown(screen);
            QVERIFY(waitRefreshed(*screen));
            QCOMPARE(rowNames(*screen), QStringList({"a1.mp4", "b1.mp4"}));
            // An upload, then a reordered list saved.
            const QString two = picture(QStringLiteral("second.png"));
            setFileChooser([two](QWidget*, const QStringList&) { return QStringList{two}; });
            screen->btnAddFile()->click();
            QTRY_VERIFY_WITH_TIMEOUT(fileNames(second).contains(QStringLiteral("second.mp4")),
                                     kvtest::scaled(30000));
            QTRY_COMPARE(rowNames(*screen), QStringList({"a1.mp4", "b1.mp4", "second.mp4"}));
            QTRY_VERIFY(!screen->uploadProgress()->isVisible());
            screen->playList()->cellForRow(1)->btnUpItem()->click();
            QTRY_VERIFY(screen->btnSave()->isEnabled());
            screen->btnSave()->click();
            QTRY_VERIFY(currentListText(second).startsWith(QStringLiteral("b1.mp4")));
            QVERIFY(currentListText(second).contains(QStringLiteral("second.mp4")));
        }
        {
            // The editor's new list, and a stored file deleted.
            auto* lists = new MultyListViewController;
            QSignalSpy refreshed(lists, &MultyListViewController::listsRefreshed);
            Shown shown(lists);
            QTRY_VERIFY(refreshed.size() >= 1);
            lists->addBtn()->click();
            auto* editor = top<PlayListEditViewController>(shown.navi);
            QVERIFY(editor);
            editor->saveBtn()->click();
            QTRY_COMPARE(shown.navi.topViewController(), lists);
            QTRY_VERIFY(second->state().lists.size() == 3);
            QCOMPARE(second->state().lists.last().first, QStringLiteral("demo.txt"));

            lists->videoBtn()->click();
            auto* videos = top<VideoListViewController>(shown.navi);
            QVERIFY(videos);
            QTRY_COMPARE(videos->videoLists().size(), 3);
            const int stored = int(second->state().files.size());
            videos->deleteRow(0);
            QTRY_COMPARE(second->state().files.size(), stored - 1);
            QVERIFY(!fileNames(second).contains(QStringLiteral("a1.mp4")));
        }
        QCOMPARE(devicesReached(*m_sim), QSet<int>{1});
        QVERIFY(Held::of(first) == before);
    }

    // The play-list, lists and video-list screens, as their tab keeps them across a switch:
    // the second device's list, list names and files are read while the first's are shown,
    // and the reads fail (refused here; a late answer ends the same way). The first device's
    // rows are not shown for the second, neither while they are read nor after, and none of
    // them can be acted on.
    void aFailedReadAfterASwitchShowsNothingOfTheFirst()
    {
        SimDevice* second = m_sim->device(1);
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        auto* screen = new PlaylistViewController;
        Shown shown(screen);
        QVERIFY(waitRefreshed(*screen));
        QCOMPARE(rowNames(*screen), QStringList({"a0.mp4", "b0.mp4"}));
        auto* lists = new MultyListViewController;
        QSignalSpy refreshed(lists, &MultyListViewController::listsRefreshed);
        Shown listsShown(lists);
        QTRY_VERIFY(refreshed.size() >= 1);
        QCOMPARE(lists->lists(), QStringList({"playlist.txt", "other0.txt"}));
        auto* videos = new VideoListViewController;
        QSignalSpy fetched(videos, &VideoListViewController::fetched);
        Shown videosShown(videos);
        QTRY_VERIFY(fetched.size() >= 1);
        QCOMPARE(videos->videoLists().size(), 2);

        for (quint16 op : {kv::wire::op::ListCurrent, kv::wire::op::ListNames, kv::wire::op::VideoList})
            second->setOpFault(op, SimOpFault{.forceCode = 300});
        QVERIFY(connectTo(*m_sim, 1));
        m_sim->host()->clearRequestLog();
        screen->refreshList();
        QCOMPARE(rowNames(*screen), QStringList());
        const QString refused = requestFailureText(300);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.texts().count(refused) == 1, kvtest::scaled(10000));
        QCOMPARE(rowNames(*screen), QStringList());
        QVERIFY(!screen->btnSave()->isEnabled());

        refreshed.clear();
        lists->refreshLists();
        QCOMPARE(lists->listTable()->count(), 0);
        QTRY_VERIFY(refreshed.size() >= 1);
        QCOMPARE(lists->lists(), QStringList());
        QCOMPARE(lists->listTable()->count(), 0);
        QTRY_COMPARE(answerer.texts().count(refused), 2);

        fetched.clear();
        videos->fetchVideoList();
        QCOMPARE(videos->listTable()->count(), 0);
        QTRY_VERIFY(fetched.size() >= 1);
        QVERIFY(videos->videoLists().isEmpty());
        QCOMPARE(videos->listTable()->count(), 0);
        QTRY_COMPARE(answerer.texts().count(refused), 3);
        QCOMPARE(devicesReached(*m_sim), QSet<int>{1});
    }

    // The editor of the first device's list, open when the second device is connected: the
    // tab closes it, and a Save or a rename pressed before it has closed stores nothing on
    // either device, deletes nothing, and tells the operator.
    void editorAcrossASwitchWritesNothing_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("save") << false;
        QTest::newRow("rename") << true;
    }

    void editorAcrossASwitchWritesNothing()
    {
        QFETCH(bool, rename);
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        // As the tab holds it, and one the tab does not close.
        auto* lists = new MultyListViewController;
        QSignalSpy refreshed(lists, &MultyListViewController::listsRefreshed);
        Shown shown(lists);
        QTRY_VERIFY(refreshed.size() >= 1);
        lists->openDetail(1);
        auto* stacked = top<PlayListEditViewController>(shown.navi);
        QVERIFY(stacked);
        QTRY_VERIFY(stacked->saveBtn()->isEnabled());
        PlayListEditViewController editor;
        QSignalSpy fetched(&editor, &PlayListEditViewController::fetchFinished);
        EditorConfig config;
        config.isAdd = false;
        config.name = QStringLiteral("other0.txt");
        config.existingNames = lists->lists();
        config.index = 1;
        editor.configData(config);
        QTRY_COMPARE(fetched.size(), 1);
        QVERIFY(editor.saveBtn()->isEnabled());
        QCOMPARE(editor.rowsModel()->count(), 1);
        editor.rowsModel()->setTimes(0, 3);
        if (rename)
            editor.nameField()->setText(QStringLiteral("renamed"));
        const Held firstBefore = Held::of(first);
        const Held secondBefore = Held::of(second);

        const qsizetype readsBefore = refreshed.size();
        QVERIFY(connectTo(*m_sim, 1));
        QTRY_COMPARE(shown.navi.topViewController(), lists);
        // The lists screen, shown again, reads the second device's names; what counts is
        // what the editor sends after that.
        QTRY_VERIFY(refreshed.size() > readsBefore);
        m_sim->host()->clearRequestLog();
        QCOMPARE(editor.rowsModel()->count(), 0);
        QVERIFY(!editor.saveBtn()->isEnabled());
        editor.saveAction();
        QCOMPARE(answerer.texts().count(requestFailureText(socketCodeDeviceChanged)), 1);
        QTest::qWait(kvtest::scaled(300));
        QVERIFY(devicesReached(*m_sim).isEmpty());
        QVERIFY(Held::of(first) == firstBefore);
        QVERIFY(Held::of(second) == secondBefore);
    }

    // The play list reordered on the first device, then the second connected, whose list
    // answers late: Save stays disabled while it is read, stores nothing, and the
    // Documents copy keeps what it held.
    void saveDuringTheSecondDevicesLateRead()
    {
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        auto* screen = new PlaylistViewController;
        Shown shown(screen);
        QVERIFY(waitRefreshed(*screen));
        screen->moveItem(1, true);
        QVERIFY(screen->btnSave()->isEnabled());
        const QString copyPath = Utils::shareInstance()->fileListPath;
        QFile::remove(copyPath);
        const Held firstBefore = Held::of(first);
        const Held secondBefore = Held::of(second);

        second->setOpFault(kv::wire::op::ListCurrent, SimOpFault{.delayMs = 1500});
        QVERIFY(connectTo(*m_sim, 1));
        QVERIFY(!screen->btnSave()->isEnabled());
        QCOMPARE(rowNames(*screen), QStringList());
        screen->refreshList();
        QVERIFY(!screen->btnSave()->isEnabled());
        screen->clickToSave();
        QVERIFY(waitRefreshed(*screen));
        QCOMPARE(rowNames(*screen), QStringList({"a1.mp4", "b1.mp4"}));
        QVERIFY(!screen->btnSave()->isEnabled());
        QVERIFY(Held::of(first) == firstBefore);
        QVERIFY(Held::of(second) == secondBefore);
        QVERIFY(!QFile::exists(copyPath));
    }

    // The lists screen and the video list, filled from the first device and not shown again
    // after the second is connected: the first device's names and files are dropped, and a
    // Use or Delete made from them sends the second nothing and tells the operator.
    void listsAndFilesAcrossASwitchActOnNothing()
    {
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        // A file of the same name at the same place on both.
        for (SimDevice* device : {first, second})
            device->updateState([](SimDeviceState& s) { s.files[0].name = QStringLiteral("clip.mp4"); });
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        auto* lists = new MultyListViewController;
        QSignalSpy refreshed(lists, &MultyListViewController::listsRefreshed);
        Shown listsShown(lists);
        QTRY_VERIFY(refreshed.size() >= 1);
        auto* videos = new VideoListViewController;
        QSignalSpy fetched(videos, &VideoListViewController::fetched);
        Shown videosShown(videos);
        QTRY_VERIFY(fetched.size() >= 1);
        QCOMPARE(videos->videoLists().value(0).fileName, QStringLiteral("clip.mp4"));
        const Held firstBefore = Held::of(first);
        const Held secondBefore = Held::of(second);

        QVERIFY(connectTo(*m_sim, 1));
        m_sim->host()->clearRequestLog();
        QCOMPARE(lists->listTable()->count(), 0);
        QCOMPARE(videos->listTable()->count(), 0);
        QVERIFY(!videos->addBtn()->isEnabled());
        lists->useList(QStringLiteral("other0.txt"));
        videos->deleteRow(0);
        QCOMPARE(answerer.texts().count(requestFailureText(socketCodeDeviceChanged)), 1);
        QTest::qWait(kvtest::scaled(300));
        QVERIFY(devicesReached(*m_sim).isEmpty());
        QVERIFY(Held::of(first) == firstBefore);
        QVERIFY(Held::of(second) == secondBefore);

        // Read anew: the second device's own names, and Use plays the list by its name.
        refreshed.clear();
        lists->refreshLists();
        QTRY_VERIFY(refreshed.size() >= 1);
        QCOMPARE(lists->lists(), QStringList({"playlist.txt", "other1.txt"}));
        second->updateState([](SimDeviceState& s) {
            s.lists.insert(1, {QStringLiteral("inserted.txt"), QStringLiteral("a1.mp4,1.0M,1,\r\n")});
        });
        lists->cellAt(1)->useBtn()->click();
        QTRY_COMPARE(second->state().currentList, 2);
        QCOMPARE(devicesReached(*m_sim), QSet<int>{1});
    }

    // Add checks a new file's name against the device's own files: while the first reading
    // is pending, after a refused reading and after a switch whose reading is late, a file
    // named like a stored one is not uploaded, and the stored one keeps its bytes.
    void addWaitsForTheDevicesOwnNames_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::newRow("pending") << QStringLiteral("pending");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("late after a switch") << QStringLiteral("switch");
    }

    void addWaitsForTheDevicesOwnNames()
    {
        QFETCH(QString, reading);
        const bool afterSwitch = reading == QLatin1String("switch");
        SimDevice* device = m_sim->device(afterSwitch ? 1 : 0);
        device->updateState([](SimDeviceState& s) {
            s.files[0] = {QStringLiteral("clip.mp4"), 777, QByteArray(16, '\x07')};
        });
        apptest::DialogAnswerer answerer;
        const QString clip = picture(QStringLiteral("clip.png"));
        setFileChooser([clip](QWidget*, const QStringList&) { return QStringList{clip}; });
        const SimOpFault fault = reading == QLatin1String("refused") ? SimOpFault{.forceCode = 300}
                                                                     : SimOpFault{.delayMs = 1500};
        if (!afterSwitch)
            device->setOpFault(kv::wire::op::VideoList, fault);
        QVERIFY(connectTo(*m_sim, 0));
        auto* videos = new VideoListViewController;
        QSignalSpy fetched(videos, &VideoListViewController::fetched);
        Shown shown(videos);
        if (afterSwitch) {
            QTRY_VERIFY(fetched.size() >= 1);
            device->setOpFault(kv::wire::op::VideoList, fault);
            QVERIFY(connectTo(*m_sim, 1));
            fetched.clear();
            videos->fetchVideoList();
        }
        if (reading == QLatin1String("refused"))
            QTRY_VERIFY(fetched.size() >= 1);
        const Held before = Held::of(device);
        QVERIFY(!videos->addBtn()->isEnabled());
        videos->addAction();
        QTest::qWait(kvtest::scaled(500));
        QCOMPARE(kvtest::opsOf(*m_sim, afterSwitch ? 1 : 0).count(kv::wire::op::FileBegin), 0);
        QVERIFY(Held::of(device) == before);
        QVERIFY(!videos->uploadProgress()->isVisible());
    }

    // The switch comes while the first device is still taking an upload.
    void uploadUnderWayAtTheSwitch()
    {
        SimDevice* first = m_sim->device(0);
        SimDevice* second = m_sim->device(1);
        // Long enough for the switch and the list read while the first file is still under way.
        first->setOpFault(kv::wire::op::FileEnd, SimOpFault{.delayMs = kvtest::scaled(3000)});
        apptest::DialogAnswerer answerer;
        QVERIFY(connectTo(*m_sim, 0));
        auto* screen = new PlaylistViewController;
        Shown shown(screen);
        QVERIFY(waitRefreshed(*screen));
        const QString one = picture(QStringLiteral("one.png"));
        const QString two = picture(QStringLiteral("two.png"));
        setFileChooser([=](QWidget*, const QStringList&) { return QStringList{one, two}; });
        m_sim->host()->resetCounters();
        screen->btnAddFile()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->host()->peakUploads() >= 1, kvtest::scaled(30000));

        const Held secondBefore = Held::of(second);
        QVERIFY(connectTo(*m_sim, 1));
        m_sim->host()->clearRequestLog();
        screen->refreshList();
        QVERIFY(waitRefreshed(*screen));
        QCOMPARE(rowNames(*screen), QStringList({"a1.mp4", "b1.mp4"}));
        QVERIFY(!fileNames(first).contains(QStringLiteral("one.mp4"))); // still under way

        // The file under way ends on the first device; the one not begun is not sent.
        const QString report = am::localized(QStringLiteral("kl_upload_partly_failed")).arg(1).arg(2) +
                               QStringLiteral("\n") +
                               am::localized(QStringLiteral("kl_upload_failure_line"))
                                   .arg(QStringLiteral("two.png"),
                                        am::localized(QStringLiteral("kl_upload_reason_device_changed")));
        QTRY_VERIFY_WITH_TIMEOUT(answerer.texts().contains(report), kvtest::scaled(30000));
        QVERIFY(fileNames(first).contains(QStringLiteral("one.mp4")));
        QVERIFY(!fileNames(first).contains(QStringLiteral("two.mp4")));
        QVERIFY(Held::of(second) == secondBefore);
        // After the switch the first device got only the end of the file under way.
        for (const SimLogEntry& entry : m_sim->host()->requestLog())
            QVERIFY2(entry.device == 1 || entry.op == kv::wire::op::FileEnd ||
                         entry.op == kv::wire::op::FileChunk,
                     qPrintable(QString::number(entry.op, 16)));
        QTest::qWait(100);
        // Its row went into the first device's record only, never into the list shown.
        QCOMPARE(rowNames(*screen), QStringList({"a1.mp4", "b1.mp4"}));
        QVERIFY(!screen->btnSave()->isEnabled());
    }

    // The current device's address went to another device since it was found: its sockets
    // send that device nothing, the connect's message says what happened, and a screen's
    // read tells the operator which device answers there.
    void mainDeviceAddressTakenByAnother_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("play-list screen's read") << QStringLiteral("playlist");
        QTest::newRow("lists screen's read") << QStringLiteral("lists");
    }

    void mainDeviceAddressTakenByAnother()
    {
        QFETCH(QString, screen);
        const QString name = m_sim->device(0)->state().name;
        const QString ip = m_sim->device(0)->ip();
        // A name that would be markup: it is shown as it is.
        const QString answering = QStringLiteral("Korvane_<b>2</b>_SIM0002");
        m_sim->device(1)->updateState([&](SimDeviceState& s) { s.name = answering; });
        m_sim->host()->swapAddresses(0, 1);
        m_sim->host()->clearRequestLog();
        m_sim->host()->resetCounters();
        KVConnectManager* connection = manager();
        connection->addDevice(name, kPassword);
        connection->configDeviceWithWifiName(name);
        connection->device()->updateSocketConfigs({{QStringLiteral("IP"), ip}});
        connection->device()->setTargetMode(KVDevice::modeNetwork);
        const int code = kvtest::connectAndWait(*connection->insSocket());
        QCOMPARE(code, int(socketCodeWrongDevice));
        QCOMPARE(am::localized(Utils::connectFailureKey(code)),
                 am::localized(QStringLiteral("kl_other_device_answers")));
        kvtest::Recorder saved;
        connection->fileSocket()->sendListWithName(QStringLiteral("playlist.txt"), QString(), {},
                                                   saved.completion(QStringLiteral("ok")),
                                                   saved.completion(QStringLiteral("fail")));
        QVERIFY(saved.waitCount(1));
        QCOMPARE(saved.codes(), QList<int>{socketCodeWrongDevice});
        // The failure names the device that answers, for the message to name it.
        QCOMPARE(saved.calls().first().operation.answeredBy, answering);
        const QString named = am::localized(QStringLiteral("kl_named_device_answers")).arg(answering);
        QCOMPARE(requestFailureText(socketCodeWrongDevice, answering), named);

        // The screen's read fails the same way; its message, as the dialog shows it.
        QString shownText;
        Qt::TextFormat shownFormat = Qt::AutoText;
        apptest::DialogAnswerer answerer;
        answerer.answers = {apptest::Answer::confirmWhen([&] {
            if (auto* page = Utils::shareInstance()->dialogWC()->page()) {
                shownText = page->info()->text();
                shownFormat = page->info()->textFormat();
            }
            return true;
        })};
        if (screen == QStringLiteral("playlist")) {
            auto* playlist = new PlaylistViewController;
            Shown shown(playlist);
            QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen.isEmpty(), kvtest::scaled(10000));
            QCOMPARE(rowNames(*playlist), QStringList());
        } else {
            auto* lists = new MultyListViewController;
            Shown shown(lists);
            QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen.isEmpty(), kvtest::scaled(10000));
            QCOMPARE(lists->lists(), QStringList());
        }
        QCOMPARE(answerer.texts(), QStringList{named});
        QCOMPARE(shownText, named);
        QCOMPARE(shownFormat, Qt::PlainText);
        QVERIFY(m_sim->host()->requestLog().isEmpty());
        QCOMPARE(m_sim->host()->authAttempts(), 0);
    }

    // A union stored while each member had its address; the network then gave the two
    // members each other's addresses. Nothing goes to either, and each row says why.
    void swappedMemberAddressesSendNothing()
    {
        KVConnectManagerOptions options;
        options.credentialStore = std::make_shared<MemoryStore>();
        KVConnectManager members(options);
        auto data = UnionData::create(QStringLiteral("Hall"), 1, 2, true, QString());
        for (int i = 0; i < 2; ++i) {
            const QString name = m_sim->device(i)->state().name;
            members.addDevice(name, kPassword); // one password for the fleet
            data->devices()[0][i] = NetworkingDevice::initWithName(name, m_sim->device(i)->ip());
        }
        const Held firstBefore = Held::of(m_sim->device(0));
        const Held secondBefore = Held::of(m_sim->device(1));
        m_sim->host()->swapAddresses(0, 1);
        m_sim->host()->clearRequestLog();
        m_sim->host()->resetCounters();

        apptest::DialogAnswerer answerer;
        UnionConfigViewController screen(data, &members);
        screen.resize(900, 600);
        screen.show();
        for (const auto& operation : screen.allOperations()) {
            if (operation->action() == UnionOperation::Action::clearVideo) {
                screen.perform(operation);
                break;
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(screen.sheet() && !screen.fanOut(), kvtest::scaled(20000));
        parvel::MultyProgressDialogController* sheet = screen.sheet();
        QTRY_VERIFY(!sheet->summaryLabel()->isHidden());
        // Each row names the member that answers at its address now, and the union's steps.
        const auto why = [&data](int i) {
            return am::localized(QStringLiteral("kl_union_other_device_answers"))
                .arg(data->devices()[0][1 - i]->name());
        };
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sheet->rowText(i), data->devices()[0][i]->name() + QStringLiteral(": ") + why(i));
        // The operation's question, then each member named with the reason; no password
        // was asked for.
        QTRY_COMPARE(answerer.seen.size(), 3);
        for (int i = 0; i < 2; ++i)
            QVERIFY(answerer.texts().contains(why(i) + QLatin1Char('\n') + data->devices()[0][i]->name()));

        // Their tiles neither.
        const QString folder = m_dir.filePath(QStringLiteral("hall_movie_1x2"));
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 2; ++i) {
            QFile tile(QDir(folder).filePath(QStringLiteral("hall_movie_result_1_%1.mp4").arg(i + 1)));
            QVERIFY(tile.open(QIODevice::WriteOnly));
            tile.write(QByteArray(1000, char('a' + i)));
        }
        FanOutLimiter limiter;
        MemberConnector connector(&members, {});
        UploadFanOut uploads(&limiter, &connector, tileUploads(folder, *data));
        uploads.start();
        QTRY_VERIFY_WITH_TIMEOUT(uploads.isFinished(), kvtest::scaled(20000));
        for (int i = 0; i < 2; ++i) {
            const MemberResult& result = uploads.results().at(i);
            QVERIFY(!result.success);
            QCOMPARE(result.code, int(socketCodeWrongDevice));
            QCOMPARE(result.answeredBy, data->devices()[0][1 - i]->name());
        }

        QVERIFY(m_sim->host()->requestLog().isEmpty());
        QCOMPARE(m_sim->host()->authAttempts(), 0);
        // Each device's own content, now at the other's address, is as it was.
        QVERIFY(Held::of(m_sim->device(1)) == firstBefore);
        QVERIFY(Held::of(m_sim->device(0)) == secondBefore);
    }
};

QTEST_MAIN(DeviceSwitchTest)
#include "tst_app_deviceswitch.moc"
