/*
 * Keeps entries, values and the confirmed value of each row side by side and sends the value at
 * the chosen index. apply() looks up a module's rows, hands them to config() and builds the
 * completions that write confirmed values to the record. A click then runs from sureClicked()
 * through SettingSend::run() to sendSelection(), and showConfirmed() brings the box back to the
 * confirmed value whenever the change does not go through. The index in contents1 must match the
 * index in values1, and likewise for row 2.
 */
#include "Widget/CollectionCell/FunctionComboBoxItem.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QGridLayout>

namespace korvane {

FunctionComboBoxItem::FunctionComboBoxItem(QWidget* parent)
    : FunctionConfigItem(parent), m_titleLabel(makeLabel(std::nullopt, globalTextColor())),
      m_boxView1(new ComboBoxView), m_sureBtn(new KVButton),
      m_titleLabel2(makeLabel(std::nullopt, globalTextColor())), m_boxView2(new ComboBoxView),
      m_sureBtn2(new KVButton)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_boxView1->setObjectName(QStringLiteral("boxView1"));
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_titleLabel2->setObjectName(QStringLiteral("titleLabel2"));
    m_boxView2->setObjectName(QStringLiteral("boxView2"));
    m_sureBtn2->setObjectName(QStringLiteral("sureBtn2"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 14, 20, 14);
    int row = 0;
    // Each pass uses two grid rows, the title above the box and its button: rows 0 and 1, then 2
    // and 3. Row 4 is left to take the spare height.
    for (auto [title, box, sure] : {std::tuple{m_titleLabel, m_boxView1, m_sureBtn},
                                    std::tuple{m_titleLabel2, m_boxView2, m_sureBtn2}}) {
        // The box asks this item for its entries through contentForCombleBox().
        box->setDelegate(this);
        box->setShowFull(true);
        box->setFixedHeight(30);
        grid->addWidget(title, row, 0, 1, 2);
        grid->addWidget(box, row + 1, 0);
        grid->addWidget(sure, row + 1, 1);
        // A plain copy, because a lambda cannot capture a structured binding before C++20. The
        // pointer tells sureClicked() which row was meant.
        QPushButton* button = sure;
        connect(sure, &QPushButton::clicked, this, [this, button] { sureClicked(button); });
        row += 2;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(row, 1);
}

void FunctionComboBoxItem::config(KVInsCode ins1, const QString& titleKey1, const QStringList& contents1,
                                  const QList<int>& values1, int value1, const QString& sureKey1,
                                  std::optional<KVInsCode> ins2, const std::optional<QString>& titleKey2,
                                  const QStringList& contents2, const QList<int>& values2, int value2,
                                  const std::optional<QString>& sureKey2)
{
    this->ins1 = ins1;
    am::setInternationalKey(m_titleLabel, titleKey1);
    this->contents1 = contents1;
    this->values1 = values1;
    am::setInternationalKey(m_sureBtn, sureKey1);
    this->value1 = value1;
    // showConfirmed() looks up value1 in values1, and the box draws its entries from contents1, so
    // all three are set before this call.
    showConfirmed(true);
    // Without both, row 2 is only hidden and its fields keep what an earlier configuration put
    // there.
    const bool twoRows = ins2 && titleKey2;
    if (twoRows) {
        this->ins2 = ins2;
        this->contents2 = contents2;
        this->values2 = values2;
        this->value2 = value2;
        showConfirmed(false);
        am::setInternationalKey(m_sureBtn2, sureKey2.value_or(QString()));
        am::setInternationalKey(m_titleLabel2, *titleKey2);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_titleLabel2), static_cast<QWidget*>(m_boxView2),
                       static_cast<QWidget*>(m_sureBtn2)})
        w->setVisible(twoRows);
}

// Does nothing until apply() has been called once; an item set up through config() alone has no
// module to read again.
void FunctionComboBoxItem::showDevice()
{
    if (m_module)
        apply(*m_module);
}

