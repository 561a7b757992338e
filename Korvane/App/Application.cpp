#include "App/Application.h"

#include "App/AppIcon.h"
#include "App/HomeViewController.h"
#include "App/Language.h"
#include "App/MainWindowContent.h"
#include "App/MasterWindowController.h"
#include "App/ScreenRegistry.h"
#include "App/ToolTipDelayStyle.h"
#include "Modules/LineControl/LineControlRegistration.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Modules/Settings/FunctionConfigViewController.h"
#include "Modules/Union/UnionScreens.h"

#include <Ambrel/Ambrel.h>
#include <Ambrel/FirstWindow.h>
#include <Ambrel/Strings.h>
#include <Ambrel/SingleInstance.h>
#include <Ambrel/UserDefaults.h>
#include <KVSocket/KVUdpSocket.h>
#include <Parvel/Dialog.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTimer>

#include <cerrno>
#include <thread>

namespace korvane {

am::ApplicationIdentity applicationIdentity()
{
    return {QStringLiteral(KORVANE_DISPLAY_NAME), QStringLiteral(KORVANE_VERSION),
            QStringLiteral(KORVANE_VERSION), QStringLiteral("com.korvane.Korvane"),
            QStringLiteral("Korvane")};
}

void registerApplicationScreens()
{
    registerLineControl();
    registerScreen(HomeViewController::kPlaylistIdentifier, [](ContentChildDelegate* home) {
        auto* playlist = new PlaylistViewController;
        playlist->setDelegate(home);
        return playlist;
    });
    registerScreen(HomeViewController::kFunctionConfigIdentifier, [](ContentChildDelegate* home) {
        auto* screen = new FunctionConfigViewController;
        screen->functionDelegate = home;
        return screen;
    });
    registerUnionScreens();
}

int runApplication(int argc, char* argv[], const std::function<void()>& beforeEarlyEnd)
{
    QApplication app(argc, argv);
    // One program per home folder: two would each write their whole lists and settings from
    // their own memory over the other's. Held before anything is written.
    am::SingleInstance instance(am::SingleInstance::homeFolder(), applicationIdentity().bundleName);
    if (!instance.hold()) {
        if (beforeEarlyEnd)
            beforeEarlyEnd();
        return 0;
    }
    tellSettingsWriteFailures(am::UserDefaults::standard(),
                              [] { return static_cast<QWidget*>(mainWindow()); });
    // The font database (every installed font's family, style and coverage) is filled on a
    // thread of its own while the first screen is made; the first text laid out waits for it
    // (QFontDatabase is thread-safe) instead of filling it itself.
    std::thread fontDatabase([] { QFontDatabase::families(); });
    am::setApplicationIdentity(applicationIdentity());
    // Texts and layout direction must be settled before the first widget is made.
    Language::installAtStart();
    QApplication::setWindowIcon(appIcon(kAppIconFirstWindowSize));
    // The style before the first widget: set later, every widget made by then is polished again.
    QApplication::setStyle(new ToolTipDelayStyle);

    registerApplicationScreens();
    setHomeScreenFactory([] { return makeHomeScreen(mainWindow()); });
    MasterWindowController window;
    setMainWindow(&window);
    rebuildHomeScreen();
    window.windowDidLoad();
    window.applicationDidFinishLaunching();
    // A second start brings the window back as the tray does.
    QObject::connect(&instance, &am::SingleInstance::activationRequested, &window,
                     [&window] { window.applicationShouldHandleReopen(); });
    am::reportFirstWindow(&window);
    // Said once the window is up: a damaged settings file was kept aside at start.
    am::afterFirstWindow(&window,
                         [&window] { tellKeptAsideSettings(am::UserDefaults::standard(), &window); });
    window.show();
    // Off the way to the first window: a later start keeps trying for a few seconds. A window
    // that is not exposed (started minimized) does not keep later starts waiting longer.
    am::afterFirstWindow(&window, [&instance] { instance.listen(); });
    QTimer::singleShot(1000, &instance, [&instance] { instance.listen(); });
    const int status = app.exec();
    fontDatabase.join();

    setMainWindow(nullptr);
    // The discovery socket's thread ends before the application object goes.
    KVUdpSocket::setShared(nullptr);
    return status;
}

namespace {

// A file's path inside a sentence: read left to right also in an Arabic one.
QString isolatedPath(const QString& path)
{
    return am::leftToRight(QDir::toNativeSeparators(path));
}

void showWarning(const QString& text, QWidget* window)
{
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::warning, text, std::nullopt, QIcon(),
                              {am::localized(QStringLiteral("kl_confirm"))}, window);
}

} // namespace

QString fileWriteFailureText(const QString& fileName, int code)
{
    const QString path = isolatedPath(fileName);
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return am::localized(QStringLiteral("kl_file_write_no_room")).arg(path);
    case EACCES:
    case EPERM:
    case EROFS:
        return am::localized(QStringLiteral("kl_file_write_refused")).arg(path);
    case EIO:
        return am::localized(QStringLiteral("kl_file_write_disk_error")).arg(path);
    case 0:
        return am::localized(QStringLiteral("kl_file_write_failed")).arg(path);
    default:
        return am::localized(QStringLiteral("kl_file_write_failed_code")).arg(path).arg(code);
    }
}

void tellSettingsWriteFailures(am::UserDefaults& store, std::function<QWidget*()> window)
{
    // Queued, on the GUI thread: the failed write may be running inside a screen's own work
    // or on another thread, and the window may not be up yet. Worded only then: a write
    // that failed while the language changed is told in the language it changed to.
    QObject::connect(
        &store, &am::UserDefaults::writeFailed, qApp,
        [window = std::move(window)](const am::SettingsWriteFailure& failure) {
            showWarning(am::localized(QStringLiteral("kl_settings_not_saved"))
                            .arg(fileWriteFailureText(failure.fileName, failure.code)),
                        window ? window() : nullptr);
        },
        Qt::QueuedConnection);
}

void tellKeptAsideSettings(am::UserDefaults& store, QWidget* window)
{
    if (!window)
        return;
    const QString kept = store.takeKeptAside();
    if (!kept.isEmpty())
        showWarning(am::localized(QStringLiteral("kl_settings_damaged_kept")).arg(isolatedPath(kept)),
                    window);
}

} // namespace korvane
