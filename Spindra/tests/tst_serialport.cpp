// The serial port against a pseudo-terminal: the port under test opens the terminal end
// (as it would open /dev/ttyUSB0), and the test reads what reaches the line from the
// other end, byte for byte.

#include <Ambrel/Log.h>
#include <Spindra/SerialPort.h>

#include <SpindraTestSupport/PseudoTerminal.h>

#include <QtTest>

#include <cerrno>
#include <optional>

using namespace spindra;
using spindratest::adaptorListing;
using spindratest::PseudoTerminal;

namespace {

template <typename F> std::optional<SerialPortError> errorOf(F&& call)
{
    try {
        call();
    } catch (const SerialPortError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(SerialPortListing)

class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void framesReachTheLineByteForByte();
    void discoveryKeepsTheAdaptorsAUserPicks();
    void wrappersOfOneDeviceShareItsPort();
    void openFailed_data();
    void openFailed();
    void noPortIsTheCallersError();
    void removedDeviceIsClosedAndReported();
    void removalDuringASendFailsThatSend();
    void stalledWriteIsDroppedNotSentLate();

private:
    std::shared_ptr<SerialPort> onlyPort(const SerialPortListing& listing);
    QStringList logged(const QString& prefix) const;

    QList<am::LogRecord> m_log;
    int m_logDestination = -1;
    const DefaultCommandStrategy m_strategy;
};

void TestSerialPort::init()
{
    m_log.clear();
    m_logDestination =
        am::log().addDestination([this](const am::LogRecord& record) { m_log.append(record); });
}

void TestSerialPort::cleanup()
{
    am::log().removeDestination(m_logDestination);
    SerialPort::setPortList({});
}

std::shared_ptr<SerialPort> TestSerialPort::onlyPort(const SerialPortListing& listing)
{
    SerialPort::setPortList([listing] { return QList<SerialPortListing>{listing}; });
    const auto ports = SerialPort::available();
    return ports.size() == 1 ? ports.first() : nullptr;
}

QStringList TestSerialPort::logged(const QString& prefix) const
{
    QStringList messages;
    for (const am::LogRecord& record : m_log)
        if (record.message.startsWith(prefix))
            messages << record.message;
    return messages;
}

void TestSerialPort::framesReachTheLineByteForByte()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    const auto port = onlyPort(adaptorListing(pty.path()));
    QVERIFY(port);
    QCOMPARE(port->path(), pty.path());
    QCOMPARE(port->name(), pty.path().mid(5));
    QVERIFY(!port->isOpen());

    // The whole vocabulary, and entry numbers that a translating line would change:
    // LF, CR, XON, XOFF, and the extremes.
    const QList<std::pair<CommandType, const char*>> table = {
        {CommandType::motorOn, "b6010101"},          {CommandType::motorOff, "b6010201"},
        {CommandType::emergencyOff, "b6011001"},     {CommandType::playNext, "b6050101"},
        {CommandType::playPrevious, "b6050201"},     {CommandType::pause, "b6050301"},
        {CommandType::continue_, "b6050401"},        {CommandType::playAtIndex(0), "b6050600"},
        {CommandType::playAtIndex(10), "b605060a"},  {CommandType::playAtIndex(13), "b605060d"},
        {CommandType::playAtIndex(17), "b6050611"},  {CommandType::playAtIndex(19), "b6050613"},
        {CommandType::playAtIndex(255), "b60506ff"},
    };
    for (const auto& [type, frame] : table) {
        port->sendCommand(m_strategy.commandWithType(type));
        QVERIFY(port->isOpen()); // the first send opened it; it stays open
        QCOMPARE(pty.read(4).toHex(), QByteArray(frame));
    }
    QCOMPARE(pty.drain(50).toHex(), QByteArray());

    // The line as the device sees it: 9600 baud, 8N1, and raw in both directions.
    termios tio{};
    QCOMPARE(::tcgetattr(int(port->port()->handle()), &tio), 0);
    QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
    QCOMPARE(cfgetispeed(&tio), speed_t(B9600));
    QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(tio.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(tio.c_iflag & (INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | ISTRIP | PARMRK | BRKINT),
             tcflag_t(0));
    QCOMPARE(tio.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), tcflag_t(0));

    // open() on an open port and close() on a closed one change nothing.
    port->open();
    QVERIFY(port->isOpen());
    port->close();
    QVERIFY(!port->isOpen());
    port->close();
    QVERIFY(!port->isOpen());
    QVERIFY(logged("SerialPort").isEmpty());
}

void TestSerialPort::discoveryKeepsTheAdaptorsAUserPicks()
{
    const QList<SerialPortListing> listings = {
        {"ttyS0", "/dev/ttyS0", std::nullopt},     // built-in, always listed
        {"ttyUSB0", "/dev/ttyUSB0", std::nullopt}, // USB serial converter
        {"cu.usbserial-A10", "/dev/cu.usbserial-A10", std::nullopt},
        {"cu.Serial-Port", "/dev/cu.Serial-Port", std::nullopt}, // the word only with a capital S
        {"ttyACM1", "/dev/ttyACM1", std::nullopt},               // CDC device
        {"rfcomm0", "/dev/rfcomm0", std::nullopt},
        {"ttyS4", "/dev/ttyS4", quint16(0x1a86)}, // on USB despite its name
    };
    SerialPort::setPortList([listings] { return listings; });
    const auto ports = SerialPort::available();
    QStringList paths;
    for (const auto& port : ports) {
        paths << port->path();
        QCOMPARE(port->port()->baudRate(), SerialPort::baudRate);
        QCOMPARE(port->port()->dataBits(), QSerialPort::Data8);
        QCOMPARE(port->port()->parity(), QSerialPort::NoParity);
        QCOMPARE(port->port()->stopBits(), QSerialPort::OneStop);
        QCOMPARE(port->port()->flowControl(), QSerialPort::NoFlowControl);
        QVERIFY(!port->isOpen());
    }
    QCOMPARE(paths, QStringList({"/dev/ttyUSB0", "/dev/cu.usbserial-A10", "/dev/ttyACM1", "/dev/ttyS4"}));
    QCOMPARE(ports.at(1)->name(), QStringLiteral("cu.usbserial-A10"));

    SerialPort::setPortList([] { return QList<SerialPortListing>{{"ttyS0", "/dev/ttyS0", std::nullopt}}; });
    QVERIFY(SerialPort::available().isEmpty());
    SerialPort::setPortList([] { return QList<SerialPortListing>{}; });
    QVERIFY(SerialPort::available().isEmpty());

    // The platform's own list (whatever this machine has), plus the pseudo-terminal a
    // developer names in KORVANE_SERIAL_PORTS to watch the frames with socat.
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    qputenv("KORVANE_SERIAL_PORTS", QFile::encodeName(":" + pty.path() + ":"));
    SerialPort::setPortList({});
    const auto platform = SerialPort::available();
    qunsetenv("KORVANE_SERIAL_PORTS");
    QVERIFY(!platform.isEmpty());
    QCOMPARE(platform.last()->path(), pty.path());
    platform.last()->sendCommand(m_strategy.commandWithType(CommandType::motorOff));
    QCOMPARE(pty.read(4).toHex(), QByteArray("b6010201"));
}

void TestSerialPort::wrappersOfOneDeviceShareItsPort()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    auto first = onlyPort(adaptorListing(pty.path()));
    first->open();
    // A second reading of the list (the pop-up refreshed) gives a new wrapper of the same
    // open port, not a second handle that the device would refuse.
    auto second = SerialPort::available().value(0);
    QVERIFY(second);
    QVERIFY(first != second);
    QCOMPARE(second->port(), first->port());
    QVERIFY(second->isOpen());

