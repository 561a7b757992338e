#pragma once
// The rules behind the line-control screen: the play list and its file, which entry plays
// and what the wired device is told for each step, and the daily on/off timer. No widget:
// the screen calls the input slots and shows the output signals.
//
// Inputs (slots): the port, the command strategy, the screen's commands, the list edits
// (load, replace, append, delete, update, sort, save, close), the end of the preview, a
// row to play, the interval between a step and its continue, the daily window.
//
// One step (a new playing row): playAtIndex with the entry's device index at once, then
// pauseSignal; after the interval continue and playingIndexChanged (the screen starts the
// preview). The end of the preview (playDidEnd) chooses the next row by the repeat counts.
//
// Every wait (the 100 ms before a continue starts the list, the interval, the daily
// timer's second) runs on the scheduler handed in; the daily timer reads the wall clock
// handed in. Destroying the view model cancels all of it: nothing more reaches the line.
//
// A failing port (none chosen, gone, refusing) is reported once per port: `error` comes
// with the first failed send, `portFailureChanged` whenever the failure changes, and the
// next send that reaches the line, or another port chosen, ends it. The list keeps its
// course meanwhile.
//
// GUI thread only; every send is synchronous (the port bounds each write).

#include "LineControlPlayItem.h"
#include "TimerSetting.h"

