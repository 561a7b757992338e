#pragma once

// Shared by the libFuzzer targets of the device model. A target checks what must hold for
// every input, not only that nothing crashes; a broken rule aborts so the fuzzer keeps the
// input.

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

// Refused input is the normal case here; its log lines would only slow the run down.
inline void quietDeviceLog()
{
    static const bool once = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("korvane.device=false"));
        return true;
    }();
    (void)once;
}
