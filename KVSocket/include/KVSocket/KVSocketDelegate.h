#pragma once
// What a socket asks of its owner (the connection manager). Every call comes on the
// socket's own thread; an implementation must not wait for the GUI thread.

#include <QString>

#include <functional>
#include <optional>

class KVAsyncSocket;
class KVFileSocket;

class KVSocketDelegate {
public:
    virtual ~KVSocketDelegate() = default;

    // Before every connect: the owner may set address, port, password and conversion
    // settings; the socket takes them right after this call returns.
    virtual void prepareForConnectBySocket(KVAsyncSocket* socket) = 0;
    // The remembered password of a device name; asked when the password check is on and
    // the socket holds no password. Empty when none is remembered.
    virtual QString passwordForDeviceName(const QString& deviceName) = 0;
    virtual void socketDidConnectToHost(KVAsyncSocket* socket, const QString& host, quint16 port) = 0;
    // The connection was closed by the device or broke (code 503, 504 or 505).
    virtual void socketDidDisconnectWithError(KVAsyncSocket* socket, int code) = 0;
    // The device accepted the password (insSocket:/fileSocket:succeededCheckPassword:forDevice:).
    virtual void succeededCheckPassword(KVAsyncSocket* socket, const QString& password,
                                        const QString& deviceName) = 0;
    // The file socket's password was refused: ask the operator once. The action gets the
    // typed text, or nothing when the operator cancels or no question could be shown.
    // Returns false when nobody will answer (the action is then never called). An answer
    // that does not come within the socket's asking time-out counts as nothing.
    virtual bool fileSocketShouldShowInput(KVFileSocket* socket, const QString& title, const QString& cancel,
                                           const QString& confirm,
                                           std::function<void(std::optional<QString>)> action) = 0;
};
