#include "numerics/Parallel.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace numerics {

namespace {

std::atomic<int> g_threads{0};

// What a run shares between its calling thread and its workers; everything but `stop` is
// guarded by `m`.
struct Shared {
    std::mutex m;
    std::condition_variable toMain, toWorkers;
    int n = 0, window = 1;
    int next = 0;            // the next point to start
    int seen = 0;            // the prefix the caller last saw: points below seen + window may start
    int prefix = 0;          // points 0 .. prefix - 1 are finished
    int running = 0;         // workers not yet ended
    int failedAt = INT_MAX;  // the first point that failed without a stop
    std::string error;       // its exception's text
    std::exception_ptr exception;
    std::vector<char> finished;
    std::atomic<bool> stop{false};
};

// Runs one point, turning an exception into a failure with its text.
bool runOne(const PointRoutine& point, int i, int slot, const std::atomic<bool>& stop, std::string& error,
            std::exception_ptr& exception)
{
    try {
        return point(i, slot, stop);
    } catch (const std::exception& e) {
        error = e.what();
        if (error.empty()) error = "unknown error";
        exception = std::current_exception();
    } catch (...) {
        error = "unknown error";
        exception = std::current_exception();
    }
    return false;
}

void work(Shared& s, const PointRoutine& point)
{
    for (;;) {
        int i = 0;
        {
            std::unique_lock<std::mutex> lk(s.m);
            s.toWorkers.wait(lk, [&] {
                return s.stop.load() || s.next >= s.n || s.next >= s.failedAt || s.next < s.seen + s.window;
            });
            if (s.stop.load() || s.next >= s.n || s.next >= s.failedAt) break;
            i = s.next++;
        }
        std::string error;
        std::exception_ptr exception;
        const bool ok = runOne(point, i, i % s.window, s.stop, error, exception);
        {
            std::lock_guard<std::mutex> lk(s.m);
            if (ok) {
                s.finished[std::size_t(i)] = 1;
                while (s.prefix < s.n && s.finished[std::size_t(s.prefix)]) ++s.prefix;
            } else if (!s.stop.load() && i < s.failedAt) {
                s.failedAt = i;
                s.error = error;
                s.exception = exception;
            }
        }
        s.toMain.notify_one();
        if (!ok) s.toWorkers.notify_all();
    }
    {
        std::lock_guard<std::mutex> lk(s.m);
        --s.running;
    }
    s.toMain.notify_one();
}

ParallelOutcome runSerial(int n, int window, const PointRoutine& point, const PrefixRoutine& prefix)
{
    ParallelOutcome out;
    const std::atomic<bool> stop{false};
    for (int i = 0; i < n; ++i) {
        if (prefix(i)) {
            out.done = i;
            out.stopped = true;
            return out;
        }
        if (!runOne(point, i, i % window, stop, out.error, out.exception)) {
            out.done = i;
            out.failed = true;
            return out;
        }
    }
    prefix(n);
    out.done = n;
    return out;
}

// The serial run, with the prefix routine's exception (the only one runSerial lets through)
// ending the run where it was.
ParallelOutcome runSerialGuarded(int n, int window, const PointRoutine& point, const PrefixRoutine& prefix)
{
    try {
        return runSerial(n, window, point, prefix);
    } catch (...) {
        ParallelOutcome out;
        out.failed = true;
        out.error = "unknown error";
        out.exception = std::current_exception();
        return out;
    }
}

}  // namespace

bool SetWorkerThreads(int n)
{
    if (n < 0 || n > kMaxWorkerThreads) return false;
    g_threads.store(n);
    return true;
}

int UsableCores()
{
#if defined(__linux__)
    // The machine's count says nothing of a process pinned to a few cores (taskset, a container,
    // a batch queue): more workers than the cores it may run on only share them.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    // No mask to read (or more cores than a fixed mask holds): the machine's count.
    return std::max(int(std::min<unsigned>(std::thread::hardware_concurrency(), 1u << 20)), 1);
}

int WorkerThreads()
{
    const int n = g_threads.load();
    if (n > 0) return n;
    return std::clamp(UsableCores(), 1, kMaxWorkerThreads);
}

ParallelOutcome RunPoints(int n, int threads, int window, const PointRoutine& point, const PrefixRoutine& prefix)
{
    ParallelOutcome out;
    if (n <= 0) return out;
    window = std::max(window, 1);
    threads = std::clamp(threads, 1, std::min(n, kMaxWorkerThreads));
    if (threads == 1) return runSerialGuarded(n, window, point, prefix);

    Shared s;
    s.n = n;
    s.window = window;
    s.finished.assign(std::size_t(n), 0);
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t) {
        try {
            {
                std::lock_guard<std::mutex> lk(s.m);
                ++s.running;
            }
            pool.emplace_back(work, std::ref(s), std::cref(point));
        } catch (...) {
            std::lock_guard<std::mutex> lk(s.m);
            --s.running;
            break;
        }
    }
    if (pool.empty()) return runSerialGuarded(n, window, point, prefix);

    bool asked = false, prefixFailed = false;
    int frozen = 0;
    std::unique_lock<std::mutex> lk(s.m);
    for (;;) {
        const int before = s.prefix;
        s.toMain.wait_for(lk, std::chrono::milliseconds(5), [&] { return s.prefix != before || s.running == 0; });
        const int p = s.prefix;
        const bool over = s.running == 0;
        lk.unlock();
        bool ask = false;
        if (!asked) {
            try {
                ask = prefix(p);
            } catch (...) {
                ask = prefixFailed = true;
                out.exception = std::current_exception();
            }
        }
        lk.lock();
        if (!asked) {
            s.seen = p;
            if (ask) {
                asked = true;
                frozen = p;
                s.stop.store(true);
            }
            s.toWorkers.notify_all();
        }
        if (over) break;
    }
    lk.unlock();
    for (std::thread& t : pool) t.join();

    if (prefixFailed) {
        out.done = frozen;
        out.failed = true;
        out.error = "unknown error";
    } else if (asked) {
        out.done = frozen;
        out.stopped = frozen < n;
    } else {
        out.done = s.prefix;
        out.failed = s.failedAt < n;
        out.error = s.error;
        out.exception = s.exception;
    }
    return out;
}

}  // namespace numerics
