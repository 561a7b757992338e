#pragma once
// The home screen: the main window's content. A menu of six rows on the leading side and,
// beside it, one tab per row of which exactly one is shown:
//   0 connect, 1 play list, 2 parameters, 3 sample videos, 4 line control (behind its
//   password gate), 5 unions.
// Every tab's screen is made once, when the home screen is made, and kept; a language
// change makes a new home screen. Rows 1 and 2 need a live instruction connection: when
// it is down, a click on them reconnects first (bounded wait; the window stays
// responsive) and, when that fails, says so and goes back to the connect row.

#include "App/ContentChildDelegate.h"

#include <KVSocket/KVAsyncSocket.h>

#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMainWindow;
class QStackedWidget;

namespace korvane {

class MaterialCenterViewController;
class NSNavigationController;
class Utils;

// One menu row: its title from a key.
class HomeMenuCell : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 40;

    explicit HomeMenuCell(QWidget* parent = nullptr);
    QLabel* titleLabel() const { return m_titleLabel; }
    // Shows the key's text in the current language.
    void configWithTitle(const QString& key);
    // The highlight of the row shown.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_titleLabel;
    bool m_highlighted = false;
};

// The menu: the user's clicks and arrow keys never select a row themselves; they ask
// (rowRequested), and the home screen selects the row once it may be shown.
class HomeMenuView : public QListWidget {
    Q_OBJECT

public:
    explicit HomeMenuView(QWidget* parent = nullptr);

signals:
    void rowRequested(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class HomeViewController : public QWidget, public ConnecgViewControllerDelegate {
    Q_OBJECT

public:
    // Identifiers of the screens other parts register (ScreenRegistry.h).
    static const QString kPlaylistIdentifier;
    static const QString kFunctionConfigIdentifier;
    static const QString kLineControlIdentifier;
    static const QString kUnionListIdentifier;

    // How long a click on row 1 or 2 waits for the reconnect: the instruction socket's
    // worst case (its connect time-out, then the greeting and the answer to the password
    // proof, each within its read time-out) and a margin, so that a reconnect finishing
    // right at the socket's end is still taken.
    static constexpr double kRowGateMarginSec = 2.0;
    static constexpr double kInsReconnectWorstSec = kv::kConnectTimeoutSec + 2 * kv::kInsReadTimeoutSec;
    static constexpr int kRowGateWaitMs = int((kInsReconnectWorstSec + kRowGateMarginSec) * 1000);

    explicit HomeViewController(QWidget* parent = nullptr);
    ~HomeViewController() override;

    // switchToViewControllerType: shows row n (the only way the shown tab changes).
    // GUI thread.
    void switchToViewControllerType(qint64 n);
    qint64 currentContentViewType() const { return m_currentContentViewType; }

    // tableView:shouldSelectRow: whether the user may open the row. Rows 1 and 2 with the
    // instruction connection down reconnect first; `answer` gets the outcome (at once for
    // the other rows). A failed reconnect shows "kl_conn_fail_tip" and then row 0.
    void shouldSelectRow(int row, std::function<void(bool)> answer);
    bool isWaitingForReconnect() const { return m_gateRow >= 0; }
    void setRowGateWaitMs(int ms) { m_rowGateWaitMs = ms; }

    // ContentChildDelegate / ConnecgViewControllerDelegate (any thread).
    void childVC(QWidget* child, qint64 destination) override;
    void connectViewControllerSucceededConnectAtMode(ConnectViewController* controller, qint64 mode) override;
    void connectViewControllerFailedConnectAtMode(ConnectViewController* controller, qint64 mode) override;

    ConnectViewController* connectViewController() const { return m_connectViewController; }
    // The tabs after the first are made when first shown or asked for. The line-control
    // tab's gate opens its screen by itself when the password is remembered: the
    // application asks for that tab once its window is up.
    NSNavigationController* playlistNavi();
    QWidget* configVC();
    MaterialCenterViewController* materialVC();
    NSNavigationController* toolVC();
    NSNavigationController* unionNavi();
    HomeMenuView* menuView() const { return m_menuView; }
    QStackedWidget* contentView() const { return m_contentView; }
    QLabel* textOperationInfo() const { return m_textOperationInfo; }
    HomeMenuCell* currentCell() const { return m_currentCell; }
    HomeMenuCell* cellAt(int row) const;

private:
    void initData();
    void initViewController();
    void initUI();
    void initCustomViewStyle();
    // Puts the tab of a row made on first use in place of its stand-in (once).
    void makeTab(qint64 row);
    void setCurrentCell(HomeMenuCell* cell);
    void userRequestedRow(int row);
    // `code`: the socket's result (the time-out of the gate counts as 501).
    void gateFinished(quint64 generation, bool connected, int code, const QString& answeredBy = QString());
    void cancelGate();
    // Runs the work on the GUI thread: at once when already there, else queued; dropped
    // when this screen is gone by then.
    void onGuiThread(std::function<void(HomeViewController*)> work);

    ConnectViewController* m_connectViewController = nullptr;
    NSNavigationController* m_playlistNavi = nullptr;
    QWidget* m_configVC = nullptr;
    MaterialCenterViewController* m_materialVC = nullptr;
    NSNavigationController* m_toolVC = nullptr;
    // The gate's push of the line-control screen is waiting its quarter second.
    bool m_lineControlPushPending = false;
    NSNavigationController* m_unionNavi = nullptr;

    QWidget* m_controlView = nullptr;
    QStackedWidget* m_contentView = nullptr;
    HomeMenuView* m_menuView = nullptr;
    QLabel* m_textOperationInfo = nullptr;
    QWidget* m_infoView = nullptr;
    QPointer<HomeMenuCell> m_currentCell;
    Utils* m_utils = nullptr;
    qint64 m_currentContentViewType = -1;

    // The reconnect the row gate waits for.
    int m_gateRow = -1;
    quint64 m_gateGeneration = 0;
    std::function<void(bool)> m_gateAnswer;
    QTimer m_gateTimer;
    int m_rowGateWaitMs = kRowGateWaitMs;
};

// The application's home screen for `window`. Its line-control tab is made at once when the
// window is up (a rebuild), else once the window is first up: a remembered password opens
// the line-control screen by itself, as soon as the application has started.
HomeViewController* makeHomeScreen(QMainWindow* window);

} // namespace korvane
