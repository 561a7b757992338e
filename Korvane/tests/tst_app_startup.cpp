// The program's start: a second start of the same user brings the running window forward
// and ends; settings that cannot be written are told to the operator once, with the reason.

#include "App/Application.h"

#include <Ambrel/Localized.h>
#include <Ambrel/SingleInstance.h>
#include <Ambrel/UserDefaults.h>
#include <AmbrelTestSupport/DiskFaults.h>

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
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
};

QTEST_MAIN(StartupTest)
#include "tst_app_startup.moc"
