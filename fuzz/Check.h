#pragma once
// What every reader owes a fuzzer besides not crashing: a refused input says why, and an accepted
// one holds what its reader promises. A broken promise aborts, so libFuzzer keeps the input.
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(cond)                                                                      \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: requirement failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

// Readers that write (a round trip) sync their files: in memory that costs nothing.
inline QString fuzzFolderTemplate()
{
    const QString base = QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath();
    return base + "/orvalis-fuzz-XXXXXX";
}
