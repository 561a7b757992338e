#include "Util/Utils.h"

#include "App/MainWindowContent.h"
#include "Util/DialogWindowController.h"
#include "Util/FailureText.h"
#include "Util/NmDbusWifiBackend.h"

#include <Ambrel/Environment.h>
#include <Ambrel/Localized.h>
#include <Ambrel/Log.h>
#include <KVDevice/KVDevice.h>
#include <KVSocket/KVCodes.h>

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QtEndian>
#include <QWindow>

#include <array>

namespace korvane {

namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A controller that Qt deletes once control is back in the event loop: a button handler
// of the dialog may drop the last reference while it runs.
std::shared_ptr<DialogWindowController> makeDialogController()
{
    return std::shared_ptr<DialogWindowController>(new DialogWindowController,
                                                   [](DialogWindowController* controller) {
                                                       controller->hide();
                                                       controller->deleteLater();
                                                   });
}

} // namespace

Utils::Utils() = default;
Utils::~Utils() = default;

Utils* Utils::shareInstance()
{
    // A function-local static is made once, under the compiler's lock; it lives until
    // the process ends, like the service it stands for.
    static Utils* instance = new Utils;
    return instance;
}

void Utils::InitDefault()
{
    wifiList.clear();
    IsDeviceRunning = false;
    IsPause = true;
    ModeType = 0;
    playingIndex = -1;
    setFilePath();
}

