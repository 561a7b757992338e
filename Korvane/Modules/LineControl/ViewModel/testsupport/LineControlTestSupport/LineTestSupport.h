#pragma once
// A view model on a pseudo-terminal port with injected time, for the line-control tests:
// every frame that reaches the line is logged with the virtual time at which it was made.

#include "LineControlViewModel.h"

#include <Ambrel/Schedulers.h>
#include <Spindra/Command.h>
#include <SpindraTestSupport/PseudoTerminal.h>

#include <QDateTime>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <memory>

namespace linetest {

using namespace std::chrono_literals;

inline qint64 msOf(am::DispatchTimeInterval t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
}

// The wall clock of a test: a fixed start plus the virtual time (at `perMille` of its
// speed), plus jumps (a suspend, a clock set back).
class TestWallClock final : public korvane::WallClock {
public:
    TestWallClock(QDateTime base, std::shared_ptr<am::VirtualTimeScheduler> time)
        : base(std::move(base)), m_time(std::move(time))
    {
    }
    QDateTime now() const override { return at(msOf(m_time->now())); }
    // The wall time at a virtual time.
    QDateTime at(qint64 virtualMs) const { return base.addMSecs(virtualMs * perMille / 1000 + jumpMs); }

    QDateTime base;
    qint64 perMille = 1000;
    qint64 jumpMs = 0;

private:
    std::shared_ptr<am::VirtualTimeScheduler> m_time;
};

// The default frames, noting the virtual time at which each command is made: a command
// made with a port chosen is on the line when the send returns.
class RecordingStrategy final : public spindra::CommandStrategy {
public:
    explicit RecordingStrategy(std::shared_ptr<am::VirtualTimeScheduler> time) : m_time(std::move(time)) {}
    spindra::CommandPtr commandWithType(spindra::CommandType type) const override
    {
        made.append(msOf(m_time->now()));
        return m_default.commandWithType(type);
    }
    mutable QList<qint64> made;

private:
    std::shared_ptr<am::VirtualTimeScheduler> m_time;
    spindra::DefaultCommandStrategy m_default;
};

class Line {
public:
    explicit Line(const QString& playlistPath, QDateTime base = QDateTime(QDate(2027, 6, 14), QTime(12, 0)))
        : time(std::make_shared<am::VirtualTimeScheduler>()),
          wall(std::make_shared<TestWallClock>(std::move(base), time)),
          strategy(std::make_shared<RecordingStrategy>(time))
    {
        QVERIFY(pty.isValid());
        const spindra::SerialPortListing listing = spindratest::adaptorListing(pty.path());
        spindra::SerialPort::setPortList([listing] { return QList<spindra::SerialPortListing>{listing}; });
        port = spindra::SerialPort::available().value(0);
        vm = std::make_unique<korvane::LineControlViewModel>(time, wall, playlistPath);
        vm->setCommandStrategy(strategy);
        vm->setPort(port);
        QObject::connect(vm.get(), &korvane::LineControlViewModel::playingIndexChanged, vm.get(),
                         [this](qint64 row) { previews << QStringLiteral("%1 %2").arg(nowMs()).arg(row); });
    }
    ~Line() { spindra::SerialPort::setPortList({}); }

    qint64 nowMs() const { return msOf(time->now()); }

    // Moves the virtual time on and reads what reached the line meanwhile.
    void runTo(qint64 ms)
    {
        if (ms > nowMs())
            time->advanceTo(std::chrono::milliseconds(ms));
        collect();
    }
    // Reads the frames of every command made since the last call, byte for byte.
    void collect()
    {
        const qsizetype count = strategy->made.size() - m_collected;
        if (count <= 0)
            return;
        const QByteArray bytes = pty.read(int(count * 4));
        QCOMPARE(bytes.size(), count * 4);
        for (qsizetype i = 0; i < count; ++i) {
            const qint64 ms = strategy->made.at(m_collected + i);
            frames << QStringLiteral("%1 %2").arg(ms).arg(QString::fromLatin1(bytes.mid(i * 4, 4).toHex()));
            m_wallTimes << wall->at(ms); // with the clock's jumps of that moment
        }
        m_collected += count;
    }
    // Frames as "day HH:mm:ss.zzz bytes" of the wall clock, the day counted from the base.
    QStringList wallFrames(bool motorOnly = false) const
    {
        QStringList out;
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QStringList parts = frames.at(i).split(QLatin1Char(' '));
            if (motorOnly && !parts.at(1).startsWith(QLatin1String("b601")))
                continue;
            const QDateTime at = m_wallTimes.at(i).toLocalTime();
            out << QStringLiteral("%1 %2 %3")
                       .arg(wall->base.toLocalTime().date().daysTo(at.date()))
                       .arg(at.time().toString(QStringLiteral("HH:mm:ss.zzz")), parts.at(1));
        }
        return out;
    }

    spindratest::PseudoTerminal pty;
    std::shared_ptr<am::VirtualTimeScheduler> time;
    std::shared_ptr<TestWallClock> wall;
    std::shared_ptr<RecordingStrategy> strategy;
    std::shared_ptr<spindra::SerialPort> port;
    std::unique_ptr<korvane::LineControlViewModel> vm;
    QStringList frames;   // "virtual-ms bytes"
    QStringList previews; // "virtual-ms row" of every playingIndexChanged

private:
    qsizetype m_collected = 0;
    QList<QDateTime> m_wallTimes;
};

// A list written as "5:2 9:1 d3:0": one entry per word, index:repeatCount, "d" for a
// disabled entry; the url names the row ("/r0.mp4", ...).
inline korvane::LineControlPlaylist listOf(const QString& spec)
{
    korvane::LineControlPlaylist list;
    const QStringList words = spec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype row = 0; row < words.size(); ++row) {
        QString word = words.at(row);
        const bool enabled = !word.startsWith(QLatin1Char('d'));
        if (!enabled)
            word.remove(0, 1);
        const QStringList parts = word.split(QLatin1Char(':'));
        list.append({QUrl::fromLocalFile(QStringLiteral("/r%1.mp4").arg(row)), parts.at(0).toLongLong(),
                     parts.at(1).toLongLong(), enabled});
    }
    return list;
}

// Puts a list into the view model through its own inputs (replace, then an update per row).
inline void fill(korvane::LineControlViewModel& vm, const korvane::LineControlPlaylist& list)
{
    QList<QUrl> urls;
    for (const auto& item : list)
        urls << item.url;
    if (!urls.isEmpty())
        vm.replace(urls);
    for (qsizetype row = 0; row < list.size(); ++row)
        vm.update(row, list.at(row));
}

} // namespace linetest
