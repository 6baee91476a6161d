#pragma once

#include "module/Public/StateObservable.h"

namespace Vantic {

class CObservableDecoder : public CStateObservable
{
};

} // namespace Vantic
