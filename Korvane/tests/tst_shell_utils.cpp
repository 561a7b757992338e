// The Utils service's helpers (sizes, device parameters, bytes, the play-list copy, the
// Wi-Fi layer over a fake) and the application helpers (file types, folders, the base
// screen, attached values, the mouse switch).

#include "App/ApplicationHelpers.h"
#include "Util/FakeWifiBackend.h"
#include "Util/Utils.h"

#include <Ambrel/Environment.h>
#include <KVDevice/KVDevice.h>
#include <KVDevice/KVDeviceInfo.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <AmbrelTestSupport/DiskFaults.h>

using namespace korvane;

namespace {

// Makes the protected hooks observable: each one counts its calls, and the test triggers them by
// showing and hiding the screen.
class CountingScreen : public BaseViewController {
public:
    int data = 0;
    int ui = 0;
    int socket = 0;

protected:
    void initData() override
    {
        // Unlike the other two hooks, this one extends the base version instead of replacing it.
        BaseViewController::initData();
        ++data;
    }
    void initUI() override { ++ui; }
    void initSocket() override { ++socket; }
};

} // namespace

// Utils::shareInstance() is one object for the whole run and there is no init() or cleanup() here,
// so what one test sets on it is still there in the next. Each test has to set up the state it
// relies on.
class UtilsTest : public QObject {
    Q_OBJECT

private slots:
    void fileSizeText_data();
    void fileSizeText();
    void parametersFromWifiName_data();
    void parametersFromWifiName();
    void byteHelpers();
    void initDefaultAndPlayListCopy();
    void wifiFromAFake();
    void fileTypes();
    void applicationFolders();
    void supportFolderThatCannotBeMadeIsReported();
    void baseScreenRunsItsHooks();
    void associatedValues();
    void userInterfaceDisabledIgnoresTheMouse();
};

void UtilsTest::fileSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // A streamed value must have exactly the type of its column, so the plain numbers are wrapped
    // in qint64.
    QTest::newRow("0") << qint64(0) << "0.00B";
    QTest::newRow("1023") << qint64(1023) << "1023.00B";
    QTest::newRow("1024") << qint64(1024) << "1.00K";
    QTest::newRow("1536") << qint64(1536) << "1.50K";
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // K, and 1023.999 is then rounded to 1024.00.
    QTest::newRow("1048575") << qint64(1048575) << "1024.00K";
    QTest::newRow("1048576") << qint64(1048576) << "1.00M";
    QTest::newRow("1073741824") << qint64(1073741824) << "1.00G";
    // G is the largest unit: 5 TiB is 5 x 1024 = 5120 GiB, and the number simply grows.
    QTest::newRow("5 TiB") << (qint64(5) << 40) << "5120.00G";
}

void UtilsTest::fileSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(Utils::fileSizeToshow(bytes), text);
}

void UtilsTest::parametersFromWifiName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    // Every model of the device table: what Utils answers is what the device record holds.
    for (const qint64 type : KVDeviceInfo::deviceTypeIDs()) {
        // A type without a token cannot be recognised by a network name, so it gets no row.
        const QString token = KVDeviceInfo::modelTokens().tokenForType(type);
        if (token.isEmpty())
            continue;
        const auto device = KVDevice::initWithDeviceType(type);
        // The expected values come from the device record, so these rows prove agreement, not the
        // values themselves; the rows written by hand below pin some of those. The token is
        // upper-cased here and lower-case there, so the case must not matter.
        QTest::addRow("%s", qPrintable(token)) << QStringLiteral("Korvane_%1_0001").arg(token.toUpper())
                                               << device->IP() << device->resolution() << device->rate();
    }
    QTest::newRow("k1002 by hand") << "Korvane_k1002_7"
                                   << "192.168.0.1"
                                   << "1024"
                                   << "1M";
    QTest::newRow("k360 by hand") << "Korvane_k360_7"
                                  << "192.168.43.1"
                                  << "1300x512"
                                  << "2M";
    // The model part may carry other characters around the model: here x in front and z behind,
    // and the resolution is still 768.
    QTest::newRow("long 768 name") << "Korvane_xK1001W768z_1"
                                   << "192.168.0.1"
                                   << "768"
                                   << "1M";
    QTest::newRow("long 1024 name") << "Korvane_k1002w1024_1"
                                    << "192.168.0.1"
                                    << "1024"
                                    << "1M";
    QTest::newRow("no underscore") << "KorvaneK1002"
                                   << "192.168.2.1"
                                   << "512"
                                   << "1M";
    QTest::newRow("unknown model") << "Korvane_zz9_1"
                                   << "192.168.2.1"
                                   << "512"
                                   << "1M";
    QTest::newRow("the unknown row") << "x_unknown_4g"
                                     << "192.168.2.1"
                                     << "512"
                                     << "1M";
}

