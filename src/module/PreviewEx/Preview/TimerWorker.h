#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Vantic {

// One thread that runs timed jobs, such as the end of a preview over a time-limited
// relay. Waits on a monotonic clock, so a change of the wall clock neither runs a job
// early nor late. The thread starts with the first job and ends with Stop.
class CTimerWorker
{
public:
    using JobId = uint64_t;

    CTimerWorker() = default;
    ~CTimerWorker();
    CTimerWorker(const CTimerWorker&) = delete;
    CTimerWorker& operator=(const CTimerWorker&) = delete;

    // The job runs once on the worker's thread after delay; an exception it throws is
    // logged and dropped.
    JobId Schedule(std::chrono::milliseconds delay, std::function<void()> job);
    // After it returns the job neither waits nor runs, unless Cancel is called from the
    // job itself. Unknown and finished jobs are ignored.
    void Cancel(JobId id);
    // Drops the waiting jobs, waits for the running one and ends the thread. A later
    // Schedule starts it again. Not from a job (logged and ignored there).
    void Stop();

    // The worker of the module start, stopped when the module stops.
    static CTimerWorker& Module();

private:
    struct Job
    {
        std::chrono::steady_clock::time_point due;
        std::function<void()> work;
    };

    void Run(uint64_t generation);

    std::mutex m_lock;
    std::condition_variable m_wake;     // a new job, or the stop
    std::condition_variable m_jobEnded; // the running job returned
    std::map<JobId, Job> m_jobs;
    JobId m_nextId = 1;
    JobId m_running = 0;
    uint64_t m_u64Generation = 0; // raised by Stop: the thread of an older one leaves
    std::thread m_thread; // owned; joined by Stop
};

} // namespace Vantic
