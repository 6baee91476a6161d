#include "module/InfoMgr/CapabilitySet/AccessCameraAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <devlink/DevlinkLongConfig.h>

#include <type_traits>

namespace Vantic {

static_assert(CAccessCameraAccess::kInfoBytes == DLK_ACCESS_CAMERA_INFO_BYTES);
static_assert(long(CAccessCameraAccess::Succeeded) == long(DLK_LONGCFG_SUCCEEDED)
              && long(CAccessCameraAccess::Failed) == long(DLK_LONGCFG_FAILED)
              && long(CAccessCameraAccess::Processing) == long(DLK_LONGCFG_PROCESSING));
static_assert(std::is_same_v<CAccessCameraAccess::ReportCallback, DLK_LongCfgCallback>);

int CAccessCameraAccess::SendInfo(int userID, int channel, const ConfigBlock<kInfoBytes>& record,
                                  ReportCallback callback, void* user)
{
    CDeviceWrite write("DLK_SetAccessCameraInfo");
    if (!write.MayGo())
        return -1;
    const int handle = DLK_SetAccessCameraInfo(userID, channel, record.data(), callback, user);
    write.Answer(handle >= 0);
    return handle;
}

void CAccessCameraAccess::Close(int handle)
{
    if (handle >= 0)
        DLK_CloseLongCfgHandle(handle);
}

} // namespace Vantic