void UtilsTest::parametersFromWifiName()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    const QMap<QString, QString> parameters = Utils::shareInstance()->getParametersWithWifiName(name);
    QCOMPARE(parameters.value(QStringLiteral("IP")), ip);
    QCOMPARE(parameters.value(QStringLiteral("resolution")), resolution);
    QCOMPARE(parameters.value(QStringLiteral("rate")), rate);
    // Exactly these three keys. A missing one would already fail above, as QMap::value() then
    // gives an empty string.
    QCOMPARE(parameters.size(), 3);
}

void UtilsTest::byteHelpers()
{
    // The highest byte comes first: 00 00 01 02 is 1 x 256 + 2 = 258.
    QCOMPARE(Utils::byteArrayToInt(QByteArray::fromHex("00000102")), std::optional<qint32>(258));
    // Four bytes are read as a signed number, so fffffffe is -2, and the fifth byte, 99, is
    // ignored.
    QCOMPARE(Utils::byteArrayToInt(QByteArray::fromHex("fffffffe99")), std::optional<qint32>(-2));
    QCOMPARE(Utils::byteArrayToInt(QByteArray::fromHex("000001")), std::nullopt); // never reads past the end
    // Only the low 16 bits are kept: 0x12345 loses its leading 1 and leaves 23 45.
    QCOMPARE(Utils::shortToByteArray(0x12345), QByteArray::fromHex("2345"));
    QCOMPARE(Utils::longToByteArray(0x0102030405060708), QByteArray::fromHex("0102030405060708"));
    // A negative number has to survive the way to bytes and back with its sign.
    QCOMPARE(Utils::byteArrayToLong(Utils::longToByteArray(-5)), std::optional<qint64>(-5));
    // Seven bytes are one short of a long, which gives no value instead of a partial one.
    QCOMPARE(Utils::byteArrayToLong(QByteArray(7, '\0')), std::nullopt);
}

