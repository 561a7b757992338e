// The line-control screen offscreen: buttons and their frames on a pseudo-terminal port,
// the port pop-up, the list controls, row edits, the preview with real media files, the
// alerts, one screen per pass through the gate, and the screen's end.

#include "AppTestSupport.h"

#include "App/AppSettings.h"
#include "App/HomeViewController.h"
#include "App/NavigationController.h"
#include "App/ScreenRegistry.h"
#include "Modules/LineControl/AuthorizeViewController.h"
#include "Modules/LineControl/LineControlPalyItemCell.h"
#include "Modules/LineControl/LineControlPlaylistView.h"
#include "Modules/LineControl/LineControlRegistration.h"
#include "Modules/LineControl/LineControlViewController.h"
#include "Modules/LineControl/SerialPortComboBox.h"
#include "Modules/LineControl/TimerSettingViewController.h"

#include <LineControlTestSupport/LineTestSupport.h>

#include "App/Language.h"
#include "App/MainWindowContent.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Widget/ComboBoxView.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/Strings.h>
#include <Ambrel/UserDefaults.h>

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <AmbrelTestSupport/DiskFaults.h>

using namespace korvane;
using namespace linetest;
using spindra::CommandType;

namespace {

// A screen on a pseudo-terminal port with virtual time; frames are read after each step.
struct Screen {
    explicit Screen(const QString& playlistPath, bool withPort = true)
        : time(std::make_shared<am::VirtualTimeScheduler>())
    {
        if (withPort) {
            const spindra::SerialPortListing listing = spindratest::adaptorListing(pty.path());
            spindra::SerialPort::setPortList([listing] { return QList<spindra::SerialPortListing>{listing}; });
        } else {
            spindra::SerialPort::setPortList([] { return QList<spindra::SerialPortListing>{}; });
        }
        window.resize(1000, 760);
        screen = new LineControlViewController(
            time, std::make_shared<TestWallClock>(QDateTime::currentDateTime(), time), playlistPath, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(screen);
        window.show();
    }
    ~Screen() { spindra::SerialPort::setPortList({}); }

    LineControlViewModel* vm() const { return screen->viewModel(); }
    void advance(qint64 ms) { time->advanceBy(std::chrono::milliseconds(ms)); }
    // What reached the line since the last call, as hex frames joined by spaces.
    QString frames(int quietMs = 30)
    {
        const QByteArray bytes = pty.drain(quietMs);
        QStringList out;
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
            out << QString::fromLatin1(bytes.mid(i, 4).toHex());
        return out.join(' ');
    }
    LineControlPalyItemCell* cell(qint64 row) const { return screen->tableView()->cellForRow(row); }

    spindratest::PseudoTerminal pty;
    std::shared_ptr<am::VirtualTimeScheduler> time;
    QWidget window;
    LineControlViewController* screen = nullptr;
};

QList<QUrl> urlsOf(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

int visibleAlerts(const QString& text)
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QMessageBox* box : w->findChildren<QMessageBox*>())
            if (box->isVisible() && box->text() == text)
                ++count;
    return count;
}

void closeAlerts()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QMessageBox* box : w->findChildren<QMessageBox*>())
            box->close();
    QCoreApplication::processEvents();
}

} // namespace

class TestLineControlScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void buttonsSendTheirFrames();
    void playCommandForIndexText_data();
    void playCommandForIndexText();
    void intervalChoices();
    void portChosenByLocation();
    void noPortShowsOneAlert();
    void lostPortGivesOneAlertThatBlocksNothing();
    void saveThatDoesNotReachTheDiskSaysSo_data();
    void saveThatDoesNotReachTheDiskSaysSo();
    void darkWithTheApplicationsControls();
    void listControlsHideAndTableHeight();
    void rowEditsMergeAndThrottle();
    void rowCellClicksAndPlainText();
    void picturePauseAndResume();
    void missingAndUnplayableVideos();
    void realClipsEndOnce_data();
    void realClipsEndOnce();
    void stalledVideoEndsOnce();
    void gifEndsAfterOnePass();
    void wheelOverThePlayerReachesTheParent();
    void timerButtonOpensTheSheet();
    void languageSwitchWarnsOnlyWhileSomethingRuns();
    void unsavedEditAsksBeforeALanguageSwitch();
    void everyEntryFailingStopsWithoutSending();
    void closingWithARowFieldInEdit();
    void dailyTimerShowsItsWindowAndItsStop();
    void destroyedMidIntervalSendsNothingMore();
    void oneScreenPerPassThroughTheGate();

private:
    QString makeClip(const QString& name, bool audio);
    QString m_path;
    QTemporaryDir m_media;
    QTemporaryDir m_settings;
};

void TestLineControlScreen::initTestCase()
{
    QVERIFY(am::installLanguageTables("en"));
    // A settings file of this test's own: other tests of the run write theirs.
    QVERIFY(m_settings.isValid());
    am::UserDefaults::standard().setFileName(m_settings.filePath("UserDefaults.plist"));
    m_path = linecontrol::playlistFilePath();
    QVERIFY(m_media.isValid());
    // Pictures: a readable PNG, a missing one.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(m_media.filePath("picture.png")));
    QFile garbage(m_media.filePath("garbled.mp4"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, '\x5a'));
}

void TestLineControlScreen::cleanup()
{
    LineControlViewController::setFilePicker({});
    closeAlerts();
}

