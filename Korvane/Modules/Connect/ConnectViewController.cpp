/*
 * Runs the connect screen: the user picks a mode, then joins either the device whose Wi-Fi network
 * the computer is on or a device found by a search. An attempt is marked by m_connecting and a
 * rising m_attemptId, while the socket and the device record belong to the shared manager. It
 * closes the old link, then configures the record, then connects, and each step returns to the
 * main thread and checks that the attempt still counts. Network mode also waits for the stored
 * passwords and may ask for one in a dialog.
 */
#include "Modules/Connect/ConnectViewController.h"

#include "App/KeyedLabel.h"
#include "Modules/Connect/CircleProgressView.h"
#include "Modules/Connect/DeviceModeSelectView.h"
#include "Util/DialogWindowController.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>
#include <Ambrel/Log.h>
#include <KVConnectManager/KVConnectManager.h>
#include <KVSocket/KVUdpSocket.h>
#include <KVSocket/KVWire.h>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

KVConnectManager* manager()
{
    return KVConnectManager::sharedManager();
}

QString threadText()
{
    // The thread handle is cast to an integer so that it can be logged in hexadecimal.
    return QStringLiteral("0x%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
}

} // namespace

ConnectViewController::ConnectViewController(QWidget* parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("ConnectViewController"));
    // The widgets are made without a parent; the layouts installed below hand them to the screen,
    // which then owns them.
    m_modeSelectView = new DeviceModeSelectView;
    m_introView = new DeviceIntroView;
    m_languageBox = new ComboBoxView;
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_languageBox->setFixedWidth(180);
    m_searchComboBoxView = new ComboBoxView;
    m_searchComboBoxView->setObjectName(QStringLiteral("searchComboBoxView"));
    m_btnSearchDevice = new KVButton;
    m_btnSearchDevice->setObjectName(QStringLiteral("btnSearchDevice"));
    m_btnConnectDevice = new KVButton;
    m_btnConnectDevice->setObjectName(QStringLiteral("btnConnectDevice"));
    m_btnErrorSearch = new KVButton;
    m_btnErrorSearch->setObjectName(QStringLiteral("btnErrorSearch"));
    m_btnBack = connectLinkButton(QStringLiteral("kl_back"));
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_labelDeviceList = keyedLabel(QString(), 15, globalTextColor());
    m_labelInfo = keyedLabel(QString(), 12, QColor(120, 124, 140));
    m_labelInfo->setAlignment(Qt::AlignCenter);
    m_circleProgress = new CircleProgressView;
    m_circleProgress2 = new CircleProgressView;
    for (QPushButton* button : {m_btnSearchDevice, m_btnConnectDevice, m_btnErrorSearch})
        button->setMinimumSize(120, 34);

    // What access-point mode connects to: the device whose Wi-Fi network this computer is on.
    m_localInfo = new QWidget;
    QLabel* localTitle = keyedLabel(QStringLiteral("kl_device_is_ap"), 20, globalTextColor());
    QLabel* localTip = keyedLabel(QStringLiteral("kl_device_is_ap_tip"), 14, secondaryTextColor());
    m_currentWifiLabel = keyedLabel(QString(), 14, QColor(220, 222, 232));
    auto* localLayout = new QVBoxLayout(m_localInfo);
    localLayout->setContentsMargins(0, 0, 0, 0);
    localLayout->setSpacing(10);
    localLayout->addWidget(localTitle);
    localLayout->addWidget(localTip);
    localLayout->addWidget(m_currentWifiLabel);

    auto* top = new QHBoxLayout;
    top->addWidget(m_btnBack);
    top->addStretch(1);
    top->addWidget(m_languageBox);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(12);
    searchRow->addWidget(m_searchComboBoxView, 1);
    searchRow->addWidget(m_btnSearchDevice);
    searchRow->addWidget(m_circleProgress);

    auto* connectRow = new QHBoxLayout;
    connectRow->addStretch(1);
    connectRow->addWidget(m_btnConnectDevice);
    connectRow->addWidget(m_circleProgress2);
    connectRow->addStretch(1);

    auto* panel = new QWidget;
    panel->setFixedWidth(520);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(16);
    panelLayout->addWidget(m_localInfo);
    panelLayout->addWidget(m_labelDeviceList);
    panelLayout->addLayout(searchRow);
    panelLayout->addWidget(m_btnErrorSearch, 0, Qt::AlignLeft);
    panelLayout->addSpacing(12);
    panelLayout->addLayout(connectRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 20, 32, 16);
    layout->setSpacing(16);
    layout->addLayout(top);
    // A hidden widget takes no room in a layout, so the mode buttons and the intro can share this
    // area: the view states show at most one of them.
    layout->addWidget(m_modeSelectView, 1);
    layout->addWidget(m_introView, 1);
    layout->addSpacing(40);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(m_labelInfo);

    connect(m_btnSearchDevice, &QPushButton::clicked, this, &ConnectViewController::clickToSearchDevice);
    connect(m_btnConnectDevice, &QPushButton::clicked, this, &ConnectViewController::clickToConnectDevice);
    connect(m_btnErrorSearch, &QPushButton::clicked, this, &ConnectViewController::clickToErrorSearch);
    connect(m_btnBack, &QPushButton::clicked, this, &ConnectViewController::clickTobackSearchView);

    loadViewIfNeeded();
    // Comes last because it shows, hides and resets widgets created above, the second spinner
    // included.
    changeToModeSelectView();
}