QRect Utils::dialogArea()
{
    QMainWindow* window = mainWindow();
    if (window && window->isVisible()) {
        QRect frame = window->frameGeometry();
        // The menu column sits on the leading side: on the right in a right-to-left layout.
        if (window->layoutDirection() == Qt::RightToLeft)
            frame.setWidth(frame.width() - kMenuColumnWidth);
        else
            frame.setLeft(frame.left() + kMenuColumnWidth);
        return frame;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Utils::runDialog(int type, const QString& info, QObject* target, Action okAction, Action cancelAction,
                      const char* operation,
                      const std::shared_ptr<std::weak_ptr<DialogWindowController>>& made)
{
    // A window without a page has no button to end its modal run: it would never return.
    if (type != information && type != textInput && type != confirmation) {
        AM_LOG_WARNING(QStringLiteral("no legacy dialog of type %1").arg(type));
        return;
    }
    // A dialog opened from another dialog's button: once it has closed, the one below is
    // the open dialog again, so its caller's clickToOK closes that one and no other.
    const std::shared_ptr<DialogWindowController> below = dialogWC();
    std::shared_ptr<DialogWindowController> controller = makeDialogController();
    if (made)
        *made = controller;
    setDialogWC(controller);
    const std::weak_ptr<DialogWindowController> weak = controller;
    const auto close = [this, weak] { closeDialog(weak.lock()); };
    if (!okAction)
        okAction = close;
    if (!cancelAction)
        cancelAction = close;
    controller->setFallbackAction(close);

    controller->setSuperFrame(dialogArea());
    AM_LOG_DEBUG(QStringLiteral("%1 KeyFrame:%2, OffsettedKeyFrame:%3")
                     .arg(QLatin1String(operation),
                          rectText(mainWindow() ? mainWindow()->frameGeometry() : QRect()),
                          rectText(controller->superFrame())));
    controller->setViewControllerWithType(type, info, target, std::move(okAction), std::move(cancelAction));
    if (QMainWindow* window = mainWindow()) {
        controller->winId();
        if (controller->windowHandle() && window->windowHandle())
            controller->windowHandle()->setTransientParent(window->windowHandle());
    }
    // The nested loop keeps the controller alive (this local reference) until it ends.
    controller->exec();
    std::lock_guard lock(m_dialogMutex);
    if (m_dialogWC == controller)
        m_dialogWC.reset(); // closed by other means than the service's actions
    if (!m_dialogWC && below && below->isVisible())
        m_dialogWC = below;
}

void Utils::showDialogWithType(int type, const QString& info, QObject* target, Action okAction,
                               Action cancelAction)
{
    runDialog(type, info, target, std::move(okAction), std::move(cancelAction),
              "showDialogWithType:WithTarget", {});
}

void Utils::showDialogWithType(int type, const QString& info, ClickAction clickAction)
{
    // The buttons close this dialog's own window, then answer the caller.
    auto made = std::make_shared<std::weak_ptr<DialogWindowController>>();
    DialogActionObject object;
    object.clickAction = [this, made, clickAction](bool ok) {
        closeDialog(made->lock());
        if (clickAction)
            clickAction(ok);
    };
    runDialog(
        type, info, nullptr, [object] { object.okAction(); }, [object] { object.cancelAction(); },
        "showDialogWithType:ClickAction", made);
}

void Utils::closeDialog(const std::shared_ptr<DialogWindowController>& controller)
{
    if (!controller)
        return;
    controller->hide();
    controller->done(QDialog::Accepted);
    std::lock_guard lock(m_dialogMutex);
    if (m_dialogWC == controller)
        m_dialogWC.reset();
}

void Utils::clickToCancel()
{
    closeDialog(dialogWC());
}

void Utils::clickToOK()
{
    closeDialog(dialogWC());
}

std::shared_ptr<DialogWindowController> Utils::dialogWC() const
{
    std::lock_guard lock(m_dialogMutex);
    return m_dialogWC;
}

void Utils::setDialogWC(std::shared_ptr<DialogWindowController> controller)
{
    std::lock_guard lock(m_dialogMutex);
    m_dialogWC = std::move(controller);
}

void Utils::setFilePath()
{
    fileListPath = am::DocumentsPath() + QStringLiteral("/playlist.txt");
}

void Utils::deleteFileWithPath(const QString& path)
{
    QFile::remove(path);
}

QString Utils::getDocumentPathWithFileName(const QString& fileName) const
{
    return am::DocumentsPath() + QLatin1Char('/') + fileName;
}

am::FileWriteResult Utils::saveFileListToStorage(const QByteArray& data)
{
    AM_LOG_INFO(
        QStringLiteral("存储地址:%1").arg(fileListPath.isEmpty() ? QStringLiteral("(null)") : fileListPath));
    if (fileListPath.isEmpty())
        return {false, QStringLiteral("no place for the copy is known yet")};
    // A fresh account may have no Documents folder yet: writeFile makes it.
    const am::FileWriteResult written = am::writeFile(fileListPath, data);
    if (!written) {
        AM_LOG_WARNING(QStringLiteral("the play-list copy %1 could not be written: %2")
                           .arg(fileListPath, written.error));
        return written;
    }
    AM_LOG_INFO(QStringLiteral("存储目录到本地"));
    return written;
}

void Utils::setWifiBackend(std::unique_ptr<WifiBackend> backend)
{
    m_wifi = std::move(backend);
}

WifiBackend& Utils::wifiBackend()
{
    if (!m_wifi)
        m_wifi = std::make_unique<NmDbusWifiBackend>();
    return *m_wifi;
}

void Utils::getWifiList()
{
    AM_LOG_DEBUG(QStringLiteral("SSID: %1").arg(wifiBackend().currentSsid()));
    wifiList.clear();
    for (const QString& name : wifiBackend().cachedScan()) {
        if (name.isEmpty())
            continue;
        const bool listed = std::any_of(wifiList.cbegin(), wifiList.cend(),
                                        [&name](const WifiInfo& info) { return info.wifiName() == name; });
        if (listed)
            continue;
        AM_LOG_DEBUG(QStringLiteral("SSID:%1").arg(name));
        wifiList.append(WifiInfo(name));
    }
}

bool Utils::connectToWifi(const QString& name, const QString& password)
{
    if (!wifiBackend().cachedScan().contains(name))
        return false;
    QString error;
    if (!wifiBackend().join(name, password, &error)) {
        AM_LOG_WARNING(QStringLiteral("连接失败  %1").arg(error));
        return false;
    }
    AM_LOG_INFO(QStringLiteral("连接成功"));
    return true;
}

QString Utils::getWifiName()
{
    return wifiBackend().currentSsid();
}

QString Utils::connectFailureKey(int code)
{
    switch (classifySocketCode(code)) {
    case KVFailureKind::passwordRefused:
        return QStringLiteral("kl_password_refused");
    case KVFailureKind::refused:
        // A key carries no code; a device's own code ends a connect as a bad answer anyway.
        return QStringLiteral("kl_device_refused");
    case KVFailureKind::connectionLost:
        return QStringLiteral("kl_request_connection_lost");
    case KVFailureKind::badAnswer:
        return QStringLiteral("kl_request_bad_answer");
    case KVFailureKind::wrongDevice:
        return QStringLiteral("kl_other_device_answers");
    case KVFailureKind::noDevice:
        return QStringLiteral("kl_no_device_connected");
    default:
        // No answer, nothing to reach, nothing sent: the connection's own tip.
        return QStringLiteral("kl_conn_fail_tip");
    }
}

QString Utils::connectFailureText(int code, const QString& answeredBy)
{
    if (classifySocketCode(code) == KVFailureKind::wrongDevice)
        return otherDeviceAnswersText(answeredBy);
    return am::localized(connectFailureKey(code));
}

QMap<QString, QString> Utils::getParametersWithWifiName(const QString& wifiName) const
{
    // The device model's own table decides; a name without a known model gets the access
    // point of the first models and the device record's default conversion.
    const std::unique_ptr<KVDevice> device = KVDevice::initWithWifiName(wifiName);
    const QString ip = device->IP();
    return {{QStringLiteral("IP"), ip.isEmpty() ? QStringLiteral("192.168.2.1") : ip},
            {QStringLiteral("resolution"), device->resolution()},
            {QStringLiteral("rate"), device->rate()}};
}

QString Utils::fileSizeToshow(qint64 bytes)
{
    const float n = float(bytes);
    if (bytes < 1024)
        return QString::asprintf("%.2f%s", double(n), "B");
    if (bytes < 1024 * 1024)
        return QString::asprintf("%.2f%s", double(n / 1024), "K");
    if (bytes < 1024LL * 1024 * 1024)
        return QString::asprintf("%.2f%s", double(n / 1024 / 1024), "M");
    return QString::asprintf("%.2f%s", double(n / 1024 / 1024 / 1024), "G");
}

std::optional<qint32> Utils::byteArrayToInt(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    return qFromBigEndian<qint32>(bytes.data());
}

std::optional<qint64> Utils::byteArrayToLong(QByteArrayView bytes)
{
    if (bytes.size() < 8)
        return std::nullopt;
    return qFromBigEndian<qint64>(bytes.data());
}

QByteArray Utils::shortToByteArray(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(quint16(value & 0xFFFF), bytes.data());
    return bytes;
}

QByteArray Utils::longToByteArray(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<qint64>(value, bytes.data());
    return bytes;
}

void Utils::setButton(QAbstractButton* button, std::optional<QColor> color, std::optional<QFont> font)
{
    if (!button)
        return;
    QPalette palette = button->palette();
    const QColor title = color.value_or(QColor(Qt::white));
    palette.setColor(QPalette::ButtonText, title);
    palette.setColor(QPalette::WindowText, title);
    button->setPalette(palette);
    if (font)
        button->setFont(*font);
}

} // namespace korvane
