#pragma once
// The part shared by the instruction socket and the file socket.
//
// Every method may be called from any thread, also from inside a callback: it only
// records the request and hands it to the socket's own thread. Callbacks run on that
// thread (never the GUI thread), exactly one of success and failure per request, in the
// order the requests were made. Empty callbacks are allowed.

#include <KVSocket/KVCodes.h>
#include <KVSocket/KVSocketDelegate.h>
#include <KVSocket/KVTypes.h>

namespace kv {
// Default time-outs, in seconds.
constexpr double kConnectTimeoutSec = 2.0;
constexpr double kInsReadTimeoutSec = 3.0;
constexpr double kInsWriteTimeoutSec = 10.0;
constexpr double kFileReadTimeoutSec = 10.0;
constexpr double kFileWriteTimeoutSec = 180.0;
// The device needs time to check a whole file after its last byte.
constexpr double kFileEndMinWaitSec = 10.0;
// How long a file socket whose password was refused waits for the operator to type
// another; then it gives up with 302 and is free for the next request.
constexpr double kPasswordAskTimeoutSec = 120.0;
} // namespace kv

class KVAsyncSocket {
public:
    virtual ~KVAsyncSocket() = default;

    virtual void setDelegate(KVSocketDelegate* delegate) = 0;
    // Address and port take effect at the next connect.
    virtual void setIP(const QString& ip) = 0;
    virtual QString ip() const = 0;
    virtual void setPort(quint16 port) = 0;
    virtual quint16 port() const = 0;
    // Time-outs in seconds; they apply from the next request (or connect) on.
    virtual void setReadTimeout(double seconds) = 0;
    virtual void setWriteTimeout(double seconds) = 0;
    virtual void setConnectTimeout(double seconds) = 0;
    // Turns the password check on or off for the next connect.
    virtual void setShouldVerify(bool shouldVerify) = 0;
    // The device this socket serves, by the name it greets with (empty: whichever device
    // answers). A connect whose greeting names another device fails with 506 before
    // anything is sent. A socket open to another address, port or name than it is now set
    // to connects anew before its next request; a request made while the socket served
    // another name fails with 507 in its turn, unsent.
    virtual void setDeviceName(const QString& name) { (void)name; }
    virtual QString deviceName() const { return QString(); }

    // Connects when needed. Success means connected and the password accepted; failure
    // codes: 500 connect failed, 501 time-out, 302 password refused, 303 the device did
    // not prove the password, 506 another device answered.
    virtual void connectedWithSuccess(KVCompletion success, KVCompletion failure) = 0;
    // Closes the connection; every pending request fails with 503 in order; then done
    // runs (code 200).
    virtual void disconnectWtihBlock(KVDisconnectBlock done) = 0;
    // True while the socket is not usable (until the password check has succeeded).
    virtual bool isDisconnected() const = 0;
    // Instruction socket: the operation of the request in flight, -1 (insNone) when idle.
    // File socket: 1 while a batch is under way, -2 when idle.
    virtual int currentIns() const = 0;
};
