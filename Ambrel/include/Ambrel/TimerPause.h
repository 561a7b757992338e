#pragma once
// Pausing and resuming a QTimer while keeping the time that was left (`timer.am.pause()`
// elsewhere). A repeating timer fires once the kept time after resume() and then goes on
// at its own interval. Call on the timer's thread, like every QTimer operation.

class QTimer;

namespace am {

// Keeps the time from now to the timer's next firing and stops it. Does nothing when the
// timer is already paused (the time kept at the first pause stays). A timer that is not
// running counts as overdue: it is paused all the same and fires at once on resume().
void pause(QTimer* timer);
// Starts the timer again to fire after the kept time, and forgets it. Does nothing when
// the timer is not paused. A timer paused after it was due fires at the next loop turn.
void resume(QTimer* timer);
// Whether pause() keeps a time for the timer.
bool isPaused(QTimer* timer);

} // namespace am
