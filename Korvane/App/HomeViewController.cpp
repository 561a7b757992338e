#include "App/HomeViewController.h"

#include "App/AppSettings.h"
#include "App/KeyedLabel.h"
#include "App/NavigationController.h"
#include "App/ScreenRegistry.h"
#include "Modules/Connect/ConnectViewController.h"
#include "Modules/Material/MaterialCenterViewController.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KeyboardFocus.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/FirstWindow.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>
#include <KVConnectManager/KVConnectManager.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Menu titles, in row order.
const char* const kRowTitles[kHomeRowCount] = {"kl_connect_device", "kl_playlist",     "kl_param_conf",
                                               "kl_video_store",    "kl_line_control", "kl_union"};

QColor menuColumnColor()
{
    return QColor(48, 51, 68);
}

void fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    // The palette is copied and put back with one role changed, so the widget's other colours stay
    // as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// Paints nothing: every row is a HomeMenuCell widget that draws itself.
class CellOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
};

// The tab of a row whose screen is not part of the application yet.
QWidget* unavailable(int row)
{
    return new FunctionUnavailableView(QLatin1String(kRowTitles[row]));
}

} // namespace

// ---- HomeMenuCell ----

HomeMenuCell::HomeMenuCell(QWidget* parent)
    : QWidget(parent), m_titleLabel(keyedLabel(QString(), 15, globalTextColor(), false))
{
    // The same constant sizes the list item in initUI; the two must agree or the cells would not
    // fill their rows.
    setFixedHeight(kRowHeight);
    // Inside the list the roles would follow the list's (Base and Text): the cell is drawn
    // as part of the menu column instead.
    setBackgroundRole(QPalette::Window);
    m_titleLabel->setForegroundRole(QPalette::WindowText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 0, 12, 0);
    layout->addWidget(m_titleLabel);
}

void HomeMenuCell::configWithTitle(const QString& key)
{
    am::setInternationalKey(m_titleLabel, key);
}

void HomeMenuCell::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    // Without the highlight the cell paints no background and the menu column's colour shows
    // through. With it, fill sets the dark colour in the palette.
    setAutoFillBackground(highlighted);
    if (highlighted)
        fill(this, globalDark());
    update();
}

void HomeMenuCell::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_highlighted)
        return;
    // A bar on the leading edge marks the row shown.
    QPainter painter(this);
    const int width = 3;
    // In a cell 200 wide the bar starts at 0, or at 197 when the layout runs right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? this->width() - width : 0;
    painter.fillRect(QRect(x, 0, width, height()), globalThemeColor());
}

// ---- HomeMenuView ----

HomeMenuView::HomeMenuView(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    // The cells draw the rows and the highlight; the view paints neither selection nor focus.
    setItemDelegate(new CellOnlyDelegate(this));
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

QItemSelectionModel::SelectionFlags HomeMenuView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const
{
    // A user's press or key never selects by itself; see rowRequested.
    if (event)
        return QItemSelectionModel::NoUpdate;
    // Calls made without an event come from the program and keep the list's normal behaviour.
    return QListWidget::selectionCommand(index, event);
}

void HomeMenuView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are passed on to the parent. The base class is not called for any press, so a
    // press alone moves neither the current row nor the selection; that waits until the request is
    // granted.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    event->accept();
    if (index.isValid())
        emit rowRequested(index.row());
}

void HomeMenuView::keyPressEvent(QKeyEvent* event)
{
    // Steps count from the current row, which moves only when a switch really happens. From row 0,
    // Down asks for row 1; pressed again while row 1 awaits a reconnect, it asks for row 1 once
    // more and userRequestedRow drops it.
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // Accepted even at the ends of the list, where no row is asked for: Up on row 0 gives -1 and
    // Down on the last row gives count(), both out of range.
    event->accept();
    const int row = currentRow() + step;
    if (row >= 0 && row < count())
        emit rowRequested(row);
}

