/*
 * Keeps what is known about one device (identity, socket settings, last status, mask and play
 * list) behind a single mutex. Binary replies are parsed into a local record first and stored only
 * when accepted, so a refused one leaves the old state in place. Getters return copies taken under
 * the lock, while the update functions run the caller's change on the stored record with the lock
 * held. Signals are emitted after the lock is released, so directly connected slots do not run
 * inside it.
 */
#include "KVDevice/KVDevice.h"

#include "DeviceLog.h"

#include <QMutexLocker>

#include <cmath>

namespace {

constexpr qint64 k4GType = 604;
const QString kDefaultResolution = QStringLiteral("512");
const QString kDefaultRate = QStringLiteral("1M");

// The integer value of a setting, truncated toward zero like the device's own figures
// (QVariant would round 7.9 to 8). Fails for anything that is not a finite number.
std::optional<qint64> integerValue(const QVariant& value)
{
    // Only floating-point values take this path. Text goes through toLongLong below, so "8001" is
    // accepted while "7.9" fails.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        // Casting a double outside the qint64 range is undefined behaviour; 9.2e18 lies just
        // inside the limit of about 9.22e18.
        if (!std::isfinite(d) || d <= -9.2e18 || d >= 9.2e18)
            return std::nullopt;
        // The cast drops the fraction: 7.9 gives 7 and -7.9 gives -7.
        return qint64(d);
    }
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

// Type -1 selects no type row, so a new device starts with the default ports and time-outs and an
// empty address.
KVDevice::KVDevice(QObject* parent)
    : QObject(parent), m_deviceInfo(KVDeviceInfo::initWithType(-1)), m_deviceSocketConfig(-1)
{
}

KVDevice::~KVDevice() = default;

// The name is set before the caller holds the object, so no slot can be connected yet to see this
// first wifiNameChanged.
std::unique_ptr<KVDevice> KVDevice::initWithWifiName(const QString& wifiName)
{
    auto device = std::make_unique<KVDevice>();
    device->configWithWifiName(wifiName);
    return device;
}

std::unique_ptr<KVDevice> KVDevice::initWithDeviceType(qint64 typeID)
{
    auto device = std::make_unique<KVDevice>();
    device->configWithDeviceType(typeID);
    return device;
}

// Derives the identity from the name and the socket settings from the identity's type. Both are
// built before locking and stored together, so no reader sees a new identity with old settings.
// The settings are replaced whole, which drops values set earlier through updateSocketConfigs or
// updateTranslateConfig.
void KVDevice::configWithWifiName(const QString& wifiName)
{
    const KVDeviceInfo info = KVDeviceInfo::initWithWifiName(wifiName);
    const KVDeviceSocketConfig config(info.Id());
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        changed = m_wifiName != wifiName;
        m_wifiName = wifiName;
        m_deviceInfo = info;
        m_deviceSocketConfig = config;
    }
    // The signal depends on the name alone; the two records above are replaced even when it is
    // unchanged.
    if (changed)
        emit wifiNameChanged(wifiName);
}

// Leaves the Wi-Fi name, corp and serial as they were; the model name is cleared and the socket
// settings are rebuilt for the type.
void KVDevice::configWithDeviceType(qint64 typeID)
{
    QMutexLocker lock(&m_mutex);
    m_deviceInfo.updateType(typeID);
    m_deviceSocketConfig = KVDeviceSocketConfig(typeID);
}

// Changes the identity only. Unlike configWithDeviceType, it leaves the socket settings as they
// are.
void KVDevice::updateTypeID(qint64 typeID)
{
    qCInfo(lcDevice, "设备ID已更新：%lld", static_cast<long long>(typeID));
    QMutexLocker lock(&m_mutex);
    m_deviceInfo.updateType(typeID);
}

ReplyParse KVDevice::configStatusWithData(QByteArrayView reply)
{
    // A separate record is needed because updateConfig clears functionSet even when it refuses the
    // reply; parsing straight into m_status would lose the capability bits.
    KVDeviceStatus status;
    const ReplyParse result = status.updateConfig(reply);
    if (result != ReplyParse::Ok) {
        // A garbled reply says nothing about the device: keep what it last reported.
        qCWarning(lcDevice, "status reply refused (%s, %lld bytes): keeping the previous status",
                  replyParseName(result), static_cast<long long>(reply.size()));
        return result;
    }
    QMutexLocker lock(&m_mutex);
    // The reply does not carry the playing state: the application keeps it (play, pause
    // and play-entry successes set it), so it survives a new status.
    if (m_status)
        status.setIsPlaying(m_status->isPlaying());
    // The first accepted reply is what makes hasStatus true if no status was set by hand.
    m_status = status;
    return result;
}

ReplyParse KVDevice::configMaskWithData(QByteArrayView reply)
{
    // Starts from the initial mask, so nothing of the previous one carries over into an accepted
    // reply.
    KVDeviceMask mask;
    const ReplyParse result = mask.configWithData(reply);
    if (result != ReplyParse::Ok) {
        qCWarning(lcDevice, "mask reply refused (%s, %lld bytes): keeping the previous mask",
                  replyParseName(result), static_cast<long long>(reply.size()));
        return result;
    }
    QMutexLocker lock(&m_mutex);
    m_mask = mask;
    return result;
}

