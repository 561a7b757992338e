#include "Ambrel/Dispatch.h"

#include "Ambrel/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace am {

namespace {

QCoreApplication* application()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        AM_LOG_ERROR(
            QStringLiteral("work for the main thread posted without an application object; not run"));
    return app;
}

int delayMilliseconds(double seconds)
{
    if (!(seconds > 0)) // also NaN
        return 0;
    return int(std::min(std::ceil(seconds * 1000.0), double(std::numeric_limits<int>::max())));
}

} // namespace

bool isMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void MainAsync(Work work)
{
    if (!work)
        return;
    if (QCoreApplication* app = application())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void MainExecute(Work work)
{
    if (!work)
        return;
    if (isMainThread())
        work();
    else
        MainAsync(std::move(work));
}

void MainAfter(double seconds, Work work)
{
    if (!work)
        return;
    if (QCoreApplication* app = application())
        asyncAfter(app, seconds, std::move(work));
}

void asyncAfter(QObject* queue, double seconds, Work work)
{
    if (!work || !queue)
        return;
    const int ms = delayMilliseconds(seconds);
    if (ms == 0) {
        // Posted, not run: a zero delay still waits for the receiving loop, behind what
        // was posted before it.
        QMetaObject::invokeMethod(queue, std::move(work), Qt::QueuedConnection);
        return;
    }
    // The timer must be started in the receiver's thread; from elsewhere, post the start.
    // The deadline is fixed now, so the time the post waits counts towards the delay.
    const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    auto start = [queue, deadline, work = std::move(work)]() mutable {
        QTimer::singleShot(int(std::max<qint64>(0, deadline.remainingTime())), Qt::PreciseTimer, queue,
                           std::move(work));
    };
    if (QThread::currentThread() == queue->thread())
        start();
    else
        QMetaObject::invokeMethod(queue, std::move(start), Qt::QueuedConnection);
}

} // namespace am
