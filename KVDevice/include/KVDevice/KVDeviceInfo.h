#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// The model tokens that device Wi-Fi names carry as their second part, read once from the
// library's configuration resource (":/KVDevice/config.json"). The token strings are
// configuration; the type IDs are fixed by the devices.
struct KVModelTokens {
    // Token -> type ID in table order; the last row "unknown" maps to -1 and is never
    // matched by a Wi-Fi name (it is the model name of a device of no known model).
    QList<std::pair<QString, qint64>> rows;
    // Long forms of the type-1001 (resolution 768) and type-1002 (resolution 1024) tokens,
    // recognised by containment.
    QString longForm1001;
    QString longForm1002;
    // Two tokens without a type ID (discovered devices of resolution 720 and 960).
    QStringList extraTokens;

    // The table token of a type, or an empty text for a type without one.
    QString tokenForType(qint64 type) const;
};

// Identity of a device parsed from its Wi-Fi name: corp, model token and serial joined by "_".
class KVDeviceInfo {
public:
    KVDeviceInfo() = default;
    static KVDeviceInfo initWithWifiName(const QString& wifiName);
    static KVDeviceInfo initWithType(qint64 type);

    // Sets the type and clears the model name to the empty text.
    void updateType(qint64 type);
    // Fills corp, name, sn and Id from a Wi-Fi name; what cannot be read leaves Id at -1.
    void analyzerWifiName(const QString& wifiName);

    static const KVModelTokens& modelTokens();
    // Model token -> type ID (all keys lower case).
    static QMap<QString, qint64> typeDic();
    // The known type IDs in their fixed order.
    static QList<qint64> deviceTypeIDs();

    // The text getters give their default while the field was never set (null); an empty
    // text is returned as it is.
    QString corp() const;
    void setCorp(const QString& v) { m_corp = v; }
    QString name() const;
    void setName(const QString& v) { m_name = v; }
    QString sn() const;
    void setSn(const QString& v) { m_sn = v; }
    // Device type ID; -1 unknown, 0 never set.
    qint64 Id() const { return m_Id; }
    void setId(qint64 v) { m_Id = v; }

    QString description() const;

    bool operator==(const KVDeviceInfo&) const = default;

private:
    QString m_corp;
    QString m_name;
    QString m_sn;
    qint64 m_Id = 0;
};
