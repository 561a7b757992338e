// The program's start: a second start of the same user brings the running window forward
// and ends; settings that cannot be written are told to the operator once, with the reason
// in the language shown; a damaged settings file kept aside is told once, with where.

#include "App/Application.h"
#include "App/Language.h"

#include <Ambrel/Localized.h>
#include <Ambrel/SingleInstance.h>
#include <Ambrel/UserDefaults.h>
#include <AmbrelTestSupport/DiskFaults.h>

#include <QFileInfo>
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
        QTemporaryDir runtime; // private (0700), as a runtime folder must be
        // The running one, as the program makes it.
        am::SingleInstance first(runtime.path(), applicationIdentity().bundleName);
        QVERIFY(first.claim());
        QSignalSpy forward(&first, &am::SingleInstance::activationRequested);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(program, {});
        QVERIFY(second.waitForStarted());
        // It ends by itself, without an error, and has asked the first to come forward.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(forward.count(), 1);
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
