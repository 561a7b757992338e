/*
 * Derives conversion settings (resolution, rate, diameter) from the model token inside a device's
 * name and keeps them with the name and address behind one mutex. initWithName stores name and
 * address, then calc() splits the name and looks its second part up in the configured model
 * tokens. The accessors lock one field at a time, so two reads in a row can straddle another
 * thread's write; description() takes its four fields under a single lock.
 */
#include "KVConnectManager/NetworkingDevice.h"

#include <KVDevice/KVDeviceInfo.h>

#include <QMutexLocker>

#include <initializer_list>

namespace {

struct Conversion {
    QString resolution;
    QString rate;
    qint64 diameter;
};

// What a model token says about conversion, rows in the order they are tried; the first
// matching row wins. Tokens come from the device model's configuration.
Conversion conversionForToken(const QString& token)
{
    const KVModelTokens& tokens = KVDeviceInfo::modelTokens();
    const auto isTokenOf = [&](std::initializer_list<qint64> types) {
        for (const qint64 type : types) {
            // A type without a configured token is skipped; otherwise it would match a name like
            // "a__b", whose second part is empty.
            const QString t = tokens.tokenForType(type);
            if (!t.isEmpty() && t == token)
                return true;
        }
        return false;
    };
    const auto contains = [&](const QString& longForm) {
        // Every string contains the empty string, so an empty long form would match any token.
        return !longForm.isEmpty() && token.contains(longForm);
    };
    const auto isExtra = [&](qsizetype index) {
        return index < tokens.extraTokens.size() && !tokens.extraTokens.at(index).isEmpty() &&
               tokens.extraTokens.at(index) == token;
    };

    if (isTokenOf({501, 651, 302}) || isTokenOf({502}))
        return {QStringLiteral("512"), QStringLiteral("1M"), 512};
    if (isTokenOf({503, 652, 653, 654}))
        return {QStringLiteral("720"), QStringLiteral("1M"), 720};
    // The long forms match by substring, so a token that contains one stops here even if a later
    // row names it exactly.
    if (isTokenOf({1001}) || contains(tokens.longForm1001))
        return {QStringLiteral("768"), QStringLiteral("1M"), 768};
    if (isTokenOf({1002}) || contains(tokens.longForm1002) || isTokenOf({1003}))
        return {QStringLiteral("1024"), QStringLiteral("1M"), 1024};
    if (isExtra(0) || isTokenOf({603}))
        return {QStringLiteral("720"), QStringLiteral("1M"), 720};
    if (isTokenOf({783}) || isExtra(1))
        return {QStringLiteral("960"), QStringLiteral("1M"), 960};
    // This row has two sides in its resolution and a diameter of 0, which readers of diameter()
    // have to expect.
    if (isTokenOf({360}))
        return {QStringLiteral("1300x512"), QStringLiteral("2M"), 0};
    if (isTokenOf({2049}))
        return {QStringLiteral("800"), QStringLiteral("2M"), 800};
    // The same triple that calc() starts from for names without a second part; change both
    // together.
    return {QStringLiteral("512"), QStringLiteral("1M"), 720};
}

} // namespace

std::shared_ptr<NetworkingDevice> NetworkingDevice::initWithName(const QString& name, const QString& ip)
{
    std::shared_ptr<NetworkingDevice> device(new NetworkingDevice);
    device->m_name = name;
    device->m_ip = ip;
    device->calc();
    return device;
}

void NetworkingDevice::calc()
{
    // name() takes and releases m_mutex itself. The mutex is not recursive, so calling it under
    // the lock below would deadlock.
    const QString name = this->name();
    Conversion conversion{QStringLiteral("512"), QStringLiteral("1M"), 720};
    const QStringList parts = name.split(QLatin1Char('_'));
    // "Korvane_k783_M1" yields "k783". The comparison is case-sensitive after lowering, so
    // configured tokens must be lower case to match.
    if (parts.size() >= 2)
        conversion = conversionForToken(parts.at(1).toLower());
    QMutexLocker lock(&m_mutex);
    m_resolution = conversion.resolution;
    m_rate = conversion.rate;
    m_diameter = conversion.diameter;
}

bool NetworkingDevice::isMaster() const
{
    QMutexLocker lock(&m_mutex);
    return m_isMaster;
}

void NetworkingDevice::setIsMaster(bool isMaster)
{
    QMutexLocker lock(&m_mutex);
    m_isMaster = isMaster;
}

QString NetworkingDevice::name() const
{
    QMutexLocker lock(&m_mutex);
    return m_name;
}

void NetworkingDevice::setName(const QString& name)
{
    // The conversion values stay those of the old name, because calc() is not run again.
    QMutexLocker lock(&m_mutex);
    m_name = name;
}

QString NetworkingDevice::ip() const
{
    QMutexLocker lock(&m_mutex);
    return m_ip;
}

void NetworkingDevice::setIp(const QString& ip)
{
    QMutexLocker lock(&m_mutex);
    m_ip = ip;
}

QString NetworkingDevice::rate() const
{
    QMutexLocker lock(&m_mutex);
    return m_rate;
}

void NetworkingDevice::setRate(const QString& rate)
{
    QMutexLocker lock(&m_mutex);
    m_rate = rate;
}

QString NetworkingDevice::resolution() const
{
    QMutexLocker lock(&m_mutex);
    return m_resolution;
}

void NetworkingDevice::setResolution(const QString& resolution)
{
    QMutexLocker lock(&m_mutex);
    m_resolution = resolution;
}

qint64 NetworkingDevice::diameter() const
{
    QMutexLocker lock(&m_mutex);
    return m_diameter;
}

void NetworkingDevice::setDiameter(qint64 diameter)
{
    QMutexLocker lock(&m_mutex);
    m_diameter = diameter;
}

QString NetworkingDevice::description() const
{
    QMutexLocker lock(&m_mutex);
    // One arg() call with all four values fills the markers in a single pass, so a "%2" inside a
    // name stays as text.
    return QStringLiteral("NetworkingDevice name:%1 ip:%2 resolution:%3 rate:%4")
        .arg(m_name, m_ip, m_resolution, m_rate);
}
