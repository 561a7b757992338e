/*
 * Fills a combo box from a list of Bluetooth entries and sends the address of the chosen one when
 * the button is pressed. config() sets the list and the choice together, the box gets its rows
 * through contentForCombleBox() and reports a new choice through comboBox(), and sureClicked()
 * uses the index these two methods keep.
 */
#include "Widget/CollectionCell/DeviceBluetoothItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvane {

DeviceBluetoothItem::DeviceBluetoothItem(QWidget* parent)
    : FunctionConfigItem(parent), m_titleLabel(makeLabel(std::nullopt, globalTextColor())),
      m_comboBox(new ComboBoxView), m_sureBtn(new KVButton)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    am::setInternationalKey(m_titleLabel, QStringLiteral("kl_conn_bluetooth"));
    am::setInternationalKey(m_sureBtn, QStringLiteral("kl_confirm"));
    m_comboBox->setDelegate(this);
    m_comboBox->setShowFull(true);
    m_comboBox->setFixedHeight(30);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->addWidget(m_titleLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(m_comboBox, 1);
    row->addWidget(m_sureBtn);
    layout->addLayout(row);
    connect(m_sureBtn, &QPushButton::clicked, this, [this] { sureClicked(); });
}

QString DeviceBluetoothItem::rowText(const Bluetooth& entry)
{
    return entry.name && !entry.name->isEmpty() ? *entry.name : entry.address;
}

// With three entries, index 2 is accepted and 3 empties the item. An empty list empties it too,
// since even the default index 0 is then out of range.
void DeviceBluetoothItem::config(const QList<Bluetooth>& list, int index)
{
    if (index >= 0 && index < list.size()) {
        // The list is stored before the box selects a row, because contentForCombleBox() builds
        // the rows from it.
        m_dataSource = list;
        m_chosen = index;
        m_comboBox->setStringOfIndex(index);
    } else {
        m_dataSource.clear();
        m_chosen = -1;
        m_comboBox->setSelectString(std::nullopt);
        m_comboBox->setContentArray(QStringList());
        m_comboBox->clearSelectedValue();
    }
}

std::optional<QStringList> DeviceBluetoothItem::contentForCombleBox(ComboBoxView*)
{
    QStringList rows;
    for (const Bluetooth& entry : std::as_const(m_dataSource))
        rows << rowText(entry);
    return rows;
}

// The index refers to m_dataSource, whose order the rows keep; one outside it leaves the former
// choice in place.
void DeviceBluetoothItem::comboBox(ComboBoxView*, qint64 didSelectIndex, const QString&)
{
    if (didSelectIndex >= 0 && didSelectIndex < m_dataSource.size())
        m_chosen = int(didSelectIndex);
}

void DeviceBluetoothItem::sureClicked()
{
    // Without a chosen entry (-1) nothing is sent and no message appears.
    if (m_chosen < 0 || m_chosen >= m_dataSource.size())
        return;
    const SettingSend::Completions c = SettingSend::completions(owner(), {}, [](bool ok, int code) {
        if (code != SettingSend::kAnsweredLate)
            inform(ok ? QStringLiteral("kl_set_success") : QStringLiteral("kl_set_fail"));
    });
    const ForValues forValues(this);
    insSocket()->connectBluetoothAddress(m_dataSource.at(m_chosen).address, c.success, c.failure);
}

} // namespace korvane
