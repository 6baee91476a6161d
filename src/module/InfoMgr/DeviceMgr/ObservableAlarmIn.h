#pragma once

#include "module/Public/StateObservable.h"

namespace Vantic {

enum AlarmInState
{
    ALARMIN_STATE_NONE = 0,
    ALARMIN_STATE_LINKS_CHANGED = 1,
};

class CObservableAlarmIn : public CStateObservable
{
public:
    virtual void Notify(int state) { NotifyState(state); }
};

} // namespace Vantic
