#include "module/InfoMgr/DeviceMgr/LoginNames.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/ModuleContext.h"
#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

std::string NameOfLogin(int login)
{
    const CModuleContext& context = CModuleContext::Current();
    if (auto* pDevices = context.Find<CDeviceMgr>()) {
        if (const auto pDevice = pDevices->GetDeviceByUserID(login).Lock())
            return FieldText(pDevice->GetDeviceInfoCopy().Name); // under its data lock
    }
    if (auto* pNVRs = context.Find<CNVRMgr>()) {
        if (const auto pNVR = pNVRs->GetNVRByUserID(login).Lock())
            return FieldText(pNVR->GetNVRInfo()->Name);
    }
    if (auto* pDecoders = context.Find<CDecoderMgr>()) {
        if (const auto pDecoder = pDecoders->GetDecoderByUserID(login).Lock())
            return FieldText(pDecoder->GetDecoderInfo()->Name);
    }
    return std::string();
}

} // namespace Vantic
