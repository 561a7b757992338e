#include "Modules/LineControl/SerialPortComboBox.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Strings.h>

#include <QFileInfo>

namespace korvane {

namespace {

// A port is named by its path, which reads left to right in every interface language
// ("/dev/ttyUSB0", not "dev/ttyUSB0/" in a right-to-left one).
QString portTitle(const QString& name)
{
    return am::leftToRight(name);
}

} // namespace

SerialPortComboBox::SerialPortComboBox(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumContentsLength(12);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString location = itemData(index).toString();
        SerialPortPtr chosen;
        if (!location.isEmpty()) {
            for (const SerialPortPtr& port : spindra::SerialPort::available()) {
                if (port->path() == location) {
                    chosen = port;
                    break;
                }
            }
        }
        m_inUse = chosen ? chosen->path() : QString();
        reloadSerialPorts();
        emit portChosen(chosen);
    });
}

void SerialPortComboBox::reloadSerialPorts()
{
    const QSignalBlocker blocker(this);
    clear();
    for (const SerialPortPtr& port : spindra::SerialPort::available())
        addItem(portTitle(port->name()), port->path());
    if (count() == 0)
        addItem(am::localized(QStringLiteral("kl_select_port")), QString());
    selectInUse();
}

void SerialPortComboBox::selectInUse()
{
    const int found = m_inUse.isEmpty() ? -1 : findData(m_inUse);
    if (found >= 0) {
        setCurrentIndex(found);
        return;
    }
    if (!m_inUse.isEmpty()) {
        // The port in use has gone: it stays shown, since commands still go to it.
        insertItem(0, portTitle(QFileInfo(m_inUse).fileName()), m_inUse);
        setCurrentIndex(0);
        return;
    }
    // No port in use: the placeholder, first in the list.
    const int placeholder = findData(QString());
    if (placeholder < 0)
        insertItem(0, am::localized(QStringLiteral("kl_select_port")), QString());
    setCurrentIndex(findData(QString()));
}

SerialPortComboBox::SerialPortPtr SerialPortComboBox::selectFirstPort()
{
    const QList<SerialPortPtr> ports = spindra::SerialPort::available();
    const SerialPortPtr first = ports.isEmpty() ? nullptr : ports.first();
    m_inUse = first ? first->path() : QString();
    reloadSerialPorts();
    return first;
}

void SerialPortComboBox::showPortInUse(const SerialPortPtr& port)
{
    m_inUse = port ? port->path() : QString();
    reloadSerialPorts();
}

void SerialPortComboBox::showPopup()
{
    reloadSerialPorts();
    QComboBox::showPopup();
}

} // namespace korvane
