#pragma once
// The Bluetooth devices the display device reported, and a confirm button that asks it to
// connect to the chosen one (no checks, no question). The chosen row is kept by index, so
// two devices of the same name, or devices without a name (shown by their address), are
// told apart.

#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/ComboBoxView.h"

#include <QLabel>
#include <QPushButton>

#include <optional>

namespace korvane {

class DeviceBluetoothItem : public FunctionConfigItem, public ComboboxDelegate {
    Q_OBJECT
public:
    struct Bluetooth {
        QString address;
        std::optional<QString> name;
        bool operator==(const Bluetooth&) const = default;
    };

    explicit DeviceBluetoothItem(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }
    ComboBoxView* comboBox() const { return m_comboBox; }
    QPushButton* sureBtn() const { return m_sureBtn; }
    QList<Bluetooth> dataSource() const { return m_dataSource; }
    // The row the confirm button connects; -1 for none.
    int chosenIndex() const { return m_chosen; }

    // A valid index shows the list with that row chosen; otherwise the item is emptied.
    void config(const QList<Bluetooth>& list, int index = 0);
    void sureClicked();

    // The shown text of an entry: its name, or its address when it has none.
    static QString rowText(const Bluetooth& entry);

    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;
    void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value) override;

private:
    QLabel* m_titleLabel;
    ComboBoxView* m_comboBox;
    QPushButton* m_sureBtn;
    QList<Bluetooth> m_dataSource;
    int m_chosen = -1;
};

} // namespace korvane
