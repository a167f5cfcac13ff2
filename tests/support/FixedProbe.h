#pragma once
// The run-time estimate reads fixed figures in place of the machine's speed and load while one of
// these lives: no verdict of a test depends on how fast or how busy the machine is.
#include "run/Run.h"

namespace testsupport {

class FixedProbe {
public:
    // `slowdown` for every kind of work on any number of threads, `load` per core.
    explicit FixedProbe(double slowdown = 1, double load = 1) { set(slowdown, load); }
    ~FixedProbe() { run::UseSlowdownProbe({}); }
    FixedProbe(const FixedProbe&) = delete;
    FixedProbe& operator=(const FixedProbe&) = delete;

    void set(double slowdown, double load = 1)
    {
        run::UseSlowdownProbe([this, slowdown](run::EstimatedWork, int) { return ++calls, slowdown; },
                              [load] { return load; });
    }

    int calls = 0;  // the probes the estimate has asked for
};

}  // namespace testsupport
