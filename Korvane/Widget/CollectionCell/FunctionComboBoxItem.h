#pragma once
// One or two rows of a title, a list of entries and a sure button. Choosing an entry sends
// nothing; the sure button sends the row's instruction with the chosen entry's value after
// the connection check, the busy check and the optional question. The row's confirmed
// value is the value the device is known to hold: every refusal, cancel or failure shows
// its row again. The outcome of every send goes to the row's completion (socket thread).

#include "Modules/Settings/Model/SettingRows.h"
#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/ComboBoxView.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

namespace korvane {

class FunctionComboBoxItem : public FunctionConfigItem, public ComboboxDelegate {
    Q_OBJECT
public:
    using BoxCompletion = std::function<void(bool ok, int value)>;

    explicit FunctionComboBoxItem(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    ComboBoxView* boxView1() const { return m_boxView1; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    QLabel* titleLabel2() const { return m_titleLabel2; }
    ComboBoxView* boxView2() const { return m_boxView2; }
    QPushButton* sureBtn2() const { return m_sureBtn2; }

    KVInsCode ins1 = insNone;
    QStringList contents1;
    QList<int> values1;
    std::optional<KVInsCode> ins2;
    QStringList contents2;
    QList<int> values2;
    int value1 = -1;
    int value2 = -1;
    std::optional<QString> ensureInfoKey;
    BoxCompletion boxCompletion1;
    BoxCompletion boxCompletion2;

    // Entries are shown as given. Row 2 is shown only with both ins2 and titleKey2.
    void config(KVInsCode ins1, const QString& titleKey1, const QStringList& contents1,
                const QList<int>& values1, int value1, const QString& sureKey1,
                std::optional<KVInsCode> ins2 = std::nullopt,
                const std::optional<QString>& titleKey2 = std::nullopt, const QStringList& contents2 = {},
                const QList<int>& values2 = {}, int value2 = -1,
                const std::optional<QString>& sureKey2 = std::nullopt);
    // Configures the item from a module's rows with the values of its device's records;
    // confirmed values are written back into those records.
    void apply(settings::FunctionModule module);
    // The module's rows again, with what the records hold now.
    void showDevice() override;

    void sureClicked(QPushButton* sender);
    void sendSelection(bool isFirst);

    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;

private:
    // Shows the row of the confirmed value; a value without a row clears the box.
    void showConfirmed(bool isFirst);

    QLabel* m_titleLabel;
    ComboBoxView* m_boxView1;
    QPushButton* m_sureBtn;
    QLabel* m_titleLabel2;
    ComboBoxView* m_boxView2;
    QPushButton* m_sureBtn2;
    std::optional<settings::FunctionModule> m_module; // the last one applied
};

} // namespace korvane
