#pragma once
// The cloud login form: region server, user name, password and the login button. After a
// successful login it pushes a new destination screen onto the navigation container it
// sits in; the first time it appears while someone is signed in it does so at once.
// The attempt itself is a LoginChain; this screen only binds it to the widgets.

#include "Widget/ComboBoxView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {

class CircleProgressView;

class LoginViewController : public QWidget, public ComboboxDelegate {
    Q_OBJECT

public:
    // Makes the screen to open after login; the caller of the factory takes ownership.
    using DestinationFactory = std::function<QWidget*()>;

    explicit LoginViewController(DestinationFactory destination, QWidget* parent = nullptr);

    // The chosen server row; at creation the selected server. Setting a row 0 to 2 also
    // selects that server; any other value changes nothing.
    qint64 serverIndex() const { return m_serverIndex; }
    void setServerIndex(qint64 index);
    bool appeared() const { return m_appeared; }

    // Starts a login with what the fields hold (the button's action).
    void login();

    // ComboboxDelegate: the three server rows.
    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;
    void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value) override;

private:
    void appear();
    void updateServerNote();
    void fillPassword();
    void pushDestination();

    DestinationFactory m_destination;
    QPointer<QLabel> loginTip;
    QPointer<QLabel> serverTip;
    QPointer<ComboBoxView> serverBox;
    QPointer<QLabel> usernameTip;
    QPointer<QWidget> usernameBG;
    QPointer<QLineEdit> usernameTF;
    QPointer<QLabel> pwdTip;
    QPointer<QWidget> pwdBG;
    QPointer<QLineEdit> pwdTF;
    QPointer<QPushButton> loginBtn;
    QPointer<CircleProgressView> loginIndicator;
    QPointer<QLabel> serverNote;
    qint64 m_serverIndex = 0;
    bool m_appeared = false;
    bool m_loggingIn = false;
    bool m_passwordTyped = false;
};

} // namespace korvane
