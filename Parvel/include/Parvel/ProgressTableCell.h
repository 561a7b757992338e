#pragma once
// One row of the multi-progress dialog: a progress bar that follows one job. Workers
// change the job from any thread; the row shows every change on the GUI thread. While
// the job is paused the row is dark red.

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

    // Row colours while the job is paused, and after it resumed.
    static QColor pausedBackgroundColor();
    static QColor pausedTextColor();
    static QColor resumedBackgroundColor();
    static QColor resumedProgressColor();

private:
    void disconnectJob();
    void showPaused(bool paused);
    void restoreBarColours();

    KVProgressView* m_progressBar = nullptr;
    QPushButton* m_restartButton = nullptr;
    std::shared_ptr<am::Progress> m_progress;
    QMetaObject::Connection m_fractionConnection;
    QMetaObject::Connection m_pausedConnection;
    // The bar's own colours, shown until the job is first paused.
    QColor m_barBackground;
    QColor m_barProgress;
    QColor m_barText;
};

} // namespace parvel
