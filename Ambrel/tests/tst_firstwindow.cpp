// Work that waits for the first window: it runs once the window has been exposed and
// painted, never before, never a second time, and never for a window destroyed first.

#include <Ambrel/FirstWindow.h>

#include <QtTest>

class FirstWindowTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheWindowIsUp()
    {
        QWidget window;
        window.resize(200, 100);
        int runs = 0;
        bool exposed = false;
        am::afterFirstWindow(&window, [&] {
            ++runs;
            exposed = window.windowHandle() && window.windowHandle()->isExposed();
        });
        QTest::qWait(50);
        QCOMPARE(runs, 0);
        window.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(exposed);
        window.hide();
        window.show();
        QTest::qWait(100);
        QCOMPARE(runs, 1);
    }

    void nothingForAWindowGoneFirst()
    {
        int runs = 0;
        auto* window = new QWidget;
        am::afterFirstWindow(window, [&] { ++runs; });
        window->show();
        delete window;
        QTest::qWait(100);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(FirstWindowTest)
#include "tst_firstwindow.moc"