    first.reset();
    QVERIFY(second->isOpen());
    second->sendCommand(m_strategy.commandWithType(CommandType::motorOn));
    QCOMPARE(pty.read(4).toHex(), QByteArray("b6010101"));

    // With the last wrapper gone the port is closed; a new listing starts closed.
    second.reset();
    auto third = SerialPort::available().value(0);
    QVERIFY(third);
    QVERIFY(!third->isOpen());
}

void TestSerialPort::openFailed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no such device") << QStringLiteral("/dev/ttyUSB-korvane-missing");
    QTest::newRow("not a terminal") << QStringLiteral("regular-file");
}

void TestSerialPort::openFailed()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!path.startsWith('/')) {
        path = dir.filePath(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const SerialPortListing listing{"ttyUSB9", path, std::nullopt};
    SerialPort::setPortList([listing] { return QList<SerialPortListing>{listing}; });
    const auto ports = SerialPort::available();
    QCOMPARE(ports.size(), 1);
    const auto port = ports.first();

    auto error = errorOf([&] { port->open(); });
    QVERIFY(error);
    QCOMPARE(error->kind(), SerialPortError::Kind::openFailed);
    QVERIFY(!error->command());
    QVERIFY(!port->isOpen());
    QVERIFY(!logged("SerialPort error:").isEmpty()); // the reason is in the log

    error = errorOf([&] { port->sendCommand(m_strategy.commandWithType(CommandType::pause)); });
    QVERIFY(error);
    QCOMPARE(error->kind(), SerialPortError::Kind::openFailed);
    QVERIFY(!port->isOpen());
    if (QFileInfo(path).isFile())
        QCOMPARE(QFileInfo(path).size(), 0); // nothing was written
}

void TestSerialPort::noPortIsTheCallersError()
{
    // With nothing plugged in there is nothing to choose; the caller reports noPort.
    SerialPort::setPortList([] { return QList<SerialPortListing>{}; });
    QVERIFY(SerialPort::available().isEmpty());
    const SerialPortError error = SerialPortError::noPort();
    QCOMPARE(error.kind(), SerialPortError::Kind::noPort);
    QVERIFY(!error.command());
    QVERIFY(error == SerialPortError::noPort());
    QVERIFY(!(error == SerialPortError::openFailed()));

    const CommandPtr pause = m_strategy.commandWithType(CommandType::pause);
    QVERIFY(SerialPortError::sendFailed(pause) ==
            SerialPortError::sendFailed(m_strategy.commandWithType(CommandType::pause)));
    QVERIFY(!(SerialPortError::sendFailed(pause) ==
              SerialPortError::sendFailed(m_strategy.commandWithType(CommandType::continue_))));
}

void TestSerialPort::removedDeviceIsClosedAndReported()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    const auto port = onlyPort(adaptorListing(pty.path()));
    port->sendCommand(m_strategy.commandWithType(CommandType::motorOn));
    QCOMPARE(pty.read(4).toHex(), QByteArray("b6010101"));

    pty.unplug();
    QTRY_VERIFY(!port->isOpen());
    QCOMPARE(logged("SerialPort removed:"), QStringList{"SerialPort removed: " + pty.path()});
    // Closing stopped the hung-up line from reporting again and again.
    QTest::qWait(100);
    QCOMPARE(logged("SerialPort error:").size(), 1);

    // The next send tries to open the port again and, the device being gone, cannot.
    const auto error = errorOf([&] { port->sendCommand(m_strategy.commandWithType(CommandType::pause)); });
    QVERIFY(error);
    QCOMPARE(error->kind(), SerialPortError::Kind::openFailed);
    QVERIFY(!port->isOpen());
}

