/*
 * Builds a scrolling page of setting items from a device's stored record and brings that record up
 * to date over the device's socket. buildDatas turns capabilities into datas and reload turns
 * datas into widgets, so they run in that order. Widgets are made once, kept in m_items and
 * configured again on each reload. refreshDevice sends its queries together, joins the answers
 * through a shared counter, then rebuilds the page on the GUI thread. m_valuesDevice decides when
 * the controls may be used; m_life and QPointer guards keep late replies from touching a destroyed
 * screen.
 */
#include "Modules/Settings/FunctionConfigViewController.h"

#include "App/PageAppearance.h"
#include "Modules/Settings/SettingItems.h"
#include "Util/FailureText.h"
#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"
#include "Widget/Basic/ViewLayer.h"
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"
#include "Widget/CollectionCell/FunctionTimerItem.h"
#include "Widget/CollectionCell/LinearCollectionView.h"
#include "Widget/CollectionCell/NormalButtonItem.h"

#include <Ambrel/Dispatch.h>
#include <Ambrel/Localized.h>
#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>
#include <QMutex>
#include <QVBoxLayout>

#include <atomic>

Q_LOGGING_CATEGORY(lcSettings, "korvane.settings")

namespace korvane {

using settings::FunctionModule;

namespace {

// Capability bits, passed one at a time to deviceForSocket, which gives a yes or no for each.
constexpr quint64 kFunctionBluetooth = KVDeviceStatus::FunctionBlueTooth;   // 8
constexpr quint64 kFunctionCutTime = KVDeviceStatus::FunctionCutTime;       // 256
constexpr quint64 kFunctionRotation = KVDeviceStatus::FunctionRotationRate; // 512

// One refresh: its answers, joined.
struct RefreshJoin {
    // Requests still unanswered. The reply that brings it to 0 finishes the refresh, so each
    // request must count down exactly once, on success or on failure.
    std::atomic<int> pending{0};
    // Set once status bytes have been written into the record; without it the refresh still ends,
    // but does not report the values as arrived.
    std::atomic<bool> statusRead{false};
    QMutex mutex;
    // Unset means no list came back, so the screen keeps the one it has; an empty list is an
    // answer and replaces it.
    std::optional<QList<DeviceBluetoothItem::Bluetooth>> bluetooth;
};

} // namespace

FunctionConfigViewController::FunctionConfigViewController(QWidget* parent)
    : QWidget(parent), m_refreshBtn(new KVButton), m_infoLabel(makeLabel(std::nullopt, globalTextColor())),
      m_collection(new QScrollArea), m_page(new LinearCollectionView(settings::kItemWidth))
{
    setObjectName(QStringLiteral("FunctionConfigViewController"));
    setBgColor(this, hexWithHex(0x1B1D28));
    m_refreshBtn->setObjectName(QStringLiteral("refreshBtn"));
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_collection->setObjectName(QStringLiteral("collection"));
    m_page->setObjectName(QStringLiteral("page"));
    am::setInternationalKey(m_refreshBtn, QStringLiteral("kl_refresh"));
    m_page->collectionLayout().sectionInsets = QMarginsF(10, 10, 0, 10); // left, top, right, bottom
    setBgColor(m_page, hexWithHex(0x1B1D28));
    m_collection->setWidget(m_page);
    // Lets the page follow the width of the scroll area instead of keeping its own size.
    m_collection->setWidgetResizable(true);
    m_collection->setFrameShape(QFrame::NoFrame);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 10, 20, 0);
    bar->setSpacing(16);
    // The device's name is Latin text: on the leading side also right to left, away from
    // the button.
    m_infoLabel->setAlignment(leadingAlignment());
    bar->addWidget(m_infoLabel, 1);
    bar->addWidget(m_refreshBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_collection, 1);

    m_infoTimer.setSingleShot(true);
    // The name is read when the timer fires, so a device change during a transient text shows the
    // new name.
    connect(&m_infoTimer, &QTimer::timeout, this, [this] { m_infoLabel->setText(wifiName()); });
    connect(m_refreshBtn, &QPushButton::clicked, this, [this] { refreshAction(); });
    m_valuesDevice = new RowsDevice(this, this);
    // Nothing of one device is shown, nor sent, under another's name: the controls wait for
    // the device's own values.
    connect(m_valuesDevice, &RowsDevice::writableChanged, m_collection, &QWidget::setEnabled);
    connect(m_valuesDevice, &RowsDevice::deviceChanged, this, [this] {
        m_infoLabel->setText(wifiName());
        buildDatas();
        reload();
    });
    // Disabled until writableChanged says otherwise. The refresh button sits in the bar, outside
    // m_collection, so a read can still be started meanwhile.
    m_collection->setEnabled(false);
    whenPageAppears(this, [this] { appeared(); });
}

