// Playback sequencing and the command path of the line-control view model, on a
// pseudo-terminal port with virtual time: every frame is compared byte for byte with the
// virtual millisecond at which it left.

#include <LineControlTestSupport/LineTestSupport.h>

#include <AmbrelTestSupport/DiskFaults.h>

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/UserDefaults.h>

#include <QtTest>

using namespace korvane;
using namespace linetest;
using spindra::CommandType;
using spindra::SerialPortError;

// Most tests build a Line, which joins a view model to a pseudo-terminal and a virtual clock, move
// the clock with runTo and compare the recorded frames, previews or signals. No test waits in real
// time for an interval to pass, so a list that plays for a minute is checked at once.
class TestSequencing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void script_data();
    void script();
    void commandFilter_data();
    void commandFilter();
    void constructionSendsNothing();
    void failingPortReportedOnce();
    void playbackStates();
    void reactionOrder();
    void saveThatFailsSaysNotSaved_data();
    void saveThatFailsSaysNotSaved();
    void playingItemAndPauseSignal();
    void tracesAreDebugLogEntries();

private:
    // Path of the play-list file that each view model is built with. Tests that need it absent or
    // filled prepare it themselves.
    QString m_path;
    // Holds the settings file and is deleted with the test object. Because it is a folder apart
    // from that of the play list, the saving test can make one of the two unwritable while the
    // other still works.
    QTemporaryDir m_settings;
};

void TestSequencing::initTestCase()
{
    // A settings file of this test's own: other tests of the run write theirs.
    QVERIFY(m_settings.isValid());
    // The standard settings are shared by the whole process, so the file name must be changed
    // before any test stores or loads a timer.
    am::UserDefaults::standard().setFileName(m_settings.filePath("UserDefaults.plist"));
    m_path = linecontrol::playlistFilePath();
}

