#pragma once
// Pins the calling thread to the first `count` cores of the mask it has, as taskset does for a
// program, and gives the mask back when it goes. `pinned` is false when the mask has fewer cores.
#include <sched.h>

namespace testsupport {

class PinnedCores {
public:
    explicit PinnedCores(int count)
    {
        if (sched_getaffinity(0, sizeof was_, &was_) != 0) return;
        cpu_set_t set;
        CPU_ZERO(&set);
        int n = 0;
        for (int c = 0; c < CPU_SETSIZE && n < count; ++c)
            if (CPU_ISSET(c, &was_)) CPU_SET(c, &set), ++n;
        pinned = n == count && sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~PinnedCores()
    {
        if (pinned) sched_setaffinity(0, sizeof was_, &was_);
    }
    PinnedCores(const PinnedCores&) = delete;
    PinnedCores& operator=(const PinnedCores&) = delete;

    bool pinned = false;

private:
    cpu_set_t was_;
};

}  // namespace testsupport
