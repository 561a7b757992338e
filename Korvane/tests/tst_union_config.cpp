// The union screen: the operation list (groups, separators, widths, a bad record), the
// grid's placement, the instruction operations fanned out to a union of the simulator's
// devices (each member once, the delete number, the mask modes per position), the sheet's
// account of failed members, and where a member's own window opens.

#include "AppTestSupport.h"
#include "FileTestSupport.h"

#include "App/ApplicationHelpers.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Controller/UnionListViewController.h"
#include "Modules/Union/UnionScreens.h"
#include "Modules/Union/UnionStore.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVWire.h>
#include <Parvel/KVProgressView.h>
#include <Parvel/ProgressTableCell.h>
#include <Parvel/VerticleCenteredTextFieldCell.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace korvane;

// The tests drive the union screen against four simulated devices, with a fresh simulator,
// connection manager and dialog answerer for each test. A test typically builds a union from the
// simulated devices' names and addresses, starts an operation, waits for its fan-out to end, and
// then reads the outcome from the progress sheet, the simulator's request log or the device state.
// Answers to dialogs are queued before the action that opens them and are used in order. The
// declaration here lets a simulator fault be a column of a data-driven test.
Q_DECLARE_METATYPE(SimOpFault)

namespace {

// The body goes in unescaped, so it must already be valid XML. Each inner array in it becomes one
// group of operations.
QByteArray plist(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>") +
            body + QStringLiteral("</array></plist>"))
        .toUtf8();
}

// Without a tip the toolTip key is left out altogether, so the loader meets a missing key rather
// than an empty string; operationList expects no tool tip at all in that case.
QString record(int action, const QString& title, const QString& tip = {})
{
    QString text =
        QStringLiteral("<dict><key>action</key><integer>%1</integer><key>title</key><string>%2</string>")
            .arg(action)
            .arg(title);
    if (!tip.isEmpty())
        text += QStringLiteral("<key>toolTip</key><string>%1</string>").arg(tip);
    return text + QStringLiteral("</dict>");
}

// An H.264 clip of the test source `source` (an ffmpeg lavfi source).
bool makeClip(const QString& path, const QString& source)
{
    QProcess make;
    // The -y option overwrites an existing file, which keeps ffmpeg from stopping at a question
    // nobody would answer.
    make.start(QStringLiteral("/usr/bin/ffmpeg"),
               {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", "libx264",
                "-preset", "ultrafast", path});
    return make.waitForFinished(60000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
}

// Finds nothing and accepts writes without keeping them, so the tests neither read nor change the
// passwords stored on the machine. The passwords they use come from addDevice in init() or from an
// answered prompt.
class MemoryStore : public KVCredentialStore {
public:
    ReadResult read(Group, const QString&) override { return {Status::NotFound, {}}; }
    Status write(Group, const QString&, const QString&) override { return Status::Ok; }
};

} // namespace

class UnionConfigTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SimHostThread> m_sim;
    std::unique_ptr<KVConnectManager> m_manager;
    std::unique_ptr<apptest::DialogAnswerer> m_answerer;

    // A union of the simulator's first rows x columns devices, row by row.
    std::shared_ptr<UnionData> simUnion(int rows, int columns, bool isTop)
    {
        // The flat index runs along the rows: in a 2 x 2 union, device 2 lands in [1][0] and
        // device 3 in [1][1]. Rows times columns must not exceed the four devices that init()
        // starts.
        auto data = UnionData::create(QStringLiteral("Hall"), rows, columns, isTop, QString());
        for (int i = 0; i < rows * columns; ++i)
            data->devices()[i / columns][i % columns] =
                NetworkingDevice::initWithName(m_sim->device(i)->state().name, m_sim->device(i)->ip());
        return data;
    }

    // Groups the simulator's log by device index and keeps the order of the requests within each
    // device. A device that received nothing has no entry, so the size of the map is the number of
    // members reached. The log goes on growing until it is cleared, which tests with several
    // operations do in between.
    QMap<int, QList<QPair<int, int>>> requests() const
    {
        QMap<int, QList<QPair<int, int>>> out;
        for (const SimLogEntry& entry : m_sim->host()->requestLog())
            out[entry.device] << qMakePair(int(entry.op), entry.value);
        return out;
    }

    // Runs an operation of the screen to the end of its fan-out.
    void run(UnionConfigViewController& screen, UnionOperation::Action action)
    {
        // The operation is looked up by its action rather than by position, so the helper does not
        // depend on the order of the buttons.
        for (const auto& operation : screen.allOperations()) {
            if (operation->action() == action) {
                screen.perform(operation);
                break;
            }
        }
        // There is no fan-out before the operator's question is answered either, so the wait asks
        // for the sheet as well. The tests close the previous sheet before they run the next
        // operation.
        QTRY_VERIFY_WITH_TIMEOUT(screen.sheet() && !screen.fanOut(), kvtest::scaled(20000));
    }

