#include "Spindra/Command.h"

#include <array>

namespace spindra {

namespace {
constexpr quint8 motorGroup = 0x01;
constexpr quint8 playbackGroup = 0x05;
// Every command but play-at-index carries 0x01 in its last byte.
constexpr quint8 noArgument = 0x01;
} // namespace

const DefaultCommand DefaultCommand::motorOn{motorGroup, 0x01, noArgument};
const DefaultCommand DefaultCommand::motorOff{motorGroup, 0x02, noArgument};
// 0x10, not 0x03: the device's own number for the emergency stop.
const DefaultCommand DefaultCommand::emergencyOff{motorGroup, 0x10, noArgument};
const DefaultCommand DefaultCommand::playNext{playbackGroup, 0x01, noArgument};
const DefaultCommand DefaultCommand::playPrevious{playbackGroup, 0x02, noArgument};
const DefaultCommand DefaultCommand::pause{playbackGroup, 0x03, noArgument};
const DefaultCommand DefaultCommand::continue_{playbackGroup, 0x04, noArgument};

std::atomic<quint8> DefaultCommand::commandSource{1};

DefaultCommand DefaultCommand::playAtIndex(quint8 index)
{
    // 0x05 is not used by the device; play-at-index is 0x06.
    return DefaultCommand(playbackGroup, 0x06, index);
}

QByteArray DefaultCommand::data() const
{
    const char frame[] = {char(startByte), char(m_command), char(m_content1), char(m_content2)};
    return QByteArray(frame, sizeof frame);
}

namespace {

// Every kind of command with its printed name and its ready-made command, in the order of
// CommandType::Case. playAtIndex is built from its entry number instead.
struct Kind {
    const char* name;
    const DefaultCommand* command;
};
constexpr int kindCount = int(CommandType::Case::continue_) + 1;
const std::array<Kind, kindCount> kinds = {{
    {"playAtIndex", nullptr},
    {"motorOn", &DefaultCommand::motorOn},
    {"motorOff", &DefaultCommand::motorOff},
    {"emergencyOff", &DefaultCommand::emergencyOff},
    {"playNext", &DefaultCommand::playNext},
    {"playPrevious", &DefaultCommand::playPrevious},
    {"pause", &DefaultCommand::pause},
    {"continue", &DefaultCommand::continue_},
}};

const Kind& kindOf(CommandType type)
{
    return kinds[size_t(type.kind())];
}

} // namespace

CommandPtr DefaultCommandStrategy::commandWithType(CommandType type) const
{
    if (type.kind() == CommandType::Case::playAtIndex)
        return std::make_shared<const DefaultCommand>(DefaultCommand::playAtIndex(type.index()));
    return std::make_shared<const DefaultCommand>(*kindOf(type).command);
}

QDebug operator<<(QDebug debug, const CommandType& type)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << kindOf(type).name;
    if (type.kind() == CommandType::Case::playAtIndex)
        debug << "(" << int(type.index()) << ")";
    return debug;
}

} // namespace spindra
