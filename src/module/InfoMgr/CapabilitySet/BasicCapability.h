#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// Field tables: (element and member name, member type). The parsers look the
// elements up in table order.
#define VANTIC_HARDWARE_CAPABILITY_FIELDS(X) \
    X(HardwareVersion, std::uint32_t)        \
    X(AlarmInPortNum, std::uint32_t)         \
    X(AlarmOutPortNum, std::uint32_t)        \
    X(RS232Num, std::uint32_t)               \
    X(RS485Num, std::uint32_t)               \
    X(NetworkPortNum, std::uint32_t)         \
    X(USBNum, std::uint32_t)                 \
    X(FlashSize, std::uint32_t)              \
    X(RamSize, std::uint32_t)                \
    X(USBVersion, std::int32_t)              \
    X(SDNum, std::uint32_t)                  \
    X(HardDiskNum, std::uint32_t)            \
    X(SATANum, std::uint32_t)                \
    X(eSATANum, std::uint32_t)               \
    X(miniSASNum, std::uint32_t)             \
    X(VideoInNum, std::uint32_t)             \
    X(AudioInNum, std::uint32_t)             \
    X(VideoOutNum, std::uint32_t)            \
    X(AudioOutNum, std::uint32_t)            \
    X(AudioTalkNum, std::uint32_t)           \
    X(SDSupport, bool)                       \
    X(WiFiSupport, bool)                     \
    X(POESupport, bool)                      \
    X(IRSupport, bool)                       \
    X(VideoOutSupport, bool)                 \
    X(ResetSupport, bool)                    \
    X(AnalogChannelNum, std::uint32_t)       \
    X(IPChannelNum, std::uint32_t)           \
    X(MultiNetworkCard, bool)                \
    X(NetworkCardNumber, std::uint32_t)      \
    X(BondingSupport, bool)                  \
    X(VGANumber, std::uint32_t)              \
    X(HDMINumber, std::uint32_t)             \
    X(CVBSNumber, std::uint32_t)             \
    X(AuxoutNumber, std::uint32_t)           \
    X(RAIDType, std::int32_t)

#define VANTIC_NEED_REBOOT_FIELDS(X)         \
    X(ImportConfigurationFileReboot, bool)   \
    X(EsataUseageChange, bool)               \
    X(AlarmInTypeChange, bool)               \
    X(AnalogChanEnableChange, bool)          \
    X(RestoreConfig, bool)                   \
    X(RS232workModeChange, bool)             \
    X(NetPortChange, bool)                   \
    X(RtspPortChange, bool)                  \
    X(DhcpEnableChange, bool)                \
    X(HttpPortChange, bool)                  \
    X(PPPoEChange, bool)                     \
    X(NetMultiCastIPChange, bool)            \
    X(HardDiskParamChange, bool)             \
    X(RecordTimeChange, bool)                \
    X(VideoEncodeTypeChange, bool)           \
    X(AudioEncodeTypeChange, bool)           \
    X(StandardTypeChange, bool)              \
    X(DehazeEnableChange, bool)              \
    X(LineCodingEnableChange, bool)          \
    X(LocalOutputEnableChange, bool)         \
    X(LocalMainVoutTypeChange, bool)

// "IPCPlug" is looked up right after "UploadFTP": a document that lists
// "NotSupportDiskQuota" or "LocalVout" before it loses those two.
#define VANTIC_SOFTWARE_CAPABILITY_FIELDS(X)          \
    X(NewHdNo, bool)                                  \
    X(MaxNetworkHDNum, std::uint32_t)                 \
    X(NasSupport, bool)                               \
    X(NasNumber, std::uint32_t)                       \
    X(ShowStringNumber, std::uint32_t)                \
    X(MotionDetectAlarmSupport, bool)                 \
    X(VILostAlarmSupport, bool)                       \
    X(HideAlarmSupport, bool)                         \
    X(ShelterSupport, bool)                           \
    X(RtspSupport, bool)                              \
    X(RtpoverRtspSupport, bool)                       \
    X(RtspoverHttpSupport, bool)                      \
    X(NtpSupport, bool)                               \
    X(EptzSupport, bool)                              \
    X(PtzSupport, bool)                               \
    X(DDNSSupport, bool)                              \
    X(DDNSHostType, std::vector<std::int32_t>)        \
    X(SNMPSupport, bool)                              \
    X(SNMPVersion, std::vector<std::int32_t>)         \
    X(UPNPSupport, bool)                              \
    X(iSCSISupport, bool)                             \
    X(iSCSINum, std::uint32_t)                        \
    X(Ipv6Support, bool)                              \
    X(VCASupport, bool)                               \
    X(MultipleStreamSupport, bool)                    \
    X(SubStreamSupport, bool)                         \
    X(EmailSupport, bool)                             \
    X(DSCVVersion, std::vector<std::int32_t>)         \
    X(ZeroChanNumber, std::uint32_t)                  \
    X(BackupSupport, bool)                            \
    X(FindFileByEventSupport, bool)                   \
    X(SmartSearchSupport, bool)                       \
    X(ATMSupport, bool)                               \
    X(FileLockSupport, bool)                          \
    X(BitrateLimitSupport, bool)                      \
    X(MaxLoginNum, std::uint32_t)                     \
    X(MaxPreviewNum, std::uint32_t)                   \
    X(MaxPlayBackNum, std::uint32_t)                  \
    X(MaxChanLinkNum, std::uint32_t)                  \
    X(ShutDownSupport, bool)                          \
    X(FrameFreezeSupport, bool)                       \
    X(HDgroupConfig, bool)                            \
    X(RS232Config, bool)                              \
    X(PPPoEConfig, bool)                              \
    X(RedundancyRecord, bool)                         \
    X(VideoOutScaleConfig, bool)                      \
    X(GuestUser, bool)                                \
    X(UploadFTP, bool)                                \
    X(IPCPlug, bool)                                  \
    X(NotSupportDiskQuota, bool)                      \
    X(LocalVout, LocalVoutAbility)                    \
    X(DrawFrameRecord, bool)                          \
    X(DelInvalidDisk, bool)                           \
    X(NeedReboot, NeedRebootAbility)

#define VANTIC_DECLARE_FIELD(name, type) type name{};

// The kinds of the device's main local video output ("mainVoutType" opt words).
struct LocalVoutAbility
{
    bool present = false;
    AbilityOpt mainVoutType;

    explicit LocalVoutAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Changes after which the device reboots.
struct NeedRebootAbility
{
    bool present = false;
    VANTIC_NEED_REBOOT_FIELDS(VANTIC_DECLARE_FIELD)

    explicit NeedRebootAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct HardwareCapability
{
    bool present = false;
    VANTIC_HARDWARE_CAPABILITY_FIELDS(VANTIC_DECLARE_FIELD)

    explicit HardwareCapability(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct SoftwareCapability
{
    bool present = false;
    VANTIC_SOFTWARE_CAPABILITY_FIELDS(VANTIC_DECLARE_FIELD)

    explicit SoftwareCapability(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The device-wide summary: ports, disks, channels and outputs; feature switches,
// limits and protocol versions.
struct BasicCapability
{
    bool present = false;
    HardwareCapability hardware;
    SoftwareCapability software;

    explicit BasicCapability(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
