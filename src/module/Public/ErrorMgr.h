#pragma once

#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <list>

namespace Vantic {

class CError;
class CErrorImpl;

// Offers module errors to the registered handlers, newest registration first.
class CErrorMgr : public CSingleton<CErrorMgr>
{
public:
    // False for nullptr or a handler already registered.
    bool AddHandler(CErrorImpl* pHandler);
    // Removes at once; not for use inside a handler's HandleError.
    void RemoveHandler(CErrorImpl* pHandler);
    // Queues the removal; safe inside HandleError, also for the handler itself.
    void RemoveHandlerLater(CErrorImpl* pHandler);
    // True when at least one handler handled the error; every handler is asked.
    bool HandleError(CError* pError);

private:
    friend class CSingleton<CErrorMgr>;
    CErrorMgr() = default;

    bool IsQueuedForRemoval(CErrorImpl* pHandler);

    std::list<CErrorImpl*> m_handlers;
    ZRT_Mutex m_handlerLock;
    std::list<CErrorImpl*> m_removals;
    ZRT_Mutex m_removalLock;
};

} // namespace Vantic
