/*
 * Runs delayed jobs one at a time on a single thread, started by the first Schedule. Schedule and
 * Cancel edit the job table under m_lock, while Run picks the earliest due job and executes it
 * unlocked. A generation number tells a thread that Stop has retired it.
 */
#include "module/PreviewEx/Preview/TimerWorker.h"

#include "module/Log/Log.h"

#include <pthread.h>

#include <exception>

namespace Vantic {

CTimerWorker::~CTimerWorker()
{
    Stop();
}

CTimerWorker& CTimerWorker::Module()
{
    static CTimerWorker s_worker;
    return s_worker;
}

CTimerWorker::JobId CTimerWorker::Schedule(std::chrono::milliseconds delay,
                                           std::function<void()> job)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const JobId id = m_nextId++;
    m_jobs[id] = Job{std::chrono::steady_clock::now() + delay, std::move(job)};
    if (!m_thread.joinable()) {
        const uint64_t generation = m_u64Generation;
        m_thread = std::thread([this, generation] {
            pthread_setname_np(pthread_self(), "PreviewTimer");
            Run(generation);
        });
    }
    m_wake.notify_all();
    return id;
}

void CTimerWorker::Cancel(JobId id)
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_jobs.erase(id);
    // A job cancelling itself, or another, would wait here for its own end.
    if (m_thread.joinable() && std::this_thread::get_id() == m_thread.get_id())
        return;
    // After this the caller may destroy what the job uses.
    m_jobEnded.wait(lock, [&] { return m_running != id; });
}

void CTimerWorker::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_thread.joinable() && std::this_thread::get_id() == m_thread.get_id()) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CTimerWorker::Stop]called from a job, ignored");
            return;
        }
        // The running thread leaves at its next look; a Schedule from now on starts a
        // thread of its own.
        ++m_u64Generation;
        m_jobs.clear();
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    // Joined without the lock, which Run needs to finish.
    if (thread.joinable())
        thread.join();
}

void CTimerWorker::Run(uint64_t generation)
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (m_u64Generation == generation) {
        if (m_jobs.empty()) {
            // The loop checks everything again after a wake, so spurious ones do no harm.
            m_wake.wait(lock);
            continue;
        }
        auto next = m_jobs.begin();
        for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
            if (it->second.due < next->second.due)
                next = it;
        }
        // A copy: a Cancel during the wait erases the job, and the wait reads its time on
        // waking.
        const std::chrono::steady_clock::time_point due = next->second.due;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        const JobId id = next->first;
        // Work is moved out and the entry erased before unlocking, since jobs may call Schedule or
        // Cancel and change the table.
        std::function<void()> work = std::move(next->second.work);
        m_jobs.erase(next);
        m_running = id;
        lock.unlock();
        // An exception leaving the thread function would terminate the process.
        try {
            work();
        } catch (const std::exception& error) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CTimerWorker::Run]job failed: %s", error.what());
        } catch (...) {
            VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CTimerWorker::Run]job failed");
        }
        lock.lock();
        // Cleared under the lock before waking, so a waiting Cancel sees the change.
        m_running = 0;
        m_jobEnded.notify_all();
    }
}

} // namespace Vantic
