#pragma once

#include "module/Public/HandleException.h"

namespace Vantic {

// One exception type per kind of object, so callers can catch just that kind.
template <class T>
class CGeneralHandleException : public CHandleException
{
public:
    using CHandleException::CHandleException;
};

} // namespace Vantic
