// The program's start: a second start of the same user brings the running window forward
// and ends; settings that cannot be written are told to the operator once, with the reason
// in the language shown; a damaged settings file kept aside is told once, with where.

#include "App/Application.h"
#include "App/Language.h"

#include <Ambrel/Localized.h>
#include <Ambrel/SingleInstance.h>
#include <Ambrel/UserDefaults.h>
#include <AmbrelTestSupport/DiskFaults.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QWidget>

using namespace korvane;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { am::installLanguageTables(QStringLiteral("en")); }

    void secondStartBringsTheFirstForwardAndEnds()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../Korvane");
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        // The running one, as the program makes it, for this home folder.
        am::SingleInstance first(am::SingleInstance::homeFolder(), applicationIdentity().bundleName);
        QVERIFY(first.claim());
        QSignalSpy forward(&first, &am::SingleInstance::activationRequested);

        // Later starts with the same home folder, each from a folder of its own: with the
        // runtime folder of a session, without one, with another session's, and with the
        // home folder named through a link.
        QTemporaryDir runtime; // private (0700), as a runtime folder must be
        QTemporaryDir otherRuntime;
        QTemporaryDir links;
        const QString linkedHome = links.filePath(QStringLiteral("home"));
        QVERIFY(QFile::link(am::SingleInstance::homeFolder(), linkedHome));
        struct Start {
            const char* name;
            QString runtime; // empty: unset
            QString home;    // empty: as it is
        };
        const QList<Start> starts{{"runtime folder set", runtime.path(), {}},
                                  {"runtime folder unset", {}, {}},
                                  {"another runtime folder", otherRuntime.path(), {}},
                                  {"home folder through a link", runtime.path(), linkedHome}};
        for (const Start& start : starts) {
            QTemporaryDir startedFrom;
            QProcess second;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            if (!start.runtime.isEmpty())
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), start.runtime);
            if (!start.home.isEmpty())
                env.insert(QStringLiteral("HOME"), start.home);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            second.setProcessEnvironment(env);
            second.setWorkingDirectory(startedFrom.path());
            second.setProcessChannelMode(QProcess::ForwardedChannels);
            second.start(program, {});
            QVERIFY2(second.waitForStarted(), start.name);
            // It ends by itself, without an error, and has asked the first to come forward.
            QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QTRY_COMPARE(forward.count(), int(&start - starts.data()) + 1);
            // Nothing was left in the folder it was started from.
            QCOMPARE(
                QDir(startedFrom.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList());
        }
    }

    void theProgramAnswersLaterStartsOnceItsWindowIsUp()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../Korvane");
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KORVANE_FIRST_WINDOW"), QStringLiteral("1"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::SeparateChannels);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += first.readAllStandardOutput()).contains("first-window"), 60000);

        // It listens (the server's name is the one a later start looks for)...
        const QString name =
            am::SingleInstance(am::SingleInstance::homeFolder(), applicationIdentity().bundleName)
                .serverName();
        QTRY_VERIFY([&name] {
            QLocalSocket probe;
            probe.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
            probe.connectToServer(name);
            return probe.waitForConnected(1000);
        }());
        // ...and a later start reaches it and ends.
        QProcess second;
        env.remove(QStringLiteral("KORVANE_FIRST_WINDOW"));
        second.setProcessEnvironment(env);
        second.start(program, {});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(!said.contains("does not answer"), said.constData());
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished());
    }

    void settingsThatCannotBeWrittenAreToldOnce_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only folder") << true;
    }

    void settingsThatCannotBeWrittenAreToldOnce()
    {
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config/UserDefaults.plist"));
        am::UserDefaults store(file);
        QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("de")));
        QWidget window;
        window.show();
        tellSettingsWriteFailures(store, [&window] { return &window; });
        const auto boxes = [&window] {
            QList<QMessageBox*> shown;
            for (QMessageBox* box : window.findChildren<QMessageBox*>())
                if (box->isVisible())
                    shown << box;
            return shown;
        };
        const QString notSaved =
            am::localized(QStringLiteral("kl_settings_not_saved")).section(QLatin1String("%1"), 0, 0);
        {
            DiskFault broken(readOnly, QFileInfo(file).path(), 16);
            QVERIFY(!store.setValue(QStringLiteral("timer"), QStringLiteral("07:00:00-08:00:00")));
            QVERIFY(!store.setValue(QStringLiteral("language"), QStringLiteral("fr")));
        }
        QTRY_COMPARE(boxes().size(), 1);
        const QString text = boxes().first()->text();
        QVERIFY2(text.startsWith(notSaved) && text.size() > notSaved.size(), qPrintable(text));
        QTest::qWait(50);
        QCOMPARE(boxes().size(), 1); // the second failure of the run is not told again
        boxes().first()->close();

        // A write that succeeds ends the run; the next failure is told again.
        QVERIFY(store.setValue(QStringLiteral("n"), 1));
        {
            DiskFault broken(readOnly, QFileInfo(file).path(), 16);
            QVERIFY(!store.setValue(QStringLiteral("n"), 2));
        }
        QTRY_COMPARE(boxes().size(), 1);
    }

    // The alert of a language switch whose write failed is worded in the language switched
    // to, its reason included (the failure is worded when it is shown, not when it happens).
    void aFailedLanguageSwitchIsToldInTheNewLanguage_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reasonKey");
        QTest::newRow("full disk") << false << QStringLiteral("kl_file_write_no_room");
        QTest::newRow("read-only folder") << true << QStringLiteral("kl_file_write_refused");
    }

    void aFailedLanguageSwitchIsToldInTheNewLanguage()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reasonKey);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config/UserDefaults.plist"));
        am::UserDefaults& store = am::UserDefaults::standard();
        const QString before = store.fileName();
        store.setFileName(file);
        QWidget window;
        const auto restore = qScopeGuard([&] {
            QObject::disconnect(&store, nullptr, qApp, nullptr);
            store.setFileName(before);
            am::installLanguageTables(QStringLiteral("en"));
        });
        Language::setLanguageWithType(4); // German, written
        QCOMPARE(am::installedLanguageTag(), QStringLiteral("de"));
        window.show();
        tellSettingsWriteFailures(store, [&window] { return &window; });
        {
            DiskFault broken(readOnly, QFileInfo(file).path(), 16);
            Language::setLanguageWithType(8); // French: shown, not written
        }
        QCOMPARE(am::installedLanguageTag(), QStringLiteral("fr"));
        QTRY_COMPARE(shownAlerts(window).size(), 1);
        const QString text = shownAlerts(window).first()->text();
        const QString path = QChar(0x2066) + file + QChar(0x2069);
        QCOMPARE(
            text,
            am::localized(QStringLiteral("kl_settings_not_saved")).arg(am::localized(reasonKey).arg(path)));
        am::installLanguageTables(QStringLiteral("de"));
        const QString german = am::localized(reasonKey).arg(path);
        QVERIFY2(!text.contains(german), qPrintable(text));
    }

    // A settings file that cannot be read is kept aside at start and the program starts with
    // its defaults: the operator is told once where the file was kept, and not at the next
    // start (the file that was kept is not read again).
    void aDamagedSettingsFileIsToldOnceWithWhereItWasKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("UserDefaults.plist"));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("<?xml version=\"1.0\"?><plist><dict><key>AppleLanguages</key><arr");
        damaged.close();
        QWidget window;
        window.show();
        {
            am::UserDefaults store(file); // the start
            tellKeptAsideSettings(store, &window);
            tellKeptAsideSettings(store, &window); // asked again in the same run: nothing new
            QTRY_COMPARE(shownAlerts(window).size(), 1);
            const QString kept = file + QStringLiteral(".unreadable");
            QVERIFY(QFile::exists(kept));
            QCOMPARE(shownAlerts(window).first()->text(),
                     am::localized(QStringLiteral("kl_settings_damaged_kept"))
                         .arg(QChar(0x2066) + kept + QChar(0x2069)));
            shownAlerts(window).first()->close();
            QVERIFY(store.setValue(QStringLiteral("language"), QStringLiteral("fr")));
        }
        for (int start = 0; start < 2; ++start) { // with the new file, and with none at all
            am::UserDefaults store(file);
            tellKeptAsideSettings(store, &window);
            QTest::qWait(50);
            QCOMPARE(shownAlerts(window).size(), 0);
            QFile::remove(file);
        }
    }

private:
    static QList<QMessageBox*> shownAlerts(QWidget& window)
    {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            if (box->isVisible())
                shown << box;
        return shown;
    }
};

QTEST_MAIN(StartupTest)
#include "tst_app_startup.moc"