ConnectViewController::~ConnectViewController()
{
    // A connect still under way ends with the screen (its answers would find no screen);
    // after the application object, the manager and its sockets are gone already.
    if (KVConnectManager* connection = m_connecting ? manager() : nullptr)
        connection->insSocket()->disconnectWtihBlock({});
}

void ConnectViewController::initData()
{
    BaseViewController::initData();
    m_searchComboBoxView->setDelegate(this);
}

void ConnectViewController::initUI()
{
    am::setInternationalKey(m_labelDeviceList, QStringLiteral("kl_sta_device_list"));
    am::setInternationalKey(m_btnBack, QStringLiteral("kl_back"));
    am::setInternationalKey(m_btnConnectDevice, QStringLiteral("kl_connect_device"));
    am::setInternationalKey(m_btnSearchDevice, QStringLiteral("kl_search"));
    am::setInternationalKey(m_btnErrorSearch, QStringLiteral("kl_err_check"));
    am::setInternationalKey(m_labelInfo, QStringLiteral("kl_power_by"));
    AM_LOG_INFO(QStringLiteral("ConnectViewController 初始化"));

    m_languageBox->setShowFull(true);
    m_languageBox->setDelegate(this);
    showCurrentLanguage();

    // The action is stored in another object, so it holds a guarded pointer and does nothing once
    // this screen is destroyed.
    QPointer<ConnectViewController> self(this);
    m_modeSelectView->btnAction = [self](qint64 button) {
        if (!self)
            return;
        switch (button) {
        case DeviceModeSelectView::help:
        case DeviceModeSelectView::forget:
            self->changeToIntrolView();
            break;
        case DeviceModeSelectView::local:
            self->changeToLocalView();
            break;
        case DeviceModeSelectView::net:
            self->changeToSearchView();
            break;
        default:
            break;
        }
    };
}

void ConnectViewController::showEvent(QShowEvent* event)
{
    BaseViewController::showEvent(event);
    // A window coming back from the task bar is not the screen being opened.
    if (!event->spontaneous())
        viewWillAppear();
}

// Only the attempt is ended here; the rest of the view state is reset by viewWillAppear() when the
// screen is next opened.
void ConnectViewController::hideEvent(QHideEvent* event)
{
    BaseViewController::hideEvent(event);
    // Another row of the home screen, or the window closed: the connect under way ends.
    if (!event->spontaneous() && m_connecting)
        endAttempt();
}

// Each opening starts at the mode buttons with no device chosen, whatever was left from the last
// visit. The devices found earlier stay in m_deviceList, so changeToSearchView() can offer them
// without a new search.
void ConnectViewController::viewWillAppear()
{
    m_IsSearchDevice = false;
    m_IsReadyForNetworkConnect = false;
    m_btnErrorSearch->hide();
    initButtonStyle();
    changeToModeSelectView();
}

