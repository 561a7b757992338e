#pragma once
// The connect screen (row 0 of the home screen). The operator connects this computer to
// one display device in one of two ways:
//   - access-point mode (11): the computer has joined the Wi-Fi network the device opens
//     itself; the current Wi-Fi name is the device's name; no password check;
//   - network mode (12): the device is on the local network; a 5-second search lists the
//     devices that answer, and the chosen one is connected with its password (remembered
//     from an earlier success, or typed).
// The outcome goes to the delegate (the home screen), which then shows the play-list row
// or the connect row. The screen also holds the language picker and opens on the
// mode-select view every time it is shown.
//
// Everything here runs on the GUI thread: socket and discovery results are taken there
// before any device record or view changes, and every callback holds the screen weakly.
//
// A connect acts from start to end on the device chosen when Connect was pressed: its
// record is taken then and used for the password question, the remembered password, the
// current record and every later step (a search ending meanwhile changes the list, not the
// connect). Back, or leaving the screen, ends the connect under way: its link is closed and
// whatever it still answers is dropped, so a late success never becomes the current device.

#include "App/ApplicationHelpers.h"
#include "App/ContentChildDelegate.h"
#include "App/Language.h"
#include "Widget/Basic/WeakDelegate.h"
#include "Widget/ComboBoxView.h"

#include <KVSocket/KVTypes.h>

#include <QList>
#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class NetworkingDevice;

namespace korvane {

class CircleProgressView;
class DeviceIntroView;
class DeviceModeSelectView;

class ConnectViewController : public BaseViewController, public ComboboxDelegate {
    Q_OBJECT

public:
    static constexpr double kSearchSeconds = 5.0;
    // A device password has at least this many characters (UTF-16 code units).
    static constexpr int kMinPasswordLength = 8;

    explicit ConnectViewController(QWidget* parent = nullptr);
    ~ConnectViewController() override;

    ConnecgViewControllerDelegate* connectDelegate() const { return m_connectDelegate.get(); }
    void setConnectDelegate(ConnecgViewControllerDelegate* delegate) { m_connectDelegate.set(delegate); }

    // The search's devices; while empty, the latest results of the shared discovery (found
    // by any screen) are taken first.
    const QList<std::shared_ptr<NetworkingDevice>>& deviceList();
    const QList<LanguageEntry>& languageList() const { return languagePickerList(); }
    std::shared_ptr<NetworkingDevice> selectedDevice() const { return m_selectedDevice; }
    bool isConnecting() const { return m_connecting; }
    bool IsApMode() const { return m_IsApMode; }
    bool IsReadyForNetworkConnect() const { return m_IsReadyForNetworkConnect; }

    // Button actions.
    void clickToConnectDevice();
    void clickToSearchDevice();
    void clickTobackSearchView();
    void clickToErrorSearch() {}

    // View states.
    void changeToModeSelectView();
    void changeToLocalView();
    void changeToSearchView();
    void changeToIntrolView();
    void beginConnectView();
    void endConnectView();
    void stopSearchAnimation();

    // actionForSelectWithIndex:WithData: picks device i of the list for network mode.
    void actionForSelectWithIndex(qint64 index);

    // ComboboxDelegate: the device list and the language picker.
    std::optional<QStringList> contentForCombleBox(ComboBoxView* box) override;
    void comboBox(ComboBoxView* box, qint64 didSelectIndex, const QString& value) override;

    DeviceModeSelectView* modeSelectView() const { return m_modeSelectView; }
    DeviceIntroView* introView() const { return m_introView; }
    ComboBoxView* languageBox() const { return m_languageBox; }
    ComboBoxView* searchComboBoxView() const { return m_searchComboBoxView; }
    QPushButton* btnSearchDevice() const { return m_btnSearchDevice; }
    QPushButton* btnConnectDevice() const { return m_btnConnectDevice; }
    QPushButton* btnErrorSearch() const { return m_btnErrorSearch; }
    QPushButton* btnBack() const { return m_btnBack; }
    QLabel* labelDeviceList() const { return m_labelDeviceList; }
    QLabel* labelInfo() const { return m_labelInfo; }
    CircleProgressView* circleProgress() const { return m_circleProgress; }
    CircleProgressView* circleProgress2() const { return m_circleProgress2; }