// ---- HomeViewController ----

const QString HomeViewController::kPlaylistIdentifier = QStringLiteral("ShowPlaylistViewController");
const QString HomeViewController::kFunctionConfigIdentifier =
    QStringLiteral("KVFunctionConfigViewController");
const QString HomeViewController::kLineControlIdentifier = QStringLiteral("LineControlViewController");
const QString HomeViewController::kUnionListIdentifier = QStringLiteral("UnionListViewController");

HomeViewController::HomeViewController(QWidget* parent) : QWidget(parent)
{
    // Every screen is shown here: the keyboard reaches every control the same way.
    installKeyboardFocus();
    setObjectName(QStringLiteral("HomeVC"));
    m_controlView = new QWidget(this);
    m_controlView->setFixedWidth(Utils::kMenuColumnWidth);
    m_menuView = new HomeMenuView(m_controlView);
    m_infoView = new QWidget(m_controlView);
    m_textOperationInfo = keyedLabel(QString(), 12, secondaryTextColor());
    auto* infoLayout = new QVBoxLayout(m_infoView);
    infoLayout->setContentsMargins(16, 8, 16, 16);
    infoLayout->addWidget(m_textOperationInfo);

    auto* columnLayout = new QVBoxLayout(m_controlView);
    columnLayout->setContentsMargins(0, 24, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(m_menuView, 1);
    columnLayout->addWidget(m_infoView);

    m_contentView = new QStackedWidget(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_controlView);
    layout->addWidget(m_contentView, 1);

    // The timer's handler reads the generation when it fires. That is the number of the wait it
    // belongs to, because cancelGate stops the timer whenever it gives up a wait.
    m_gateTimer.setSingleShot(true);
    connect(&m_gateTimer, &QTimer::timeout, this,
            [this] { gateFinished(m_gateGeneration, false, socketCodeConnectTimeout); });
    connect(m_menuView, &HomeMenuView::rowRequested, this, &HomeViewController::userRequestedRow);

    // What the platform's viewDidLoad runs.
    initData();
    // Pages and menu cells must both exist before the first switch below, which selects a page and
    // highlights a cell.
    initViewController();
    initUI();
    // No row has this number, so the switch to row 0 is not taken for a switch to the row already
    // shown.
    m_currentContentViewType = -1;
    switchToViewControllerType(homeRowConnect);

    // The screens stacked on the play-list tab show one device's lists and files: when another
    // device is connected the tab goes back to its first screen, which reads the new device's.
    connect(KVConnectManager::sharedManager(), &KVConnectManager::currentDeviceReplaced, this, [this] {
        // Null until the play-list tab is first used; a tab built later starts at its first screen
        // anyway.
        if (m_playlistNavi)
            m_playlistNavi->popToRootViewControllerAnimated(false);
    }, Qt::QueuedConnection);
}

HomeViewController::~HomeViewController() = default;

void HomeViewController::initData()
{
    m_utils = Utils::shareInstance();
    m_utils->InitDefault();
    m_textOperationInfo->clear();
}

void HomeViewController::initViewController()
{
    // The stack becomes the owner of the screen when it is added below. The delegate is set first,
    // so its reports have a receiver from the start.
    m_connectViewController = new ConnectViewController;
    m_connectViewController->setConnectDelegate(this);

    // The tabs not shown first wait for their first use (the window comes up sooner); until
    // then an empty stand-in holds each one's place.
    m_contentView->addWidget(m_connectViewController);
    for (int row = homeRowConnect + 1; row < kHomeRowCount; ++row)
        m_contentView->addWidget(new QWidget);
}

void HomeViewController::makeTab(qint64 row)
{
    // Stays null for the connect row, for an unknown row and for a tab already built, and the
    // function then changes nothing. The member pointers serve as the marks of what is built, so
    // this may be called freely.
    QWidget* tab = nullptr;
    if (row == homeRowPlaylist && !m_playlistNavi) {
        QWidget* playlist = makeRegisteredScreen(kPlaylistIdentifier, this);
        // A row whose screen is not registered gets the unavailable view as its root. The pointer
        // is set then too, so the registry is not asked again.
        tab = m_playlistNavi = new NSNavigationController(playlist ? playlist : unavailable(homeRowPlaylist));
    } else if (row == homeRowParameters && !m_configVC) {
        m_configVC = makeRegisteredScreen(kFunctionConfigIdentifier, this);
        tab = m_configVC = m_configVC ? m_configVC : unavailable(homeRowParameters);
    } else if (row == homeRowSampleVideos && !m_materialVC) {
        tab = m_materialVC = new MaterialCenterViewController;
    } else if (row == homeRowLineControl && !m_toolVC) {
        // The gate runs its action whenever it is (or becomes) authorized: the line-control
        // screen is pushed a quarter of a second later, without a slide. One screen per pass:
        // nothing is pushed while one is shown or a push is pending (a second screen would
        // drive the same line with its own view model and timer).
        QPointer<HomeViewController> self(this);
        QWidget* gate = makeAuthorizeGate(
            AppSettings::lineControlSaveKey, AppSettings::lineControlPasswordDigest(), [self] {
                // True also while m_toolVC is still null, which is the case if the gate runs its
                // action before makeAuthorizeGate returns. It reads through self, so self must be
                // checked before it is called.
                auto onlyTheGate = [self] {
                    return !self->m_toolVC || self->m_toolVC->viewControllers().size() <= 1;
                };
                if (!self || self->m_lineControlPushPending || !onlyTheGate())
                    return;
                self->m_lineControlPushPending = true;
                am::MainAfter(0.25, [self, onlyTheGate] {
                    if (!self)
                        return;
                    // Cleared before the checks, so that a pass which ends up pushing nothing does
                    // not block the next one.
                    self->m_lineControlPushPending = false;
                    if (!self->m_toolVC || !onlyTheGate())
                        return;
                    // When no such screen is registered the gate simply stays on top.
                    if (QWidget* lineControl = makeRegisteredScreen(kLineControlIdentifier, self))
                        self->m_toolVC->pushViewController(lineControl, false);
                });
            });
        tab = m_toolVC = new NSNavigationController(gate ? gate : unavailable(homeRowLineControl));
    } else if (row == homeRowUnions && !m_unionNavi) {
        QWidget* unions = makeRegisteredScreen(kUnionListIdentifier, nullptr);
        tab = m_unionNavi = new NSNavigationController(unions ? unions : unavailable(homeRowUnions));
    }
    if (!tab)
        return;
    QWidget* standIn = m_contentView->widget(int(row));
    m_contentView->insertWidget(int(row), tab);
    m_contentView->removeWidget(standIn);
    delete standIn;
}

NSNavigationController* HomeViewController::playlistNavi()
{
    // Asking for a tab builds it without showing it; the same holds for the other four accessors.
    // The pointer is therefore not null once this returns.
    makeTab(homeRowPlaylist);
    return m_playlistNavi;
}

QWidget* HomeViewController::configVC()
{
    // The widget returned may be the unavailable view, so callers must not assume a particular
    // class.
    makeTab(homeRowParameters);
    return m_configVC;
}

MaterialCenterViewController* HomeViewController::materialVC()
{
    makeTab(homeRowSampleVideos);
    return m_materialVC;
}

NSNavigationController* HomeViewController::toolVC()
{
    makeTab(homeRowLineControl);
    return m_toolVC;
}

NSNavigationController* HomeViewController::unionNavi()
{
    makeTab(homeRowUnions);
    return m_unionNavi;
}

void HomeViewController::initUI()
{
    initCustomViewStyle();
    for (int row = 0; row < kHomeRowCount; ++row) {
        auto* item = new QListWidgetItem(m_menuView);
        // The view places each cell by its item's size hint, not by the cell's own size. Both come
        // from the same constants.
        item->setSizeHint(QSize(Utils::kMenuColumnWidth, HomeMenuCell::kRowHeight));
        auto* cell = new HomeMenuCell;
        cell->setObjectName(QStringLiteral("HomeMenuCell"));
        cell->configWithTitle(QLatin1String(kRowTitles[row]));
        m_menuView->setItemWidget(item, cell);
    }
}

void HomeViewController::initCustomViewStyle()
{
    fill(m_controlView, menuColumnColor());
    fill(m_contentView, globalDark());
}

HomeMenuCell* HomeViewController::cellAt(int row) const
{
    QListWidgetItem* item = m_menuView->item(row);
    // Null for a row outside the list; setCurrentCell takes that as no highlight.
    return item ? qobject_cast<HomeMenuCell*>(m_menuView->itemWidget(item)) : nullptr;
}

void HomeViewController::switchToViewControllerType(qint64 n)
{
    // Destinations reach this from child screens as plain numbers, so the range is checked before
    // any cast or index. Asking for the row shown changes nothing, not even the text under the
    // menu.
    if (n == m_currentContentViewType || n < 0 || n >= kHomeRowCount)
        return;
    // Another row is shown while a reconnect is awaited: its outcome no longer matters.
    if (m_gateRow >= 0 && n != m_gateRow)
        cancelGate();
    m_textOperationInfo->clear();
    m_currentContentViewType = n;
    makeTab(n);
    const QModelIndex index = m_menuView->model()->index(int(n), 0);
    // Also moves the current row, from which keyPressEvent counts the next step.
    m_menuView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    setCurrentCell(cellAt(int(n)));
    m_contentView->setCurrentIndex(int(n));
}

void HomeViewController::setCurrentCell(HomeMenuCell* cell)
{
    if (cell == m_currentCell)
        return;
    if (m_currentCell)
        m_currentCell->setHighlighted(false);
    if (cell)
        cell->setHighlighted(true);
    m_currentCell = cell;
}

void HomeViewController::userRequestedRow(int row)
{
    // Pressing the row already shown, or the one being waited for, leaves a running reconnect as
    // it is and starts no second one.
    if (row == m_currentContentViewType || row == m_gateRow)
        return;
    // The answer can come long after the press, so it holds a guarded pointer and not this.
    shouldSelectRow(row, [self = QPointer<HomeViewController>(this), row](bool ok) {
        if (ok && self)
            self->switchToViewControllerType(row);
    });
}

void HomeViewController::shouldSelectRow(int row, std::function<void(bool)> answer)
{
    // Only the play-list and parameter rows need a live connection. For the others the answer is
    // called before this returns, as it is when the socket is still connected.
    if (row != homeRowPlaylist && row != homeRowParameters) {
        answer(true);
        return;
    }
    std::shared_ptr<KVInsSocket> socket = KVConnectManager::sharedManager()->insSocket();
    if (!socket->isDisconnected()) {
        answer(true);
        return;
    }
    // A newer request replaces the one waiting, whose answer is dropped without being called. With
    // the counter at 4, cancelGate makes it 5 and the new wait gets 6; a late outcome carrying 4
    // no longer matches.
    cancelGate();
    m_gateRow = row;
    m_gateAnswer = std::move(answer);
    const quint64 generation = ++m_gateGeneration;
    am::setInternationalKey(m_textOperationInfo, QStringLiteral("kl_reconnecting"));
    // Bounds the wait when the socket stays silent. Timer and socket both end in gateFinished, and
    // whichever comes first makes the other one stale.
    m_gateTimer.start(m_rowGateWaitMs);
    // The socket answers on its own thread; the outcome is taken on this one.
    const auto report = [self = QPointer<HomeViewController>(this), generation](bool connected) {
        return [self, generation, connected](const KVOperation&, int code, const KVResult&) {
            am::MainAsync([self, generation, connected, code] {
                if (self)
                    self->gateFinished(generation, connected, code);
            });
        };
    };
    socket->connectedWithSuccess(report(true), report(false));
}

void HomeViewController::cancelGate()
{
    m_gateTimer.stop();
    m_gateRow = -1;
    m_gateAnswer = nullptr;
    // Outcomes already on their way to the main thread cannot be called back; the new number makes
    // gateFinished ignore them.
    ++m_gateGeneration;
    // The label is cleared only when it still shows the reconnect message, so any other text set
    // meanwhile survives.
    if (am::internationalKey(m_textOperationInfo) == QLatin1String("kl_reconnecting")) {
        am::setInternationalKey(m_textOperationInfo, QString());
        m_textOperationInfo->clear();
    }
}

void HomeViewController::gateFinished(quint64 generation, bool connected, int code)
{
    if (generation != m_gateGeneration || m_gateRow < 0)
        return;
    // Taken out before cancelGate, which empties m_gateAnswer. The wait is closed before the
    // answer runs or the dialog opens, so the switch finds no wait pending and a second report is
    // ignored.
    std::function<void(bool)> answer = std::move(m_gateAnswer);
    cancelGate();
    if (connected) {
        answer(true);
        return;
    }
    AM_LOG_WARNING(QStringLiteral("reconnect failed; back to the connect row"));
    // The home screen may be gone by the time the dialog call returns, so members are used again
    // only after a check. The answer is a local and can still be called.
    QPointer<HomeViewController> self(this);
    m_utils->showDialogWithType(Utils::information, am::localized(Utils::connectFailureKey(code)),
                                Utils::ClickAction());
    // A failed request ends on the connect row, not on the row shown before: from row 3, a failed
    // reconnect for row 1 leads to row 0.
    if (self && self->m_currentContentViewType != homeRowConnect)
        self->switchToViewControllerType(homeRowConnect);
    answer(false);
}

void HomeViewController::onGuiThread(std::function<void(HomeViewController*)> work)
{
    if (am::isMainThread()) {
        // On the main thread the work is finished when this returns; from another thread it is
        // only queued. Having this as the context object makes Qt discard the queued call if the
        // screen is destroyed first.
        work(this);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, work = std::move(work)] { work(this); }, Qt::QueuedConnection);
}

