#include "Parvel/Dialog.h"

#include "DialogSupport.h"
#include "Parvel/ConfirmDialogController.h"
#include "Parvel/InputDialogViewController.h"
#include "Parvel/SelectDialogController.h"

#include "Ambrel/Log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
#include <QPushButton>

#include <memory>

namespace parvel {

namespace {

QMessageBox::Icon alertIcon(Dialog::AlertStyle style)
{
    switch (style) {
    case Dialog::AlertStyle::warning:
        return QMessageBox::Warning;
    case Dialog::AlertStyle::informational:
        return QMessageBox::Information;
    case Dialog::AlertStyle::critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A hidden or short-lived window is no use as a presenter, because a dialog attached to it would
// go away together with it.
bool isOrdinaryWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
           type != Qt::Desktop;
}

// A promise shared by the callbacks that settle it; the last holder to go cancels an
// unsettled one (a popover closed without a choice).
std::shared_ptr<QPromise<int>> startedPromise()
{
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    return promise;
}

void fulfil(QPromise<int>& promise, int value)
{
    promise.addResult(value);
    // The result alone does not complete the future; waiters and continuations are released only
    // by finish().
    promise.finish();
}

// Returns a future that has already failed. It shares its state with the local promise, so the
// exception outlives this function.
QFuture<int> rejectedWithNoWindow()
{
    QPromise<int> promise;
    QFuture<int> future = promise.future();
    promise.start();
    promise.setException(
        std::make_exception_ptr(Dialog::DialogError(Dialog::DialogError::noWindowToPresent)));
    promise.finish();
    return future;
}

} // namespace

std::optional<Dialog::ShowStyle> Dialog::showStyle(int raw)
{
    // Numbers outside 0 to 2, such as -1 or 3, give nullopt instead of being cast to a style that
    // does not exist.
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return ShowStyle(raw);
}

// Prefers the caller's widget, which is taken as it is, even when hidden. Next comes the active
// window, then the first ordinary top-level one. The active window is checked too, since it can be
// a popup. Returns null when nothing qualifies.
QWidget* Dialog::presenter(QWidget* from)
{
    if (from)
        return from;
    if (QWidget* active = QApplication::activeWindow(); active && isOrdinaryWindow(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (isOrdinaryWindow(w))
            return w;
    }
    return nullptr;
}

// Owns `dialog` from the call on: on failure it is deleted here, on success it deletes itself when
// it closes. After false the caller must not touch the pointer, and no callback of the dialog has
// run.
bool Dialog::present(QDialog* dialog, ShowStyle style, QWidget* from)
{
    QWidget* shower = presenter(from);
    if (!shower) {
        delete dialog;
        return false;
    }
    switch (style) {
    case ShowStyle::modalWindow:
        detail::presentAsWindow(dialog, shower, Qt::ApplicationModal);
        return true;
    case ShowStyle::sheet:
        detail::presentAsWindow(dialog, shower, Qt::WindowModal);
        return true;
    case ShowStyle::popover:
        detail::presentAsPopover(dialog, shower, shower->rect(), RectEdge::maxY);
        return true;
    }
    AM_LOG_WARNING(QStringLiteral("unknown dialog style %1").arg(int(style)));
    delete dialog;
    return false;
}

void Dialog::showAlert(AlertStyle style, const QString& title, const std::optional<QString>& message,
                       const QIcon& icon, const QStringList& buttons, QWidget* window,
                       AlertCompletion completion)
{
    // Without a window nothing is shown and the completion is never called. promiseAlert() tests
    // for this beforehand, so that its future fails with an error and is not merely cancelled.
    if (!window)
        return;
    auto* box = new QMessageBox(window->window());
    // An alert looks like the window it belongs to (a window does not take its parent's
    // palette by itself).
    box->setPalette(window->window()->palette());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(alertIcon(style));
    // A caller's icon wins over the one of the style. It must be set after setIcon(), which would
    // put the standard picture back.
    if (!icon.isNull())
        box->setIconPixmap(icon.pixmap(64, 64));
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    if (message) {
        // The message box creates the informative label in this call, so the lookup by name has to
        // follow it.
        box->setInformativeText(*message);
        // The message often names a device or a file: never read it as rich text.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }

    // The box may lay its buttons out differently on each platform, so the caller's order is kept
    // here. For the titles "Keep" and "Delete", a click on "Delete" reports 1 wherever it stands.
    QList<QAbstractButton*> order;
    for (const QString& buttonTitle : buttons)
        order << box->addButton(detail::plainButtonText(buttonTitle), QMessageBox::AcceptRole);
    // An empty list still gets an OK button, which reports index 0.
    if (order.isEmpty())
        order << box->addButton(QMessageBox::Ok);
    if (auto* first = qobject_cast<QPushButton*>(order.first()))
        box->setDefaultButton(first);

    QObject::connect(box, &QMessageBox::finished, box, [box, order, completion = std::move(completion)] {
        // When none of the listed buttons was clicked, indexOf() gives -1 and the completion is
        // skipped.
        const int index = int(order.indexOf(box->clickedButton()));
        if (completion && index >= 0)
            completion(index);
    });
    // open() returns at once; the answer comes later through the finished signal.
    box->open();
}

bool Dialog::showInput(const QString& title, const std::optional<QString>& cancel,
                       const std::optional<QString>& confirm, ShowStyle style, QWidget* from,
                       InputAction action, InputEcho echo)
{
    QWidget* shower = presenter(from);
    // Only a modal window can do without a presenter, as it can stand on its own. A sheet or
    // popover gives up here, before a dialog is made, and `action` is not called.
    if (!shower && style != ShowStyle::modalWindow)
        return false;
    auto* dialog = new InputDialogViewController(title, cancel, confirm, std::move(action));
    dialog->setPasswordEcho(echo == InputEcho::password);
    if (!shower) {
        detail::presentAsOwnWindow(dialog);
        return true;
    }
    // The window already found is passed on, so present() does not search again and possibly find
    // another.
    return present(dialog, style, shower);
}

void Dialog::showConfirm(const QString& title, const std::optional<QString>& cancel,
                         const std::optional<QString>& confirm, QWidget* from,
                         std::function<void()> confirmed)
{
    // With no window to show it on, the request is dropped and `confirmed` never runs.
    QWidget* shower = presenter(from);
    if (!shower)
        return;
    present(new ConfirmDialogController(title, cancel, confirm, std::move(confirmed)), ShowStyle::modalWindow,
            shower);
}

void Dialog::showSelectAsPopover(const QStringList& items, const QSize& size, const QRect& relativeTo,
                                 QWidget* of, RectEdge preferredEdge, PopoverBehavior, QWidget* from,
                                 SelectAction action)
{
    // `from` only helps to establish that a window exists; the popover itself is attached to `of`.
    if (!of || !presenter(from))
        return;
    detail::presentAsPopover(new SelectDialogController(items, size, std::move(action)), of, relativeTo,
                             preferredEdge);
}

QFuture<int> Dialog::promiseAlert(AlertStyle style, const QString& title,
                                  const std::optional<QString>& message, const QIcon& icon,
                                  const QStringList& buttons, QWidget* window)
{
    if (!window)
        return rejectedWithNoWindow();
    auto promise = startedPromise();
    QFuture<int> future = promise->future();
    // The local reference to the promise ends with this function, which leaves the callback inside
    // the box as its holder. The future is therefore taken before the call.
    showAlert(style, title, message, icon, buttons, window,
              [promise](int index) { fulfil(*promise, index); });
    return future;
}

QFuture<int> Dialog::promiseSelectAsPopover(const QStringList& items, const QSize& size,
                                            const QRect& relativeTo, QWidget* of, RectEdge preferredEdge,
                                            PopoverBehavior behavior, QWidget* from)
{
    // The same test as in showSelectAsPopover(), made here first so that the caller gets an error.
    // The inner test alone would drop the callback and leave a cancelled future.
    if (!of || !presenter(from))
        return rejectedWithNoWindow();
    auto promise = startedPromise();
    QFuture<int> future = promise->future();
    showSelectAsPopover(items, size, relativeTo, of, preferredEdge, behavior, from,
                        [promise](int row) { fulfil(*promise, row); });
    return future;
}

} // namespace parvel
