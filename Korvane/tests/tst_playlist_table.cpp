// The play-list table after its rows' own up and down buttons, pressed with the pointer
// through the window as an operator does, on a device's four-row play list: every row keeps a
// row view in view at its place with its own entry, the moved row becomes the selected one
// (its cover), and the row under the pointer shows its controls, so a second press where the
// pointer rests moves the entry now there.

#include "AppTestSupport.h"

#include "App/NavigationController.h"
#include "Modules/Playlist/PlaylistViewController.h"

#include <Ambrel/Localized.h>

#include <QtTest>

using namespace korvane;

namespace {

QStringList rowNames(const PlayListTableModel& rows)
{
    QStringList names;
    for (const KVQFileInfo& row : rows.rows())
        names << row.fileName;
    return names;
}

// Each row 0..count-1 has one visible row view, at its place in the viewport, showing its
// entry; an empty text when so, else what is wrong.
QString rowsDrawn(PlayListTableView& table)
{
    const PlayListTableModel& rows = *table.rowsModel();
    QStringList wrong;
    QList<PlayListCell*> seen;
    for (int row = 0; row < rows.count(); ++row) {
        PlayListCell* cell = table.cellForRow(row);
        if (!cell) {
            wrong << QStringLiteral("row %1: no row view").arg(row);
            continue;
        }
        if (seen.contains(cell))
            wrong << QStringLiteral("row %1: a row view of another row").arg(row);
        seen << cell;
        if (!cell->isVisibleTo(table.viewport()) || !cell->isVisible())
            wrong << QStringLiteral("row %1: hidden").arg(row);
        if (cell->geometry() !=
            QRect(0, row * PlayListCell::kRowHeight, table.viewport()->width(), PlayListCell::kRowHeight))
            wrong << QStringLiteral("row %1: at %2,%3").arg(row).arg(cell->x()).arg(cell->y());
        if (cell->itemName()->text() != rows.rowAt(row).fileName ||
            cell->itemIndexLabel()->text() != QString::number(row + 1))
            wrong << QStringLiteral("row %1: shows %2 %3")
                         .arg(row)
                         .arg(cell->itemIndexLabel()->text(), cell->itemName()->text());
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace

class PlaylistTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        am::installLanguageTables(QStringLiteral("en"));
        Utils::shareInstance()->setFilePath();
    }

    void movesKeepEveryRowDrawn_data()
    {
        QTest::addColumn<int>("row");         // the row first pressed
        QTest::addColumn<QString>("presses"); // u (up) and d (down)
        // Before each press the pointer follows the moved row onto its name (a click
        // selects it) and its button; else it rests where the first press was.
        QTest::addColumn<bool>("follow");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("top row up") << 0 << "u" << false << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("top row down twice, following it")
            << 0 << "dd" << true << QStringList{"B", "C", "A", "D"} << false;
        QTest::newRow("top row down twice, pointer resting: the second press moves the entry back")
            << 0 << "dd" << false << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("middle row up") << 2 << "u" << false << QStringList{"A", "C", "B", "D"} << false;
        QTest::newRow("middle row down, then up, following it")
            << 1 << "du" << true << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("middle row down, then up, pointer resting")
            << 1 << "du" << false << QStringList{"C", "A", "B", "D"} << false;
        QTest::newRow("bottom row up twice, following it")
            << 3 << "uu" << true << QStringList{"A", "D", "B", "C"} << false;
        QTest::newRow("bottom row up to the top, and once more")
            << 3 << "uuuu" << true << QStringList{"D", "A", "B", "C"} << false;
        QTest::newRow("second row up three times, pointer resting")
            << 1 << "uuu" << false << QStringList{"B", "A", "C", "D"} << false;
        QTest::newRow("bottom row down") << 3 << "d" << false << QStringList{"A", "B", "C", "D"} << false;
        QTest::newRow("right to left: bottom row up twice, following it")
            << 3 << "uu" << true << QStringList{"A", "D", "B", "C"} << true;
        QTest::newRow("right to left: third row down, then up, pointer resting")
            << 2 << "du" << false << QStringList{"A", "D", "B", "C"} << true;
        QTest::newRow("right to left: top row down")
            << 0 << "d" << false << QStringList{"B", "A", "C", "D"} << true;
    }

    void movesKeepEveryRowDrawn()
    {
        QFETCH(int, row);
        QFETCH(QString, presses);
        QFETCH(bool, follow);
        QFETCH(QStringList, after);
        QFETCH(bool, rightToLeft);
        QVERIFY(apptest::disconnectMainSocket());
        std::unique_ptr<SimHostThread> sim = kvtest::startSim(1);
        QVERIFY(sim);
        apptest::pointAtSimulatedDevice(*sim, QStringLiteral("12345678"));
        sim->device(0)->updateState([](SimDeviceState& s) {
            s.lists = {{QStringLiteral("playlist.txt"),
                        QStringLiteral("A,1.0M,1,\r\nB,1.0M,1,\r\nC,1.0M,1,\r\nD,1.0M,1,\r\n")}};
            s.currentList = 0;
        });
        // The pointer starts off the window, which the platform does not tell a window that
        // is shown under it.
        QCursor::setPos(QPoint(-50, -50));
        QCoreApplication::processEvents();
        auto* screen = new PlaylistViewController;
        NSNavigationController navi(screen);
        navi.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        navi.resize(900, 640);
        navi.show();
        navi.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&navi));
        QTRY_COMPARE(rowNames(*screen->rowsModel()), (QStringList{"A", "B", "C", "D"}));
        PlayListTableView& table = *screen->playList();
        QWidget* viewport = table.viewport();
        QWindow* window = viewport->window()->windowHandle();
        const auto inWindow = [&](QWidget* widget, QPoint at) {
            return widget->mapTo(viewport->window(), at);
        };
        // The pointer is put in place as the platform moves it (enter and leave events
        // follow), and clicked there.
        const auto pointAt = [&](QPoint inWin) {
            QCursor::setPos(window->mapToGlobal(inWin));
            QCoreApplication::processEvents();
        };
        const auto clickAt = [&](QPoint inWin) {
            pointAt(inWin);
            QTest::mouseClick(window, Qt::LeftButton, {}, inWin);
            QCoreApplication::processEvents();
        };
        QTRY_COMPARE(rowsDrawn(table), QString());
        // Each row: selected (cover), and hovered (cover and controls) only under the pointer.
        const auto marks = [&](int selected, int hovered) {
            QStringList wrong;
            for (int r = 0; r < 4; ++r) {
                PlayListCell* cell = table.cellForRow(r);
                const auto shown = [cell](QWidget* w) { return w->isVisibleTo(cell); };
                const QString seen =
                    QStringLiteral("%1%2%3%4%5")
                        .arg(cell->isSelected() ? "s" : "-", shown(cell->coverView()) ? "c" : "-",
                             shown(cell->btnUpItem()) ? "u" : "-", shown(cell->btnDownItem()) ? "d" : "-",
                             shown(cell->stepper()) ? "n" : "-")
                        .append(shown(cell->btnPlayItem()) ? "p" : "-");
                const QString meant = QStringLiteral("%1%2").arg(r == selected ? "s" : "-",
                                                                 r == selected || r == hovered ? "c" : "-") +
                                      (r == hovered ? QStringLiteral("udnp") : QStringLiteral("----"));
                if (seen != meant)
                    wrong << QStringLiteral("row %1: %2, meant %3").arg(r).arg(seen, meant);
            }
            return wrong.join(QStringLiteral("; "));
        };
        const auto buttonOf = [&](int r, bool up) {
            PlayListCell* cell = table.cellForRow(r);
            QPushButton* button = up ? cell->btnUpItem() : cell->btnDownItem();
            return inWindow(button, button->rect().center());
        };

