#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <cstdio>

namespace Vantic {
namespace DeviceParams {

tagVersionTexts VersionTexts(const std::uint8_t* params)
{
    using ConfigRecord::U32;
    tagVersionTexts texts;
    texts.software = CRemoteCfgApi::FormatSoftwareVersion(U32(params, kSoftwareVersion),
                                                          U32(params, kSoftwareBuild));
    texts.dsp = CRemoteCfgApi::FormatDSPVersion(U32(params, kDspVersion), U32(params, kDspBuild));
    texts.panel = "V" + std::to_string(U32(params, kPanelVersion));
    char hardware[16] = {};
    std::snprintf(hardware, sizeof hardware, "0x%x", unsigned(U32(params, kHardwareVersion)));
    texts.hardware = hardware;
    return texts;
}

} // namespace DeviceParams
} // namespace Vantic