QString TestLineControlScreen::makeClip(const QString& name, bool audio)
{
    const QString path = m_media.filePath(name);
    if (QFile::exists(path))
        return path;
    QStringList args = {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10"};
    if (audio)
        args << "-f" << "lavfi" << "-i" << "sine=frequency=440";
    if (name.endsWith(".gif"))
        args << "-t" << "0.5" << path;
    else
        args << "-t" << "1" << "-pix_fmt" << "yuv420p" << path;
    QProcess ffmpeg;
    ffmpeg.start(AppSettings::ffmpegPath(), args);
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

void TestLineControlScreen::buttonsSendTheirFrames()
{
    Screen s(m_path);
    QCOMPARE(s.screen->serialSelectBtn()->currentData().toString(), s.pty.path()); // the first port, shown
    const QList<std::pair<QPushButton*, const char*>> table = {
        {s.screen->startBtn(), "b6010101"},    {s.screen->stopBtn(), "b6010201"},
        {s.screen->pauseBtn(), "b6050301"},    {s.screen->continueBtn(), "b6050401"},
    };
    for (const auto& [b, frame] : table) {
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(s.frames(), QString::fromLatin1(frame));
    }
    // With an empty list next, previous and play-by-number go out as they are, then a
    // continue after the interval (the earlier continue started the empty list: one more).
    s.advance(1000);
    QCOMPARE(s.frames(), QStringLiteral("b6050401"));
    QTest::mouseClick(s.screen->nextBtn(), Qt::LeftButton);
    QCOMPARE(s.frames(), QStringLiteral("b6050101"));
    QTest::mouseClick(s.screen->previousBtn(), Qt::LeftButton);
    QCOMPARE(s.frames(), QStringLiteral("b6050201"));
    s.screen->indexTF()->setText("300");
    QTest::mouseClick(s.screen->playBtn(), Qt::LeftButton);
    QCOMPARE(s.frames(), QStringLiteral("b60506ff"));
    s.screen->indexTF()->setText("5a");
    QTest::mouseClick(s.screen->playBtn(), Qt::LeftButton);
    QCOMPARE(s.frames(), QString());
    s.advance(1000);
    QCOMPARE(s.frames(), QStringLiteral("b6050401 b6050401 b6050401"));
}

void TestLineControlScreen::playCommandForIndexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index"); // -1: no command
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("256") << "256" << 255;
    QTest::newRow("300") << "300" << 255;
    QTest::newRow("-4") << "-4" << 0;
    QTest::newRow("+7") << "+7" << 6;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("5a") << "5a" << -1;
    QTest::newRow("leading space") << " 5" << -1;
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << -1;
}

void TestLineControlScreen::playCommandForIndexText()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    const std::optional<CommandType> command = LineControlViewController::playCommand(text);
    QCOMPARE(command.has_value(), index >= 0);
    if (command)
        QVERIFY(*command == CommandType::playAtIndex(quint8(index)));
}

void TestLineControlScreen::intervalChoices()
{
    Screen s(m_path);
    QCOMPARE(s.vm()->interval(), am::DispatchTimeInterval(std::chrono::milliseconds(500)));
    QComboBox* box = s.screen->intervalSelectBtn();
    QCOMPARE(box->count(), 7);
    const QList<std::pair<QString, int>> table = {{"1.5s", 1500}, {"0s", 0}, {"3s", 3000}, {"0.5s", 500}};
    for (const auto& [title, ms] : table) {
        const int index = box->findText(title);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        QCOMPARE(s.vm()->interval(), am::DispatchTimeInterval(std::chrono::milliseconds(ms)));
    }
}

void TestLineControlScreen::portChosenByLocation()
{
    spindratest::PseudoTerminal chosen;
    spindratest::PseudoTerminal newcomer;
    QList<spindra::SerialPortListing> listed = {spindratest::adaptorListing(chosen.path())};
    spindra::SerialPort::setPortList([&listed] { return listed; });
    QWidget window;
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    auto* screen = new LineControlViewController(time, WallClock::system(), m_path, &window);
    SerialPortComboBox* box = screen->serialSelectBtn();
    box->reloadSerialPorts(); // the menu as the operator saw it: one port
    QCOMPARE(box->count(), 1);

    // A port appears in front of the chosen one before the choice is taken.
    listed.prepend(spindratest::adaptorListing(newcomer.path()));
    emit box->activated(0);
    QTest::mouseClick(screen->startBtn(), Qt::LeftButton);
    QCOMPARE(chosen.read(4, 500).toHex(), QByteArray("b6010101"));
    QCOMPARE(newcomer.drain(50).toHex(), QByteArray());

    // A refill lists both and still shows the port in use.
    box->reloadSerialPorts();
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentData().toString(), chosen.path());
    // Choosing the newcomer sends there from now on.
    emit box->activated(box->findData(newcomer.path()));
    QTest::mouseClick(screen->stopBtn(), Qt::LeftButton);
    QCOMPARE(newcomer.read(4, 500).toHex(), QByteArray("b6010201"));
    QCOMPARE(chosen.drain(50).toHex(), QByteArray());
    spindra::SerialPort::setPortList({});
}

void TestLineControlScreen::noPortShowsOneAlert()
{
    Screen s(m_path, false);
    SerialPortComboBox* box = s.screen->serialSelectBtn();
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), am::localized("kl_select_port"));
    emit box->activated(0);
    QVERIFY(!s.vm()->port());
    // Two presses: one alert, and the state beside the pop-up.
    QTest::mouseClick(s.screen->startBtn(), Qt::LeftButton);
    QTest::mouseClick(s.screen->startBtn(), Qt::LeftButton);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_select_port")), 1);
    QCoreApplication::processEvents();
    QCOMPARE(visibleAlerts(am::localized("kl_select_port")), 1);
    QVERIFY(s.screen->portStateLabel()->isVisible());
    QCOMPARE(s.screen->portStateLabel()->text(), am::localized("kl_select_port"));
    // Closed, it does not come back while no port is chosen; the state stays.
    closeAlerts();
    QTest::mouseClick(s.screen->startBtn(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(visibleAlerts(am::localized("kl_select_port")), 0);
    QVERIFY(s.screen->portStateLabel()->isVisible());
}

void TestLineControlScreen::saveThatDoesNotReachTheDiskSaysSo_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("notSaved");
    QTest::newRow("full disk") << false << "kl_list_not_saved";
    QTest::newRow("read-only settings folder") << true << "kl_timer_not_saved";
}