void HomeViewController::childVC(QWidget*, qint64 destination)
{
    // Goes straight to the switch, past shouldSelectRow, so a child's request never waits for a
    // reconnect.
    onGuiThread([destination](HomeViewController* home) { home->switchToViewControllerType(destination); });
}

void HomeViewController::connectViewControllerSucceededConnectAtMode(ConnectViewController*, qint64)
{
    // Queued even on the main thread, so the switch runs after the reporting screen has returned
    // from its own call. The play-list row is entered without the socket check, as the connection
    // has just been made.
    QMetaObject::invokeMethod(
        this, [this] { switchToViewControllerType(homeRowPlaylist); }, Qt::QueuedConnection);
}

void HomeViewController::connectViewControllerFailedConnectAtMode(ConnectViewController*, qint64)
{
    // Brings the user back from another row; nothing happens when the connect row is already
    // shown.
    QMetaObject::invokeMethod(
        this, [this] { switchToViewControllerType(homeRowConnect); }, Qt::QueuedConnection);
}

HomeViewController* makeHomeScreen(QMainWindow* window)
{
    auto* home = new HomeViewController;
    // The line-control tab is built ahead of its first use, but not at the cost of the window's
    // first appearance: it waits unless the window is already visible. Without a window it is
    // built on first use like the other tabs. The screen is returned without a parent, so the
    // caller has to take it over.
    if (window && window->isVisible())
        home->toolVC();
    else if (window)
        am::afterFirstWindow(window, [home = QPointer<HomeViewController>(home)] {
            if (home)
                home->toolVC();
        });
    return home;
}

} // namespace korvane
