#include "Spindra/SerialPort.h"

#include <Ambrel/Log.h>

#include <QDeadlineTimer>
#include <QHash>
#include <QMetaEnum>
#include <QSerialPortInfo>
#include <QThread>

#include <mutex>

#include <sys/ioctl.h>
#include <termios.h>

namespace spindra {

namespace detail {

// The one library port of a device, shared by every wrapper of that device, so that a
// port chosen again after the list was read anew is the same open port and not a second
// handle that the device refuses. It lives as long as some wrapper holds it.
struct PortEntry {
    QString path;
    std::unique_ptr<QSerialPort> port;

    explicit PortEntry(const QString& systemLocation);
    ~PortEntry();
    void portWasRemoved();
    void portDidEncounterError(QSerialPort::SerialPortError error);
};

PortEntry::PortEntry(const QString& systemLocation)
    : path(systemLocation), port(std::make_unique<QSerialPort>())
{
    port->setPortName(systemLocation);
    QSerialPort* p = port.get();
    // The link is one-way: whatever the device sends is read and dropped, so the buffer
    // does not grow and a vanished device still shows up as a failed read.
    QObject::connect(p, &QSerialPort::readyRead, p, [p] { p->readAll(); });
    QObject::connect(p, &QSerialPort::errorOccurred, p,
                     [this](QSerialPort::SerialPortError error) { portDidEncounterError(error); });
}

PortEntry::~PortEntry()
{
    // Closing during destruction must not call back into this half-destroyed entry.
    QObject::disconnect(port.get(), nullptr, nullptr, nullptr);
}

void PortEntry::portWasRemoved()
{
    AM_LOG_WARNING(QStringLiteral("SerialPort removed: %1").arg(path));
    if (port->isOpen())
        port->close();
}

void PortEntry::portDidEncounterError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    const char* kind = QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
    AM_LOG_ERROR(QStringLiteral("SerialPort error:%1 (%2)").arg(QLatin1String(kind), port->errorString()));
    // A device that is unplugged, or a pseudo-terminal whose other end is closed, is seen
    // as a resource error or as a read that finds the line hung up. Either way the port is
    // of no further use; closing it also stops the read notifications from repeating.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (gone && port->isOpen())
        portWasRemoved();
}

} // namespace detail

