#include "Util/RowsDevice.h"

#include "Util/FailureText.h"

namespace korvane {

RowsDevice::RowsDevice(const KVConnect* screen, QObject* parent) : QObject(parent), m_screen(screen)
{
    // From the moment another device is connected, not only when the screen shows again;
    // once the connect under way has configured it (a write asked before that turn checks
    // for itself).
    connect(KVConnect::connectManager(), &KVConnectManager::currentDeviceReplaced, this, [this] { check(); },
            Qt::QueuedConnection);
}

std::shared_ptr<KVDevice> RowsDevice::reading()
{
    check();
    m_readingName = m_screen->insSocket()->deviceName();
    return m_screen->currentDevice();
}

bool RowsDevice::arrived(const std::shared_ptr<KVDevice>& record)
{
    if (!record || record != m_screen->currentDevice()) {
        check();
        return false;
    }
    const bool changed = record != m_device.lock();
    m_device = record;
    if (changed)
        m_name = m_readingName;
    m_hasRows = true;
    m_changed = false;
    setWritable(true);
    return true;
}

void RowsDevice::check()
{
    if (!m_hasRows || m_device.lock() == m_screen->currentDevice())
        return;
    m_hasRows = false;
    m_changed = true;
    setWritable(false);
    emit deviceChanged();
}

bool RowsDevice::writable() const
{
    return m_writable && m_hasRows && m_device.lock() == m_screen->currentDevice();
}

bool RowsDevice::mayWrite(const std::function<void(const QString& text)>& tell)
{
    check();
    if (writable())
        return true;
    if (m_changed && tell)
        tell(requestFailureText(socketCodeDeviceChanged));
    return false;
}

void RowsDevice::setWritable(bool writable)
{
    if (writable == m_writable)
        return;
    m_writable = writable;
    emit writableChanged(writable);
}

} // namespace korvane
