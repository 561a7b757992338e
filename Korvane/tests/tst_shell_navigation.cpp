// The navigation container: push and pop with and without slides, pop to root, the
// screen below, and the window sizes the container asks for.

#include "App/NavigationController.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace korvane;

namespace {

// The name serves as text and as object name. The screen has no parent yet; the tests hand it to a
// container and do not delete it themselves.
QWidget* screen(const QString& name)
{
    auto* label = new QLabel(name);
    label->setObjectName(name);
    return label;
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void pushAndPopWithoutSlide();
    void pushAndPopWithSlide();
    void popOnRootDoesNothing();
    void popToRootReturnsTheScreensAboveInOrder();
    void screenBelow();
    void pushDuringSlideFinishesItFirst();
    void minimumSizeMovesAndSizesTheWindow();
    void zeroSizesLeaveTheWindowAlone();
};

void NavigationTest::pushAndPopWithoutSlide()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    navi.resize(400, 300);
    navi.show();
    QCOMPARE(navigationController(root), &navi);

    QWidget* second = screen(QStringLiteral("second"));
    // Without a slide the push is complete when the call returns, so the top, the visibility and
    // the geometry are checked at once, with no waiting.
    navi.pushViewController(second, false);
    QCOMPARE(navi.topViewController(), second);
    QCOMPARE(navi.viewControllers(), (QList<QWidget*>{root, second}));
    QCOMPARE(navigationController(second), &navi);
    QVERIFY(second->isVisible());
    QVERIFY(!root->isVisible());
    QCOMPARE(second->geometry(), navi.rect());

    // The popped pointer is still valid right after the pop, but the screen is released later. The
    // QPointer lets the test wait for that without touching a deleted widget.
    QPointer<QWidget> watched = second;
    QWidget* popped = navi.popViewControllerAnimated(false);
    QCOMPARE(popped, second); // the popped screen, not the new top
    QCOMPARE(navi.topViewController(), root);
    QCOMPARE(navi.viewControllers(), QList<QWidget*>{root});
    QVERIFY(root->isVisible());
    QTRY_VERIFY(watched.isNull()); // released once the transition has ended
}

void NavigationTest::pushAndPopWithSlide()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    navi.resize(400, 300);
    navi.show();
    // Set up before the push, so that the end of the first slide is counted as well.
    QSignalSpy finished(&navi, &NSNavigationController::transitionFinished);

    QWidget* second = screen(QStringLiteral("second"));
    navi.pushViewController(second, true);
    QVERIFY(navi.isTransitioning());
    QCOMPARE(navi.topViewController(), root); // still the outgoing screen
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(navi.topViewController(), second);
    QCOMPARE(second->pos(), QPoint(0, 0));
    QVERIFY(!root->isVisible());

    // The caller gets the popped screen at once, while topViewController() keeps naming it until
    // the slide ends. The spy goes on counting, so the end of this second slide is the count 2.
    QWidget* popped = navi.popViewControllerAnimated(true);
    QCOMPARE(popped, second);
    QCOMPARE(navi.topViewController(), second);
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(navi.topViewController(), root);
    QCOMPARE(root->geometry(), navi.rect());
    QCOMPARE(navi.viewControllers(), QList<QWidget*>{root});
}

void NavigationTest::popOnRootDoesNothing()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    // With just the root on the stack a pop gives nullptr, not the root, and pop to root gives an
    // empty list, even when a slide is asked for.
    QCOMPARE(navi.popViewControllerAnimated(true), nullptr);
    QCOMPARE(navi.popToRootViewControllerAnimated(true), QList<QWidget*>{});
    QCOMPARE(navi.viewControllers(), QList<QWidget*>{root});
    QCOMPARE(navi.topViewController(), root);
}

