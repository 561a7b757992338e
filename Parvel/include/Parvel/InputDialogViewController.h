#pragma once
// A title, one line of text and a cancel and a confirm button. Confirm reports the text
// exactly as typed (an empty field gives an empty text); cancel, Escape and closing the
// window report no text. The action runs once, before the dialog closes.

#include <QDialog>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace parvel {

class InputDialogViewController : public QDialog {
    Q_OBJECT

public:
    using Action = std::function<void(std::optional<QString>)>;

    // `cancel` and `confirm` replace the buttons' own titles ("kl_cancel", "kl_confirm")
    // when given; all titles are shown as plain text.
    InputDialogViewController(const QString& title, const std::optional<QString>& cancel,
                              const std::optional<QString>& confirm, Action action,
                              QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    QFrame* inputView() const { return m_inputView; }
    QLineEdit* valueText() const { return m_valueText; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    QPushButton* confirmBtn() const { return m_confirmBtn; }

    // Masks what is typed, and keeps it away from input-method prediction.
    void setPasswordEcho(bool on);

public slots:
    void cancelAction();
    void confirAction();
    // Closing the window (or Escape) reports no text, like cancel.
    void reject() override;

private:
    void answer(const std::optional<QString>& text);

    QString m_inputTitle;
    QLabel* m_titleLabel = nullptr;
    QFrame* m_inputView = nullptr;
    QLineEdit* m_valueText = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_confirmBtn = nullptr;
    Action m_action;
    bool m_answered = false;
};

} // namespace parvel
