#pragma once
// The device the rows a screen shows were read from.
//
// Rows belong to the device they were read from, and so does every write made from them:
// the screen makes its writes inside writeScope(), which names that device to the socket
// layer, so a write reaches no other device (it fails unsent with 507, which
// requestFailureText tells as "another device was connected meanwhile"). And while the
// device the screen serves is another than the rows' (from the moment the current device is
// replaced until the new device's rows have arrived), writable() is false: the screen keeps
// its write actions disabled and shows nothing of the previous device.
//
//   RowsDevice* m_rowsDevice = new RowsDevice(this, this);   // the screen is a KVConnect
//   connect(m_rowsDevice, &RowsDevice::writableChanged, this, &Screen::enableWrites);
//   connect(m_rowsDevice, &RowsDevice::deviceChanged, this, [this] { clearRows(); });
//   // a read:
//   const std::shared_ptr<KVDevice> record = m_rowsDevice->reading();
//   ... on the GUI thread with the reply: if (m_rowsDevice->arrived(record)) showRows(rows);
//   // a write:
//   if (!m_rowsDevice->mayWrite(tell)) return;   // tells "another device was connected"
//   const kv::RequestDeviceScope forRows = m_rowsDevice->writeScope();
//   fileSocket()->sendListWithName(...);
//
// GUI thread only (the completions hop there before they call arrived()).

#include <KVConnectManager/KVConnect.h>
#include <KVDevice/KVDevice.h>
#include <KVSocket/KVRequestDevice.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace korvane {

class RowsDevice : public QObject {
    Q_OBJECT
public:
    // screen: the KVConnect whose current device and sockets the rows are read through (a
    // union member's on a member's screen).
    explicit RowsDevice(const KVConnect* screen, QObject* parent = nullptr);

    // A read of rows starts: returns the record of the device it reads, to hand to arrived()
    // with its rows. When that is another device than the rows', the rows are dropped now
    // (deviceChanged) and writes wait for the new rows.
    std::shared_ptr<KVDevice> reading();
    // The rows of a read of `record` arrived: true when that device is still the one served
    // (the screen shows them and may write again), false when another one is by now (the
    // screen drops them).
    bool arrived(const std::shared_ptr<KVDevice>& record);
    // Checks the device served now against the rows': deviceChanged when it is another.
    void check();

    // True while the rows shown are those of the device served now.
    bool writable() const;
    // True when another device was connected since the rows were read, and none of its own
    // rows have arrived yet.
    bool changed() const { return m_changed; }
    // writable(); when it is not because another device was connected, `tell` gets the text
    // that says so (requestFailureText of 507). GUI thread.
    bool mayWrite(const std::function<void(const QString& text)>& tell);
    // The device the rows shown came from (null: none), and its name.
    std::shared_ptr<KVDevice> device() const { return m_device.lock(); }
    QString deviceName() const { return m_name; }
    // Names the rows' device for every request made while it lives (see KVRequestDevice.h).
    [[nodiscard]] kv::RequestDeviceScope writeScope() const { return kv::RequestDeviceScope(m_name); }

signals:
    // The device served now is another than the rows' (emitted once per change): the screen
    // drops the rows it shows.
    void deviceChanged();
    // writable() changed.
    void writableChanged(bool writable);

private:
    void setWritable(bool writable);

    const KVConnect* m_screen;
    std::weak_ptr<KVDevice> m_device; // the rows' device; null until rows arrived
    QString m_name;                   // the name its sockets served when the rows were read
    QString m_readingName;
    bool m_hasRows = false;
    bool m_changed = false;
    bool m_writable = false;
};

} // namespace korvane
