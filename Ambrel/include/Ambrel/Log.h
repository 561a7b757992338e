#pragma once
// The process-wide logger. Every log call carries its source file, function and line;
// the message is built only when some destination takes the level.
//
//   AM_LOG_ERROR(QStringLiteral("upload failed: %1").arg(code));
//
// Warnings and errors reach standard error unless the caller removes that destination.
// Never pass a password or any other secret to the logger.

#include <QDateTime>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace am {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

const char* logLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    QString message;
    const char* file;
    const char* function;
    int line;
    QDateTime time;
};

class Logger {
public:
    using Destination = std::function<void(const LogRecord&)>;

    // Adds a destination that receives every record at or above minLevel; returns its id.
    int addDestination(Destination destination, LogLevel minLevel = LogLevel::Verbose);
    void removeDestination(int id);
    // The standard-error destination that exists from the start (warnings and errors).
    int standardErrorDestination() const { return 0; }

    // Never throws into the caller, whatever the message or destination does.
    void write(LogLevel level, const std::function<QString()>& message, const char* file,
               const char* function, int line) noexcept;

    bool wants(LogLevel level) const;

    void verbose(const std::function<QString()>& m, const char* f, const char* fn, int l) { write(LogLevel::Verbose, m, f, fn, l); }
    void debug(const std::function<QString()>& m, const char* f, const char* fn, int l) { write(LogLevel::Debug, m, f, fn, l); }
    void info(const std::function<QString()>& m, const char* f, const char* fn, int l) { write(LogLevel::Info, m, f, fn, l); }
    void warning(const std::function<QString()>& m, const char* f, const char* fn, int l) { write(LogLevel::Warning, m, f, fn, l); }
    void error(const std::function<QString()>& m, const char* f, const char* fn, int l) { write(LogLevel::Error, m, f, fn, l); }

    // Formats a record as one line: time, level, file:line, function, message.
    static QString format(const LogRecord& record);

private:
    friend Logger& log();
    Logger();
    struct Entry {
        int id;
        LogLevel minLevel;
        Destination destination;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_destinations;
    int m_nextId = 1;
};

// The shared logger (created once, on first use, from any thread).
Logger& log();

} // namespace am

#define AM_LOG_AT(level, msg)                                                                             \
    do {                                                                                                   \
        if (::am::log().wants(level))                                                                      \
            ::am::log().write(level, [&]() -> QString { return (msg); }, __FILE__, __func__, __LINE__);   \
    } while (0)

#define AM_LOG_VERBOSE(msg) AM_LOG_AT(::am::LogLevel::Verbose, msg)
#define AM_LOG_DEBUG(msg) AM_LOG_AT(::am::LogLevel::Debug, msg)
#define AM_LOG_INFO(msg) AM_LOG_AT(::am::LogLevel::Info, msg)
#define AM_LOG_WARNING(msg) AM_LOG_AT(::am::LogLevel::Warning, msg)
#define AM_LOG_ERROR(msg) AM_LOG_AT(::am::LogLevel::Error, msg)
