/*
 * Builds one row for each entry of settings::switchRows() and keeps its toggle in step with the
 * device status. m_rows is filled in table order, so one index addresses both a row's widgets and
 * its table entry; refresh() and switchChanged() rely on that. A click leads from the toggle to
 * its index, then through SettingSend::run to sendValue, whose callbacks update the record or flip
 * the toggle back.
 */
#include "Widget/CollectionCell/FunctionSwitchItem.h"

#include "Modules/Settings/Model/SettingRows.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvane {

namespace {
constexpr int kRowHeight = 60;
}

FunctionSwitchItem::FunctionSwitchItem(QWidget* parent) : FunctionConfigItem(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(0);
    for (const settings::SwitchRow& r : settings::switchRows()) {
        Row row;
        row.view = new QWidget(this);
        row.view->setObjectName(r.name + QStringLiteral("View"));
        row.view->setFixedHeight(kRowHeight);
        row.text = makeLabel(std::nullopt, globalTextColor());
        row.text->setObjectName(r.name + QStringLiteral("Txt"));
        am::setInternationalKey(row.text, r.titleKey);
        row.toggle = new OnOffSwitch;
        row.toggle->setObjectName(r.name + QStringLiteral("Switch"));
        auto* rowLayout = new QHBoxLayout(row.view);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(row.text, 1);
        rowLayout->addWidget(row.toggle);
        layout->addWidget(row.view);
        // `row` ends with this pass of the loop, so the lambda captures the widget pointer itself.
        OnOffSwitch* toggle = row.toggle;
        connect(toggle, &OnOffSwitch::clicked, this, [this, toggle] { switchChanged(toggle); });
        m_rows << row;
    }
    layout->addStretch();
}

void FunctionSwitchItem::refresh()
{
    const QList<settings::SwitchRow>& rows = settings::switchRows();
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    // A hidden view takes no space in the layout, so the rows below it move up.
    for (int i = 0; i < rows.size(); ++i)
        m_rows[i].view->setVisible(connectManager()->deviceForSocket(socket.get(), rows.at(i).capability));
    const KVDeviceStatus now = status();
    // isOn is a pointer to a member function, called here on one status copy so that the rows
    // agree with each other. Hidden rows are set too.
    for (int i = 0; i < rows.size(); ++i)
        m_rows[i].toggle->setChecked((now.*rows.at(i).isOn)());
}

void FunctionSwitchItem::switchChanged(OnOffSwitch* sender)
{
    const QList<settings::SwitchRow>& rows = settings::switchRows();
    int index = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).toggle == sender) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const settings::SwitchRow row = rows.at(index);
    // The toggle has already changed when this runs: a click on an off switch gives on = true,
    // sends onValue, and putBack would set false.
    const bool on = sender->isChecked();
    const QPointer<OnOffSwitch> toggle(sender);
    auto putBack = [toggle, on] {
        if (toggle)
            toggle->setChecked(!on);
    };
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    const std::shared_ptr<KVDevice> record = currentDevice();
    const auto outcome = SettingSend::run(
        socket, asking(), QString(),
        [&] {
            // The outer lambda refers to locals of this function, so it must run before
            // SettingSend::run returns. The inner callbacks capture copies because the answer can
            // come later.
            SettingSend::sendValue(
                socket, row.ins, on ? row.onValue : row.offValue, owner(),
                [record, row, on] {
                    if (record)
                        record->updateStatus([&](KVDeviceStatus& s) { (s.*row.setOn)(on); });
                },
                [putBack](bool ok, int) {
                    if (!ok)
                        putBack();
                });
        },
        {}, this);
    // Nothing was sent, so no answer will restore the toggle; after `sent` that is left to the
    // callback above.
    if (outcome != SettingSend::Outcome::sent)
        putBack();
}

} // namespace korvane