void ConnectViewController::initButtonStyle()
{
    for (QPushButton* button : {m_btnBack, m_btnConnectDevice, m_btnErrorSearch, m_btnSearchDevice}) {
        // An auto-default button in a dialog can be pressed by Enter while the focus is elsewhere,
        // which here could start a connect by accident.
        button->setAutoDefault(false);
        Utils::setButton(button, globalTextColor());
    }
}

// ---- view states ----

void ConnectViewController::changeToModeSelectView()
{
    // Has to come before the hiding below: endAttempt() passes through endConnectView(), which
    // shows the Connect button again.
    endAttempt();
    m_modeSelectView->show();
    m_introView->hide();
    m_localInfo->hide();
    m_btnBack->hide();
    m_btnConnectDevice->hide();
    m_btnSearchDevice->hide();
    m_searchComboBoxView->hide();
    m_labelDeviceList->hide();
    m_btnErrorSearch->hide();
    m_circleProgress->stopAnimation();
    m_circleProgress->hide();
    m_IsApMode = true;
    m_searchComboBoxView->clearSelectedValue();
    // m_selectedDevice keeps its old value, so this flag is what makes clickToConnectDevice()
    // refuse until a device is chosen anew.
    m_IsReadyForNetworkConnect = false;
}

void ConnectViewController::changeToLocalView()
{
    // The name is read for display only. accessPointConnect() reads it again when Connect is
    // pressed, so a change of network in between is taken into account there.
    const QString wifi = utils() ? utils()->getWifiName() : QString();
    m_currentWifiLabel->setText(wifi.isEmpty() ? am::localized(QStringLiteral("kl_no_wifi"))
                                               : am::localized(QStringLiteral("kl_current_wifi")).arg(wifi));
    showConnectPanel(false);
}

void ConnectViewController::changeToSearchView()
{
    showConnectPanel(true);
    // Offers the first known device when the picker shows none, and records it as the choice
    // through actionForSelectWithIndex(). With an empty list nothing is chosen, and Connect
    // answers with the message that no device is selected.
    if (!deviceList().isEmpty() && m_searchComboBoxView->getSelectedString().isEmpty()) {
        m_searchComboBoxView->setStringOfIndex(0);
        actionForSelectWithIndex(0);
    }
}

void ConnectViewController::showConnectPanel(bool network)
{
    m_modeSelectView->hide();
    m_localInfo->setVisible(!network);
    m_btnBack->show();
    m_btnConnectDevice->show();
    m_btnSearchDevice->setVisible(network);
    m_searchComboBoxView->setVisible(network);
    m_labelDeviceList->setVisible(network);
    m_btnErrorSearch->hide();
    m_circleProgress->stopAnimation();
    m_circleProgress->hide();
    // Decides which way clickToConnectDevice() goes: access-point mode needs no chosen device,
    // network mode does.
    m_IsApMode = !network;
}

void ConnectViewController::changeToIntrolView()
{
    // The search row needs no hiding here: this view is opened from the mode buttons, and their
    // view state has hidden it already.
    m_modeSelectView->hide();
    m_localInfo->hide();
    m_introView->show();
    m_btnBack->show();
    m_btnConnectDevice->hide();
}

void ConnectViewController::clickTobackSearchView()
{
    changeToModeSelectView();
}

void ConnectViewController::beginConnectView()
{
    m_btnConnectDevice->hide();
    m_circleProgress2->show();
    m_circleProgress2->startAnimation();
}

// Resets the widgets and the flag only: the link stays open and m_attemptId stays as it is, which
// is why a successful connect can use it too. Giving up a running connect takes endAttempt().
void ConnectViewController::endConnectView()
{
    m_btnConnectDevice->show();
    m_circleProgress2->hide();
    m_circleProgress2->stopAnimation();
    m_connecting = false;
}