void TestSerialPort::removalDuringASendFailsThatSend()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    const auto port = onlyPort(adaptorListing(pty.path()));
    port->open();
    pty.unplug(); // before the event loop has had a chance to notice
    const CommandPtr command = m_strategy.commandWithType(CommandType::playNext);
    const auto error = errorOf([&] { port->sendCommand(command); });
    QVERIFY(error);
    QCOMPARE(error->kind(), SerialPortError::Kind::sendFailed);
    QCOMPARE(error->command(), command);
    QVERIFY(!port->isOpen());
    QCOMPARE(logged("SerialPort removed:").size(), 1);
}

void TestSerialPort::stalledWriteIsDroppedNotSentLate()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    const auto port = onlyPort(adaptorListing(pty.path()));
    port->open();

    // Fill the line until it takes no more (the device end reads nothing), so that the
    // next frame cannot leave the computer. The kernel moves data on to the reading end a
    // little later, so fill until the line stays full.
    const int fd = int(port->port()->handle());
    const QByteArray filler(4096, '\0');
    qint64 filled = 0;
    for (bool tookMore = true; tookMore;) {
        tookMore = false;
        for (ssize_t n; (n = ::write(fd, filler.constData(), size_t(filler.size()))) > 0;) {
            filled += n;
            tookMore = true;
        }
        QCOMPARE(errno, EAGAIN);
        QTest::qSleep(50);
    }
    QVERIFY(filled > 0);

    const CommandPtr command = m_strategy.commandWithType(CommandType::pause);
    QElapsedTimer clock;
    clock.start();
    const auto error = errorOf([&] { port->sendCommand(command); });
    const qint64 waited = clock.elapsed();
    QVERIFY(error);
    QCOMPARE(error->kind(), SerialPortError::Kind::sendFailed);
    QCOMPARE(error->command(), command); // the very command that was passed
    QVERIFY2(waited >= SerialPort::writeTimeout.count() - 20 && waited < 4 * SerialPort::writeTimeout.count(),
             qPrintable(QString::number(waited)));
    QVERIFY(port->isOpen());
    QCOMPARE(logged("SerialPort dropped a frame").size(), 1);

    // The device now reads: it gets the filler, never the dropped frame, even once the
    // line has room again and the event loop runs.
    QTest::qWait(100);
    QByteArray line = pty.drain(200);
    QTest::qWait(100);
    line += pty.drain(100);
    QVERIFY(line.size() <= filled);
    QVERIFY(!line.contains(char(0xB6)));

    // The port is still usable and the next frame arrives whole.
    port->sendCommand(m_strategy.commandWithType(CommandType::continue_));
    QCOMPARE(pty.read(4).toHex(), QByteArray("b6050401"));
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
