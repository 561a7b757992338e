/*
 * Drives playback of the list on a serial device and in a preview that follows this object's
 * signals. Commands, the end of a preview and the daily timer all lead to step(), which records
 * the playing row, sends the entry's device number and schedules a wait. When the wait is over,
 * stepDue() lets the device continue and announces the row to the preview. Pausing turns pending
 * waits into one held row, which a later continue releases. List edits must remap the playing,
 * waiting and held rows, because all three are stored as row numbers.
 */
#include "LineControlViewModel.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace korvane {

using spindra::CommandType;
using spindra::SerialPortError;

namespace {

// Stands for "played often enough" whatever the repeat count is, and is also where counting stops.
constexpr qint64 largestCount = std::numeric_limits<qint64>::max();

QString describe(CommandType type)
{
    QString text;
    QDebug(&text).noquote().nospace() << type;
    return text;
}

QString describe(const std::optional<LineControlPlayItem>& item)
{
    if (!item)
        return QStringLiteral("none");
    return QStringLiteral("%1 index %2 count %3 %4")
        .arg(item->url.fileName())
        .arg(item->index)
        .arg(item->repeatCount)
        .arg(item->isEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

// A local date and time read as plain numbers, so that a daylight-saving change shows as
// the wall clock's jump.
QDateTime wallTime(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

} // namespace

LineControlViewModel::LineControlViewModel(am::SchedulerPtr scheduler, std::shared_ptr<WallClock> clock,
                                           QString playlistPath, QObject* parent)
    : QObject(parent),
      m_scheduler(std::move(scheduler)),
      m_clock(std::move(clock)),
      m_playlistPath(std::move(playlistPath)),
      m_strategy(std::make_shared<spindra::DefaultCommandStrategy>())
{
}

// Pending scheduler work is dropped here; the callbacks also hold a QPointer, so one that still
// runs finds no object and does nothing.
LineControlViewModel::~LineControlViewModel()
{
    cancelWaiting();
    cancelStartWaits();
    m_timerTicks.dispose();
    m_timerStartWait.dispose();
}

// While an entry plays, playNext, playPrevious and playAtIndex are not forwarded: the step that
// follows sends its own playAtIndex for the chosen row.
bool LineControlViewModel::shouldSendCommand(CommandType type, bool isPlaying)
{
    switch (type.kind()) {
    case CommandType::Case::motorOn:
    case CommandType::Case::motorOff:
    case CommandType::Case::pause:
    case CommandType::Case::continue_:
        return true;
    case CommandType::Case::playAtIndex:
    case CommandType::Case::emergencyOff:
    case CommandType::Case::playNext:
    case CommandType::Case::playPrevious:
        return !isPlaying;
    }
    return false;
}

std::optional<LineControlPlayItem> LineControlViewModel::itemAt(qint64 row) const
{
    if (row < 0 || row >= m_playlist.size())
        return std::nullopt;
    return m_playlist.at(qsizetype(row));
}

void LineControlViewModel::setPlaylist(const LineControlPlaylist& list)
{
    // Taken before the list is replaced, because isPlaying() can give another answer for the new
    // list.
    const bool wasPlaying = isPlaying();
    m_playlist = list;
    emit playlistChanged(m_playlist);
    if (wasPlaying != isPlaying())
        emit isPlayingChanged(isPlaying());
}

// --- inputs -------------------------------------------------------------------------

void LineControlViewModel::setPort(const SerialPortPtr& port)
{
    const bool other = port != m_port;
    m_port = port;
    emit portChanged(m_port);
    // A failure belongs to the port it happened on: another port starts without one, and
    // its own first failure is reported.
    if (other)
        setPortFailure(std::nullopt);
}

void LineControlViewModel::setCommandStrategy(const StrategyPtr& strategy)
{
    // A null strategy is ignored. The constructor installs a default one, so send() can use
    // m_strategy without a test.
    if (strategy)
        m_strategy = strategy;
}

void LineControlViewModel::command(CommandType type)
{
    // First the filter and the send ...
    if (shouldSendCommand(type, isPlaying()))
        send(type);
    // ... then the sequencing.
    switch (type.kind()) {
    case CommandType::Case::continue_: {
        if (m_playingRow >= 0)
            setPlaybackState(PlaybackState::playing);
        // A step held by pause or stop starts its preview now, in step with the device.
        if (m_heldRow) {
            const qint64 row = *m_heldRow;
            m_heldRow.reset();
            emit playingIndexChanged(row);
        }
        // The row is tested when the delay is over, not now. After two quick continues the first
        // callback starts the list and the second finds a row playing and does nothing.
        QPointer<LineControlViewModel> self(this);
        m_startWaits.append(m_scheduler->scheduleAfter(startDelay, [self] {
            if (self && self->m_playingRow < 0)
                self->start();
        }));
        break;
    }
    case CommandType::Case::pause:
    case CommandType::Case::motorOff:
        holdWaitingSteps();
        cancelStartWaits();
        // The playing row is kept, so a later continue resumes this entry; stop() instead clears
        // the row, and continue then starts the list afresh.
        if (type.kind() == CommandType::Case::motorOff)
            setPlaybackState(PlaybackState::stopped);
        else if (m_playbackState == PlaybackState::playing)
            setPlaybackState(PlaybackState::paused);
        break;
    case CommandType::Case::playNext:
        // The largest count makes nextIndex leave even an entry that repeats without end.
        m_playedTimes = largestCount;
        nextStep();
        break;
    case CommandType::Case::playPrevious:
        previousStep();
        break;
    case CommandType::Case::playAtIndex:
        playIndex(type.index());
        break;
    case CommandType::Case::motorOn:
    case CommandType::Case::emergencyOff:
        break;
    }
}

void LineControlViewModel::load()
{
    const linecontrol::PlaylistLoad loaded = linecontrol::loadPlaylist(m_playlistPath);
    if (loaded.status == linecontrol::PlaylistLoad::loaded) {
        setPlaylist(loaded.list);
        m_unsaved = false;
    } else if (loaded.status == linecontrol::PlaylistLoad::refused) {
        emit message(am::localized(QStringLiteral("kl_operation_failed")));
    }
    // Runs whatever became of the list, so the daily timer is armed even when the file is missing
    // or refused.
    armTimer(linecontrol::readTimerSetting());
}

void LineControlViewModel::replace(const QList<QUrl>& urls)
{
    setPlaylist(linecontrol::replaceItems(urls));
    m_unsaved = true;
}

void LineControlViewModel::append(const QList<QUrl>& urls)
{
    setPlaylist(linecontrol::appendItems(urls, m_playlist));
    m_unsaved = true;
}

void LineControlViewModel::deleteItem(qint64 row)
{
    // Judged against the old size, before setPlaylist shortens the list.
    const bool inRange = row >= 0 && row < m_playlist.size();
    setPlaylist(linecontrol::deleteItem(m_playlist, row));
    if (!inRange)
        return;
    m_unsaved = true;
    if (row == m_playingRow) {
        // The entry that moves into the playing row (or the new last one) plays from its
        // first time on.
        m_playedTimes = 0;
        // Deleting the playing row 2 of three leaves two rows, so min(2, 1) plays row 1. Deleting
        // the only entry gives -1, which ends playback.
        step(std::min<qint64>(row, m_playlist.size() - 1));
        return;
    }
    followRows([row](qint64 r) { return r > row ? r - 1 : r; });
}

void LineControlViewModel::update(qint64 row, const LineControlPlayItem& item)
{
    const LineControlPlaylist before = m_playlist;
    setPlaylist(linecontrol::updateItem(m_playlist, row, item));
    // An update that changes nothing, or names a row outside the list, does not mark the list as
    // unsaved.
    m_unsaved = m_unsaved || m_playlist != before;
}

void LineControlViewModel::save()
{
    QString reason;
    const bool saved = linecontrol::savePlaylist(m_playlist, m_playlistPath, &reason);
    if (!saved)
        AM_LOG_AT(am::LogLevel::Error,
                  QStringLiteral("Line-control play list not saved to %1: %2").arg(m_playlistPath, reason));
    QString timerReason;
    // A failed list write does not prevent this one. A timer that load() merely read is not
    // written back, because armTimer() leaves m_timerInput alone.
    const bool timerSaved = !m_timerInput || linecontrol::writeTimerSetting(*m_timerInput, &timerReason);
    // Success only when both reached the disk; each failure is named with its reason.
    if (saved && timerSaved) {
        m_unsaved = false;
        emit message(am::localized(QStringLiteral("kl_save_success")));
        return;
    }
    QStringList texts;
    if (!saved)
        texts << am::localized(QStringLiteral("kl_list_not_saved")).arg(reason);
    if (!timerSaved)
        texts << am::localized(QStringLiteral("kl_timer_not_saved")).arg(timerReason);
    emit message(texts.join(QLatin1Char('\n')));
}

void LineControlViewModel::close()
{
    // Closing is the operator's own choice to let the list go: nothing is left unsaved.
    m_unsaved = false;
    setPlaylist({});
    // A start still waiting from the daily timer would otherwise begin playback after closing.
    m_timerStartWait.dispose();
    step(-1);
    armTimer(std::nullopt);
}

void LineControlViewModel::playDidEnd()
{
    // With a repeat count of 2, the first end makes this 1 and the row stays; the second makes it
    // 2 and nextIndex moves on. The guard keeps the counter from overflowing.
    if (m_playedTimes < largestCount)
        ++m_playedTimes;
    nextStep();
}

void LineControlViewModel::playIndex(qint64 row)
{
    // A row outside the list falls back to 0. In an empty list that row has no entry, so step()
    // sends no device number.
    const qint64 chosen = row >= 0 && row < m_playlist.size() ? row : 0;
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Playing Index: %1").arg(chosen));
    step(chosen);
}

void LineControlViewModel::setInterval(am::DispatchTimeInterval interval)
{
    m_interval = std::max(interval, am::DispatchTimeInterval::zero());
}

void LineControlViewModel::sort(bool isUp, qint64 row)
{
    // Computed from the old list, since the same pair of rows is needed to remap the stored ones
    // below.
    const qint64 target = linecontrol::sortTarget(m_playlist.size(), isUp, row);
    setPlaylist(linecontrol::sortItem(m_playlist, isUp, row));
    if (target < 0)
        return;
    m_unsaved = true;
    followRows([row, target](qint64 r) { return r == row ? target : r == target ? row : r; });
}

void LineControlViewModel::setTimer(const std::optional<TimerSetting>& timer)
{
    m_timerInput = timer;
    m_unsaved = true;
    armTimer(timer);
}

void LineControlViewModel::stop()
{
    // The motor command goes first; stopPlayback() sends nothing itself, so it can also end
    // playback without touching the motor.
    send(CommandType::motorOff);
    stopPlayback();
}

void LineControlViewModel::stopPlayback()
{
    m_timerStartWait.dispose();
    step(-1);
}

// --- command path -------------------------------------------------------------------

void LineControlViewModel::send(CommandType type)
{
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Send Command: %1").arg(describe(type)));
    const spindra::CommandPtr command = m_strategy->commandWithType(type);
    if (!m_port) {
        setPortFailure(SerialPortError::noPort());
        return;
    }
    try {
        m_port->sendCommand(command);
    } catch (const SerialPortError& failure) {
        // The failure is kept as state and not thrown on, so sequencing carries on while the port
        // is down. The next successful send clears it.
        setPortFailure(failure);
        return;
    }
    setPortFailure(std::nullopt);
}

void LineControlViewModel::setPortFailure(const std::optional<SerialPortError>& failure)
{
    // Both flags compare with the old failure, so they must be computed before it is overwritten.
    // Two noPort failures in a row emit error and portFailureChanged once; a different kind after
    // them emits only portFailureChanged, and the error text goes to the log.
    const bool starts = failure && !m_portFailure;
    const bool changes = failure.has_value() != m_portFailure.has_value() ||
                         (failure && failure->kind() != m_portFailure->kind());
    m_portFailure = failure;
    if (starts)
        emit error(*failure);
    else if (failure)
        AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Send failed again: %1").arg(QLatin1String(failure->what())));
    if (changes)
        emit portFailureChanged(m_portFailure);
}

void LineControlViewModel::setPlaybackState(PlaybackState state)
{
    if (state == m_playbackState)
        return;
    m_playbackState = state;
    emit playbackStateChanged(state);
}

// --- sequencing ---------------------------------------------------------------------

void LineControlViewModel::step(qint64 row)
{
    // Repeating the same row keeps its count, without which an entry with count 2 would never
    // reach its second play.
    if (row != m_playingRow)
        m_playedTimes = 0;
    m_playingRow = row;
    m_heldRow.reset();
    setPlaybackState(row < 0 ? PlaybackState::stopped : PlaybackState::playing);

    const std::optional<LineControlPlayItem> item = itemAt(row);
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Playing Item: %1").arg(describe(item)));
    emit playingItemChanged(item);
    bool deviceFollows = true;
    if (item) {
        if (item->index >= 0 && item->index <= 255) {
            send(CommandType::playAtIndex(quint8(item->index)));
        } else {
            // One byte cannot carry this number: the device is told nothing for this
            // entry, and its preview still runs so the list moves on.
            deviceFollows = false;
            // The key joins file and number, so an entry that repeats is warned about once, while
            // a new number for the same file is reported again.
            const QString key = item->url.toString() + QLatin1Char('#') + QString::number(item->index);
            if (!m_reportedIndexes.contains(key)) {
                m_reportedIndexes.insert(key);
                AM_LOG_AT(am::LogLevel::Warning,
                          QStringLiteral("Line control: entry %1 has the device number %2, outside 1 to 256; "
                                         "nothing is sent for it")
                              .arg(item->url.fileName())
                              .arg(item->index + 1));
            }
        }
    }
    emit pauseSignal();

    if (row < 0) {
        // Nothing plays: nothing waits either, and the device gets no continue.
        cancelWaiting();
        cancelStartWaits();
        emit playingIndexChanged(row);
        return;
    }
    WaitingStep waiting;
    // The callback finds its step by id because the row can change while it waits. Earlier steps
    // are not cancelled here, so several can be waiting at once.
    waiting.id = ++m_nextStepId;
    waiting.row = row;
    waiting.sendContinue = deviceFollows;
    QPointer<LineControlViewModel> self(this);
    const quint64 id = waiting.id;
    waiting.wait = m_scheduler->scheduleAfter(m_interval, [self, id] {
        if (self)
            self->stepDue(id);
    });
    m_waiting.append(std::move(waiting));
}

void LineControlViewModel::stepDue(quint64 id)
{
    const auto it = std::find_if(m_waiting.begin(), m_waiting.end(), [id](const auto& w) { return w.id == id; });
    if (it == m_waiting.end())
        return;
    // Copied and removed before anything is sent or emitted: a receiver may cause another step,
    // which changes m_waiting and would leave the iterator invalid.
    const WaitingStep due = *it;
    m_waiting.erase(it);
    // The device continues first: a preview that ends at once (a missing file) then
    // moves the list on after this step's frames.
    if (due.sendContinue) {
        AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Playing Continue: %1").arg(due.row));
        send(CommandType::continue_);
    }
    emit playingIndexChanged(due.row);
}

void LineControlViewModel::start()
{
    const qint64 row = linecontrol::startIndex(m_playlist);
    m_playedTimes = 0;
    // An empty list still steps to row 0, so m_playingRow is no longer negative and other pending
    // start callbacks do nothing.
    step(row < 0 ? 0 : row);
    m_playedTimes = 0;
}

void LineControlViewModel::nextStep()
{
    const qint64 r = m_playingRow;
    // A row outside the list, such as -1 when nothing plays, leads to row 0 without asking whether
    // that entry is playable.
    const qint64 row = r < 0 || r >= m_playlist.size()
                           ? 0
                           : linecontrol::nextIndex(r, m_playlist.at(qsizetype(r)), m_playedTimes, m_playlist);
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Playing Index: %1").arg(row));
    step(row);
}

void LineControlViewModel::previousStep()
{
    const qint64 r = m_playingRow;
    const qint64 row = r < 0 || r >= m_playlist.size()
                           ? 0
                           : linecontrol::previousIndex(r, m_playlist.at(qsizetype(r)), m_playlist);
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Playing Index: %1").arg(row));
    step(row);
}

void LineControlViewModel::holdWaitingSteps()
{
    if (m_waiting.isEmpty())
        return;
    // Only the newest step is kept, as it is the one the device was last told about. With nothing
    // waiting, a row held earlier stays, so pause followed by motorOff loses nothing.
    m_heldRow = m_waiting.last().row;
    cancelWaiting();
}

void LineControlViewModel::cancelWaiting()
{
    // The member is emptied before the waits are disposed, so stepDue() no longer finds these ids.
    const QList<WaitingStep> waiting = std::exchange(m_waiting, {});
    for (const WaitingStep& w : waiting)
        w.wait.dispose();
    // Called from holdWaitingSteps() a row is still playing and the held row survives; after
    // step(-1) it is dropped.
    if (m_playingRow < 0)
        m_heldRow.reset();
}

void LineControlViewModel::cancelStartWaits()
{
    const QList<am::Disposable> waits = std::exchange(m_startWaits, {});
    for (const am::Disposable& wait : waits)
        wait.dispose();
}

void LineControlViewModel::followRows(const std::function<qint64(qint64)>& map)
{
    // Renumbers without replaying: with row 3 playing, deleting row 1 makes it row 2, and
    // playingRowMoved is emitted instead of a new step. Each waiting step then announces its
    // entry's new row.
    for (WaitingStep& w : m_waiting)
        w.row = map(w.row);
    if (m_heldRow)
        m_heldRow = map(*m_heldRow);
    const qint64 row = map(m_playingRow);
    if (m_playingRow >= 0 && row != m_playingRow) {
        m_playingRow = row;
        emit playingRowMoved(row);
    }
}

// --- daily timer --------------------------------------------------------------------

void LineControlViewModel::armTimer(const std::optional<TimerSetting>& timer)
{
    m_loadedTimer = timer;
    emit loadedTimerChanged(m_loadedTimer);
    m_timerTicks.dispose();
    m_timerTicks = {};
    if (!timer)
        return;
    // Checking begins now, so a time already past today does not act: armed at 09:00 with a start
    // of 08:00, the first start comes tomorrow.
    m_lastCheck = m_clock->now();
    m_startActedOn = {};
    m_stopActedOn = {};
    QPointer<LineControlViewModel> self(this);
    m_timerTicks = m_scheduler->schedulePeriodic(timerCheckPeriod, [self] {
        if (self)
            self->timerTick();
    });
}

void LineControlViewModel::timerTick()
{
    if (!m_loadedTimer)
        return;
    const QDateTime now = m_clock->now();
    const QDateTime previous = wallTime(m_lastCheck);
    const QDateTime current = wallTime(now);
    // Updated before the early return, so after the clock is set back the next check measures from
    // the new time.
    m_lastCheck = now;
    if (current <= previous)
        return; // the clock stood still or was set back: nothing passes twice

    // Every moment of a daily time in (previous, current] on the wall clock, at most once
    // per date; after a long gap only the one that came last acts.
    struct Passing {
        QDateTime at;
        TimerEdge edge;
    };
    QList<Passing> passings;
    // Each daily time falls once on every date, so yesterday and today are enough to find the
    // latest passing even after a gap of many days.
    const QDate first = std::max(previous.date(), current.date().addDays(-1));
    for (QDate day = first; day <= current.date(); day = day.addDays(1)) {
        for (const TimerEdge edge : {TimerEdge::start, TimerEdge::stop}) {
            const QTime time = edge == TimerEdge::start ? m_loadedTimer->start : m_loadedTimer->stop;
            QDate& actedOn = edge == TimerEdge::start ? m_startActedOn : m_stopActedOn;
            const QDateTime at(day, time, Qt::UTC);
            // The lower bound is exclusive, so a moment equal to the last check is not taken
            // again. If the clock jumps from 02:00 to 03:00, a 02:30 start acts at the first check
            // after the jump. If it goes back an hour after 02:30 has acted, the date in actedOn
            // blocks the second 02:30.
            if (at > previous && at <= current && actedOn != day) {
                actedOn = day;
                passings.append({at, edge});
            }
        }
    }
    if (passings.isEmpty())
        return;
    // With start 08:00 and stop 20:00, a gap from Monday 10:00 to Friday 09:00 collects Thursday
    // 08:00 and 20:00 and Friday 08:00; the last is a start, so only the start acts.
    const QDateTime last =
        std::max_element(passings.begin(), passings.end(), [](const auto& a, const auto& b) { return a.at < b.at; })
            ->at;
    const bool starts = std::any_of(passings.begin(), passings.end(),
                                    [&](const auto& p) { return p.at == last && p.edge == TimerEdge::start; });
    const bool stops = std::any_of(passings.begin(), passings.end(),
                                   [&](const auto& p) { return p.at == last && p.edge == TimerEdge::stop; });
    if (starts) {
        send(CommandType::motorOn);
        // A new start replaces one still waiting, so the list is not started twice.
        m_timerStartWait.dispose();
        QPointer<LineControlViewModel> self(this);
        m_timerStartWait = m_scheduler->scheduleAfter(timerStartDelay, [self] {
            if (self)
                self->timerStart();
        });
    }
    // When start and stop are the same time, both branches run in this order: motorOn is sent,
    // then stop() sends motorOff and disposes the delayed start.
    if (stops)
        stop();
}

void LineControlViewModel::timerStart()
{
    start();
}

} // namespace korvane
