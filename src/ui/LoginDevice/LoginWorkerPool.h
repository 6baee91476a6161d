#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small pool of named worker threads for the background logins. Destroying it
// drops what has not started and waits for the calls that are running.
class CLoginWorkerPool
{
public:
    CLoginWorkerPool(int maxWorkers, const std::string& threadName);
    ~CLoginWorkerPool();
    CLoginWorkerPool(const CLoginWorkerPool&) = delete;
    CLoginWorkerPool& operator=(const CLoginWorkerPool&) = delete;

    void Queue(std::function<void()> work);

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_bStopping = false;
    std::vector<std::thread> m_workers;
    std::string m_strThreadName;
};
