// Where device alarm messages enter the alarm core.
#pragma once

namespace Vantic {

class CBaseAlarmFactory
{
public:
    virtual ~CBaseAlarmFactory() = default;
    virtual void Start() = 0;
    virtual void Stop() {}
};

} // namespace Vantic
