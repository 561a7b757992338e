/*
 * Fills a two-column grid from one copy of the device status and sends a role change when the user
 * picks one. configInfo() reads the status and the function bits, decides whether the role is
 * hidden, plain text or a pop-up, and writes the other values. A pick goes through
 * changeMasterSlave() to SettingSend, which gets one callback to store the role in the device
 * record and one to handle a failure. Both the pop-up and the sent value rely on index 0 being
 * master and 1 being slave.
 */
#include "Widget/CollectionCell/DeviceInfoItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace korvane {

namespace {

// The leading colon belongs to the value, because the title labels carry only the translated text:
// pair(3, 12) gives ":3.12".
QString pair(qint64 a, qint64 b)
{
    return QStringLiteral(":%1.%2").arg(a).arg(b);
}

} // namespace

DeviceInfoItem::DeviceInfoItem(QWidget* parent)
    : FunctionConfigItem(parent), m_stateTxt(itemLabel("stateTxt", "kl_now_status")),
      m_stateValue(itemLabel("stateValue")), m_masterSlaveBtn(new QComboBox),
      m_corVersionTxt(itemLabel("corVersionTxt", "kl_version_c")),
      m_corVersionValue(itemLabel("corVersionValue")),
      m_underVersionTxt(itemLabel("underVersionTxt", "kl_version_b")),
      m_underVersionValue(itemLabel("underVersionValue")),
      m_fpgaVersionTxt(itemLabel("fpgaVersionTxt", "kl_version_f")),
      m_fpgaVersionValue(itemLabel("fpgaVersionValue")),
      m_sdCapacityTxt(itemLabel("sdCapacityTxt", "kl_sd_remain")),
      m_sdCapacityValue(itemLabel("sdCapacityValue")), m_serverTxt(itemLabel("serverTxt", "kl_server_conn")),
      m_serverValue(itemLabel("serverValue"))
{
    m_masterSlaveBtn->setObjectName(QStringLiteral("masterSlaveBtn"));
    // The order of these two entries is the value sent to the device, so master has to stay at 0
    // and slave at 1.
    m_masterSlaveBtn->addItem(am::localized(QStringLiteral("kl_master")));
    m_masterSlaveBtn->addItem(am::localized(QStringLiteral("kl_slave")));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(0);
    auto* role = new QHBoxLayout;
    role->setContentsMargins(0, 0, 0, 0);
    role->addWidget(m_stateValue);
    role->addWidget(m_masterSlaveBtn);
    role->addStretch();
    grid->addWidget(m_stateTxt, 0, 0);
    grid->addLayout(role, 0, 1);
    const QList<QPair<QLabel*, QLabel*>> rows{{m_corVersionTxt, m_corVersionValue},
                                              {m_underVersionTxt, m_underVersionValue},
                                              {m_fpgaVersionTxt, m_fpgaVersionValue},
                                              {m_sdCapacityTxt, m_sdCapacityValue},
                                              {m_serverTxt, m_serverValue}};
    // Row 0 is taken by the role, so the pairs start at grid row 1: i = 0 puts the core version in
    // row 1, i = 4 the server in row 5.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows.at(i).first, i + 1, 0);
        grid->addWidget(rows.at(i).second, i + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    // activated is emitted for a choice by the user, not for setCurrentIndex(), so showing a role
    // from the status sends nothing back to the device.
    connect(m_masterSlaveBtn, &QComboBox::activated, this, [this](int index) { changeMasterSlave(index); });
}

void DeviceInfoItem::showRole(bool isMaster)
{
    // Keeps currentIndexChanged quiet too while the pop-up merely follows the status.
    const QSignalBlocker block(m_masterSlaveBtn);
    m_masterSlaveBtn->setCurrentIndex(isMaster ? 0 : 1);
}

void DeviceInfoItem::configInfo()
{
    // All fields below come from this one copy, so they describe the same moment; it has to
    // outlive v, which may refer into it.
    const KVDeviceStatus now = status();
    const KVDeviceVersion& v = now.version();
    const quint64 functions = now.functionSet();
    const bool hasRole = functions & KVDeviceStatus::FunctionMaster;
    const bool canChange = functions & KVDeviceStatus::FunctionDeviceInformation;
    m_stateTxt->setVisible(hasRole);
    m_stateValue->setVisible(hasRole);
    m_masterSlaveBtn->setVisible(hasRole && canChange);
    // With the pop-up visible the label shrinks to the colon in front of it; without the right to
    // change, the label holds the colon and the role name. Without a role both are hidden and
    // their content is left alone.
    if (hasRole && canChange) {
        m_stateValue->setText(QStringLiteral(":"));
        showRole(now.isMaster());
    } else if (hasRole) {
        m_stateValue->setText(QLatin1Char(':') + am::localized(now.isMaster() ? QStringLiteral("kl_master")
                                                                              : QStringLiteral("kl_slave")));
    }
    m_corVersionValue->setText(pair(v.coreVersion0(), v.coreVersion1()));
    m_underVersionValue->setText(pair(v.baseVersion0(), v.baseVersion1()));
    m_fpgaVersionValue->setText(pair(v.fpgaVersion0(), v.fpgaVersion1()));
    m_sdCapacityValue->setText(QLatin1Char(':') + now.storage());
    m_serverValue->setText(QLatin1Char(':') + now.serverDomain());
}

void DeviceInfoItem::changeMasterSlave(int index)
{
    const bool master = index == 0;
    // The callback holds its own shared pointer, so the answer is stored in the device the choice
    // was made for, even if the item has moved to another one by then.
    const std::shared_ptr<KVDevice> record = currentDevice();
    const QPointer<DeviceInfoItem> self(this);
    SettingSend::sendValue(
        insSocket(), insSetMasterSlave, qint16(index), owner(),
        [record, master] {
            // The role sent, not whatever the pop-up shows when the answer comes.
            if (record)
                record->updateStatus([&](KVDeviceStatus& s) { s.setIsMaster(master); });
        },
        [self](bool ok, int) {
            // The role is read again when the failure arrives, so the pop-up shows what the status
            // holds then, not what it showed before the click.
            if (!ok)
                self->showRole(self->status().isMaster());
        });
}

} // namespace korvane
