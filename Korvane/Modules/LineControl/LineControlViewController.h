#pragma once
// The line-control screen: a port pop-up, the command buttons, the preview and the play
// list, bound to a LineControlViewModel that it owns. The screen only forwards clicks and
// shows outputs; the rules live in the view model. When the screen goes, its view model,
// preview and timers go with it: nothing more reaches the line.
//
// A failing port is shown beside the port pop-up until a send reaches the line again,
// with one alert that never blocks the screen. A label tells whether the list plays, and
// another which daily window is armed.

#include "LineControlViewModel.h"
#include "Modules/LineControl/LineControlPlaylistView.h"
#include "Modules/LineControl/LineControlPreview.h"
#include "Modules/LineControl/SerialPortComboBox.h"

#include <Ambrel/Schedulers.h>
#include <Parvel/Dialog.h>
#include <Spindra/Command.h>

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

namespace korvane {

class LineControlPalyItemCell;



class LineControlViewController : public QWidget {
    Q_OBJECT

public:
    // Asks the operator for files and hands the chosen URLs to `done` (not called on cancel).
    using FilePicker = std::function<void(QWidget* screen, std::function<void(const QList<QUrl>&)> done)>;

    static constexpr am::DispatchTimeInterval editThrottle = std::chrono::milliseconds(250);
    static constexpr int maxTableHeight = 450;

    LineControlViewController(QWidget* parent = nullptr);
    // For tests: the scheduler of every wait, the daily timer's clock, the play-list file.
    LineControlViewController(am::SchedulerPtr scheduler, std::shared_ptr<WallClock> clock, QString playlistPath,
                              QWidget* parent = nullptr);
    ~LineControlViewController() override;

    // Replaces the open panel (tests hand in URLs); an empty function restores it.
    static void setFilePicker(FilePicker picker);

    // playAtIndex(m - 1) for a typed number m limited to 1..256; none for a text that is not
    // an optional sign and digits.
    static std::optional<spindra::CommandType> playCommand(const QString& forIndexText);
    // The interval pop-up's titles, in order.
    static QStringList intervalTitles();

    LineControlViewModel* viewModel() const { return m_viewModel.get(); }
    const LineControlPlaylist& playlist() const { return m_playlist; }
    std::optional<qint64> selectedIndex() const { return m_selectedIndex; }

    SerialPortComboBox* serialSelectBtn() const { return m_serialSelectBtn; }
    QPushButton* musicBtn() const { return m_musicBtn; }
    QPushButton* loadBnt() const { return m_loadBnt; }
    QPushButton* startBtn() const { return m_startBtn; }
    QPushButton* stopBtn() const { return m_stopBtn; }
    QPushButton* continueBtn() const { return m_continueBtn; }
    QPushButton* pauseBtn() const { return m_pauseBtn; }
    QPushButton* previousBtn() const { return m_previousBtn; }
    QPushButton* nextBtn() const { return m_nextBtn; }
    QPushButton* playBtn() const { return m_playBtn; }
    QLineEdit* indexTF() const { return m_indexTF; }
    QComboBox* intervalSelectBtn() const { return m_intervalSelectBtn; }
    QWidget* mediaView() const { return m_mediaView; }
    LineControlPreview* preview() const { return m_preview; }
    QWidget* tableHeader() const { return m_tableHeader; }
    LineControlPlaylistView* tableView() const { return m_tableView; }
    QPushButton* saveBtn() const { return m_saveBtn; }
    QPushButton* closeBtn() const { return m_closeBtn; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* sortUpBtn() const { return m_sortUpBtn; }
    QPushButton* sortDownBtn() const { return m_sortDownBtn; }
    QPushButton* timerBtn() const { return m_timerBtn; }
    // The failure of the port while sends fail; hidden otherwise.
    QLabel* portStateLabel() const { return m_portStateLabel; }
    // The open alert of a failing port, if any (never modal).
    QMessageBox* portAlert() const { return m_portAlert; }
    // Playing, paused or stopped.
    QLabel* playStateLabel() const { return m_playStateLabel; }
    // The armed daily window ("Daily timer: 08:00:00-18:30:00") or that none is.
    QLabel* timerStateLabel() const { return m_timerStateLabel; }

    // The texts of those two labels.
    static QString playStateText(LineControlViewModel::PlaybackState state);
    static QString timerStateText(const std::optional<TimerSetting>& timer);

    // The preview (also called by the view model's outputs).
    void showPlayingItem(qint64 row);
    void pausePreview();
    void resumePreview();

private:
    void configureViews();
    void bindViewModel();
    void bindLocalControls();
    void bindRow(LineControlPalyItemCell* cell, qint64 row);
    void pickMediaFiles(bool replace);
    void showPlaylist(const LineControlPlaylist& list);
    void reloadTable();
    void editRow(qint64 row, const std::function<void(LineControlPlayItem&)>& change);
    void passEdit(qint64 row, const LineControlPlayItem& item);
    void dropEdits();
    void previewEnded();
    void previewFailed(LineControlPreview::Failure failure);
    void showTimerSheet();
    void showPortFailure(const std::optional<spindra::SerialPortError>& failure);
    void showPortAlert(const spindra::SerialPortError& error);
    void showStates();
    // Shows an alert unless one with the same text is still open.
    void showAlertOnce(const QString& text, const std::function<void()>& show);
    // An alert with the text as its title and one "kl_confirm" button, not stacked.
    void showConfirmAlertOnce(parvel::Dialog::AlertStyle style, const QString& text);
    void showMessage(const QString& text);

    am::SchedulerPtr m_scheduler;
    std::unique_ptr<LineControlViewModel> m_viewModel;
    LineControlPlaylist m_playlist;
    std::optional<qint64> m_selectedIndex;
    qint64 m_previewRow = -1;
    std::optional<TimerSetting> m_lastTimer;
    QSet<qint64> m_failedRows;
    bool m_previewFailed = false;

    struct RowEdits {
        std::optional<LineControlPlayItem> held;
        am::Disposable window;
    };
    QHash<qint64, RowEdits> m_edits;
    QHash<QString, QPointer<QMessageBox>> m_openAlerts;
    QPointer<QFileDialog> m_filePanel;
    QPointer<QMessageBox> m_portAlert;

    QPointer<SerialPortComboBox> m_serialSelectBtn;
    QPointer<QPushButton> m_musicBtn;
    QPointer<QPushButton> m_loadBnt;
    QPointer<QPushButton> m_startBtn;
    QPointer<QPushButton> m_stopBtn;
    QPointer<QPushButton> m_continueBtn;
    QPointer<QPushButton> m_pauseBtn;
    QPointer<QPushButton> m_previousBtn;
    QPointer<QPushButton> m_nextBtn;
    QPointer<QPushButton> m_playBtn;
    QPointer<QLineEdit> m_indexTF;
    QPointer<QComboBox> m_intervalSelectBtn;
    QPointer<QWidget> m_mediaView;
    QPointer<LineControlPreview> m_preview;
    QPointer<QWidget> m_tableHeader;
    QPointer<LineControlPlaylistView> m_tableView;
    QPointer<QPushButton> m_saveBtn;
    QPointer<QPushButton> m_closeBtn;
    QPointer<QPushButton> m_addBtn;
    QPointer<QPushButton> m_sortUpBtn;
    QPointer<QPushButton> m_sortDownBtn;
    QPointer<QPushButton> m_timerBtn;
    QPointer<QLabel> m_portStateLabel;
    QPointer<QLabel> m_playStateLabel;
    QPointer<QLabel> m_timerStateLabel;
};

} // namespace korvane