// A script is "ms action; ms action; ...": continue, pause, stop, next, previous, play:N
// (the play-by-number command), row:N (a row chosen in the table), end (the preview
// ended), close, delete:N, up:N, down:N, destroy.
void TestSequencing::script_data()
{
    // Frames are listed as "ms bytes" and previews as "ms row". With interval 500, continue at 0
    // sends its own frame, the number of the first entry follows at 100 and the second continue,
    // with the preview, at 600. In the first script, pause at 4200 stops the continue due at 4500;
    // the next continue at 6000 sends it and shows the held preview, with no second number frame.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("previews"); // "-": not compared

    // After close the list is empty: the end of a preview then plays row 0 of nothing.
    QTest::newRow("two entries: counts, pause, held step, close")
        << "5:2 9:1" << 500
        << "0 continue; 1600 end; 3000 end; 4000 end; 4200 pause; 6000 continue; 7000 end; 7200 close; 20000 end"
        << "0 b6050401, 100 b6050605, 600 b6050401, 1600 b6050605, 2100 b6050401, 3000 b6050609, "
           "3500 b6050401, 4000 b6050605, 4200 b6050301, 6000 b6050401, 7000 b6050605, 20500 b6050401"
        << "600 0, 2100 0, 3500 1, 6000 0, 7200 -1, 20500 0";
    // Without a list the command itself goes out and is followed by a continue after the interval.
    // With a list, next is not sent as such but turned into the number of an entry, as the rapid
    // next script shows.
    QTest::newRow("empty list: next is sent, then continue")
        << "" << 500 << "0 next" << "0 b6050101, 500 b6050401" << "500 0";
    // The number 7 is sent as it stands, since there is no list to look it up in; with three
    // entries the same command plays row 0.
    QTest::newRow("empty list: previous and play-by-number")
        << "" << 1000 << "0 previous; 2000 play:7" << "0 b6050201, 1000 b6050401, 2000 b6050607, 3000 b6050401"
        << "1000 0, 3000 0";
    // Row 1 is disabled, so both the next command and the end of the preview come back to row 0,
    // and its number is sent again each time.
    QTest::newRow("next on the only playable entry, then its end")
        << "0:1 d1:1" << 500 << "0 continue; 1000 next; 2000 end; 3000 end"
        << "0 b6050401, 100 b6050600, 600 b6050401, 1000 b6050600, 1500 b6050401, 2000 b6050600, "
           "2500 b6050401, 3000 b6050600, 3500 b6050401"
        << "-";
    // Play starts at row 2. Row 3 has count 2, so it comes at 1000 and again at 2000; at 3000 the
    // step wraps past the unplayable rows 0 and 1 to row 2, and previous at 4000 goes backwards
    // past them to row 3.
    QTest::newRow("disabled and negative entries are skipped")
        << "d0:0 1:-1 2:1 3:2" << 500 << "0 continue; 1000 end; 2000 end; 3000 end; 4000 previous"
        << "0 b6050401, 100 b6050602, 600 b6050401, 1000 b6050603, 1500 b6050401, 2000 b6050603, "
           "2500 b6050401, 3000 b6050602, 3500 b6050401, 4000 b6050603, 4500 b6050401"
        << "-";
    // Being disabled keeps an entry out of automatic steps only; choosing its row plays it.
    QTest::newRow("a disabled row plays when chosen; row 7 of three plays row 0")
        << "d0:1 1:1 2:1" << 500 << "0 row:0; 1000 play:7; 2000 row:2"
        << "0 b6050600, 500 b6050401, 1000 b6050600, 1500 b6050401, 2000 b6050602, 2500 b6050401"
        << "500 0, 1500 0, 2500 2";
    // A new step does not cancel the continue of the step before it: steps at 0, 10 and 20 give
    // continues at 500, 510 and 520, each with its own preview. The first next starts at row 0,
    // because nothing has played yet.
    QTest::newRow("rapid next keeps every continue")
        << "0:1 1:1 2:1" << 500 << "0 next; 10 next; 20 next"
        << "0 b6050600, 10 b6050601, 20 b6050602, 500 b6050401, 510 b6050401, 520 b6050401"
        << "500 0, 510 1, 520 2";
    // A continue during play does not restart the list: at 1000 one frame leaves and no number
    // follows at 1100. The end at 3000 then wraps from row 1 to row 0.
    QTest::newRow("continue while playing only sends continue")
        << "0:0 1:1" << 500 << "0 row:1; 1000 continue; 3000 end"
        << "0 b6050601, 500 b6050401, 1000 b6050401, 3000 b6050600, 3500 b6050401" << "-";
    // Stop at 300 drops the continue that was due at 600 but keeps the row. The continue at 5000
    // therefore takes up the held step and shows its preview at once, without sending the number
    // again.
    QTest::newRow("stop mid-interval: nothing more until continue")
        << "0:1" << 500 << "0 continue; 300 stop; 5000 continue"
        << "0 b6050401, 100 b6050600, 300 b6010201, 5000 b6050401" << "5000 0";
    // The number would have left at 100; the pause at 50 comes first, so neither a number nor a
    // preview appears.
    QTest::newRow("pause cancels the waiting start")
        << "0:1" << 500 << "0 continue; 50 pause" << "0 b6050401, 50 b6050301" << "";
    // Close cancels the continue due at 500 and reports row -1. The later continue starts on an
    // empty list: the step at 400 has no number to send, and its continue follows at 900.
    QTest::newRow("close mid-interval") << "0:1 1:1" << 500 << "0 row:1; 200 close; 300 continue"
                                        << "0 b6050601, 300 b6050401, 900 b6050401"
                                        << "200 -1, 900 0";
    // The continue due at 600 must not fire after the view model is gone.
    QTest::newRow("destroyed 200 ms into an interval")
        << "0:1" << 500 << "0 continue; 300 destroy" << "0 b6050401, 100 b6050600" << "";
    QTest::newRow("screen opens: nothing") << "0:1" << 500 << "" << "" << "";
    // Deleting row 0 turns playing row 2 into row 1. The count of plays survives: the entry has
    // count 2 and was played once, so the end at 2000 plays it again, with preview row 1.
    QTest::newRow("delete before the playing row: the row follows its entry")
        << "0:1 1:1 2:2" << 500 << "0 row:2; 1000 delete:0; 2000 end"
        << "0 b6050602, 500 b6050401, 2000 b6050602, 2500 b6050401" << "500 2, 2500 1";
    // Entry 2 moves into the deleted row and starts at 1000. The continue of the step begun at 800
    // still leaves at 1300, ahead of the new one at 1500. The plays are counted from zero, so
    // entry 2, with count 2, is repeated at 2000.
    QTest::newRow("delete the playing row: the next entry starts afresh")
        << "0:1 1:2 2:2" << 500 << "0 row:1; 800 end; 1000 delete:1; 2000 end"
        << "0 b6050601, 500 b6050401, 800 b6050601, 1000 b6050602, 1300 b6050401, 1500 b6050401, "
           "2000 b6050602, 2500 b6050401"
        << "-";
    // No entry moves up into the last row, so the one before it plays; the step does not wrap to
    // row 0.
    QTest::newRow("delete the last playing row") << "0:1 1:1 2:1" << 500 << "0 row:2; 1000 delete:2"
                                                << "0 b6050602, 500 b6050401, 1000 b6050601, 1500 b6050401"
                                                << "500 2, 1500 1";
    // The list is empty afterwards, so the preview is cleared at once and the continue due at 500
    // is dropped.
    QTest::newRow("delete the only row") << "0:1" << 500 << "0 row:0; 100 delete:0"
                                        << "0 b6050600" << "100 -1";
    // Entry 0 moves to row 1 and the playing row follows it, so the end leads to row 2. Had the
    // playing row stayed at 0, row 1 would come next and entry 0 would play twice.
    QTest::newRow("sort moves the playing row with its entry")
        << "0:1 1:1 2:1" << 500 << "0 row:0; 1000 down:0; 2000 end"
        << "0 b6050600, 500 b6050401, 2000 b6050602, 2500 b6050401" << "500 0, 2500 2";
    // The number in a frame has one byte, and 300 does not fit. Neither the number nor the
    // continue of that step is sent, but its preview still appears at 600 and the sequence moves
    // on as usual.
    QTest::newRow("an index beyond one byte sends nothing for its entry")
        << "300:1 1:1" << 500 << "0 continue; 1000 end; 2000 end"
        << "0 b6050401, 1000 b6050601, 1500 b6050401" << "600 0, 1500 1, 2500 0";
    // The start delay of 100 ms is separate from the interval. With interval 0 both frames leave
    // in the same millisecond, and the number must still come before the continue.
    QTest::newRow("interval 0") << "4:1" << 0 << "0 continue" << "0 b6050401, 100 b6050604, 100 b6050401"
                                << "100 0";
}

