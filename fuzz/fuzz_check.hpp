#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise in a fuzz target: says which, and aborts so that the fuzzer keeps the input.
#define FG_FUZZ_CHECK(condition, promise)                                                                              \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: broken: %s (%s)\n", __FILE__, __LINE__, promise, #condition);                 \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
