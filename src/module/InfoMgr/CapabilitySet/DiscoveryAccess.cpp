#include "module/InfoMgr/CapabilitySet/DiscoveryAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include <dscv/Dscv.h>

namespace Vantic {

namespace {

// The discovery library answers 1 or 0 and tells a refusal from silence in no way: what it
// did not take counts as refused.
bool Answer(CDeviceWrite& write, bool accepted)
{
    write.Answer(accepted ? DeviceWriteFate::Answered : DeviceWriteFate::Refused);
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
