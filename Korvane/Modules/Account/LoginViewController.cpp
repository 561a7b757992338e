/*
 * Builds the sign-in form, fills it from stored values and turns the button or the return key into
 * one LoginChain attempt. The chosen server is held twice, as m_serverIndex and as the selected
 * server of KorvaneAPI, and setServerIndex changes both together. The combo box gets its rows from
 * this object and reports a pick back through comboBox. m_loggingIn bars a second attempt while
 * one is running, and m_appeared limits the automatic push of the destination to the first
 * appearance.
 */
#include "Modules/Account/LoginViewController.h"

#include "App/KeyedLabel.h"
#include "App/NavigationController.h"
#include "App/PageAppearance.h"
#include "Modules/Account/CloudPassword.h"
#include "Modules/Account/KorvaneAPI.h"
#include "Modules/Account/LoginChain.h"
#include "Modules/Connect/CircleProgressView.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane {

namespace {

// A label keyed by `key`, then ":" appended to its text.
QLabel* fieldTip(const QString& key)
{
    QLabel* label = keyedLabel(key, 14, globalTextColor(), false);
    label->setText(label->text() + QLatin1Char(':'));
    return label;
}

// The dark background behind an input field (48, 51, 68), with the field in it.
QWidget* fieldBackground(QLineEdit* field)
{
    auto* background = new QWidget;
    // A plain child widget does not paint its palette's window colour unless auto fill is on.
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, QColor(48, 51, 68));
    background->setPalette(palette);
    field->setFrame(false);
    QPalette fieldPalette = field->palette();
    fieldPalette.setColor(QPalette::Base, QColor(48, 51, 68));
    fieldPalette.setColor(QPalette::Text, Qt::white);
    field->setPalette(fieldPalette);
    auto* layout = new QHBoxLayout(background);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addWidget(field);
    // With margins of 4 above and below, 28 of the 36 pixels are left for the field.
    background->setFixedHeight(36);
    return background;
}

} // namespace

