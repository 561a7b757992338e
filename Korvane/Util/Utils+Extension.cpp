/*
 * Turns localisation keys into alerts on a given window, and lifts a widget out into a window of
 * its own. A serial command runs through sendAndHandleError, which catches what it throws and
 * passes a serial error to handleSerialPortError, where its kind picks one of the three fixed
 * warnings. Nothing is kept between calls.
 */
#include "Util/Utils+Extension.h"

#include "Util/WindowPlacement.h"

#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>

#include <Parvel/Dialog.h>

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace korvane {

namespace {

void showWarning(QWidget* window, const char* titleKey)
{
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::warning, am::localized(QLatin1String(titleKey)),
                              std::nullopt, QIcon(), {am::localized(QStringLiteral("kl_confirm"))}, window);
}

} // namespace

void showSelectPortAlert(QWidget* window)
{
    showWarning(window, "kl_select_port");
}

void showConnectFailedAlert(QWidget* window)
{
    showWarning(window, "kl_connect_failed");
}

void showOperationFailedAlert(QWidget* window)
{
    showWarning(window, "kl_operation_failed");
}

void showConfirmAlert(QWidget* window, const QString& title, const QStringList& buttons,
                      std::function<void(int)> completion)
{
    parvel::Dialog::showAlert(parvel::Dialog::AlertStyle::informational, title, std::nullopt, QIcon(),
                              buttons, window, std::move(completion));
}

QString confirmOperateTitle()
{
    return am::localized(QStringLiteral("kl_confirm_operate"));
}

QStringList confirmCancelButtons()
{
    // The order is a contract: showConfirmAlert reports a press by index, so swapping the two
    // would make a completion that tests for 0 take a cancel as consent.
    return {am::localized(QStringLiteral("kl_confirm")), am::localized(QStringLiteral("kl_cancel"))};
}

void handleSerialPortError(const spindra::SerialPortError& error, QWidget* window)
{
    switch (error.kind()) {
    case spindra::SerialPortError::Kind::noPort:
        showSelectPortAlert(window);
        break;
    case spindra::SerialPortError::Kind::openFailed:
        showConnectFailedAlert(window);
        break;
    case spindra::SerialPortError::Kind::sendFailed:
        showOperationFailedAlert(window);
        break;
    }
}

bool sendAndHandleError(QWidget* window, const std::function<void()>& send)
{
    try {
        // An empty function counts as success: nothing is sent and the answer is true.
        if (send)
            send();
        return true;
    } catch (const spindra::SerialPortError& error) {
        handleSerialPortError(error, window);
    } catch (const std::exception& error) {
        // Only the log tells of this failure; the user sees no alert, so the caller has just the
        // false answer to act on.
        AM_LOG_ERROR(QStringLiteral("Imposible: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        AM_LOG_ERROR(QStringLiteral("Imposible"));
    }
    return false;
}

void presentInNewWindow(QWidget* controller, QWidget* relativeTo)
{
    if (!controller)
        return;
    // Reparenting and changing the flags both hide a widget, so show() has to follow them.
    controller->setParent(nullptr);
    controller->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // With no parent left, closing is what frees the widget: it must be on the heap, and pointers
    // to it dangle afterwards.
    controller->setAttribute(Qt::WA_DeleteOnClose);
    controller->show();

    // Measured after show(), since the frame's margins are not known earlier. An 800x600 frame on
    // a 1920x1080 area at 0,0 goes to 560,240.
    const QSize size = controller->frameGeometry().size();
    if (QScreen* screen = controller->screen() ? controller->screen() : QGuiApplication::primaryScreen())
        controller->move(centredOrigin(screen->availableGeometry(), size));
    // This second move overrides the first and is not clamped to the screen.
    if (relativeTo)
        controller->move(centredOrigin(relativeTo->window()->frameGeometry(), size));
}

} // namespace korvane