#include <Ambrel/Disposable.h>
#include <Ambrel/Schedulers.h>
#include <Spindra/Command.h>
#include <Spindra/SerialPort.h>

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace korvane {

class LineControlViewModel : public QObject {
    Q_OBJECT

public:
    using SerialPortPtr = std::shared_ptr<spindra::SerialPort>;
    using StrategyPtr = std::shared_ptr<const spindra::CommandStrategy>;

    static constexpr am::DispatchTimeInterval startDelay = std::chrono::milliseconds(100);
    static constexpr am::DispatchTimeInterval defaultInterval = std::chrono::milliseconds(500);
    static constexpr am::DispatchTimeInterval timerCheckPeriod = std::chrono::seconds(1);
    static constexpr am::DispatchTimeInterval timerStartDelay = std::chrono::seconds(1);

    // What the list does: nothing plays or the motor was switched off (stopped), a step
    // runs (playing), or pause holds it (paused).
    enum class PlaybackState { stopped, playing, paused };
    Q_ENUM(PlaybackState)

    // Reads no file and sends nothing. The port starts as none, the strategy as the
    // default frame format, the interval as 500 ms.
    explicit LineControlViewModel(am::SchedulerPtr scheduler = am::SharingScheduler::current(),
                                  std::shared_ptr<WallClock> clock = WallClock::system(),
                                  QString playlistPath = linecontrol::playlistFilePath(), QObject* parent = nullptr);
    ~LineControlViewModel() override;

    // Which commands of the screen go to the device as they are: motorOn, motorOff, pause
    // and continue always; playAtIndex, emergencyOff, playNext and playPrevious only while
    // the list is empty (otherwise the sequencing answers them with its own frames).
    static bool shouldSendCommand(spindra::CommandType type, bool isPlaying);

    // Current state.
    const LineControlPlaylist& playlist() const { return m_playlist; }
    bool isPlaying() const { return !m_playlist.isEmpty(); }
    qint64 playingRow() const { return m_playingRow; }
    qint64 playedTimes() const { return m_playedTimes; }
    std::optional<LineControlPlayItem> playingItem() const { return itemAt(m_playingRow); }
    const std::optional<TimerSetting>& loadedTimer() const { return m_loadedTimer; }
    const SerialPortPtr& port() const { return m_port; }
    PlaybackState playbackState() const { return m_playbackState; }
    // The failure of the latest send while sends keep failing; none once one reaches the line.
    const std::optional<spindra::SerialPortError>& portFailure() const { return m_portFailure; }
    am::DispatchTimeInterval interval() const { return m_interval; }
    QString playlistPath() const { return m_playlistPath; }
    // Whether the list or the daily window was changed here since the list was last loaded,
    // saved (both reaching the disk) or closed: a change the files do not hold yet.
    bool hasUnsavedChanges() const { return m_unsaved; }

public slots:
    void setPort(const SerialPortPtr& port);
    void setCommandStrategy(const StrategyPtr& strategy);
    // A command of the screen's buttons: the filter and the send, then the sequencing
    // (continue starts an idle list 100 ms later and shows a held step; pause and motorOff
    // hold the waiting steps; next, previous and playAtIndex choose a row).
    void command(spindra::CommandType type);
    void load();
    void replace(const QList<QUrl>& urls);
    void append(const QList<QUrl>& urls);
    void deleteItem(qint64 row);
    void update(qint64 row, const LineControlPlayItem& item);
    void save();
    void close();
    void playDidEnd();
    void playIndex(qint64 row);
    void setInterval(am::DispatchTimeInterval interval);
    void sort(bool isUp, qint64 row);
    void setTimer(const std::optional<TimerSetting>& timer);
    // motorOff, then stopPlayback(). The daily timer's stop.
    void stop();
    // Playback stops (row -1, nothing waiting) and nothing is sent; the list and the armed
    // timer stay. The screen's when every entry's preview failed.
    void stopPlayback();

signals:
    void playlistChanged(const korvane::LineControlPlaylist& list);
    void isPlayingChanged(bool isPlaying);
    // The first failed send after one that reached the line (or since the start): noPort
    // when no port is chosen. Later failures only change portFailure.
    void error(const spindra::SerialPortError& error);
    void portFailureChanged(const std::optional<spindra::SerialPortError>& failure);
    void playbackStateChanged(korvane::LineControlViewModel::PlaybackState state);
    void portChanged(const korvane::LineControlViewModel::SerialPortPtr& port);
    // At every step: the entry of the new playing row, or none.
    void playingItemChanged(const std::optional<korvane::LineControlPlayItem>& item);
    // A step's row after its interval, right after its continue (the preview of that row
    // starts); -1 at once.
    void playingIndexChanged(qint64 row);
    // The playing entry moved to another row (delete before it, sort): the highlight
    // follows, nothing else changes.
    void playingRowMoved(qint64 row);
    // The result of a save or a refused load, as text for an alert.
    void message(const QString& text);
    // At every step, the same row again included: pause the preview.
    void pauseSignal();
    void loadedTimerChanged(const std::optional<korvane::TimerSetting>& timer);

private:
    struct WaitingStep {
        quint64 id = 0;
        qint64 row = -1;
        bool sendContinue = true;
        am::Disposable wait;
    };
    enum class TimerEdge { start, stop };

    std::optional<LineControlPlayItem> itemAt(qint64 row) const;
    void setPlaylist(const LineControlPlaylist& list);
    void send(spindra::CommandType type);
    void setPortFailure(const std::optional<spindra::SerialPortError>& failure);
    void setPlaybackState(PlaybackState state);
    void step(qint64 row);
    void stepDue(quint64 id);
    void start();
    void nextStep();
    void previousStep();
    void holdWaitingSteps();
    void cancelWaiting();
    void cancelStartWaits();
    void followRows(const std::function<qint64(qint64)>& map);
    void armTimer(const std::optional<TimerSetting>& timer);
    void timerTick();
    void timerStart();

    am::SchedulerPtr m_scheduler;
    std::shared_ptr<WallClock> m_clock;
    QString m_playlistPath;

    SerialPortPtr m_port;
    StrategyPtr m_strategy;
    std::optional<spindra::SerialPortError> m_portFailure;
    PlaybackState m_playbackState = PlaybackState::stopped;
    am::DispatchTimeInterval m_interval = defaultInterval;

    LineControlPlaylist m_playlist;
    qint64 m_playingRow = -1;
    qint64 m_playedTimes = 0;

    quint64 m_nextStepId = 0;
    QList<WaitingStep> m_waiting;
    std::optional<qint64> m_heldRow;
    QList<am::Disposable> m_startWaits;
    QSet<QString> m_reportedIndexes;

    bool m_unsaved = false;

    std::optional<TimerSetting> m_loadedTimer;
    // The latest timer input; none inside when the sheet chose no window.
    std::optional<std::optional<TimerSetting>> m_timerInput;
    am::Disposable m_timerTicks;
    am::Disposable m_timerStartWait;
    QDateTime m_lastCheck;
    QDate m_startActedOn;
    QDate m_stopActedOn;
};

} // namespace korvane

Q_DECLARE_METATYPE(korvane::LineControlPlayItem)
Q_DECLARE_METATYPE(std::optional<korvane::TimerSetting>)
