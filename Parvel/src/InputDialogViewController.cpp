/*
 * Asks for one line of text and hands the answer to a callback. Confirming passes the text; the
 * cancel button, Escape and a window close pass nullopt, the last two through reject(). All of
 * them go through answer(), which lets only the first one reach the callback. The callback runs
 * before the dialog closes, so the dialog still exists while it runs.
 */
#include "Parvel/InputDialogViewController.h"

#include "DialogSupport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace parvel {

InputDialogViewController::InputDialogViewController(const QString& title,
                                                     const std::optional<QString>& cancel,
                                                     const std::optional<QString>& confirm, Action action,
                                                     QWidget* parent)
    : QDialog(parent), m_inputTitle(title), m_action(std::move(action))
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_inputView = new QFrame(this);
    m_valueText = new QLineEdit(m_inputView);
    auto* field = new QHBoxLayout(m_inputView);
    field->setContentsMargins(0, 0, 0, 0);
    field->addWidget(m_valueText);
    m_cancelBtn = new QPushButton(this);
    m_confirmBtn = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_inputView);
    layout->addSpacing(4);
    layout->addLayout(detail::buttonRow(m_cancelBtn, m_confirmBtn));
    setMinimumWidth(340);

    m_titleLabel->setText(m_inputTitle);
    detail::setButtonTitle(m_cancelBtn, QStringLiteral("kl_cancel"), cancel);
    detail::setButtonTitle(m_confirmBtn, QStringLiteral("kl_confirm"), confirm);
    // Qt remembers this choice while the dialog is hidden, so typing goes to the field once the
    // window is active.
    m_valueText->setFocus();

    connect(m_cancelBtn, &QPushButton::clicked, this, &InputDialogViewController::cancelAction);
    connect(m_confirmBtn, &QPushButton::clicked, this, &InputDialogViewController::confirAction);
}

void InputDialogViewController::setPasswordEcho(bool on)
{
    m_valueText->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    // The echo mode hides the characters on screen; the hints ask input methods not to predict or
    // store them.
    m_valueText->setInputMethodHints(on ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                                        : Qt::ImhNone);
}

void InputDialogViewController::answer(const std::optional<QString>& text)
{
    if (m_answered)
        return;
    // Marked as answered before calling out: a callback that itself closes the dialog comes back
    // through reject(), and would otherwise be called a second time with nullopt.
    m_answered = true;
    const Action action = std::move(m_action);
    m_action = nullptr;
    if (action)
        action(text);
}

void InputDialogViewController::cancelAction()
{
    answer(std::nullopt);
    QDialog::reject();
}

void InputDialogViewController::confirAction()
{
    // An empty field is passed as an empty string, which the callback can tell from the nullopt of
    // a cancel.
    answer(m_valueText->text());
    QDialog::accept();
}

void InputDialogViewController::reject()
{
    cancelAction();
}

} // namespace parvel