// Plays one script: for each event the clock is moved to its time, the action is carried out and
// the frames are collected. The complete record is compared at the end, so an extra frame fails
// the test just as a missing one does.
void TestSequencing::script()
{
    QFETCH(QString, list);
    QFETCH(int, interval);
    QFETCH(QString, script);
    QFETCH(QString, frames);
    QFETCH(QString, previews);

    Line line(m_path);
    fill(*line.vm, listOf(list));
    line.vm->setInterval(std::chrono::milliseconds(interval));
    // Empty parts are skipped so that the script with no events runs through to the waiting below.
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = event.trimmed().split(QLatin1Char(' '));
        // Waits that fall due before the event run first, at their own times, which puts their
        // frames ahead of those of the action.
        line.runTo(parts.at(0).toLongLong());
        const QStringList action = parts.at(1).split(QLatin1Char(':'));
        const QString name = action.at(0);
        // Actions without a number have no second part; value(1) then gives an empty string and n
        // becomes 0.
        const qint64 n = action.value(1).toLongLong();
        LineControlViewModel* vm = line.vm.get();
        if (name == "continue")
            vm->command(CommandType::continue_);
        else if (name == "pause")
            vm->command(CommandType::pause);
        else if (name == "stop")
            vm->command(CommandType::motorOff);
        else if (name == "next")
            vm->command(CommandType::playNext);
        else if (name == "previous")
            vm->command(CommandType::playPrevious);
        else if (name == "play")
            vm->command(CommandType::playAtIndex(quint8(n)));
        else if (name == "row")
            vm->playIndex(n);
        else if (name == "end")
            vm->playDidEnd();
        else if (name == "close")
            vm->close();
        else if (name == "delete")
            vm->deleteItem(n);
        else if (name == "up" || name == "down")
            vm->sort(name == "up", n);
        else if (name == "destroy")
            line.vm.reset();
        else
            QFAIL(qPrintable("unknown action " + name));
        // Collected before the clock moves again, so that frames sent directly by the action
        // belong to its millisecond.
        line.collect();
    }
    // A minute is far longer than the intervals in the table, so a wait that should have been
    // cancelled shows up here as a frame too many.
    line.runTo(line.nowMs() + 60000);
    QCOMPARE(line.pty.drain(20).toHex(), QByteArray()); // nothing else reached the line
    QCOMPARE(line.frames.join(", "), frames);
    if (previews != "-")
        QCOMPARE(line.previews.join(", "), previews);
    if (line.vm)
        QCOMPARE(line.time->pendingCount(), 0); // nothing waits once the list stands still
    else
        QCOMPARE(line.time->pendingCount(), 0); // the view model's end cancelled its waits
}

