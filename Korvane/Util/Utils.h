#pragma once
// The shell's process-wide service object of the older screens: the legacy modal dialogs
// (information, text input, confirmation), the copy of the last saved play list in the
// Documents folder, the computer's Wi-Fi state (through a WifiBackend), and small
// formatting and byte helpers. Reached through Utils::shareInstance(); GUI thread only,
// except shareInstance() itself.

#include "Util/WifiBackend.h"

#include <Ambrel/FileWrite.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QAbstractButton;
class QWidget;

namespace korvane {

class DialogWindowController;

// One Wi-Fi network as the service lists it; scanned networks carry no password.
class WifiInfo {
public:
    WifiInfo() = default;
    WifiInfo(QString name, QString password = {})
        : m_wifiName(std::move(name)), m_wifiPwd(std::move(password))
    {
    }

    void setPassword(const QString& password) { m_wifiPwd = password; }
    const QString& wifiName() const { return m_wifiName; }
    void setWifiName(const QString& name) { m_wifiName = name; }
    const QString& wifiPwd() const { return m_wifiPwd; }
    void setWifiPwd(const QString& password) { m_wifiPwd = password; }

    friend bool operator==(const WifiInfo&, const WifiInfo&) = default;

private:
    QString m_wifiName;
    QString m_wifiPwd;
};

class Utils : public QObject {
    Q_OBJECT

public:
    // The kinds of legacy dialog.
    enum DialogType : int { information = 1, textInput = 2, confirmation = 3 };
    // What a dialog button does: a caller's own action (it must end the dialog itself,
    // see clickToOK), or the block of the block form (true for OK, false for cancel).
    using Action = std::function<void()>;
    using ClickAction = std::function<void(bool ok)>;

    // Width of the home screen's menu column; dialogs centre on the window to its right.
    static constexpr int kMenuColumnWidth = 186;

    // The one instance, made on first use (safe from any thread).
    static Utils* shareInstance();

    // Resets the fields the home screen relies on (wifiList, playingIndex, fileListPath...).
    void InitDefault();

    // Shows a legacy dialog of the given type with an already localised message and runs
    // it modally: the call returns when the dialog has closed. Empty actions mean
    // clickToOK / clickToCancel. When `target` is given and has gone away before a button
    // is pressed, the button only closes the dialog (the caller's screen is gone). Any
    // other type shows nothing (a window without buttons could never be closed).
    void showDialogWithType(int type, const QString& info, QObject* target = nullptr, Action okAction = {},
                            Action cancelAction = {});
    // Block form: either button closes the dialog, then `clickAction` (when given) gets
    // true for OK and false for cancel, before the call returns.
    void showDialogWithType(int type, const QString& info, ClickAction clickAction);

    // End the open dialog (the one in dialogWC): its own window is hidden, its modal run
    // stops and dialogWC is cleared. A caller's own button actions end with one of these.
    void clickToCancel();
    void clickToOK();

    void setFilePath();
    void deleteFileWithPath(const QString& path);
    QString getDocumentPathWithFileName(const QString& fileName) const;
    // Writes the play-list copy to fileListPath (am::writeFile: an earlier copy stays whole
    // when it fails); the failure, with its reason, when it could not be written or no path
    // is set (logged).
    am::FileWriteResult saveFileListToStorage(const QByteArray& data);

    // Refills wifiList with the distinct names of the last Wi-Fi scan (no passwords).
    void getWifiList();
    // Joins a network of the last scan; false when it is not among them or joining failed.
    bool connectToWifi(const QString& name, const QString& password);
    // The name of the network the computer is joined to; "" when none.
    QString getWifiName();
    // "IP", "resolution" and "rate" of the device whose Wi-Fi name is given.
    QMap<QString, QString> getParametersWithWifiName(const QString& wifiName) const;

    // The message key for a connect that failed with `code`, as classifySocketCode sorts
    // it: the password refused (302, 303), the connection lost, an answer not understood,
    // another device answering at the address (506), no device chosen yet (508), a refusal
    // of the device's own, or (no answer, not reachable) the connection's tip.
    static QString connectFailureKey(int code);
    // Its text; for 506 naming the device that answers (the failed operation's answeredBy).
    static QString connectFailureText(int code, const QString& answeredBy);

    // "1.50K": the size with two decimals and the unit B, K, M or G.
    static QString fileSizeToshow(qint64 bytes);
    // Big-endian reads of the first 4 or 8 bytes; none when fewer bytes are given.
    static std::optional<qint32> byteArrayToInt(QByteArrayView bytes);
    static std::optional<qint64> byteArrayToLong(QByteArrayView bytes);
    // The low 16 bits, big-endian.
    static QByteArray shortToByteArray(int value);
    // The 8 bytes of the value, big-endian like the other helpers.
    static QByteArray longToByteArray(qint64 value);

    // Gives the button's title the colour (white when none) and font (its own when none),
    // centred.
    static void setButton(QAbstractButton* button, std::optional<QColor> color = std::nullopt,
                          std::optional<QFont> font = std::nullopt);

    // The Wi-Fi layer (NetworkManager unless replaced, e.g. by a fake in tests).
    void setWifiBackend(std::unique_ptr<WifiBackend> backend);
    WifiBackend& wifiBackend();

    // The open legacy dialog, or null.
    std::shared_ptr<DialogWindowController> dialogWC() const;
    void setDialogWC(std::shared_ptr<DialogWindowController> controller);

    // Where a legacy dialog centres: the main window without its menu column, else the
    // screen's available area.
    static QRect dialogArea();

    // Fields (most kept for the screens that carry them).
    bool IsPause = false;
    bool isDebug = false;
    bool IsNewDeviceType = false;
    bool IsDeviceRunning = false;
    qint64 fontSize = 0;
    qint64 ModeType = 0;
    qint64 playingIndex = 0;
    QList<WifiInfo> wifiList;
    std::optional<WifiInfo> wifiInfo;
    QString networkDeviceName;
    QString fileListPath;
    QString deviceStorage;

private:
    Utils();
    ~Utils() override;
    void runDialog(int type, const QString& info, QObject* target, Action okAction, Action cancelAction,
                   const char* operation, const std::shared_ptr<std::weak_ptr<DialogWindowController>>& made);
    void closeDialog(const std::shared_ptr<DialogWindowController>& controller);

    mutable std::mutex m_dialogMutex;
    std::shared_ptr<DialogWindowController> m_dialogWC;
    std::unique_ptr<WifiBackend> m_wifi;
};

} // namespace korvane
