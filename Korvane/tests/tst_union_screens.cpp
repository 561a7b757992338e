// The union grid view, the union list and the union editor, offscreen: the grid's geometry,
// stacking, size changes, placement, master mark and name colours; the list following the
// store, its delete confirmation and log-out; the editor's search against the simulator,
// placement, master choice, the question before a smaller size drops devices, refusals and
// store errors.

#include "AppTestSupport.h"
#include "FileTestSupport.h"

#include "App/NavigationController.h"
#include "App/ScreenRegistry.h"
#include "Modules/Account/Model/User.h"
#include "Modules/Union/Controller/UnionEditViewController.h"
#include "Modules/Union/Controller/UnionListViewController.h"
#include "Modules/Union/UnionScreens.h"
#include "Modules/Union/View/UnionContainer.h"
#include "Util/LegacyDialogPages.h"
#include "Widget/Basic/CoverBox.h"
#include "Widget/ComboBoxDrag.h"
#include "Widget/ComboBoxView.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Notifications.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace korvane;
using Device = std::shared_ptr<NetworkingDevice>;

namespace {

Device device(const QString& name, const QString& ip = QStringLiteral("10.0.0.1"))
{
    return NetworkingDevice::initWithName(name, ip);
}

// Records the delegate's three requirements.
struct Clicks : QObject, UnionContainerDelegate {
    // One entry per call in order of arrival, as kind and row-column counted from 0, so "item 0-0"
    // is the top left cell. A test compares the list as a whole and so also notices a call too
    // many.
    QStringList seen;
    void unionContainerDidClickItem(UnionContainer*, UnionDeviceItemView* item) override
    {
        seen << QStringLiteral("item %1-%2").arg(item->row()).arg(item->colomn());
    }
    void unionContainerDidClickSettingOf(UnionContainer*, UnionDeviceItemView* item) override
    {
        seen << QStringLiteral("setting %1-%2").arg(item->row()).arg(item->colomn());
    }
    void unionContainerDidClickNameOf(UnionContainer*, UnionDeviceItemView* item) override
    {
        seen << QStringLiteral("name %1-%2").arg(item->row()).arg(item->colomn());
    }
};

// Searches by the cell's own coordinates, so it does not depend on the order of items(). It
// returns null for a cell the grid has not laid out, and most callers use the result unchecked:
// ask only for cells inside the grid's present size.
UnionDeviceItemView* itemAt(UnionContainer& grid, int r, int c)
{
    for (UnionDeviceItemView* item : grid.items()) {
        if (item->row() == r && item->colomn() == c)
            return item;
    }
    return nullptr;
}

// The position of each cell among the grid's children relative to relativeView: true above.
bool above(UnionContainer& grid, UnionDeviceItemView* item)
{
    // Qt keeps sibling widgets in their parent's child list in stacking order, and a later child
    // is painted over an earlier one. Comparing two indexes therefore tells which is on top
    // without rendering anything.
    const QObjectList children = grid.children();
    return children.indexOf(item) > children.indexOf(grid.relativeView());
}

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The name is lower-case "#rrggbb" without alpha, which is the form the expected colours must be
// written in.
QString nameColor(UnionDeviceItemView* item)
{
    return item->nameLabel()->palette().color(QPalette::WindowText).name();
}

// The popup frame showing a page of the given object name, or null.
template <typename T> T* popupPage(const QString& objectName)
{
    // Hidden windows are passed over because a closed popup may still exist for a while. That lets
    // the tests use this both to fetch an open page and to wait until one has gone. The pointer
    // belongs to the popup, so it must not be used after the popup closes.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && (top->windowType() == Qt::Popup || top->windowType() == Qt::Tool)) {
            if (auto* page = top->findChild<T*>(objectName))
                return page;
        }
    }
    return nullptr;
}

const QByteArray kThree =
    "A,1,1,0\na,10.0.0.1\nB,2,2,1\nb,10.0.0.2#,\n,#,\nC,3,4,0\nc,10.0.0.3#,#,#,\n,#,#,#,\n,#,#,#,";

} // namespace

// Each test works on the same store file, which init() removes beforehand, and on process-wide
// state (shared discovery socket, screen factory) that cleanup() resets afterwards. List and
// editor are joined mainly through that file: the editor saves to it, the list shows what it
// holds, and the tests read its bytes back.
class UnionScreensTest : public QObject {
    Q_OBJECT

private:
    // Path of the store, fetched once in initTestCase(). The tests overwrite and delete this very
    // file, so it has to point at a place that may be lost.
    QString m_store;
    // Answers message boxes that would otherwise wait for an operator, and records their texts.
    // The master picker and the delete confirmation are worked by the tests themselves through
    // popupPage().
    std::unique_ptr<apptest::DialogAnswerer> m_answerer;
    // Set only by the test that searches for devices, and null in the others.
    std::unique_ptr<SimHostThread> m_sim;

    // The list at the root of a navigation container, shown.
    std::unique_ptr<NSNavigationController> showList(UnionListViewController** list)
    {
        *list = new UnionListViewController(m_store);
        // The caller keeps the returned container for as long as it uses the list pointer. The
        // tests hold the list as a bare pointer and do not delete it themselves.
        auto navi = std::make_unique<NSNavigationController>(*list);
        navi->resize(900, 600);
        navi->show();
        return navi;
    }

private slots:
    // Runs once before the first test. English is the language the other tests expect, and
    // gridMarkAndNameApart() puts it back after switching.
    void initTestCase()
    {
        am::installLanguageTables(QStringLiteral("en"));
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.union.warning=false"));
        m_store = UnionDataUtil::localDataUrl();
        // An empty path would make the file calls in init() and in the tests meaningless, so the
        // run stops here instead.
        QVERIFY(!m_store.isEmpty());
    }

    // QtTest calls this before every test function and again before every data row, so rows cannot
    // see each other's store.
    void init()
    {
        // The result is ignored on purpose: a store that does not exist yet is a fine starting
        // point.
        QFile::remove(m_store);
        QDir dir = QFileInfo(m_store).dir();
        // Files kept beside the store, such as unionList.txt.unreadable, go too.
        // unreadableStoreIsToldOnceAndKeptAsideOnDelete() expects exactly that name, so nothing
        // from an earlier test may be left under it.
        for (const QString& name : dir.entryList({QStringLiteral("unionList.txt.*")}, QDir::Files))
            dir.remove(name);
        // A fresh object starts with no recorded texts and no queued answers, which is why tests
        // can compare the whole list of texts.
        m_answerer = std::make_unique<apptest::DialogAnswerer>();
    }

