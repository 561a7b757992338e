/*
 * Builds a form with a server box, a network box, a password field and a connect button, and
 * carries out the switch to the chosen network. configServer() fits the form to the current
 * device, and this object supplies the rows of both boxes as their delegate. Choosing a network
 * looks up its password, and a change of the choice or the text decides anew whether the button is
 * enabled. startConnect() sends the server index where that is allowed and, once it is accepted,
 * goes on to switchToStation(), which sends the network name and password and updates the records
 * on success.
 */
#include "Widget/CollectionCell/ConnectServerItem.h"

#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>
#include <QHBoxLayout>

namespace korvane {

namespace {
constexpr qint64 kServerChoiceCore = 14; // the choice needs a core version above x.14
}

ConnectServerItem::ConnectServerItem(QWidget* parent)
    : FunctionConfigItem(parent), m_serverTxt(makeLabel(std::nullopt, globalTextColor())),
      m_serverBox(new ComboBoxView), m_wifiTxt(makeLabel(std::nullopt, globalTextColor())),
      m_wifiBox(new ComboBoxView), m_pwdTxt(makeLabel(std::nullopt, globalTextColor())), m_pwdBG(new QWidget),
      m_pwdInput(new QLineEdit), m_connectBtn(new KVButton)
{
    m_serverTxt->setObjectName(QStringLiteral("serverTxt"));
    m_serverBox->setObjectName(QStringLiteral("serverBox"));
    m_wifiTxt->setObjectName(QStringLiteral("wifiTxt"));
    m_wifiBox->setObjectName(QStringLiteral("wifiBox"));
    m_pwdTxt->setObjectName(QStringLiteral("pwdTxt"));
    m_pwdBG->setObjectName(QStringLiteral("pwdBG"));
    m_pwdInput->setObjectName(QStringLiteral("pwdInput"));
    m_connectBtn->setObjectName(QStringLiteral("connectBtn"));
    am::setInternationalKey(m_serverTxt, QStringLiteral("kl_service_tip"));
    am::setInternationalKey(m_wifiTxt, QStringLiteral("kl_wifi_name"));
    am::setInternationalKey(m_pwdTxt, QStringLiteral("kl_wifi_psd"));
    am::setInternationalKey(m_connectBtn, QStringLiteral("kl_device_conn_net"));
    for (ComboBoxView* box : {m_serverBox, m_wifiBox}) {
        box->setDelegate(this);
        box->setShowFull(true);
        box->setFixedHeight(30);
    }
    setBgColor(m_pwdBG, hexWithHex(0x303344));
    // A password is never shown, a remembered one included.
    m_pwdInput->setEchoMode(QLineEdit::Password);
    m_pwdInput->setFrame(false);
    m_pwdInput->setStyleSheet(
        QStringLiteral("background: transparent; color: %1;").arg(globalTextColor().name()));
    auto* pwdLayout = new QHBoxLayout(m_pwdBG);
    pwdLayout->setContentsMargins(6, 2, 6, 2);
    pwdLayout->addWidget(m_pwdInput);
    m_pwdBG->setFixedHeight(30);
    m_connectBtn->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_serverTxt, 0, 0);
    grid->addWidget(m_serverBox, 0, 1);
    grid->addWidget(m_wifiTxt, 1, 0);
    grid->addWidget(m_wifiBox, 1, 1);
    grid->addWidget(m_pwdTxt, 2, 0);
    grid->addWidget(m_pwdBG, 2, 1);
    grid->addWidget(m_connectBtn, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    m_serverBox->setStringOfIndex(0);
    connect(m_pwdInput, &QLineEdit::textChanged, this, [this] { updateConnectButton(); });
    connect(m_connectBtn, &QPushButton::clicked, this, [this] { startConnect(); });
}

// Both conditions must hold: a coreVersion1() of 14 is refused, 15 passes if the
// FunctionServerIndex bit is set as well.
bool ConnectServerItem::allowsServerChoice() const
{
    const KVDeviceStatus now = status();
    return now.version().coreVersion1() > kServerChoiceCore &&
           (now.functionSet() & KVDeviceStatus::FunctionServerIndex);
}

void ConnectServerItem::configServer()
{
    // A password typed for one device never carries over to another: the page of another
    // device starts with the remembered password of the chosen network, or nothing.
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QString shown = record ? record->wifiName() : QString();
    // Showing the same device again keeps what was typed. With no device the name is empty, which
    // equals the initial owner, so a first call without one clears nothing.
    if (shown != m_passwordOwner) {
        m_passwordOwner = shown;
        m_pwdInput->clear();
        const QString network = m_wifiBox->selectString().value_or(QString());
        if (!network.isEmpty() && m_wifiBox->selectedIndex() >= 0)
            fillRememberedPassword(network);
        // Called directly because textChanged stays silent when the field was already empty.
        updateConnectButton();
    }
    // The rows depend on the device: load them again before choosing one.
    if (allowsServerChoice())
        m_serverBox->setStringOfIndex(status().serverIndex());
    else
        m_serverBox->setStringOfIndex(0);
}

std::optional<QStringList> ConnectServerItem::contentForCombleBox(ComboBoxView* box)
{
    if (box == m_serverBox) {
        const QStringList hosts = KVDeviceStatus::serverList();
        if (allowsServerChoice())
            return hosts;
        return QStringList{hosts.value(0)};
    }
    Utils* utils = Utils::shareInstance();
    utils->getWifiList();
    QStringList names;
    for (const WifiInfo& info : std::as_const(utils->wifiList))
        names << info.wifiName();
    return names;
}

void ConnectServerItem::comboBox(ComboBoxView* box, qint64, const QString& value)
{
    // The server row needs no handling here, because startConnect() reads it from the box.
    if (box != m_wifiBox)
        return;
    fillRememberedPassword(value);
    updateConnectButton();
}

// There are three cases: no value means the store has not answered yet and the lookup is repeated
// later; an empty value leaves the field as it is; a non-empty value replaces the text.
void ConnectServerItem::fillRememberedPassword(const QString& network)
{
    const std::optional<QString> remembered = connectManager()->pwdOfWifi(network);
    if (!remembered) {
        // Not known before the credential store has answered: fill it in then, if the
        // operator has not picked another network meanwhile. Never wait for it here.
        const QPointer<ConnectServerItem> self(this);
        // passwordsLoaded() is checked as well: without it, a callback that comes before the
        // passwords are there would look up, find nothing and register another wait.
        connectManager()->whenPasswordsLoaded(this, [self, network] {
            if (self && self->m_wifiBox->selectString() == network &&
                self->connectManager()->passwordsLoaded())
                self->fillRememberedPassword(network);
        });
        return;
    }
    if (!remembered->isEmpty())
        m_pwdInput->setText(*remembered);
    updateConnectButton();
}

void ConnectServerItem::updateConnectButton()
{
    // A text in the box is not enough: the index must also point at a row, so a name with index -1
    // leaves the button disabled.
    const bool chosen =
        m_wifiBox->selectString().value_or(QString()).size() > 0 && m_wifiBox->selectedIndex() >= 0;
    m_connectBtn->setEnabled(chosen && !m_pwdInput->text().isEmpty());
}

void ConnectServerItem::startConnect()
{
    const QPointer<ConnectServerItem> self(this);
    SettingSend::run(
        insSocket(), asking(), QStringLiteral("kl_ap2sta_tip"),
        [self] {
            // The item can be destroyed before this runs or before the server request is answered,
            // so both this step and join test the pointer.
            if (!self)
                return;
            const qint64 server = self->m_serverBox->selectedIndex();
            // Reads the network and password at the moment of joining, so a change made while the
            // server request is under way is the one that counts.
            auto join = [self] {
                if (!self)
                    return;
                self->switchToStation(self->m_wifiBox->selectString().value_or(QString()),
                                      self->m_pwdInput->text());
            };
            // Without a server choice, or with no row selected (-1), the server request is skipped
            // and the join is queued directly.
            if (!self->allowsServerChoice() || server < 0) {
                am::MainAsync(join);
                return;
            }
            const std::shared_ptr<KVDevice> record = self->currentDevice();
            // With row 2 chosen, 2 is sent; success stores 2 in the record's status and lets the
            // join follow. A failure ends the sequence before the join, with a message unless the
            // answer was late.
            const SettingSend::Completions c = SettingSend::completions(
                self->owner(),
                [record, server](const KVResult&) {
                    if (record)
                        record->updateStatus([&](KVDeviceStatus& s) { s.setServerIndex(server); });
                },
                [join](bool ok, int code) {
                    if (ok)
                        join();
                    else if (code != SettingSend::kAnsweredLate)
                        inform(QStringLiteral("kl_set_fail"));
                });
            self->insSocket()->sendInsWithType(insSetServerIndex, qint16(server), c.success, c.failure);
        },
        {}, this);
}

void ConnectServerItem::switchToStation(const QString& wifiName, const QString& pwd)
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    KVConnectManager* manager = connectManager();
    // The callbacks hold the record and socket taken here and nothing of this item, so a success
    // still marks and disconnects the right device when the page has moved on to another one.
    const SettingSend::Completions c = SettingSend::completions(
        owner(),
        [manager, record, socket, wifiName, pwd](const KVResult&) {
            manager->addWifi(wifiName, pwd);
            if (record)
                record->setMode(KVDevice::modeNetwork);
            socket->disconnectWtihBlock([](int, const KVResult&) {});
        },
        [](bool ok, int code) {
            if (code != SettingSend::kAnsweredLate)
                inform(ok ? QStringLiteral("kl_ap2stp_success") : QStringLiteral("kl_set_fail"));
        });
    const ForValues forValues(this);
    socket->ap2Sta(wifiName, pwd, c.success, c.failure);
}

} // namespace korvane
