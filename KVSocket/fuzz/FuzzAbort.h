#pragma once
// A rule every input must keep; a broken rule aborts so that the fuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#define KV_FUZZ_REQUIRE(condition)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz rule broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
