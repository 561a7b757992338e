#pragma once
// The one entry point of the dialog framework: alerts, one-line text input, two-button
// confirmation and a list of choices, shown without the caller keeping a dialog object.
// Every call makes a fresh dialog that deletes itself when it is dismissed.
//
// Presentation styles: a modal window (application-modal dialog), a sheet (dialog modal
// to the presenter's window only) or a popover (a popup frame next to an anchor that
// closes on a click outside it). The presenter is the `from` widget when given,
// otherwise the application's active window, otherwise its first visible window; with
// none, nothing is shown and no callback is ever called, except for an input in the
// modal-window style, which then opens as a window of its own (a device asking for its
// password while the main window is hidden in the tray).
//
// All calls and callbacks happen on the GUI thread.

#include <QFuture>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace parvel {

class Dialog {
public:
    enum class ShowStyle { modalWindow = 0, sheet = 1, popover = 2 };

    // The kind of an alert: a warning, an information or a critical question.
    enum class AlertStyle { warning = 0, informational = 1, critical = 2 };

    // How an input field shows what is typed: as typed, or masked (passwords).
    enum class InputEcho { normal = 0, password = 1 };

    // Which side of the anchor a popover opens on. In widget coordinates y grows
    // downwards, so maxY is below the anchor and minY above it.
    enum class RectEdge { minX = 0, minY = 1, maxX = 2, maxY = 3 };

    // When a popover closes by itself. Every behaviour closes on a click outside the
    // popover (a popup frame); the value is kept for callers that pass it on.
    enum class PopoverBehavior { applicationDefined = 0, transient = 1, semitransient = 2 };

    class DialogError : public std::exception {
    public:
        enum Code { noWindowToPresent };
        DialogError(Code code = noWindowToPresent) : m_code(code) {}
        Code code() const noexcept { return m_code; }
        const char* what() const noexcept override { return "no window to present the dialog on"; }

    private:
        Code m_code;
    };

    using AlertCompletion = std::function<void(int index)>;
    using InputAction = std::function<void(std::optional<QString> text)>;
    using SelectAction = std::function<void(int row)>;

    Dialog() = default;

    // The style of a raw number (0, 1, 2); none for any other value.
    static std::optional<ShowStyle> showStyle(int raw);

    // Shows an alert as a sheet on `window`: `title` in bold, `message` below it, one
    // button per title in order (the first is the default; none gives one "OK"). The
    // completion receives the index of the pressed button: 0 for the first. Without a
    // window nothing is shown and the completion is never called. Title, message and
    // button titles are shown as plain text.
    static void showAlert(AlertStyle style, const QString& title, const std::optional<QString>& message,
                          const QIcon& icon, const QStringList& buttons, QWidget* window,
                          AlertCompletion completion = {});

    // Shows a one-line text input. Confirm calls `action` with the typed text (possibly
    // empty); cancel, Escape and closing the dialog call it with no text. Absent button
    // titles keep the dialog's own ("kl_cancel", "kl_confirm"). A popover opens below the
    // presenter. In the modal-window style the dialog opens as an application-modal window
    // of its own when there is no presenter. `echo` password masks what is typed (every
    // password prompt uses it). Returns whether a dialog is showing; when not, `action` is
    // never called.
    static bool showInput(const QString& title, const std::optional<QString>& cancel,
                          const std::optional<QString>& confirm, ShowStyle style, QWidget* from,
                          InputAction action, InputEcho echo = InputEcho::normal);

    // Shows a question with a cancel and a confirm button in a modal window; `confirmed`
    // is called after the dialog closed by confirm, never on cancel.
    static void showConfirm(const QString& title, const std::optional<QString>& cancel,
                            const std::optional<QString>& confirm, QWidget* from,
                            std::function<void()> confirmed = {});

    // Shows `items` as a column of buttons in a popover next to `relativeTo` (in the
    // coordinates of `of`); pressing one calls `action` with its row and closes the
    // popover. A `size` other than 0 x 0 fixes the popover's size.
    static void showSelectAsPopover(const QStringList& items, const QSize& size, const QRect& relativeTo,
                                    QWidget* of, RectEdge preferredEdge, PopoverBehavior behavior,
                                    QWidget* from, SelectAction action);

    // The alert as a future: the pressed button's index, or DialogError when there is
    // no window.
    static QFuture<int> promiseAlert(AlertStyle style, const QString& title,
                                     const std::optional<QString>& message, const QIcon& icon,
                                     const QStringList& buttons, QWidget* window);

    // The choice as a future: the chosen row; DialogError when there is no presenter;
    // cancelled when the popover closes without a choice.
    static QFuture<int> promiseSelectAsPopover(const QStringList& items, const QSize& size,
                                               const QRect& relativeTo, QWidget* of, RectEdge preferredEdge,
                                               PopoverBehavior behavior, QWidget* from);

    // Presents a dialog made by the caller (for example the multi-progress dialog) in
    // the given style, from the presenter found as above; a popover opens below the
    // presenter. The dialog deletes itself when it closes. Returns false, and deletes
    // the dialog, when there is no presenter.
    static bool present(QDialog* dialog, ShowStyle style, QWidget* from = nullptr);

    // The presenter the show operations use for `from` (see above), or null.
    static QWidget* presenter(QWidget* from = nullptr);
};

} // namespace parvel
