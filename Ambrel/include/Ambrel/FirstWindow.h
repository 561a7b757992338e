#pragma once
// Start-up timing: with KORVANE_FIRST_WINDOW set in the environment, a program prints
// "first-window <CLOCK_MONOTONIC nanoseconds>" on standard output once its first window has
// been painted and handed to the window system (bench/start_bench compares Korvane with a
// bare window this way). Header only, so a bare Qt program can use it without linking Ambrel.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace am {

inline void reportFirstWindow(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("KORVANE_FIRST_WINDOW"))
        return;
    // The window's first exposure: the widgets paint and flush while handling it, and the
    // report is queued behind that.
    class Watch : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && event->type() == QEvent::Show && widget->windowHandle()) {
                widget->removeEventFilter(this);
                widget->windowHandle()->installEventFilter(this);
            } else if (!widget && event->type() == QEvent::Expose) {
                QTimer::singleShot(0, this, [this, window = qobject_cast<QWindow*>(watched)] {
                    if (!window->isExposed() || m_done)
                        return;
                    m_done = true;
                    window->removeEventFilter(this);
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("first-window %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                });
            }
            return false;
        }

    private:
        bool m_done = false;
    };
    window->installEventFilter(new Watch(window));
}

} // namespace am
