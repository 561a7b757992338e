#include "App/PageAppearance.h"

#include <QEvent>

namespace korvane {

namespace {

// A page is hidden either on its own (its container shows another page: it is then no
// longer visible to its window) or together with its window (minimise, tray, a hidden
// parent window: it stays visible to its window). Only the first show, and a show that
// follows a hide of the first kind, is an appearance. A page that is a window of its own
// appears once, at its first show: every later show is a restore.
class AppearanceWatcher : public QObject {
public:
    AppearanceWatcher(QWidget* page, std::function<void()> fn) : QObject(page), m_fn(std::move(fn))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* page = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            m_fn();
        } else if (event->type() == QEvent::Hide && !page->isWindow() && !page->isVisibleTo(page->window())) {
            m_shown = false;
        }
        return false;
    }

private:
    std::function<void()> m_fn;
    bool m_shown = false;
};

} // namespace

void whenPageAppears(QWidget* page, std::function<void()> fn)
{
    if (page && fn)
        new AppearanceWatcher(page, std::move(fn));
}

} // namespace korvane
