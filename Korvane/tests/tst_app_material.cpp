// The sample-video screen: five sample videos among the resources, each saved where the
// user chooses (proposed as "<name>.mp4" in the Downloads folder), a cancelled dialog
// writes nothing, and a failed save is shown to the user.

#include "App/ApplicationHelpers.h"
#include "Modules/Material/MaterialCenterViewController.h"

#include <Ambrel/Localized.h>
#include <AmbrelTestSupport/DiskFaults.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace korvane;

namespace {

// A resource that cannot be opened gives an empty array, not a failed test. The check for "ftyp"
// in theFiveSamplesAreResources is therefore what shows that the comparisons further down compare
// real bytes: an empty array has nothing at offset 4.
QByteArray resourceBytes(const QString& name)
{
    QFile file(MaterialCenterViewController::resourcePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so a test finds the Downloads
// folder as the one before it left it: one test creates it and the next removes it. Tests that
// need the folder in a certain state set that up themselves.
class MaterialTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests and removed with the object. They use different file names in it, and
    // the fault rows that share "earlier.mp4" write it anew each time, so no test depends on what
    // another left here.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The expected message is looked up with am::localized in this same table, so the tests do
        // not repeat the wording.
        am::installLanguageTables(QStringLiteral("en"));
    }

    void theFiveSamplesAreResources()
    {
        MaterialCenterViewController screen;
        // The order matters: a button's tag is an index into this list. The ring button has tag 1
        // and so stands for the second name.
        QCOMPARE(screen.videos(),
                 (QStringList{QStringLiteral("fish"), QStringLiteral("戒指"), QStringLiteral("浩克"),
                              QStringLiteral("矫正"), QStringLiteral("钻石")}));
        const QList<QAbstractButton*> buttons{screen.fishBtn(), screen.ringBtn(), screen.hulkBtn(),
                                              screen.loopBtn(), screen.diamondBtn()};
        for (int tag = 0; tag < buttons.size(); ++tag) {
            QCOMPARE(buttons.at(tag)->property("tag").toInt(), tag);
            const QByteArray video = resourceBytes(screen.videos().at(tag));
            // An MP4 file: its first box is "ftyp"; small enough to ship.
            QCOMPARE(video.mid(4, 4), QByteArray("ftyp"));
            // 200 * 1024 is 204800 bytes; a sample of exactly that size already fails.
            QVERIFY(video.size() < 200 * 1024);
            QVERIFY(!buttons.at(tag)->icon().isNull());
        }
    }

    void savingProposesTheNameAndWritesTheVideo()
    {
        // The dialog starts in the Downloads folder only if it exists, so the test makes sure of
        // it. mkpath also succeeds when the folder is already there.
        QVERIFY(QDir().mkpath(downloadsDirectory()));
        MaterialCenterViewController screen;
        screen.show();
        // btnAction returns while the dialog is still open, so the test can look at the panel and
        // finish it by hand on the next lines.
        screen.btnAction(screen.ringBtn());
        QFileDialog* panel = screen.savePanel();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->acceptMode(), QFileDialog::AcceptSave);
        // value(0) gives an empty string when nothing is selected, so a missing proposal fails the
        // comparison instead of reading past the list.
        QCOMPARE(QFileInfo(panel->selectedFiles().value(0)).fileName(), QStringLiteral("戒指.mp4"));
        QCOMPARE(QDir(panel->directory()).absolutePath(), QDir(downloadsDirectory()).absolutePath());
        QVERIFY(panel->nameFilters().first().contains(QStringLiteral("*.mp4")));
        QCOMPARE(panel->nameFilters().size(), 2); // other file types allowed too

        const QString target = m_dir.filePath(QStringLiteral("ring copy.mp4"));
        panel->selectFile(target);
        // QFileDialog makes accept() protected, while QDialog has it public. The cast only gets
        // past the access check; the call is virtual and still runs the file dialog's own accept.
        static_cast<QDialog*>(panel)->accept();
        // No event loop runs between accept() and this line, so the video must be written
        // completely before accept() returns.
        QCOMPARE(QFile(target).size(), resourceBytes(QStringLiteral("戒指")).size());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), resourceBytes(QStringLiteral("戒指")));
        QVERIFY(!screen.findChild<QMessageBox*>());
    }

    void cancellingWritesNothing()
    {
        // Takes away the folder that the test before may have made, to reach the case in which the
        // dialog falls back to the home folder.
        QDir(downloadsDirectory()).removeRecursively();
        MaterialCenterViewController screen;
        screen.show();
        screen.btnAction(screen.fishBtn());
        // A QPointer, because the dialog is deleted after it closes. The wait below ends when the
        // pointer turns null, and the file is looked for only after that.
        QPointer<QFileDialog> panel = screen.savePanel();
        QVERIFY(panel);
        // Without a Downloads folder the dialog opens in the home folder.
        QCOMPARE(QDir(panel->directory()).absolutePath(), QDir::homePath());
        panel->selectFile(m_dir.filePath(QStringLiteral("cancelled.mp4")));
        panel->reject();
        QTRY_VERIFY(!panel);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("cancelled.mp4"))));
    }

    void aFailedSaveIsShownAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a folder nobody may write into") << "proc";
        // "fish" is smaller than a write buffer: the failure comes only when it is flushed.
        QTest::newRow("full disk") << "full";
        QTest::newRow("read-only folder") << "read-only";
    }

    void aFailedSaveIsShownAndKeepsTheEarlierFile()
    {
        QFETCH(QString, fault);
        QString target = m_dir.filePath(QStringLiteral("earlier.mp4"));
        // Known content of 3000 bytes, so that a file cut short or partly overwritten differs from
        // it.
        const QByteArray earlier(3000, 'e');
        if (fault == "proc") {
            // Not even the administrator may write here.
            target = QStringLiteral("/proc/fish.mp4");
            if (!QFileInfo(QStringLiteral("/proc/self")).exists())
                QSKIP("no /proc here");
        } else {
            // The file object ends with this block, which flushes and closes it, so the earlier
            // content is on disk before the fault begins.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(old.write(earlier), earlier.size());
        }

        MaterialCenterViewController screen;
        screen.show();
        screen.btnAction(screen.fishBtn());
        screen.savePanel()->selectFile(target);
        // The question whether to replace the file is the dialog's own, answered yes here.
        screen.savePanel()->setOption(QFileDialog::DontConfirmOverwrite);
        {
            // The optional stays empty for "proc", where the path alone makes the save fail. In
            // the other rows the fault ends with the block, before the message box and the kept
            // file are examined.
            std::optional<DiskFault> broken;
            if (fault != "proc")
                broken.emplace(fault == "read-only", m_dir.path(), 0);
            static_cast<QDialog*>(screen.savePanel())->accept();
        }
        QMessageBox* box = nullptr;
        // The box may appear only once events are processed. The assignment inside the condition
        // keeps the pointer for the checks that follow.
        QTRY_VERIFY((box = screen.findChild<QMessageBox*>()) != nullptr);
        QCOMPARE(box->text(), am::localized(QStringLiteral("kl_save_failed")));
        // The path, then the reason.
        QVERIFY2(box->informativeText().startsWith(target + QLatin1Char('\n')),
                 qPrintable(box->informativeText()));
        // There must be text after the line break. "/proc/fish.mp4" has 14 characters, so with the
        // break the text needs at least 16.
        QVERIFY(box->informativeText().size() > target.size() + 1);
        if (fault == "proc") {
            QVERIFY(!QFile::exists(target));
        } else {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            // A save that truncated the target before it failed would show here as an empty or
            // shorter file.
            QCOMPARE(kept.readAll(), earlier);
        }
        box->close();
    }

    void saveVideoReplacesAFileAndReportsWhatFails()
    {
        const QString target = m_dir.filePath(QStringLiteral("replaced.mp4"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        // Closing flushes the old text first; otherwise it could reach the file after the new
        // video.
        old.close();
        QVERIFY(MaterialCenterViewController::saveVideo(QStringLiteral("钻石"), target));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), resourceBytes(QStringLiteral("钻石")));

        QString error;
        // The error argument may be left out, as in the call above. When given, a failure fills it
        // with a reason.
        QVERIFY(!MaterialCenterViewController::saveVideo(QStringLiteral("no such sample"), target, &error));
        QVERIFY(!error.isEmpty());
        // The target is an existing folder, which cannot be replaced by a file.
        QVERIFY(!MaterialCenterViewController::saveVideo(QStringLiteral("fish"), m_dir.path(), &error));
        QVERIFY(!error.isEmpty());
    }

    void aButtonWithoutASampleOffersNothing()
    {
        MaterialCenterViewController screen;
        QPushButton stray;
        // The five samples use the tags 0 to 4, so 5 is the first one past the end. The press must
        // be ignored before the list is indexed, and no dialog is made.
        stray.setProperty("tag", 5);
        screen.btnAction(&stray);
        QVERIFY(!screen.savePanel());
    }
};

// The .moc file is included after this because the Q_OBJECT class is defined in the source file
// itself, not in a header.
QTEST_MAIN(MaterialTest)
#include "tst_app_material.moc"
