#pragma once

#include "module/Public/StateObservable.h"

namespace Vantic {

enum SMSState
{
    SMS_STATE_NONE = 0,
    SMS_STATE_CHANGED = 1,
    SMS_STATE_PROTOCOL_CHANGED = 2,
};

class CObservableSMS : public CStateObservable
{
};

} // namespace Vantic
