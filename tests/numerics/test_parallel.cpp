// The pool that spreads a run's independent points over threads: the caller sees the finished
// prefix grow in order and never a slot overwritten before it has read it; a point that fails
// ends the run at that point with the points before it kept; an exception in a point comes back
// to the caller; a stop leaves the points not yet started undone.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../support/PinnedCores.h"
#include "numerics/Parallel.h"

namespace {

using numerics::RunPoints;

struct Case {
    int threads, n, window;
};

TEST(RunPoints, EveryPointOnceAndThePrefixInOrderWithinTheWindow)
{
    for (const Case c : {Case{1, 50, 3}, Case{4, 1000, 16}, Case{8, 7, 1}, Case{3, 1, 5}}) {
        std::vector<long> slot(std::size_t(c.window), -1);
        std::vector<std::atomic<int>> runs(std::size_t(c.n));
        std::vector<long> seen;
        int last = 0;
        bool inOrder = true;
        const auto out = RunPoints(
            c.n, c.threads, c.window,
            [&](int i, int s, const std::atomic<bool>&) {
                ++runs[std::size_t(i)];
                slot[std::size_t(s)] = long(i) * i;
                return true;
            },
            [&](int done) {
                inOrder = inOrder && done >= last;
                // Every point of the new prefix is still in its slot.
                for (int i = last; i < done; ++i) seen.push_back(slot[std::size_t(i % c.window)]);
                last = std::max(last, done);
                return false;
            });
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(out.done, c.n);
        EXPECT_FALSE(out.stopped || out.failed);
        ASSERT_EQ(int(seen.size()), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(seen[std::size_t(i)], long(i) * i) << c.threads << " threads, point " << i;
            EXPECT_EQ(runs[std::size_t(i)].load(), 1);
        }
    }
}

TEST(RunPoints, AFailedPointEndsTheRunThereKeepingTheOnesBefore)
{
    for (int threads : {1, 4}) {
        int last = 0;
        const auto out = RunPoints(
            200, threads, 8, [](int i, int, const std::atomic<bool>&) { return i != 37; },
            [&](int done) {
                last = done;
                return false;
            });
        EXPECT_TRUE(out.failed);
        EXPECT_FALSE(out.stopped);
        EXPECT_EQ(out.done, 37);
        EXPECT_EQ(last, 37);
        EXPECT_FALSE(out.exception);
    }
}

TEST(RunPoints, AnExceptionInAPointComesBackToTheCaller)
{
    for (int threads : {1, 4}) {
        const auto out = RunPoints(
            100, threads, 8,
            [](int i, int, const std::atomic<bool>&) {
                if (i == 5) throw std::runtime_error("point five");
                return true;
            },
            [](int) { return false; });
        EXPECT_TRUE(out.failed);
        EXPECT_EQ(out.done, 5);
        EXPECT_EQ(out.error, "point five");
        ASSERT_TRUE(out.exception);
        EXPECT_THROW(std::rethrow_exception(out.exception), std::runtime_error);
    }
}

TEST(RunPoints, AStopAtTheFirstPrefixLeavesTheRestUndone)
{
    // Each point waits for the stop, as a long series does: only the points already running
    // when the caller stops are begun, and none of them counts as done.
    std::atomic<int> begun{0};
    const auto out = RunPoints(
        100000, 4, 16,
        [&](int, int, const std::atomic<bool>& stop) {
            ++begun;
            while (!stop.load()) std::this_thread::yield();
            return false;
        },
        [](int) { return true; });
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(out.done, 0);
    EXPECT_LE(begun.load(), 4);
}

// One worker per core the program may run on, not per core of the machine: pinned to one or two
// cores (taskset, a container), more workers would only share them.
TEST(WorkerThreads, OnePerCoreOfTheAffinityMask)
{
    numerics::SetWorkerThreads(0);
    for (int cores : {1, 2}) {
        const testsupport::PinnedCores pin(cores);
        if (!pin.pinned) continue;
        EXPECT_EQ(numerics::WorkerThreads(), cores);
    }
}

TEST(WorkerThreads, RefusesCountsOutsideItsRange)
{
    EXPECT_FALSE(numerics::SetWorkerThreads(-1));
    EXPECT_FALSE(numerics::SetWorkerThreads(numerics::kMaxWorkerThreads + 1));
    EXPECT_TRUE(numerics::SetWorkerThreads(3));
    EXPECT_EQ(numerics::WorkerThreads(), 3);
    EXPECT_TRUE(numerics::SetWorkerThreads(0));
    EXPECT_GE(numerics::WorkerThreads(), 1);
    EXPECT_LE(numerics::WorkerThreads(), numerics::kMaxWorkerThreads);
}

}  // namespace