void TestLineControlScreen::saveThatDoesNotReachTheDiskSaysSo()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, notSaved);
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("picture.png")}));
    s.vm()->setTimer(TimerSetting(QTime(7, 0), QTime(8, 0)));
    QVERIFY(am::UserDefaults::standard().setValue(linecontrol::timerSettingKey(), "09:00:00-10:00:00"));
    const QString settingsFile = am::UserDefaults::standard().fileName();
    QFile settings(settingsFile);
    const QByteArray settingsBefore = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    settings.close();
    {
        DiskFault broken(readOnly, QFileInfo(settingsFile).path(), 16);
        QTest::mouseClick(s.screen->saveBtn(), Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    const QString prefix = am::localized(notSaved).section(QLatin1String("%1"), 0, 0);
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QMessageBox* box : w->findChildren<QMessageBox*>())
            if (box->isVisible())
                shown << box->text();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(prefix), qPrintable(shown.first()));
    QCOMPARE(visibleAlerts(am::localized("kl_save_success")), 0);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsBefore);
}

void TestLineControlScreen::lostPortGivesOneAlertThatBlocksNothing()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("picture.png"), m_media.filePath("picture.png")}));
    QTest::mouseClick(s.screen->continueBtn(), Qt::LeftButton);
    s.advance(6000);
    QVERIFY(!s.frames().isEmpty());
    QVERIFY(s.screen->portStateLabel()->isHidden());
    auto* pickFiles = s.screen->findChild<QPushButton*>(QStringLiteral("kl_line_pick_files"));
    auto* loadList = s.screen->findChild<QPushButton*>(QStringLiteral("kl_line_load"));
    QVERIFY(pickFiles && loadList);
    const QRect pickFilesAt = pickFiles->geometry();
    const QRect loadListAt = loadList->geometry();

    // The adaptor goes away while the list plays: a step every 5.5 s keeps failing.
    s.pty.unplug();
    for (int i = 0; i < 40; ++i)
        s.advance(500);
    QCoreApplication::processEvents();
    QCOMPARE(s.vm()->playlist().size(), 2);
    const QStringList texts = {am::localized("kl_operation_failed"), am::localized("kl_connect_failed")};
    QCOMPARE(visibleAlerts(texts.at(0)) + visibleAlerts(texts.at(1)), 1);
    QVERIFY(s.screen->portAlert());
    QCOMPARE(s.screen->portAlert()->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(s.screen->portStateLabel()->isVisible());
    QCOMPARE(s.screen->portStateLabel()->text(), am::localized("kl_connect_failed"));
    // The note beside the port leaves the buttons after it where they were, all of it shown.
    QCoreApplication::processEvents();
    QCOMPARE(pickFiles->geometry(), pickFilesAt);
    QCOMPARE(loadList->geometry(), loadListAt);
    QVERIFY(s.screen->portStateLabel()->width() >=
            s.screen->portStateLabel()->fontMetrics().horizontalAdvance(am::localized("kl_connect_failed")));

    // Another port is chosen that fails as well: its own alert (the first one was closed).
    closeAlerts();
    SerialPortComboBox* box = s.screen->serialSelectBtn();
    const spindra::SerialPortListing gone{"ttyUSB7", "/dev/ttyUSB-korvane-gone", std::nullopt};
    spindra::SerialPort::setPortList([gone] { return QList<spindra::SerialPortListing>{gone}; });
    box->reloadSerialPorts();
    emit box->activated(box->findData(gone.systemLocation));
    QVERIFY(s.vm()->port());
    QTest::mouseClick(s.screen->startBtn(), Qt::LeftButton);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_connect_failed")), 1);
    QVERIFY(s.screen->portStateLabel()->isVisible());

    // Another adaptor is chosen from the pop-up while the alert is still open: the state
    // and the alert were the other port's; the frame reaches the new one.
    spindratest::PseudoTerminal other;
    spindra::SerialPort::setPortList(
        [listing = spindratest::adaptorListing(other.path())] { return QList<spindra::SerialPortListing>{listing}; });
    box->reloadSerialPorts();
    emit box->activated(box->findData(other.path()));
    QTest::mouseClick(s.screen->startBtn(), Qt::LeftButton);
    QCOMPARE(other.read(4, 500).toHex(), QByteArray("b6010101"));
    QTRY_VERIFY(!s.screen->portAlert());
    QVERIFY(s.screen->portStateLabel()->isHidden());
    // Close list is in reach all along.
    QTest::mouseClick(s.screen->closeBtn(), Qt::LeftButton);
    QVERIFY(s.vm()->playlist().isEmpty());
}

namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Dark backgrounds with text readable on them (a contrast of at least 4.5 : 1).
void checkDark(const QPalette& p, const QString& what)
{
    const QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText}};
    for (const auto& [back, fore] : pairs) {
        const double dark = luminance(p.color(back));
        const double light = luminance(p.color(fore));
        QVERIFY2(dark < 0.1, qPrintable(what + QStringLiteral(": background role %1").arg(int(back))));
        QVERIFY2((light + 0.05) / (dark + 0.05) >= 4.5, qPrintable(what + QStringLiteral(": text role %1").arg(int(fore))));
    }
}

} // namespace

// The screen and its alerts take the application's own dark palette and buttons, as the
// list screens do, not the platform's light ones.
void TestLineControlScreen::darkWithTheApplicationsControls()
{
    Screen s(m_path, false);
    LineControlViewController* c = s.screen;
    checkDark(c->palette(), QStringLiteral("screen"));
    checkDark(c->tableView()->viewport()->palette(), QStringLiteral("list"));
    checkDark(c->serialSelectBtn()->palette(), QStringLiteral("port pop-up"));
    for (QPushButton* button : {c->startBtn(), c->saveBtn(), c->loadBnt(), c->timerBtn()})
        QVERIFY2(qobject_cast<KVButton*>(button), qPrintable(button->objectName()));

    // The alerts go to the window, painted as the application's main window is.
    paintScreenDark(&s.window);
    QTest::mouseClick(c->startBtn(), Qt::LeftButton);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_select_port")), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QMessageBox* box : w->findChildren<QMessageBox*>())
            checkDark(box->palette(), QStringLiteral("alert"));
    closeAlerts();
}

