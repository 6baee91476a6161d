#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observable.h"

#include <atomic>
#include <vector>

namespace Vantic {

class CStream;

enum GroupState
{
    GROUP_STATE_NONE = 0,
    GROUP_STATE_STREAMS_ADDED = 1,
    GROUP_STATE_STREAMS_REMOVED = 2,
    GROUP_STATE_RENAMED = 3,
    GROUP_STATE_ORDER_CHANGED = 4,
};

class CObserableGroup : public CObservable, public CBaseErrorCode
{
public:
    ~CObserableGroup() override = default;
    int GetState() const { return m_nState.load(); }
    // The streams just added; null outside a state-1 notification.
    const std::vector<CHandle<CStream>>* GetAddedStreams() const { return m_pAddedStreams; }

protected:
    void NotifyState(int state, const std::vector<CHandle<CStream>>* pAddedStreams = nullptr)
    {
        m_pAddedStreams = pAddedStreams;
        m_nState.store(state);
        try {
            CObservable::Notify();
        } catch (...) {
            m_nState.store(GROUP_STATE_NONE);
            m_pAddedStreams = nullptr;
            throw;
        }
        m_nState.store(GROUP_STATE_NONE);
        m_pAddedStreams = nullptr;
    }

private:
    std::atomic<int> m_nState{GROUP_STATE_NONE};
    const std::vector<CHandle<CStream>>* m_pAddedStreams = nullptr;
};

} // namespace Vantic