void ConnectViewController::stopSearchAnimation()
{
    m_circleProgress->stopAnimation();
    m_circleProgress->hide();
    // A search may finish after the user has gone back to the mode buttons, and then the search
    // button must stay hidden. isVisibleTo(this) asks whether the picker belongs to the current
    // view state, even while the whole screen is hidden.
    m_btnSearchDevice->setVisible(m_searchComboBoxView->isVisibleTo(this));
}

// ---- search ----

QList<std::shared_ptr<NetworkingDevice>>
ConnectViewController::devicesFromResults(const QList<KVDeviceEntry>& results)
{
    QList<std::shared_ptr<NetworkingDevice>> devices;
    for (const KVDeviceEntry& result : results) {
        const QString name = result.value(QStringLiteral("name"));
        const QString ip = result.value(QStringLiteral("ip"));
        const QHostAddress address(ip);
        // The address must be IPv4 and must read exactly as QHostAddress writes it back. An empty
        // text has no protocol and is dropped, and so is "::1", which is valid but IPv6. One bad
        // entry is skipped without losing the others.
        if (!kv::wire::isValidDeviceName(name) || address.protocol() != QAbstractSocket::IPv4Protocol ||
            address.toString() != ip) {
            AM_LOG_WARNING(QStringLiteral("discovery reply dropped: not a device name and address"));
            continue;
        }
        devices << NetworkingDevice::initWithName(name, ip);
    }
    return devices;
}

const QList<std::shared_ptr<NetworkingDevice>>& ConnectViewController::deviceList()
{
    // Filled on demand from the results the shared socket already holds; while it is empty, each
    // call asks again. Once filled it changes only in searchFinished(), so picker rows and list
    // indexes agree between searches.
    if (m_deviceList.isEmpty())
        m_deviceList = devicesFromResults(KVUdpSocket::shared()->results());
    return m_deviceList;
}

void ConnectViewController::clickToSearchDevice()
{
    // The choice is dropped but the old list stays, so a device can still be picked while the
    // search runs. searchFinished() looks at m_IsReadyForNetworkConnect to learn whether that
    // happened.
    m_searchComboBoxView->clearSelectedValue();
    m_IsReadyForNetworkConnect = false;
    m_nameStr.clear();
    QPointer<ConnectViewController> self(this);
    KVUdpSocket::shared()->searchDevicesWithDuration(kSearchSeconds,
                                                     [self](const QList<KVDeviceEntry>& devices) {
                                                         // The results are handed to the main thread before a
                                                         // widget is touched, and the pointer is tested
                                                         // there, because the screen may be destroyed while
                                                         // the search or the posted call is pending.
                                                         am::MainAsync([self, devices] {
                                                             if (self)
                                                                 self->searchFinished(devices);
                                                         });
                                                     });
    // The button gives way to the progress; a keyboard focus on it moves on to the list
    // the search fills (not on to Connect, where the next key would connect).
    if (m_btnSearchDevice->hasFocus())
        m_searchComboBoxView->setFocus(Qt::OtherFocusReason);
    m_btnSearchDevice->hide();
    m_circleProgress->show();
    m_circleProgress->startAnimation();
}

void ConnectViewController::searchFinished(const QList<KVDeviceEntry>& results)
{
    stopSearchAnimation();
    // A device the operator chose while the search ran stays chosen when the search found
    // it again; otherwise the first one found is.
    const std::shared_ptr<NetworkingDevice> chosen = m_IsReadyForNetworkConnect ? m_selectedDevice : nullptr;
    m_deviceList = devicesFromResults(results);
    AM_LOG_INFO(QStringLiteral("search found %1 devices").arg(m_deviceList.size()));
    // An empty result leaves the picker and the choice as they are. Otherwise row stays 0 unless
    // the chosen device is found by both name and address: with B chosen and the new list A, B,
    // row becomes 1; if B is gone or has a new address, A is selected.
    if (!m_deviceList.isEmpty()) {
        qsizetype row = 0;
        for (qsizetype i = 0; chosen && i < m_deviceList.size(); ++i) {
            if (m_deviceList.at(i)->name() == chosen->name() && m_deviceList.at(i)->ip() == chosen->ip()) {
                row = i;
                break;
            }
        }
        m_searchComboBoxView->setStringOfIndex(row);
        actionForSelectWithIndex(row);
    }
}

