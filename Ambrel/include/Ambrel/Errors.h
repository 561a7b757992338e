#pragma once
// Error values thrown by the framework's operations.

#include <QHashFunctions>

#include <exception>

namespace am {

// An alert answered with a button number nobody expected.
class AlertError : public std::exception {
public:
    static AlertError unexpectedClick(int button) { return AlertError(button); }
    int click() const noexcept { return m_click; }
    const char* what() const noexcept override { return "unexpected click"; }
    friend bool operator==(const AlertError& a, const AlertError& b) { return a.m_click == b.m_click; }

private:
    explicit AlertError(int click) : m_click(click) {}
    int m_click;
};

// A date or time text that does not match its format.
class TimeFormatError : public std::exception {
public:
    enum Kind { invalidDateString };
    TimeFormatError(Kind kind = invalidDateString) : m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }
    const char* what() const noexcept override { return "invalid date string"; }
    friend bool operator==(const TimeFormatError& a, const TimeFormatError& b) { return a.m_kind == b.m_kind; }

private:
    Kind m_kind;
};

inline size_t qHash(const TimeFormatError& e, size_t seed = 0) noexcept
{
    return ::qHash(int(e.kind()), seed);
}

} // namespace am
