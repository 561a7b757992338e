/*
 * Passes log messages to a list of destinations, each with its own lowest level. write() picks the
 * matching destinations under the lock, builds the message only if there are some, and calls them
 * after releasing it. The logger starts with a single destination that prints warnings and errors
 * to stderr.
 */
#include "Ambrel/Log.h"

#include <QFileInfo>

#include <cstdio>

namespace am {

const char* logLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Verbose: return "VERBOSE";
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    }
    return "?";
}

// This entry has the id 0, so removeDestination(0) silences stderr.
Logger::Logger()
{
    m_destinations.push_back({0, LogLevel::Warning, [](const LogRecord& record) {
                                   const QByteArray line = format(record).toUtf8();
                                   std::fprintf(stderr, "%s\n", line.constData());
                                   std::fflush(stderr);
                               }});
}

Logger& log()
{
    static Logger logger; // thread-safe one-time initialisation
    return logger;
}

int Logger::addDestination(Destination destination, LogLevel minLevel)
{
    std::lock_guard lock(m_mutex);
    const int id = m_nextId++;
    m_destinations.push_back({id, minLevel, std::move(destination)});
    return id;
}

// A write() that has already copied the list may still call the destination after this returns. An
// unknown id is ignored.
void Logger::removeDestination(int id)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_destinations, [id](const Entry& e) { return e.id == id; });
}

bool Logger::wants(LogLevel level) const
{
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_destinations)
        if (level >= e.minLevel)
            return true;
    return false;
}

void Logger::write(LogLevel level, const std::function<QString()>& message, const char* file,
                   const char* function, int line) noexcept
{
    try {
        std::vector<Destination> targets;
        {
            std::lock_guard lock(m_mutex);
            for (const Entry& e : m_destinations)
                if (level >= e.minLevel)
                    targets.push_back(e.destination);
        }
        if (targets.empty())
            return;
        // The message is built with no lock held, so building it may log as well.
        const LogRecord record{level, message ? message() : QString(), file ? file : "", function ? function : "",
                               line, QDateTime::currentDateTime()};
        // Destinations run outside the lock, so one may log or remove itself.
        for (const Destination& d : targets) {
            // Caught for each destination, so one that throws does not keep the record from the
            // rest.
            try {
                if (d)
                    d(record);
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

QString Logger::format(const LogRecord& record)
{
    // One arg() call fills all places in a single pass, so a "%1" inside the message is left as it
    // is. The path is cut to its file name.
    return QStringLiteral("%1 [%2] %3:%4 %5: %6")
        .arg(record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
             QString::fromLatin1(logLevelName(record.level)),
             QFileInfo(QString::fromUtf8(record.file)).fileName(), QString::number(record.line),
             QString::fromUtf8(record.function), record.message);
}

} // namespace am
