/*
 * Answers Wi-Fi queries and joins networks through blocking D-Bus calls to NetworkManager.
 * wifiDevices finds the Wi-Fi devices, accessPoints asks each one for its access points and their
 * names, and cachedScan and join work on that list; currentSsid asks the devices directly. Scan
 * results are not kept between calls, so each query reads them again. In the queries a failed call
 * becomes an empty value, while join reports its failure as text.
 */
#include "Util/NmDbusWifiBackend.h"

#include <Ambrel/Log.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kDeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kWirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString kAccessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr uint kDeviceTypeWifi = 2;

// NetworkManager's connection settings: a{sa{sv}}.
using ConnectionSettings = QMap<QString, QVariantMap>;

// An SSID is a byte string; names that are not valid UTF-8 still show, with replacement marks.
QString decodeSsid(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QList<QDBusObjectPath> objectPaths(const QVariant& value)
{
    QList<QDBusObjectPath> paths;
    // An array of object paths normally arrives still packed in a QDBusArgument; a list that is
    // already converted is taken as it is, and any other value gives an empty list.
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument >> paths;
    } else if (value.canConvert<QList<QDBusObjectPath>>()) {
        paths = value.value<QList<QDBusObjectPath>>();
    }
    return paths;
}

} // namespace

namespace korvane {

namespace {

QDBusMessage call(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    // Blocks the calling thread until the reply or the time-out. A time-out comes back as an error
    // message, which is why callers test the reply's type.
    return bus.call(message, QDBus::Block, NmDbusWifiBackend::kCallTimeoutMs);
}

QVariant property(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& name)
{
    const QDBusMessage reply =
        call(bus, path, kPropertiesInterface, QStringLiteral("Get"), {interface, name});
    // The invalid variant returned here reads as 0, an empty byte array or an empty path in the
    // callers, so they need no error branch of their own.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps the property's value in a D-Bus variant, which has to be opened first.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString ssidOf(const QDBusConnection& bus, const QString& accessPointPath)
{
    return decodeSsid(
        property(bus, accessPointPath, kAccessPointInterface, QStringLiteral("Ssid")).toByteArray());
}

} // namespace

NmDbusWifiBackend::NmDbusWifiBackend(QDBusConnection bus) : m_bus(std::move(bus))
{
    // Without this registration Qt cannot marshal the nested map that join sends.
    qDBusRegisterMetaType<ConnectionSettings>();
}

QStringList NmDbusWifiBackend::wifiDevices() const
{
    if (!m_bus.isConnected())
        return {};
    const QDBusMessage reply = call(m_bus, kManagerPath, kManagerInterface, QStringLiteral("GetDevices"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        AM_LOG_INFO(QStringLiteral("NetworkManager gives no devices: %1").arg(reply.errorMessage()));
        return {};
    }
    QStringList devices;
    for (const QDBusObjectPath& device : objectPaths(reply.arguments().first())) {
        // A device whose type cannot be read gives 0 and is left out.
        if (property(m_bus, device.path(), kDeviceInterface, QStringLiteral("DeviceType")).toUInt() ==
            kDeviceTypeWifi)
            devices << device.path();
    }
    return devices;
}

QList<NmDbusWifiBackend::AccessPoint> NmDbusWifiBackend::accessPoints() const
{
    QList<AccessPoint> points;
    for (const QString& device : wifiDevices()) {
        // The access points of the last scan; GetAllAccessPoints starts no new scan.
        const QDBusMessage reply =
            call(m_bus, device, kWirelessInterface, QStringLiteral("GetAllAccessPoints"));
        // One failing device is skipped, so the others still contribute their access points.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            continue;
        // Each name costs one more round trip: two devices, one of them Wi-Fi with 20 access
        // points, take 1 + 2 + 1 + 20 = 24 calls.
        for (const QDBusObjectPath& point : objectPaths(reply.arguments().first()))
            points.append({device, point.path(), ssidOf(m_bus, point.path())});
    }
    return points;
}

QString NmDbusWifiBackend::currentSsid()
{
    for (const QString& device : wifiDevices()) {
        const QVariant active =
            property(m_bus, device, kWirelessInterface, QStringLiteral("ActiveAccessPoint"));
        const QString path = active.value<QDBusObjectPath>().path();
        // NetworkManager gives "/" when no access point is active, and a failed read gives an
        // empty path; both move on to the next device.
        if (path.isEmpty() || path == QLatin1String("/"))
            continue;
        return ssidOf(m_bus, path);
    }
    return {};
}

QStringList NmDbusWifiBackend::cachedScan()
{
    QStringList names;
    for (const AccessPoint& point : accessPoints()) {
        // Access points of one network share a name, and hidden ones have none. The first
        // occurrence sets the order.
        if (!point.ssid.isEmpty() && !names.contains(point.ssid))
            names << point.ssid;
    }
    return names;
}

bool NmDbusWifiBackend::join(const QString& ssid, const QString& psk, QString* error)
{
    // Returns false so that each failure can log, fill error when the caller passed one, and leave
    // join in a single statement.
    const auto fail = [error](const QString& message) {
        AM_LOG_WARNING(QStringLiteral("joining a Wi-Fi network failed: %1").arg(message));
        if (error)
            *error = message;
        return false;
    };

    // Only a network of the last scan can be joined; its access point names the device.
    std::optional<AccessPoint> target;
    // The first match wins, in device order and not by signal strength.
    for (const AccessPoint& point : accessPoints()) {
        if (point.ssid == ssid) {
            target = point;
            break;
        }
    }
    if (!target)
        return fail(QStringLiteral("the network is not in the last scan"));

    ConnectionSettings settings;
    // The name goes out as bytes, because NetworkManager expects a byte array here and not a
    // string.
    settings[QStringLiteral("802-11-wireless")] = QVariantMap{
        {QStringLiteral("ssid"), ssid.toUtf8()},
        {QStringLiteral("mode"), QStringLiteral("infrastructure")},
    };
    // With an empty password the security section is left out, which describes an open network.
    if (!psk.isEmpty()) {
        settings[QStringLiteral("802-11-wireless-security")] = QVariantMap{
            {QStringLiteral("key-mgmt"), QStringLiteral("wpa-psk")},
            {QStringLiteral("psk"), psk},
        };
    }
    // The paths are wrapped as QDBusObjectPath because the method's signature takes object paths;
    // plain strings would not match it.
    const QDBusMessage reply =
        call(m_bus, kManagerPath, kManagerInterface, QStringLiteral("AddAndActivateConnection"),
             {QVariant::fromValue(settings), QVariant::fromValue(QDBusObjectPath(target->devicePath)),
              QVariant::fromValue(QDBusObjectPath(target->path))});
    // A normal reply means the request was accepted. Activation continues afterwards, so true does
    // not yet mean connected, and error is left untouched.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return fail(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    AM_LOG_INFO(QStringLiteral("joining the Wi-Fi network %1").arg(ssid));
    return true;
}

} // namespace korvane
