/*
 * Shows one or two numeric settings as a slider with a label and a stepper, and sends a changed
 * value to the device. apply() turns a module into row settings and hands them to config(), which
 * fills the controls and keeps the codes and conversions that valueDidChange() needs later. A
 * change counts as confirmed once the device accepts it; then the label and the other control
 * follow, while a failure puts the moved control back to the last confirmed value. A slider is set
 * from code with its signals blocked, since valueChanged would start another send.
 */
#include "Widget/CollectionCell/DeviceConfigSliderItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>
#include <QSignalBlocker>

namespace korvane {

DeviceConfigSliderItem::DeviceConfigSliderItem(QWidget* parent) : FunctionConfigItem(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        Row& row = m_rows[i];
        row.title = makeLabel(std::nullopt, globalTextColor());
        row.title->setObjectName(QStringLiteral("title") + n);
        row.slider = new QSlider(Qt::Horizontal);
        row.slider->setObjectName(QStringLiteral("slider") + n);
        // One send per release (or keyboard step), never one per pixel of a drag.
        row.slider->setTracking(false);
        row.field = makeLabel(QStringLiteral("0"), globalTextColor());
        row.field->setObjectName(QStringLiteral("value") + n);
        row.field->setMinimumWidth(40);
        row.field->setAlignment(Qt::AlignCenter);
        row.stepper = new Stepper;
        row.stepper->setObjectName(QStringLiteral("stepper") + n);
        grid->addWidget(row.title, i * 2, 0, 1, 3);
        grid->addWidget(row.slider, i * 2 + 1, 0);
        grid->addWidget(row.field, i * 2 + 1, 1);
        grid->addWidget(row.stepper, i * 2 + 1, 2);
        QSlider* slider = row.slider;
        Stepper* stepper = row.stepper;
        connect(slider, &QSlider::valueChanged, this, [this, slider](int v) { valueDidChange(slider, v); });
        connect(stepper, &Stepper::valueChanged, this,
                [this, stepper](int v) { valueDidChange(stepper, v); });
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(4, 1);
}

void DeviceConfigSliderItem::putBack(QWidget* control, int value)
{
    if (auto* slider = qobject_cast<QSlider*>(control)) {
        const QSignalBlocker block(slider);
        slider->setValue(value);
    } else if (auto* stepper = qobject_cast<Stepper*>(control)) {
        stepper->setValue(value);
    }
}

void DeviceConfigSliderItem::configRow(Row& row, const RowConfig& config)
{
    {
        // The range belongs inside the block too: a slider at 80 that gets the range 0 to 50 moves
        // to 50 and would report that as a change.
        const QSignalBlocker block(row.slider);
        row.slider->setRange(config.min, config.max);
        row.slider->setValue(config.value);
    }
    am::setInternationalKey(row.title, config.titleKey);
    row.confirmed = config.value;
    row.field->setText(QString::number(config.value));
    row.stepper->setRange(config.min, config.max);
    row.stepper->setValue(config.value);
    row.stepper->setVisible(config.showStepper);
}

void DeviceConfigSliderItem::config(const RowConfig& row1, const std::optional<RowConfig>& row2)
{
    ins1 = row1.ins;
    configRow(m_rows[0], row1);
    valueTransfferBlock1 = row1.transfer ? row1.transfer : Transfer([](int v) { return v; });
    Row& second = m_rows[1];
    if (row2) {
        ins2 = row2->ins;
        configRow(second, *row2);
        valueTransfferBlock2 = row2->transfer ? row2->transfer : Transfer([](int v) { return v; });
    }
    for (QWidget* w : {static_cast<QWidget*>(second.title), static_cast<QWidget*>(second.slider),
                       static_cast<QWidget*>(second.field)})
        w->setVisible(row2.has_value());
    // The second stepper is left out of the loop because configRow() has already set it from
    // showStepper; it may be hidden here but not shown.
    if (!row2)
        second.stepper->setVisible(false);
}

void DeviceConfigSliderItem::showDevice()
{
    if (m_module)
        apply(*m_module);
}

void DeviceConfigSliderItem::apply(settings::FunctionModule module)
{
    // Kept before the test below so that showDevice() can apply the same module again for another
    // device.
    m_module = module;
    const std::optional<settings::SliderModule> rows = settings::sliderModule(module);
    if (!rows)
        return;
    const KVDeviceStatus now = status();
    const KVDeviceMask masks = mask();
    auto rowConfig = [&](const settings::ValueRow& r) {
        RowConfig c;
        c.ins = r.ins;
        c.titleKey = r.titleKey;
        c.value = r.current(now, masks);
        c.min = r.min;
        c.max = r.max;
        c.transfer = [r](int shown) { return int(r.sent(shown)); };
        return c;
    };
    config(rowConfig(rows->row1),
           rows->row2 ? std::optional<RowConfig>(rowConfig(*rows->row2)) : std::nullopt);
    const std::shared_ptr<KVDevice> record = currentDevice();
    const settings::ValueRow first = rows->row1;
    const std::optional<settings::ValueRow> second = rows->row2;
    // The record is bound here, so an answer is written to the device that was current when the
    // rows were filled, even if another is current by then.
    successCompletion = [record, first, second](bool isRow1, int value) {
        if (!record)
            return;
        if (isRow1)
            first.writeBack(*record, value);
        else if (second)
            second->writeBack(*record, value);
    };
    auto key = [](const QString& k) { return k.isEmpty() ? std::nullopt : std::optional<QString>(k); };
    successInfo1 = key(rows->successKey1);
    failInfo1 = key(rows->failKey1);
    // The second row gets no messages from a module; clearing them keeps texts of an earlier setup
    // from appearing.
    successInfo2.reset();
    failInfo2.reset();
}

// The excepted control is the one the operator moved, which already stands at the value. If the
// slider went to 30, the label and the stepper are set to 30; with null both controls are set.
void DeviceConfigSliderItem::showConfirmed(Row& row, int value, QWidget* except)
{
    row.confirmed = value;
    row.field->setText(QString::number(value));
    if (except != row.slider)
        putBack(row.slider, value);
    if (except != row.stepper)
        putBack(row.stepper, value);
}

void DeviceConfigSliderItem::valueDidChange(QWidget* sender, int value)
{
    const bool isRow1 = sender == m_rows[0].slider || sender == m_rows[0].stepper;
    Row& row = m_rows[isRow1 ? 0 : 1];
    const std::optional<KVInsCode> code = isRow1 ? std::optional<KVInsCode>(ins1) : ins2;
    const Transfer transfer = isRow1 ? valueTransfferBlock1 : valueTransfferBlock2;
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    const QPointer<QWidget> control(sender);
    const QPointer<DeviceConfigSliderItem> self(this);
    // The sending step captures locals by reference, so it must run before this function returns;
    // the completions answer later and therefore capture copies.
    const auto outcome = SettingSend::run(
        socket, asking(), QString(),
        [&] {
            if (!code)
                return;
            // Copied so that an apply() during the request does not redirect the answer to another
            // device's record.
            const auto completion = successCompletion;
            const SettingSend::Completions c = SettingSend::completions(
                owner(),
                [completion, isRow1, value](const KVResult&) {
                    if (completion)
                        completion(isRow1, value);
                },
                [self, control, isRow1, value](bool ok, int code) {
                    Row& r = self->m_rows[isRow1 ? 0 : 1];
                    if (ok) {
                        self->showConfirmed(r, value, control);
                    } else if (control) {
                        // With 20 confirmed, a slider moved to 60 and the send refused, the slider
                        // returns to 20; the label has shown 20 throughout.
                        putBack(control, r.confirmed);
                    }
                    if (code == SettingSend::kAnsweredLate)
                        return;
                    const std::optional<QString> key = ok ? (isRow1 ? self->successInfo1 : self->successInfo2)
                                                          : (isRow1 ? self->failInfo1 : self->failInfo2);
                    if (key && self->infoDisplayer())
                        self->infoDisplayer()->showInfo(InfoKey{*key});
                });
            // The conversion touches the sent number alone; confirmation and write-back use the
            // shown value.
            socket->sendInsWithType(*code, qint16(transfer ? transfer(value) : value), c.success, c.failure);
        },
        {}, this);
    // Leaves before row is read below, because it refers into this item.
    if (outcome == SettingSend::Outcome::gone)
        return;
    if (outcome != SettingSend::Outcome::sent && control)
        putBack(control, row.confirmed);
}

} // namespace korvane