void TestLineControlScreen::listControlsHideAndTableHeight()
{
    Screen s(m_path);
    LineControlViewController* c = s.screen;
    const QList<QWidget*> listControls = {c->mediaView(), c->tableHeader(), c->saveBtn(),  c->closeBtn(),
                                          c->addBtn(),    c->tableView(),   c->timerBtn()};
    const QList<QWidget*> alwaysShown = {c->serialSelectBtn(), c->musicBtn(),  c->loadBnt(),   c->startBtn(),
                                         c->stopBtn(),         c->pauseBtn(),  c->continueBtn(), c->previousBtn(),
                                         c->nextBtn(),         c->playBtn(),   c->indexTF(),   c->intervalSelectBtn(),
                                         c->sortUpBtn(),       c->sortDownBtn()};
    QList<QUrl> handed;
    bool answer = true;
    LineControlViewController::setFilePicker([&](QWidget*, std::function<void(const QList<QUrl>&)> done) {
        if (answer)
            done(handed);
    });
    const QList<std::pair<int, int>> table = {{0, 0}, {1, 44}, {12, 450}, {10, 440}};
    for (const auto& [count, height] : table) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << m_media.filePath(QStringLiteral("v%1.mp4").arg(i));
        handed = urlsOf(paths);
        if (count == 0)
            QTest::mouseClick(c->closeBtn(), Qt::LeftButton);
        else
            QTest::mouseClick(c->musicBtn(), Qt::LeftButton);
        QCOMPARE(c->playlist().size(), count);
        QCOMPARE(c->tableView()->height(), height);
        for (QWidget* w : listControls)
            QCOMPARE(w->isHidden(), count == 0);
        for (QWidget* w : alwaysShown) {
            QVERIFY(!w->isHidden());
            QVERIFY(w->isEnabled());
        }
    }
    // Cancel in the panel changes nothing; add appends.
    answer = false;
    QTest::mouseClick(c->musicBtn(), Qt::LeftButton);
    QCOMPARE(c->playlist().size(), 10);
    answer = true;
    handed = urlsOf({m_media.filePath("extra.png")});
    QTest::mouseClick(c->addBtn(), Qt::LeftButton);
    QCOMPARE(c->playlist().size(), 11);
    QCOMPARE(c->playlist().last().index, 10);
    // Only the rows in view have cells.
    QVERIFY(c->tableView()->cellForRow(0));
    QVERIFY(!c->tableView()->cellForRow(10) || c->tableView()->cellForRow(10)->isVisible());
}

void TestLineControlScreen::rowEditsMergeAndThrottle()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("a.mp4"), m_media.filePath("b.mp4"), m_media.filePath("c.mp4")}));
    QList<LineControlPlaylist> lists;
    connect(s.vm(), &LineControlViewModel::playlistChanged, this,
            [&](const LineControlPlaylist& list) { lists << list; });
    QCoreApplication::processEvents();
    // Filling and refilling the rows sends nothing.
    s.screen->showPlayingItem(-1);
    QVERIFY(lists.isEmpty());

    auto finish = [](QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->editingFinished();
    };
    // The first edit passes at once: entry number 7 is the device's 6.
    finish(s.cell(0)->itemIndexTF(), "7");
    QCOMPARE(lists.size(), 1);
    QCOMPARE(s.vm()->playlist().at(0).index, 6);
    // Within 250 ms: held, merged (the count edit keeps the number 6), the latest passes.
    finish(s.cell(0)->repeatCountTF(), "-2");
    s.cell(0)->checkBox()->click();
    QCOMPARE(lists.size(), 1);
    s.advance(249);
    QCOMPARE(lists.size(), 1);
    s.advance(1);
    QCOMPARE(lists.size(), 2);
    QCOMPARE(s.vm()->playlist().at(0), (LineControlPlayItem{QUrl::fromLocalFile(m_media.filePath("a.mp4")), 6, -2, false}));

    // Clamps and refusals.
    s.advance(1000);
    const QList<std::pair<QString, qint64>> numbers = {{"0", 0}, {"-3", 0}, {"999", 255}, {"5a", 255}, {" 5", 255}};
    for (const auto& [text, index] : numbers) {
        finish(s.cell(1)->itemIndexTF(), text);
        s.advance(300);
        QCOMPARE(s.vm()->playlist().at(1).index, index);
    }
    // The filled value again is no change: nothing is sent.
    const qsizetype before = lists.size();
    finish(s.cell(2)->repeatCountTF(), "1");
    s.advance(300);
    QCOMPARE(lists.size(), before);
    // Delete sends the row.
    QTest::mouseClick(s.cell(2)->deleteBtn(), Qt::LeftButton);
    QCOMPARE(s.vm()->playlist().size(), 2);
}

