#pragma once

#include "module/Public/StateObservable.h"

namespace Vantic {

class CObservableDecChannel : public CStateObservable
{
};

} // namespace Vantic