void ConnectViewController::actionForSelectWithIndex(qint64 index)
{
    // The check calls deviceList(), which may fill m_deviceList, so the direct access below finds
    // the entries. The shared pointer taken there keeps the chosen device alive when a later
    // search replaces the list.
    if (index < 0 || index >= deviceList().size())
        return;
    m_selectedDevice = m_deviceList.at(index);
    AM_LOG_DEBUG(QStringLiteral("CurrentWifi:%1").arg(m_selectedDevice->name()));
    m_IsApMode = false;
    m_IsReadyForNetworkConnect = true;
}

std::optional<QStringList> ConnectViewController::contentForCombleBox(ComboBoxView* box)
{
    QStringList texts;
    if (box == m_searchComboBoxView) {
        // The names keep the order of the list, since comboBox() gets back a row number and uses
        // it as the index into the same list.
        for (const std::shared_ptr<NetworkingDevice>& device : deviceList())
            texts << device->name();
    } else if (box == m_languageBox) {
        for (const LanguageEntry& entry : languageList())
            texts << entry.name;
    } else {
        return std::nullopt;
    }
    return texts;
}

void ConnectViewController::comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString&)
{
    if (box == m_searchComboBoxView) {
        if (didSelectIndex >= 0 && didSelectIndex < deviceList().size())
            actionForSelectWithIndex(didSelectIndex);
    } else if (box == m_languageBox) {
        // A switch replaces the whole home screen, this screen included (later, from the
        // event loop). Kept from switching, the picker goes back to the language in use.
        if (pickLanguage(int(didSelectIndex)) == LanguageSwitchResult::declined)
            showCurrentLanguage();
    }
}

void ConnectViewController::showCurrentLanguage()
{
    const int current = Language::currentLanguage();
    const QList<LanguageEntry>& languages = languageList();
    // The entries are matched by type, because a language's number need not be its row. Without a
    // match the picker keeps what it shows.
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i).type == current) {
            m_languageBox->setStringOfIndex(i);
            AM_LOG_DEBUG(QStringLiteral("ConnectViewController Set Language"));
            break;
        }
    }
}

// ---- connecting ----

KVCompletion ConnectViewController::onGui(const Attempt& attempt,
                                          std::function<void(ConnectViewController*, int code)> work)
{
    // Ties an answer of the socket to one attempt. The returned completion does no work itself but
    // posts to the main thread, and both tests run there, since the screen can go or the attempt
    // can end while the call is queued. Only the code is passed on to work.
    QPointer<ConnectViewController> self(this);
    return [self, attempt, work = std::move(work)](const KVOperation&, int code, const KVResult&) {
        am::MainAsync([self, attempt, work, code] {
            if (!self)
                return;
            if (!self->isUnderWay(attempt)) {
                AM_LOG_INFO(QStringLiteral("the answer of an ended connect is dropped (%1)").arg(code));
                return;
            }
            work(self, code);
        });
    };
}

void ConnectViewController::showInformation(const QString& key)
{
    if (utils())
        utils()->showDialogWithType(Utils::information, am::localized(key), Utils::ClickAction());
}

// May be called when nothing is under way; then only the widgets are reset.
void ConnectViewController::endAttempt()
{
    if (m_connecting) {
        AM_LOG_INFO(QStringLiteral("the connect under way is ended"));
        // Its answers no longer count, and its link is closed, so that a late success never
        // becomes the current device and a later connect never joins it.
        ++m_attemptId;
        // Comes after the number was raised, so that an answer set off by closing the link already
        // belongs to an ended attempt and onGui() drops it.
        manager()->insSocket()->disconnectWtihBlock({});
    }
    endConnectView();
}

void ConnectViewController::pointManagerAt(const std::shared_ptr<NetworkingDevice>& device)
{
    KVConnectManager* connection = manager();
    // The record is fetched after this call, because configuring can replace it and the address
    // would otherwise go to the old one.
    connection->configDeviceWithWifiName(device->name());
    const std::shared_ptr<KVDevice> record = connection->device();
    record->updateSocketConfigs({{QStringLiteral("IP"), device->ip()}});
    record->updateTranslateConfig(
        {{QStringLiteral("resolution"), device->resolution()}, {QStringLiteral("rate"), device->rate()}});
}

