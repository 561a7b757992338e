#pragma once
// The password gate in front of the line-control screen. It compares the MD5 digest of the
// typed password with the configured digest and, while the password is right, runs the
// action its creator gave it. A right password is remembered (its digest, under the save
// key in the settings), so after a restart the gate opens by itself.
//
// The configured digest is the verifier: 32 hexadecimal characters. A configured or stored
// value of any other form never opens the gate (an empty value never matches an empty
// one). The typed text is never logged or stored; the field keeps it after a press.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace korvane {

class AuthorizeViewController : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool authorized READ authorized WRITE setAuthorized NOTIFY authorizedChanged)

public:
    // Starts open when the settings hold, under saveKey, exactly the configured digest.
    AuthorizeViewController(const QString& saveKey, const QString& passwordMD5, QWidget* parent = nullptr);

    bool authorized() const { return m_authorized; }
    // Every write is delivered, the same value again included; each true runs the action.
    void setAuthorized(bool authorized);

    std::function<void()> authorizedAction() const { return m_authorizedAction; }
    void setAuthorizedAction(std::function<void()> action) { m_authorizedAction = std::move(action); }

    QString saveKey() const { return m_saveKey; }
    QString passwordMD5() const { return m_passwordMD5; }

    QLineEdit* inputTF() const { return m_inputTF; }
    QLabel* wrongPWDLabel() const { return m_wrongPWDLabel; }
    QPushButton* confirmBtn() const { return m_confirmBtn; }

    // Once the creator has set the action: delivers the current state (running the action
    // when the gate starts open) and binds the confirm button. Later calls do nothing.
    void viewDidLoad();

    // 32 hexadecimal characters.
    static bool isDigest(const QString& text);

signals:
    void authorizedChanged(bool authorized);

private:
    void bindObserver();
    void confirm();
    void deliver();

    QString m_saveKey;
    QString m_passwordMD5;
    bool m_authorized = false;
    bool m_loaded = false;
    std::function<void()> m_authorizedAction;
    QPointer<QLineEdit> m_inputTF;
    QPointer<QLabel> m_wrongPWDLabel;
    QPointer<QPushButton> m_confirmBtn;
};

} // namespace korvane