void TestLineControlScreen::rowCellClicksAndPlainText()
{
    LineControlPalyItemCell cell;
    cell.resize(600, 44);
    cell.show();
    QSignalSpy clicks(&cell, &LineControlPalyItemCell::mouseClicked);
    QSignalSpy edits(&cell, &LineControlPalyItemCell::itemIndexEdited);
    QSignalSpy toggles(&cell, &LineControlPalyItemCell::enabledToggled);
    cell.configure(0, "<b>x</b>.mp4", 0, 0, true, false);
    QCOMPARE(cell.indexLabel()->text(), QStringLiteral("1"));
    QCOMPARE(cell.itemIndexTF()->text(), QStringLiteral("1"));
    QCOMPARE(cell.repeatCountTF()->text(), QStringLiteral("0"));
    QVERIFY(cell.checkBox()->isChecked());
    QVERIFY(cell.coverBox()->isHidden());
    QCOMPARE(cell.nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(cell.nameLabel()->text(), QStringLiteral("<b>x</b>.mp4"));
    QCOMPARE(clicks.count() + edits.count() + toggles.count(), 0); // configure emits nothing
    cell.configure(4, "a.png", 9, 3, false, true);
    QVERIFY(!cell.coverBox()->isHidden());
    QCOMPARE(clicks.count() + edits.count() + toggles.count(), 0);

    const QPoint inside = cell.indexLabel()->geometry().center() + cell.indexLabel()->parentWidget()->pos();
    QTest::mouseClick(&cell, Qt::LeftButton, {}, inside);
    QTest::mouseDClick(&cell, Qt::LeftButton, {}, inside);
    QList<int> counts;
    for (const QList<QVariant>& c : clicks)
        counts << c.at(0).toInt();
    QCOMPARE(counts.first(), 1);
    QCOMPARE(counts.last(), 2);
    QCOMPARE(counts.count(2), 1);

    // A refill drops what was bound for the row's previous content.
    int delivered = 0;
    cell.addToReuseBag(connect(&cell, &LineControlPalyItemCell::mouseClicked, this, [&] { ++delivered; }));
    QTest::mouseClick(&cell, Qt::LeftButton, {}, inside);
    QCOMPARE(delivered, 1);
    cell.prepareForReuse();
    QTest::mouseClick(&cell, Qt::LeftButton, {}, inside);
    QCOMPARE(delivered, 1);
}

void TestLineControlScreen::picturePauseAndResume()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("picture.png"), m_media.filePath("missing.JPG")}));
    QSignalSpy ends(s.screen->preview(), &LineControlPreview::ended);
    s.vm()->playIndex(0);
    s.advance(500); // the interval: the preview starts
    QVERIFY(s.screen->preview()->isShowingPicture());
    QVERIFY(!s.screen->preview()->imageView()->pixmap().isNull());
    QCOMPARE(s.screen->selectedIndex(), 0);
    s.advance(2000);
    QTest::mouseClick(s.screen->pauseBtn(), Qt::LeftButton);
    s.advance(10000);
    QCOMPARE(ends.count(), 0);
    QTest::mouseClick(s.screen->continueBtn(), Qt::LeftButton);
    s.advance(2999);
    QCOMPARE(ends.count(), 0);
    s.advance(1);
    QCOMPARE(ends.count(), 1);
    // The list moved on to a missing picture: nothing shown, no alert, its end after 5 s.
    s.advance(500);
    QCOMPARE(s.vm()->playingRow(), 1);
    QVERIFY(s.screen->preview()->imageView()->pixmap().isNull());
    s.advance(4999);
    QCOMPARE(ends.count(), 1);
    s.advance(1);
    QCOMPARE(ends.count(), 2);
    QCOMPARE(visibleAlerts(am::localized("kl_music_gone")), 0);
    // "JPG" is a picture, "Jpg" a video.
    QVERIFY(LineControlPreview::isPicture(QUrl::fromLocalFile("/a.JPG")));
    QVERIFY(!LineControlPreview::isPicture(QUrl::fromLocalFile("/a.Jpg")));
}

void TestLineControlScreen::missingAndUnplayableVideos()
{
    Screen s(m_path);
    LineControlPreview* preview = s.screen->preview();
    QSignalSpy ends(preview, &LineControlPreview::ended);
    preview->showItem(QUrl::fromLocalFile(m_media.filePath("gone.mp4")));
    QCOMPARE(ends.count(), 1); // at once
    QTRY_COMPARE(visibleAlerts(am::localized("kl_music_gone")), 1);
    closeAlerts();

    preview->showItem(QUrl::fromLocalFile(m_media.filePath("garbled.mp4")));
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 10000);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_music_unplayable")), 1);
    QTest::qWait(500);
    QCOMPARE(ends.count(), 2);
}

void TestLineControlScreen::realClipsEndOnce_data()
{
    QTest::addColumn<bool>("audio");
    QTest::newRow("video only") << false;
    QTest::newRow("with an audio track") << true;
}

void TestLineControlScreen::realClipsEndOnce()
{
    QFETCH(bool, audio);
    const QString clip = makeClip(audio ? "tone.mp4" : "silent.mp4", audio);
    QVERIFY2(!clip.isEmpty(), "ffmpeg made no clip");
    Screen s(m_path);
    LineControlPreview* preview = s.screen->preview();
    QSignalSpy ends(preview, &LineControlPreview::ended);
    QSignalSpy failures(preview, &LineControlPreview::failed);
    preview->showItem(QUrl::fromLocalFile(clip));
    QVERIFY(!preview->isShowingPicture());
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 15000);
    QTest::qWait(500);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(failures.count(), 0);
}