void ConnectViewController::clickToConnectDevice()
{
    if (m_connecting)
        return;
    // Nothing is started while the socket still has an instruction in hand; the click is ignored
    // without a message.
    if (manager()->insSocket()->currentIns() != insNone)
        return;
    if (!m_IsApMode && (!m_IsReadyForNetworkConnect || !m_selectedDevice)) {
        showInformation(QStringLiteral("kl_not_selected_device"));
        return;
    }
    // Set before either branch runs, as a branch can finish at once: without a Wi-Fi network
    // accessPointConnect() clears the flag again before it returns.
    m_connecting = true;
    beginConnectView();
    // The attempt carries its own number and device, so picking another device meanwhile does not
    // redirect it. If the last number was 4, this attempt gets 5; giving it up raises the counter
    // to 6, and late answers for 5 are dropped.
    const Attempt attempt{++m_attemptId, m_IsApMode ? nullptr : m_selectedDevice};
    if (m_IsApMode)
        accessPointConnect(attempt);
    else
        networkConnect(attempt);
}

void ConnectViewController::accessPointConnect(const Attempt& attempt)
{
    const QString name = utils()->getWifiName();
    if (name.isEmpty()) {
        // No Wi-Fi network, so no device access point to connect to.
        endConnectView();
        showInformation(QStringLiteral("kl_no_wifi"));
        return;
    }
    const std::shared_ptr<KVInsSocket> socket = manager()->insSocket();
    const std::shared_ptr<KVDevice> current = manager()->device();
    // Already linked to this very access point: the screen moves on to the playlist row without
    // connecting again. The mode must match too, since a network-mode link can carry the same
    // name.
    if (!socket->isDisconnected() && current->wifiName() == name &&
        current->mode() == KVDevice::modeAccessPoint) {
        endConnectView();
        if (ConnecgViewControllerDelegate* delegate = connectDelegate())
            delegate->childVC(this, homeRowPlaylist);
        return;
    }
    // A live link to another device, or a connect of it under way: closed before its record
    // is replaced, so that nothing meant for one device reaches the other and this connect
    // never joins one made for another.
    QPointer<ConnectViewController> self(this);
    socket->disconnectWtihBlock([self, attempt, name](int, const KVResult&) {
        // The back button may end the attempt while the old link is closing, so it is tested again
        // before the record is touched.
        am::MainAsync([self, attempt, name] {
            if (self && self->isUnderWay(attempt))
                self->accessPointConnectTo(attempt, name);
        });
    });
}

void ConnectViewController::accessPointConnectTo(const Attempt& attempt, const QString& name)
{
    manager()->configDeviceWithWifiName(name);
    const std::shared_ptr<KVDevice> device = manager()->device();
    // Only the wanted mode is set now; the actual mode and the Wi-Fi name are written once the
    // connect has succeeded.
    device->setTargetMode(KVDevice::modeAccessPoint);
    const std::shared_ptr<KVInsSocket> socket = manager()->insSocket();
    // The socket is shared with network mode, so the check is switched off and a password left by
    // an earlier network connect is cleared.
    socket->setShouldVerify(false);
    socket->setVerifyData(QByteArray());
    socket->connectedWithSuccess(
        onGui(attempt,
              [device, name](ConnectViewController* self, int) {
                  AM_LOG_INFO(QStringLiteral("连接成功"));
                  // Clears m_connecting before the delegate is told. If the delegate then hides
                  // this screen, hideEvent() would otherwise take the connect as still under way
                  // and close the new link.
                  self->endConnectView();
                  device->setMode(KVDevice::modeAccessPoint);
                  device->setWifiName(name);
                  self->notifyDelegateConnectSucceeded(true, KVDevice::modeAccessPoint);
              }),
        onGui(attempt, [](ConnectViewController* self, int code) {
            AM_LOG_WARNING(QStringLiteral("access-point connect failed: %1").arg(code));
            self->endConnectView();
            self->notifyDelegateConnectSucceeded(false, KVDevice::modeAccessPoint);
            self->showInformation(Utils::connectFailureKey(code));
        }));
}