        // A click on the row's name selects it; the pointer over the row shows its controls.
        const int nameX = rightToLeft ? viewport->width() - 120 : 120;
        const auto nameOf = [&](int r) {
            return inWindow(viewport, QPoint(nameX, r * PlayListCell::kRowHeight + 20));
        };
        clickAt(nameOf(row));
        QTRY_COMPARE(screen->selectedRow(), row);
        QTRY_COMPARE(marks(row, row), QString());
        QStringList names{"A", "B", "C", "D"};
        int pointer = row; // the row under the pointer
        int selected = row;
        QPoint onButton = buttonOf(row, presses.front() == 'u');
        for (const QChar press : presses) {
            const bool up = press == 'u';
            if (follow && pointer != selected) {
                clickAt(nameOf(selected));
                pointer = selected;
                QTRY_COMPARE(marks(selected, pointer), QString());
            }
            if (follow || onButton != buttonOf(pointer, up)) {
                onButton = buttonOf(pointer, up);
                pointAt(onButton);
            }
            QVERIFY2(marks(selected, pointer).isEmpty(), qPrintable(marks(selected, pointer)));
            clickAt(onButton);
            const int to = up ? pointer - 1 : pointer + 1;
            if (to >= 0 && to < 4) {
                names.move(pointer, to);
                selected = to;
            }
            QVERIFY2(rowsDrawn(table).isEmpty(), qPrintable(rowsDrawn(table)));
            QCOMPARE(rowNames(*screen->rowsModel()), names);
            // The moved row (or the pressed one, when nothing moved) is the selected one,
            // with its cover; the row now under the pointer shows its controls.
            QCOMPARE(table.selectedRow(), selected);
            QCOMPARE(screen->selectedRow(), selected);
            QVERIFY2(marks(selected, pointer).isEmpty(), qPrintable(marks(selected, pointer)));
        }
        QCOMPARE(rowNames(*screen->rowsModel()), after);
        // Off the rows, no row shows its controls; the selected one keeps its cover.
        pointAt(inWindow(viewport, QPoint(nameX, 4 * PlayListCell::kRowHeight + 40)));
        QTRY_COMPARE(marks(selected, -1), QString());
        QVERIFY(apptest::disconnectMainSocket());
    }
};

QTEST_MAIN(PlaylistTableTest)
#include "tst_playlist_table.moc"
