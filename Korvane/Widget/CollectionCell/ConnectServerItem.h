#pragma once
// Moves a device that is reached on its own access point onto a Wi-Fi network: the
// operator picks a network of the computer's last scan, types (or gets filled in) its
// password, picks the cloud server where the device offers the choice, and starts. After
// a question the server choice (49) goes first, then the join request; a joined device is
// remembered with its network, switched to network mode (12) and its connection closed.
// The computer's own Wi-Fi is not touched.

#include "Widget/CollectionCell/FunctionConfigItem.h"
#include "Widget/ComboBoxView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvane {

class ConnectServerItem : public FunctionConfigItem, public ComboboxDelegate {
    Q_OBJECT
public:
    explicit ConnectServerItem(QWidget* parent = nullptr);

    QLabel* serverTxt() const { return m_serverTxt; }
    ComboBoxView* serverBox() const { return m_serverBox; }
    QLabel* wifiTxt() const { return m_wifiTxt; }
    ComboBoxView* wifiBox() const { return m_wifiBox; }
    QLabel* pwdTxt() const { return m_pwdTxt; }
    QWidget* pwdBG() const { return m_pwdBG; }
    QLineEdit* pwdInput() const { return m_pwdInput; }
    QPushButton* connectBtn() const { return m_connectBtn; }

    // Whether the device lets the operator choose its cloud server (read afresh).
    bool allowsServerChoice() const;

    // Shows the device's server choice; on another device's page than before, the password
    // field holds the chosen network's remembered password or nothing.
    void configServer();
    void showDevice() override { configServer(); }
    void startConnect();
    void switchToStation(const QString& wifiName, const QString& pwd);

    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;
    void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value) override;

private:
    void updateConnectButton();
    // Puts the remembered password of the network into the field, now or once known.
    void fillRememberedPassword(const QString& network);

    QLabel* m_serverTxt;
    ComboBoxView* m_serverBox;
    QLabel* m_wifiTxt;
    ComboBoxView* m_wifiBox;
    QLabel* m_pwdTxt;
    QWidget* m_pwdBG;
    QLineEdit* m_pwdInput;
    QPushButton* m_connectBtn;
    // The device (its Wi-Fi name) the password field was filled or typed for.
    QString m_passwordOwner;
};

} // namespace korvane
