#pragma once
// The progress of one job, or of a tree of jobs: a count of completed units out of a
// total, with pause, resume and cancel. Workers report from any thread; the progress
// sheets of the dialogs and the union screen observe it through its signals.
//
// A progress is always held by std::shared_ptr (create()): workers and screens share it,
// and a parent keeps its unfinished children alive. Signals are emitted on the thread
// that made the change, after the change; a receiver in another thread gets them queued
// and should read the current values (fractionCompleted()) rather than trust the order
// of arrival, because two workers may report at the same moment.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace am {

class Progress : public QObject, public std::enable_shared_from_this<Progress> {
    Q_OBJECT

public:
    // A new progress of `totalUnitCount` units, none completed, not paused.
    static std::shared_ptr<Progress> create(qint64 totalUnitCount = 0);
    ~Progress() override;

    qint64 totalUnitCount() const;
    void setTotalUnitCount(qint64 units);
    qint64 completedUnitCount() const;
    void setCompletedUnitCount(qint64 units);

    // completed / total, counting each unfinished child's own fraction for its pending
    // units; 0 while the total is 0 or less. Exactly 1.0 once every unit is complete.
    double fractionCompleted() const;
    // The total is above 0 and the completed units reach it.
    bool isFinished() const;

    // Makes `child` part of this progress: the child's fraction counts for
    // `pendingUnitCount` units of this one, and when the child finishes those units are
    // added to this progress's completed units. A child added to a paused or cancelled
    // progress is paused or cancelled too. A child already in a tree is left where it is.
    void addChild(const std::shared_ptr<Progress>& child, qint64 pendingUnitCount);

    bool isPaused() const;
    bool isCancelled() const;
    // Pause and resume this progress and its unfinished children; each one that changes
    // emits pausedChanged.
    void pause();
    void resume();
    // Cancels this progress and its unfinished children, each once. A cancelled progress
    // keeps its counts.
    void cancel();

signals:
    // The fraction changed (own units, total, or a child's progress).
    void fractionCompletedChanged(double fraction);
    void pausedChanged(bool paused);
    void cancelled();

private:
    explicit Progress(qint64 totalUnitCount);

    struct Child {
        std::shared_ptr<Progress> progress;
        qint64 pendingUnits;
    };
    enum class Signal { Fraction, Paused, Resumed, Cancelled };
    struct Pending {
        std::shared_ptr<Progress> progress;
        Signal signal;
    };

    // All below is guarded by one lock shared by every progress, so a tree changes as a
    // whole and a change never waits on two locks.
    double fractionLocked() const;
    bool isFinishedLocked() const;
    void afterUnitChangeLocked(std::vector<Pending>& out);
    void setPausedLocked(bool paused, std::vector<Pending>& out);
    void cancelLocked(std::vector<Pending>& out);
    // Runs `mutate` under the lock, then emits what it noted.
    static void change(const std::function<void(std::vector<Pending>&)>& mutate);
    static void emitAll(const std::vector<Pending>& pending);

    qint64 m_total = 0;
    qint64 m_completed = 0;
    bool m_paused = false;
    bool m_cancelled = false;
    std::weak_ptr<Progress> m_parent;
    std::vector<Child> m_children;
};

} // namespace am
