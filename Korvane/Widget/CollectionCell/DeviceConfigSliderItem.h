#pragma once
// One or two rows of a title, a slider, the value field and a stepper, each row bound to
// an instruction, a range and a value transform. A slider sends when it is released (or
// stepped by the keyboard), a stepper on every click, when the socket is connected and
// idle; the field shows the last value the device confirmed (unclamped), and every refused
// or failed change puts the moved control back to it.

#include "Modules/Settings/Model/SettingRows.h"
#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/CollectionCell/Stepper.h"

#include <QLabel>
#include <QSlider>

#include <functional>
#include <optional>

namespace korvane {

class DeviceConfigSliderItem : public FunctionConfigItem {
    Q_OBJECT
public:
    using Transfer = std::function<int(int)>;

    explicit DeviceConfigSliderItem(QWidget* parent = nullptr);

    QLabel* title1() const { return m_rows[0].title; }
    QSlider* slider1() const { return m_rows[0].slider; }
    QLabel* value1() const { return m_rows[0].field; }
    Stepper* stepper1() const { return m_rows[0].stepper; }
    QLabel* title2() const { return m_rows[1].title; }
    QSlider* slider2() const { return m_rows[1].slider; }
    QLabel* value2() const { return m_rows[1].field; }
    Stepper* stepper2() const { return m_rows[1].stepper; }

    Transfer valueTransfferBlock1 = [](int v) { return v; };
    Transfer valueTransfferBlock2 = [](int v) { return v; };
    KVInsCode ins1 = insNone;
    std::optional<KVInsCode> ins2;
    // Told every confirmed change on the socket's thread: (row 1, shown value).
    std::function<void(bool isRow1, int value)> successCompletion;
    std::optional<QString> successInfo1;
    std::optional<QString> failInfo1;
    std::optional<QString> successInfo2;
    std::optional<QString> failInfo2;

    struct RowConfig {
        KVInsCode ins = insNone;
        QString titleKey;
        int value = 0;
        int min = 0;
        int max = 0;
        bool showStepper = true;
        Transfer transfer;
    };
    // Row 2 is shown only when given.
    void config(const RowConfig& row1, const std::optional<RowConfig>& row2 = std::nullopt);
    // From a module's rows with the values of the device's records; confirmed values are
    // written back into those records.
    void apply(settings::FunctionModule module);
    // The module's rows again, with what the records hold now.
    void showDevice() override;

    // The confirmed value of a row (what its field shows).
    int confirmedValue(bool isRow1) const { return m_rows[isRow1 ? 0 : 1].confirmed; }

    void valueDidChange(QWidget* sender, int value);

private:
    struct Row {
        QLabel* title = nullptr;
        QSlider* slider = nullptr;
        QLabel* field = nullptr;
        Stepper* stepper = nullptr;
        int confirmed = 0;
    };
    void configRow(Row& row, const RowConfig& config);
    void showConfirmed(Row& row, int value, QWidget* except);
    static void putBack(QWidget* control, int value);

    Row m_rows[2];
    std::optional<settings::FunctionModule> m_module; // the last one applied
};

} // namespace korvane
