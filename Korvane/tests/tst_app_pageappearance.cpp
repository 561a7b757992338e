// When a screen "appears": a page change of its container counts, a window restored from the
// tray or from minimise does not.

#include "App/NavigationController.h"
#include "App/PageAppearance.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using korvane::NSNavigationController;
using korvane::whenPageAppears;

// Each test registers counting callbacks with whenPageAppears and then changes pages or window
// states. The counters add up over a test, so each expected number includes the earlier
// appearances.
class TestPageAppearance : public QObject {
    Q_OBJECT

private slots:
    void pageChangesAppearWindowRestoresDoNot()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* stack = new QStackedWidget;
        layout->addWidget(stack);
        auto* a = new QWidget;
        auto* b = new QWidget;
        stack->addWidget(a);
        stack->addWidget(b);
        int appearedA = 0;
        int appearedB = 0;
        // Registered before the window is shown, so that the first showing is counted too.
        whenPageAppears(a, [&] { ++appearedA; });
        whenPageAppears(b, [&] { ++appearedB; });

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The stack shows the page added first, so showing the window makes only a appear.
        QCOMPARE(appearedA, 1);
        QCOMPARE(appearedB, 0);

        stack->setCurrentWidget(b);
        // Compared without processing events: the callback must run within the page change itself.
        QCOMPARE(appearedB, 1);
        stack->setCurrentWidget(a);
        QCOMPARE(appearedA, 2);

        // Hidden to the tray and shown again; minimised and restored.
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        // Lets the minimise take effect before the restore, so that the two do not fall together.
        QCoreApplication::processEvents();
        window.showNormal();
        QCoreApplication::processEvents();
        // Still the numbers from before the window was hidden: a appeared at the first showing and
        // on the way back from b, b once.
        QCOMPARE(appearedA, 2);
        QCOMPARE(appearedB, 1);
    }

    void nestedContainersAndNavigation()
    {
        QTabWidget tabs;
        auto* other = new QWidget;
        auto* root = new QWidget;
        auto* navi = new NSNavigationController(root);
        tabs.addTab(other, QStringLiteral("other"));
        tabs.addTab(navi, QStringLiteral("list"));
        int appearedRoot = 0;
        whenPageAppears(root, [&] { ++appearedRoot; });

        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QCOMPARE(appearedRoot, 0); // its tab is not the current one
        tabs.setCurrentWidget(navi);
        QCOMPARE(appearedRoot, 1);

        auto* pushed = new QWidget;
        int appearedPushed = 0;
        whenPageAppears(pushed, [&] { ++appearedPushed; });
        // Pushed without animation, so the new screen has appeared by the time the call returns.
        navi->pushViewController(pushed, false);
        QCOMPARE(appearedPushed, 1);
        // Switching tabs away and back: the pushed screen appears again, the root does not.
        tabs.setCurrentWidget(other);
        tabs.setCurrentWidget(navi);
        QCOMPARE(appearedPushed, 2);
        QCOMPARE(appearedRoot, 1);
        navi->popViewControllerAnimated(false);
        // The pop puts the root back on top, which is its second appearance after the first switch
        // to its tab.
        QCOMPARE(appearedRoot, 2);
    }

    void aWindowOfItsOwnAppearsOnce()
    {
        QWidget window;
        int appeared = 0;
        whenPageAppears(&window, [&] { ++appeared; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
        window.show();
        // The page here is the window itself, with no container around it, so showing it again is
        // a restore and adds nothing.
        QCOMPARE(appeared, 1);
    }
};

QTEST_MAIN(TestPageAppearance)
#include "tst_app_pageappearance.moc"