void ConnectViewController::networkConnect(const Attempt& attempt)
{
    // The old link is closed (and a connect of it under way ended) before the record of the
    // chosen device replaces its record.
    QPointer<ConnectViewController> self(this);
    // The attempt is not tested here because networkConnectDisconnected() does it at its start,
    // which also covers its second entry after the wait for the passwords.
    manager()->insSocket()->disconnectWtihBlock([self, attempt](int, const KVResult&) {
        am::MainAsync([self, attempt] {
            if (self)
                self->networkConnectDisconnected(attempt);
        });
    });
}

void ConnectViewController::networkConnectDisconnected(const Attempt& attempt)
{
    if (!isUnderWay(attempt))
        return; // given up meanwhile (the back button)
    if (!manager()->passwordsLoaded()) {
        // The credential store has not answered yet (a locked keyring asking its owner):
        // the spinner goes on, and so does this connect once it has (or its bound passed).
        AM_LOG_INFO(QStringLiteral("waiting for the remembered passwords"));
        QPointer<ConnectViewController> self(this);
        manager()->whenPasswordsLoaded(this, [self, attempt] {
            if (self)
                self->networkConnectDisconnected(attempt);
        });
        return;
    }
    const std::shared_ptr<NetworkingDevice>& device = attempt.device;
    pointManagerAt(device);
    // A device without a stored password gives an empty text, which fails the length test below
    // and leads to the dialog. The log tells only whether a password was found, not what it is.
    const QString password = manager()->pwdOfDevice(device->name()).value_or(QString());
    AM_LOG_INFO(
        QStringLiteral("remembered password of %1: %2")
            .arg(device->name(), password.isEmpty() ? QStringLiteral("none") : QStringLiteral("found")));
    if (password.size() >= kMinPasswordLength) {
        // The last argument marks the password as remembered: if the device refuses it, the user
        // may be asked for another.
        changeToSTAMode(attempt, password, true);
    } else {
        // No password, or a remembered one that can never be right: ask for it.
        if (!password.isEmpty())
            AM_LOG_WARNING(QStringLiteral("the remembered password of %1 is too short").arg(device->name()));
        ensurePwdDialogIsFromValidationFailed(attempt, false);
    }
}

void ConnectViewController::ensurePwdDialogIsFromValidationFailed(const Attempt& attempt, bool failed)
{
    // The record is already that of the chosen device, so is4G() speaks of the right one. The hint
    // is used only after a refusal.
    const bool hint = failed && manager()->device()->is4G();
    QString text = am::localized(hint ? QStringLiteral("kl_forget_password_hint") : QStringLiteral("kl_psd"));
    // Asked again because the device refused the remembered password: say so first.
    if (failed)
        text = am::localized(QStringLiteral("kl_password_refused")) + QLatin1Char('\n') + text;
    // Both answers carry a copy of the attempt. If it has ended by the time the user answers, the
    // dialog is dismissed and nothing is connected.
    utils()->showDialogWithType(
        Utils::textInput, text, this, [this, attempt] { pwdAction(attempt); },
        [this, attempt] { cancleAction(attempt); });
}

void ConnectViewController::pwdAction(const Attempt& attempt)
{
    // The input is read before clickToOK() dismisses the dialog. Without a dialog the password is
    // empty, which changeToSTAMode() rejects as too short.
    const std::shared_ptr<DialogWindowController> dialog = utils()->dialogWC();
    const QString password = dialog ? dialog->getInput() : QString();
    utils()->clickToOK();
    // Continued once the dialog's modal run has ended, so that a message about the
    // password opens after the dialog has gone, never over it.
    QTimer::singleShot(0, this, [this, attempt, password] {
        if (isUnderWay(attempt))
            changeToSTAMode(attempt, password, false);
    });
}