    // Runs after a failed test as well, where a QVERIFY returned early, so resets of shared state
    // belong here and not at the end of a test body.
    void cleanup()
    {
        m_answerer.reset();
        // The shared socket is dropped before the simulator it was pointed at.
        KVUdpSocket::setShared(nullptr);
        m_sim.reset();
        // The factory set in openAndLogOut() captures a local variable by reference. Left in
        // place, it would write to a dead stack slot when a later test opened a union.
        UnionListViewController::setUnionScreenFactory({});
    }

    // --- grid view ---

    void gridGeometry()
    {
        // Neighbouring cells overlap by 10 pixels, so they start every 90. Three columns take
        // 3·100 − 2·10 = 280, two rows 2·100 − 10 = 190, and the cell in row 1, column 2 starts at
        // (180, 90).
        UnionContainer grid(2, 3, 100);
        QCOMPARE(grid.size(), QSize(280, 190));
        QCOMPARE(grid.items().size(), 6);
        QCOMPARE(itemAt(grid, 1, 2)->geometry(), QRect(180, 90, 100, 100));
        // Tool tips count rows and columns from 1 while row() and colomn() count from 0. An empty
        // cell keeps the trailing space, with no address after it.
        QCOMPARE(itemAt(grid, 0, 1)->toolTip(), QStringLiteral(" 1-2 "));
        UnionGrid devices = emptyGrid(2, 3);
        devices[0][1] = device(QStringLiteral("d"), QStringLiteral("10.0.0.9"));
        grid.setDevices(devices);
        grid.layoutItems();
        QCOMPARE(itemAt(grid, 0, 1)->toolTip(), QStringLiteral(" 1-2 10.0.0.9"));
        // The address is changed through the test's own pointer. The grid shares that device
        // object, so updateToolTips() alone is enough to show the new address, without another
        // setDevices() or layout.
        devices[0][1]->setIp(QStringLiteral("10.0.0.10"));
        grid.updateToolTips();
        QCOMPARE(itemAt(grid, 0, 1)->toolTip(), QStringLiteral(" 1-2 10.0.0.10"));
    }

