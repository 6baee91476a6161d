#pragma once

namespace Vantic {

class CError;

// A handler of module errors registered with the error manager.
class CErrorImpl
{
public:
    virtual ~CErrorImpl() = default;
    // Called on the thread that offers the error; true when handled.
    virtual bool HandleError(CError* pError) = 0;
};

} // namespace Vantic