// A player that stops making progress while it says it plays: here no event reaches it while
// the preview's clock moves, so its position stands still. The entry ends after the stall
// limit, counted only while the video is not paused, with a warning; the player's own end,
// arriving later, is not reported again.
void TestLineControlScreen::stalledVideoEndsOnce()
{
    const QString clip = makeClip("silent.mp4", false);
    QVERIFY2(!clip.isEmpty(), "ffmpeg made no clip");
    QStringList warnings;
    const int destination = am::log().addDestination([&](const am::LogRecord& r) {
        if (r.level == am::LogLevel::Warning)
            warnings << r.message;
    });
    const auto removeDestination = qScopeGuard([destination] { am::log().removeDestination(destination); });
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    {
        LineControlPreview preview(time);
        QSignalSpy ends(&preview, &LineControlPreview::ended);
        QSignalSpy failures(&preview, &LineControlPreview::failed);
        preview.showItem(QUrl::fromLocalFile(clip));
        QVERIFY(preview.player());
        time->advanceBy(LineControlPreview::videoStallLimit - LineControlPreview::videoCheckPeriod);
        QCOMPARE(ends.count(), 0);
        // Paused, it never times out, and the time it stood still before is kept.
        preview.pausePreview();
        time->advanceBy(std::chrono::minutes(10));
        QCOMPARE(ends.count(), 0);
        preview.resumePreview();
        time->advanceBy(LineControlPreview::videoCheckPeriod - std::chrono::milliseconds(1));
        QCOMPARE(ends.count(), 0);
        time->advanceBy(std::chrono::milliseconds(1));
        QCOMPARE(ends.count(), 1);
        QCOMPARE(failures.count(), 0);
        QVERIFY(!preview.isVideoWatchRunning());
        QVERIFY2(warnings.size() == 1 && warnings.first().contains(QLatin1String("no progress")),
                 qPrintable(warnings.join('\n')));

        // The player's own end, late.
        QTRY_COMPARE_WITH_TIMEOUT(preview.player()->mediaStatus(), QMediaPlayer::EndOfMedia, 15000);
        QTest::qWait(100);
        time->advanceBy(std::chrono::minutes(1));
        QCOMPARE(ends.count(), 1);
    }
}

void TestLineControlScreen::gifEndsAfterOnePass()
{
    const QString gif = makeClip("anim.gif", false);
    QVERIFY(!gif.isEmpty());
    Screen s(m_path);
    LineControlPreview* preview = s.screen->preview();
    QSignalSpy ends(preview, &LineControlPreview::ended);
    preview->showItem(QUrl::fromLocalFile(gif));
    QVERIFY(preview->movie());
    QVERIFY(preview->isShowingPicture());
    QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 5000);
    QTest::qWait(800);
    QCOMPARE(ends.count(), 1);

    // An unreadable GIF: the alert and one end.
    QFile bad(m_media.filePath("bad.gif"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a not really");
    bad.close();
    preview->showItem(QUrl::fromLocalFile(bad.fileName()));
    QCOMPARE(ends.count(), 2);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_music_unplayable")), 1);

    // A GIF of one frame shows for five seconds, like a picture (a preview of its own: the
    // screen's list is empty, and its steps would stop the picture).
    const QString still = m_media.filePath("still.gif");
    QCOMPARE(QProcess::execute(AppSettings::ffmpegPath(),
                               {"-loglevel", "error", "-y", "-i", m_media.filePath("picture.png"), still}),
             0);
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    LineControlPreview alone(time);
    QSignalSpy aloneEnds(&alone, &LineControlPreview::ended);
    alone.showItem(QUrl::fromLocalFile(still));
    QVERIFY(!alone.movie());
    QVERIFY(alone.isShowingPicture());
    time->advanceBy(std::chrono::milliseconds(4999));
    QCOMPARE(aloneEnds.count(), 0);
    time->advanceBy(std::chrono::milliseconds(1));
    QCOMPARE(aloneEnds.count(), 1);
}

void TestLineControlScreen::wheelOverThePlayerReachesTheParent()
{
    struct WheelWatcher : QObject {
        int wheels = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Wheel)
                ++wheels;
            return false;
        }
    } watcher;
    const QString clip = makeClip("silent.mp4", false);
    QVERIFY(!clip.isEmpty());
    Screen s(m_path);
    QVERIFY(!s.screen->preview()->playView()); // made with the first video
    s.screen->preview()->showItem(QUrl::fromLocalFile(clip));
    NoMousePlayView* view = s.screen->preview()->playView();
    QVERIFY(view);
    QWidget* parent = view->parentWidget();
    parent->installEventFilter(&watcher);
    const QPointF at(5, 5);
    QWheelEvent wheel(at, view->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QCOMPARE(watcher.wheels, 1);
}

void TestLineControlScreen::timerButtonOpensTheSheet()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("picture.png")}));
    auto openSheet = [&]() -> TimerSettingViewController* {
        QTest::mouseClick(s.screen->timerBtn(), Qt::LeftButton);
        const auto sheets = s.screen->findChildren<TimerSettingViewController*>();
        for (TimerSettingViewController* sheet : sheets)
            if (sheet->isVisible())
                return sheet;
        return nullptr;
    };
    // Nothing armed or chosen yet: the sheet opens with the entries' own 00:00:00.
    TimerSettingViewController* sheet = openSheet();
    QVERIFY(sheet);
    QVERIFY(!sheet->initialTimerSetting());
    sheet->startView()->setTimerWithString("06:30:00");
    sheet->stopView()->setTimerWithString("23:00:00");
    sheet->openBtn()->click();
    QCOMPARE(s.vm()->loadedTimer(), TimerSetting(QTime(6, 30), QTime(23, 0)));
    QVERIFY(isWorkRunning());
    // The next sheet starts from the window chosen last; close disarms.
    QTRY_VERIFY(!sheet || !sheet->isVisible());
    sheet = openSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->startView()->getTimerString(), QStringLiteral("06:30:00"));
    sheet->closeBtn()->click();
    QVERIFY(!s.vm()->loadedTimer());
}

