#pragma once
// The moment a window is first on screen: its first exposure, once the widgets have painted
// and flushed while handling it. Work that need not be done before the window is seen waits
// for it (afterFirstWindow). For start-up timing, with KORVANE_FIRST_WINDOW set in the
// environment, reportFirstWindow prints "first-window <CLOCK_MONOTONIC nanoseconds>" on
// standard output at that moment (bench/start_bench compares Korvane with a bare window
// this way). Header only, so a bare Qt program can use it without linking Ambrel.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace am {

namespace detail {

// Runs `action` once, on the GUI thread, `hops` passes of the event loop after the top-level
// `window` was first exposed (the first pass comes after the repaint and flush that handling
// the exposure does); never when the window is destroyed before that.
inline void onFirstWindow(QWidget* window, std::function<void()> action, int hops)
{
    class Watch : public QObject {
    public:
        Watch(QWidget* window, std::function<void()> action, int hops)
            : QObject(window), m_window(window), m_action(std::move(action)), m_hops(hops)
        {
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && event->type() == QEvent::Show && widget->windowHandle()) {
                widget->removeEventFilter(this);
                widget->windowHandle()->installEventFilter(this);
            } else if (!widget && event->type() == QEvent::Expose) {
                // Queued behind the repaint and flush that handling the exposure does.
                QTimer::singleShot(0, this, [this, window = qobject_cast<QWindow*>(watched)] {
                    if (m_done || !window->isExposed())
                        return;
                    m_done = true;
                    window->removeEventFilter(this);
                    deleteLater();
                    later(m_window, std::move(m_action), m_hops - 1);
                });
            }
            return false;
        }

    private:
        static void later(QWidget* window, std::function<void()> action, int hops)
        {
            if (hops <= 0) {
                action();
                return;
            }
            QTimer::singleShot(0, window, [window, action = std::move(action), hops]() mutable {
                later(window, std::move(action), hops - 1);
            });
        }

        QWidget* m_window;
        std::function<void()> m_action;
        int m_hops;
        bool m_done = false;
    };
    window->installEventFilter(new Watch(window, std::move(action), hops));
}

} // namespace detail

// Runs `action` once, on the GUI thread, after the top-level `window` was first exposed and
// painted (one pass of the event loop after the moment reportFirstWindow prints, so that
// work waiting for the window never counts in it); never when the window is destroyed
// before that.
inline void afterFirstWindow(QWidget* window, std::function<void()> action)
{
    detail::onFirstWindow(window, std::move(action), 2);
}

inline void reportFirstWindow(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("KORVANE_FIRST_WINDOW"))
        return;
    detail::onFirstWindow(
        window,
        [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-window %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
        },
        1);
}

} // namespace am
