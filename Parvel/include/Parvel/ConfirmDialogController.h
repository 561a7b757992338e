#pragma once
// A question with a cancel and a confirm button. Confirm closes the dialog and then
// calls `confirmed`; cancel, Escape and closing the window only close it.

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace parvel {

class ConfirmDialogController : public QDialog {
    Q_OBJECT

public:
    // `cancelString` and `confirm` replace the buttons' own titles ("kl_cancel",
    // "kl_confirm") when given; the title is shown as plain text.
    ConfirmDialogController(const QString& title, const std::optional<QString>& cancelString,
                            const std::optional<QString>& confirm, std::function<void()> confirmed,
                            QWidget* parent = nullptr);

    QString titleString() const { return m_titleString; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    QPushButton* confirmBtn() const { return m_confirmBtn; }
    QLabel* titleLabel() const { return m_titleLabel; }

public slots:
    void cancelAction();
    void okAction();
    void reject() override;

private:
    QString m_titleString;
    std::optional<QString> m_cancelString;
    std::optional<QString> m_confirmString;
    std::function<void()> m_confirmed;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_confirmBtn = nullptr;
    QLabel* m_titleLabel = nullptr;
    bool m_answered = false;
};

} // namespace parvel
