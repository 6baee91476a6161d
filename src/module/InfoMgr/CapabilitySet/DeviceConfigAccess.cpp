#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <devlink/Devlink.h>

#include <cstring>
#include <memory>

namespace Vantic {

namespace {

// Runs a wrapper on a private copy of the caller's bytes (a failed read must leave them
// alone) and takes the copy back when it succeeded.
template <std::size_t N, class Call>
int OnCopy(std::uint8_t* data, std::size_t sizeBytes, bool takeBack, Call call)
{
    if (data == nullptr || sizeBytes != N)
        return -1;
    auto pBlock = std::make_unique<ConfigBlock<N>>();
    std::memcpy(pBlock->data(), data, N);
    const int result = call(*pBlock);
    if (result == 0 && takeBack)
        std::memcpy(data, pBlock->data(), N);
    return result;
}

template <std::size_t N, class Call>
int ReadCopy(std::uint8_t* data, std::size_t sizeBytes, Call call)
{
    return OnCopy<N>(data, sizeBytes, true, call);
}

template <std::size_t N, class Call>
int WriteCopy(const std::uint8_t* data, std::size_t sizeBytes, Call call)
{
    return OnCopy<N>(const_cast<std::uint8_t*>(data), sizeBytes, false, call);
}

template <class Settings>
void ToPortBlocks(const Settings& settings, AlarmPortBlocks& out)
{
    out.ports.clear();
    out.holidays.clear();
    for (const auto& port : settings.ports)
        out.ports.emplace_back(port.begin(), port.end());
    for (const auto& holiday : settings.holidays)
        out.holidays.emplace_back(holiday.begin(), holiday.end());
    out.ipTable.assign(settings.ipTable.begin(), settings.ipTable.end());
}

} // namespace

std::size_t DeviceRecordBytes(DeviceRecord record)
{
    switch (record) {
    case DeviceRecord::DeviceParameters: return 180;
    case DeviceRecord::IPParametersV40: return 50792;
    case DeviceRecord::IPParametersV31: return 10660;
    case DeviceRecord::Users: return 25348;
    case DeviceRecord::Scale: return 20;
    case DeviceRecord::SyncIPC: return 12;
    case DeviceRecord::MenuOutputMode: return 68;
    case DeviceRecord::IPCProtocolList: return 1016;
    case DeviceRecord::CustomProtocols: return 16 * 812;
    case DeviceRecord::Network: return 1956;
    case DeviceRecord::Bonding: return 1000;
    case DeviceRecord::MultiNetwork: return 3848;
    case DeviceRecord::DDNS: return 1900;
    case DeviceRecord::NTP: return 80;
    case DeviceRecord::Email: return 564;
    case DeviceRecord::Rtsp: return 60;
    case DeviceRecord::Wifi: return 296;
    case DeviceRecord::WifiWorkMode: return 8;
    case DeviceRecord::WPS: return 36;
    case DeviceRecord::WPSPinCode: return 44;
    case DeviceRecord::Ftp: return 108;
    case DeviceRecord::SecondFtp: return 108;
    case DeviceRecord::Snmp: return 320;
    case DeviceRecord::UPnP: return 360;
    case DeviceRecord::UPnPNatState: return 3992;
    case DeviceRecord::DST: return 68;
    case DeviceRecord::PoENetwork: return 272;
    case DeviceRecord::AuxAlarm: return 15332;
    case DeviceRecord::NetDisks: return 5508;
    case DeviceRecord::Disks: return 4760;
    case DeviceRecord::DiskGroups: return 1224;
    case DeviceRecord::DrawFrame: return 68;
    case DeviceRecord::PortUsage: return 148;
    case DeviceRecord::RaidSwitch: return 40;
    case DeviceRecord::RaidAdapterInfo: return 48;
    case DeviceRecord::DiskQuota: return 160;
    case DeviceRecord::WorkState: return sizeof(DLK_WORKSTATE_V30);
    case DeviceRecord::Exceptions: return 3204;
    case DeviceRecord::RS232: return 492;
    case DeviceRecord::ZeroChannel: return 48;
    case DeviceRecord::ZeroSequence: return 288;
    case DeviceRecord::AtmFrameFormat: return 2084;
    case DeviceRecord::AtmProtocols: return 36920;
    case DeviceRecord::ResourceUsage: return 52;
    case DeviceRecord::HolidayTable: return 2340;
    case DeviceRecord::ChannelNic: return 132;
    case DeviceRecord::IPCNetwork: return 276;
    case DeviceRecord::IPCPassword: return 68;
    case DeviceRecord::AlarmInput: return 1020;
    case DeviceRecord::AlarmInputHoliday: return 276;
    case DeviceRecord::AlarmOutput: return 280;
    case DeviceRecord::AlarmOutputHoliday: return 276;
    }
    return 0;
}

int CDeviceConfigAccess::Read(int userID, DeviceRecord record, int number, std::uint8_t* data,
                              std::size_t sizeBytes)
{
    using Api = CRemoteCfgApi;
    if (userID < 0)
        return -1;
#define VANTIC_READ(kind, bytes, call) \
    case DeviceRecord::kind:           \
        return ReadCopy<bytes>(data, sizeBytes, [&](ConfigBlock<bytes>& b) { return call; });
    switch (record) {
    VANTIC_READ(DeviceParameters, 180, Api::GetDeviceV40Parameters(userID, b))
    VANTIC_READ(IPParametersV40, 50792, Api::GetIPParametersV40(userID, b))
    VANTIC_READ(IPParametersV31, 10660, Api::GetIPParametersV31(userID, b))
    VANTIC_READ(Users, 25348, Api::GetUserConfig(userID, b))
    VANTIC_READ(Scale, 20, Api::GetScaleConfig(userID, b))
    VANTIC_READ(SyncIPC, 12, Api::GetSyncIPCConfig(userID, b))
    VANTIC_READ(MenuOutputMode, 68, Api::GetMenuOutputMode(userID, b))
    VANTIC_READ(IPCProtocolList, 1016, Api::GetIPCProtoList(userID, b))
    VANTIC_READ(Network, 1956, Api::GetNetConfig(userID, b))
    VANTIC_READ(Bonding, 1000, Api::GetNetBondingConfig(userID, b))
    VANTIC_READ(MultiNetwork, 3848, Api::GetMultiNetCardConfig(userID, b))
    VANTIC_READ(DDNS, 1900, Api::GetDDNSConfig(userID, b))
    VANTIC_READ(NTP, 80, Api::GetNTPConfig(userID, b))
    VANTIC_READ(Email, 564, Api::GetEmailConfig(userID, b))
    VANTIC_READ(Wifi, 296, Api::GetWifiConfig(userID, b))
    VANTIC_READ(WifiWorkMode, 8, Api::GetWifiWorkMode(userID, b))
    VANTIC_READ(WPS, 36, Api::GetWPSConfig(userID, b))
    VANTIC_READ(WPSPinCode, 44, Api::GetWifiPinCode(userID, b))
    VANTIC_READ(Ftp, 108, Api::GetFtpConfig(userID, b))
    VANTIC_READ(SecondFtp, 108, Api::GetSecondFtpConfig(userID, b))
    VANTIC_READ(Snmp, 320, Api::GetSnmpConfig(userID, b))
    VANTIC_READ(UPnP, 360, Api::GetUPnPConfig(userID, b))
    VANTIC_READ(UPnPNatState, 3992, Api::GetUPnPNatState(userID, b))
    VANTIC_READ(DST, 68, Api::GetDSTConfig(userID, b))
    VANTIC_READ(PoENetwork, 272, Api::GetPoENetConfig(userID, b))
    VANTIC_READ(AuxAlarm, 15332, Api::GetAuxAlarmConfig(userID, b))
    VANTIC_READ(NetDisks, 5508, Api::GetNFSConfig(userID, b))
    VANTIC_READ(Disks, 4760, Api::GetHDDConfig(userID, b))
    VANTIC_READ(DiskGroups, 1224, Api::GetHDDGroupConfig(userID, b))
    VANTIC_READ(DrawFrame, 68, Api::GetDrawFrameConfig(userID, b))
    VANTIC_READ(PortUsage, 148, Api::GetESataMiniSasUsage(userID, b))
    VANTIC_READ(RaidSwitch, 40, Api::GetRaidSwitch(userID, b))
    VANTIC_READ(RaidAdapterInfo, 48, Api::GetRaidAdapterInfo(userID, b))
    VANTIC_READ(DiskQuota, 160, Api::GetChannelQuota(userID, number, b))
    VANTIC_READ(ChannelNic, 132, Api::GetChannelNicConfig(userID, number, b))
    VANTIC_READ(Exceptions, 3204, Api::GetExceptionConfig(userID, b))
    VANTIC_READ(RS232, 492, Api::GetRS232Config(userID, b))
    VANTIC_READ(ZeroChannel, 48, Api::GetZeroChanConfig(userID, b))
    VANTIC_READ(ZeroSequence, 288, Api::GetZeroChanSequence(userID, b))
    VANTIC_READ(AtmFrameFormat, 2084, Api::GetAtmFrameFormat(userID, b))
    VANTIC_READ(AtmProtocols, 36920, Api::GetAtmProtocolList(userID, b))
    VANTIC_READ(ResourceUsage, 52, Api::GetResourceUsage(userID, b))
    VANTIC_READ(HolidayTable, 2340, Api::GetHolidayTable(userID, b))
#undef VANTIC_READ
    case DeviceRecord::CustomProtocols:
        return ReadCopy<16 * 812>(data, sizeBytes, [&](ConfigBlock<16 * 812>& b) {
            CRemoteCfgApi::LogBackupConfig config;
            const int result = Api::GetLogBackupConfig(userID, config);
            if (result != 0)
                return result;
            for (std::size_t entry = 0; entry < config.entries.size(); ++entry)
                std::memcpy(b.data() + entry * 812, config.entries[entry].data(), 812);
            return 0;
        });
    case DeviceRecord::Rtsp:
        return ReadCopy<sizeof(DLK_RTSPCFG)>(data, sizeBytes, [&](auto& b) {
            DLK_RTSPCFG rtsp{};
            const int result = Api::GetRtspConfig(userID, rtsp);
            if (result == 0)
                std::memcpy(b.data(), &rtsp, sizeof rtsp);
            return result;
        });
    case DeviceRecord::WorkState:
        return ReadCopy<sizeof(DLK_WORKSTATE_V30)>(data, sizeBytes, [&](auto& b) {
            auto pState = std::make_unique<DLK_WORKSTATE_V30>();
            const int result = Api::GetWorkState(userID, *pState);
            if (result == 0)
                std::memcpy(b.data(), pState.get(), sizeof(DLK_WORKSTATE_V30));
            return result;
        });
    default:
        return -1;
    }
}

int CDeviceConfigAccess::Write(int userID, DeviceRecord record, int number,
                               const std::uint8_t* data, std::size_t sizeBytes)
{
    using Api = CRemoteCfgApi;
    // Each write refuses a negative login itself, once the gate has noted it (a survey).
#define VANTIC_WRITE(kind, bytes, call) \
    case DeviceRecord::kind:            \
        return WriteCopy<bytes>(data, sizeBytes, [&](ConfigBlock<bytes>& b) { return call; });
    switch (record) {
    VANTIC_WRITE(DeviceParameters, 180, Api::SetDeviceV40Parameters(userID, b))
    VANTIC_WRITE(IPParametersV40, 50792, Api::SetIPParametersV40(userID, b))
    VANTIC_WRITE(Users, 25348, Api::SetUserConfig(userID, b))
    VANTIC_WRITE(Scale, 20, Api::SetScaleConfig(userID, b))
    VANTIC_WRITE(SyncIPC, 12, Api::SetSyncIPCConfig(userID, b))
    VANTIC_WRITE(MenuOutputMode, 68, Api::SetMenuOutputMode(userID, b))
    VANTIC_WRITE(Network, 1956, Api::SetNetConfig(userID, b))
    VANTIC_WRITE(Bonding, 1000, Api::SetNetBondingConfig(userID, b))
    VANTIC_WRITE(MultiNetwork, 3848, Api::SetMultiNetCardConfig(userID, b))
    VANTIC_WRITE(DDNS, 1900, Api::SetDDNSConfig(userID, b))
    VANTIC_WRITE(NTP, 80, Api::SetNTPConfig(userID, b))
    VANTIC_WRITE(Email, 564, Api::SetEmailConfig(userID, b))
    VANTIC_WRITE(Wifi, 296, Api::SetWifiConfig(userID, b))
    VANTIC_WRITE(WifiWorkMode, 8, Api::SetWifiWorkMode(userID, b))
    VANTIC_WRITE(WPS, 36, Api::SetWPSConfig(userID, b))
    VANTIC_WRITE(Ftp, 108, Api::SetFtpConfig(userID, b))
    VANTIC_WRITE(SecondFtp, 108, Api::SetSecondFtpConfig(userID, b))
    VANTIC_WRITE(Snmp, 320, Api::SetSnmpConfig(userID, b))
    VANTIC_WRITE(UPnP, 360, Api::SetUPnPConfig(userID, b))
    VANTIC_WRITE(DST, 68, Api::SetDSTConfig(userID, b))
    VANTIC_WRITE(PoENetwork, 272, Api::SetPoENetConfig(userID, b))
    VANTIC_WRITE(AuxAlarm, 15332, Api::SetAuxAlarmConfig(userID, b))
    VANTIC_WRITE(NetDisks, 5508, Api::SetNFSConfig(userID, b))
    VANTIC_WRITE(Disks, 4760, Api::SetHDDConfig(userID, b))
    VANTIC_WRITE(DiskGroups, 1224, Api::SetHDDGroupConfig(userID, b))
    VANTIC_WRITE(DrawFrame, 68, Api::SetDrawFrameConfig(userID, b))
    VANTIC_WRITE(PortUsage, 148, Api::SetESataMiniSasUsage(userID, b))
    VANTIC_WRITE(RaidSwitch, 40, Api::SetRaidSwitch(userID, b))
    VANTIC_WRITE(DiskQuota, 160, Api::SetChannelQuota(userID, number, b))
    VANTIC_WRITE(Exceptions, 3204, Api::SetExceptionConfig(userID, b))
    VANTIC_WRITE(RS232, 492, Api::SetRS232Config(userID, b))
    VANTIC_WRITE(ZeroChannel, 48, Api::SetZeroChanConfig(userID, b))
    VANTIC_WRITE(ZeroSequence, 288, Api::SetZeroChanSequence(userID, b))
    VANTIC_WRITE(AtmFrameFormat, 2084, Api::SetAtmFrameFormat(userID, b))
    VANTIC_WRITE(ChannelNic, 132, Api::SetChannelNicConfig(userID, number, b))
    VANTIC_WRITE(IPCNetwork, 276, Api::SetIPCNetConfig(userID, number, b))
    VANTIC_WRITE(IPCPassword, 68, Api::SetIPCPassword(userID, number, b))
    VANTIC_WRITE(AlarmInput, 1020, Api::SetAlarmInputSettings(userID, b, number))
    VANTIC_WRITE(AlarmInputHoliday, 276, Api::SetAlarmInHolidayHandle(userID, b, number))
    VANTIC_WRITE(AlarmOutput, 280, Api::SetAlarmOutputSettings(userID, b, number))
    VANTIC_WRITE(AlarmOutputHoliday, 276, Api::SetAlarmOutHolidayHandle(userID, b, number))
#undef VANTIC_WRITE
    case DeviceRecord::CustomProtocols:
        return WriteCopy<16 * 812>(data, sizeBytes, [&](ConfigBlock<16 * 812>& b) {
            CRemoteCfgApi::LogBackupConfig config;
            for (std::size_t entry = 0; entry < config.entries.size(); ++entry) {
                std::memcpy(config.entries[entry].data(), b.data() + entry * 812, 812);
                config.read[entry] = true;
            }
            return Api::SetLogBackupConfig(userID, config);
        });
    case DeviceRecord::Rtsp:
        return WriteCopy<sizeof(DLK_RTSPCFG)>(data, sizeBytes, [&](auto& b) {
            DLK_RTSPCFG rtsp{};
            std::memcpy(&rtsp, b.data(), sizeof rtsp);
            return Api::SetRtspConfig(userID, rtsp);
        });
    case DeviceRecord::HolidayTable:
        return WriteCopy<2340>(data, sizeBytes, [&](ConfigBlock<2340>& b) {
            CDeviceWrite write("set:1241:0");
            if (!write.MayGo() || userID < 0)
                return -1;
            return write.Answer(DLK_SetDVRConfig(userID, 1241, kDeviceChannel, b.data(),
                                                 std::uint32_t(b.size()))
                                != 0)
                       ? 0
                       : -1;
        });
    default:
        return -1;
    }
}

int CDeviceConfigAccess::ReadAlarmInputs(int userID, AlarmPortBlocks& out)
{
    auto pSettings = std::make_unique<AlarmInputSettings>();
    const int result = CRemoteCfgApi::GetAlarmInputSettings(userID, *pSettings);
    if (result == 0)
        ToPortBlocks(*pSettings, out);
    return result;
}

int CDeviceConfigAccess::ReadAlarmOutputs(int userID, AlarmPortBlocks& out)
{
    auto pSettings = std::make_unique<AlarmOutputSettings>();
    const int result = CRemoteCfgApi::GetAlarmOutputSettings(userID, *pSettings);
    if (result == 0)
        ToPortBlocks(*pSettings, out);
    return result;
}

bool CDeviceConfigAccess::HasHolidayEnabled(int userID)
{
    return userID >= 0 && CRemoteCfgApi::HasHolidayEnabled(userID);
}

bool CDeviceConfigAccess::ProbeNetDisks(int userID)
{
    std::vector<std::uint8_t> probe(5508, 0);
    std::uint32_t returned = 0;
    return userID >= 0
           && DLK_GetDVRConfig(userID, 1038, 0, probe.data(), std::uint32_t(probe.size()),
                               &returned)
                  != 0;
}

int CDeviceConfigAccess::DeleteInvalidDisks(int userID, const ConfigBlock<40>& record)
{
    return CRemoteCfgApi::DeleteInvalidDisks(userID, record);
}

int CDeviceConfigAccess::SendWPSConnect(int userID, const ConfigBlock<80>& record)
{
    return CRemoteCfgApi::SetWPSConnectCfg(userID, record);
}

int CDeviceConfigAccess::Reboot(int userID)
{
    return CRemoteCfgApi::RebootDVR(userID);
}

int CDeviceConfigAccess::RestoreFactorySettings(int userID)
{
    return CRemoteCfgApi::RestoreConfig(userID);
}

std::uint32_t CDeviceConfigAccess::LastError()
{
    return DLK_GetLastError();
}

} // namespace Vantic