void KVDevice::configFileWithString(const QString& text)
{
    // Works on the stored list in place, since a null text has to keep the earlier entries.
    QMutexLocker lock(&m_mutex);
    m_file.updateContent(text);
}

void KVDevice::updateSocketConfigs(const QVariantMap& configs)
{
    // Pairs each key with its setter, so another numeric setting needs only a new row here.
    const struct {
        const char* key;
        void (KVDeviceSocketConfig::*set)(qint64);
    } numbers[] = {
        {"noSafeInsPort", &KVDeviceSocketConfig::setNoSafeInsPort},
        {"safeInsPort", &KVDeviceSocketConfig::setSafeInsPort},
        {"noSafeFilePort", &KVDeviceSocketConfig::setNoSafeFilePort},
        {"safeFilePort", &KVDeviceSocketConfig::setSafeFilePort},
        {"connectTimeout", &KVDeviceSocketConfig::setConnectTimeout},
        {"writeTimeout", &KVDeviceSocketConfig::setWriteTimeout},
        {"readTimeout", &KVDeviceSocketConfig::setReadTimeout},
    };
    QMutexLocker lock(&m_mutex);
    // An absent key keeps the current address.
    const auto ip = configs.constFind(QStringLiteral("IP"));
    if (ip != configs.cend())
        m_deviceSocketConfig.setIP(ip.value().toString());
    // Keys are handled one by one: a value that is no number is skipped and the remaining ones
    // still apply.
    for (const auto& number : numbers) {
        const auto value = configs.constFind(QLatin1String(number.key));
        if (value == configs.cend())
            continue;
        const std::optional<qint64> n = integerValue(value.value());
        if (!n) {
            qCWarning(lcDevice, "socket setting %s is not a number: ignored", number.key);
            continue;
        }
        (m_deviceSocketConfig.*number.set)(*n);
    }
}

// Keys that are absent keep their value. Storing an empty text makes resolution() or rate() answer
// with its default again.
void KVDevice::updateTranslateConfig(const QVariantMap& configs)
{
    QMutexLocker lock(&m_mutex);
    const auto resolution = configs.constFind(QStringLiteral("resolution"));
    if (resolution != configs.cend())
        m_deviceSocketConfig.setResolution(resolution.value().toString());
    const auto rate = configs.constFind(QStringLiteral("rate"));
    if (rate != configs.cend())
        m_deviceSocketConfig.setRate(rate.value().toString());
}

// Calls the given getter under the lock and returns its result by value. Each call locks
// separately, so two settings read in turn may straddle a change; take a deviceSocketConfig() copy
// when they must match.
template <typename T> T KVDevice::socketSetting(T (KVDeviceSocketConfig::*get)() const) const
{
    QMutexLocker lock(&m_mutex);
    return (m_deviceSocketConfig.*get)();
}

qint64 KVDevice::typeID() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceInfo.Id();
}

bool KVDevice::is4G() const
{
    return typeID() == k4GType;
}

// typeID() has already released the lock when the family is looked up, which needs nothing but the
// number. An unknown type gives 0.
qint64 KVDevice::os() const
{
    return KVDeviceSocketConfig::osForType(typeID());
}

QString KVDevice::IP() const
{
    return socketSetting(&KVDeviceSocketConfig::IP);
}

qint64 KVDevice::noSafeInsPort() const
{
    return socketSetting(&KVDeviceSocketConfig::noSafeInsPort);
}

qint64 KVDevice::safeInsPort() const
{
    return socketSetting(&KVDeviceSocketConfig::safeInsPort);
}

qint64 KVDevice::noSafeFilePort() const
{
    return socketSetting(&KVDeviceSocketConfig::noSafeFilePort);
}

qint64 KVDevice::safeFilePort() const
{
    return socketSetting(&KVDeviceSocketConfig::safeFilePort);
}

qint64 KVDevice::connectTimeout() const
{
    return socketSetting(&KVDeviceSocketConfig::connectTimeout);
}

qint64 KVDevice::writeTimeout() const
{
    return socketSetting(&KVDeviceSocketConfig::writeTimeout);
}

qint64 KVDevice::readTimeout() const
{
    return socketSetting(&KVDeviceSocketConfig::readTimeout);
}

QString KVDevice::resolution() const
{
    const QString resolution = socketSetting(&KVDeviceSocketConfig::resolution);
    // Covers both a resolution never set (null) and one set to an empty text.
    return resolution.isEmpty() ? kDefaultResolution : resolution;
}

QString KVDevice::rate() const
{
    const QString rate = socketSetting(&KVDeviceSocketConfig::rate);
    return rate.isEmpty() ? kDefaultRate : rate;
}

// One lock spans all four reads, so the values belong to the same identity. Texts never set appear
// as their defaults.
QVariantMap KVDevice::typeInformation() const
{
    QMutexLocker lock(&m_mutex);
    return {{QStringLiteral("name"), m_deviceInfo.name()},
            {QStringLiteral("corp"), m_deviceInfo.corp()},
            {QStringLiteral("sn"), m_deviceInfo.sn()},
            {QStringLiteral("Id"), m_deviceInfo.Id()}};
}