LoginViewController::LoginViewController(DestinationFactory destination, QWidget* parent)
    : QWidget(parent), m_destination(std::move(destination)),
      m_serverIndex(qint64(KorvaneAPI::selectedServer()))
{
    setObjectName(QStringLiteral("LoginViewController"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, globalDark());
    setPalette(palette);

    loginTip = keyedLabel(QStringLiteral("kl_login_tip"), 22, globalTextColor(), false);
    loginTip->setObjectName(QStringLiteral("loginTip"));
    serverTip = fieldTip(QStringLiteral("kl_service_tip"));
    serverTip->setObjectName(QStringLiteral("serverTip"));
    usernameTip = fieldTip(QStringLiteral("kl_username"));
    usernameTip->setObjectName(QStringLiteral("usernameTip"));
    pwdTip = fieldTip(QStringLiteral("kl_password"));
    pwdTip->setObjectName(QStringLiteral("pwdTip"));

    serverBox = new ComboBoxView;
    serverBox->setObjectName(QStringLiteral("serverBox"));
    serverBox->setFixedWidth(280);
    serverBox->setShowFull(true);

    usernameTF = new QLineEdit;
    usernameTF->setObjectName(QStringLiteral("usernameTF"));
    usernameTF->setText(User::account().value_or(QString()));
    usernameBG = fieldBackground(usernameTF);
    usernameBG->setObjectName(QStringLiteral("usernameBG"));
    usernameBG->setFixedWidth(280);

    pwdTF = new QLineEdit;
    pwdTF->setObjectName(QStringLiteral("pwdTF"));
    pwdTF->setEchoMode(QLineEdit::Password);
    pwdBG = fieldBackground(pwdTF);
    pwdBG->setObjectName(QStringLiteral("pwdBG"));
    pwdBG->setFixedWidth(280);

    serverNote = keyedLabel(QStringLiteral("kl_cloud_not_configured"), 13, QColor(232, 160, 80), false);
    serverNote->setObjectName(QStringLiteral("serverNote"));

    loginBtn = new KVButton;
    loginBtn->setObjectName(QStringLiteral("loginBtn"));
    am::setInternationalKey(loginBtn, QStringLiteral("kl_login"));
    loginBtn->setMinimumSize(140, 34);
    loginIndicator = new CircleProgressView;
    loginIndicator->setObjectName(QStringLiteral("loginIndicator"));
    // Hidden until login() swaps it for the button; both sit in the same row, so the spinner takes
    // the button's place.
    loginIndicator->hide();

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(14);
    form->addWidget(serverTip, 0, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    form->addWidget(serverBox, 0, 1);
    form->addWidget(usernameTip, 1, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    form->addWidget(usernameBG, 1, 1);
    form->addWidget(pwdTip, 2, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    form->addWidget(pwdBG, 2, 1);

    auto* action = new QHBoxLayout;
    action->addStretch();
    action->addWidget(loginBtn);
    action->addWidget(loginIndicator);
    action->addStretch();

    auto* panel = new QWidget;
    // Fixed in both directions, so the form keeps its natural size in the middle of the page
    // instead of stretching with the window.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(loginTip, 0, Qt::AlignHCenter);
    column->addLayout(form);
    column->addWidget(serverNote, 0, Qt::AlignHCenter);
    column->addLayout(action);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addWidget(panel, 0, Qt::AlignCenter);

    connect(loginBtn, &QPushButton::clicked, this, &LoginViewController::login);
    connect(usernameTF, &QLineEdit::returnPressed, this, &LoginViewController::login);
    connect(pwdTF, &QLineEdit::returnPressed, this, &LoginViewController::login);
    // textEdited fires for edits by the user but not for setText, so fillPassword does not set
    // this flag itself.
    connect(pwdTF, &QLineEdit::textEdited, this, [this] { m_passwordTyped = true; });

    // The stored password arrives from the credential store in the background.
    CloudPassword& password = CloudPassword::shared();
    // A password that is loaded already is filled in directly, as waiting for the signal could
    // then be in vain.
    if (password.isLoaded())
        fillPassword();
    else
        connect(&password, &CloudPassword::loaded, this, &LoginViewController::fillPassword);

    // The delegate supplies the row texts, so it is set before a row is chosen.
    serverBox->setDelegate(this);
    serverBox->setStringOfIndex(m_serverIndex);
    updateServerNote();
    whenPageAppears(this, [this] { appear(); });
}

void LoginViewController::fillPassword()
{
    // A late password must not overwrite what the user has typed, and a field the user has emptied
    // again counts as typed too. Without a stored password the field becomes empty.
    if (!pwdTF || m_passwordTyped)
        return;
    pwdTF->setText(CloudPassword::shared().password().value_or(QString()));
}

void LoginViewController::setServerIndex(qint64 index)
{
    // An index that stands for no server leaves the row, the selected server and the note
    // unchanged, so m_serverIndex and KorvaneAPI stay in step.
    const std::optional<KorvaneAPI::Server> server = KorvaneAPI::server(index);
    if (!server)
        return;
    m_serverIndex = index;
    KorvaneAPI::setSelectedServer(*server);
    updateServerNote();
}

std::optional<QStringList> LoginViewController::contentForCombleBox(ComboBoxView*)
{
    QStringList rows;
    // The position in this list is the row number, which comboBox passes on as a server index,
    // while the constructor casts the enum value to a row. The order here must therefore match the
    // enum's numbers.
    for (KorvaneAPI::Server server :
         {KorvaneAPI::Server::cn, KorvaneAPI::Server::sg, KorvaneAPI::Server::eu}) {
        const QString host = KorvaneAPI::hostText(server);
        // A server without an address still gets a row; leaving it out would shift the numbers of
        // the rows after it.
        rows << (host.isEmpty() ? am::localized(QStringLiteral("kl_cloud_not_configured")) : host);
    }
    return rows;
}

void LoginViewController::comboBox(ComboBoxView*, qint64 didSelectIndex, const QString&)
{
    setServerIndex(didSelectIndex);
}

void LoginViewController::updateServerNote()
{
    // The note shows when the index has no server or the server's address is empty, the same empty
    // address that makes login() return without sending.
    const std::optional<KorvaneAPI::Server> server = KorvaneAPI::server(m_serverIndex);
    if (serverNote)
        serverNote->setVisible(!server || KorvaneAPI::hostText(*server).isEmpty());
}

void LoginViewController::appear()
{
    // The settings may have changed meanwhile: rows and note again.
    if (serverBox)
        serverBox->setStringOfIndex(m_serverIndex);
    updateServerNote();
    // The refresh above runs at each appearance, the push below only at the first. Otherwise a
    // signed-in user who came back to this form would be sent forward again.
    if (m_appeared)
        return;
    m_appeared = true;
    if (User::isLoggedIn())
        pushDestination();
}

void LoginViewController::pushDestination()
{
    // The container is looked up before the factory is called, so no screen is made that nobody
    // would take over. A factory that returns null pushes nothing.
    NSNavigationController* navigation = navigationController(this);
    if (!navigation || !m_destination)
        return;
    if (QWidget* destination = m_destination())
        navigation->pushViewController(destination, false);
}

void LoginViewController::login()
{
    // The button is hidden during an attempt, but the return key in either field still gets here,
    // so the flag is what stops a second chain.
    if (m_loggingIn || !usernameTF || !pwdTF)
        return;
    const QString username = usernameTF->text();
    const QString password = pwdTF->text();
    if (username.isEmpty() || password.isEmpty())
        return;
    // A server without an address: the form says so already, and nothing is sent.
    if (KorvaneAPI::hostText(KorvaneAPI::selectedServer()).isEmpty())
        return;
    // Set before the chain starts and cleared in its callback, after success and failure alike, so
    // the form can be used again when the user returns to it.
    m_loggingIn = true;
    if (loginBtn)
        loginBtn->hide();
    if (loginIndicator) {
        loginIndicator->show();
        loginIndicator->startAnimation();
    }
    // The chain's parent is the application, not this form, so its callback can come after the
    // form has been destroyed; the QPointer is null by then.
    QPointer<LoginViewController> self(this);
    LoginChain::start(username, password, [self](const LoginChain::Outcome& outcome) {
        if (!self)
            return;
        if (outcome.user)
            self->pushDestination();
        else
            Utils::shareInstance()->showDialogWithType(Utils::information,
                                                       am::localized(QStringLiteral("kl_login_failed")));
        // Checked again because pushing a screen or showing a dialog runs other code, which may
        // have destroyed the form in the meantime.
        if (!self)
            return;
        self->m_loggingIn = false;
        if (self->loginBtn)
            self->loginBtn->show();
        if (self->loginIndicator) {
            self->loginIndicator->stopAnimation();
            self->loginIndicator->hide();
        }
    });
}

} // namespace korvane
