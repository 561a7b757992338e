// The program's launch work: the registered defaults (fallbacks only), the window title,
// the tool-tip delay, the two callbacks handed to the connection manager, the ffmpeg runs
// (absolute path, argument list, success only on exit 0), and what closing and reopening
// the main window do.

#include "App/Application.h"
#include "App/AppIcon.h"
#include "App/AppSettings.h"
#include "App/FFmpegRunner.h"
#include "App/MasterWindowController.h"
#include "App/ToolTipDelayStyle.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/UserDefaults.h>
#include <KVConnectManager/KVConnectManager.h>
#include <KVSimulator/SimTestSupport.h>
#include <KVSocket/KVTranscode.h>
#include <Parvel/InputDialogViewController.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace korvane;

namespace {

// Writes an executable shell script standing in for ffmpeg.
QString script(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QDialog* openInputDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->findChild<QLineEdit*>())
            return dialog;
    }
    return nullptr;
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        am::setApplicationIdentity(applicationIdentity());
    }

    void cleanup() { am::UserDefaults::standard().remove(AppSettings::ffmpegPathKey); }

    void launchRegistersTheDefaultsAndCallbacks()
    {
        MasterWindowController window;
        window.windowDidLoad();
        window.applicationDidFinishLaunching();
        // Display name, one blank, short version: nothing more.
        QCOMPARE(window.windowTitle(), QStringLiteral(KORVANE_DISPLAY_NAME " " KORVANE_VERSION));

        am::UserDefaults& settings = am::UserDefaults::standard();
        const QVariantMap defaults = AppSettings::registeredDefaults();
        QCOMPARE(defaults.size(), 18);
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            QCOMPARE(settings.value(it.key()), it.value());
            QCOMPARE(it.value().metaType().id(), QMetaType::QString);
            QVERIFY2(!settings.contains(it.key()), qPrintable(it.key())); // fallbacks, never written
        }
        QCOMPARE(settings.value(QStringLiteral("IsApMode")).toString(), QStringLiteral("0"));
        QCOMPARE(settings.value(QStringLiteral("Address_Port3")).toString(), QStringLiteral("8002"));
        QCOMPARE(settings.value(QStringLiteral("OpenTime")).toString(), QStringLiteral("00:00:00"));
        QVERIFY(!settings.value(QStringLiteral("Device_Type")).toString().isEmpty());

        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
        QVERIFY(qobject_cast<ToolTipDelayStyle*>(QApplication::style()));

        KVConnectManager* manager = KVConnectManager::sharedManager();
        QVERIFY(manager->ffmpeg_mac());
        QVERIFY(manager->inputCallback());
    }

    // The program sets the style before its first widget; launching keeps it (a new style
    // would polish every widget made by then again).
    void launchKeepsTheStyleSetAtStart()
    {
        auto* style = new ToolTipDelayStyle;
        QApplication::setStyle(style);
        MasterWindowController window;
        window.applicationDidFinishLaunching();
        QCOMPARE(QApplication::style(), static_cast<QStyle*>(style));
    }

    // The window comes up with the icon's small sizes; the large ones follow once it is up,
    // for the window and the application alike.
    void largeIconSizesFollowTheWindow()
    {
        const auto largest = [](const QIcon& icon) {
            int size = 0;
            for (const QSize& each : icon.availableSizes())
                size = qMax(size, each.width());
            return size;
        };
        QCOMPARE(largest(appIcon()), 256);
        QCOMPARE(largest(appIcon(kAppIconFirstWindowSize)), kAppIconFirstWindowSize);
        QApplication::setWindowIcon(QIcon());
        MasterWindowController window;
        QCOMPARE(largest(window.windowIcon()), kAppIconFirstWindowSize);
        window.show();
        QTRY_COMPARE(largest(window.windowIcon()), 256);
        QCOMPARE(largest(QApplication::windowIcon()), 256);
    }

    void theManagersFfmpegRunsTheConfiguredProgram()
    {
        MasterWindowController window;
        window.applicationDidFinishLaunching();
        const QString marker = m_dir.filePath(QStringLiteral("ran"));
        am::UserDefaults::standard().setValue(
            AppSettings::ffmpegPathKey, script(m_dir, QStringLiteral("fake-ffmpeg"), "touch \"$1\"; exit 0"));
        // From a thread without an event loop, as a file socket calls it.
        bool ok = false;
        std::thread([&] { ok = KVConnectManager::sharedManager()->ffmpeg_mac()({marker}, {}); }).join();
        QVERIFY(ok);
        QVERIFY(QFile::exists(marker));
    }

    // A file socket's password question, asked from the socket's thread, reaches a masked
    // dialog on the GUI thread, also while the main window is hidden in the tray.
    void passwordQuestionShowsAMaskedDialog_data()
    {
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("window shown") << true;
        QTest::newRow("window hidden") << false;
    }

    void passwordQuestionShowsAMaskedDialog()
    {
        QFETCH(bool, windowShown);
        MasterWindowController window;
        if (windowShown)
            window.show();
        window.applicationDidFinishLaunching();
        const QString title = QStringLiteral("Password of Korvane_k1002_<b>Hall</b>");
        std::optional<QString> typed;
        bool answered = false;
        bool willAnswer = false;
        std::thread([&] {
            willAnswer = KVConnectManager::sharedManager()->fileSocketShouldShowInput(
                nullptr, title, QStringLiteral("cancel"), QStringLiteral("ok"), [&](std::optional<QString> text) {
                    typed = text;
                    answered = am::isMainThread();
                });
        }).join();
        QVERIFY(willAnswer);
        parvel::InputDialogViewController* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<parvel::InputDialogViewController*>(openInputDialog())) !=
                    nullptr);
        QCOMPARE(dialog->valueText()->echoMode(), QLineEdit::Password);
        // Asked because the device refused the password it had.
        QCOMPARE(dialog->titleLabel()->text(),
                 am::localized(QStringLiteral("kl_password_refused")) + QLatin1Char('\n') + title);
        QCOMPARE(dialog->titleLabel()->textFormat(), Qt::PlainText);
        // The buttons of the application's other prompts, not the socket's own texts.
        QCOMPARE(dialog->cancelBtn()->text(), am::localized(QStringLiteral("kl_cancel")));
        QCOMPARE(dialog->confirmBtn()->text(), am::localized(QStringLiteral("kl_confirm")));
        QCOMPARE(dialog->parentWidget() == &window, windowShown);
        dialog->valueText()->setText(QStringLiteral("12345678"));
        dialog->confirmBtn()->click();
        QTRY_VERIFY(answered);
        QCOMPARE(typed, std::optional<QString>(QStringLiteral("12345678")));
    }

    // Several file sockets asking at once (union members): one question on screen at a
    // time, the next once it is answered.
    void passwordQuestionsComeOneAtATime()
    {
        MasterWindowController window;
        window.show();
        window.applicationDidFinishLaunching();
        QStringList answers;
        int willAnswer = 0;
        std::thread([&] {
            for (const QString& device : {QStringLiteral("Korvane_A"), QStringLiteral("Korvane_B")})
                willAnswer += KVConnectManager::sharedManager()->fileSocketShouldShowInput(
                    nullptr, device, QStringLiteral("cancel"), QStringLiteral("ok"),
                    [&answers, device](std::optional<QString> text) {
                        answers << device + QLatin1Char('=') + text.value_or(QStringLiteral("-"));
                    });
        }).join();
        QCOMPARE(willAnswer, 2);
        auto openDialogs = [] {
            QList<parvel::InputDialogViewController*> open;
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* dialog = qobject_cast<parvel::InputDialogViewController*>(widget);
                if (dialog && dialog->isVisible())
                    open << dialog;
            }
            return open;
        };
        QTRY_COMPARE(openDialogs().size(), 1);
        QTest::qWait(50);
        QCOMPARE(openDialogs().size(), 1);
        QVERIFY(openDialogs().first()->titleLabel()->text().endsWith(QStringLiteral("Korvane_A")));
        openDialogs().first()->valueText()->setText(QStringLiteral("12345678"));
        openDialogs().first()->confirmBtn()->click();
        QTRY_COMPARE(openDialogs().size(), 1);
        QVERIFY(openDialogs().first()->titleLabel()->text().endsWith(QStringLiteral("Korvane_B")));
        openDialogs().first()->cancelBtn()->click();
        QTRY_COMPARE(answers, (QStringList{"Korvane_A=12345678", "Korvane_B=-"}));
        QTRY_COMPARE(openDialogs().size(), 0);
    }

    void ffmpegRuns_data()
    {
        QTest::addColumn<QByteArray>("body"); // empty: no script (a missing program)
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("exit 0") << QByteArray("exit 0") << QStringList() << true << true << QByteArray();
        QTest::newRow("exit 3") << QByteArray("exit 3") << QStringList() << true << false << QByteArray();
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << QStringList() << true << false
                               << QByteArray();
        QTest::newRow("missing") << QByteArray() << QStringList() << false << false << QByteArray();
        // Arguments reach the program as they are: no shell reads them.
        QTest::newRow("arguments") << QByteArray("printf '%s|' \"$@\"")
                                   << QStringList{"-i", "a b.mp4", "$HOME", ";rm -rf x", ""} << true << true
                                   << QByteArray("-i|a b.mp4|$HOME|;rm -rf x||");
        QTest::newRow("no arguments")
            << QByteArray("printf '%s' \"$#\"") << QStringList() << true << true << QByteArray("0");
        // Standard input ends at once, so a program that reads it never waits for a key.
        QTest::newRow("reads input") << QByteArray("cat; echo done") << QStringList() << true << true
                                     << QByteArray("done\n");
    }

    void ffmpegRuns()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, arguments);
        QFETCH(bool, started);
        QFETCH(bool, succeeded);
        QFETCH(QByteArray, output);
        const QString program = body.isEmpty()
                                    ? m_dir.filePath(QStringLiteral("absent"))
                                    : script(m_dir, QString::fromLatin1(QTest::currentDataTag()), body);
        const FFmpegResult result = runFFmpeg(program, arguments);
        QCOMPARE(result.started, started);
        QCOMPARE(result.succeeded(), succeeded);
        QCOMPARE(result.output, output);
        QCOMPARE(result.error.isEmpty(), started && !result.crashed);
    }

    void aChattyRunStillEnds()
    {
        const QString program =
            script(m_dir, QStringLiteral("chatty"), "head -c 3000000 /dev/zero | tr '\\0' 'x'; exit 0");
        FFmpegResult result;
        std::thread([&] { result = runFFmpeg(program, {}); }).join();
        QVERIFY(result.succeeded());
        QCOMPARE(result.output.size(), 3000000);
    }

    void onlyAnAbsolutePathRuns()
    {
        FFmpegResult result = runFFmpeg(QStringLiteral("ffmpeg"), {QStringLiteral("-version")});
        QVERIFY(!result.started);
        QVERIFY(!result.error.isEmpty());
        am::UserDefaults::standard().setValue(AppSettings::ffmpegPathKey, QStringLiteral("ffmpeg"));
        QVERIFY(!ffmpeg_mac({QStringLiteral("-version")}));
    }

    void theSystemsFfmpegByDefault()
    {
        QCOMPARE(AppSettings::ffmpegPath(), QStringLiteral("/usr/bin/ffmpeg"));
        if (!QFile::exists(QStringLiteral("/usr/bin/ffmpeg")))
            QSKIP("no /usr/bin/ffmpeg here");
        QVERIFY(ffmpeg_mac({QStringLiteral("-hide_banner"), QStringLiteral("-version")}));
        // Without arguments ffmpeg prints its usage and exits with 1: not a success.
        QVERIFY(!ffmpeg_mac({}));
    }

    // An upload conversion reports how far it has come, as a share of the duration known
    // before it starts: a picture's "-t", a video's length as ffprobe reads it.
    void conversionProgress()
    {
        const QString ffmpeg = AppSettings::ffmpegPath();
        const QString ffprobe = AppSettings::ffprobePath();
        if (!QFile::exists(ffmpeg) || !QFile::exists(ffprobe))
            QSKIP("no ffmpeg or ffprobe here");
        const QString clip = m_dir.filePath(QStringLiteral("four-seconds.avi"));
        QCOMPARE(QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=96x64:rate=10:duration=4", "-c:v", "mpeg4", clip}),
                 0);
        QString tinyClip;
        QString picture;
        QVERIFY(kvtest::makeTinyMedia(ffmpeg, m_dir.path(), &tinyClip, &picture));

        for (const QString& input : {clip, picture}) {
            const QString output = m_dir.filePath(QStringLiteral("converted.mp4"));
            // Position reports every 50 ms, so that even a short run reports on its way.
            const QStringList arguments =
                QStringList{"-stats_period", "0.05"} + kv::transcodeArguments(input, output, 64, 64, "1M");
            QCOMPARE(qRound(conversionSeconds(ffprobe, arguments)), input == clip ? 4 : 5);
            QList<double> values;
            bool ok = false;
            std::thread([&] {
                ok = runConversion(ffmpeg, ffprobe, arguments, [&](double fraction) { values << fraction; });
            }).join();
            QVERIFY(ok);
            QVERIFY(QFileInfo(output).size() > 0);
            QVERIFY2(!values.isEmpty() && values.last() >= 0.9 && values.last() <= 1.0, qPrintable(input));
            for (qsizetype i = 1; i < values.size(); ++i)
                QVERIFY(values.at(i) > values.at(i - 1));
            QFile::remove(output);
        }

        // Without a duration the run goes on without reports.
        QCOMPARE(conversionSeconds(ffprobe, {"-version"}), 0.0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("absent could not be started")));
        QCOMPARE(conversionSeconds(m_dir.filePath(QStringLiteral("absent")), {"-i", clip, "x.mp4"}), 0.0);
        bool reported = false;
        QVERIFY(
            runConversion(ffmpeg, ffprobe, {"-hide_banner", "-version"}, [&](double) { reported = true; }));
        QVERIFY(!reported);
    }

    void closingAndReopeningTheWindow()
    {
        MasterWindowController window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            // No tray to come back from: closing the window ends the program.
            QCOMPARE(window.closeBehaviour(), MasterWindowController::CloseBehaviour::quit);
            QVERIFY(!window.trayIcon());
            QVERIFY(QApplication::quitOnLastWindowClosed());
            QVERIFY(window.close());
            QVERIFY(!window.isVisible());
        }
        window.hide();
        QVERIFY(window.applicationShouldHandleReopen());
        QVERIFY(window.isVisible());
        window.showMinimized();
        QVERIFY(window.applicationShouldHandleReopen());
        QVERIFY(!window.isMinimized());
    }
};

QTEST_MAIN(LaunchTest)
#include "tst_app_launch.moc"
