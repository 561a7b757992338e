#pragma once
// A dialog that follows several jobs at once: one row per job (its title, a bar and its
// percentage; dark red while the job is paused), an optional line of summary beside the
// buttons, and a confirm button that becomes enabled
// when the overall progress reaches exactly 1.0. The confirm button is its only way to
// close: Escape and the window's close button do nothing. Callers present it with
// Dialog::present (a sheet on their window) and may close it with dismiss().

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QTableWidget;

namespace am {
class Progress;
}

namespace parvel {

class MultyProgressDialogController : public QDialog {
    Q_OBJECT

public:
    // A job and the title of its row.
    using ProgressData = std::pair<std::shared_ptr<am::Progress>, QString>;

    // `totalProgress` is only observed; `confirmEnabled` is the confirm button's state at
    // the start; `adjustedHeight` replaces the height of the rows' area (and is the
    // height of a single row); `confirmAction` runs when confirm is pressed, before the
    // dialog closes.
    explicit MultyProgressDialogController(QList<ProgressData> progressDatas = {},
                                           std::shared_ptr<am::Progress> totalProgress = {},
                                           bool confirmEnabled = true,
                                           std::optional<int> adjustedHeight = std::nullopt,
                                           std::function<void()> confirmAction = {},
                                           QWidget* parent = nullptr);
    ~MultyProgressDialogController() override;

    QPushButton* confirmBtn() const { return m_confirmBtn; }
    // Hidden unless a cancel action is set.
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    // An optional cancel button: it runs the action (stop the work) and closes the dialog,
    // whatever the confirm button's state (a job that hangs never leaves a sheet that cannot
    // be closed).
    void setCancelAction(std::function<void()> cancelAction);
    QTableWidget* table() const { return m_table; }
    // Height of the rows' area.
    int contentHeight() const;

    bool confirmEnabled() const { return m_confirmEnabled.load(); }
    // Stores the flag and, one turn of the event loop later, enables or disables the
    // confirm button to match (the union screen lets the operator close after a failure).
    // Callable from any thread.
    void setConfirmEnabled(bool enabled);

    int numberOfRows() const { return int(m_progressDatas.size()); }
    // The title a row shows (given, or set since); empty for a row that does not exist.
    QString rowText(int row) const;
    // Retitles a row, e.g. to say why its job stopped; a row that does not exist is ignored.
    void setRowText(int row, const QString& text);
    // The line beside the buttons (hidden while empty).
    QLabel* summaryLabel() const { return m_summaryLabel; }
    void setSummary(const QString& text);
    // 50 for every row when there is not exactly one; a single row is as high as the
    // rows' area.
    int heightOfRow(int row) const;

    // Closes the dialog without running the confirm action.
    void dismiss();

    static constexpr int kRowHeight = 50;
    static constexpr int kDefaultContentHeight = 300;

public slots:
    void confirmAction();
    void cancelAction();
    // Escape and the close button do not close this dialog.
    void reject() override {}

private:
    void totalProgressChanged();

    QPushButton* m_confirmBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QLabel* m_summaryLabel = nullptr;
    std::function<void()> m_cancelAction;
    QTableWidget* m_table = nullptr;
    std::shared_ptr<am::Progress> m_totalProgress;
    QList<ProgressData> m_progressDatas;
    std::optional<int> m_adjustedHeight;
    std::atomic<bool> m_confirmEnabled = true;
    std::function<void()> m_confirmAction;
};

} // namespace parvel
