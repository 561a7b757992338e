#pragma once
// The device's role in a union, its firmware versions, remaining storage and cloud server.
// Where the device lets the computer change the role, a pop-up sends the choice (82) at
// once; a refused change puts the pop-up back on the role the status holds.

#include "Widget/CollectionCell/FunctionConfigItem.h"

#include <QComboBox>
#include <QLabel>

namespace korvane {

class DeviceInfoItem : public FunctionConfigItem {
    Q_OBJECT
public:
    explicit DeviceInfoItem(QWidget* parent = nullptr);

    QLabel* stateTxt() const { return m_stateTxt; }
    QLabel* stateValue() const { return m_stateValue; }
    QComboBox* masterSlaveBtn() const { return m_masterSlaveBtn; }
    QLabel* corVersionValue() const { return m_corVersionValue; }
    QLabel* underVersionValue() const { return m_underVersionValue; }
    QLabel* fpgaVersionValue() const { return m_fpgaVersionValue; }
    QLabel* sdCapacityValue() const { return m_sdCapacityValue; }
    QLabel* serverValue() const { return m_serverValue; }

    void configInfo();
    void showDevice() override { configInfo(); }
    void changeMasterSlave(int index);

private:
    void showRole(bool isMaster);

    QLabel* m_stateTxt;
    QLabel* m_stateValue;
    QComboBox* m_masterSlaveBtn;
    QLabel* m_corVersionTxt;
    QLabel* m_corVersionValue;
    QLabel* m_underVersionTxt;
    QLabel* m_underVersionValue;
    QLabel* m_fpgaVersionTxt;
    QLabel* m_fpgaVersionValue;
    QLabel* m_sdCapacityTxt;
    QLabel* m_sdCapacityValue;
    QLabel* m_serverTxt;
    QLabel* m_serverValue;
};

} // namespace korvane