void NavigationTest::popToRootReturnsTheScreensAboveInOrder()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    navi.resize(300, 200);
    navi.show();
    const QList<QWidget*> above{screen(QStringLiteral("a")), screen(QStringLiteral("b")),
                                screen(QStringLiteral("c"))};
    for (QWidget* w : above)
        navi.pushViewController(w, false);
    // Taken while the screens are alive: once the pop has released them, the raw pointers in above
    // may be compared but no longer followed.
    QList<QPointer<QWidget>> watched(above.cbegin(), above.cend());

    // The result lists the screens from the bottom up, a, b, c, as they were pushed, and leaves
    // out the root. The stack is checked with a wait, because this pop may slide.
    QCOMPARE(navi.popToRootViewControllerAnimated(true), above);
    QTRY_COMPARE(navi.viewControllers(), QList<QWidget*>{root});
    QCOMPARE(navi.topViewController(), root);
    for (const QPointer<QWidget>& w : watched)
        QTRY_VERIFY(w.isNull());
}

void NavigationTest::screenBelow()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    QWidget* second = screen(QStringLiteral("second"));
    QWidget* third = screen(QStringLiteral("third"));
    navi.pushViewController(second, false);
    navi.pushViewController(third, false);

    QCOMPARE(previewsVC(root), nullptr);
    QCOMPARE(previewsVC(second), root);
    QCOMPARE(previewsVC(third), second);
    // A widget that was never pushed has neither a container nor a screen below it, and asking
    // gives nullptr for both.
    QLabel loose;
    QCOMPARE(previewsVC(&loose), nullptr);
    QCOMPARE(navigationController(&loose), nullptr);

    // The checks that follow need the popped screen alive, so no waiting may come between them and
    // the pop.
    QPointer<QWidget> popped = navi.popViewControllerAnimated(false);
    // Still attached to its container, but no longer in the stack.
    QCOMPARE(navigationController(popped), &navi);
    QCOMPARE(previewsVC(popped), nullptr);
}

void NavigationTest::pushDuringSlideFinishesItFirst()
{
    QWidget* root = screen(QStringLiteral("root"));
    NSNavigationController navi(root);
    navi.resize(400, 300);
    navi.show();
    QWidget* second = screen(QStringLiteral("second"));
    QWidget* third = screen(QStringLiteral("third"));
    navi.pushViewController(second, true);
    // The second push arrives while the first slide is running. The first has to be settled before
    // the next begins, or second could be missing from the stack or left visible under third.
    navi.pushViewController(third, true);
    QTRY_VERIFY(!navi.isTransitioning());
    QCOMPARE(navi.viewControllers(), (QList<QWidget*>{root, second, third}));
    QCOMPARE(navi.topViewController(), third);
    QVERIFY(!second->isVisible());
    QCOMPARE(third->geometry(), navi.rect());
}

void NavigationTest::minimumSizeMovesAndSizesTheWindow()
{
    QWidget window;
    window.setGeometry(100, 50, 900, 640);
    auto* navi = new NSNavigationController(screen(QStringLiteral("root")), &window);
    // The minimum is also the size the window takes when shown: 900x640 would satisfy it, yet the
    // window shrinks to 800x600. The width loses 100, half of which moves the left edge from 100
    // to 150.
    navi->setMinimunSize(QSizeF(800, 600));
    navi->setMaximunSize(QSizeF(1200, 900));
    window.show();
    QCOMPARE(window.geometry().x(), 150); // half the shrinking to the right
    QCOMPARE(window.size(), QSize(800, 600));
    QCOMPARE(window.minimumSize(), QSize(800, 600));
    QCOMPARE(window.maximumSize(), QSize(1200, 900));
}

void NavigationTest::zeroSizesLeaveTheWindowAlone()
{
    QWidget window;
    window.setGeometry(100, 50, 500, 400);
    // The window is the parent and deletes the container. No size is asked for, so geometry and
    // minimum must stay as they were.
    new NSNavigationController(screen(QStringLiteral("root")), &window);
    window.show();
    QCOMPARE(window.geometry(), QRect(100, 50, 500, 400));
    QCOMPARE(window.minimumSize(), QSize(0, 0));
}

QTEST_MAIN(NavigationTest)
#include "tst_shell_navigation.moc"