    // The devices of discovery replies that name a valid device name and IPv4 address, in
    // reply order; other replies are dropped (a reply is only a claim).
    static QList<std::shared_ptr<NetworkingDevice>> devicesFromResults(const QList<KVDeviceEntry>& results);

protected:
    void initData() override;
    void initUI() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The language picker shows the language in use.
    void showCurrentLanguage();
    // One connect, from the press of Connect to its outcome.
    struct Attempt {
        quint64 id = 0;
        // The device chosen when Connect was pressed (network mode; null in access-point mode).
        std::shared_ptr<NetworkingDevice> device;
    };
    // Whether an answer of this attempt still counts (it is the one under way).
    bool isUnderWay(const Attempt& attempt) const { return m_connecting && attempt.id == m_attemptId; }
    // Ends the attempt under way, if any: its link is closed and its answers are dropped.
    void endAttempt();
    // Makes the manager's current record the record of a found device.
    static void pointManagerAt(const std::shared_ptr<NetworkingDevice>& device);

    void viewWillAppear();
    void initButtonStyle();
    // The panel of one way of connecting: back and connect, with the search row in
    // network mode and what access-point mode connects to otherwise.
    void showConnectPanel(bool network);
    void searchFinished(const QList<KVDeviceEntry>& results);
    void accessPointConnect(const Attempt& attempt);
    void accessPointConnectTo(const Attempt& attempt, const QString& name);
    void networkConnect(const Attempt& attempt);
    void networkConnectDisconnected(const Attempt& attempt);
    void ensurePwdDialogIsFromValidationFailed(const Attempt& attempt, bool failed);
    void pwdAction(const Attempt& attempt);
    void cancleAction(const Attempt& attempt);
    void changeToSTAMode(const Attempt& attempt, const QString& password, bool canEnsure);
    void doChange2STAFailCanEnsure(const Attempt& attempt, bool ask, int code);
    void notifyDelegateConnectSucceeded(bool succeeded, qint64 mode);
    void showInformation(const QString& key);
    // A socket completion that continues on the GUI thread while this screen exists and the
    // attempt is still under way.
    KVCompletion onGui(const Attempt& attempt, std::function<void(ConnectViewController*, int code)> work);

    DeviceModeSelectView* m_modeSelectView = nullptr;
    DeviceIntroView* m_introView = nullptr;
    ComboBoxView* m_languageBox = nullptr;
    QList<std::shared_ptr<NetworkingDevice>> m_deviceList;
    bool m_IsSearchDevice = false;
    std::shared_ptr<NetworkingDevice> m_selectedDevice;
    bool m_IsReadyForNetworkConnect = false;
    QString m_nameStr;
    bool m_connecting = false;
    quint64 m_attemptId = 0; // the latest attempt's
    QPushButton* m_btnSearchDevice = nullptr;
    QPushButton* m_btnConnectDevice = nullptr;
    QPushButton* m_btnErrorSearch = nullptr;
    QPushButton* m_btnBack = nullptr;
    QLabel* m_labelDeviceList = nullptr;
    QLabel* m_labelInfo = nullptr;
    QWidget* m_localInfo = nullptr;
    QLabel* m_currentWifiLabel = nullptr;
    ComboBoxView* m_searchComboBoxView = nullptr;
    CircleProgressView* m_circleProgress = nullptr;
    CircleProgressView* m_circleProgress2 = nullptr;
    bool m_IsApMode = true;
    WeakDelegate<ConnecgViewControllerDelegate> m_connectDelegate;
};

} // namespace korvane
