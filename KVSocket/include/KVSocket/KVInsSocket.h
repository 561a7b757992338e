#pragma once
// The instruction socket (device port 8000): one instruction with a 16-bit value, the
// play-list queries, the timer, JSON commands, Wi-Fi and Bluetooth requests.

#include <KVSocket/KVAsyncSocket.h>

#include <QJsonObject>

class KVInsSocket : public KVAsyncSocket {
public:
    // A socket for a host and port (initWithHost:port:); it connects on first use.
    static std::shared_ptr<KVInsSocket> create(const QString& host = QString(), quint16 port = 0);

    // The UTF-8 bytes of the device password, used while the check is on.
    virtual void setVerifyData(const QByteArray& data) = 0;

    // One instruction with a signed 16-bit value. For 10 and 46 the success result is the
    // reply bytes (0x35 0xA4 code ...); otherwise no result.
    virtual void sendInsWithType(KVInsCode type, qint16 value, KVCompletion success,
                                 KVCompletion failure) = 0;
    // The same with a two-byte tail in place of the value (codes 4 and 5 of the video list).
    virtual void sendInsWithType(KVInsCode type, const QByteArray& additionalBytes, KVCompletion success,
                                 KVCompletion failure) = 0;
    // Switches the timer on: now "yyyy-MM-dd HH:mm:ss", start and end "HH:mm:ss".
    virtual void sendTimer(const QString& now, const QString& startTime, const QString& endTime,
                           KVCompletion success, KVCompletion failure) = 0;
    // A JSON command; the success result is the answer's bytes, or nothing when the device
    // answered nothing. 301: the device does not know the command.
    virtual void sendJsonCommanndWithParams(const QJsonObject& params, KVCompletion success,
                                            KVCompletion failure) = 0;
    virtual void changeWifiPassword(const QString& password, KVCompletion success, KVCompletion failure) = 0;
    virtual void connectBluetoothAddress(const QString& address, KVCompletion success,
                                         KVCompletion failure) = 0;
    // Success result: KVBluetoothList.
    virtual void fetchBluetoothList(KVCompletion success, KVCompletion failure) = 0;
    // Joins the device to a Wi-Fi network.
    virtual void ap2Sta(const QString& ssid, const QString& password, KVCompletion success,
                        KVCompletion failure) = 0;
    // Success result: the current play-list text (QString).
    virtual void downloadListWithSuccess(KVCompletion success, KVCompletion failure) = 0;
    // Success result: the play-list names, one a line (QString).
    virtual void fetchPlaylistsWithSuccess(KVCompletion success, KVCompletion failure) = 0;
    // Success result: the current play list's name (QString).
    virtual void fetchCurrentPlayListNameWithSuccess(KVCompletion success, KVCompletion failure) = 0;
    // Success result: the current play list's index (qint64).
    virtual void fetchCurrentPlayListIndexWithSuccess(KVCompletion success, KVCompletion failure) = 0;
    // Success result: the play-list text of list index (QString).
    virtual void fetchListAtIndex(int index, KVCompletion success, KVCompletion failure) = 0;
    // Success result: "name;size;" lines of the stored files (QString).
    virtual void fetchVideoListWithSuccess(KVCompletion success, KVCompletion failure) = 0;
};
