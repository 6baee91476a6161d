#include "EmailTestLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/EmailTestAccess.h"
#include "module/Public/DeviceWriteGate.h"

namespace Vantic {

CEmailTestLogic::tagStart CEmailTestLogic::Start(int userID, const Block& tested,
                                                 const Block& restore)
{
    tagStart start;
    if (CDeviceConfigAccess::Write(userID, DeviceRecord::Email, 0, tested) != 0) {
        start.unanswered = CDeviceWriteGate::LastFate() == DeviceWriteFate::Held;
        return start;
    }
    start.handle = CEmailTestAccess::Start(userID);
    if (start.handle < 0) {
        start.unanswered = CDeviceWriteGate::LastFate() == DeviceWriteFate::Held;
        start.outcome = START_REFUSED;
        start.restored = CDeviceConfigAccess::Write(userID, DeviceRecord::Email, 0, restore) == 0;
        return start;
    }
    start.outcome = START_RUNNING;
    return start;
}

CEmailTestLogic::Verdict CEmailTestLogic::Poll(int handle)
{
    std::uint32_t state = CEmailTestAccess::Running;
    if (!CEmailTestAccess::Progress(handle, &state))
        return VERDICT_UNREADABLE;
    switch (state) {
    case CEmailTestAccess::Succeeded:
        return VERDICT_SUCCEEDED;
    case CEmailTestAccess::NetworkException:
        return VERDICT_NETWORK;
    case CEmailTestAccess::Failed:
        return VERDICT_FAILED;
    default:
        return VERDICT_RUNNING;
    }
}

bool CEmailTestLogic::Finish(int userID, int handle, const Block& restore)
{
    CEmailTestAccess::Stop(handle);
    return CDeviceConfigAccess::Write(userID, DeviceRecord::Email, 0, restore) == 0;
}

void CEmailTestLogic::Abandoned(int userID, const tagStart& start, const Block& restore)
{
    if (start.outcome == START_RUNNING)
        Finish(userID, start.handle, restore);
    else if (start.outcome == START_REFUSED && !start.restored)
        CDeviceConfigAccess::Write(userID, DeviceRecord::Email, 0, restore);
}

} // namespace Vantic
