#pragma once
// The 4G device's 4G link (68) and Wi-Fi hotspot (67), the hotspot's name and a new hotspot
// password of exactly 8 digits. Closing 4G is refused while the device reports a hotspot
// state other than 2. A switch is disabled from its send to the answer; a cancelled,
// refused or failed change flips it back.

#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/CollectionCell/OnOffSwitch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvane {

class HotSpotItem : public FunctionConfigItem {
    Q_OBJECT
public:
    explicit HotSpotItem(QWidget* parent = nullptr);

    OnOffSwitch* switch4G() const { return m_switch4G; }
    OnOffSwitch* switchHotSpot() const { return m_switchHotSpot; }
    QLabel* hotspotTitle() const { return m_hotspotTitle; }
    QLabel* hotspotNameLabel() const { return m_hotspotNameLabel; }
    QLineEdit* passwordTF() const { return m_passwordTF; }
    QPushButton* modifyBtn() const { return m_modifyBtn; }

    void configHotSpot();
    // The two switches as the record holds them.
    void showDevice() override;
    void change4G(OnOffSwitch* sender);
    void changeHotSpot(OnOffSwitch* sender);
    void send4G(OnOffSwitch* sender);
    void sendHotSpot(OnOffSwitch* sender);
    void changePassword();
    // Exactly 8 ASCII digits: no sign, no space.
    static bool isPureInt(const QString& text);

private:
    void sendSwitch(OnOffSwitch* sender, KVInsCode code);

    OnOffSwitch* m_switch4G;
    OnOffSwitch* m_switchHotSpot;
    QLabel* m_hotspotTitle;
    QLabel* m_hotspotNameLabel;
    QLabel* m_hotspotNameTitle;
    QLabel* m_hotspotPasswordTitle;
    QLineEdit* m_passwordTF;
    QPushButton* m_modifyBtn;
    QLabel* m_4GTitle;
    QLabel* m_hotspotSwitchTitle;
};

} // namespace korvane
