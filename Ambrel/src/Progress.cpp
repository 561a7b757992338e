/*
 * Keeps a tree of progress counters, where a child stands for a share of its parent's units, and
 * reports changes through Qt signals. A change has two phases: under one lock the state is altered
 * and the signals due are noted in a list, then the lock is released and the list is emitted. Unit
 * changes travel up towards the root, while pausing and cancelling travel down to the children.
 * Functions ending in Locked expect the lock to be held already.
 */
#include "Ambrel/Progress.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace am {

namespace {

// One lock serves all trees, since a change walks through parents and children alike. It is not
// recursive: calling a public getter from inside change()'s callback would deadlock.
QMutex& treeLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

std::shared_ptr<Progress> Progress::create(qint64 totalUnitCount)
{
    // Must be owned by a shared_ptr: changes call shared_from_this(), which throws for an object
    // that has no such owner.
    return std::shared_ptr<Progress>(new Progress(totalUnitCount));
}

Progress::Progress(qint64 totalUnitCount) : m_total(totalUnitCount) {}

Progress::~Progress() = default;

qint64 Progress::totalUnitCount() const
{
    QMutexLocker locker(&treeLock());
    return m_total;
}

void Progress::setTotalUnitCount(qint64 units)
{
    change([&](std::vector<Pending>& pending) {
        m_total = units;
        afterUnitChangeLocked(pending);
    });
}

qint64 Progress::completedUnitCount() const
{
    QMutexLocker locker(&treeLock());
    return m_completed;
}

void Progress::setCompletedUnitCount(qint64 units)
{
    change([&](std::vector<Pending>& pending) {
        m_completed = units;
        afterUnitChangeLocked(pending);
    });
}

double Progress::fractionCompleted() const
{
    QMutexLocker locker(&treeLock());
    return fractionLocked();
}

bool Progress::isFinished() const
{
    QMutexLocker locker(&treeLock());
    return isFinishedLocked();
}

// A total of 10 with 4 units completed and a child worth 6 that is half done gives (4 + 6 * 0.5) /
// 10 = 0.7.
double Progress::fractionLocked() const
{
    if (m_total <= 0)
        return 0.0;
    // Whole units first, so that a tree whose children have all finished adds up to
    // exactly 1.0 (the dialogs compare with 1.0).
    double done = double(m_completed);
    for (const Child& child : m_children)
        done += double(child.pendingUnits) * std::min(1.0, child.progress->fractionLocked());
    return done / double(m_total);
}

// Partly done children do not count here; their units reach m_completed only when they finish.
bool Progress::isFinishedLocked() const
{
    return m_total > 0 && m_completed >= m_total;
}

void Progress::afterUnitChangeLocked(std::vector<Pending>& out)
{
    out.push_back({shared_from_this(), Signal::Fraction});
    // Climbs to the root, because a finished child may complete its parent, which then leaves its
    // own parent in turn. For a child worth 4 of 10, its share stays 0.4 across the hand-over: 4 *
    // 1.0 before, 4 completed units after.
    std::shared_ptr<Progress> child = shared_from_this();
    std::shared_ptr<Progress> parent = m_parent.lock();
    while (parent) {
        if (child->isFinishedLocked()) {
            // A finished child hands its pending units to its parent and leaves the tree.
            auto it = std::find_if(parent->m_children.begin(), parent->m_children.end(),
                                   [&](const Child& c) { return c.progress == child; });
            if (it != parent->m_children.end()) {
                parent->m_completed += it->pendingUnits;
                parent->m_children.erase(it);
            }
            child->m_parent.reset();
        }
        out.push_back({parent, Signal::Fraction});
        child = parent;
        parent = parent->m_parent.lock();
    }
}

void Progress::addChild(const std::shared_ptr<Progress>& child, qint64 pendingUnitCount)
{
    if (!child || child.get() == this)
        return;
    change([&](std::vector<Pending>& pending) {
        if (!child->m_parent.expired())
            return;
        // Refuse a loop: this progress must not be below the child already.
        for (auto p = m_parent.lock(); p; p = p->m_parent.lock()) {
            if (p == child)
                return;
        }
        // A finished child is credited at once and not linked, as the hand-over otherwise happens
        // only on a later unit change.
        if (child->isFinishedLocked()) {
            m_completed += pendingUnitCount;
        } else {
            child->m_parent = weak_from_this();
            m_children.push_back({child, pendingUnitCount});
            if (m_paused)
                child->setPausedLocked(true, pending);
            if (m_cancelled)
                child->cancelLocked(pending);
        }
        afterUnitChangeLocked(pending);
    });
}

bool Progress::isPaused() const
{
    QMutexLocker locker(&treeLock());
    return m_paused;
}

bool Progress::isCancelled() const
{
    QMutexLocker locker(&treeLock());
    return m_cancelled;
}

void Progress::setPausedLocked(bool paused, std::vector<Pending>& out)
{
    if (m_paused != paused) {
        m_paused = paused;
        out.push_back({shared_from_this(), paused ? Signal::Paused : Signal::Resumed});
    }
    // Goes down even when this flag did not change, since a child can have been paused or resumed
    // on its own.
    for (const Child& child : m_children)
        child.progress->setPausedLocked(paused, out);
}

void Progress::cancelLocked(std::vector<Pending>& out)
{
    if (!m_cancelled) {
        m_cancelled = true;
        out.push_back({shared_from_this(), Signal::Cancelled});
    }
    for (const Child& child : m_children)
        child.progress->cancelLocked(out);
}

void Progress::pause()
{
    change([&](std::vector<Pending>& pending) { setPausedLocked(true, pending); });
}

void Progress::resume()
{
    change([&](std::vector<Pending>& pending) { setPausedLocked(false, pending); });
}

void Progress::cancel()
{
    change([&](std::vector<Pending>& pending) { cancelLocked(pending); });
}

void Progress::change(const std::function<void(std::vector<Pending>&)>& mutate)
{
    std::vector<Pending> pending;
    {
        QMutexLocker locker(&treeLock());
        mutate(pending);
    }
    emitAll(pending);
}

void Progress::emitAll(const std::vector<Pending>& pending)
{
    // Outside the lock: a receiver connected directly may read or change progresses.
    for (const Pending& p : pending) {
        switch (p.signal) {
        case Signal::Fraction:
            // The fraction is read anew here, so a receiver gets the value at emission, which may
            // be newer than the change that queued it. The shared_ptr in the list keeps the
            // progress alive until then.
            emit p.progress->fractionCompletedChanged(p.progress->fractionCompleted());
            break;
        case Signal::Paused:
            emit p.progress->pausedChanged(true);
            break;
        case Signal::Resumed:
            emit p.progress->pausedChanged(false);
            break;
        case Signal::Cancelled:
            emit p.progress->cancelled();
            break;
        }
    }
}

} // namespace am