// A language switch asks first while the list plays or holds at a pause, a daily timer is
// armed, or the list or the timer holds changes that are not saved: a saved list that is
// stopped runs nothing.
void TestLineControlScreen::languageSwitchWarnsOnlyWhileSomethingRuns()
{
    Screen s(m_path);
    QVERIFY(!isWorkRunning());
    s.vm()->replace(urlsOf({m_media.filePath("picture.png"), m_media.filePath("picture.png")}));
    QVERIFY(!s.vm()->playlist().isEmpty());
    QVERIFY(isWorkRunning()); // picked, not saved
    QTest::mouseClick(s.screen->saveBtn(), Qt::LeftButton);
    QVERIFY(!isWorkRunning());
    QTest::mouseClick(s.screen->continueBtn(), Qt::LeftButton);
    s.advance(300);
    QVERIFY(isWorkRunning());
    QTest::mouseClick(s.screen->pauseBtn(), Qt::LeftButton);
    QCOMPARE(s.vm()->playbackState(), LineControlViewModel::PlaybackState::paused);
    QVERIFY(isWorkRunning());
    QTest::mouseClick(s.screen->stopBtn(), Qt::LeftButton);
    QCOMPARE(s.vm()->playbackState(), LineControlViewModel::PlaybackState::stopped);
    QVERIFY(!isWorkRunning());
    s.vm()->setTimer(TimerSetting(QTime(6, 30), QTime(23, 0)));
    QVERIFY(isWorkRunning());
    s.vm()->setTimer(std::nullopt);
    QVERIFY(isWorkRunning()); // disarmed, but the file still holds the window
    QTest::mouseClick(s.screen->saveBtn(), Qt::LeftButton);
    QVERIFY(!isWorkRunning());
    // Closing lets the list go on purpose: nothing is left to lose.
    s.vm()->sort(false, 0);
    QVERIFY(isWorkRunning());
    QTest::mouseClick(s.screen->closeBtn(), Qt::LeftButton);
    QVERIFY(!isWorkRunning());
}

// A play count changed and not saved: the language picker asks first. Cancel keeps the edit
// and the picker shows the language in use; OK switches, and the new screens start without
// the edit, which the file never held.
void TestLineControlScreen::unsavedEditAsksBeforeALanguageSwitch()
{
    am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("en")});
    const auto restore = qScopeGuard([] {
        setLanguageSwitchConfirmation({});
        setMainWindow(nullptr);
        setHomeScreenFactory({});
        am::UserDefaults::standard().setValue(Language::storageKey, QStringList{QStringLiteral("en")});
        am::installLanguageTables(QStringLiteral("en"));
    });
    const auto onDisk = [this] {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    spindra::SerialPort::setPortList([] { return QList<spindra::SerialPortListing>{}; });
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    const auto makeScreen = [this, time] {
        return new LineControlViewController(time, WallClock::system(), m_path);
    };
    QMainWindow main;
    QPointer<LineControlViewController> screen = makeScreen();
    main.setCentralWidget(screen);
    setMainWindow(&main);
    setHomeScreenFactory(makeScreen);
    main.show();

    // A saved list, loaded and stopped.
    screen->viewModel()->replace(urlsOf({m_media.filePath("picture.png"), m_media.filePath("picture.png")}));
    screen->viewModel()->save();
    closeAlerts();
    QTest::mouseClick(screen->loadBnt(), Qt::LeftButton);
    const QByteArray saved = onDisk();
    QVERIFY(saved.contains("picture.png"));
    QVERIFY(!isWorkRunning());
    QLineEdit* count = screen->tableView()->cellForRow(0)->repeatCountTF();
    count->setText(QStringLiteral("7"));
    emit count->editingFinished();
    QCOMPARE(screen->viewModel()->playlist().at(0).repeatCount, 7);

    ConnectViewController connect;
    ComboBoxView* picker = connect.languageBox();
    QCOMPARE(picker->getSelectedString(), QStringLiteral("English"));
    qint64 deutsch = -1;
    for (qsizetype i = 0; i < languagePickerList().size(); ++i)
        if (languagePickerList().at(i).type == 4)
            deutsch = i;
    const auto chooseDeutsch = [&] {
        picker->setStringOfIndex(deutsch); // as the drop-down shows a choice
        connect.comboBox(picker, deutsch, picker->getSelectedString());
    };
    int asked = 0;
    bool answer = false;
    setLanguageSwitchConfirmation([&] {
        ++asked;
        return answer;
    });

    chooseDeutsch(); // Cancel
    QCOMPARE(asked, 1);
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("en"));
    QCOMPARE(picker->getSelectedString(), QStringLiteral("English"));
    QCOMPARE(main.centralWidget(), screen.data());
    QCOMPARE(screen->viewModel()->playlist().at(0).repeatCount, 7);
    QCOMPARE(onDisk(), saved);

    answer = true;
    chooseDeutsch(); // OK
    QCOMPARE(asked, 2);
    QCOMPARE(Language::currentLanguageString(), QStringLiteral("de"));
    QTRY_VERIFY(screen.isNull());
    auto* rebuilt = qobject_cast<LineControlViewController*>(main.centralWidget());
    QVERIFY(rebuilt);
    QVERIFY(rebuilt->viewModel()->playlist().isEmpty());
    QCOMPARE(onDisk(), saved);
    QVERIFY(!isWorkRunning());
    spindra::SerialPort::setPortList({});
}

void TestLineControlScreen::everyEntryFailingStopsWithoutSending()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("gone1.mp4"), m_media.filePath("gone2.mp4")}));
    const int index = s.screen->intervalSelectBtn()->findText("0s");
    emit s.screen->intervalSelectBtn()->activated(index);
    QTest::mouseClick(s.screen->continueBtn(), Qt::LeftButton);
    for (int i = 0; i < 20; ++i)
        s.advance(100);
    // continue; start row 0; its continue; row 1 and its continue; then nothing: the
    // motor stays as the operator left it.
    QCOMPARE(s.frames(), QStringLiteral("b6050401 b6050600 b6050401 b6050601 b6050401"));
    s.advance(60000);
    QCOMPARE(s.frames(100), QString());
    QCOMPARE(s.vm()->playingRow(), -1);
    QCOMPARE(s.screen->playStateLabel()->text(), am::localized("kl_line_state_stopped"));
    QCOMPARE(s.vm()->playlist().size(), 2);
    QTRY_COMPARE(visibleAlerts(am::localized("kl_music_all_failed")), 1);
    QCOMPARE(visibleAlerts(am::localized("kl_music_gone")), 1); // one alert of a kind at a time
    QCOMPARE(s.time->pendingCount(), 0);
}