void TestSequencing::commandFilter_data()
{
    // The kind is the numeric value of the Case and serves as the position in the list of
    // commandFilter(); alwaysSent is the expected answer when the second argument is true.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("alwaysSent");
    using Case = CommandType::Case;
    QTest::newRow("motorOn") << int(Case::motorOn) << true;
    QTest::newRow("motorOff") << int(Case::motorOff) << true;
    QTest::newRow("pause") << int(Case::pause) << true;
    QTest::newRow("continue") << int(Case::continue_) << true;
    QTest::newRow("playAtIndex") << int(Case::playAtIndex) << false;
    QTest::newRow("emergencyOff") << int(Case::emergencyOff) << false;
    QTest::newRow("playNext") << int(Case::playNext) << false;
    QTest::newRow("playPrevious") << int(Case::playPrevious) << false;
}

void TestSequencing::commandFilter()
{
    QFETCH(int, kind);
    QFETCH(bool, alwaysSent);
    // The order must match the numeric order of CommandType::Case, because all.at(kind) picks the
    // command by that number. A new case in the middle of the enumeration has to be added at the
    // same place here.
    const QList<CommandType> all = {CommandType::playAtIndex(3), CommandType::motorOn,      CommandType::motorOff,
                                    CommandType::emergencyOff,   CommandType::playNext,     CommandType::playPrevious,
                                    CommandType::pause,          CommandType::continue_};
    const CommandType type = all.at(kind);
    QCOMPARE(LineControlViewModel::shouldSendCommand(type, false), true);
    QCOMPARE(LineControlViewModel::shouldSendCommand(type, true), alwaysSent);
}

void TestSequencing::constructionSendsNothing()
{
    // Without a file there is nothing to find, so an absent play list must not raise an error
    // either.
    QFile::remove(m_path);
    Line line(m_path);
    QSignalSpy errors(line.vm.get(), &LineControlViewModel::error);
    line.runTo(10000);
    QVERIFY(line.frames.isEmpty());
    QCOMPARE(line.pty.drain(20).toHex(), QByteArray());
    QCOMPARE(errors.count(), 0);
    QVERIFY(line.vm->playlist().isEmpty());
    // Row -1 means that nothing has been played yet.
    QCOMPARE(line.vm->playingRow(), -1);
    QCOMPARE(line.time->pendingCount(), 0);
}

