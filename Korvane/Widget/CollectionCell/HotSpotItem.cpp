/*
 * Shows a device's 4G link and hotspot and lets the user change both and the hotspot password.
 * configHotSpot() fills in the name and, through showDevice(), the switches. A switch click passes
 * its refusals and questions in change4G() or changeHotSpot(), then reaches sendSwitch(), which
 * sends the value and records the confirmed state. A new password takes its own path in
 * changePassword() and ends in a message, with nothing written to the record.
 */
#include "Widget/CollectionCell/HotSpotItem.h"

#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>
#include <QHBoxLayout>

namespace korvane {

namespace {

constexpr int kPasswordLength = 8;
constexpr quint64 kHotspotOn = 1;
// The only state in which change4G() lets an open 4G link be closed. The hotspot switch shows off
// for it, as only kHotspotOn counts as on.
constexpr quint64 kHotspotMayClose4G = 2;

} // namespace

HotSpotItem::HotSpotItem(QWidget* parent)
    : FunctionConfigItem(parent), m_switch4G(new OnOffSwitch), m_switchHotSpot(new OnOffSwitch),
      m_hotspotTitle(itemLabel("hotspotTitle", "kl_device_hot_spot")),
      m_hotspotNameLabel(itemLabel("hotspotNameLabel")),
      m_hotspotNameTitle(itemLabel("hotspotNameTitle", "kl_hot_spot_name")),
      m_hotspotPasswordTitle(itemLabel("hotspotPasswordTitle", "kl_hot_spot_password")),
      m_passwordTF(new QLineEdit), m_modifyBtn(new KVButton), m_4GTitle(itemLabel("title4G", "kl_4g")),
      m_hotspotSwitchTitle(itemLabel("hotspotSwitchTitle", "kl_device_hot_spot"))
{
    m_switch4G->setObjectName(QStringLiteral("switch4G"));
    m_switchHotSpot->setObjectName(QStringLiteral("switchHotSpot"));
    m_passwordTF->setObjectName(QStringLiteral("passwordTF"));
    m_modifyBtn->setObjectName(QStringLiteral("modifyBtn"));
    am::setInternationalKey(m_modifyBtn, QStringLiteral("kl_confirm"));
    m_passwordTF->setEchoMode(QLineEdit::Password);
    // Only caps the typing; the rule of exactly 8 digits is enforced by isPureInt() when the
    // button is clicked.
    m_passwordTF->setMaxLength(64);
    m_passwordTF->setStyleSheet(QStringLiteral("background: #303344; color: %1; border: none; padding: 4px;")
                                    .arg(globalTextColor().name()));
    // This label is not added to the grid, so no layout gives it a parent. Without this call it
    // would have no owner.
    m_hotspotTitle->setParent(this);
    m_hotspotTitle->hide(); // the switch row carries the same title

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(12);
    grid->addWidget(m_4GTitle, 0, 0);
    grid->addWidget(m_switch4G, 0, 1, Qt::AlignRight);
    grid->addWidget(m_hotspotSwitchTitle, 1, 0);
    grid->addWidget(m_switchHotSpot, 1, 1, Qt::AlignRight);
    grid->addWidget(m_hotspotNameTitle, 2, 0);
    grid->addWidget(m_hotspotNameLabel, 2, 1);
    grid->addWidget(m_hotspotPasswordTitle, 3, 0);
    auto* pwd = new QHBoxLayout;
    pwd->addWidget(m_passwordTF, 1);
    pwd->addWidget(m_modifyBtn);
    grid->addLayout(pwd, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    connect(m_switch4G, &OnOffSwitch::clicked, this, [this] { change4G(m_switch4G); });
    connect(m_switchHotSpot, &OnOffSwitch::clicked, this, [this] { changeHotSpot(m_switchHotSpot); });
    connect(m_modifyBtn, &QPushButton::clicked, this, [this] { changePassword(); });
}

bool HotSpotItem::isPureInt(const QString& text)
{
    if (text.size() != kPasswordLength)
        return false;
    // Compares with '0' to '9' instead of using QChar::isDigit(), which also accepts the digits of
    // other scripts. "12345678" passes, "1234567" and "1234567a" do not.
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void HotSpotItem::showDevice()
{
    const KVDeviceStatus now = status();
    m_switch4G->setChecked(now.is4GOpen());
    // The status is a number, not a flag: 1 shows as on, while 0 and 2 both show as off.
    m_switchHotSpot->setChecked(now.hotspotStatus() == kHotspotOn);
}

void HotSpotItem::configHotSpot()
{
    showDevice();
    const std::shared_ptr<KVDevice> record = currentDevice();
    // On the device's own access point the name comes from getWifiName(), once the connection has
    // been reported as good; otherwise it comes from the record. In both cases an empty name
    // leaves the label's text as it was.
    if (record && record->mode() == KVDevice::modeAccessPoint) {
        const QPointer<HotSpotItem> self(this);
        const SettingSend::Completions c = SettingSend::completions(owner(), {}, [self](bool ok, int) {
            if (!ok)
                return;
            const QString name = Utils::shareInstance()->getWifiName();
            if (!name.isEmpty())
                self->m_hotspotNameLabel->setText(name);
        });
        insSocket()->connectedWithSuccess(c.success, {});
        return;
    }
    const QString name = record ? record->wifiName() : QString();
    if (!name.isEmpty())
        m_hotspotNameLabel->setText(name);
}

void HotSpotItem::change4G(OnOffSwitch* sender)
{
    const KVDeviceStatus now = status();
    // Tests the record, because the click has already moved the switch. With 4G open and hotspot
    // state 1 or 0 the click is refused and the switch set back to on; with 4G recorded as closed
    // this test is passed and the link can be opened.
    if (now.hotspotStatus() != kHotspotMayClose4G && now.is4GOpen()) {
        inform(QStringLiteral("kl_forbidden_close_4g"));
        sender->setChecked(true);
        return;
    }
    // Opening 4G needs no question; only closing it is confirmed.
    if (sender->isChecked()) {
        send4G(sender);
        return;
    }
    // The question runs a nested event loop: the item may be gone when it returns.
    const QPointer<OnOffSwitch> toggle(sender);
    const bool yes = confirm(QStringLiteral("kl_close_4g_confirm"));
    if (!toggle)
        return;
    if (yes)
        send4G(toggle);
    else
        toggle->setChecked(!toggle->isChecked());
}

void HotSpotItem::changeHotSpot(OnOffSwitch* sender)
{
    // The switch already holds the requested state, so "checked" means the user wants the hotspot
    // opened.
    const QString key = sender->isChecked() ? QStringLiteral("kl_open_hot_spot_confirm_client")
                                            : QStringLiteral("kl_close_hot_spot_confirm");
    const QPointer<OnOffSwitch> toggle(sender);
    // confirm() runs a nested event loop, so the switch is tested again in both branches before it
    // is used.
    if (confirm(key)) {
        if (toggle)
            sendHotSpot(toggle);
    } else if (toggle) {
        toggle->setChecked(!toggle->isChecked());
    }
}

void HotSpotItem::send4G(OnOffSwitch* sender)
{
    sendSwitch(sender, insSet4G);
}

void HotSpotItem::sendHotSpot(OnOffSwitch* sender)
{
    sendSwitch(sender, insSetHotSpot);
}

void HotSpotItem::sendSwitch(OnOffSwitch* sender, KVInsCode code)
{
    // Keeps a second click from starting another change before the answer. The caller must leave
    // the switch in the requested state, since that is what gets sent.
    sender->setEnabled(false);
    const bool on = sender->isChecked();
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QPointer<OnOffSwitch> toggle(sender);
    SettingSend::sendValue(
        insSocket(), code, on ? 1 : 0, owner(),
        [record, code, on] {
            if (!record)
                return;
            record->updateStatus([&](KVDeviceStatus& s) {
                // Any code other than insSet4G is recorded as a hotspot change, so a third switch
                // would need its own branch. The hotspot is stored as 1 or 0 here; state 2 is
                // never written.
                if (code == insSet4G)
                    s.setIs4GOpen(on);
                else
                    s.setHotspotStatus(on ? kHotspotOn : 0);
            });
        },
        [toggle, on](bool ok, int) {
            if (!toggle)
                return;
            // Enabled again after success and failure alike, or the switch would stay dead after a
            // refusal.
            toggle->setEnabled(true);
            if (!ok)
                toggle->setChecked(!on);
        });
}

void HotSpotItem::changePassword()
{
    // Read before the question opens, so the text that was checked is the text that is sent.
    const QString password = m_passwordTF->text();
    if (!isPureInt(password)) {
        inform(QStringLiteral("kl_enter_8_pure_int_password"));
        return;
    }
    const QPointer<HotSpotItem> self(this);
    // The order matters: `self` is tested after confirm() returns, because the item can be
    // destroyed while the question is open.
    if (!confirm(QStringLiteral("kl_change_password_confirm")) || !self)
        return;
    // Captures nothing from the item, as it only shows a message. A late answer shows none.
    const SettingSend::Completions c = SettingSend::completions(owner(), {}, [](bool ok, int code) {
        if (code != SettingSend::kAnsweredLate)
            inform(ok ? QStringLiteral("kl_success") : QStringLiteral("kl_connect_failed"));
    });
    insSocket()->changeWifiPassword(password, c.success, c.failure);
}

} // namespace korvane
