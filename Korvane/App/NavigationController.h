#pragma once
// The shell's own push-and-pop navigation for screens: a container that holds a stack of
// child screens and shows only the top one. A push slides the new screen in from the
// trailing side (from the right; mirrored in a right-to-left layout), a pop slides back.
//
//   auto* navi = new NSNavigationController(new UnionListScreen);
//   navi->pushViewController(new UnionScreen(data), true);
//   navigationController(screen)->popViewControllerAnimated(true);

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QParallelAnimationGroup;

namespace korvane {

class NSNavigationController : public QWidget {
    Q_OBJECT

public:
    // Duration of a slide.
    static constexpr int kSlideMs = 250;

    // The container takes ownership of the root, which is never popped.
    explicit NSNavigationController(QWidget* rootViewController, QWidget* parent = nullptr);

    // Adds the screen on top (taking ownership) and shows it, sliding when animated. A
    // push while a slide runs first finishes that slide.
    void pushViewController(QWidget* viewController, bool animated);
    // Removes the top screen and shows the one below; returns the removed screen, or
    // null when only the root is left. The removed screen is deleted when the slide has
    // ended (keep a QPointer to use it longer).
    QWidget* popViewControllerAnimated(bool animated);
    // Removes every screen above the root; returns them in stack order.
    QList<QWidget*> popToRootViewControllerAnimated(bool animated);

    // The stack, root first.
    QList<QWidget*> viewControllers() const;
    QWidget* rootViewController() const { return m_root; }
    // The screen shown; during a slide still the outgoing one.
    QWidget* topViewController() const { return m_top; }
    bool isTransitioning() const { return m_animation != nullptr; }

    // When both parts are above 0: the window's size (and minimum size) when the container
    // is shown, and the window's maximum size.
    QSizeF minimunSize() const { return m_minimunSize; }
    void setMinimunSize(const QSizeF& size) { m_minimunSize = size; }
    QSizeF maximunSize() const { return m_maximunSize; }
    void setMaximunSize(const QSizeF& size) { m_maximunSize = size; }

signals:
    // A push or pop has ended (at once without animation).
    void transitionFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Slide { none, forward, back };
    void transition(QWidget* from, QWidget* to, Slide slide, std::function<void()> done);
    void finishTransition();
    void layoutChildren();

    QPointer<QWidget> m_root;
    QPointer<QWidget> m_top;
    QList<QPointer<QWidget>> m_stack;
    QSizeF m_minimunSize;
    QSizeF m_maximunSize;
    QParallelAnimationGroup* m_animation = nullptr;
    std::function<void()> m_onTransitionEnd;
};

// The container whose stack holds the screen (stays set after a pop), or null.
NSNavigationController* navigationController(const QWidget* viewController);
// The screen directly below this one in its container's stack, or null (for the root,
// a screen not in the stack, or a screen without container).
QWidget* previewsVC(const QWidget* viewController);

} // namespace korvane