void UtilsTest::initDefaultAndPlayListCopy()
{
    Utils* utils = Utils::shareInstance();
    utils->fileListPath.clear();
    QVERIFY(!utils->saveFileListToStorage("a,1,1,\r\n")); // no path yet: nothing written

    // A fresh account: no Documents folder yet.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Restores HOME even when a failed QVERIFY leaves the function early. It is declared after the
    // temporary folder, so it runs before that folder is deleted.
    auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });
    QVERIFY(!QFileInfo::exists(am::DocumentsPath()));

    // Left in the list on purpose, so that the check after InitDefault() can show that the list is
    // emptied.
    utils->wifiList = {WifiInfo(QStringLiteral("old"))};
    utils->InitDefault();
    QCOMPARE(utils->playingIndex, qint64(-1));
    QVERIFY(utils->IsPause);
    QVERIFY(!utils->IsDeviceRunning);
    QCOMPARE(utils->ModeType, qint64(0));
    QVERIFY(utils->wifiList.isEmpty());
    QCOMPARE(utils->fileListPath, am::DocumentsPath() + QStringLiteral("/playlist.txt"));
    QCOMPARE(utils->getDocumentPathWithFileName(QStringLiteral("x.txt")),
             am::DocumentsPath() + QStringLiteral("/x.txt"));

    const QByteArray text("clip.mp4,1024,2,\r\n");
    // Documents did not exist a moment ago, so this also shows that the folder has been made by
    // the time the copy is written.
    QVERIFY(utils->saveFileListToStorage(text));
    QFile file(utils->fileListPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
    file.close();

    // A full disk or a read-only Documents folder: the earlier copy stays byte for byte and
    // the caller learns why.
    for (const bool readOnly : {false, true}) {
        am::FileWriteResult written;
        {
            // The fault object lives in the inner block only, so it is gone when the file is read
            // back below; the result is declared outside to outlive it.
            DiskFault broken(readOnly, am::DocumentsPath(), 4);
            written = utils->saveFileListToStorage("other.mp4,2048,1,\r\n");
        }
        QVERIFY(!written);
        QVERIFY(!written.error.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
        file.close();
    }

    utils->deleteFileWithPath(utils->fileListPath);
    QVERIFY(!QFile::exists(utils->fileListPath));
    utils->deleteFileWithPath(utils->fileListPath); // a missing file is no error

    // No folder can be made under /proc, so here the save fails because of the path, not because
    // of a disk fault.
    utils->fileListPath = QStringLiteral("/proc/korvane-no-such-dir/playlist.txt");
    QVERIFY(!utils->saveFileListToStorage(text));
}

void UtilsTest::wifiFromAFake()
{
    Utils* utils = Utils::shareInstance();
    // The first argument is the joined network, the second the scan result, which holds an empty
    // name and Home twice to test the filtering.
    auto fake = std::make_unique<FakeWifiBackend>(QStringLiteral("Korvane_P50A_0001"),
                                                  QStringList{QStringLiteral("Home"), QString(),
                                                              QStringLiteral("Korvane_P50A_0001"),
                                                              QStringLiteral("Home")});
    // Utils takes ownership of the backend in the next line; this plain pointer lets the test go
    // on steering the fake and reading its joins.
    FakeWifiBackend* wifi = fake.get();
    utils->setWifiBackend(std::move(fake));

    QCOMPARE(utils->getWifiName(), QStringLiteral("Korvane_P50A_0001"));
    utils->wifiList = {WifiInfo(QStringLiteral("stale"), QStringLiteral("pw"))};
    utils->getWifiList();
    // Four scanned names give two entries: the empty one is dropped and the second Home is merged
    // with the first. The stale entry is gone, so a scan replaces the list instead of adding to
    // it.
    QCOMPARE(utils->wifiList, (QList<WifiInfo>{WifiInfo(QStringLiteral("Home")),
                                               WifiInfo(QStringLiteral("Korvane_P50A_0001"))}));
    for (const WifiInfo& info : std::as_const(utils->wifiList))
        QVERIFY(info.wifiPwd().isEmpty());

    // Only a network of the last scan is joined.
    QVERIFY(!utils->connectToWifi(QStringLiteral("Elsewhere"), QStringLiteral("password1")));
    // The refusal comes from Utils itself, before the backend is asked: no join was recorded.
    QVERIFY(wifi->joins().isEmpty());
    QVERIFY(utils->connectToWifi(QStringLiteral("Home"), QStringLiteral("password1")));
    QCOMPARE(wifi->joins().size(), 1);
    QCOMPARE(wifi->joins().first().psk, QStringLiteral("password1"));
    QCOMPARE(utils->getWifiName(), QStringLiteral("Home"));
    // Home is still in the list, so this time the call gets as far as the backend, and its error
    // makes the result false.
    wifi->setJoinError(QStringLiteral("refused"));
    QVERIFY(!utils->connectToWifi(QStringLiteral("Home"), QStringLiteral("password1")));

    // Not joined anywhere: the name is empty, and the screens say so.
    wifi->setCurrentSsid(QString());
    QVERIFY(utils->getWifiName().isEmpty());
    // An empty scan empties the list too; the networks found before are not kept.
    wifi->setScan({});
    utils->getWifiList();
    QVERIFY(utils->wifiList.isEmpty());
}

void UtilsTest::fileTypes()
{
    QCOMPARE(videoFileTypes().size(), 16);
    QCOMPARE(pictureFileTypes().size(), 8);
    QCOMPARE(supportedFileTypes().size(), 24);
    QCOMPARE(supportedFileTypes().first(), QStringLiteral("AVI"));
    QCOMPARE(supportedFileTypes().last(), QStringLiteral("jpeg"));
    // Videos come first and pictures after them, 16 + 8 = 24, which is why the first type is AVI
    // and the last jpeg.
    QCOMPARE(supportedFileTypes(), videoFileTypes() + pictureFileTypes());
    QVERIFY(pictureFileTypes().contains(QStringLiteral("jpeg")));
    // gif counts as a video here, not as a picture. These lookups compare case, so the spelling in
    // the lists matters to callers.
    QVERIFY(videoFileTypes().contains(QStringLiteral("gif")));
    QVERIFY(!supportedFileTypes().contains(QStringLiteral("tiff")));
    // The filter has the form Qt's file dialogs expect: a title, then the patterns in brackets,
    // separated by spaces.
    QCOMPARE(fileDialogNameFilter(QStringLiteral("Pictures"), pictureFileTypes().mid(0, 2)),
             QStringLiteral("Pictures (*.BMP *.PNG)"));
}

void UtilsTest::applicationFolders()
{
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + appName();
    // Removed first, so that the folder found below must have been made by appFileURL().
    QDir(expected).removeRecursively();
    QString error;
    const QString file = appFileURL(QStringLiteral("unionList.txt"), &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(file, expected + QStringLiteral("/unionList.txt"));
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(!QFile::exists(file)); // only the folder is made
    QCOMPARE(appSupportDirectory(), expected);
    QCOMPARE(downloadsDirectory(), am::DownloadPath());
    QCOMPARE(documentsDirectory(), am::DocumentsPath());
    QCOMPARE(cachesDirectory(), am::CachesPath());

    int evaluated = 0;
    // debugLog() takes a function instead of a finished text, so the message need not be built
    // when nothing is logged. The counter shows that the function was not called here.
    debugLog([&evaluated] { return ++evaluated; }, __FILE__, __func__, __LINE__);
    QCOMPARE(evaluated, 0);
}

void UtilsTest::supportFolderThatCannotBeMadeIsReported()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + appName();
    QDir(folder).removeRecursively();
    // The parent folder has to exist, because QFile creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QString error;
    QVERIFY(appSupportDirectory(&error).isEmpty());
    QVERIFY(!error.isEmpty());
    // Called without a place for the error: that argument is optional, and an empty path alone
    // reports the failure.
    QVERIFY(appFileURL(QStringLiteral("unionList.txt")).isEmpty()); // never "/unionList.txt"
    // The applicationFolders() test uses the same path, so the blocking file must not stay behind.
    QFile::remove(folder);
}

void UtilsTest::baseScreenRunsItsHooks()
{
    CountingScreen screen;
    QCOMPARE(screen.data, 0); // nothing before it is about to be shown
    screen.show();
    QCOMPARE(screen.data, 1);
    QCOMPARE(screen.ui, 1);
    QCOMPARE(screen.socket, 1);
    QCOMPARE(screen.utils(), Utils::shareInstance());
    QVERIFY(!screen.utils()->isDebug);
    // Data and interface are set up once in the life of a screen, while the socket hook runs at
    // each show: after hiding and showing again the counts are 1, 1 and 2.
    screen.hide();
    screen.show();
    QCOMPARE(screen.data, 1);
    QCOMPARE(screen.ui, 1);
    QCOMPARE(screen.socket, 2);
}

void UtilsTest::associatedValues()
{
    QObject owner;
    kv_setAssociateValue(&owner, QStringLiteral("count"), 3);
    QCOMPARE(kv_getAssociatedValueForKey(&owner, QStringLiteral("count")).toInt(), 3);
    auto other = std::make_unique<QObject>();
    // The weak value does not keep its object alive. Once the object is destroyed, the key gives
    // an invalid value instead of a dangling pointer.
    kv_setAssociateWeakValue(&owner, QStringLiteral("peer"), other.get());
    QCOMPARE(kv_getAssociatedValueForKey(&owner, QStringLiteral("peer")).value<QObject*>(), other.get());
    other.reset();
    QVERIFY(!kv_getAssociatedValueForKey(&owner, QStringLiteral("peer")).isValid());
    kv_removeAssociatedValues(&owner);
    QVERIFY(!kv_getAssociatedValueForKey(&owner, QStringLiteral("count")).isValid());
    QCOMPARE(kv_className(&owner), QStringLiteral("QObject"));
    QPushButton button;
    QCOMPARE(kv_className(&button), QStringLiteral("QPushButton"));
}

void UtilsTest::userInterfaceDisabledIgnoresTheMouse()
{
    QWidget window;
    window.resize(200, 200);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 200, 200);
    auto* button = new QPushButton(QStringLiteral("go"), panel);
    button->setGeometry(50, 50, 100, 40);
    window.show();
    // The clicks go to the window's native handle, which exists once the window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);

    QVERIFY(!userInterfaceDisabled(panel));
    setUserInterfaceDisabled(panel, true);
    QVERIFY(userInterfaceDisabled(panel));
    // Sent to the window, not to the button, so that Qt finds the widget under the point itself
    // and the switch on the panel takes effect. The button spans 50 to 150 and 50 to 90, so (100,
    // 70) is its centre.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    QCOMPARE(clicked.count(), 0); // nothing inside the panel takes the click

    setUserInterfaceDisabled(panel, false);
    // The same click now arrives, which proves that the point was right and that the switch alone
    // held the first one back.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 70));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(UtilsTest)
#include "tst_shell_utils.moc"
