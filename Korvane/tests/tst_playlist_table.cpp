// The play-list table after its rows' own up and down buttons, pressed with the pointer
// through the window as an operator does, on a device's four-row play list: every row keeps a
// row view in view at its place with its own entry, and the moved row becomes the selected
// one, with its controls.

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
        QTest::addColumn<QString>("presses"); // u (up) and d (down), each on the moved row
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("movedTo"); // -1: nothing moved
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("top row up") << 0 << "u" << QStringList{"A", "B", "C", "D"} << -1 << false;
        QTest::newRow("top row down twice") << 0 << "dd" << QStringList{"B", "C", "A", "D"} << 2 << false;
        QTest::newRow("middle row up") << 2 << "u" << QStringList{"A", "C", "B", "D"} << 1 << false;
        QTest::newRow("middle row down, then up")
            << 1 << "du" << QStringList{"A", "B", "C", "D"} << 1 << false;
        QTest::newRow("bottom row up twice") << 3 << "uu" << QStringList{"A", "D", "B", "C"} << 1 << false;
        QTest::newRow("bottom row up to the top, and once more")
            << 3 << "uuuu" << QStringList{"D", "A", "B", "C"} << 0 << false;
        QTest::newRow("bottom row down") << 3 << "d" << QStringList{"A", "B", "C", "D"} << -1 << false;
        QTest::newRow("right to left: bottom row up twice")
            << 3 << "uu" << QStringList{"A", "D", "B", "C"} << 1 << true;
        QTest::newRow("right to left: top row down")
            << 0 << "d" << QStringList{"B", "A", "C", "D"} << 1 << true;
    }

    void movesKeepEveryRowDrawn()
    {
        QFETCH(int, row);
        QFETCH(QString, presses);
        QFETCH(QStringList, after);
        QFETCH(int, movedTo);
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
        QTRY_COMPARE(rowsDrawn(table), QString());

        int at = row;
        for (const QChar press : presses) {
            const bool up = press == 'u';
            // A click on the row's name selects it; the pointer over the row shows its
            // controls (reported here as the tracking area reports it: the offscreen platform
            // sends no enter events); then a click on its button.
            const int nameX = rightToLeft ? viewport->width() - 120 : 120;
            const QPoint onName = inWindow(viewport, QPoint(nameX, at * PlayListCell::kRowHeight + 20));
            QTest::mouseMove(window, onName);
            QTest::mouseClick(window, Qt::LeftButton, {}, onName);
            QTRY_COMPARE(screen->selectedRow(), at);
            PlayListCell* cell = table.cellForRow(at);
            QVERIFY(cell);
            cell->mouseEntered(QPointF(120, 20));
            QPushButton* button = up ? cell->btnUpItem() : cell->btnDownItem();
            QVERIFY(button->isVisible());
            const QPoint onButton = inWindow(button, button->rect().center());
            QTest::mouseMove(window, onButton);
            QTest::mouseClick(window, Qt::LeftButton, {}, onButton);
            QCoreApplication::processEvents();
            if (movedTo >= 0)
                at = std::clamp(up ? at - 1 : at + 1, 0, 3);
            QVERIFY2(rowsDrawn(table).isEmpty(), qPrintable(rowsDrawn(table)));
            // The moved row (or the pressed one, when nothing moved) is the selected one,
            // with its cover and its controls; no other row is selected.
            QCOMPARE(table.selectedRow(), at);
            QCOMPARE(screen->selectedRow(), at);
            for (int r = 0; r < 4; ++r)
                QVERIFY2(table.cellForRow(r)->isSelected() == (r == at),
                         qPrintable(QStringLiteral("row %1").arg(r)));
            QVERIFY(table.cellForRow(at)->btnUpItem()->isVisible());
            QVERIFY(table.cellForRow(at)->btnDownItem()->isVisible());
        }
        QCOMPARE(rowNames(*screen->rowsModel()), after);
        if (movedTo >= 0)
            QCOMPARE(at, movedTo);
        QVERIFY(apptest::disconnectMainSocket());
    }
};

QTEST_MAIN(PlaylistTableTest)
#include "tst_playlist_table.moc"
