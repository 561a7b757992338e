#pragma once
// The main window. At launch it registers the default settings, hands the connection
// manager the ffmpeg runner and the text-input callback, and sets the tool-tip delay;
// once shown it checks for a newer version in the background.
//
// Closing the window: where the desktop has a system tray, the window hides and the
// program stays in the tray (its icon brings the window back, its menu quits); without a
// tray, closing the window quits the program. The tray is asked for once the window is
// first up.

#include <QMainWindow>
#include <QPointer>

class QSystemTrayIcon;

namespace korvane {

class UpdateCheck;

class MasterWindowController : public QMainWindow {
    Q_OBJECT

public:
    enum class CloseBehaviour { hideToTray, quit };

    explicit MasterWindowController(QWidget* parent = nullptr);
    ~MasterWindowController() override;

    // The window title: display name, one blank, short version.
    static QString windowTitleText();

    // windowDidLoad: titles the window and starts the update check.
    void windowDidLoad();
    // applicationDidFinishLaunching: registers the defaults, hands the connection manager
    // its two callbacks and sets the tool-tip delay.
    void applicationDidFinishLaunching();
    // applicationShouldHandleReopen:hasVisibleWindows: brings the window back to the front
    // with its screens as they were; always true.
    bool applicationShouldHandleReopen();

    CloseBehaviour closeBehaviour() const;
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    UpdateCheck* updateCheck() const { return m_updateCheck; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createTrayIcon();
    void showCredentialStoreNotice();

    QSystemTrayIcon* m_trayIcon = nullptr;
    UpdateCheck* m_updateCheck = nullptr;
};

} // namespace korvane
