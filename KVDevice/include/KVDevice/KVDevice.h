#pragma once

#include "KVDevice/KVDeviceFile.h"
#include "KVDevice/KVDeviceInfo.h"
#include "KVDevice/KVDeviceMask.h"
#include "KVDevice/KVDeviceSocketConfig.h"
#include "KVDevice/KVDeviceStatus.h"
#include "KVDevice/ReplyParse.h"

#include <QByteArrayView>
#include <QMutex>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The application's record of one display device: its identity (from its Wi-Fi name), how
// to reach it, how it is connected, and what it last reported (status, mask, play list).
//
// Thread safety: the GUI thread reads the record while socket threads write it. Every
// member locks the record's own mutex; getters return copies. A change of several fields
// that must stay together goes through updateStatus / updateMask / updateFile, which run the
// change under the lock (the change must not call back into this record).
//
// `mode` and `wifiName` are observable: their signals are emitted after the lock is
// released, on the thread that made the change, and only when the value changed. Connect
// with a context object in the receiver's thread (queued for a widget).
class KVDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString wifiName READ wifiName WRITE setWifiName NOTIFY wifiNameChanged)

public:
    // Connection modes.
    static constexpr qint64 modeNotConnected = 0;
    static constexpr qint64 modeAccessPoint = 11; // on the device's own access point, no password check
    static constexpr qint64 modeNetwork = 12;     // on the local network, with password check

    // A record of unknown type (-1): default ports, no address, no Wi-Fi name.
    explicit KVDevice(QObject* parent = nullptr);
    ~KVDevice() override;

    static std::unique_ptr<KVDevice> initWithWifiName(const QString& wifiName);
    static std::unique_ptr<KVDevice> initWithDeviceType(qint64 typeID);

    // Stores the name, parses a new identity from it and makes the parsed type's settings.
    void configWithWifiName(const QString& wifiName);
    // Gives the identity the new type (clearing the model name) and makes that type's socket
    // settings, dropping any address set before.
    void configWithDeviceType(qint64 typeID);
    // Gives the identity the new type; the socket settings are kept.
    void updateTypeID(qint64 typeID);

    // Replaces the status by one parsed from a status reply, keeping isPlaying (which the
    // reply does not carry). A refused reply keeps the previous status (or none) and is
    // logged.
    ReplyParse configStatusWithData(QByteArrayView reply);
    // Replaces the mask by one parsed from a mask reply. A refused reply keeps the previous
    // mask and is logged.
    ReplyParse configMaskWithData(QByteArrayView reply);
    // The play list reads the text (KVDeviceFile::updateContent).
    void configFileWithString(const QString& text);

    // Writes the keys present of "IP" (text) and "noSafeInsPort", "safeInsPort",
    // "noSafeFilePort", "safeFilePort", "connectTimeout", "writeTimeout", "readTimeout"
    // (integers) into the socket settings. A value of the wrong kind is logged and skipped.
    void updateSocketConfigs(const QVariantMap& configs);
    // Likewise for "resolution" and "rate" (texts).
    void updateTranslateConfig(const QVariantMap& configs);

    // Views of the identity and the socket settings.
    qint64 typeID() const;
    bool is4G() const;
    qint64 os() const;
    QString IP() const;
    qint64 noSafeInsPort() const;
    qint64 safeInsPort() const;
    qint64 noSafeFilePort() const;
    qint64 safeFilePort() const;
    qint64 connectTimeout() const;
    qint64 writeTimeout() const;
    qint64 readTimeout() const;
    // The socket settings' resolution, or "512" when unset.
    QString resolution() const;
    // The socket settings' rate, or "1M" when unset.
    QString rate() const;
    // {"name", "corp", "sn", "Id" (a number)}.
    QVariantMap typeInformation() const;

    QString wifiName() const;
    void setWifiName(const QString& wifiName);
    // The device password for the check in mode 12. Never logged.
    QString wifiPwd() const;
    void setWifiPwd(const QString& pwd);
    qint64 mode() const;
    void setMode(qint64 mode);
    qint64 targetMode() const;
    void setTargetMode(qint64 mode);

    KVDeviceInfo deviceInfo() const;
    void setDeviceInfo(const KVDeviceInfo& info);
    KVDeviceSocketConfig deviceSocketConfig() const;
    void setDeviceSocketConfig(const KVDeviceSocketConfig& config);

    // Whether a status reply has been taken (or a status set) since creation / clearStatus.
    bool hasStatus() const;
    // A copy of the status; the initial values while there is none.
    KVDeviceStatus status() const;
    std::optional<KVDeviceStatus> statusIfPresent() const;
    void setStatus(const KVDeviceStatus& status);
    // Changes the status under the lock; does nothing and returns false while there is none.
    bool updateStatus(const std::function<void(KVDeviceStatus&)>& change);
    void clearStatus();

    KVDeviceMask mask() const;
    void setMask(const KVDeviceMask& mask);
    void updateMask(const std::function<void(KVDeviceMask&)>& change);
    // Back to the initial values.
    void clearMask();

    KVDeviceFile file() const;
    void setFile(const KVDeviceFile& file);
    void updateFile(const std::function<void(KVDeviceFile&)>& change);

    // The known type IDs in their fixed order.
    static QList<qint64> typeIDs();

    // "DeviceConfig:\n\tsocket:..." for logs (no password).
    QString description() const;

signals:
    void modeChanged(qint64 mode);
    void wifiNameChanged(const QString& wifiName);

private:
    // One socket setting, read under the lock.
    template <typename T> T socketSetting(T (KVDeviceSocketConfig::*get)() const) const;

    mutable QMutex m_mutex;
    QString m_wifiName = QStringLiteral("");
    QString m_wifiPwd;
    qint64 m_mode = modeNotConnected;
    qint64 m_targetMode = modeNotConnected;
    KVDeviceInfo m_deviceInfo;
    KVDeviceSocketConfig m_deviceSocketConfig;
    std::optional<KVDeviceStatus> m_status;
    KVDeviceMask m_mask;
    KVDeviceFile m_file;
};