QString KVDevice::wifiName() const
{
    QMutexLocker lock(&m_mutex);
    return m_wifiName;
}

// Stores the name without parsing it: identity and socket settings stay as they are, and
// configWithWifiName is the call that derives them.
void KVDevice::setWifiName(const QString& wifiName)
{
    {
        QMutexLocker lock(&m_mutex);
        // Returning without a signal also ends the loop when a slot sets the same name again.
        if (m_wifiName == wifiName)
            return;
        m_wifiName = wifiName;
    }
    emit wifiNameChanged(wifiName);
}

QString KVDevice::wifiPwd() const
{
    QMutexLocker lock(&m_mutex);
    return m_wifiPwd;
}

void KVDevice::setWifiPwd(const QString& pwd)
{
    QMutexLocker lock(&m_mutex);
    m_wifiPwd = pwd;
}

qint64 KVDevice::mode() const
{
    QMutexLocker lock(&m_mutex);
    return m_mode;
}

// The inner scope drops the lock before the signal; setting the current mode again does nothing.
void KVDevice::setMode(qint64 mode)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_mode == mode)
            return;
        m_mode = mode;
    }
    emit modeChanged(mode);
}

qint64 KVDevice::targetMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_targetMode;
}

// Unlike setMode, announces nothing.
void KVDevice::setTargetMode(qint64 mode)
{
    QMutexLocker lock(&m_mutex);
    m_targetMode = mode;
}

KVDeviceInfo KVDevice::deviceInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceInfo;
}

void KVDevice::setDeviceInfo(const KVDeviceInfo& info)
{
    QMutexLocker lock(&m_mutex);
    m_deviceInfo = info;
}

KVDeviceSocketConfig KVDevice::deviceSocketConfig() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceSocketConfig;
}

// Replaces the type ID held in the settings too, but not the one in the identity, which typeID()
// reads.
void KVDevice::setDeviceSocketConfig(const KVDeviceSocketConfig& config)
{
    QMutexLocker lock(&m_mutex);
    m_deviceSocketConfig = config;
}

bool KVDevice::hasStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_status.has_value();
}

// Without a status this gives the initial values, which look like a real report of zeros.
// statusIfPresent tells the two apart under one lock, whereas hasStatus followed by status can
// straddle a change.
KVDeviceStatus KVDevice::status() const
{
    QMutexLocker lock(&m_mutex);
    return m_status.value_or(KVDeviceStatus());
}

std::optional<KVDeviceStatus> KVDevice::statusIfPresent() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

// Takes the playing state from the argument, whereas configStatusWithData carries the stored one
// over.
void KVDevice::setStatus(const KVDeviceStatus& status)
{
    QMutexLocker lock(&m_mutex);
    m_status = status;
}

// Reads and writes under one lock, so a concurrent change is not lost as it could be between
// status() and setStatus(). With no status the change is not called and the result is false. Other
// threads wait while it runs, so it should be short.
bool KVDevice::updateStatus(const std::function<void(KVDeviceStatus&)>& change)
{
    QMutexLocker lock(&m_mutex);
    if (!m_status)
        return false;
    change(*m_status);
    return true;
}

// The playing state goes too, so the next accepted reply starts with it false.
void KVDevice::clearStatus()
{
    QMutexLocker lock(&m_mutex);
    m_status.reset();
}

KVDeviceMask KVDevice::mask() const
{
    QMutexLocker lock(&m_mutex);
    return m_mask;
}

void KVDevice::setMask(const KVDeviceMask& mask)
{
    QMutexLocker lock(&m_mutex);
    m_mask = mask;
}

// A mask is present from the start, so the change is always called and there is no result to
// check.
void KVDevice::updateMask(const std::function<void(KVDeviceMask&)>& change)
{
    QMutexLocker lock(&m_mutex);
    change(m_mask);
}

void KVDevice::clearMask()
{
    QMutexLocker lock(&m_mutex);
    // Back to angle 0 and distance 360 in every district.
    m_mask = KVDeviceMask();
}

KVDeviceFile KVDevice::file() const
{
    QMutexLocker lock(&m_mutex);
    return m_file;
}

void KVDevice::setFile(const KVDeviceFile& file)
{
    QMutexLocker lock(&m_mutex);
    m_file = file;
}

// The change is called even before a list has been read; KVDeviceFile itself then refuses the
// edits, and the caller is not told.
void KVDevice::updateFile(const std::function<void(KVDeviceFile&)>& change)
{
    QMutexLocker lock(&m_mutex);
    change(m_file);
}

QList<qint64> KVDevice::typeIDs()
{
    return KVDeviceInfo::deviceTypeIDs();
}

// Covers the socket settings only; status, mask and play list have their own descriptions.
QString KVDevice::description() const
{
    QMutexLocker lock(&m_mutex);
    return QStringLiteral("DeviceConfig:\n\tsocket:") + m_deviceSocketConfig.description();
}