// Destroying the members releases m_life, the sole strong reference; callbacks holding a weak copy
// then find it expired.
FunctionConfigViewController::~FunctionConfigViewController() = default;

FunctionConfigViewController* FunctionConfigViewController::instance(std::shared_ptr<NetworkingDevice> device)
{
    // Made without a parent, so the caller takes over its lifetime. The device is set before the
    // page first appears, because items copy it when they are made.
    auto* screen = new FunctionConfigViewController;
    if (device)
        screen->setDevice(std::move(device));
    return screen;
}

QString FunctionConfigViewController::wifiName() const
{
    const std::shared_ptr<KVDevice> record = currentDevice();
    return record ? record->wifiName() : QString();
}

void FunctionConfigViewController::appeared()
{
    // A member's window has no title of its own; inside the home screen the main window
    // keeps its title.
    if (isWindow())
        setWindowTitle(QString());
    m_infoLabel->setText(wifiName());
    // The stored values are drawn first, so the page is filled at once; the refresh then replaces
    // them when the answers are in.
    buildDatas();
    reload();
    refreshDevice();
}

void FunctionConfigViewController::buildDatas()
{
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    const std::shared_ptr<KVDevice> record = currentDevice();
    settings::Capabilities c;
    // Without a record the device counts as not 4G; the other three answers depend on the socket
    // alone.
    c.is4G = record && record->is4G();
    c.bluetooth = connectManager()->deviceForSocket(socket.get(), kFunctionBluetooth);
    c.rotationRate = connectManager()->deviceForSocket(socket.get(), kFunctionRotation);
    c.cutTime = connectManager()->deviceForSocket(socket.get(), kFunctionCutTime);
    datas = settings::buildDatas(c);
}

void FunctionConfigViewController::showInfo(const QString& text)
{
    m_infoLabel->setText(text);
    // One timer: a newer text gets its full time.
    m_infoTimer.start(infoReturnMs);
}

void FunctionConfigViewController::showInfo(const InfoKey& key)
{
    showInfo(am::localized(key.key));
}

void FunctionConfigViewController::refreshAction()
{
    refreshDevice();
}

void FunctionConfigViewController::refreshDevice()
{
    refreshDevice({});
}

