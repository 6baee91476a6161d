// The alarm core's face to the rest of the system.
#pragma once

#include <string>

#include "module/Public/Singleton.h"
#include "zrt/ZRT_Mutex.h"

namespace Vantic {

class CAlarmListener;
class CAlarmMgrMessageListener;

class CAlarmMgr : public CSingleton<CAlarmMgr>
{
public:
    // Null clears the slot; a message listener clears it before it goes.
    void SetMessageListener(CAlarmMgrMessageListener* pListener);
    void ReportMessage(const std::string& message);
    void ReportNotice(int notice);

    void AddAlarmListener(CAlarmListener* pListener);
    void RemoveAlarmListener(CAlarmListener* pListener);
    // The operator cleared the alarm list: every pending alarm ends.
    void EndAllAlarms();

private:
    friend class CSingleton<CAlarmMgr>;
    CAlarmMgr() = default;

    CAlarmMgrMessageListener* m_pMessageListener = nullptr;
    ZRT_Mutex m_listenerMutex;
};

} // namespace Vantic
