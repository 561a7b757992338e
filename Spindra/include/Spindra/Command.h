#pragma once
// The commands sent to a display device wired to a serial port, and the strategy that turns
// a kind of command into the bytes of a frame.
//
// A frame of the default format is four bytes: 0xB6, command, content1, content2, with no
// length, checksum or terminator. The link is one-way: nothing is read back.
//
// `continue` is a C++ keyword, so that kind of command is spelled `continue_`.

#include <QByteArray>
#include <QDebug>
#include <QtGlobal>

#include <atomic>
#include <memory>

namespace spindra {

// Something that can be written to the serial line: `data` is exactly what goes out.
class Command {
public:
    virtual ~Command() = default;
    virtual QByteArray data() const = 0;
};

// Commands are shared by reference: the port reports a failed send with the very command
// it was given.
using CommandPtr = std::shared_ptr<const Command>;

// The kinds of command the application asks for. Two values are equal when they are the
// same kind and, for playAtIndex, carry the same entry number.
class CommandType {
public:
    enum class Case : quint8 {
        playAtIndex,
        motorOn,
        motorOff,
        emergencyOff,
        playNext,
        playPrevious,
        pause,
        continue_
    };

    static constexpr CommandType playAtIndex(quint8 index) { return CommandType(Case::playAtIndex, index); }
    static const CommandType motorOn;
    static const CommandType motorOff;
    static const CommandType emergencyOff;
    static const CommandType playNext;
    static const CommandType playPrevious;
    static const CommandType pause;
    static const CommandType continue_;

    constexpr Case kind() const { return m_case; }
    // The entry number of playAtIndex; 0 for every other kind.
    constexpr quint8 index() const { return m_index; }

    friend constexpr bool operator==(const CommandType&, const CommandType&) = default;

private:
    constexpr explicit CommandType(Case kind, quint8 index = 0) : m_case(kind), m_index(index) {}
    Case m_case;
    quint8 m_index;
};

inline constexpr CommandType CommandType::motorOn{Case::motorOn};
inline constexpr CommandType CommandType::motorOff{Case::motorOff};
inline constexpr CommandType CommandType::emergencyOff{Case::emergencyOff};
inline constexpr CommandType CommandType::playNext{Case::playNext};
inline constexpr CommandType CommandType::playPrevious{Case::playPrevious};
inline constexpr CommandType CommandType::pause{Case::pause};
inline constexpr CommandType CommandType::continue_{Case::continue_};

// Prints "motorOn", "playAtIndex(3)", ... for traces and test messages.
QDebug operator<<(QDebug debug, const CommandType& type);

// The default frame: 0xB6, command, content1, content2. Users take the ready-made values
// below; nobody builds a frame field by field.
class DefaultCommand final : public Command {
public:
    static constexpr quint8 startByte = 0xB6;

    static const DefaultCommand motorOn;
    static const DefaultCommand motorOff;
    static const DefaultCommand emergencyOff;
    static const DefaultCommand playNext;
    static const DefaultCommand playPrevious;
    static const DefaultCommand pause;
    static const DefaultCommand continue_;
    static DefaultCommand playAtIndex(quint8 index);

    // A source number that the frame does not carry; kept for callers that set it. Atomic
    // so that reading and writing it from several threads is safe.
    static std::atomic<quint8> commandSource;

    quint8 command() const { return m_command; }
    quint8 content1() const { return m_content1; }
    quint8 content2() const { return m_content2; }

    // A new four-byte buffer on every call.
    QByteArray data() const override;

    friend bool operator==(const DefaultCommand& a, const DefaultCommand& b)
    {
        return a.m_command == b.m_command && a.m_content1 == b.m_content1 && a.m_content2 == b.m_content2;
    }

private:
    DefaultCommand(quint8 command, quint8 content1, quint8 content2)
        : m_command(command), m_content1(content1), m_content2(content2)
    {
    }
    quint8 m_command;
    quint8 m_content1;
    quint8 m_content2;
};

// Turns a kind of command into a command. Another frame format is another strategy with
// another Command record; the port and its callers stay as they are.
class CommandStrategy {
public:
    virtual ~CommandStrategy() = default;
    virtual CommandPtr commandWithType(CommandType type) const = 0;
};

// The strategy of the default frame: one ready-made DefaultCommand per kind.
class DefaultCommandStrategy final : public CommandStrategy {
public:
    DefaultCommandStrategy() = default;
    CommandPtr commandWithType(CommandType type) const override;
};

} // namespace spindra
