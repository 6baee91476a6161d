/*
 * Runs queued calls on a fixed set of threads that share one locked deque. Calls are taken in
 * queue order but run side by side, outside the lock, so a call may itself queue more work.
 */
#include "ui/LoginDevice/LoginWorkerPool.h"

#include <pthread.h>

// pthread_setname_np on Linux refuses names longer than 15 characters, hence the cut.
CLoginWorkerPool::CLoginWorkerPool(int maxWorkers, const std::string& threadName)
    : m_strThreadName(threadName.substr(0, 15))
{
    for (int i = 0; i < maxWorkers; ++i)
        m_workers.emplace_back([this]() { Run(); });
}

CLoginWorkerPool::~CLoginWorkerPool()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void CLoginWorkerPool::Queue(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_bStopping)
            return;
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void CLoginWorkerPool::Run()
{
    pthread_setname_np(pthread_self(), m_strThreadName.c_str());
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this]() { return m_bStopping || !m_queue.empty(); });
            // Stopping is tested before the queue, so a worker woken at shutdown takes no further
            // call.
            if (m_bStopping)
                return;
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        work();
    }
}