void FunctionConfigViewController::refreshDevice(std::function<void()> then)
{
    // Holds off a second click until the answers are joined. A refresh from appeared() or
    // confirmResetMask can still overlap; each has its own join, so their counts don't mix.
    m_refreshBtn->setEnabled(false);
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    // The replies write into this same record and it is handed back to arrived(), so the values
    // stay tied to the device that was asked, even if another one is connected meanwhile.
    const std::shared_ptr<KVDevice> record = m_valuesDevice->reading();
    // Asked once and used twice, for the count and for the third request; two separate answers
    // could differ and leave the count wrong.
    const bool bluetooth = connectManager()->deviceForSocket(socket.get(), kFunctionBluetooth);
    auto join = std::make_shared<RefreshJoin>();
    // The full count is set before anything is sent. Counting up per request would let a quick
    // first reply reach 0 and end the refresh early. With Bluetooth it runs 3, 2, 1, 0.
    join->pending = bluetooth ? 3 : 2;
    const std::weak_ptr<const void> life = m_life;
    const QPointer<FunctionConfigViewController> self(this);
    // Called at the end of each reply path. It holds the join by shared pointer, so the join
    // outlives this method, and moves to the GUI thread before touching widgets.
    auto leave = [join, self, then, record] {
        if (--join->pending != 0)
            return;
        am::MainAsync([join, self, then, record] {
            if (!self)
                return;
            {
                // The list may have been stored on another thread, so both sides take the lock.
                QMutexLocker lock(&join->mutex);
                if (join->bluetooth)
                    self->bluetoothList = *join->bluetooth;
            }
            // The controls work from the device's own status on.
            if (join->statusRead)
                self->m_valuesDevice->arrived(record);
            self->m_refreshBtn->setEnabled(true);
            self->buildDatas();
            self->reload();
            // Counted before the signal, so a slot already sees the new number; the continuation
            // runs last, after the rebuild and the signal.
            ++self->m_finishedRefreshes;
            emit self->refreshFinished();
            if (then)
                then();
        });
    };
    // A reply for a screen that has gone is dropped.
    auto bytesOf = [life](const KVResult& r) -> const QByteArray* {
        // Also null when the result holds something other than bytes, so callers need just one
        // test.
        return life.expired() ? nullptr : std::get_if<QByteArray>(&r);
    };

    socket->sendInsWithType(
        insQueryStatus, 0,
        [record, bytesOf, leave, join](const KVOperation&, int, const KVResult& r) {
            if (const QByteArray* bytes = bytesOf(r); bytes && record) {
                record->configStatusWithData(*bytes);
                join->statusRead = true;
            }
            // The numbers tell the reply paths apart in the log: 1 and 2 are status, 3 and 4 mask,
            // 5 and 6 Bluetooth; odd is success, even failure.
            qCDebug(lcSettings, "Leaving1");
            leave();
        },
        [life, leave](const KVOperation& operation, int code, const KVResult&) {
            // Of the queries here, a failed status read is the one that opens a dialog; mask and
            // Bluetooth failures just count down. answeredBy is copied because the operation is
            // passed by reference and the dialog comes later. The life check is made on the GUI
            // thread, right before showing.
            am::MainAsync([life, code, answeredBy = operation.answeredBy] {
                if (!life.expired())
                    Utils::shareInstance()->showDialogWithType(Utils::information,
                                                               requestFailureText(code, answeredBy));
            });
            qCDebug(lcSettings, "Leaving2");
            leave();
        });
    socket->sendInsWithType(
        insQueryMask, 0,
        [record, bytesOf, leave](const KVOperation&, int, const KVResult& r) {
            if (const QByteArray* bytes = bytesOf(r); bytes && record)
                record->configMaskWithData(*bytes);
            qCDebug(lcSettings, "Leaving3");
            leave();
        },
        [leave](const KVOperation&, int, const KVResult&) {
            qCDebug(lcSettings, "Leaving4");
            leave();
        });
    if (bluetooth) {
        socket->fetchBluetoothList(
            [join, life, leave](const KVOperation&, int, const KVResult& r) {
                if (const auto* list = std::get_if<KVBluetoothList>(&r); list && !life.expired()) {
                    QList<DeviceBluetoothItem::Bluetooth> entries;
                    for (const QMap<QString, QString>& entry : *list) {
                        // An entry without an address is left out: three entries, one lacking it,
                        // give two rows. A missing name is kept as nullopt, distinct from a name
                        // that is present but empty.
                        if (!entry.contains(QStringLiteral("address")))
                            continue;
                        const auto name = entry.constFind(QStringLiteral("name"));
                        entries << DeviceBluetoothItem::Bluetooth{
                            entry.value(QStringLiteral("address")),
                            name == entry.cend() ? std::nullopt : std::optional<QString>(*name)};
                    }
                    QMutexLocker lock(&join->mutex);
                    join->bluetooth = entries;
                }
                qCDebug(lcSettings, "Leaving5");
                leave();
            },
            [leave](const KVOperation&, int, const KVResult&) {
                qCDebug(lcSettings, "Leaving6");
                leave();
            });
    }
}

void FunctionConfigViewController::confirmResetMask()
{
    const QPointer<FunctionConfigViewController> self(this);
    // The order matters: the screen may be gone when the question returns, so self is tested
    // before m_valuesDevice is read. mayWrite comes last, judging the device as it is after the
    // answer, and gets a function to show its text.
    if (!FunctionConfigItem::confirm(QStringLiteral("kl_confirm_operate")) || !self ||
        !m_valuesDevice->mayWrite([](const QString& text) {
            Utils::shareInstance()->showDialogWithType(Utils::information, text);
        }))
        return;
    // Held until the method returns, so it covers the whole sequence and the refresh's queries.
    const kv::RequestDeviceScope forValues = m_valuesDevice->writeScope();
    // Handed to the socket back to back, in order; the socket answers them in turn. A
    // time-out is no refusal (the device may have taken it late): the refresh shows.
    auto failed = std::make_shared<std::atomic<bool>>(false);
    auto late = std::make_shared<std::atomic<bool>>(false);
    for (const auto& [code, value] : settings::defaultMaskSequence()) {
        self->insSocket()->sendInsWithType(
            code, value, {}, [failed, late](const KVOperation&, int result, const KVResult&) {
                (result == socketCodeReplyTimeout ? late : failed)->store(true);
            });
    }
    // The refresh's queries come after the twelve answers on the same socket.
    self->refreshDevice([failed, late] {
        // A refusal outranks a time-out: with one of each, just the failure text is shown. If
        // neither flag is set, nothing is said.
        if (failed->load())
            FunctionConfigItem::inform(QStringLiteral("kl_set_fail"));
        else if (late->load())
            FunctionConfigItem::inform(QString::fromLatin1(SettingSend::kAnsweredLateKey));
    });
}

