#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/StateObservable.h"

namespace Vantic {

class CObservableDecOutput : public CStateObservable, public CBaseErrorCode
{
};

} // namespace Vantic
