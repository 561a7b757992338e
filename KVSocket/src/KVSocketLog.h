#pragma once

#include <QLoggingCategory>

// Socket events (connects, closes, time-outs) and the frame log. The frame log prints
// type, op, seq, status and payload length of every frame, never a payload.
Q_DECLARE_LOGGING_CATEGORY(lcSocket)
Q_DECLARE_LOGGING_CATEGORY(lcSocketFrame)
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)

#include <QString>

namespace kv {
// A user-visible text of this layer with one argument. While no language table is
// installed the key shows as itself, followed by the argument.
inline QString textWith(const char* id, const QString& argument)
{
    const QString text = qtTrId(id);
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text + QLatin1Char(' ') + argument;
}
} // namespace kv
