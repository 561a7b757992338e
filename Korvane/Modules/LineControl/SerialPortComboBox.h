#pragma once
// The port pop-up of line control. It lists the serial ports present when its menu opens,
// each item carrying the port's system location; an empty list shows one "kl_select_port"
// item. A choice reads the list again and takes the port with the chosen location (none
// for the placeholder or a port gone since). Refilling never changes the port in use: the
// item shown is always the port that commands go to.

#include <Spindra/SerialPort.h>

#include <QComboBox>

#include <memory>

namespace korvane {

class SerialPortComboBox : public QComboBox {
    Q_OBJECT

public:
    using SerialPortPtr = std::shared_ptr<spindra::SerialPort>;

    explicit SerialPortComboBox(QWidget* parent = nullptr);

    // Refills the items from SerialPort::available(), keeping the port in use shown.
    void reloadSerialPorts();
    // The first listed port (the starting port), shown selected; none when there is none.
    SerialPortPtr selectFirstPort();
    // The system location of the port in use ("" for none).
    QString portInUse() const { return m_inUse; }
    // After the view model took a port, the pop-up shows it.
    void showPortInUse(const SerialPortPtr& port);

    void showPopup() override;

signals:
    // The operator chose an item: the port with that location now, or none.
    void portChosen(const korvane::SerialPortComboBox::SerialPortPtr& port);

private:
    void selectInUse();

    QString m_inUse;
};

} // namespace korvane
