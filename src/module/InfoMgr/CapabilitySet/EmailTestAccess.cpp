#include "module/InfoMgr/CapabilitySet/EmailTestAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <devlink/DevlinkSettings.h>

namespace Vantic {

static_assert(CEmailTestAccess::Running == DLK_EMAIL_TEST_RUNNING, "state");
static_assert(CEmailTestAccess::Succeeded == DLK_EMAIL_TEST_SUCCESS, "state");
static_assert(CEmailTestAccess::NetworkException == DLK_EMAIL_TEST_NETWORK, "state");
static_assert(CEmailTestAccess::Failed == DLK_EMAIL_TEST_FAILED, "state");

int CEmailTestAccess::Start(int userID)
{
    CDeviceWrite write("DLK_StartEmailTest");
    if (!write.MayGo() || userID < 0)
        return -1;
    const std::int32_t handle = DLK_StartEmailTest(userID);
    write.Answer(handle >= 0);
    return handle < 0 ? -1 : handle;
}

bool CEmailTestAccess::Progress(int testHandle, std::uint32_t* state)
{
    if (testHandle < 0 || state == nullptr)
        return false;
    *state = Running;
    return DLK_GetEmailTestProgress(testHandle, state) != 0;
}

void CEmailTestAccess::Stop(int testHandle)
{
    if (testHandle >= 0)
        DLK_StopEmailTest(testHandle);
}

} // namespace Vantic
