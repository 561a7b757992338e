/*
 * Keeps a device name per thread for postJob() to read; a scope sets the outer name aside and
 * restores it when destroyed, so scopes nest.
 */
#include "KVSocket/KVRequestDevice.h"

namespace kv {

namespace {
thread_local std::optional<QString> t_requestDevice;
}

RequestDeviceScope::RequestDeviceScope(const QString& deviceName) : m_outer(std::move(t_requestDevice))
{
    t_requestDevice = deviceName;
}

RequestDeviceScope::~RequestDeviceScope()
{
    t_requestDevice = std::move(m_outer);
}

std::optional<QString> RequestDeviceScope::current()
{
    return t_requestDevice;
}

} // namespace kv