void TestSequencing::failingPortReportedOnce()
{
    // Built by hand and not through Line, because this test needs a view model that starts without
    // a port. The wall clock takes the same scheduler, so both follow one virtual time.
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    LineControlViewModel vm(time, std::make_shared<TestWallClock>(QDateTime::currentDateTime(), time), m_path);
    QList<SerialPortError> errors;
    QList<std::optional<SerialPortError>> failures;
    connect(&vm, &LineControlViewModel::error, &vm, [&](const SerialPortError& e) { errors << e; });
    connect(&vm, &LineControlViewModel::portFailureChanged, &vm,
            [&](const std::optional<SerialPortError>& f) { failures << f; });
    // Turns the failure changes since the last call into text and clears them, so each comparison
    // covers just the steps between two calls. "none" stands for a change back to no failure.
    auto kinds = [&] {
        QStringList out;
        for (const auto& f : std::as_const(failures))
            out << (!f ? "none" : f->kind() == SerialPortError::Kind::noPort ? "noPort"
                            : f->kind() == SerialPortError::Kind::openFailed ? "openFailed"
                                                                            : "sendFailed");
        failures.clear();
        return out.join(' ');
    };

    // No port chosen (the starting value): one error, however many commands fail.
    vm.command(CommandType::motorOn);
    vm.command(CommandType::pause);
    time->advanceBy(10s);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.at(0) == SerialPortError::noPort());
    QCOMPARE(kinds(), QStringLiteral("noPort"));

    // A port chosen after that, which cannot be opened while the list plays: its own
    // failure is reported (once, however many steps fail), and the sequencing goes on.
    const spindra::SerialPortListing gone{"ttyUSB7", "/dev/ttyUSB-korvane-gone", std::nullopt};
    // Replaces the list that available() returns with one port whose device does not exist, which
    // makes opening it fail without any hardware.
    spindra::SerialPort::setPortList([gone] { return QList<spindra::SerialPortListing>{gone}; });
    vm.setPort(spindra::SerialPort::available().value(0));
    QCOMPARE(kinds(), QStringLiteral("none")); // the earlier failure was the earlier port's
    fill(vm, listOf("0:1"));
    vm.command(CommandType::motorOn);
    vm.playIndex(0);
    time->advanceBy(30s);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(1).kind(), SerialPortError::Kind::openFailed);
    QCOMPARE(kinds(), QStringLiteral("openFailed"));
    QCOMPARE(vm.portFailure()->kind(), SerialPortError::Kind::openFailed);
    // Playback does not depend on the port: after 30 seconds of failing steps the row is still
    // playing.
    QCOMPARE(vm.playingRow(), 0);
    // The same port handed in again is no new port: nothing more.
    vm.setPort(vm.port());
    vm.command(CommandType::motorOn);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(kinds(), QString());

    // A second port that fails the same way is reported as well.
    vm.setPort(spindra::SerialPort::available().value(0));
    // Whether a port is new does not depend on its device: available() hands out another port for
    // the same listing, and that resets the failure, whereas vm.port() above did not. The changes
    // are thus "none" from the choice and "openFailed" from this command.
    vm.command(CommandType::motorOn);
    QCOMPARE(errors.size(), 3);
    QCOMPARE(kinds(), QStringLiteral("none openFailed"));

    // A port that takes the frame ends the failure; the next failure is reported again.
    spindratest::PseudoTerminal pty;
    spindra::SerialPort::setPortList(
        [listing = spindratest::adaptorListing(pty.path())] { return QList<spindra::SerialPortListing>{listing}; });
    vm.setPort(spindra::SerialPort::available().value(0));
    QCOMPARE(kinds(), QStringLiteral("none")); // choosing a port sends nothing
    QVERIFY(!vm.portFailure());
    vm.command(CommandType::motorOn);
    // The four bytes at the other end of the terminal prove that the frame really left, beyond the
    // absence of an error.
    QCOMPARE(pty.read(4, 500).toHex(), QByteArray("b6010101"));
    QCOMPARE(kinds(), QString());
    pty.unplug();
    // The first command after unplugging fails while sending, the second while opening the port
    // again. Both kinds appear as failure changes, but the error signal comes once for the whole
    // run of failures, so the count goes from 3 to 4 and not to 5.
    vm.command(CommandType::motorOff);
    vm.command(CommandType::continue_);
    time->advanceBy(10s);
    QCOMPARE(errors.size(), 4);
    QCOMPARE(errors.at(3).kind(), SerialPortError::Kind::sendFailed);
    QCOMPARE(kinds(), QStringLiteral("sendFailed openFailed"));
    // The replaced port list is shared by the process; leaving it in place would let later tests
    // find the terminal of this one.
    spindra::SerialPort::setPortList({});
}