void FunctionComboBoxItem::apply(settings::FunctionModule module)
{
    // Stored before the lookup, so showDevice() tries the module again later even if it has no
    // rows for the current function set.
    m_module = module;
    const KVDeviceStatus now = status();
    const KVDeviceMask masks = mask();
    const std::optional<settings::ComboModule> rows = settings::comboModule(module, now.functionSet());
    if (!rows)
        return;
    // Entries are either finished texts or translation keys; keys are translated here because
    // config() takes texts as they are.
    auto texts = [](const settings::ComboRow& r) {
        if (!r.entriesAreKeys)
            return r.entries;
        QStringList out;
        for (const QString& key : r.entries)
            out << am::localized(key);
        return out;
    };
    const settings::ComboRow& r1 = rows->row1;
    if (rows->row2) {
        const settings::ComboRow& r2 = *rows->row2;
        config(r1.value.ins, r1.value.titleKey, texts(r1), r1.values, r1.value.current(now, masks),
               r1.sureKey, r2.value.ins, r2.value.titleKey, texts(r2), r2.values,
               r2.value.current(now, masks), r2.sureKey);
    } else {
        config(r1.value.ins, r1.value.titleKey, texts(r1), r1.values, r1.value.current(now, masks),
               r1.sureKey);
    }
    ensureInfoKey = rows->confirmKey.isEmpty() ? std::nullopt : std::optional<QString>(rows->confirmKey);
    const std::shared_ptr<KVDevice> record = currentDevice();
    const bool reports = rows->reportsResult;
    // The record and the row are captured by value, as the completion may run long after rows has
    // gone. The result goes through informLater() because the caller may be on the socket's
    // thread, where no dialog may open.
    auto completion = [record, reports](const settings::ValueRow& row) -> BoxCompletion {
        return [record, reports, row](bool ok, int value) {
            if (ok && record)
                row.writeBack(*record, value);
            if (reports)
                informLater(ok ? QStringLiteral("kl_set_success") : QStringLiteral("kl_set_fail"));
        };
    };
    boxCompletion1 = completion(r1.value);
    boxCompletion2 = rows->row2 ? completion(rows->row2->value) : BoxCompletion();
}

// Looks up the value, not an index: with values 0, 5, 10 a confirmed 5 selects row 1, while 7 is
// not found and clears the box. If a value occurs twice, the first row is shown.
void FunctionComboBoxItem::showConfirmed(bool isFirst)
{
    ComboBoxView* box = isFirst ? m_boxView1 : m_boxView2;
    const int row = (isFirst ? values1 : values2).indexOf(isFirst ? value1 : value2);
    if (row >= 0) {
        box->setStringOfIndex(row);
    } else {
        box->setSelectString(std::nullopt);
        box->clearSelectedValue();
    }
}

std::optional<QStringList> FunctionComboBoxItem::contentForCombleBox(ComboBoxView* box)
{
    return box == m_boxView1 ? contents1 : contents2;
}

void FunctionComboBoxItem::sureClicked(QPushButton* sender)
{
    const bool isFirst = sender == m_sureBtn;
    const auto outcome = SettingSend::run(
        insSocket(), asking(), ensureInfoKey.value_or(QString()), [this, isFirst] { sendSelection(isFirst); },
        {}, this);
    // The questions asked in run() can outlast the item, so after this outcome no member may be
    // touched.
    if (outcome == SettingSend::Outcome::gone)
        return;
    // After sending, the box keeps the chosen entry until the answer settles it.
    if (outcome != SettingSend::Outcome::sent)
        showConfirmed(isFirst);
}

void FunctionComboBoxItem::sendSelection(bool isFirst)
{
    ComboBoxView* box = isFirst ? m_boxView1 : m_boxView2;
    const QList<int>& values = isFirst ? values1 : values2;
    const qint64 index = box->selectedIndex();
    // No choice, or an entry without a value of its own, sends nothing.
    if (index < 0 || index >= values.size())
        return;
    const std::optional<KVInsCode> code = isFirst ? std::optional<KVInsCode>(ins1) : ins2;
    if (!code)
        return;
    const int value = values.at(index);
    // Both numbers and the completion are copied now, so configuring the item again before the
    // answer does not change what is reported.
    const int confirmed = isFirst ? value1 : value2;
    const BoxCompletion completion = isFirst ? boxCompletion1 : boxCompletion2;
    const QPointer<FunctionComboBoxItem> self(this);
    // Success and failure reach the completion by separate ways. With values 0, 5, 10, a confirmed
    // 5 and index 2 chosen, success reports (true, 10), and failure reports (false, 5), the value
    // still in force.
    const SettingSend::Completions c = SettingSend::completions(
        owner(),
        [completion, value](const KVResult&) {
            if (completion)
                completion(true, value);
        },
        [self, isFirst, value, completion, confirmed](bool ok, int code) {
            // Must come before showConfirmed(), which would otherwise put the box back to the old
            // row after a success.
            if (ok)
                (isFirst ? self->value1 : self->value2) = value;
            self->showConfirmed(isFirst);
            if (!ok && code != SettingSend::kAnsweredLate && completion)
                completion(false, confirmed);
        });
    insSocket()->sendInsWithType(*code, qint16(value), c.success, c.failure);
}

} // namespace korvane
