#pragma once
// Auto start, breath lamp, remote control and emergency stop: one row each, shown only
// when the device has the row's capability. A click sends the row's instruction with the
// new state; a confirmed state is written into the status record; a refused or failed one
// puts the switch back.

#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/CollectionCell/OnOffSwitch.h"

#include <QLabel>

namespace korvane {

class FunctionSwitchItem : public FunctionConfigItem {
    Q_OBJECT
public:
    explicit FunctionSwitchItem(QWidget* parent = nullptr);

    // Rows in table order: auto start ("power"), breath lamp, remote control, emergency stop.
    QWidget* rowView(int row) const { return m_rows.value(row).view; }
    QLabel* rowText(int row) const { return m_rows.value(row).text; }
    OnOffSwitch* rowSwitch(int row) const { return m_rows.value(row).toggle; }

    void refresh();
    void showDevice() override { refresh(); }
    void switchChanged(OnOffSwitch* sender);

private:
    struct Row {
        QWidget* view = nullptr;
        QLabel* text = nullptr;
        OnOffSwitch* toggle = nullptr;
    };
    QList<Row> m_rows;
};

} // namespace korvane