// Walks one view model through its states, each step starting from the state the previous one
// left. The order of the table therefore matters.
void TestSequencing::playbackStates()
{
    QFile::remove(m_path);
    Line line(m_path);
    using State = LineControlViewModel::PlaybackState;
    fill(*line.vm, listOf("0:1 1:1"));
    QCOMPARE(line.vm->playbackState(), State::stopped);
    QSignalSpy changes(line.vm.get(), &LineControlViewModel::playbackStateChanged);
    // Pause leads to paused only from playing; after motor off it leaves the state stopped.
    // Choosing a row starts play from stopped just as continue does.
    const QList<std::pair<QString, State>> table = {
        {"continue", State::playing}, {"pause", State::paused},   {"continue", State::playing},
        {"motorOff", State::stopped}, {"pause", State::stopped},  {"continue", State::playing},
        {"stop", State::stopped},     {"row", State::playing},    {"stopPlayback", State::stopped},
        {"continue", State::playing}, {"close", State::stopped},
    };
    for (const auto& [action, state] : table) {
        if (action == "continue")
            line.vm->command(CommandType::continue_);
        else if (action == "pause")
            line.vm->command(CommandType::pause);
        else if (action == "motorOff")
            line.vm->command(CommandType::motorOff);
        else if (action == "stop")
            line.vm->stop();
        else if (action == "stopPlayback")
            line.vm->stopPlayback();
        else if (action == "row")
            line.vm->playIndex(1);
        else if (action == "close")
            line.vm->close();
        // The state is read after a second of virtual time, so that a wait still running from an
        // earlier action would have the chance to change it.
        line.runTo(line.nowMs() + 1000);
        QVERIFY2(line.vm->playbackState() == state, qPrintable(action));
    }
    // Eleven actions give ten changes, which also shows that an action is not signalled twice.
    QCOMPARE(changes.count(), table.size() - 1); // pause after motor off changes nothing
    // The daily timer's stop sends motor off; the screen's stop of a failing list sends nothing.
    QVERIFY(line.frames.filter(QStringLiteral("b6010201")).size() == 2);
    const qsizetype before = line.frames.size();
    fill(*line.vm, listOf("0:1"));
    line.vm->playIndex(0);
    line.runTo(line.nowMs() + 1000);
    // Frames of the started row are counted before the stop. The later comparison with before
    // makes sure that something was playing; otherwise an unchanged count would prove nothing.
    const qsizetype started = line.frames.size();
    line.vm->stopPlayback();
    line.runTo(line.nowMs() + 60000);
    QCOMPARE(line.frames.size(), started);
    QVERIFY(started > before);
    QCOMPARE(line.pty.drain(50).toHex(), QByteArray());
}