private slots:
    // Installed once before the first test, so that the expected texts and those on the screen
    // come from the same English table.
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void init()
    {
        m_sim = kvtest::startSim(4);
        QVERIFY(m_sim);
        KVConnectManagerOptions options;
        options.credentialStore = std::make_shared<MemoryStore>();
        m_manager = std::make_unique<KVConnectManager>(options);
        // Every simulated device starts with a known password, so operations connect without a
        // prompt unless a test changes the device's name or makes it refuse.
        for (int i = 0; i < 4; ++i)
            m_manager->addDevice(m_sim->device(i)->state().name, QStringLiteral("12345678"));
        m_answerer = std::make_unique<apptest::DialogAnswerer>();
    }

    void cleanup()
    {
        // The reverse of the order in init(): the manager goes while the simulator it talks to
        // still exists.
        m_answerer.reset();
        m_manager.reset();
        m_sim.reset();
    }

    void operationList()
    {
        const auto groups = loadUnionOperations(
            plist("<array>" + record(0, "kl_back") + record(5, "kl_clear_video", "kl_clear_video_tip") +
                  record(12, "kl_open_wifi_sync") + "</array><array>" + record(14, "kl_refresh_wifi_sync") +
                  record(15, "kl_refresh_ip") + "</array>"));
        QCOMPARE(groups.size(), 2);
        QList<bool> separators;
        // The separator index counts through all groups as one list. Of the five operations only
        // number 2 has a separator after it, being the last of the first group; number 4 ends the
        // list and gets none.
        for (int i = 0; i < 5; ++i)
            separators << separatorAfter(groups, i);
        QCOMPARE(separators, (QList<bool>{false, false, true, false, false}));
        QCOMPARE(groups[0][1]->title(), am::localized("kl_clear_video"));
        QCOMPARE(groups[0][1]->toolTip(), std::optional<QString>(am::localized("kl_clear_video_tip")));
        QCOMPARE(groups[0][0]->toolTip(), std::nullopt);
        // Opening the Wi-Fi synchronisation is disabled from the moment the list is loaded, while
        // refreshing it is available at once.
        QVERIFY(!groups[0][2]->enabled());
        QVERIFY(groups[1][0]->enabled());
        // One group: no separator at all.
        const auto one = loadUnionOperations(
            plist("<array>" + record(1, "kl_edit") + record(2, "kl_cut_upload") + "</array>"));
        QVERIFY(!separatorAfter(one, 0) && !separatorAfter(one, 1));
        // One bad record: no buttons.
        QVERIFY(loadUnionOperations(plist("<array>" + record(1, "kl_edit") + record(16, "x") + "</array>"))
                    .isEmpty());
        QVERIFY(loadUnionOperations("not a plist").isEmpty());
        // Both results fit a text width plus 40, rounded up, with 100 as the least: 30 + 40 = 70
        // is raised to 100, and 100.2 + 40 = 140.2 becomes 141.
        QCOMPARE(operationItemWidth(30), 100);
        QCOMPARE(operationItemWidth(100.2), 141);
    }

    void screenShowsTheUnion()
    {
        UnionConfigViewController screen(simUnion(1, 3, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        QCOMPARE(screen.nameLabel()->text(), QStringLiteral("Hall"));
        QCOMPARE(screen.allOperations().size(), 16);
        QVERIFY(screen.unionView()->showSettings() && screen.unionView()->canSelectTitle());
        for (qsizetype i = 0; i < 16; ++i) {
            // Operations and buttons share one index, so the action found here belongs to the
            // button checked below.
            const auto action = screen.allOperations().at(i)->action();
            // These two are the only buttons that start disabled. wifiSyncOpenRefreshClose later
            // waits for the one that opens the synchronisation to become available.
            const bool sync = action == UnionOperation::Action::openWifiSync ||
                              action == UnionOperation::Action::closeWifiSync;
            QCOMPARE(screen.operationButton(i)->isEnabled(), !sync);
        }
        // Centred, at least 10 from the edge, 10 from the top; the content never smaller.
        const int viewport = screen.findChild<QScrollArea*>()->viewport()->width();
        // With a viewport of 880 and a grid of 300, the grid would start at (880 - 300) / 2 = 290.
        // In a viewport of 200 the same sum is negative, and the margin of 10 applies.
        const int grid = screen.unionView()->width();
        QCOMPARE(screen.unionView()->pos(), QPoint(std::max(10, (viewport - grid) / 2), 10));
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the width
        // that the grid needs.
        QCOMPARE(screen.contentView()->width(),
                 std::max(viewport, screen.unionView()->geometry().right() + 1));
        // A second layout must leave the grid where it is; the position may not build on the
        // previous one.
        screen.layoutUnionView();
        QCOMPARE(screen.unionView()->pos(), QPoint(std::max(10, (viewport - grid) / 2), 10));
    }

    // At every width the strip wraps to, a separator stands between two buttons of one
    // line, never at a line's end (long titles, as in German, wrap it there).
    void stripSeparatorsStayBetweenButtons()
    {
        UnionConfigViewController screen(simUnion(1, 3, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        QWidget* strip = screen.operationButton(0)->parentWidget();
        int shownAtAll = 0;
        // The odd step gives 48 widths from 300 to 1381, so the strip is caught with its line
        // breaks in many different places.
        for (int width = 300; width <= 1400; width += 23) {
            screen.resize(width, 600);
            QCoreApplication::processEvents();
            // Buttons and separators are both direct children of the strip, so their geometries
            // share one coordinate system and can be compared as they are.
            const auto children = strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* separator : children) {
                // A separator is recognised as a visible child one pixel wide that is not a
                // button. Hidden ones are skipped, since hiding is how a separator at a line's end
                // may disappear.
                if (qobject_cast<QPushButton*>(separator) || separator->width() != 1 || !separator->isVisible())
                    continue;
                ++shownAtAll;
                bool before = false;
                bool after = false;
                for (QWidget* button : children) {
                    if (!qobject_cast<QPushButton*>(button))
                        continue;
                    const QRect b = button->geometry();
                    // A button counts as being on the separator's line if the separator's vertical
                    // centre falls between the button's top and bottom. Buttons of other lines
                    // must not count, or a separator at a line's end would pass.
                    if (b.top() > separator->geometry().center().y() || b.bottom() < separator->geometry().center().y())
                        continue;
                    before = before || b.right() < separator->x();
                    after = after || b.left() > separator->x();
                }
                QVERIFY2(before && after, qPrintable(QStringLiteral("width %1").arg(width)));
            }
        }
        // Without this the test would also pass if no separator were ever shown.
        QVERIFY(shownAtAll > 0);
    }

    // The operator counts from 1 and the device from 0, so "3" is sent as 2. The largest accepted
    // number is 32767, the top of a signed 16-bit integer, which gives 32766. Zero, negative
    // numbers, overflow and text that is not purely a number give no index at all, and a leading
    // blank is not trimmed away.
    void deleteNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sent"); // -1: nothing
        QTest::newRow("3") << "3" << 2;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("largest") << "32767" << 32766;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("negative") << "-32768" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("leading blank") << " 3" << -1;
        QTest::newRow("too large") << "32768" << -1;
    }

    void deleteNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, sent);
        const auto index = UnionConfigViewController::deleteIndexOf(typed);
        // A row with -1 expects no value. The index itself is compared only when there is one,
        // since reading an empty optional is undefined.
        QCOMPARE(index.has_value(), sent >= 0);
        if (index)
            QCOMPARE(int(*index), sent);
    }

    void instructionsReachEveryMemberOnce()
    {
        UnionConfigViewController screen(simUnion(2, 2, true), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        // No answer was queued, and the operation still goes through, so the answerer confirms a
        // plain question by itself.
        run(screen, UnionOperation::Action::clearVideo);
        QCOMPARE(m_answerer->texts(), QStringList{am::localized("kl_confirm_operate")});
        QCOMPARE(screen.sheet()->numberOfRows(), 4);
        // Nothing failed: the sheet says all finished, not "0 of 4 failed".
        QTRY_VERIFY(!screen.sheet()->summaryLabel()->isHidden());
        QCOMPARE(screen.sheet()->summaryLabel()->text(), am::localized("kl_union_all_finished"));
        auto got = requests();
        // Together with the exact lists in the loop, this shows that each of the four members got
        // the instruction once: a repeated request would lengthen a list, and a member left out
        // would shrink the map.
        QCOMPARE(got.size(), 4);
        for (const auto& ops : got)
            QCOMPARE(ops, (QList<QPair<int, int>>{{insClearVideos, 0}}));
        screen.sheet()->confirmAction();

        // Cleared so that the exact comparisons below see this operation's requests only.
        m_sim->host()->clearRequestLog();
        // This entry point takes the number directly and asks nothing, so run() is not used and
        // only three questions are counted at the end for four operations. The wait also asks for
        // all four members, because the absence of a fan-out alone could mean that it has not
        // started.
        screen.deleteVideoWithText(QStringLiteral("3"));
        QTRY_VERIFY_WITH_TIMEOUT(requests().size() == 4 && !screen.fanOut(), kvtest::scaled(20000));
        for (const auto& ops : requests())
            QCOMPARE(ops, (QList<QPair<int, int>>{{insDeleteVideo, 2}}));
        screen.sheet()->confirmAction();

        // Masks on: top devices (1,1) and (2,2) get 1, the others 2; masks off: 0 everywhere.
        m_sim->host()->clearRequestLog();
        run(screen, UnionOperation::Action::onlyOpenMask);
        // The map keys are flat device indexes: 0 and 1 form the first row, 2 and 3 the second.
        // Keys 0 and 3 are therefore the diagonal of the grid.
        got = requests();
        QCOMPARE(got.value(0), (QList<QPair<int, int>>{{insSetMaskMode, 1}}));
        QCOMPARE(got.value(1), (QList<QPair<int, int>>{{insSetMaskMode, 2}}));
        QCOMPARE(got.value(2), (QList<QPair<int, int>>{{insSetMaskMode, 2}}));
        QCOMPARE(got.value(3), (QList<QPair<int, int>>{{insSetMaskMode, 1}}));
        screen.sheet()->confirmAction();
        m_sim->host()->clearRequestLog();
        run(screen, UnionOperation::Action::closeMask);
        for (const auto& ops : requests())
            QCOMPARE(ops, (QList<QPair<int, int>>{{insSetMaskMode, 0}}));
        QCOMPARE(m_answerer->seen.size(), 3); // one question per operation, not per member
    }

    // A member that fails: its row stops, says why, and the sheet counts the failures.
    void aFailedRowSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << "refused" << am::localized("kl_union_refused_code").arg(300);
        QTest::newRow("no answer") << "silent" << am::localized("kl_union_no_answer");
        QTest::newRow("connection lost") << "dropped" << am::localized("kl_union_connection_lost");
        QTest::newRow("password refused") << "password" << am::localized("kl_password_refused");
        QTest::newRow("prompt cancelled") << "cancelled" << am::localized("kl_union_not_connected");
        // A refused setting does not end the member's run: the rest still go out, and the row
        // names the one that was not taken. A missing answer or a lost connection does end it, so
        // those rows give the numbers 8 and 11 instead of a setting's name.
        QTest::newRow("mask entry refused")
            << "mask"
            << am::localized("kl_union_refused_code").arg(300) + QStringLiteral(" \u00B7 ") +
                   am::localized("kl_union_not_taken").arg(am::localized("kl_right_mask_angle"));
        // A member gone part-way through its settings: which way, and what was not applied.
        QTest::newRow("mask entry unanswered")
            << "mask silent" << am::localized("kl_union_stopped_no_answer").arg(8).arg(11);
        QTest::newRow("connection lost during the masks")
            << "mask closed" << am::localized("kl_union_stopped_connection_lost").arg(8).arg(11);
    }

    void aFailedRowSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, why);
        UnionConfigViewController screen(simUnion(1, 2, true), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        // Only the second member fails. The first stays healthy, so the sheet must count one
        // failure out of two and leave the other row alone.
        SimDevice* failing = m_sim->device(1);
        // Each fault is tied to one operation, so connecting still works and only that request
        // goes wrong. The last branch serves both password cases: the device refuses every login,
        // and the answer given to the prompt decides which text the row shows.
        if (fault == QLatin1String("refused"))
            failing->setOpFault(insClearVideos, SimOpFault{0, 0, 300});
        else if (fault == QLatin1String("silent"))
            failing->setOpFault(insClearVideos, SimOpFault{0, 1});
        else if (fault == QLatin1String("dropped"))
            failing->setOpFault(insClearVideos, SimOpFault{.closeInsteadOfReply = true});
        else if (fault == QLatin1String("mask"))
            failing->setOpFault(insSetMaskRightAngle, SimOpFault{0, 0, 300});
        else if (fault == QLatin1String("mask silent"))
            failing->setOpFault(insSetMaskRightAngle, SimOpFault{0, 1});
        else if (fault == QLatin1String("mask closed"))
            failing->setOpFault(insSetMaskRightAngle, SimOpFault{0, 0, 0, false, true});
        else
            failing->updateFaults([](SimDeviceFaults& f) { f.authAlwaysFail = true; });
        // The operation's question, then (a refused password) the prompt.
        m_answerer->answers << apptest::Answer::confirm();
        // With a password typed, the device refuses again and the row reports a refused password.
        // With the prompt cancelled, no connection comes about and the row says that instead.
        if (fault == QLatin1String("password"))
            m_answerer->answers << apptest::Answer::typed(QStringLiteral("12345678"));
        else if (fault == QLatin1String("cancelled"))
            m_answerer->answers << apptest::Answer::cancel();
        // The mask faults sit on a mask setting, which clearing the videos never sends, so those
        // rows need the default mask operation.
        run(screen, fault.startsWith(QLatin1String("mask")) ? UnionOperation::Action::defaultMask
                                                            : UnionOperation::Action::clearVideo);
        parvel::MultyProgressDialogController* sheet = screen.sheet();
        QTRY_VERIFY(!sheet->summaryLabel()->isHidden());
        const QString name = m_sim->device(1)->state().name;
        // A row without a failure shows the bare device name; a failed one adds a colon and the
        // reason.
        QCOMPARE(sheet->rowText(0), m_sim->device(0)->state().name);
        QCOMPARE(sheet->rowText(1), name + QStringLiteral(": ") + why);
        QCOMPARE(sheet->summaryLabel()->text(), am::localized("kl_union_failed_count").arg(1).arg(2));
        auto* row = qobject_cast<parvel::ProgressTableCell*>(sheet->table()->cellWidget(1, 0));
        // A stopped row keeps its bar. In the refused mask case ten of eleven settings were taken,
        // 10 / 11 = 0.909, and the label cuts this to 90% rather than rounding it to 91%.
        QCOMPARE(row->state(), parvel::ProgressTableCell::State::stopped);
        // The part a member did take stays shown: ten of its eleven mask settings.
        if (fault == QLatin1String("mask"))
            QTRY_COMPARE(row->progressBar()->progressLabel()->text(), QStringLiteral("90%"));
    }

    // An upload that breaks part-way: the row keeps how far it got.
    void aBrokenUploadKeepsItsProgress()
    {
        QTemporaryDir dir;
        // The folder name carries the grid the tiles were cut for. It matches the 1 x 2 union
        // below, so the upload starts without asking about a different size.
        const QString folder = dir.filePath(QStringLiteral("clip_1x2"));
        QVERIFY(QDir().mkpath(folder));
        for (int c = 1; c <= 2; ++c) {
            QFile tile(QDir(folder).filePath(QStringLiteral("clip_result_1_%1.mp4").arg(c)));
            QVERIFY(tile.open(QIODevice::WriteOnly));
            // Each tile is 4 MiB, filled with a letter of its own. The contents need not be video,
            // since this upload sends the files as they are.
            tile.write(QByteArray(4 << 20, char('a' + c)));
        }
        // The device reports progress every 256 KiB and fails after 2 MiB, about half of the 4 MiB
        // tile.
        m_sim->device(1)->updateFaults([](SimDeviceFaults& f) {
            f.progressEveryBytes = 256 << 10;
            f.failUploadAfterBytes = 2 << 20;
        });
        UnionConfigViewController screen(simUnion(1, 2, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        screen.uploadTiles(folder);
        QVERIFY(screen.sheet());
        QTRY_VERIFY_WITH_TIMEOUT(!screen.uploadFanOut(), kvtest::scaled(30000));
        parvel::MultyProgressDialogController* sheet = screen.sheet();
        auto* row = qobject_cast<parvel::ProgressTableCell*>(sheet->table()->cellWidget(1, 0));
        QCOMPARE(row->state(), parvel::ProgressTableCell::State::stopped);
        // The break comes near 0.5. The lower bound leaves room for reports still under way at
        // that moment, and the upper one rules out a bar that jumps to the end on failure.
        QVERIFY2(row->progressBar()->progress() >= 0.3f && row->progressBar()->progress() < 1.0f,
                 qPrintable(QString::number(row->progressBar()->progress())));
        QTRY_VERIFY(row->progressBar()->progressLabel()->text() != QStringLiteral("0%"));
        QVERIFY(sheet->rowText(1).endsWith(am::localized("kl_union_refused_code").arg(300)));
        QCOMPARE(sheet->summaryLabel()->text(), am::localized("kl_union_failed_count").arg(1).arg(2));
    }

    void deleteAsksForTheNumber()
    {
        UnionConfigViewController screen(simUnion(1, 2, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        // The answers are used in this order: the first deletion gets "0", which is no valid
        // number, the second gets "2".
        m_answerer->answers << apptest::Answer::typed(QStringLiteral("0"))
                            << apptest::Answer::typed(QStringLiteral("2"));
        for (int i = 0; i < 2; ++i) {
            screen.perform(screen.allOperations().at(6)); // deleteVideo
            // Waiting for each question keeps the second deletion from starting before the first
            // prompt has been dealt with.
            QTRY_COMPARE(m_answerer->seen.size(), i + 1);
        }
        QCOMPARE(m_answerer->seen.first().text, am::localized("kl_ask_delete_index"));
        // "0" sent nothing; "2" deletes item 1 on both members.
        QTRY_VERIFY_WITH_TIMEOUT(requests().size() == 2 && !screen.fanOut(), kvtest::scaled(20000));
        // Exactly one request for each member also shows that "0" sent nothing, since a request
        // from it would appear in these lists.
        for (const auto& ops : requests())
            QCOMPARE(ops, (QList<QPair<int, int>>{{insDeleteVideo, 1}}));
    }

    // The window takes the content's size but at least 820 x 600, is centred over the union
    // window, and is then moved and, if need be, shrunk to fit the available area of the screen.
    void memberWindowGeometry_data()
    {
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect desk(0, 0, 1920, 1080);
        // Centring gives x = 100 + (1000 - 820) / 2 = 190 and y = 100 + (700 - 600) / 2 = 150,
        // which already lies on the screen.
        QTest::newRow("small content: the least size, centred")
            << QSize(370, 103) << QRect(100, 100, 1000, 700) << desk << QRect(190, 150, 820, 600);
        QTest::newRow("larger content keeps its size")
            << QSize(1000, 700) << QRect(100, 100, 1000, 700) << desk << QRect(100, 100, 1000, 700);
        // Centring would give x = 1490 and y = 750, so the window would end at 2310 and 1350. It
        // is moved back to 1920 - 820 = 1100 and 1080 - 600 = 480.
        QTest::newRow("union window near the corner: shifted inside")
            << QSize(370, 103) << QRect(1700, 900, 400, 300) << desk << QRect(1100, 480, 820, 600);
        // A default QSize is invalid, with both sides -1, as for a widget without a layout, so the
        // least size applies. Centring gives negative coordinates, which are raised to the
        // screen's origin.
        QTest::newRow("off the top left")
            << QSize() << QRect(-300, -200, 200, 100) << desk << QRect(0, 0, 820, 600);
        // The area does not start at zero here, so limits must be taken from its own left edge:
        // 2000 + 90 = 2090 lies within 1920 to 3200 and stays.
        QTest::newRow("second screen") << QSize() << QRect(2000, 100, 1000, 700) << QRect(1920, 0, 1280, 1024)
                                       << QRect(2090, 150, 820, 600);
        // Fitting the screen outranks the least size: the width drops from 820 to 800 and the
        // height from 600 to 560.
        QTest::newRow("screen smaller than the least size")
            << QSize() << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 560) << QRect(0, 0, 800, 560);
    }

    void memberWindowGeometry()
    {
        QFETCH(QSize, hint);
        QFETCH(QRect, over);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(UnionConfigViewController::memberWindowGeometry(hint, over, available), expected);
    }

    void aMemberScreenOpensAfterAMaskedPrompt()
    {
        auto data = simUnion(1, 2, false);
        // A member the manager has no password for.
        const auto stranger =
            NetworkingDevice::initWithName(QStringLiteral("Korvane_k1002_NEW0001"), m_sim->device(1)->ip());
        // The simulated device takes the new name too, so that the device answering at this
        // address is the one the union expects. The manager knows the password under the old name
        // only, which is what brings up the prompt.
        m_sim->device(1)->updateState([&](SimDeviceState& s) { s.name = stranger->name(); });
        data->devices()[0][1] = stranger;
        std::shared_ptr<NetworkingDevice> opened;
        // A QPointer becomes null when the widget is deleted, so the checks below cannot follow a
        // dangling pointer if the window is already gone.
        QPointer<QWidget> window;
        // The factory is shared by all union screens, and this one refers to local variables of
        // the test. It is replaced at the end, before those variables go out of scope.
        UnionConfigViewController::setSettingsScreenFactory(
            [&opened, &window](std::shared_ptr<NetworkingDevice> device) {
                opened = device;
                window = new QWidget;
                return window.data();
            });
        UnionConfigViewController screen(data, m_manager.get());
        screen.resize(900, 600);
        screen.show();
        m_answerer->answers << apptest::Answer::typed(QStringLiteral("12345678"));
        // Item 1 is the second cell of the first row, the place where the unknown member was put.
        UnionDeviceItemView* cell = screen.unionView()->items().at(1);
        QVERIFY(cell->settingBtn()->isVisibleTo(cell));
        cell->settingBtn()->click();
        QTRY_VERIFY_WITH_TIMEOUT(opened, kvtest::scaled(10000));
        QCOMPARE(opened, stranger);
        // Exactly one prompt, whose title names the member. Once the device accepts the password,
        // the manager has it under that name.
        QCOMPARE(m_answerer->texts(), QStringList{MemberConnector::promptTitle(stranger->name())});
        QCOMPARE(m_manager->pwdOfDevice(stranger->name()),
                 std::optional<QString>(QStringLiteral("12345678")));
        // Its own window, over the union screen, as large as the play-list window.
        QVERIFY(window && window->isWindow() && window->isVisible());
        // A dialog of the union's window, so that a window manager keeps it above that window.
        QCOMPARE(window->windowType(), Qt::Dialog);
        // A widget has a native window handle only once it has been created as a window of its
        // own, and the parent comparison below needs that handle.
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), screen.windowHandle());
        const QRect available = screen.screen()->availableGeometry();
        QCOMPARE(window->size(), UnionConfigViewController::memberWindowGeometry(
                                     window->sizeHint(), screen.frameGeometry(), available)
                                     .size());
        // The least size is capped by the screen, so that the test also holds on a small virtual
        // display.
        QVERIFY(window->width() >= std::min(820, available.width()) &&
                window->height() >= std::min(600, available.height()));
        // Inside the screen (give or take the frame this platform draws).
        QVERIFY(available.adjusted(-2, -2, 2, 2).contains(window->geometry()));
        window->close();
        // Without a play-list screen registered, its control says the function is not available.
        UnionConfigViewController::setPlaylistScreenFactory({});
        cell->nameBtn()->click();
        // The second dialog in all: the password prompt was the first.
        QTRY_COMPARE(m_answerer->seen.size(), 2);
        QCOMPARE(m_answerer->texts().last(), am::localized("kl_function_unavailable"));
        UnionConfigViewController::setSettingsScreenFactory({});
    }

    void cutAndUploadGivesEachMemberItsTile()
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/ffmpeg")))
            QSKIP("no ffmpeg here");
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("wide.mp4"));
        QVERIFY(makeClip(clip, "testsrc=size=640x360:rate=24:duration=1"));
        UnionConfigViewController screen(simUnion(1, 2, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        screen.cutAndUpload(clip);
        // Cut, then both tiles uploaded and the upload over.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->device(0)->state().files.isEmpty() &&
                                     !m_sim->device(1)->state().files.isEmpty() && !screen.uploadFanOut() &&
                                     !screen.transcoder()->isBusy(),
                                 kvtest::scaled(120000));
        // The same function and inputs that name the work folder for the cut, the clip's path and
        // the grid, so the test can find the tiles without asking the screen.
        const QString folder =
            TranscodeManager::workFolder(QDir(appSupportDirectory()).filePath("Transcoded"), clip, 1, 2);
        // Device i must hold the tile of row 1, column i + 1. The simulator records the size of
        // what it received, so the tile is compared by its length.
        for (int i = 0; i < 2; ++i) {
            const auto files = m_sim->device(i)->state().files;
            QCOMPARE(files.size(), 1);
            QCOMPARE(files.first().size,
                     QFileInfo(TranscodeManager::tileFile(folder, "wide", 1, i + 1)).size());
        }
        // The folder is free again for the next cut.
        QVERIFY(!TranscodeManager::folderInUse(folder));

        // Tiles cut for another grid: asked first, naming both sizes; cancel uploads nothing.
        const QString other = dir.filePath(QStringLiteral("wide_2x2"));
        // One tile is enough here, because the question about the grid comes before any upload.
        // Its contents do not matter either.
        QVERIFY(QDir().mkpath(other));
        QFile::copy(TranscodeManager::tileFile(folder, "wide", 1, 1),
                    TranscodeManager::tileFile(other, "wide", 1, 1));
        m_sim->host()->clearRequestLog();
        m_answerer->answers << apptest::Answer::cancel();
        screen.uploadTiles(other);
        // This is also the first dialog of the whole test, so the cut and upload before it went
        // through without a question.
        QTRY_COMPARE(m_answerer->seen.size(), 1);
        QVERIFY(m_answerer->texts().first().contains(QStringLiteral("2 x 2")));
        QVERIFY(m_answerer->texts().first().contains(QStringLiteral("1 x 2")));
        // An upload started by mistake gets a moment to appear; checked at once, its absence would
        // prove little.
        QTest::qWait(100);
        QVERIFY(!screen.uploadFanOut());
    }

    // A file ffmpeg cannot read: cutting and the upload to all both tell the operator why,
    // and nothing reaches a member.
    void unreadableFileIsReported_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("cut and upload") << true;
        QTest::newRow("upload to all") << false;
    }

    void unreadableFileIsReported()
    {
        QFETCH(bool, cut);
        if (!QFile::exists(QStringLiteral("/usr/bin/ffmpeg")))
            QSKIP("no ffmpeg here");
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.mp4"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        // Closing writes the buffered bytes to disk before ffmpeg opens the file.
        file.close();
        UnionConfigViewController screen(simUnion(1, 2, false), m_manager.get());
        screen.resize(900, 600);
        screen.show();
        m_sim->host()->clearRequestLog();
        if (cut)
            screen.cutAndUpload(bad);
        else
            screen.uploadSame(bad);
        // The wait is for the message, because ffmpeg runs as a separate process and its failure
        // is known only after the call has returned.
        QTRY_VERIFY_WITH_TIMEOUT(!m_answerer->seen.isEmpty(), kvtest::scaled(30000));
        QVERIFY(m_answerer->texts().first().startsWith(am::localized("kl_transcode_failed")));
        // The sheet stays, its row saying what went wrong.
        QCOMPARE(screen.sheet()->rowText(0), am::localized("kl_transcode_failed"));
        QVERIFY(!screen.uploadFanOut());
        // The file is rejected before any member is addressed, so even the device whose connection
        // would have worked has no request in its log.
        QVERIFY(m_sim->host()->requestLog().isEmpty());
    }

    void refreshIPRenewsReportedAddresses()
    {
        auto data = simUnion(1, 3, false);
        // simUnion filled in the simulator's real addresses, so false ones are set first;
        // otherwise a refresh that does nothing could not be told from one that works.
        data->devices()[0][0]->setIp(QStringLiteral("10.9.9.1"));
        data->devices()[0][1]->setIp(QStringLiteral("10.9.9.2"));
        // A member the search never reports keeps its address.
        data->devices()[0][2]->setIp(QStringLiteral("10.9.9.3"));
        m_sim->device(2)->updateFaults([](SimDeviceFaults& f) { f.silentDiscovery = true; });
        // The shared discovery socket is pointed at the simulator's port and address before the
        // screen uses it, so the search does not go out to the local network. It is taken away
        // again at the end, or later tests would search through it.
        std::shared_ptr<KVUdpSocket> discovery = KVUdpSocket::create();
        discovery->setDiscoveryPort(m_sim->host()->discoveryPort());
        discovery->setDiscoveryTargets({m_sim->host()->discoveryAddress()});
        KVUdpSocket::setShared(discovery);
        UnionConfigViewController screen(data, m_manager.get());
        screen.resize(900, 600);
        screen.show();
        screen.refreshIPAction();
        QVERIFY(screen.sheet());
        QTRY_VERIFY_WITH_TIMEOUT(data->devices()[0][0]->ip() == m_sim->device(0)->ip() &&
                                     data->devices()[0][1]->ip() == m_sim->device(1)->ip(),
                                 kvtest::scaled(10000));
        // The search found the other two members, which must not disturb the address of the one
        // that stayed silent.
        QCOMPARE(data->devices()[0][2]->ip(), QStringLiteral("10.9.9.3"));
        // Nothing is said while the search is open, because a late answer could still arrive. The
        // message comes when the operator closes the sheet.
        QVERIFY(m_answerer->seen.isEmpty());
        screen.sheet()->confirmBtn()->click();
        // The member the search never reported is named, not left at 0 % unexplained.
        QTRY_COMPARE(m_answerer->texts(),
                     QStringList{am::localized(QStringLiteral("kl_union_members_not_found"))
                                     .arg(data->devices()[0][2]->name())});
        // Read back from disk, so this shows that the new addresses were saved and not just
        // changed in memory. deviceAt counts from 1, so (1, 3) is devices()[0][2].
        const auto stored = UnionDataUtil::fetchLocalDataList(UnionDataUtil::localDataUrl());
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored.last()->deviceAt(1, 1)->ip(), m_sim->device(0)->ip());
        QCOMPARE(stored.last()->deviceAt(1, 3)->ip(), QStringLiteral("10.9.9.3"));
        // The tool tip carries the member's place and address, so it has to be renewed along with
        // the data.
        QCOMPARE(screen.unionView()->items().at(0)->toolTip(),
                 QStringLiteral(" 1-1 ") + m_sim->device(0)->ip());
        KVUdpSocket::setShared(nullptr);
    }

    void wifiSyncOpenRefreshClose()
    {
        auto data = simUnion(1, 3, false);
        // The master is recorded twice, in the union and as a flag on the device itself, and both
        // are set before the screen is built.
        data->setMasterDevice(data->devices()[0][0]);
        data->masterDevice()->setIsMaster(true);
        UnionConfigViewController screen(data, m_manager.get());
        screen.resize(900, 600);
        screen.show();
        QStringList logged;
        // A Qt message handler is a plain function pointer, so the lambda cannot capture the list
        // and reaches it through this static pointer. Both are put back before the check of the
        // log, since `logged` ends with this test.
        static QStringList* sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
                if (sink)
                    *sink << m;
            });
        // Reads the text colour of each member's name, the place where the grid shows the
        // synchronisation state.
        auto colours = [&screen] {
            QStringList out;
            for (UnionDeviceItemView* item : screen.unionView()->items())
                out << item->nameLabel()->palette().color(QPalette::WindowText).name();
            return out;
        };
        // Open: the slaves with a remembered password go to the master; the query that
        // follows colours the grid.
        screen.wifiSyncAction(true);
        QTRY_COMPARE_WITH_TIMEOUT(colours(), (QStringList{"#19fb24", "#19fb24", "#19fb24"}),
                                  kvtest::scaled(10000));
        const QJsonArray slaves = m_sim->device(0)->state().slaves;
        // The master sends its list without itself, so three members give two slaves, in grid
        // order.
        QCOMPARE(slaves.size(), 2);
        QCOMPARE(slaves.at(0).toObject().value("sn").toString(), m_sim->device(1)->state().name);
        QCOMPARE(slaves.at(0).toObject().value("psd").toString(), QStringLiteral("12345678"));
        // Both buttons must be usable again before the next step, which also shows that the
        // previous exchange has finished.
        QTRY_VERIFY(screen.operationButton(12)->isEnabled() && screen.operationButton(14)->isEnabled());
        // Close: the list goes and so do the colours.
        screen.wifiSyncAction(false);
        // The wait is needed because the colours follow the master's answer, not the click.
        QTRY_COMPARE_WITH_TIMEOUT(colours(), (QStringList{"#74a781", "#74a781", "#74a781"}),
                                  kvtest::scaled(10000));
        QTRY_VERIFY(m_sim->device(0)->state().slaves.isEmpty());
        // A master that does not know the query: the operator is told, naming it.
        m_sim->device(0)->updateFaults([](SimDeviceFaults& f) { f.jsonSupported = false; });
        screen.refreshWifiSyncAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer->seen.size(), 1, kvtest::scaled(10000));
        QVERIFY(m_answerer->texts().first().endsWith(QLatin1Char(':') + data->masterDevice()->name()));
        // A failed query must not leave the button disabled, or the operator could not try again.
        QTRY_VERIFY(screen.operationButton(14)->isEnabled());
        // A query answered with nothing says the same; an open the master refuses says so too.
        m_sim->device(0)->updateFaults([](SimDeviceFaults& f) {
            f.jsonSupported = true;
            f.syncQueryEmpty = true;
            f.syncStatus = 0;
        });
        screen.refreshWifiSyncAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer->seen.size(), 2, kvtest::scaled(10000));
        QCOMPARE(m_answerer->texts().at(1), m_answerer->texts().at(0));
        screen.wifiSyncAction(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer->seen.size(), 3, kvtest::scaled(10000));
        QCOMPARE(m_answerer->texts().at(2),
                 am::localized("kl_fail") + QLatin1Char(',') + am::localized("kl_connecting"));
        QTRY_VERIFY(screen.operationButton(12)->isEnabled() && screen.operationButton(14)->isEnabled());
        sink = nullptr;
        qInstallMessageHandler(previous);
        // No password in any log line, nor in the device's request log.
        for (const QString& line : logged)
            QVERIFY2(!line.contains(QStringLiteral("12345678")), qPrintable(line));
        // The master did receive the slaves' passwords, as its state showed above, so the log has
        // to leave them out on purpose.
        for (const SimLogEntry& entry : m_sim->host()->requestLog())
            QVERIFY(!entry.detail.contains(QStringLiteral("12345678")));
    }

    // A synchronisation query the master refuses or leaves unanswered says which.
    void aFailedSyncQuerySaysWhy_data()
    {
        // A fault can be a column type because it is declared as a Qt metatype at the top.
        QTest::addColumn<SimOpFault>("fault");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << SimOpFault{.forceCode = 300}
                                 << am::localized("kl_device_refused_code").arg(300);
        QTest::newRow("no answer") << SimOpFault{.dropReplies = 1} << am::localized("kl_request_no_answer");
    }

    void aFailedSyncQuerySaysWhy()
    {
        QFETCH(SimOpFault, fault);
        QFETCH(QString, why);
        auto data = simUnion(1, 2, false);
        data->setMasterDevice(data->devices()[0][0]);
        data->masterDevice()->setIsMaster(true);
        UnionConfigViewController screen(data, m_manager.get());
        screen.show();
        // The fault applies to the JSON command alone. Connecting and logging in still work, so
        // the message must come from the query itself.
        m_sim->device(0)->setOpFault(kv::wire::op::JsonCommand, fault);
        screen.refreshWifiSyncAction();
        // Comparing the whole list also checks that the failure is reported once and not a second
        // time by another path.
        QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts(), QStringList{why}, kvtest::scaled(10000));
        QTRY_VERIFY(screen.operationButton(14)->isEnabled());
    }

    // Closing the screen while a cut runs returns at once: its ffmpeg children end after it,
    // leave no partial tile, and keep the work folder from a new cut until they have.
    void closingDuringACutDoesNotWait()
    {
        if (!QFile::exists(QStringLiteral("/usr/bin/ffmpeg")))
            QSKIP("no ffmpeg here");
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("long.mp4"));
        // Ten seconds of larger video keep ffmpeg busy long enough for the screen to be deleted in
        // the middle of the cut.
        QVERIFY(makeClip(clip, "testsrc=size=1280x720:rate=30:duration=10"));
        const QString transcoded = QDir(appSupportDirectory()).filePath("Transcoded");
        const QString folder = TranscodeManager::workFolder(transcoded, clip, 1, 2);
        // Tiles are first written here under a .part name, apart from the finished folder, so an
        // interrupted cut can be told from a complete one.
        const QString newTiles = TranscodeManager::newTilesFolder(folder);
        // Created with new because the test deletes the screen itself and times the destructor.
        auto* screen = new UnionConfigViewController(simUnion(1, 2, false), m_manager.get());
        screen->resize(900, 600);
        screen->show();
        screen->cutAndUpload(clip);
        // A partial file shows that ffmpeg is really writing. Deleting the screen earlier could
        // miss the case this test is about.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(newTiles).entryList({"*.part"}, QDir::Files).isEmpty(),
                                 kvtest::scaled(60000));
        QVERIFY(!childProcesses().isEmpty());
        QElapsedTimer timer;
        timer.start();
        delete screen;
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        // Checked before the event loop runs again: the children have not been collected yet, so a
        // new cut into this folder must still be held off.
        QVERIFY(TranscodeManager::folderInUse(folder));
        // The waiting macro runs the event loop, which lets the children's end be noticed and the
        // folder be released after the screen is gone.
        QTRY_VERIFY_WITH_TIMEOUT(childProcesses().isEmpty() && !TranscodeManager::folderInUse(folder),
                                 kvtest::scaled(10000));
        // Neither the partial tiles nor a finished folder may remain, and no member may have
        // received a file from the abandoned cut.
        QVERIFY(!QFileInfo::exists(newTiles));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(m_sim->device(0)->state().files.isEmpty());
    }

    void openingAUnionFromTheList()
    {
        // Registration stores the factory that the list screen later calls, so it has to come
        // before the factory is fetched.
        registerUnionScreens();
        auto factory = UnionListViewController::unionScreenFactory();
        QVERIFY(factory);
        // The factory hands back a new widget without a parent, so the test takes ownership of it.
        std::unique_ptr<QWidget> screen(factory(simUnion(1, 1, false)));
        QVERIFY(qobject_cast<UnionConfigViewController*>(screen.get()));
    }
};

// Unlike a test without a user interface, this one shows widgets and needs a full QApplication,
// which this macro creates.
QTEST_MAIN(UnionConfigTest)
#include "tst_union_config.moc"