void TestLineControlScreen::closingWithARowFieldInEdit()
{
    spindra::SerialPort::setPortList([] { return QList<spindra::SerialPortListing>{}; });
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    // The screen as a window of its own, a row's count field in edit when it goes: the
    // field commits its text as the window hides, which is after the screen's members.
    auto* screen = new LineControlViewController(time, WallClock::system(), m_path);
    QPointer<LineControlViewController> alive(screen);
    screen->resize(1000, 700);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    screen->viewModel()->replace(urlsOf({m_media.filePath("a.mp4"), m_media.filePath("b.mp4")}));
    QLineEdit* field = screen->tableView()->cellForRow(1)->repeatCountTF();
    screen->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "7");
    delete screen;
    QVERIFY(!alive);
    QCOMPARE(time->pendingCount(), 0);
    spindra::SerialPort::setPortList({});
}

void TestLineControlScreen::dailyTimerShowsItsWindowAndItsStop()
{
    Screen s(m_path);
    s.vm()->replace(urlsOf({m_media.filePath("picture.png")}));
    QLabel* timer = s.screen->timerStateLabel();
    QLabel* state = s.screen->playStateLabel();
    QVERIFY(timer->isVisible());
    QCOMPARE(timer->text(), am::localized("kl_line_timer_off"));
    QCOMPARE(state->text(), am::localized("kl_line_state_stopped"));

    // A window that opens 2 s from now and closes 10 s later (the wall clock follows the
    // virtual time).
    const QTime now = QTime::currentTime();
    const TimerSetting window(now.addSecs(2), now.addSecs(12));
    s.vm()->setTimer(window);
    QVERIFY(timer->text().contains(linecontrol::timerSettingText(window)));
    QCOMPARE(timer->text(), LineControlViewController::timerStateText(window));
    s.advance(4000);
    QCOMPARE(s.vm()->playbackState(), LineControlViewModel::PlaybackState::playing);
    QCOMPARE(state->text(), am::localized("kl_line_state_playing"));
    QVERIFY(s.frames().startsWith("b6010101")); // motor on
    s.advance(10000);
    QVERIFY(s.frames().endsWith("b6010201")); // motor off
    // Stopped, as the operator's own stop leaves it, and the window stays armed.
    QCOMPARE(state->text(), am::localized("kl_line_state_stopped"));
    QCOMPARE(timer->text(), LineControlViewController::timerStateText(window));
    QTest::mouseClick(s.screen->continueBtn(), Qt::LeftButton);
    s.advance(1000);
    QCOMPARE(state->text(), am::localized("kl_line_state_playing"));
    QTest::mouseClick(s.screen->stopBtn(), Qt::LeftButton);
    QCOMPARE(state->text(), am::localized("kl_line_state_stopped"));
    QTest::mouseClick(s.screen->pauseBtn(), Qt::LeftButton);
    QCOMPARE(state->text(), am::localized("kl_line_state_stopped"));

    // Disarmed: said so; with an empty list neither label shows.
    s.vm()->setTimer(std::nullopt);
    QCOMPARE(timer->text(), am::localized("kl_line_timer_off"));
    QTest::mouseClick(s.screen->closeBtn(), Qt::LeftButton);
    QVERIFY(timer->isHidden());
    QVERIFY(state->isHidden());
    // An armed window shows without a list too: it still switches the motor.
    s.vm()->setTimer(window);
    QVERIFY(timer->isVisible());
}

void TestLineControlScreen::destroyedMidIntervalSendsNothingMore()
{
    auto s = std::make_unique<Screen>(m_path);
    s->vm()->replace(urlsOf({m_media.filePath("picture.png")}));
    s->vm()->setTimer(TimerSetting(QTime(0, 0), QTime(0, 0, 1)));
    QVERIFY(isWorkRunning());
    QTest::mouseClick(s->screen->continueBtn(), Qt::LeftButton);
    s->advance(300);
    QCOMPARE(s->frames(), QStringLiteral("b6050401 b6050600"));
    delete s->screen;
    QVERIFY(!isWorkRunning());
    s->advance(48 * 3600 * 1000LL / 1000); // a long while, the daily timer's ticks included
    QCOMPARE(s->time->pendingCount(), 0);
    QCOMPARE(s->frames(100), QString());
}

void TestLineControlScreen::oneScreenPerPassThroughTheGate()
{
    const QString password = "line-pass";
    am::UserDefaults::standard().remove(AppSettings::lineControlSaveKey);
    am::UserDefaults::standard().setValue(AppSettings::lineControlPasswordDigestKey, am::md5(password));
    spindra::SerialPort::setPortList([] { return QList<spindra::SerialPortListing>{}; });
    registerLineControl();
    {
        HomeViewController home;
        NSNavigationController* tab = home.toolVC();
        auto* gate = qobject_cast<AuthorizeViewController*>(tab->viewControllers().value(0));
        QVERIFY(gate);
        gate->inputTF()->setText(password);
        gate->confirmBtn()->click();
        QTest::qWait(100);
        gate->confirmBtn()->click(); // within the quarter second
        QTRY_COMPARE(tab->viewControllers().size(), 2);
        QVERIFY(qobject_cast<LineControlViewController*>(tab->topViewController()));
        // The remembered unlock (or another right password) while the screen is shown.
        gate->setAuthorized(true);
        gate->confirmBtn()->click();
        QTest::qWait(600);
        QCOMPARE(tab->viewControllers().size(), 2);
    }
    // A restart opens the gate by itself and shows one screen.
    {
        HomeViewController home;
        QTRY_COMPARE(home.toolVC()->viewControllers().size(), 2);
        QTest::qWait(600);
        QCOMPARE(home.toolVC()->viewControllers().size(), 2);
    }
    am::UserDefaults::standard().remove(AppSettings::lineControlPasswordDigestKey);
    spindra::SerialPort::setPortList({});
}

QTEST_MAIN(TestLineControlScreen)
#include "tst_linecontrol_screen.moc"