// All signals write into one list, so the order between different signals can be compared and not
// just their number. The order matters to receivers that read the view model while handling one of
// them.
void TestSequencing::reactionOrder()
{
    QFile::remove(m_path);
    Line line(m_path);
    LineControlViewModel* vm = line.vm.get();
    // Cleared before each part, so that every comparison holds the reactions to one operation. A
    // bool is written as 0 or 1.
    QStringList seen;
    connect(vm, &LineControlViewModel::playlistChanged, vm,
            [&](const LineControlPlaylist& l) { seen << QStringLiteral("list %1").arg(l.size()); });
    connect(vm, &LineControlViewModel::isPlayingChanged, vm,
            [&](bool playing) { seen << QStringLiteral("playing %1").arg(playing); });
    connect(vm, &LineControlViewModel::playingItemChanged, vm, [&](const std::optional<LineControlPlayItem>& item) {
        seen << (item ? QStringLiteral("item %1").arg(item->index) : QStringLiteral("item none"));
    });
    connect(vm, &LineControlViewModel::pauseSignal, vm, [&] { seen << "pause"; });
    connect(vm, &LineControlViewModel::playingIndexChanged, vm,
            [&](qint64 row) { seen << QStringLiteral("index %1").arg(row); });
    connect(vm, &LineControlViewModel::playingRowMoved, vm,
            [&](qint64 row) { seen << QStringLiteral("moved %1").arg(row); });
    connect(vm, &LineControlViewModel::loadedTimerChanged, vm,
            [&](const std::optional<TimerSetting>& t) { seen << (t ? "timer set" : "timer none"); });
    connect(vm, &LineControlViewModel::message, vm, [&](const QString& text) { seen << "message " + text; });

    // Load: the list, then the timer.
    QVERIFY(linecontrol::savePlaylist(listOf("4:1 5:1 6:1"), m_path));
    // Stored before load() so that there is a timer to read back. In the expected order "playing
    // 1" appears although no row was started: it comes with a list that has become non-empty, and
    // "playing 0" comes when close empties it.
    am::UserDefaults::standard().setValue(linecontrol::timerSettingKey(), "08:00:00-09:00:00");
    vm->load();
    QCOMPARE(seen, QStringList({"list 3", "playing 1", "timer set"}));

    // Delete the playing row: delete, then the correction (a step).
    seen.clear();
    vm->playIndex(1);
    // Lets the step finish, so that the deletion meets a settled playing row; what the step itself
    // signalled is cleared away.
    line.runTo(1000);
    seen.clear();
    // Entry 6 moves into row 1. The row number stays the same, so no move is reported, but a
    // different entry is now playing and is announced, followed by the pause.
    vm->deleteItem(1);
    QCOMPARE(seen, QStringList({"list 2", "item 6", "pause"}));
    // Delete before it: the row follows without a step.
    seen.clear();
    // Row 1 becomes row 0 while the entry stays the same, so neither the item nor the pause signal
    // may be repeated.
    vm->deleteItem(0);
    QCOMPARE(seen, QStringList({"list 1", "moved 0"}));

    // Save: the list and its message, then the timer input.
    seen.clear();
    vm->setTimer(TimerSetting(QTime(7, 0), QTime(8, 0)));
    vm->save();
    QCOMPARE(seen, QStringList({"timer set", "message " + am::localized("kl_save_success")}));
    // The timer is stored as text, start and end joined by a hyphen.
    QCOMPARE(am::UserDefaults::standard().value(linecontrol::timerSettingKey()).toString(),
             QStringLiteral("07:00:00-08:00:00"));

    // Close: list empty, row -1, timer none.
    seen.clear();
    // The stored timer is not deleted by this. That is why load() further down reports a timer
    // again.
    vm->close();
    QCOMPARE(seen, QStringList({"list 0", "playing 0", "item none", "pause", "index -1", "timer none"}));
    QVERIFY(!vm->loadedTimer());

    // A damaged file on load: kept aside, the message, the list as it was.
    fill(*vm, listOf("1:1"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cut off after the first member name, so it cannot be decoded.
    file.write("[{\"url\":");
    file.close();
    seen.clear();
    vm->load();
    // A refused list does not stop the loading of the timer, and the message comes before it.
    QCOMPARE(seen, QStringList({"message " + am::localized("kl_operation_failed"), "timer set"}));
    QCOMPARE(vm->playlist(), listOf("1:1"));
    QVERIFY(QFile::exists(m_path + ".unreadable"));
    line.runTo(line.nowMs() + 1000);
}

// The two flags say which half of the save still succeeds. A full disk hits both files; a
// read-only folder hits just the file inside it.
void TestSequencing::saveThatFailsSaysNotSaved_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("listSaved");
    QTest::addColumn<bool>("timerSaved");
    QTest::newRow("full disk") << "full" << false << false;
    QTest::newRow("read-only list folder") << "list folder" << false << true;
    QTest::newRow("read-only settings folder") << "settings folder" << true << false;
}

void TestSequencing::saveThatFailsSaysNotSaved()
{
    QFETCH(QString, fault);
    QFETCH(bool, listSaved);
    QFETCH(bool, timerSaved);
    // A missing file gives a marker instead of empty bytes, so a save that deleted the old file
    // cannot pass for one that left it empty.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    am::UserDefaults& settings = am::UserDefaults::standard();
    // The stored list has five entries and the one to be saved has one, and the timers differ as
    // well. Any overwriting therefore shows in the bytes.
    QVERIFY(linecontrol::savePlaylist(listOf("4:1 5:1 6:1 7:1 8:1"), m_path));
    QVERIFY(settings.setValue(linecontrol::timerSettingKey(), "08:00:00-09:00:00"));
    const QByteArray listBefore = bytesOf(m_path);
    const QByteArray settingsBefore = bytesOf(settings.fileName());

    Line line(m_path);
    LineControlViewModel* vm = line.vm.get();
    fill(*vm, listOf("1:1"));
    vm->setTimer(TimerSetting(QTime(7, 0), QTime(8, 0)));
    QStringList shown;
    connect(vm, &LineControlViewModel::message, vm, [&](const QString& text) { shown << text; });
    {
        // The folder is picked by the fault: that of the settings in one case, that of the play
        // list in the other two.
        const QString folder = QFileInfo(fault == "settings folder" ? settings.fileName() : m_path).path();
        // The fault lasts until the end of this block. The files are read and the settings
        // reloaded after it, on a disk that works again.
        DiskFault broken(fault != "full", folder, 16);
        vm->save();
    }
    // One message covers both halves, even when both fail.
    QCOMPARE(shown.size(), 1);
    const QString text = shown.first();
    QVERIFY2(text != am::localized("kl_save_success"), qPrintable(text));
    // The localized texts have a placeholder for details, so only the part before "%1" is searched
    // for. A half that was saved must not be named in the message.
    const QString listNotSaved = am::localized("kl_list_not_saved").section(QLatin1String("%1"), 0, 0);
    const QString timerNotSaved = am::localized("kl_timer_not_saved").section(QLatin1String("%1"), 0, 0);
    QCOMPARE(text.contains(listNotSaved), !listSaved);
    QCOMPARE(text.contains(timerNotSaved), !timerSaved);
    if (!listSaved)
        QCOMPARE(bytesOf(m_path), listBefore);
    if (!timerSaved) {
        QCOMPARE(bytesOf(settings.fileName()), settingsBefore);
        settings.reload(); // what the next start reads
        QCOMPARE(settings.value(linecontrol::timerSettingKey()).toString(),
                 QStringLiteral("08:00:00-09:00:00"));
    }
    line.runTo(line.nowMs() + 1000);
}

void TestSequencing::playingItemAndPauseSignal()
{
    Line line(m_path);
    LineControlViewModel* vm = line.vm.get();
    fill(*vm, listOf("0:1 1:1 2:1"));
    QSignalSpy items(vm, &LineControlViewModel::playingItemChanged);
    QSignalSpy pauses(vm, &LineControlViewModel::pauseSignal);

    // Each choice of a row delivers the entry and the pause signal again, even when the row stays
    // the same.
    vm->playIndex(5); // beyond the list: row 0
    vm->playIndex(0);
    QCOMPARE(pauses.count(), 2); // the same row again pauses again
    QCOMPARE(items.count(), 2);
    QCOMPARE(vm->playingRow(), 0);

    // A list change alone does not deliver the playing entry again, nor move the row.
    fill(*vm, listOf("7:1"));
    // The list was replaced and then extended, but the row is kept as a number. playingItem()
    // reads the present list at that row and so gives the new entry 7 without any signal.
    vm->append({QUrl::fromLocalFile("/x.mp4")});
    QCOMPARE(items.count(), 2);
    QCOMPARE(vm->playingRow(), 0);
    QCOMPARE(vm->playingItem()->index, 7);

    // A playing row beyond a shorter list gives none, and the next step starts at row 0.
    vm->playIndex(1);
    // Row 1 no longer exists in a list of one, so there is no entry to give. The end of the
    // preview still has to lead to a valid row, which is the start row 0 with entry 3.
    fill(*vm, listOf("3:1"));
    QVERIFY(!vm->playingItem());
    vm->playDidEnd();
    QCOMPARE(vm->playingRow(), 0);
    QCOMPARE(qvariant_cast<std::optional<LineControlPlayItem>>(items.last().at(0))->index, 3);
    line.runTo(1000);
}

void TestSequencing::tracesAreDebugLogEntries()
{
    // Filled by the destination below through a reference, so the destination has to be removed
    // before this list ends.
    QList<am::LogRecord> log;
    const int destination = am::log().addDestination([&](const am::LogRecord& r) { log << r; });
    {
        // The view model lives only within this block, so everything it logs, including at its
        // end, is recorded before the destination is removed. One start and one end of a preview
        // are enough to produce all four traces.
        Line line(m_path);
        fill(*line.vm, listOf("2:1"));
        line.vm->command(CommandType::continue_);
        line.runTo(1000);
        line.vm->playDidEnd();
        line.runTo(2000);
    }
    am::log().removeDestination(destination);
    QStringList names;
    for (const am::LogRecord& r : log) {
        for (const char* trace : {"Send Command", "Playing Index", "Playing Item", "Playing Continue"}) {
            if (r.message.startsWith(QLatin1String(trace))) {
                // Each matching entry is checked, not just the first of its kind, so a trace
                // raised to a higher level in one place is noticed.
                QCOMPARE(r.level, am::LogLevel::Debug);
                if (!names.contains(trace))
                    names << trace;
            }
        }
    }
    // Each trace is noted once and the names are sorted, since the test asks whether all four
    // occur and not in which order.
    names.sort();
    QCOMPARE(names, QStringList({"Playing Continue", "Playing Index", "Playing Item", "Send Command"}));
}

// No GUI application is created, so the test runs without a display. Including the moc output
// below is needed because the class with Q_OBJECT is defined here and not in a header.
QTEST_GUILESS_MAIN(TestSequencing)
#include "tst_sequencing.moc"
