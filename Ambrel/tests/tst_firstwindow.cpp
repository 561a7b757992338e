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

    // Work waiting for the window runs after the moment the start is measured at, whichever
    // was asked for first.
    void waitingWorkFollowsTheMeasuredMoment()
    {
        QWidget window;
        window.resize(200, 100);
        QStringList order;
        am::afterFirstWindow(&window, [&] { order << "work"; });
        am::detail::onFirstWindow(
            &window, [&] { order << "measured"; }, 1);
        am::afterFirstWindow(&window, [&] { order << "more work"; });
        window.show();
        QTRY_COMPARE(order.size(), 3);
        QCOMPARE(order, (QStringList{"measured", "work", "more work"}));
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
