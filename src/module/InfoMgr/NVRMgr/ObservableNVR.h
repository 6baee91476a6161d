#pragma once

#include "module/Public/StateObservable.h"

namespace Vantic {

enum NVRState
{
    NVR_STATE_NONE = 0,
    NVR_STATE_LOGIN = 1,
    NVR_STATE_LOGOUT_BEGIN = 2,
    NVR_STATE_LOGOUT = 3,
};

class CObservableNVR : public CStateObservable
{
};

} // namespace Vantic