    void gridStacking_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("not reversed") << false;
        QTest::newRow("reversed") << true;
    }

    void gridStacking()
    {
        QFETCH(bool, reversed);
        UnionContainer grid(2, 2, 100, reversed);
        for (UnionDeviceItemView* item : grid.items()) {
            // Cells alternate like a chessboard. Without reversal the odd sums are in front: (0,1)
            // and (1,0), while (0,0) and (1,1) are behind. With reversal the two groups swap. The
            // bool conversion turns the remainder into a truth value before the comparison.
            const bool front = reversed != bool((item->row() + item->colomn()) % 2);
            QCOMPARE(above(grid, item), front);
            QCOMPARE(item->contentColor().name(),
                     QColor(QRgb(front ? UnionContainer::kFrontColor : UnionContainer::kBackColor)).name());
        }
        // (0,0) is behind without reversal and in front with it.
        QCOMPARE(above(grid, itemAt(grid, 0, 0)), reversed);
        // No layoutItems() call follows, so the setter itself has to restack the cells. The cell
        // is looked up again afterwards and not held across the change.
        grid.setIsReversed(!reversed);
        QCOMPARE(above(grid, itemAt(grid, 0, 0)), !reversed);
    }

    void gridSizeChanges()
    {
        UnionGrid devices = emptyGrid(2, 3);
        devices[1][2] = device(QStringLiteral("last"));
        UnionContainer grid(2, 3, 100, false, false, false, devices);
        // The list holds pointers, so comparing it later tells whether the very same cell widgets
        // are still there, and not merely as many of them.
        const QList<UnionDeviceItemView*> before = grid.items();
        grid.setRow(2);
        QCOMPARE(grid.items(), before); // the same value does not lay out again
        // Growing appends a row of three null devices and leaves the rows above as they were, so
        // "last" is still at row 1, column 2.
        grid.setRow(3);
        QCOMPARE(grid.devices().size(), 3);
        QCOMPARE(grid.devices().last(), (QList<Device>(3)));
        QCOMPARE(grid.items().size(), 9);
        QCOMPARE(grid.devices()[1][2]->name(), QStringLiteral("last"));
        // Shrinking the grid drops the rows beyond the new count, with "last" in them, and asks
        // nothing. The question to the operator is the editor's part, tested in
        // editorShrinkAsksFirst().
        grid.setRow(1);
        QCOMPARE(grid.devices().size(), 1);
        // Each remaining row is widened as well: five columns make 5·100 − 4·10 = 460 pixels, and
        // one row is 100 high.
        grid.setColomn(5);
        QCOMPARE(grid.devices().first().size(), 5);
        QCOMPARE(grid.size(), QSize(460, 100));
        grid.setColomn(0);
        QCOMPARE(grid.items().size(), 0);
        QCOMPARE(grid.size(), QSize(10, 100)); // C·W − 10(C − 1) with C = 0
    }

    void gridPut()
    {
        UnionGrid devices = emptyGrid(2, 2);
        const Device master = device(QStringLiteral("m"));
        master->setIsMaster(true);
        devices[0][0] = master;
        devices[0][1] = device(QStringLiteral("other"));
        UnionContainer grid(2, 2, 100, false, true, false, devices);
        // The grid is not shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() asks whether the label would show if its cell did.
        QVERIFY(itemAt(grid, 0, 0)->masterLabel()->isVisibleTo(itemAt(grid, 0, 0)));
        // An empty cell has no setting button, although this grid offers one on cells that hold a
        // device.
        QVERIFY(!itemAt(grid, 1, 1)->settingBtn()->isVisibleTo(itemAt(grid, 1, 1)));
        // A fresh object of the master's name moves in and takes its flag; the old cell empties.
        const Device moved = device(QStringLiteral("m"), QStringLiteral("10.0.0.5"));
        // The device is recognised by its name and not by its object: "moved" is a different
        // object with another address, yet it counts as the master moving. Without that, the name
        // would stand in two cells and the master flag would be lost.
        grid.put(moved, itemAt(grid, 1, 1));
        QVERIFY(moved->isMaster());
        QCOMPARE(grid.devices()[0][0], Device());
        QCOMPARE(grid.devices()[1][1], moved);
        QCOMPARE(itemAt(grid, 0, 0)->nameLabel()->text(), QString());
        QVERIFY(!itemAt(grid, 0, 0)->masterLabel()->isVisibleTo(itemAt(grid, 0, 0)));
        QVERIFY(itemAt(grid, 1, 1)->masterLabel()->isVisibleTo(itemAt(grid, 1, 1)));
        // Onto an occupied cell: the occupant leaves the grid.
        const Device newcomer = device(QStringLiteral("new"));
        grid.put(newcomer, itemAt(grid, 0, 1));
        QCOMPARE(grid.devices()[0][1], newcomer);
        // The UnionData is made just to count the devices. Two are left, "m" and "new", because
        // "other" was replaced and not moved elsewhere.
        QCOMPARE(UnionData::create("u", 2, 2, false, {}, grid.devices())->allDevices().size(), 2);
        // A cell outside the grid's devices: nothing happens.
        grid.setDevices(emptyGrid(1, 1));
        // The cell was laid out for a 2 x 2 grid while the devices are now 1 x 1, so its row and
        // column lie past the end of the stored lists. put() has to check this before it indexes.
        grid.put(device(QStringLiteral("x")), itemAt(grid, 1, 1));
        QCOMPARE(grid.devices(), emptyGrid(1, 1));
    }

    // The "master" mark and the member's name never cover each other, nor the setting
    // button, and both show whole, in every language.
    void gridMarkAndNameApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // Four languages by three names give twelve rows. The translated mark changes its width
        // with the language and the name its number of lines, so the two have to be tried in
        // combination.
        for (const char* language : {"en", "de", "ar", "ru"}) {
            QTest::addRow("%s, long name", language) << language << "Korvane_k603-4g_SIM0012";
            QTest::addRow("%s, usual name", language) << language << "Korvane_k1002_SIM0001";
            QTest::addRow("%s, short name", language) << language << "Hall";
        }
    }

    void gridMarkAndNameApart()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        am::installLanguageTables(language);
        // The guard also runs when a check below fails and returns early. Otherwise the tests
        // after this one would run in this row's language.
        auto restore = qScopeGuard([] { am::installLanguageTables(QStringLiteral("en")); });
        UnionGrid devices = emptyGrid(1, 2);
        const Device master = device(name);
        master->setIsMaster(true);
        devices[0][0] = master;
        devices[0][1] = device(QStringLiteral("other"));
        // Both layouts are tried, because a cell with a setting button has less height to share
        // between the mark and the name.
        for (const bool settings : {true, false}) {
            UnionContainer grid(1, 2, 100, false, settings, settings, devices);
            UnionDeviceItemView* cell = itemAt(grid, 0, 0);
            QLabel* mark = cell->masterLabel();
            QLabel* label = cell->nameLabel();
            QVERIFY(mark->isVisibleTo(cell));
            QCOMPARE(mark->text(), am::localized(QStringLiteral("kl_master")));
            QVERIFY2(!mark->geometry().intersects(label->geometry()),
                     qPrintable(QStringLiteral("%1 over %2")
                                    .arg(rectText(mark->geometry()), rectText(label->geometry()))));
            QVERIFY(mark->width() >= mark->sizeHint().width() && mark->height() >= mark->sizeHint().height());
            // heightForWidth() is the height the text needs once wrapped to the label's present
            // width. A smaller label would cut off a line even though its rectangle overlaps
            // nothing.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1 of %2, mark %3")
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))
                                    .arg(rectText(mark->geometry()))));
            QVERIFY(cell->rect().contains(mark->geometry()) && cell->rect().contains(label->geometry()));
            // The bottom of a QRect is its last pixel row, so the strict comparison lets the name
            // touch the button but not share a row with it.
            if (settings)
                QVERIFY(label->geometry().bottom() < cell->settingBtn()->geometry().top());
        }
    }

    void gridNameColours()
    {
        UnionGrid devices = emptyGrid(2, 3);
        const Device master = device(QStringLiteral("m"));
        master->setIsMaster(true);
        devices[0][0] = master;
        devices[0][1] = device(QStringLiteral("synced"));
        devices[0][2] = device(QStringLiteral("twice"));
        devices[1][0] = device(QStringLiteral("off"));
        devices[1][1] = device(QStringLiteral("unlisted"));
        UnionContainer grid(2, 3, 100, false, false, false, devices);
        // Before a slave list has been given, the names have one neutral colour, the master's and
        // those of empty cells included.
        for (UnionDeviceItemView* item : grid.items())
            QCOMPARE(nameColor(item), QStringLiteral("#74a781"));
        // The cells are coloured by looking up each device name in this list. "twice" is listed
        // with 2 first and 1 second, which checks that a later matching entry does not turn the
        // name green.
        grid.layoutItems(QList<WifiSyncModel::Slave>{
            {"synced", "1", 1}, {"twice", "1", 2}, {"twice", "1", 1}, {"off", "1", 0}});
        // Row by row: the master is green although it is not in the list, and "synced", listed
        // with 1, is green too. "twice", "off" with 0, "unlisted" and the empty cell are grey.
        const QStringList expected{"#19fb24", "#19fb24", "#d8d8d8", "#d8d8d8", "#d8d8d8", "#d8d8d8"};
        QStringList got;
        for (UnionDeviceItemView* item : grid.items())
            got << nameColor(item);
        QCOMPARE(got, expected);
    }

    void gridClicksReachTheDelegate()
    {
        UnionGrid devices = emptyGrid(1, 2);
        devices[0][0] = device(QStringLiteral("d"));
        // Made on the heap so that the test can delete it while the grid is still alive.
        auto* clicks = new Clicks;
        UnionContainer grid(1, 2, 100, false, true, false, devices);
        grid.setDelegate(clicks);
        grid.show();
        UnionDeviceItemView* cell = itemAt(grid, 0, 0);
        // The name button is hidden: a click on the name lands on the cell itself.
        QTest::mouseClick(cell->bottomBtn(), Qt::LeftButton, {}, cell->nameLabel()->geometry().center());
        QTest::mouseClick(cell->settingBtn(), Qt::LeftButton);
        QCOMPARE(clicks->seen, (QStringList{"item 0-0", "setting 0-0"}));
        // The new setting is followed by a layout, and the cell is fetched anew after it. The
        // click then goes to the empty cell 0-1, so a name click is reported without a device too.
        grid.setCanSelectTitle(true);
        grid.layoutItems();
        itemAt(grid, 0, 1)->nameBtn()->click();
        QCOMPARE(clicks->seen.last(), QStringLiteral("name 0-1"));
        // The delegate is gone: nothing is called.
        delete clicks;
        // There is nothing left to compare, so the test passes by getting through this click. A
        // grid that still called the deleted delegate would crash here.
        itemAt(grid, 0, 0)->bottomBtn()->click();
    }

    // --- union list ---

    void listShowsAndFollowsTheStore()
    {
        writeBytes(m_store, kThree);
        UnionListViewController* list = nullptr;
        auto navi = showList(&list);
        QCOMPARE(list->listTable()->rowCount(), 3);
        QCOMPARE(list->listTable()->rowHeight(0), 54);
        // The number in a row counts from 1, so the cell at index 2 shows "3". The size text comes
        // from the union's header, rows first.
        UnionListCell* third = list->cellAt(2);
        QCOMPARE(third->indexLabel()->text(), QStringLiteral("3"));
        QCOMPARE(third->nameLabel()->text(), QStringLiteral("C"));
        QCOMPARE(third->sizeLabel()->text(), QStringLiteral("3 x 4"));
        // Another writer changes the store: the list follows.
        auto data = UnionData::create(QStringLiteral("D"), 1, 1, false, m_store);
        // The store is written directly, without the list, and reloadList() is not called. The
        // fourth row has to be there as soon as the update returns.
        QVERIFY(UnionDataUtil::updateLocalData(data, m_store));
        QCOMPARE(list->listTable()->rowCount(), 4);
        QCOMPARE(list->cellAt(3)->nameLabel()->text(), QStringLiteral("D"));
        // Selection moves the highlight.
        list->listTable()->selectRow(1);
        QVERIFY(list->cellAt(1)->isSelected());
        QVERIFY(list->cellAt(1)->coverView()->isVisibleTo(list->cellAt(1)));
        list->listTable()->selectRow(2);
        QVERIFY(!list->cellAt(1)->isSelected());
        QVERIFY(!list->cellAt(1)->coverView()->isVisibleTo(list->cellAt(1)));
        // Hovering shows the same cover as selecting does, but leaves the selection where it is.
        // The cell gets a null event, so its handler must not read from it.
        list->cellAt(0)->mouseEntered({});
        QVERIFY(list->cellAt(0)->coverView()->isVisibleTo(list->cellAt(0)));
        list->cellAt(0)->mouseExited({});
        QVERIFY(!list->cellAt(0)->coverView()->isVisibleTo(list->cellAt(0)));
        // Row 2 is the selected one, so the pointer leaving it must not take the highlight away as
        // it does for row 0.
        list->cellAt(2)->mouseExited({});
        QVERIFY(list->cellAt(2)->coverView()->isVisibleTo(list->cellAt(2)));
    }

    void deleteAsksAndDeletesThatUnion_data()
    {
        QTest::addColumn<QString>("answer"); // ok, cancel, outside
        // When true, the list is reloaded between the question and the answer, as happens when the
        // store changes while the dialog is open.
        QTest::addColumn<bool>("reloadFirst");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("ok deletes row 2 of 3") << "ok" << false << QStringList{"A", "C"};
        QTest::newRow("ok after a reload") << "ok" << true << QStringList{"A", "C"};
        QTest::newRow("cancel keeps it") << "cancel" << false << QStringList{"A", "B", "C"};
        QTest::newRow("a click outside keeps it") << "outside" << false << QStringList{"A", "B", "C"};
    }

    void deleteAsksAndDeletesThatUnion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reloadFirst);
        QFETCH(QStringList, left);
        writeBytes(m_store, kThree);
        UnionListViewController* list = nullptr;
        auto navi = showList(&list);
        // The confirmation does not block: click() returns with the popup open, which is why the
        // test can look it up on the next line and answer it itself.
        list->cellAt(1)->deleteButton()->click();
        auto* page = popupPage<DialogEnsureViewController>(QStringLiteral("deleteConfirmation"));
        QVERIFY(page);
        QCOMPARE(page->infoStr(), am::localized(QStringLiteral("kl_confirm_delete")) + QLatin1Char('?'));
        // A reload renews the list under the open question. The answer must still apply to B, so
        // the confirmation cannot rely on a row widget or on what the list held before.
        if (reloadFirst)
            list->reloadList();
        if (answer == QLatin1String("ok"))
            page->btnOK()->click();
        else if (answer == QLatin1String("cancel"))
            page->btnCancel()->click();
        else
            page->window()->close();
        // The popup may close through the event loop and not at once, so this keeps processing
        // events until no visible one is found.
        QTRY_VERIFY(!popupPage<DialogEnsureViewController>(QStringLiteral("deleteConfirmation")));
        QStringList names;
        for (const auto& data : UnionDataUtil::fetchLocalDataList(m_store))
            names << data->name();
        QCOMPARE(names, left);
        QCOMPARE(list->listTable()->rowCount(), left.size());
        // The same check serves both outcomes. After a deletion C moves up and is renumbered from
        // 3 to 2, and after a refusal B is still number 2. left.at(1) names the one expected.
        QCOMPARE(list->cellAt(1)->indexLabel()->text(), QStringLiteral("2"));
        QCOMPARE(list->cellAt(1)->nameLabel()->text(), left.at(1));
    }

    void deleteOfAUnionNoLongerThereDeletesNothing()
    {
        writeBytes(m_store, kThree);
        UnionListViewController list(m_store);
        // Keeps the union object itself alive past the reload, as a confirmation left open would.
        const auto gone = list.listData().at(1);
        // Another screen changed the store: B is no longer the second union.
        writeBytes(m_store, "A,1,1,0\na,10.0.0.1\nC,1,1,0\nc,10.0.0.3");
        // The list now holds A and C, so the old position of B belongs to C. A deletion that
        // trusted the position alone would remove C.
        list.reloadList();
        QVERIFY(!list.deleteUnion(gone));
        QCOMPARE(UnionDataUtil::fetchLocalDataList(m_store).size(), 2);
    }

    void deleteBesideAHashInAName()
    {
        // "#" also parts the cells of a row, so a reader that split the header line on it would
        // misread "Hall #1". The fifth field names the master.
        writeBytes(m_store, "Hall #1,1,1,0,a\na,10.0.0.1\nB,1,1,0\nb,10.0.0.2");
        UnionListViewController list(m_store);
        QCOMPARE(list.listTable()->rowCount(), 2);
        QVERIFY(list.deleteUnion(list.listData().at(1)));
        QVERIFY(m_answerer->texts().isEmpty());
        // The first union is left byte for byte as it was, master field included, and the line
        // break that parted it from B goes with B.
        QCOMPARE(bytesOf(m_store), QByteArray("Hall #1,1,1,0,a\na,10.0.0.1"));
        QCOMPARE(list.listTable()->rowCount(), 1);
    }

    void failedDeleteKeepsTheRowAndSaysSo()
    {
        writeBytes(m_store, kThree);
        UnionListViewController list(m_store);
        {
            // Rewriting the store without A takes more than 10 bytes, so the write fails. The
            // limit has its own block so that it is lifted before the file is compared.
            FileSizeLimit limit(10);
            QVERIFY(!list.deleteUnion(list.listData().at(0)));
        }
        // The row may go only once the store has been written. Removing it first would show a
        // deletion that did not happen.
        QCOMPARE(list.listTable()->rowCount(), 3);
        QCOMPARE(bytesOf(m_store), kThree);
        QCOMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_add_file_fail"))});
    }

    void unreadableStoreIsToldOnceAndKeptAsideOnDelete()
    {
        // The byte 0xff cannot occur in UTF-8, so the text does not decode. The comma after it
        // also ends the hex escape in the literal.
        const QByteArray broken = "A,1,1,0\na\xff,10.0.0.1\nB,1,1,0\nb,10.0.0.2";
        writeBytes(m_store, broken);
        UnionListViewController* list = nullptr;
        auto navi = showList(&list);
        // The message comes through the event loop after the list is shown, so it is waited for
        // and not expected at once.
        QTRY_COMPARE(m_answerer->seen.size(), 1);
        QVERIFY(m_answerer->texts().first().startsWith(
            am::localized(QStringLiteral("kl_union_store_unreadable"))));
        QCOMPARE(list->listTable()->rowCount(), 0);
        list->reloadList();
        // A second message would also arrive through the event loop. Without this pause the count
        // below would be checked before it could appear.
        QTest::qWait(50);
        QCOMPARE(m_answerer->seen.size(), 1);
        // The first save keeps the unreadable file aside and says where.
        auto data = UnionData::create(QStringLiteral("N"), 1, 1, false, m_store);
        const auto result = UnionDataUtil::updateLocalData(data, m_store);
        QCOMPARE(result.keptAside, m_store + QStringLiteral(".unreadable"));
        QCOMPARE(bytesOf(result.keptAside), broken);
        // The list follows the new store, which holds just N. Nothing is salvaged from the broken
        // file, whose bytes live on in the copy kept aside.
        QCOMPARE(list->listTable()->rowCount(), 1);
    }

    void openAndLogOut()
    {
        writeBytes(m_store, kThree);
        UnionListViewController* list = nullptr;
        auto navi = showList(&list);
        // No union screen yet: the operator is told, nothing is pushed.
        list->cellAt(0)->detailButton()->click();
        QCOMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_function_unavailable"))});
        QCOMPARE(navi->viewControllers().size(), 1);
        std::shared_ptr<UnionData> opened;
        // Stands in for the real union screen: it records which union was handed over and returns
        // an empty widget to push. It refers to a local variable, so cleanup() has to remove it.
        UnionListViewController::setUnionScreenFactory([&opened](std::shared_ptr<UnionData> data) {
            opened = data;
            return new QWidget;
        });
        list->cellAt(2)->detailButton()->click();
        QCOMPARE(opened->name(), QStringLiteral("C"));
        QCOMPARE(navi->viewControllers().size(), 2);
        // Popping without animation leaves the list on top at once, which the log-out checks below
        // need.
        navi->popViewControllerAnimated(false);

        // Log-out at the root: the user is cleared, the list stays.
        User op;
        op.id = 7;
        op.userName = QStringLiteral("op");
        User::setCurrent(op);
        QVariantMap info;
        const auto token = am::NotificationCenter::defaultCenter().addObserver(
            User::userDidChangeNotification, nullptr, nullptr,
            [&info](const am::Notification& n) { info = n.userInfo; });
        list->logOutBtn()->click();
        // Removed straight after the click, before a check can return early, because the observer
        // writes to the local variable "info".
        am::NotificationCenter::defaultCenter().removeObserver(token);
        QVERIFY(!User::isLoggedIn());
        // The notification carries the user who was logged in, since User's own state has already
        // been cleared by then. "to" is null because nobody takes over.
        QCOMPARE(info.value(QStringLiteral("from")).value<User>().userName, QStringLiteral("op"));
        QVERIFY(info.value(QStringLiteral("to")).isNull());
        QCOMPARE(navi->topViewController(), list);
        // Pushed above another screen, log-out goes back to it.
        auto* pushed = new UnionListViewController(m_store);
        // This second log-out happens with nobody logged in any more, and the screen must still go
        // back.
        navi->pushViewController(pushed, false);
        pushed->logOutBtn()->click();
        QCOMPARE(navi->topViewController(), list);
    }

    void registeredAsTheUnionTab()
    {
        // Registration is process-wide and cleanup() does not undo it, so this null check holds
        // only as long as no earlier test in the class registers the union screens.
        QVERIFY(!makeRegisteredScreen(QStringLiteral("UnionListViewController"), nullptr));
        registerUnionScreens();
        std::unique_ptr<QWidget> screen(
            makeRegisteredScreen(QStringLiteral("UnionListViewController"), nullptr));
        QVERIFY(qobject_cast<UnionListViewController*>(screen.get()));
    }

    // --- union editor ---

    void editorSearchPlaceAndSave()
    {
        // Three simulated devices under a token of this test's own.
        m_sim = kvtest::startSim(
            3, [](SimHostConfig& config) { config.token = apptest::uniqueToken(QStringLiteral("union")); });
        QVERIFY(m_sim);
        std::shared_ptr<KVUdpSocket> discovery = KVUdpSocket::create();
        // Points discovery at the simulator's own port and address. It must be made the shared
        // socket before the editor searches, because the editor is not handed a socket.
        discovery->setDiscoveryPort(m_sim->host()->discoveryPort());
        discovery->setDiscoveryTargets({m_sim->host()->discoveryAddress()});
        KVUdpSocket::setShared(discovery);

        UnionListViewController* list = nullptr;
        auto navi = showList(&list);
        list->addBtn()->click();
        // The push is animated, so the test waits both for the editor to be on top and for the
        // transition to end before it touches the screen.
        QTRY_VERIFY(qobject_cast<UnionEditViewController*>(navi->topViewController()) &&
                    !navi->isTransitioning());
        auto* editor = qobject_cast<UnionEditViewController*>(navi->topViewController());
        QCOMPARE(editor->searchedDevices().size(), 0);
        editor->searchBtn()->click();
        // The button is hidden while a search runs, and its return marks the end of the search.
        // That makes it the signal to wait for before the devices are counted.
        QVERIFY(!editor->searchBtn()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(editor->searchBtn()->isVisible(), kvtest::scaled(9000));
        QCOMPARE(editor->searchedDevices().size(), 3);
        QCOMPARE(editor->table()->rowCount(), 3);

        editor->nameTF()->setText(QStringLiteral("Hall"));
        // setText() does not emit editingFinished, which Qt sends on Return or when the field
        // loses focus. It is emitted by hand because that is when the editor resizes the grid.
        for (QLineEdit* field : {editor->rowTF(), editor->colomnTF()}) {
            field->setText(QStringLiteral("2"));
            emit field->editingFinished();
        }
        UnionContainer* grid = editor->container();
        QCOMPARE(grid->items().size(), 4);
        QCOMPARE(grid->pos(), QPoint(10, 10));
        // Found row, then a cell: placed, and the row no longer selected.
        const QList<QPoint> cells{{0, 0}, {0, 1}, {1, 0}};
        // The points are used as (row, column), so x is the row. The three found devices go to
        // 0-0, 0-1 and 1-0, and 1-1 stays empty. Clearing the selection after each placement keeps
        // the next click on a cell from placing the same device again.
        for (int i = 0; i < 3; ++i) {
            editor->table()->selectRow(i);
            QCOMPARE(editor->selectedRow(), i);
            itemAt(*grid, cells[i].x(), cells[i].y())->bottomBtn()->click();
            QCOMPARE(editor->selectedRow(), -1);
        }
        // With nothing selected, a click on a placed device selects its found row.
        itemAt(*grid, 0, 1)->bottomBtn()->click();
        // Cell 0-1 received the device of found row 1, so that row is selected.
        QCOMPARE(editor->selectedRow(), 1);
        editor->selectRow(-1);

        editor->saveBtn()->click();
        auto* picker = popupPage<ComboBoxDialogController>(QStringLiteral("masterPicker"));
        QVERIFY(picker);
        QCOMPARE(picker->comboBox()->infoField()->text(), QString()); // a new union has no master yet
        // The choices are listed row by row through the grid, which here is also the order in
        // which the devices were found and placed.
        QCOMPARE(picker->contents(), (QStringList{editor->searchedDevices().at(0)->name(),
                                                  editor->searchedDevices().at(1)->name(),
                                                  editor->searchedDevices().at(2)->name()}));
        // Sets the choice directly, without opening the list. Opening it by mouse and keys is
        // tested in masterPickerIsWorkedByMouseAndKeyboard().
        picker->comboBox()->setStringOfIndex(1);
        picker->comboBox()->setSelectString(picker->contents().at(1));
        picker->confirmAction();
        QTRY_VERIFY(navi->topViewController() == list && !navi->isTransitioning());
        QCOMPARE(list->listTable()->rowCount(), 1);
        QCOMPARE(list->cellAt(0)->indexLabel()->text() + list->cellAt(0)->nameLabel()->text() +
                     list->cellAt(0)->sizeLabel()->text(),
                 QStringLiteral("1Hall2 x 2"));
        const auto& found = list->listData();
        QCOMPARE(found.size(), 1);
        // The devices come in discovery order; the text is checked against what was placed.
        const auto placed = found.first()->allDevices();
        QCOMPARE(placed.size(), 3);
        QCOMPARE(placed.at(1)->isMaster(), true);
        // The text starts with a line break because a new union is appended as a break plus its
        // lines, even to an empty store. %1 is used twice, as the master in the header and as the
        // second device of row 0. The last line ends in the empty cell 1-1. Passing the values in
        // one arg() call keeps a "%" inside a value from being replaced again.
        QCOMPARE(QString::fromUtf8(bytesOf(m_store)),
                 QStringLiteral("\nHall,2,2,0,%1\n%2,%3#%1,%4\n%5,%6#,")
                     .arg(placed.at(1)->name(), placed.at(0)->name(), placed.at(0)->ip(), placed.at(1)->ip(),
                          placed.at(2)->name(), placed.at(2)->ip()));
    }

    // The master picker, as an operator meets it under a window manager: a sheet under the
    // editor's Save button that has the keyboard; a press on its field opens the list, which
    // stays open when the window manager activates the sheet at that press; the mouse picks
    // one device and the keys another, an Escape closes only the list, and the last choice
    // is the master stored.
    void masterPickerIsWorkedByMouseAndKeyboard()
    {
        UnionGrid devices = emptyGrid(1, 3);
        devices[0][0] = device(QStringLiteral("d1"));
        devices[0][1] = device(QStringLiteral("d2"), QStringLiteral("10.0.0.2"));
        devices[0][2] = device(QStringLiteral("d3"), QStringLiteral("10.0.0.3"));
        // The union being edited has d1 as its master.
        devices[0][0]->setIsMaster(true);
        auto stored = UnionData::create(QStringLiteral("P"), 1, 3, false, m_store, devices);
        // The flag on the device and the union's own master are set separately, and here they are
        // made to agree.
        stored->setMasterDevice(devices[0][0]);
        NSNavigationController navi(new QWidget);
        auto* editor = new UnionEditViewController(stored);
        navi.pushViewController(editor, false);
        navi.resize(900, 600);
        navi.show();
        navi.activateWindow();
        // The focus checks below depend on a window that is really active, so the test must not go
        // on before this one is.
        QVERIFY(QTest::qWaitForWindowActive(&navi));
        editor->saveBtn()->click();
        auto* picker = popupPage<ComboBoxDialogController>(QStringLiteral("masterPicker"));
        QVERIFY(picker);
        ComboBoxView* box = picker->comboBox();
        QWidget* sheet = picker->window();
        // Titled, and showing the union's master as the choice.
        QVERIFY(picker->titleLabel()->isVisibleTo(picker));
        QCOMPARE(picker->titleLabel()->text(), am::localized(QStringLiteral("kl_union_choose_master")));
        QCOMPARE(box->infoField()->text(), QStringLiteral("d1"));
        QCOMPARE(box->selectString(), std::optional<QString>(QStringLiteral("d1")));
        // ...in a colour that stands out from the field as the popup paints it.
        QLineEdit* field = box->infoField();
        // Paints the field as it stands and samples the background two pixels from the right edge
        // at half height, away from the short text at the left. The grey values run from 0 to 255,
        // and the two must be more than 100 apart to be readable.
        const QImage shown = field->grab().toImage();
        const QColor behind = shown.pixelColor(shown.width() - 2, shown.height() / 2);
        const QColor text = field->palette().color(QPalette::Text);
        QVERIFY2(std::abs(qGray(behind.rgb()) - qGray(text.rgb())) > 100,
                 qPrintable(text.name() + QStringLiteral(" on ") + behind.name()));

        // It has the keyboard (a tool window counts as active with its parent: ask the
        // platform's focus window).
        QTRY_COMPARE(QGuiApplication::focusWindow(), sheet->windowHandle());

        // The mouse. A window manager activates the sheet at the press on its field.
        navi.activateWindow();
        // Focus is first taken back to the main window so that the press meets an inactive sheet.
        // A simulated click does not activate a window, so the activation a window manager would
        // add is requested separately after it.
        QTRY_COMPARE(QGuiApplication::focusWindow(), navi.windowHandle());
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(box->isDragWindowShow());
        sheet->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), sheet->windowHandle());
        // Delivers whatever the activation left in the queue. A list that closes itself on a
        // change of focus would do so here, before it is checked again.
        QCoreApplication::processEvents();
        QVERIFY(box->isDragWindowShow());
        QVERIFY(box->dragWC() && box->dragWC()->isVisible());
        QListWidget* rows = box->dragWC()->dragVC()->infoTable();
        // Item views take their mouse events on the viewport, and the rectangle of an item is in
        // viewport coordinates. Item 1 is the second device, d2.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
        QTRY_VERIFY(!box->isDragWindowShow());
        QCOMPARE(box->infoField()->text(), QStringLiteral("d2"));
        QCOMPARE(box->selectString(), std::optional<QString>(QStringLiteral("d2")));
        // Picking from the list only changes the choice. The sheet stays open until it is
        // confirmed.
        QVERIFY(popupPage<ComboBoxDialogController>(QStringLiteral("masterPicker")));

        // The keyboard: the box has it; the list opens on the row shown, Escape closes only
        // the list, then Down and Return choose d3 and Tab, Tab, Space confirm.
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isDragWindowShow());
        // Row 1 is d2, the device the mouse chose, so the list opens on the current choice and not
        // at the top.
        QCOMPARE(box->dragWC()->dragVC()->highlightedRow(), 1);
        // Sent to the box, which keeps the keyboard while the list is open. If the key were passed
        // on, the sheet would close as well, and the events processed next give that time to show.
        QTest::keyClick(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!box->isDragWindowShow());
        QVERIFY(sheet->isVisible());
        QTest::keyClick(box, Qt::Key_Space);
        // Down moves from row 1 to row 2, which is d3, and Return takes it and closes the list.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->isDragWindowShow());
        QCOMPARE(box->infoField()->text(), QStringLiteral("d3"));
        QTest::keyClick(box, Qt::Key_Tab);
        // The first Tab moved the focus on, so the second goes to whichever widget has it now.
        // Sending both to the box would not follow the real tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 picker->findChild<QPushButton*>(QStringLiteral("confirmButton")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(UnionDataUtil::fetchLocalDataList(m_store).size(), 1);
        QCOMPARE(UnionDataUtil::fetchLocalDataList(m_store).first()->masterDevice()->name(),
                 QStringLiteral("d3"));
        // An Escape that nothing in the sheet takes closes it, as before.
        editor->saveBtn()->click();
        // Saving opens a new page, so the pointer is fetched again. The earlier one belonged to a
        // popup that has been closed.
        picker = popupPage<ComboBoxDialogController>(QStringLiteral("masterPicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->comboBox()->hasFocus());
        QTest::keyClick(picker->comboBox(), Qt::Key_Escape);
        QTRY_VERIFY(!popupPage<ComboBoxDialogController>(QStringLiteral("masterPicker")));
    }

    void editorEditsAStoredUnion()
    {
        // B is 2 x 2 and reversed, and its fifth header field makes b the master. It is second in
        // the file, so its index is 1.
        writeBytes(m_store, "A,1,1,0\na,10.0.0.1\nB,2,2,1,b\nb,10.0.0.2#c,10.0.0.3\nd,10.0.0.4#,");
        auto stored = UnionDataUtil::fetchLocalDataList(m_store).at(1);
        std::shared_ptr<UnionData> saved;
        UnionEditViewController editor(stored, [&saved](std::shared_ptr<UnionData> data) { saved = data; });
        QCOMPARE(editor.nameTF()->text(), QStringLiteral("B"));
        QVERIFY(editor.reverseCheckBox()->isChecked());
        QVERIFY(editor.container()->isReversed());
        // A stored union's device is not a found device: nothing is selected.
        KVUdpSocket::setShared(std::make_shared<apptest::ScriptedDiscovery>(
            QList<KVDeviceEntry>{{{"name", "b"}, {"ip", "10.0.0.2"}}}));
        // The shared discovery does know a device of this name and address, but this editor has
        // not searched, so it has no found row to select.
        itemAt(*editor.container(), 0, 0)->bottomBtn()->click();
        QCOMPARE(editor.selectedRow(), -1);
        // Typing 1 row drops the second row and its device, once the operator confirms.
        editor.rowTF()->setText(QStringLiteral("1"));
        emit editor.rowTF()->editingFinished();
        // No answer was queued, so the answerer gives its default, which confirms here. The
        // message names the one device in the dropped row.
        QCOMPARE(
            m_answerer->texts(),
            QStringList{am::localized(QStringLiteral("kl_union_shrink_drops")).arg(QStringLiteral("d"))});
        QCOMPARE(editor.container()->devices().size(), 1);
        // The former master loses its flag; the chosen one gets it, alone.
        QVERIFY(editor.saveUnion(QStringLiteral("c")));
        QVERIFY(saved);
        // The index is kept, so the save replaces B where it stands instead of appending a second
        // union.
        QCOMPARE(saved->index(), 1);
        QCOMPARE(saved->masterDevice()->name(), QStringLiteral("c"));
        // The union passed in and the saved one may share device objects. Either the old master's
        // flag is cleared, or both unions have the same master.
        QVERIFY(!stored->masterDevice()->isMaster() || stored->masterDevice() == saved->masterDevice());
        int flagged = 0;
        for (const auto& d : saved->allDevices())
            flagged += d->isMaster() ? 1 : 0;
        QCOMPARE(flagged, 1);
        // The header shows 1 row where there were 2, with c as master, and the line with d is
        // gone. A's part is unchanged to the byte.
        QCOMPARE(bytesOf(m_store), QByteArray("A,1,1,0\na,10.0.0.1\nB,1,2,1,c\nb,10.0.0.2#c,10.0.0.3"));
        // No master chosen: none stored, and no flag left behind.
        QVERIFY(editor.saveUnion(std::nullopt));
        QVERIFY(!saved->masterDevice());
        for (const auto& d : saved->allDevices())
            QVERIFY(!d->isMaster());
        // Without a master the fifth field is left out altogether, with no trailing comma.
        QCOMPARE(bytesOf(m_store), QByteArray("A,1,1,0\na,10.0.0.1\nB,1,2,1\nb,10.0.0.2#c,10.0.0.3"));
    }

    // A size that leaves placed devices out asks first, naming them; cancel keeps the grid
    // and its size, confirm drops them. A size that drops nobody asks nothing.
    void editorShrinkAsksFirst_data()
    {
        QTest::addColumn<QString>("answer"); // ok, cancel
        QTest::newRow("cancel keeps them") << "cancel";
        QTest::newRow("ok drops them") << "ok";
    }

    void editorShrinkAsksFirst()
    {
        QFETCH(QString, answer);
        // 2 x 3 with devices at (1,1), (1,3) and (2,2); the third column's cell of row 2 empty.
        UnionGrid devices = emptyGrid(2, 3);
        devices[0][0] = device(QStringLiteral("a"));
        devices[0][2] = device(QStringLiteral("c"));
        devices[1][1] = device(QStringLiteral("e"));
        auto stored = UnionData::create(QStringLiteral("S"), 2, 3, false, m_store, devices);
        UnionEditViewController editor(stored);
        // Three rows: nobody leaves, nothing asked.
        editor.rowTF()->setText(QStringLiteral("3"));
        emit editor.rowTF()->editingFinished();
        QVERIFY(m_answerer->seen.isEmpty());
        QCOMPARE(editor.container()->row(), 3);
        // Then two columns (2 x 3 became 3 x 2): "c" would leave.
        m_answerer->answers << (answer == QLatin1String("ok") ? apptest::Answer::confirm()
                                                              : apptest::Answer::cancel());
        // The answer was queued beforehand, because the question is put as soon as the field's
        // edit is finished.
        editor.colomnTF()->setText(QStringLiteral("2"));
        emit editor.colomnTF()->editingFinished();
        QTRY_COMPARE(m_answerer->seen.size(), 1);
        QCOMPARE(m_answerer->texts().first(),
                 am::localized(QStringLiteral("kl_union_shrink_drops")).arg(QStringLiteral("c")));
        const bool ok = answer == QLatin1String("ok");
        // After a cancel the field goes back to 3 together with the grid. Otherwise it would show
        // a size the grid does not have, and the next save would read it.
        QCOMPARE(editor.container()->colomn(), ok ? 2 : 3);
        QCOMPARE(editor.colomnTF()->text(), ok ? QStringLiteral("2") : QStringLiteral("3"));
        // devicesOutside() names the devices that a grid of the given rows and columns would not
        // hold, and changes nothing. For 3 x 3 there are none. For 1 x 1 only "a" at 0-0 fits, so
        // "c" and "e" are named, or just "e" once "c" has been dropped.
        QCOMPARE(editor.devicesOutside(3, 3), QStringList());
        QCOMPARE(UnionData::create("u", 3, 3, false, {}, editor.container()->devices())->allDevices().size(),
                 ok ? 2 : 3);
        // One row of two columns: names every device that would leave, row by row.
        QCOMPARE(editor.devicesOutside(1, 1), ok ? QStringList{"e"} : (QStringList{"c", "e"}));
        // Saving with fields that drop devices asks the same before the master picker opens.
        m_answerer->answers << apptest::Answer::cancel();
        // editingFinished is not emitted this time, so the grid still has 3 rows when Save is
        // pressed. Save has to read the fields itself, and one row would leave out "e" at row 1.
        editor.rowTF()->setText(QStringLiteral("1"));
        editor.saveBtn()->click();
        QTRY_COMPARE(m_answerer->seen.size(), 2);
        // A cancelled question ends the whole save: no picker opens, and the grid and the row
        // field both stay at 3.
        QVERIFY(!editor.masterPicker());
        QCOMPARE(editor.container()->row(), 3);
        QCOMPARE(editor.rowTF()->text(), QStringLiteral("3"));
    }

    void editorRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rows");
        // The key of the message expected, which also decides below whether the row field is
        // checked.
        QTest::addColumn<QString>("key");
        QTest::newRow("comma in the name") << "Ha,ll"
                                           << "2"
                                           << "kl_union_name_invalid";
        QTest::newRow("LF in the name") << "Ha\nll"
                                        << "2"
                                        << "kl_union_name_invalid";
        QTest::newRow("no rows") << "Hall"
                                 << "0"
                                 << "kl_union_size_invalid";
        QTest::newRow("17 rows") << "Hall"
                                 << "17"
                                 << "kl_union_size_invalid";
        // Text that merely begins with a number must not be read as 2.
        QTest::newRow("not a number") << "Hall"
                                      << "2x"
                                      << "kl_union_size_invalid";
    }

    void editorRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, rows);
        QFETCH(QString, key);
        UnionEditViewController editor;
        editor.nameTF()->setText(name);
        // No edit is signalled, so Save is the first to look at these values.
        editor.rowTF()->setText(rows);
        editor.saveBtn()->click();
        QCOMPARE(m_answerer->texts(), QStringList{am::localized(key)});
        QVERIFY(!editor.masterPicker());
        // Called directly, past the button and the picker, saveUnion() has to refuse by itself.
        QVERIFY(!editor.saveUnion(std::nullopt));
        // bytesOf() gives this text when there is no file, so the refusal did not even create an
        // empty store.
        QCOMPARE(bytesOf(m_store), QByteArray("<missing>"));
        if (key == QLatin1String("kl_union_size_invalid")) {
            // The row field's own edit is refused too, and the field shows the grid's count.
            emit editor.rowTF()->editingFinished();
            // A new editor starts with a 1 x 1 grid, so the refused "0", "17" or "2x" is replaced
            // by "1".
            QCOMPARE(editor.rowTF()->text(), QStringLiteral("1"));
            QCOMPARE(editor.container()->row(), 1);
        }
    }

    // The editor takes a name by the store's own rule: "#" is stored, and a store that holds
    // such a name takes the next union.
    void editorStoresAHashInTheName()
    {
        writeBytes(m_store, "Hall #1,1,1,0\na,10.0.0.1");
        UnionEditViewController editor;
        editor.nameTF()->setText(QStringLiteral("Stage #2"));
        // The open picker is the sign that the name was accepted, since the refusals above end
        // before it.
        editor.saveBtn()->click();
        QVERIFY(m_answerer->texts().isEmpty());
        QVERIFY(editor.masterPicker());
        QVERIFY(editor.saveUnion(std::nullopt));
        QVERIFY(m_answerer->texts().isEmpty());
        // The new union is appended after a line break. Its untouched 1 x 1 grid is stored as a
        // single empty cell, the lone comma, and the first union's "#" does not hinder the save.
        QCOMPARE(bytesOf(m_store), QByteArray("Hall #1,1,1,0\na,10.0.0.1\nStage #2,1,1,0\n,"));
    }

    void editorWriteFailureKeepsEverything()
    {
        writeBytes(m_store, kThree);
        bool completed = false;
        // A null union means a new one. The callback would report a finished save, which must not
        // happen here.
        auto* editor = new UnionEditViewController(
            nullptr, [&completed](std::shared_ptr<UnionData>) { completed = true; });
        NSNavigationController navi(new QWidget);
        navi.pushViewController(editor, false);
        editor->nameTF()->setText(QStringLiteral("Big"));
        {
            // The store with a fourth union is far longer than 20 bytes, so the write cannot
            // complete.
            FileSizeLimit limit(20);
            QVERIFY(!editor->saveUnion(std::nullopt));
        }
        QCOMPARE(m_answerer->texts(), QStringList{am::localized(QStringLiteral("kl_add_file_fail"))});
        QVERIFY(!completed);
        // The editor stays on top with the typed name, so the operator can try again without
        // entering everything anew. The file still has its former bytes, which rules out a
        // half-written store.
        QCOMPARE(navi.topViewController(), editor);
        QCOMPARE(editor->nameTF()->text(), QStringLiteral("Big"));
        QCOMPARE(bytesOf(m_store), kThree);
    }
};

// Supplies main() with the application object and runs the private slots in the order they are
// declared. The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be
// included at the end, after the class.
QTEST_MAIN(UnionScreensTest)
#include "tst_union_screens.moc"
