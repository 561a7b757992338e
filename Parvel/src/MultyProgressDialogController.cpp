/*
 * Shows a fixed list of jobs as rows of progress bars, above a summary and the buttons. Each row
 * follows its own job, while the dialog watches only the total and enables the confirm button when
 * that reaches its end. Confirm and cancel both run their callback first, with the dialog still
 * open, and then close it through dismiss().
 */
#include "Parvel/MultyProgressDialogController.h"

#include "DialogSupport.h"
#include "Parvel/KVProgressView.h"
#include "Parvel/ProgressTableCell.h"

#include "Ambrel/LocalizedKey.h"
#include "Ambrel/Progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace parvel {

MultyProgressDialogController::MultyProgressDialogController(
    QList<ProgressData> progressDatas, std::shared_ptr<am::Progress> totalProgress, bool confirmEnabled,
    std::optional<int> adjustedHeight, std::function<void()> confirmAction, QWidget* parent)
    : QDialog(parent), m_totalProgress(std::move(totalProgress)), m_progressDatas(std::move(progressDatas)),
      m_adjustedHeight(adjustedHeight), m_confirmEnabled(confirmEnabled),
      m_confirmAction(std::move(confirmAction))
{
    m_table = new QTableWidget(int(m_progressDatas.size()), 1, this);
    detail::setUpRowTable(m_table);
    // Must come before the loop: it also sets the maximum height, from which heightOfRow() derives
    // the height of a single row.
    m_table->setFixedHeight(m_adjustedHeight.value_or(kDefaultContentHeight));
    for (int row = 0; row < m_progressDatas.size(); ++row) {
        auto* cell = new ProgressTableCell;
        cell->config(m_progressDatas.at(row).first, m_progressDatas.at(row).second);
        // The table takes ownership of the cell, which is why it is created without a parent.
        m_table->setCellWidget(row, 0, cell);
        m_table->setRowHeight(row, heightOfRow(row));
    }

    m_confirmBtn = new QPushButton(this);
    am::setInternationalKey(m_confirmBtn, QStringLiteral("kl_confirm"));
    m_confirmBtn->setEnabled(confirmEnabled);
    // With auto-default off here and on the cancel button, Return presses neither of them.
    m_confirmBtn->setAutoDefault(false);
    connect(m_confirmBtn, &QPushButton::clicked, this, &MultyProgressDialogController::confirmAction);

    // Shown only with a cancel action (setCancelAction).
    m_cancelBtn = new QPushButton(this);
    am::setInternationalKey(m_cancelBtn, QStringLiteral("kl_cancel"));
    m_cancelBtn->setAutoDefault(false);
    m_cancelBtn->hide();
    connect(m_cancelBtn, &QPushButton::clicked, this, &MultyProgressDialogController::cancelAction);

    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_summaryLabel->setTextFormat(Qt::PlainText);
    m_summaryLabel->setWordWrap(true);
    m_summaryLabel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summaryLabel, 1);
    // Keeps the buttons at the right edge while the summary is hidden.
    buttons->addStretch();
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_confirmBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    // The total may be null; the confirm button then depends only on `confirmEnabled` and later
    // calls of setConfirmEnabled().
    if (m_totalProgress) {
        // The dialog is the context: once it is gone, late reports reach nothing.
        connect(m_totalProgress.get(), &am::Progress::fractionCompletedChanged, this,
                &MultyProgressDialogController::totalProgressChanged);
    }
}

MultyProgressDialogController::~MultyProgressDialogController() = default;

void MultyProgressDialogController::setCancelAction(std::function<void()> cancelAction)
{
    m_cancelAction = std::move(cancelAction);
    // An empty function hides the button again.
    m_cancelBtn->setVisible(bool(m_cancelAction));
}

void MultyProgressDialogController::cancelAction()
{
    // A copy is run, so the callback may call setCancelAction() without destroying the function
    // that is executing.
    const std::function<void()> action = m_cancelAction;
    if (action)
        action();
    dismiss();
}

void MultyProgressDialogController::totalProgressChanged()
{
    // Read now rather than trust the reported number: reports of several workers may
    // arrive in another order than they were made. Only the exact end enables.
    if (m_totalProgress && m_totalProgress->fractionCompleted() == 1.0)
        m_confirmBtn->setEnabled(true);
}

QString MultyProgressDialogController::rowText(int row) const
{
    // A row outside the table has no cell widget, so the cast gives null and the text is empty.
    const auto* cell = qobject_cast<ProgressTableCell*>(m_table->cellWidget(row, 0));
    return cell ? cell->progressBar()->text() : QString();
}

void MultyProgressDialogController::setRowText(int row, const QString& text)
{
    if (auto* cell = qobject_cast<ProgressTableCell*>(m_table->cellWidget(row, 0))) {
        cell->progressBar()->setText(text);
        // The title label shortens a text that does not fit; the tool tip keeps it whole.
        cell->progressBar()->setToolTip(text);
    }
}

void MultyProgressDialogController::setSummary(const QString& text)
{
    m_summaryLabel->setText(text);
    m_summaryLabel->setVisible(!text.isEmpty());
}

int MultyProgressDialogController::contentHeight() const
{
    return m_table->height();
}

// Any number of rows other than one uses kRowHeight. A single row takes the adjusted height
// unchanged or, without one, the table's fixed height less the frame above and below: a height of
// 200 with a frame width of 1 gives 198.
int MultyProgressDialogController::heightOfRow(int) const
{
    if (m_progressDatas.size() != 1)
        return kRowHeight;
    // A single row fills the rows' area.
    return m_adjustedHeight.value_or(m_table->maximumHeight() - 2 * m_table->frameWidth());
}

void MultyProgressDialogController::setConfirmEnabled(bool enabled)
{
    m_confirmEnabled = enabled;
    // The button follows on a later turn of the event loop, and several calls take effect in the
    // order they were made. With the dialog as context, a call still pending when it is destroyed
    // is discarded.
    QMetaObject::invokeMethod(
        this, [this, enabled] { m_confirmBtn->setEnabled(enabled); }, Qt::QueuedConnection);
}

void MultyProgressDialogController::confirmAction()
{
    if (m_confirmAction)
        m_confirmAction();
    dismiss();
}

void MultyProgressDialogController::dismiss()
{
    // Cancel ends here as well, so the result code is Accepted for both buttons and only the
    // callbacks tell them apart.
    QDialog::done(QDialog::Accepted);
}

} // namespace parvel
