/*
 * Shows a password field and opens or closes the gate by comparing digests. The constructor only
 * works out the starting state; nothing is announced until viewDidLoad(), which the creator calls
 * after setting the action. From then on each press of the button, or Return in the field, goes
 * through confirm() to setAuthorized() and deliver(), which emits the signal and then runs the
 * action if the gate is open.
 */
#include "Modules/LineControl/AuthorizeViewController.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/Strings.h>
#include <Ambrel/UserDefaults.h>

#include <QVBoxLayout>

namespace korvane {

namespace {

// Equal texts, compared in a time that does not depend on where they differ.
bool sameDigest(const QString& a, const QString& b)
{
    const QByteArray x = a.toLatin1();
    const QByteArray y = b.toLatin1();
    // The loop below indexes both arrays by the length of the first, so unequal lengths must leave
    // here.
    if (x.size() != y.size())
        return false;
    // Collects differing bits over the whole length without an early exit. For example '3' (0x33)
    // against '7' (0x37) leaves 0x04, and no later equal character can clear it.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        difference |= static_cast<unsigned char>(x.at(i) ^ y.at(i));
    return difference == 0;
}

} // namespace

AuthorizeViewController::AuthorizeViewController(const QString& saveKey, const QString& passwordMD5,
                                                 QWidget* parent)
    : QWidget(parent), m_saveKey(saveKey), m_passwordMD5(passwordMD5)
{
    // The type is tested before the text is read, so a stored number or list does not count. Both
    // values must have the digest form before they are compared. No signal or action follows here,
    // as the creator has not yet been able to set one.
    const QVariant stored = am::UserDefaults::standard().value(m_saveKey);
    m_authorized = stored.metaType().id() == QMetaType::QString && isDigest(stored.toString()) &&
                   isDigest(m_passwordMD5) && sameDigest(stored.toString(), m_passwordMD5);

    QPalette textPalette = palette();
    textPalette.setColor(QPalette::WindowText, globalTextColor());
    setPalette(textPalette);
    auto* title = new QLabel(am::localized(QStringLiteral("kl_line_control")));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);

    m_inputTF = new QLineEdit;
    m_inputTF->setEchoMode(QLineEdit::Password);
    m_inputTF->setPlaceholderText(am::localized(QStringLiteral("kl_line_control_password_prompt")));
    m_inputTF->setMinimumWidth(260);
    m_inputTF->setObjectName(QStringLiteral("inputTF"));

    m_confirmBtn = new KVButton(am::localized(QStringLiteral("kl_confirm")));
    m_confirmBtn->setMinimumSize(120, 28);
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));

    m_wrongPWDLabel = new QLabel;
    m_wrongPWDLabel->setObjectName(QStringLiteral("wrongPWDLabel"));
    m_wrongPWDLabel->setStyleSheet(QStringLiteral("color: #e5484d;"));
    m_wrongPWDLabel->setAlignment(Qt::AlignCenter);
    m_wrongPWDLabel->setWordWrap(true);
    m_wrongPWDLabel->setHidden(true);

    // Spare height is shared 2 to 3 above and below, which puts the group a little above the
    // middle.
    auto* column = new QVBoxLayout;
    column->addStretch(2);
    column->addWidget(title);
    column->addSpacing(16);
    column->addWidget(m_inputTF, 0, Qt::AlignHCenter);
    column->addWidget(m_confirmBtn, 0, Qt::AlignHCenter);
    // As wide as the field, so that a wrapped message shows whole.
    column->addWidget(m_wrongPWDLabel);
    column->addStretch(3);
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    row->addLayout(column);
    row->addStretch();
}

bool AuthorizeViewController::isDigest(const QString& text)
{
    if (text.size() != 32)
        return false;
    // Only ASCII digits and letters pass; digits of other scripts are refused.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

void AuthorizeViewController::viewDidLoad()
{
    if (m_loaded)
        return;
    // Set before binding, because the delivery inside may run code that calls back into this
    // object. A second binding would make one press confirm twice.
    m_loaded = true;
    bindObserver();
}

void AuthorizeViewController::bindObserver()
{
    connect(m_confirmBtn, &QPushButton::clicked, this, &AuthorizeViewController::confirm);
    // Return presses the button, so both ways of confirming share one path.
    connect(m_inputTF, &QLineEdit::returnPressed, m_confirmBtn, &QPushButton::click);
    deliver();
}

// Before viewDidLoad() the value is only kept, and that call delivers it later. The stored digest
// is not touched.
void AuthorizeViewController::setAuthorized(bool authorized)
{
    m_authorized = authorized;
    if (m_loaded)
        deliver();
}

void AuthorizeViewController::deliver()
{
    // The copy keeps this delivery consistent: a receiver of the signal may call setAuthorized()
    // and change the member before the action is considered.
    const bool value = m_authorized;
    AM_LOG_AT(am::LogLevel::Debug, QStringLiteral("Authorized: %1").arg(value ? "true" : "false"));
    emit authorizedChanged(value);
    if (value && m_authorizedAction)
        m_authorizedAction();
}

void AuthorizeViewController::confirm()
{
    if (!isDigest(m_passwordMD5)) {
        // Nothing can open the gate until a password digest is configured.
        m_wrongPWDLabel->setText(am::localized(QStringLiteral("kl_line_control_password_unset")));
        m_wrongPWDLabel->setHidden(false);
        setAuthorized(false);
        return;
    }
    const QString digest = am::md5(m_inputTF->text());
    const bool match = sameDigest(digest, m_passwordMD5);
    // The text is set on each press, as the label may still hold the message about the unset
    // password.
    m_wrongPWDLabel->setText(am::localized(QStringLiteral("kl_line_control_password_wrong")));
    m_wrongPWDLabel->setHidden(match);
    // Stored before the state is delivered, so the setting is already in place when the action
    // runs. A wrong password writes nothing.
    if (match)
        am::UserDefaults::standard().setValue(m_saveKey, digest);
    setAuthorized(match);
}

} // namespace korvane
