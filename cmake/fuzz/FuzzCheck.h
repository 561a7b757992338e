#pragma once

// Shared by the libFuzzer targets. A target checks what must hold for every input, not
// only that nothing crashes; a broken rule aborts so the fuzzer keeps the input.

#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// Refused input is the normal case in a fuzz run; its log lines would only slow it down.
// `rules` are QLoggingCategory filter rules, e.g. "korvane.device=false".
inline void quietLogs(const char* rules)
{
    static const bool once = [rules] {
        QLoggingCategory::setFilterRules(QString::fromLatin1(rules));
        return true;
    }();
    (void)once;
}
