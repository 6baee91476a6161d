// The timer worker that ends previews over a time-limited relay.
#include "module/PreviewEx/Preview/TimerWorker.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace Vantic;
using namespace VanticTest;
using namespace std::chrono_literals;

namespace {

constexpr int kWaitMs = 10000;

// The order in which jobs ran.
class CRunLog
{
public:
    std::function<void()> Job(int id)
    {
        return [this, id] {
            std::lock_guard<std::mutex> guard(m_lock);
            m_ran.push_back(id);
        };
    }
    std::vector<int> Ran()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_ran;
    }
    bool WaitFor(int id)
    {
        return WaitUntil(
            [&] {
                const std::vector<int> ran = Ran();
                return std::find(ran.begin(), ran.end(), id) != ran.end();
            },
            kWaitMs);
    }

private:
    std::mutex m_lock;
    std::vector<int> m_ran;
};

} // namespace

TEST(TimerWorkerTest, JobsRunInDueOrderAndACancelledOneNever)
{
    CTimerWorker worker;
    CRunLog log;
    worker.Schedule(150ms, log.Job(3));
    const CTimerWorker::JobId cancelled = worker.Schedule(50ms, log.Job(1));
    worker.Schedule(100ms, log.Job(2));
    worker.Cancel(cancelled);
    worker.Cancel(cancelled); // twice, and unknown ids, change nothing
    worker.Cancel(9999);
    ASSERT_TRUE(log.WaitFor(3));
    EXPECT_EQ(log.Ran(), (std::vector<int>{2, 3}));
}

TEST(TimerWorkerTest, CancellingTheJobTheThreadWaitsForLeavesTheWorkerSound)
{
    // The thread waits for the only job's time; the job goes while it waits. Run under
    // AddressSanitizer, a wait that kept reading the erased job's time is reported.
    CTimerWorker worker;
    CRunLog log;
    const CTimerWorker::JobId waitedFor = worker.Schedule(10s, log.Job(1));
    std::this_thread::sleep_for(50ms);
    worker.Cancel(waitedFor);
    worker.Schedule(20ms, log.Job(2));
    ASSERT_TRUE(log.WaitFor(2));
    EXPECT_EQ(log.Ran(), (std::vector<int>{2}));
}

TEST(TimerWorkerTest, CancelWaitsForTheRunningJobButNotFromInsideIt)
{
    CTimerWorker worker;
    std::atomic<bool> started{false};
    std::atomic<bool> cancelling{false};
    std::atomic<bool> finished{false};
    const CTimerWorker::JobId id = worker.Schedule(0ms, [&] {
        started = true;
        EXPECT_TRUE(WaitUntil([&] { return cancelling.load(); }, kWaitMs));
        for (int i = 0; i < 2000; ++i)
            std::this_thread::yield();
        finished = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return started.load(); }, kWaitMs));
    cancelling = true;
    worker.Cancel(id);
    EXPECT_TRUE(finished.load()) << "Cancel returned while the job still ran";

    // A job that cancels itself, as a preview stopped by its own limit may.
    CRunLog log;
    CTimerWorker::JobId self = 0;
    std::mutex selfLock;
    {
        std::lock_guard<std::mutex> guard(selfLock);
        self = worker.Schedule(0ms, [&] {
            std::lock_guard<std::mutex> guard(selfLock);
            worker.Cancel(self);
            log.Job(1)();
        });
    }
    EXPECT_TRUE(log.WaitFor(1));
}

TEST(TimerWorkerTest, StopDropsWaitingJobsAndALaterScheduleRunsAgain)
{
    CTimerWorker worker;
    CRunLog log;
    worker.Schedule(std::chrono::hours(1), log.Job(1));
    worker.Stop();
    worker.Stop();
    worker.Schedule(0ms, log.Job(2));
    ASSERT_TRUE(log.WaitFor(2));
    EXPECT_EQ(log.Ran(), (std::vector<int>{2}));
    // The destructor stops a worker with a job still waiting.
    worker.Schedule(std::chrono::hours(1), log.Job(3));
}
