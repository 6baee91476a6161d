#include "module/InfoMgr/CapabilitySet/AlarmOutputAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <devlink/Devlink.h>

#include <cstring>
#include <memory>

namespace Vantic {

CAlarmOutputAccess::Outputs CAlarmOutputAccess::Read(int userId)
{
    Outputs outputs;
    auto pSettings = std::make_unique<AlarmOutputSettings>();
    if (CRemoteCfgApi::GetAlarmOutputSettings(userId, *pSettings) == 0) {
        for (std::size_t n = 0; n < pSettings->ports.size() && n < outputs.present.size(); ++n) {
            std::uint32_t first = 0;
            std::memcpy(&first, pSettings->ports[n].data(), sizeof first);
            outputs.present.set(n, first != 0);
        }
        outputs.settingsRead = true;
    } else {
        outputs.error = static_cast<int>(DLK_GetLastError());
    }
    if (!DLK_GetAlarmOut_V30(userId, outputs.states.data()))
        outputs.states.fill(0);
    return outputs;
}

bool CAlarmOutputAccess::Switch(int userId, int output, bool open)
{
    CDeviceWrite write("DLK_SetAlarmOut");
    if (!write.MayGo() || output < 0 || output >= kMaxOutputs)
        return false;
    return write.Answer(DLK_SetAlarmOut(userId, output, open ? 1 : 0) != 0);
}

} // namespace Vantic
