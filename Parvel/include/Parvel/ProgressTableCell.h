#pragma once
// One row of the multi-progress dialog: a progress bar that follows one job. Workers
// change the job from any thread; the row shows every change on the GUI thread. The row's
// colours say the job's state: under way, complete, or stopped (paused: dark red, the part
// done so far still shown); the texts stay readable on every one of them.

#include <QColor>
#include <QMetaObject>
#include <QWidget>

#include <memory>

class QPushButton;

namespace am {
class Progress;
}

namespace parvel {

class KVProgressView;

class ProgressTableCell : public QWidget {
    Q_OBJECT

public:
    explicit ProgressTableCell(QWidget* parent = nullptr);
    ~ProgressTableCell() override;

    // Follows `progress` from now on, titled `info`. A row configured again for another
    // job stops following the previous one at once: neither its changes nor its pause
    // reach this row any more.
    void config(const std::shared_ptr<am::Progress>& progress, const QString& info);

    KVProgressView* progressBar() const { return m_progressBar; }
    // Kept for the row's layout; it has no action and is not shown.
    QPushButton* restartButton() const { return m_restartButton; }
    std::shared_ptr<am::Progress> progress() const { return m_progress; }

    enum class State { running, done, stopped };
    struct Colours {
        QColor background; // the part still to do
        QColor fill;       // the part done
        QColor text;       // the title and the percentage
    };
    static Colours coloursOf(State state);
    // The state of the job shown (running without one).
    State state() const;

private:
    void disconnectJob();
    void showState();

    KVProgressView* m_progressBar = nullptr;
    QPushButton* m_restartButton = nullptr;
    std::shared_ptr<am::Progress> m_progress;
    QMetaObject::Connection m_fractionConnection;
    QMetaObject::Connection m_pausedConnection;
};

} // namespace parvel