void ConnectViewController::cancleAction(const Attempt& attempt)
{
    // Ending the attempt also closes the link, which matters after a refused password, when
    // connecting goes on behind the dialog.
    if (isUnderWay(attempt))
        endAttempt();
    utils()->clickToCancel();
}

void ConnectViewController::changeToSTAMode(const Attempt& attempt, const QString& password, bool canEnsure)
{
    const std::shared_ptr<NetworkingDevice> chosen = attempt.device;
    // Meant for typed passwords; a remembered one has passed the same test in
    // networkConnectDisconnected(). The attempt ends here, and the user starts over with Connect.
    if (password.size() < kMinPasswordLength) {
        endConnectView();
        showInformation(QStringLiteral("kl_psd_wrong"));
        return;
    }
    // The current record is the chosen device's since this attempt configured it (only
    // this screen replaces it).
    const std::shared_ptr<KVDevice> device = manager()->device();
    device->setWifiPwd(password);
    device->setTargetMode(KVDevice::modeNetwork);
    const std::shared_ptr<KVInsSocket> socket = manager()->insSocket();
    // Both settings are needed before connecting, because an earlier access-point connect leaves
    // the check off and the data empty on this shared socket.
    socket->setShouldVerify(true);
    socket->setVerifyData(password.toUtf8());
    socket->connectedWithSuccess(onGui(attempt,
                                       [chosen, password](ConnectViewController* self, int) {
                                           AM_LOG_INFO(QStringLiteral("切换到STA成功"));
                                           self->endConnectView();
                                           const QString name = chosen->name();
                                           KVConnectManager* connection = manager();
                                           // The password is stored only now that the device has
                                           // accepted it, so a mistyped one is not remembered.
                                           connection->addDevice(name, password);
                                           // The record is configured once more and then fetched
                                           // anew from the manager, so that the mode and name
                                           // below are written to the record now in use and not to
                                           // one held from before the connect.
                                           pointManagerAt(chosen);
                                           connection->setCurrentDeviceName(name);
                                           const std::shared_ptr<KVDevice> current = connection->device();
                                           current->setMode(KVDevice::modeNetwork);
                                           current->setWifiName(name);
                                           self->notifyDelegateConnectSucceeded(true, KVDevice::modeNetwork);
                                       }),
                                 onGui(attempt, [attempt, canEnsure](ConnectViewController* self, int code) {
                                     AM_LOG_WARNING(QStringLiteral("network connect failed: %1").arg(code));
                                     // Asking again takes both a refused password and canEnsure. A
                                     // typed password arrives with canEnsure false, so its refusal
                                     // goes straight to the failure message and the question is
                                     // not repeated endlessly.
                                     self->doChange2STAFailCanEnsure(
                                         attempt, code == socketCodeVerifyFailed && canEnsure, code);
                                 }));
}

void ConnectViewController::doChange2STAFailCanEnsure(const Attempt& attempt, bool ask, int code)
{
    if (ask) {
        // The remembered password was refused: ask once; connecting goes on meanwhile.
        ensurePwdDialogIsFromValidationFailed(attempt, true);
        return;
    }
    AM_LOG_WARNING(QStringLiteral("切换到STA失败:%1").arg(threadText()));
    // Nothing is connected: the record says so (not access-point mode).
    manager()->device()->setMode(KVDevice::modeNotConnected);
    manager()->setCurrentDeviceName(attempt.device->name());
    // The attempt is closed before the delegate and the user are told, so both find the Connect
    // button back and a new connect possible.
    endConnectView();
    notifyDelegateConnectSucceeded(false, KVDevice::modeNetwork);
    showInformation(Utils::connectFailureKey(code));
}

void ConnectViewController::notifyDelegateConnectSucceeded(bool succeeded, qint64 mode)
{
    // Without a delegate the outcome is not passed on; the callers have already updated the screen
    // and the record themselves.
    ConnecgViewControllerDelegate* delegate = connectDelegate();
    if (!delegate)
        return;
    if (succeeded)
        delegate->connectViewControllerSucceededConnectAtMode(this, mode);
    else
        delegate->connectViewControllerFailedConnectAtMode(this, mode);
}

} // namespace korvane
