#pragma once
// The device a request is for.
//
// Without a scope, a request is for whichever device its socket serves when the request is
// made (setDeviceName), and fails unsent with 507 when the socket serves another one by its
// turn. A screen that writes what it read from one device names that device instead: while
// a RequestDeviceScope lives on a thread, every request made on that thread is for the
// device it names, and is sent only when its socket serves that device when its turn comes;
// otherwise it fails unsent with 507 (socketCodeDeviceChanged), also when the socket served
// another device already when the request was made. An empty name is a name too: it matches
// only a socket that serves no named device.
//
// The requests made inside the completions of a request made under a scope (a read of the
// names and then the delete it decides) are for the same device: the socket opens the same
// scope around those completions.
//
//   const kv::RequestDeviceScope forRows(rowsDeviceName);
//   fileSocket()->sendListWithName(name, text, {}, stored, failed);
//
// Scopes nest; the innermost one counts. Each thread has its own.

#include <QString>

#include <optional>

namespace kv {

class RequestDeviceScope {
public:
    explicit RequestDeviceScope(const QString& deviceName);
    ~RequestDeviceScope();
    RequestDeviceScope(const RequestDeviceScope&) = delete;
    RequestDeviceScope& operator=(const RequestDeviceScope&) = delete;

    // The device the innermost scope of the calling thread names; none outside any scope.
    static std::optional<QString> current();

private:
    std::optional<QString> m_outer;
};

} // namespace kv
