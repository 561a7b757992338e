#pragma once
// One serial port of the computer, set to 9600 baud, 8 data bits, no parity, one stop bit,
// no flow control and raw mode, to which command frames are written.
//
// Errors are thrown as SerialPortError (an exception class, like the errors of Ambrel);
// nothing here returns an error value.
//
// Threads: a port is used on the thread that listed it (the GUI thread). Sends are
// synchronous: sendCommand() returns once the frame has left the computer's queues, or
// throws. A frame that cannot be written within writeTimeout is discarded, never sent late.

#include "Spindra/Command.h"

#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace spindra {

class SerialPortError : public std::exception {
public:
    enum class Kind {
        sendFailed, // the frame was not written (refused, timed out or the device went away)
        noPort,     // no port has been chosen; thrown by callers, never by SerialPort
        openFailed, // the port is still closed after an attempt to open it
    };

    static SerialPortError sendFailed(CommandPtr command)
    {
        return SerialPortError(Kind::sendFailed, std::move(command));
    }
    static SerialPortError noPort() { return SerialPortError(Kind::noPort); }
    static SerialPortError openFailed() { return SerialPortError(Kind::openFailed); }

    Kind kind() const noexcept { return m_kind; }
    // The command that was not written (sendFailed); empty for the other kinds.
    const CommandPtr& command() const noexcept { return m_command; }
    const char* what() const noexcept override;

    // Same kind and, for sendFailed, commands with the same bytes.
    friend bool operator==(const SerialPortError& a, const SerialPortError& b);

private:
    explicit SerialPortError(Kind kind, CommandPtr command = {}) : m_kind(kind), m_command(std::move(command))
    {
    }
    Kind m_kind;
    CommandPtr m_command;
};

// A port as the platform lists it.
struct SerialPortListing {
    QString portName;                        // "ttyUSB0"
    QString systemLocation;                  // "/dev/ttyUSB0"
    std::optional<quint16> vendorIdentifier; // set for USB devices
};

namespace detail {
struct PortEntry;
}

class SerialPort : public QObject {
    Q_OBJECT
public:
    using PortList = std::function<QList<SerialPortListing>()>;

    static constexpr qint32 baudRate = 9600;
    // 4 bytes take about 4 ms at 9600 baud; a write still pending after this is abandoned.
    static constexpr std::chrono::milliseconds writeTimeout{500};

    // The serial adaptors a user would pick, in the platform's order, each already set up
    // (not opened): ports named ttyUSB* or ttyACM*, ports with a USB vendor id, and ports
    // whose name contains "serial" (case-sensitive). Built-in ttyS* ports without a vendor
    // id are left out. Every call makes new wrappers; wrappers of the same device share one
    // library port, whose notifications are handled once, whichever wrappers exist. The
    // port is closed when its last wrapper goes.
    static QList<std::shared_ptr<SerialPort>> available();

    // Replaces the platform's port list (tests hand in a pseudo-terminal this way); an empty
    // function restores the platform's list.
    static void setPortList(PortList list);
    // The platform's ports, followed by the device paths of the environment variable
    // KORVANE_SERIAL_PORTS (":"-separated; for developers, e.g. a socat pseudo-terminal),
    // which are always kept.
    static QList<SerialPortListing> platformPorts();

    ~SerialPort() override;

    // The device path, for example "/dev/ttyUSB0".
    virtual QString path() const;
    // The name the port pop-up shows, for example "ttyUSB0".
    virtual QString name() const;

    bool isOpen() const;
    // Opens the port when it is closed and makes sure the line is raw; throws openFailed
    // when it is still closed afterwards.
    void open();
    // Closes the port when it is open; never throws.
    void close();
    // Opens the port if needed and writes the command's bytes in one piece. Throws
    // openFailed (nothing written) or sendFailed carrying `command`.
    void sendCommand(const CommandPtr& command);

    // The library's port object (shared by every wrapper of the same device).
    QSerialPort* port() const;

    // Notification handlers, called by the library port: the device went away while open
    // (the port is closed and the removal logged; the next send tries to open it again),
    // and any error of the port (logged as "SerialPort error:...").
    void serialPortWasRemovedFromSystem();
    void serialPortDidEncounterError(QSerialPort::SerialPortError error);

private:
    explicit SerialPort(std::shared_ptr<detail::PortEntry> entry);
    bool writeWithinTimeout(const QByteArray& data);

    std::shared_ptr<detail::PortEntry> m_entry;
};

} // namespace spindra
