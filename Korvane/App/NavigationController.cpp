/*
 * Keeps a stack of child screens in one widget and slides between the old and the new top. A push
 * or pop first settles any running slide, then hands transition() the two screens and a closing
 * step. m_top, and for a pop the stack, change in that step, which finishTransition() runs: at
 * once without animation, otherwise when the slide ends or is cut short. A link object under each
 * screen leads back to its container, which is how the free functions at the end find it.
 */
#include "App/NavigationController.h"

#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>

namespace korvane {

namespace {

// Ties a screen to the container that holds it; a child object, so it goes with the screen.
class NavigationLink : public QObject {
public:
    // The class has no Q_OBJECT, so findChild cannot tell it from a plain QObject; this name is
    // what identifies the link.
    static constexpr const char* kName = "korvane_navigationLink";
    explicit NavigationLink(QWidget* screen) : QObject(screen) { setObjectName(QLatin1String(kName)); }
    QPointer<NSNavigationController> container;
};

NavigationLink* linkOf(const QWidget* screen)
{
    // Direct children only: a screen may hold a container of its own, whose screens carry links of
    // the same name.
    return screen ? screen->findChild<NavigationLink*>(QLatin1String(NavigationLink::kName),
                                                       Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void attach(QWidget* screen, NSNavigationController* container)
{
    // A screen that moves to another container has its existing link redirected, so it never
    // carries two.
    NavigationLink* link = linkOf(screen);
    if (!link)
        link = new NavigationLink(screen);
    link->container = container;
}

bool positive(const QSizeF& size)
{
    return size.width() > 0 && size.height() > 0;
}

} // namespace

NSNavigationController::NSNavigationController(QWidget* rootViewController, QWidget* parent)
    : QWidget(parent), m_root(rootViewController), m_top(rootViewController)
{
    Q_ASSERT(rootViewController);
    rootViewController->setParent(this);
    attach(rootViewController, this);
    m_stack.append(rootViewController);
    rootViewController->setGeometry(rect());
    // setParent() hides a widget, so the root has to be shown explicitly.
    rootViewController->show();
}

QList<QWidget*> NSNavigationController::viewControllers() const
{
    // The entries are weak pointers. A screen deleted elsewhere is skipped, so positions in this
    // list may differ from those in m_stack.
    QList<QWidget*> screens;
    for (const QPointer<QWidget>& screen : m_stack) {
        if (screen)
            screens.append(screen);
    }
    return screens;
}

void NSNavigationController::pushViewController(QWidget* viewController, bool animated)
{
    // A popped screen stays in the stack until its slide ends, so pushing it again before then is
    // ignored as well.
    if (!viewController || m_stack.contains(viewController))
        return;
    // Has to come before m_top is read: until a slide is settled, m_top still names the outgoing
    // screen.
    finishTransition();
    viewController->setParent(this);
    attach(viewController, this);
    m_stack.append(viewController);
    QPointer<QWidget> incoming = viewController;
    transition(m_top, viewController, animated ? Slide::forward : Slide::none,
               [this, incoming] { m_top = incoming; });
}

QWidget* NSNavigationController::popViewControllerAnimated(bool animated)
{
    finishTransition();
    const QList<QWidget*> stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    QPointer<QWidget> popped = stack.last();
    QPointer<QWidget> target = stack.at(stack.size() - 2);
    // The popped screen stays listed in m_stack while it slides out. deleteLater() waits for the
    // event loop, so the returned pointer is still valid right after a pop without animation.
    transition(m_top, target, animated ? Slide::back : Slide::none, [this, popped, target] {
        m_stack.removeAll(popped);
        m_top = target;
        if (popped) {
            popped->hide();
            popped->deleteLater();
        }
    });
    return popped;
}

QList<QWidget*> NSNavigationController::popToRootViewControllerAnimated(bool animated)
{
    finishTransition();
    const QList<QWidget*> above = viewControllers().mid(1);
    if (above.isEmpty())
        return {};
    QList<QPointer<QWidget>> removed(above.cbegin(), above.cend());
    // Goes straight from the top to the root: with root, A and B stacked, A is dropped without
    // being shown.
    transition(m_top, m_root, animated ? Slide::back : Slide::none, [this, removed] {
        for (const QPointer<QWidget>& screen : removed) {
            m_stack.removeAll(screen);
            if (screen) {
                screen->hide();
                screen->deleteLater();
            }
        }
        m_top = m_root;
    });
    return above;
}

void NSNavigationController::transition(QWidget* from, QWidget* to, Slide slide, std::function<void()> done)
{
    m_onTransitionEnd = std::move(done);
    to->setGeometry(rect());
    to->show();
    to->raise();
    // With no slide asked for, no outgoing screen, or a container that is hidden or has no width,
    // the closing step runs before this returns.
    if (slide == Slide::none || from == to || !from || !isVisible() || width() <= 0) {
        if (from && from != to)
            from->hide();
        finishTransition();
        return;
    }

    // Forward: the new screen enters from the trailing side and pushes the old one out.
    int direction = slide == Slide::forward ? 1 : -1;
    if (layoutDirection() == Qt::RightToLeft)
        direction = -direction;
    const int w = width();
    auto* group = new QParallelAnimationGroup(this);
    auto* in = new QPropertyAnimation(to, "pos", group);
    // At a width of 800, a push moves the new screen from 800 to 0 and the old one from 0 to -800;
    // a pop moves them from -800 to 0 and from 0 to 800. A right-to-left layout swaps the two
    // cases.
    in->setStartValue(QPoint(direction * w, 0));
    in->setEndValue(QPoint(0, 0));
    auto* out = new QPropertyAnimation(from, "pos", group);
    out->setStartValue(QPoint(0, 0));
    out->setEndValue(QPoint(-direction * w, 0));
    for (QPropertyAnimation* animation : {in, out}) {
        animation->setDuration(kSlideMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(animation);
    }
    QPointer<QWidget> outgoing = from;
    std::function<void()> finish = std::move(m_onTransitionEnd);
    // Wraps the caller's closing step so that the old screen is hidden and its slide offset undone
    // first. The weak pointer covers a screen deleted during the slide.
    m_onTransitionEnd = [outgoing, finish = std::move(finish)] {
        if (outgoing) {
            outgoing->hide();
            outgoing->move(0, 0);
        }
        if (finish)
            finish();
    };
    m_animation = group;
    connect(group, &QAbstractAnimation::finished, this, &NSNavigationController::finishTransition);
    to->move(direction * w, 0);
    group->start();
}

void NSNavigationController::finishTransition()
{
    if (QParallelAnimationGroup* group = m_animation) {
        // Cleared before the closing step, since layoutChildren() does nothing while an animation
        // is set.
        m_animation = nullptr;
        disconnect(group, nullptr, this, nullptr);
        group->stop();
        group->deleteLater();
    }
    // Taken out before it is called, so it runs once, and a push made from a transitionFinished
    // handler can store its own step.
    std::function<void()> done = std::move(m_onTransitionEnd);
    m_onTransitionEnd = {};
    if (!done)
        return;
    done();
    // A slide cut short leaves the new top part of the way in; this puts it back over the whole
    // container.
    layoutChildren();
    emit transitionFinished();
}

void NSNavigationController::layoutChildren()
{
    if (m_animation)
        return;
    // Hidden screens between the root and the top may keep an old size; transition() resizes them
    // before showing them.
    for (QWidget* screen : {m_root.data(), m_top.data()}) {
        if (screen && screen->geometry() != rect())
            screen->setGeometry(rect());
    }
}

void NSNavigationController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void NSNavigationController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QWidget* win = window();
    if (positive(m_minimunSize)) {
        const QSize size = m_minimunSize.toSize();
        QRect frame = win->geometry();
        // Keep the window's horizontal middle; the vertical step follows the window's
        // bottom edge by a quarter of the growth, as the container always placed it.
        const int x = frame.x() - (size.width() - frame.width()) / 2;
        // Growing from 400 to 600 high moves the top up by 200 * 5 / 4 = 250, so the bottom edge
        // rises by 50.
        const int y = frame.y() - (size.height() - frame.height()) * 5 / 4;
        frame = QRect(QPoint(x, y), size);
        // ...but never off the screen's top or left edge.
        if (QScreen* screen = win->screen()) {
            const QRect available = screen->availableGeometry();
            frame.moveTop(std::max(frame.top(), available.top()));
            frame.moveLeft(std::max(frame.left(), available.left()));
        }
        win->setMinimumSize(size);
        win->setGeometry(frame);
    }
    if (positive(m_maximunSize))
        win->setMaximumSize(m_maximunSize.toSize());
}

NSNavigationController* navigationController(const QWidget* viewController)
{
    NavigationLink* link = linkOf(viewController);
    return link ? link->container.data() : nullptr;
}

QWidget* previewsVC(const QWidget* viewController)
{
    NSNavigationController* container = navigationController(viewController);
    if (!container)
        return nullptr;
    const QList<QWidget*> stack = container->viewControllers();
    const qsizetype index = stack.indexOf(viewController);
    // The index is 0 for the root and -1 for a screen no longer in the stack; neither has a screen
    // below it.
    if (stack.size() < 2 || index <= 0)
        return nullptr;
    return stack.at(index - 1);
}

} // namespace korvane