QWidget* FunctionConfigViewController::makeItem(FunctionModule module)
{
    QWidget* item = settings::newItem(module);
    // The item works on this screen's device from its first configuration on.
    if (auto* configItem = qobject_cast<FunctionConfigItem*>(item)) {
        // Copied once, when the item is made; reload reuses the item and does not pass the device
        // again.
        configItem->setDevice(m_device);
        configItem->setValuesDevice(m_valuesDevice);
        configItem->setInfoDisplayer(this);
    }
    // The page becomes the owner; m_items merely points to the widget, also while its module is
    // hidden.
    item->setParent(m_page);
    m_items.insert(module, item);
    return item;
}

void FunctionConfigViewController::configure(FunctionModule module, QWidget* widget)
{
    const QPointer<FunctionConfigViewController> self(this);
    // The static casts below rely on itemKind agreeing with the class newItem made for the same
    // module.
    switch (settings::itemKind(module)) {
    case settings::ItemKind::timer:
        // Set again on each reload, so a delegate assigned later reaches the item then. The break
        // leads on to fillItem, which the returning cases skip or call themselves.
        static_cast<FunctionTimerItem*>(widget)->functionDelegate = functionDelegate;
        break;
    case settings::ItemKind::bluetooth: {
        auto* item = static_cast<DeviceBluetoothItem*>(widget);
        item->config(bluetoothList, 0);
        bluetoothItem = item;
        return;
    }
    case settings::ItemKind::normalButton: {
        auto* item = static_cast<NormalButtonItem*>(widget);
        // The caption names what a click will do: collapse while the advanced modules are shown,
        // advanced while they are hidden.
        item->config(showAdvanced ? QStringLiteral("kl_collapse") : QStringLiteral("kl_advanced"));
        item->btnAction = [self](bool) {
            if (!self)
                return;
            // Changes just which modules of datas are shown; nothing is asked of the device.
            self->showAdvanced = !self->showAdvanced;
            self->reload();
        };
        return;
    }
    case settings::ItemKind::singleButton: {
        settings::fillItem(module, widget, buttonCompletion(module));
        // Reset asks for confirmation and sends a whole sequence, so it gets its own action; the
        // other buttons get an empty one and work through the completion given to fillItem.
        static_cast<FunctionSingleButtonItem*>(widget)->action =
            module == FunctionModule::resetMask ? std::function<void()>([self] {
                if (self)
                    self->confirmResetMask();
            })
                                                : std::function<void()>();
        return;
    }
    default:
        break;
    }
    settings::fillItem(module, widget);
}

FunctionSingleButtonItem::Completion FunctionConfigViewController::buttonCompletion(FunctionModule module)
{
    // The flows act on this screen's record and socket (a member's on a member's window).
    const std::weak_ptr<const void> life = m_life;
    // Taken when the button is configured, so a confirmation acts on the device the button was set
    // up for, even if the connected device has changed by then.
    const std::shared_ptr<KVDevice> record = currentDevice();
    const std::shared_ptr<KVInsSocket> socket = insSocket();
    if (module == FunctionModule::local) {
        return [life, record, socket](int code, const KVResult&) {
            if (code != socketCodeSuccess || life.expired())
                return;
            FunctionConfigItem::informLater(QStringLiteral("kl_sta2ap_success"));
            // The record is switched to access point mode before the connection is dropped.
            // Restart below drops the connection too, but leaves the mode as it is.
            if (record)
                record->setMode(KVDevice::modeAccessPoint);
            socket->disconnectWtihBlock({});
        };
    }
    if (module == FunctionModule::restart) {
        return [life, socket](int code, const KVResult&) {
            if (code != socketCodeSuccess || life.expired())
                return;
            FunctionConfigItem::informLater(QStringLiteral("kl_restart_success"));
            socket->disconnectWtihBlock({});
        };
    }
    // Other modules, reset included, get an empty completion.
    return {};
}

void FunctionConfigViewController::reload()
{
    QList<QList<LinearCollectionView::Entry>> sections;
    for (int s = 0; s < datas.size(); ++s) {
        QList<LinearCollectionView::Entry> entries;
        // Hidden modules are left out here, but their widgets stay in m_items and return when the
        // advanced part is opened again.
        for (FunctionModule module : settings::shownModules(datas, s, showAdvanced)) {
            QWidget* item = m_items.value(module);
            if (!item)
                item = makeItem(module);
            configure(module, item);
            entries << LinearCollectionView::Entry{item, qreal(settings::moduleHeight(module))};
        }
        // Added even when it has no entries, so section numbers on the page match those in datas.
        sections << entries;
    }
    m_page->setSections(sections);
}

} // namespace korvane
