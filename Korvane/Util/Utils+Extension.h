#pragma once
// The newer screens' standard alerts (sheets on their window through parvel::Dialog),
// the alerts of the serial command link's errors, and opening a screen in a window of
// its own. Every text is a "kl_" key in the installed language. GUI thread only.

#include <Spindra/SerialPort.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace korvane {

// Warning alerts with one "kl_confirm" button and no completion. Without a window
// nothing is shown.
void showSelectPortAlert(QWidget* window);      // "kl_select_port"
void showConnectFailedAlert(QWidget* window);   // "kl_connect_failed"
void showOperationFailedAlert(QWidget* window); // "kl_operation_failed"
// An informational alert with the given title and buttons; the completion gets the index
// of the pressed button.
void showConfirmAlert(QWidget* window, const QString& title, const QStringList& buttons,
                      std::function<void(int)> completion);
// The text of "kl_confirm_operate".
QString confirmOperateTitle();
// The texts of "kl_confirm" (index 0) and "kl_cancel" (index 1).
QStringList confirmCancelButtons();

// noPort: select-port alert; openFailed: connect-failed alert; sendFailed: operation-failed alert.
void handleSerialPortError(const spindra::SerialPortError& error, QWidget* window);

// Runs `send`. When it throws the serial link's error, the error's alert is shown on the
// window and the answer is false; any other exception is logged and the answer is false
// too. True when `send` returned normally.
bool sendAndHandleError(QWidget* window, const std::function<void()>& send);

// Opens the screen in a new titled, closable, resizable window (deleted when closed),
// centred on the screen or, when `relativeTo` is given, on that widget's window.
void presentInNewWindow(QWidget* controller, QWidget* relativeTo);

} // namespace korvane
