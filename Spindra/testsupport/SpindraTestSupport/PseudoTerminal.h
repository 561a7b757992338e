#pragma once
// For tests of everything that writes to a serial port: a pseudo-terminal pair stands in
// for a wired display device. The port under test opens the terminal end by its path (as
// it would open /dev/ttyUSB0); the test reads what reaches the line from the other end,
// byte for byte.
//
//   spindratest::PseudoTerminal pty;
//   spindra::SerialPort::setPortList([&] { return QList{spindratest::adaptorListing(pty.path())}; });
//   ... pty.drain(0).toHex() == "b6050401"

#include <Spindra/SerialPort.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace spindratest {

// A pseudo-terminal pair: `path` is the end handed to the port, `device` the end the
// test reads, standing for the display device.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        int terminal = -1;
        char name[128] = {};
        if (::openpty(&m_device, &terminal, name, nullptr, nullptr) != 0)
            return;
        m_path = QString::fromLocal8Bit(name);
        // The port opens the terminal by its path, like a real adaptor. This end stays open
        // (unused) until the pair goes, so that after unplug() the terminal's number is not
        // handed to another test's terminal meanwhile: the path stays gone, as a removed
        // adaptor's does.
        m_hold = terminal;
    }
    ~PseudoTerminal()
    {
        unplug();
        if (m_hold >= 0)
            ::close(m_hold);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isValid() const { return m_device >= 0; }
    QString path() const { return m_path; }
    // Closing the device end hangs the terminal up and removes it, as unplugging does.
    void unplug()
    {
        if (m_device >= 0)
            ::close(m_device);
        m_device = -1;
    }

    // Up to `count` bytes, waiting at most `timeoutMs` for them.
    QByteArray read(int count, int timeoutMs = 2000) const
    {
        QByteArray out;
        QDeadlineTimer deadline(timeoutMs);
        while (out.size() < count && !deadline.hasExpired()) {
            pollfd pfd{m_device, POLLIN, 0};
            if (::poll(&pfd, 1, int(deadline.remainingTime())) <= 0)
                break;
            char buffer[4096];
            const ssize_t n =
                ::read(m_device, buffer, size_t(qMin<qsizetype>(count - out.size(), sizeof buffer)));
            if (n <= 0)
                break;
            out.append(buffer, n);
        }
        return out;
    }

    // Everything that arrives until the line has been quiet for `quietMs`. The port's
    // sends are synchronous (they return once the bytes have left the computer's queues),
    // so after a send a quiet time of 0 already finds its bytes.
    QByteArray drain(int quietMs) const
    {
        QByteArray out;
        for (;;) {
            const QByteArray part = read(1 << 16, quietMs);
            if (part.isEmpty())
                return out;
            out += part;
        }
    }

private:
    int m_device = -1;
    int m_hold = -1;
    QString m_path;
};

// USB vendor id of a common serial adaptor: the terminal is listed as a plugged-in one.
inline constexpr quint16 adaptorVendor = 0x0403;

inline spindra::SerialPortListing adaptorListing(const QString& path)
{
    return {path.mid(int(qstrlen("/dev/"))), path, adaptorVendor};
}

} // namespace spindratest
