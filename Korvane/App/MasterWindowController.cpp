#include "App/MasterWindowController.h"

#include "App/AppIcon.h"
#include "App/AppSettings.h"
#include "App/FFmpegRunner.h"
#include "App/ToolTipDelayStyle.h"
#include "App/UpdateCheck.h"
#include "Modules/Account/CloudPassword.h"
#include "Widget/Basic/Colors.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Environment.h>
#include <Ambrel/FirstWindow.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <Ambrel/UserDefaults.h>
#include <KVConnectManager/KVConnectManager.h>
#include <Parvel/Dialog.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>

#include <deque>
#include <memory>

namespace korvane {

namespace {

// The file sockets' password questions, one at a time (the members of a union may ask at
// once): each shows after the one before it was answered or its dialog went.
struct PasswordQuestion {
    QString text;
    std::function<void(std::optional<QString>)> action;
};

std::deque<PasswordQuestion>& waitingQuestions()
{
    static std::deque<PasswordQuestion> waiting;
    return waiting;
}

bool& questionShown()
{
    static bool shown = false;
    return shown;
}

void showNextQuestion();

// Held by the question on screen until its dialog has answered or gone.
struct ShownQuestion {
    ShownQuestion() = default;
    ShownQuestion(const ShownQuestion&) = delete;
    ShownQuestion& operator=(const ShownQuestion&) = delete;
    ~ShownQuestion()
    {
        questionShown() = false;
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [] { showNextQuestion(); }, Qt::QueuedConnection);
    }
};

void showNextQuestion()
{
    if (questionShown() || waitingQuestions().empty())
        return;
    PasswordQuestion next = std::move(waitingQuestions().front());
    waitingQuestions().pop_front();
    questionShown() = true;
    auto shown = std::make_shared<ShownQuestion>();
    // Masked, in a modal window (a window of its own when the main window is hidden in the
    // tray); the buttons are those of the application's other prompts, not the socket's.
    const bool showing = parvel::Dialog::showInput(
        next.text, std::nullopt, std::nullopt, parvel::Dialog::ShowStyle::modalWindow, nullptr,
        [shown, action = next.action](std::optional<QString> text) { action(std::move(text)); },
        parvel::Dialog::InputEcho::password);
    if (!showing)
        next.action(std::nullopt);
}

} // namespace

MasterWindowController::MasterWindowController(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MasterWindowController"));
    // The application's icon when it has one (drawing it takes a few milliseconds); its
    // large sizes are drawn once the window is up.
    setWindowIcon(QApplication::windowIcon().isNull() ? appIcon(kAppIconFirstWindowSize)
                                                      : QApplication::windowIcon());
    resize(1100, 720);
    // The application's dark palette: the platform's own controls and the alerts of the
    // window take it.
    paintScreenDark(this);
    setMinimumSize(900, 600);
    // Once the window is up: the icon's large sizes, and asking the desktop for a tray (a
    // round trip to its session bus).
    am::afterFirstWindow(this, [this] {
        const QIcon icon = appIcon();
        QApplication::setWindowIcon(icon);
        setWindowIcon(icon);
        if (closeBehaviour() == CloseBehaviour::hideToTray)
            createTrayIcon();
    });
}

MasterWindowController::~MasterWindowController() = default;

QString MasterWindowController::windowTitleText()
{
    return QStringLiteral("%1 %2").arg(am::AppName(), am::AppVersion());
}

MasterWindowController::CloseBehaviour MasterWindowController::closeBehaviour() const
{
    return QSystemTrayIcon::isSystemTrayAvailable() ? CloseBehaviour::hideToTray : CloseBehaviour::quit;
}

void MasterWindowController::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(windowIcon(), this);
    m_trayIcon->setToolTip(windowTitleText());
    auto* menu = new QMenu(this);
    connect(menu->addAction(am::localized(QStringLiteral("kl_tray_show_window"))), &QAction::triggered, this,
            [this] { applicationShouldHandleReopen(); });
    connect(menu->addAction(am::localized(QStringLiteral("kl_tray_quit"))), &QAction::triggered, qApp,
            &QApplication::quit);
    m_trayIcon->setContextMenu(menu);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            applicationShouldHandleReopen();
    });
    m_trayIcon->show();
    // The window may close while the program keeps running in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
}

void MasterWindowController::windowDidLoad()
{
    setWindowTitle(windowTitleText());
    m_updateCheck = new UpdateCheck(this);
    connect(m_updateCheck, &UpdateCheck::finished, this,
            [this](UpdateCheck::Outcome outcome, const UpdateCheck::Item& item) {
                if (outcome == UpdateCheck::Outcome::updateAvailable)
                    UpdateCheck::notifyUser(item, am::AppVersion(), this);
            });
    m_updateCheck->checkInBackground();
}

void MasterWindowController::applicationDidFinishLaunching()
{
    const QVariantMap defaults = AppSettings::registeredDefaults();
    KVConnectManager* manager = KVConnectManager::sharedManager();
    manager->setFfmpeg_mac([](const QStringList& arguments, const KVConvertProgress& progress) {
        return ffmpeg_mac(arguments, progress);
    });
    manager->setInputCallback([](const QString& title, const QString&, const QString&,
                                 std::function<void(std::optional<QString>)> action) {
        // Called on the GUI thread, after the device refused the file socket's password.
        // The title names the device (plain text).
        waitingQuestions().push_back(
            {am::localized(QStringLiteral("kl_password_refused")) + QLatin1Char('\n') + title,
             std::move(action)});
        showNextQuestion();
        return true;
    });
    am::UserDefaults::standard().registerDefaults(defaults);
    if (!qobject_cast<ToolTipDelayStyle*>(QApplication::style()))
        QApplication::setStyle(new ToolTipDelayStyle);

    // Passwords that cannot go to the system's keyring are kept for this run only; the
    // operator is told once.
    connect(manager, &KVConnectManager::credentialStoreUnavailable, this,
            &MasterWindowController::showCredentialStoreNotice, Qt::QueuedConnection);
    QPointer<MasterWindowController> self(this);
    CloudPassword::setStoreUnavailableHandler([self] {
        if (self)
            self->showCredentialStoreNotice();
    });
    showCredentialStoreNotice();
}

void MasterWindowController::showCredentialStoreNotice()
{
    // Once per run, for the device passwords and the cloud password together.
    static bool shown = false;
    const bool device = KVConnectManager::sharedManager()->takeCredentialStoreNotice();
    const bool cloud = CloudPassword::takeCredentialStoreNotice();
    if ((!device && !cloud) || shown)
        return;
    shown = true;
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::warning,
                              am::localized(QStringLiteral("kl_credential_store_unavailable")), std::nullopt,
                              QIcon(), {am::localized(QStringLiteral("kl_confirm"))}, this);
}

bool MasterWindowController::applicationShouldHandleReopen()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    return true;
}

void MasterWindowController::closeEvent(QCloseEvent* event)
{
    if (m_trayIcon && m_trayIcon->isVisible()) {
        // The program keeps running (and its devices connected); the tray brings it back.
        hide();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace korvane
