#include "module/InfoMgr/CapabilitySet/DiscoveryAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <dscv/Dscv.h>

namespace Vantic {

namespace {

// The discovery library says whether the device answered the request: refused when it
// did, held when the request left and no answer came, not sent when it never left.
bool Answer(CDeviceWrite& write, bool accepted)
{
    if (accepted)
        write.Answer(DeviceWriteFate::Answered);
    else if (DSCV_GetLastRequestState() == DSCV_REQUEST_ANSWERED)
        write.Answer(DeviceWriteFate::Refused);
    else if (DSCV_GetLastRequestState() == DSCV_REQUEST_UNANSWERED)
        write.Answer(DeviceWriteFate::Held);
    else
        write.Answer(DeviceWriteFate::NotSent);
    return accepted;
}

} // namespace

bool CDiscoveryAccess::UpdateAddress(const tagTarget& target, const std::string& password)
{
    CDeviceWrite write("DSCV_SendUpdateIp");
    return write.MayGo()
           && Answer(write, DSCV_SendUpdateIp(target.macAddress.c_str(), target.address.c_str(),
                                              target.subnetMask.c_str(), password.c_str(),
                                              target.port.c_str())
                                == 1);
}

bool CDiscoveryAccess::RestoreDefaultPassword(const tagTarget& target,
                                              const std::string& restoreCode)
{
    CDeviceWrite write("DSCV_SendSetUserPasswd");
    return write.MayGo()
           && Answer(write, DSCV_SendSetUserPasswd(target.macAddress.c_str(),
                                                   target.address.c_str(),
                                                   target.subnetMask.c_str(),
                                                   restoreCode.c_str(), target.port.c_str())
                                == 1);
}

} // namespace Vantic
