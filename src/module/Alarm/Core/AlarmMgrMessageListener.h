// The receiver of the alarm core's own troubles (the event list of the alarm page).
#pragma once

#include <string>

namespace Vantic {

// Called with the manager's listener mutex held: must not block.
class CAlarmMgrMessageListener
{
public:
    virtual ~CAlarmMgrMessageListener() = default;
    virtual void OnMessage(const std::string& /*message*/) {}
    virtual void OnNotice(int /*notice*/) {}
};

} // namespace Vantic
