#pragma once

#include <atomic>
#include <memory>
#include <mutex>

// A setting applied on the device-call pool, whose threads may take two saves' calls at
// once or in either order: the calls run one at a time, and one that a later save has
// overtaken does nothing, so what is applied last is what was saved last.
class COrderedApply
{
public:
    unsigned Ticket() { return ++m_latest; }

    template <typename Apply>
    void Run(unsigned ticket, Apply apply)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (ticket == m_latest.load())
            apply();
    }

private:
    std::mutex m_lock;
    std::atomic<unsigned> m_latest{0};
};

// The ordered settings of one UI context: every local settings dialog opened in it
// saves through the same ones. Shared with the pool's calls, which may outlive a dialog.
struct tagSystemOptionApplyOrder
{
    std::shared_ptr<COrderedApply> pConnectTime = std::make_shared<COrderedApply>();
    std::shared_ptr<COrderedApply> pTimeSync = std::make_shared<COrderedApply>();
};
