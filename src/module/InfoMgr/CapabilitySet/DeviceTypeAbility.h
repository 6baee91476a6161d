#pragma once

#include "module/Public/Singleton.h"

#include <cstdint>
#include <set>

namespace Vantic {

// Configuration features decided from a device's 16-bit type code (sometimes with
// its firmware version or a support byte of the login information). Read-only
// after construction, so any thread may ask.
class CDeviceTypeAbility
{
public:
    bool IsInFirstTypeSet(std::uint16_t type) const;
    bool IsInSecondTypeSet(std::uint16_t type) const;
    bool IsInThirdTypeSet(std::uint16_t type) const;
    bool IsNoDetectionType(std::uint16_t type) const;
    bool IsPlainEncoderType(std::uint16_t type) const;
    bool IsType202(std::uint16_t type) const;

    bool SupportsAdvancedRecordParams(std::uint16_t type) const;
    bool LacksAdvancedRecordParams(std::uint16_t type) const;
    bool SupportsChannelsPage(std::uint16_t type) const;
    bool SupportsATM(std::uint16_t type) const;
    bool SupportsResourceUsagePage(std::uint16_t type) const;
    bool SupportsHolidaySchedule(std::uint16_t type) const;
    bool IsIPCType(std::uint16_t type) const;
    // Video decoders (their alarm inputs link no PTZ, recording, e-mail or monitor).
    bool IsDecoderType(std::uint16_t type) const;
    bool SupportsFtp(std::uint16_t type) const;
    bool SupportsSecondFtp(std::uint16_t type) const;
    bool SupportsSnmp(std::uint16_t type) const;
    bool SupportsNetWorkMode(std::uint16_t type) const;
    bool SupportsNetBonding(std::uint16_t type) const;
    bool SupportsHDDQuota(std::uint16_t type) const;
    bool SupportsRaidSwitch(std::uint16_t type) const;
    bool SupportsSnapshotSwitch(std::uint16_t type) const;
    bool SupportsSnapshotConfig(std::uint16_t type) const;
    bool SupportsSnapshotSchedule(std::uint16_t type) const;
    bool SupportsAdvancedSnapshot(std::uint16_t type) const;
    bool IsNotType30Or31(std::uint16_t type) const;
    bool SupportsPictureToFtpLinkage(std::uint16_t type) const;
    bool SupportsPictureFiles(std::uint16_t type) const;
    bool SupportsRecordLabel(std::uint16_t type) const;
    bool SupportsCameraImageConfig(std::uint16_t type) const;
    bool SupportsAccessCamera(std::uint16_t type) const;
    // The camera has effect modes (a mode block with the mode's levels).
    bool SupportsVideoEffectMode(std::uint16_t type) const;
    bool IsTypeCode205(std::uint16_t type) const;
    bool SupportsOsdFontSize(std::uint16_t type) const;
    // Type 32 has no motion, tamper or video-loss settings.
    bool IsNotType32(std::uint16_t type) const;
    bool SupportsSmartDeviceCfg(std::uint16_t type) const;
    bool SupportsIntelligentAnalysis(std::uint16_t type) const;
    bool SupportsSynchronousIPC(std::uint16_t type) const;
    bool SupportsIPCPasswordCfg(std::uint16_t type) const;
    bool SupportsIPCNetCfg(std::uint16_t type) const;
    bool SupportsDigitalChannelView(std::uint16_t type) const;
    bool SupportsLogBackup(std::uint16_t type) const;
    bool NeedsRebootAfterFormat(std::uint16_t type) const;
    bool RebootsAfterConfigImport(std::uint16_t type) const;
    bool SupportsCardNumberSearch(std::uint16_t type) const;
    bool SupportsDecoderLogPage(std::uint16_t type) const;

    // Major version in bits 24-31, minor in bits 16-23 of the firmware version word.
    bool SupportsNetDiskType(std::uint32_t version, std::uint16_t type) const;
    int GetVersionClass(std::uint32_t version) const;
    bool HasSupportBit0(std::uint8_t supportByte) const;
    bool HasSupportBit1(std::uint8_t supportByte) const;
    bool HasSupportBit5(std::uint8_t supportByte) const;
    bool HasSupportBit7(std::uint8_t supportByte) const;

    bool SupportsLocalRights(std::uint16_t type, int right) const;
    bool SupportsRemoteRight(std::uint16_t type, int right) const;
    bool SupportsPerChannelRights(std::uint16_t type) const;
    bool ShowsLocalRightChannels(std::uint16_t type, int right) const;
    bool ShowsRemoteRightChannels(std::uint16_t type, int right) const;
    // Major log types 1 alarm, 2 exception, 3 operation, 4 information.
    bool SupportsLogMajorType(std::uint16_t type, int majorType) const;

    // Kept with the class; no screen asks them.
    bool IsIPCOrType120(std::uint16_t type) const;
    bool SupportsSecondFtpServer(std::uint16_t type) const;
    bool IsLaterGenerationType(std::uint16_t type) const;
    bool IsFtpCapableNVRType(std::uint16_t type) const;
    bool AcceptsAll() const;
    bool SupportsByVersionAndFlags(std::uint32_t version, std::uint16_t type,
                                   std::uint32_t flags) const;

private:
    friend class CSingleton<CDeviceTypeAbility>;
    CDeviceTypeAbility();
    CDeviceTypeAbility(const CDeviceTypeAbility&) = delete;
    CDeviceTypeAbility& operator=(const CDeviceTypeAbility&) = delete;

    std::set<std::uint16_t> m_firstTypeSet;
    std::set<std::uint16_t> m_secondTypeSet;
    std::set<std::uint16_t> m_thirdTypeSet;
    std::set<std::uint16_t> m_fourthTypeSet;
};

} // namespace Vantic
