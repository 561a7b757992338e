/*
 * Asks one question and runs a callback only when the user confirms. The cancel button, Escape and
 * a window close meet in cancelAction(), the last two through the reject() override. Both answers
 * set m_answered and okAction() checks it, so the callback runs at most once and not after a
 * cancel.
 */
#include "Parvel/ConfirmDialogController.h"

#include "DialogSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace parvel {

ConfirmDialogController::ConfirmDialogController(const QString& title,
                                                 const std::optional<QString>& cancelString,
                                                 const std::optional<QString>& confirm,
                                                 std::function<void()> confirmed, QWidget* parent)
    : QDialog(parent), m_titleString(title), m_cancelString(cancelString), m_confirmString(confirm),
      m_confirmed(std::move(confirmed))
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setMinimumWidth(280);
    m_cancelBtn = new QPushButton(this);
    m_confirmBtn = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(18);
    layout->addWidget(m_titleLabel, 1);
    layout->addLayout(detail::buttonRow(m_cancelBtn, m_confirmBtn));

    m_titleLabel->setText(m_titleString);
    // A title that is given, even an empty one, replaces the translated key; only nullopt falls
    // back to it.
    detail::setButtonTitle(m_cancelBtn, QStringLiteral("kl_cancel"), m_cancelString);
    detail::setButtonTitle(m_confirmBtn, QStringLiteral("kl_confirm"), m_confirmString);

    connect(m_cancelBtn, &QPushButton::clicked, this, &ConfirmDialogController::cancelAction);
    connect(m_confirmBtn, &QPushButton::clicked, this, &ConfirmDialogController::okAction);
}

void ConfirmDialogController::cancelAction()
{
    m_answered = true;
    // The base class is named because a plain reject() would reach the override below and recurse
    // without end.
    QDialog::reject();
}

void ConfirmDialogController::okAction()
{
    if (m_answered)
        return;
    m_answered = true;
    // The callback runs after the dialog has closed; it may show the next dialog.
    const std::function<void()> confirmed = std::move(m_confirmed);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_confirmed = nullptr;
    QDialog::accept();
    if (confirmed)
        confirmed();
}

void ConfirmDialogController::reject()
{
    cancelAction();
}

} // namespace parvel