namespace {

using detail::PortEntry;

std::mutex registryMutex;
SerialPort::PortList replacedPortList;
QHash<QString, std::weak_ptr<PortEntry>> portEntries;

std::shared_ptr<PortEntry> entryFor(const QString& systemLocation)
{
    std::lock_guard lock(registryMutex);
    for (auto it = portEntries.begin(); it != portEntries.end();)
        it = it->expired() ? portEntries.erase(it) : std::next(it);
    if (auto entry = portEntries.value(systemLocation).lock())
        return entry;
    auto entry = std::make_shared<PortEntry>(systemLocation);
    portEntries.insert(systemLocation, entry);
    return entry;
}

QList<SerialPortListing> currentPortList()
{
    SerialPort::PortList list;
    {
        std::lock_guard lock(registryMutex);
        list = replacedPortList;
    }
    return list ? list() : SerialPort::platformPorts();
}

// Device paths a developer adds to the platform's list, separated by ":", typically the
// pseudo-terminal of a socat that shows every byte the program sends (see the README).
QStringList developerPorts()
{
    return qEnvironmentVariable("KORVANE_SERIAL_PORTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The adaptors a user wires a display to: USB serial converters (ttyUSB*), USB modems and
// CDC devices (ttyACM*), anything else on USB, and names that say "serial" as the adaptors
// of other systems do. The built-in ttyS* ports are always listed whether or not anything
// is connected, so they are left out unless they sit on USB.
bool isUserSerialAdaptor(const SerialPortListing& listing)
{
    return listing.portName.contains(QLatin1String("serial")) ||
           listing.portName.startsWith(QLatin1String("ttyUSB")) ||
           listing.portName.startsWith(QLatin1String("ttyACM")) || listing.vendorIdentifier.has_value();
}

speed_t lineSpeed()
{
    static_assert(SerialPort::baudRate == 9600, "lineSpeed() maps the baud rate to its termios constant");
    return B9600;
}

// Raw: no byte is translated, dropped or acted on in either direction (no CR/LF mapping,
// no XON/XOFF, no signals, no echo), 8 data bits, no parity, one stop bit, 9600 baud.
bool isRawLine(const termios& tio)
{
    tcflag_t inputChanges = IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY;
#ifdef IUCLC
    inputChanges |= IUCLC;
#endif
    const tcflag_t localChanges = ECHO | ECHONL | ICANON | ISIG | IEXTEN;
    return (tio.c_iflag & inputChanges) == 0 && (tio.c_oflag & OPOST) == 0 &&
           (tio.c_lflag & localChanges) == 0 && (tio.c_cflag & CSIZE) == CS8 &&
           (tio.c_cflag & (PARENB | CSTOPB | CRTSCTS)) == 0 && cfgetospeed(&tio) == lineSpeed() &&
           cfgetispeed(&tio) == lineSpeed();
}

// The serial library already opens in raw mode; this makes sure of it, since a single
// translated byte (a 10 turned into 13 10, a 17 taken as XON) would corrupt a frame.
bool makeLineRaw(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    if (isRawLine(tio))
        return true;
    ::cfmakeraw(&tio);
    tio.c_iflag &= ~(IXOFF | IXANY);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, lineSpeed());
    ::cfsetospeed(&tio, lineSpeed());
    if (::tcsetattr(fd, TCSANOW, &tio) != 0 || ::tcgetattr(fd, &tio) != 0)
        return false;
    return isRawLine(tio);
}

// Waits until the driver has put every queued byte on the line; false at the deadline.
bool waitForLineQueue(int fd, const QDeadlineTimer& deadline)
{
    for (;;) {
        int queued = 0;
        // A driver that cannot tell its queue length is taken as having sent everything.
        if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

} // namespace

const char* SerialPortError::what() const noexcept
{
    switch (m_kind) {
    case Kind::sendFailed:
        return "serial port: send failed";
    case Kind::noPort:
        return "serial port: no port";
    case Kind::openFailed:
        return "serial port: open failed";
    }
    return "serial port error";
}

bool operator==(const SerialPortError& a, const SerialPortError& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (!a.m_command || !b.m_command)
        return a.m_command == b.m_command;
    return a.m_command->data() == b.m_command->data();
}

QList<std::shared_ptr<SerialPort>> SerialPort::available()
{
    QList<std::shared_ptr<SerialPort>> ports;
    const QStringList addedByDeveloper = developerPorts();
    for (const SerialPortListing& listing : currentPortList()) {
        if (!isUserSerialAdaptor(listing) && !addedByDeveloper.contains(listing.systemLocation))
            continue;
        std::shared_ptr<PortEntry> entry = entryFor(listing.systemLocation);
        QSerialPort* port = entry->port.get();
        port->setBaudRate(baudRate);
        port->setDataBits(QSerialPort::Data8);
        port->setParity(QSerialPort::NoParity);
        port->setStopBits(QSerialPort::OneStop);
        port->setFlowControl(QSerialPort::NoFlowControl);
        ports.append(std::shared_ptr<SerialPort>(new SerialPort(std::move(entry))));
    }
    return ports;
}

void SerialPort::setPortList(PortList list)
{
    std::lock_guard lock(registryMutex);
    replacedPortList = std::move(list);
}

QList<SerialPortListing> SerialPort::platformPorts()
{
    QList<SerialPortListing> listings;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortListing listing{info.portName(), info.systemLocation(), std::nullopt};
        if (info.hasVendorIdentifier())
            listing.vendorIdentifier = info.vendorIdentifier();
        listings.append(listing);
    }
    for (const QString& path : developerPorts())
        listings.append({path, path, std::nullopt});
    return listings;
}

SerialPort::SerialPort(std::shared_ptr<detail::PortEntry> entry) : m_entry(std::move(entry)) {}

SerialPort::~SerialPort() = default;

QString SerialPort::path() const
{
    return m_entry->path;
}

QString SerialPort::name() const
{
    return m_entry->port->portName();
}

QSerialPort* SerialPort::port() const
{
    return m_entry->port.get();
}

bool SerialPort::isOpen() const
{
    return m_entry->port->isOpen();
}

void SerialPort::open()
{
    QSerialPort* p = port();
    if (p->isOpen())
        return;
    // Opened for reading too: only a read notices that the device has gone away.
    if (p->open(QIODevice::ReadWrite) && !makeLineRaw(int(p->handle()))) {
        AM_LOG_ERROR(QStringLiteral("SerialPort could not set raw mode on %1").arg(path()));
        p->close();
    }
    if (!p->isOpen())
        throw SerialPortError::openFailed();
}

void SerialPort::close()
{
    if (port()->isOpen())
        port()->close();
}

void SerialPort::sendCommand(const CommandPtr& command)
{
    open();
    if (!command || !writeWithinTimeout(command->data()))
        throw SerialPortError::sendFailed(command);
}

bool SerialPort::writeWithinTimeout(const QByteArray& data)
{
    if (data.isEmpty())
        return true;
    QSerialPort* p = port();
    const QDeadlineTimer deadline(writeTimeout);
    p->clearError();
    // The library only queues here; the bytes leave during the waits below.
    const bool queued = p->write(data) == data.size();
    if (queued) {
        while (p->isOpen() && p->bytesToWrite() > 0 && !deadline.hasExpired()) {
            if (!p->waitForBytesWritten(int(deadline.remainingTime())))
                break;
        }
        if (p->isOpen() && p->bytesToWrite() == 0 && waitForLineQueue(int(p->handle()), deadline))
            return true;
    }
    // A frame that arrives late would act at the wrong moment (a pause after the next entry
    // has started), so whatever is still queued, in the library or in the driver, is thrown
    // away rather than left to go out later.
    QString reason;
    if (!p->isOpen()) {
        reason = QStringLiteral("the device went away");
    } else {
        p->clear(QSerialPort::Output);
        reason = queued ? QStringLiteral("not written within %1 ms").arg(qint64(writeTimeout.count()))
                        : QStringLiteral("refused by the port");
    }
    AM_LOG_WARNING(QStringLiteral("SerialPort dropped a frame for %1: %2").arg(path(), reason));
    return false;
}

void SerialPort::serialPortWasRemovedFromSystem()
{
    m_entry->portWasRemoved();
}

void SerialPort::serialPortDidEncounterError(QSerialPort::SerialPortError error)
{
    m_entry->portDidEncounterError(error);
}

} // namespace spindra
