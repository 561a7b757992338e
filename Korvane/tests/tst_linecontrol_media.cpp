// The line-control screen brings no media backend into the process until a video preview
// plays: pictures, GIFs and missing files show without one. A program of its own, so that
// no other test has loaded the backend before.

#include "AppTestSupport.h"

#include "App/AppSettings.h"
#include "Modules/LineControl/LineControlPalyItemCell.h"
#include "Modules/LineControl/LineControlPlaylistView.h"
#include "Modules/LineControl/LineControlViewController.h"

#include <LineControlTestSupport/LineTestSupport.h>

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/UserDefaults.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;

namespace {

// The media libraries mapped into this process: Qt's media plugins and ffmpeg's codecs.
QStringList mediaLibrariesMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no /proc/self/maps>")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if ((path.contains(QLatin1String("/plugins/multimedia/")) || path.contains(QLatin1String("/libavcodec")) ||
             path.contains(QLatin1String("/libavformat"))) &&
            !found.contains(path))
            found << path;
    }
    return found;
}

} // namespace

class TestLineControlMedia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void backendOnlyWithTheFirstVideo();

private:
    QTemporaryDir m_media;
    QTemporaryDir m_settings;
};

void TestLineControlMedia::initTestCase()
{
    QVERIFY(am::installLanguageTables("en"));
    QVERIFY(m_settings.isValid());
    am::UserDefaults::standard().setFileName(m_settings.filePath("UserDefaults.plist"));
    QVERIFY(QDir().mkpath(am::CachesPath()));
    QVERIFY(m_media.isValid());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(m_media.filePath("picture.png")));
    // ffmpeg runs as a process of its own: nothing of it enters this one.
    for (const QString& name : {QStringLiteral("anim.gif"), QStringLiteral("clip.mp4")}) {
        QStringList args = {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-t", "0.5"};
        if (name.endsWith(".mp4"))
            args << "-pix_fmt" << "yuv420p";
        QCOMPARE(QProcess::execute(AppSettings::ffmpegPath(), args << m_media.filePath(name)), 0);
    }
}

void TestLineControlMedia::backendOnlyWithTheFirstVideo()
{
    QCOMPARE(mediaLibrariesMapped(), QStringList());
    spindra::SerialPort::setPortList([] { return QList<spindra::SerialPortListing>{}; });
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    QWidget window;
    window.resize(1000, 760);
    auto* screen = new LineControlViewController(
        time, std::make_shared<linetest::TestWallClock>(QDateTime::currentDateTime(), time),
        linecontrol::playlistFilePath(), &window);
    (new QVBoxLayout(&window))->addWidget(screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(mediaLibrariesMapped(), QStringList());

    // Every row visited, and the picture, GIF and missing-video previews shown.
    const QStringList files = {m_media.filePath("picture.png"), m_media.filePath("gone.mp4"),
                               m_media.filePath("anim.gif"), m_media.filePath("clip.mp4")};
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    screen->viewModel()->replace(urls);
    for (qint64 row = 0; row < urls.size(); ++row) {
        LineControlPalyItemCell* cell = screen->tableView()->cellForRow(row);
        QVERIFY(cell);
        QTest::mouseClick(cell->indexLabel(), Qt::LeftButton);
        QCOMPARE(screen->selectedIndex(), row);
    }
    LineControlPreview* preview = screen->preview();
    QSignalSpy ends(preview, &LineControlPreview::ended);
    for (int row = 0; row < 3; ++row)
        preview->showItem(urls.at(row));
    QTRY_VERIFY(ends.count() >= 2); // the missing file at once, the GIF after its frames
    QTest::qWait(200);
    QVERIFY(!preview->playView());
    QVERIFY(!preview->player());
    QCOMPARE(mediaLibrariesMapped(), QStringList());

    // The first video brings the backend, its view and its player.
    preview->showItem(urls.at(3));
    QVERIFY(preview->playView());
    QVERIFY(preview->player());
    QTRY_VERIFY_WITH_TIMEOUT(!mediaLibrariesMapped().isEmpty(), 10000);
    delete screen;
    spindra::SerialPort::setPortList({});
}

QTEST_MAIN(TestLineControlMedia)
#include "tst_linecontrol_media.moc"
