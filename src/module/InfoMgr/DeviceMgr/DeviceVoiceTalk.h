#pragma once

#include "module/Public/Singleton.h"

#include <memory>

namespace Vantic {

// What a device needs of the two-way voice talk, which lies above the devices:
// start, stop and ask about the talk with a login. One per module context; the
// voice-talk layer defines Create and builds it over its intercom.
class CDeviceVoiceTalk : public CSingleton<CDeviceVoiceTalk>
{
public:
    static std::unique_ptr<CDeviceVoiceTalk> Create(CModuleContext& context);
    virtual ~CDeviceVoiceTalk() = default;

    // False with the failure's kind and number when the talk did not start.
    virtual bool StartTalk(int userId, int& kind, int& number) = 0;
    virtual void StopTalk(int userId) = 0;
    virtual bool IsTalkingWith(int userId) = 0;
};

} // namespace Vantic
