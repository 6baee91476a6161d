/*
 * Reads a device's configuration records and capability documents into one tagDeviceConfigData,
 * which the dialog pages then work from. The opening read comes first, because the page reads use
 * its device type, channel record and capabilities to decide what to ask for. Most records go
 * through ReadPair, which reads into the working copy and lets the pair take the result. A page's
 * main failure is kept in pageReadErrors, while optional records fail without marking the page.
 * ReadPageAgain repeats the read of one page, and ReadsAgain tells which pages it can do that for.
 */
#include "ui/DeviceConfig/DeviceConfigReader.h"

#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

// Reads into the pair's working copy and passes the result to TakeRead, failures included. The
// result is returned as well, 0 for success, for callers that keep it.
template <std::size_t N>
int ReadPair(int userID, DeviceRecord record, int number, CBlockPair<N>& pair)
{
    const int result = CDeviceConfigAccess::Read(userID, record, number, pair.work);
    pair.TakeRead(result);
    return result;
}

// A read whose working copy alone matters (tables the pages only look at).
template <std::size_t N>
int ReadWork(int userID, DeviceRecord record, int number, ConfigBlock<N>& block)
{
    return CDeviceConfigAccess::Read(userID, record, number, block);
}

// Moves the blocks of an alarm answer into the ports' pairs, up to the shorter of the two lists.
// With 16 pairs and 4 blocks, only pairs 0 to 3 can change; a skipped pair keeps what it had.
template <std::size_t N>
void TakePorts(const AlarmPortBlocks& blocks, std::vector<CBlockPair<N>>& ports,
               std::vector<CBlockPair<HolidayBlock::kBytes>>& holidays)
{
    for (std::size_t i = 0; i < ports.size() && i < blocks.ports.size(); ++i) {
        // The size must be exactly N for the copy to fit the pair, and it is tested first, so the
        // leading word is read only from a block of the expected size. A leading word of 0 means
        // the slot is left out.
        if (blocks.ports[i].size() == N && ConfigRecord::U32(blocks.ports[i].data(), 0) != 0) {
            std::memcpy(ports[i].work.data(), blocks.ports[i].data(), N);
            ports[i].TakeRead(0);
        }
    }
    for (std::size_t i = 0; i < holidays.size() && i < blocks.holidays.size(); ++i) {
        if (blocks.holidays[i].size() == HolidayBlock::kBytes) {
            std::memcpy(holidays[i].work.data(), blocks.holidays[i].data(), HolidayBlock::kBytes);
            holidays[i].TakeRead(0);
        }
    }
}

// The device's answer to a command it does not know.
constexpr std::uint32_t kUnknownCommand = 23;

// Why a page's own record could not be read: the device library's error of the read that
// just failed.
std::uint32_t ReadError(int result)
{
    // The library keeps only the error of its latest call, so this must run straight after the
    // read, before another device call. If the library gives no code, kReadRefused stands in,
    // which keeps such a failure apart from a success.
    if (result == 0)
        return 0;
    const std::uint32_t error = CDeviceConfigAccess::LastError();
    return error != 0 ? error : tagDeviceConfigData::kReadRefused;
}

// The channel counts the IP-channel record gives (or, without it, none).
void TakeIPChannelCounts(tagDeviceConfigData& data)
{
    if (data.ipParamsRead) {
        data.firstDigitalChannel = int(U32(data.ipParams.W(), IPParams::kFirstDigital));
        // The count is capped at 64: a device giving 80 is taken as 64. Without the record,
        // numbering starts at 1 with no analog channels.
        data.analogChannelCount =
            std::min<int>(int(U32(data.ipParams.W(), IPParams::kAnalogCount)), 64);
    } else {
        data.firstDigitalChannel = 1;
        data.analogChannelCount = 0;
    }
}

} // namespace

// The capability flag is a negative one, so quota is supported when it is not set. If the document
// is absent or denies it, the device type still has the last word.
bool CDeviceConfigReader::HasDiskQuota(const tagDeviceConfigData& data)
{
    if (data.HasBasic() && !data.basic.software.NotSupportDiskQuota)
        return true;
    return data.Types().SupportsHDDQuota(data.TypeCode());
}

// Reads what the dialog needs before any page is shown. Only a failure of the device parameters
// ends it with a nonzero result; the users' error is kept for their page, and the other records
// are optional.
int CDeviceConfigReader::ReadOpening(int userID, tagDeviceConfigData& data)
{
    ReadUsers(userID, data);
    if (const int error = ReadPair(userID, DeviceRecord::DeviceParameters, 0, data.deviceParams)) {
        // The record's read gives -1 alone: the library keeps why.
        const int reason = error > 0 ? error : int(CDeviceConfigAccess::LastError());
        // A result of -1 with a library error of 7 returns 7. If the library has no code either,
        // the original nonzero result goes back, so the failure is never reported as 0.
        return reason > 0 ? reason : error;
    }
    // The older record is asked for only when the newer one failed, so at most one of the two
    // flags is set.
    data.ipParamsRead = ReadPair(userID, DeviceRecord::IPParametersV40, 0, data.ipParams) == 0;
    // A device without the newer record may still give the older one.
    data.ipParamsV31Read =
        !data.ipParamsRead
        && CDeviceConfigAccess::Read(userID, DeviceRecord::IPParametersV31, 0, data.ipParamsV31) == 0;

    // Channel numbers 1 to 64; a document that names another channel is not this one's.
    data.dynAbilities.clear();
    // Reset together with the map, because the loop below only ever raises it and an earlier
    // device's answer would otherwise stay.
    data.nicSelect = false;
    // Asks for each channel's abilities under numbers counted from 1, so index 0 asks for channel
    // 1. Error 23 ends the loop, while any other failure skips just that channel.
    for (int index = 0; index < IPParams::kChannels; ++index) {
        DynChannelAbility ability;
        int error = 0;
        if (!CCapabilityApp::GetDynChannelAbility(ability, index + 1, &error, userID)) {
            // A device without the document refuses it for every channel alike.
            if (error == 23)
                break;
            continue;
        }
        if (!ability.present || ability.channelNO != std::uint32_t(index + 1))
            continue;
        // One channel offering the choice is enough to set the flag for the device; ReadNetwork
        // then reads the PoE record.
        data.nicSelect = data.nicSelect || ability.chanNICConfig.NICSelect;
        data.dynAbilities[index + 1] = ability;
    }

    AlarmPortBlocks outputs;
    if (CDeviceConfigAccess::ReadAlarmOutputs(userID, outputs) == 0) {
        TakePorts(outputs, data.alarmOut, data.alarmOutHoliday);
        // The table is copied only when both sizes match, since the target is not resized here.
        if (outputs.ipTable.size() == data.ipAlarmOutTable.size())
            std::copy(outputs.ipTable.begin(), outputs.ipTable.end(), data.ipAlarmOutTable.begin());
    }

    int error = 0;
    // A failed capability read does not stop the opening. Later reads test HasBasic, HasSoftware
    // or HasHardware before relying on the document.
    CCapabilityApp::GetBasicCapability(data.basic, &error, userID);
    CCapabilityApp::GetAlarmAbility(data.alarmAbility, {1}, &error, userID);

    TakeIPChannelCounts(data);
    // Devices with bonded ports show each port's traffic on the Status page.
    if (data.Types().SupportsNetBonding(data.TypeCode())) {
        ReadWork(userID, DeviceRecord::Bonding, 0, data.bonding.work);
        ReadWork(userID, DeviceRecord::MultiNetwork, 0, data.multiNet.work);
    }
    return 0;
}

// The error is stored for the User page and not returned, so an account that may not read the
// users can still open the dialog.
void CDeviceConfigReader::ReadUsers(int userID, tagDeviceConfigData& data)
{
    data.pageReadErrors[DEVICE_PAGE_USER] =
        ReadError(ReadPair(userID, DeviceRecord::Users, 0, data.users));
}

// True means the scale was read and, where the type supports it, the IPC synchronisation too. For
// other types sync stays 0 and counts as no failure. The menu output has its own flag and does not
// affect the result.
bool CDeviceConfigReader::ReadGeneral(int userID, tagDeviceConfigData& data)
{
    const int scale = ReadPair(userID, DeviceRecord::Scale, 0, data.scale);
    int sync = 0;
    if (data.Types().SupportsSynchronousIPC(data.TypeCode()))
        sync = ReadPair(userID, DeviceRecord::SyncIPC, 0, data.syncIPC);
    if (data.HasSoftware() && data.basic.software.LocalVout.present
        && data.basic.software.LocalVout.mainVoutType.present) {
        data.menuOutputRead = ReadPair(userID, DeviceRecord::MenuOutputMode, 0, data.menuOutput) == 0;
    }
    return scale == 0 && sync == 0;
}

void CDeviceConfigReader::ReadChannels(int userID, tagDeviceConfigData& data)
{
    // The page is the IP-channel record's, read with the opening. One the device did not
    // give then is asked for again: without it the page holds nothing of the device's,
    // unless the device knows only the older record, whose cameras the page shows.
    std::uint32_t error = 0;
    if (!data.ipParamsRead) {
        const int result = ReadPair(userID, DeviceRecord::IPParametersV40, 0, data.ipParams);
        error = ReadError(result);
        if (result == 0) {
            // A late success replaces the fallback: the older record's flag is dropped and the
            // channel counts, set to their defaults at the opening, are taken from the new record.
            data.ipParamsRead = true;
            data.ipParamsV31Read = false;
            TakeIPChannelCounts(data);
        } else if (data.ipParamsV31Read && error == kUnknownCommand) {
            error = 0;
        }
    }
    data.pageReadErrors[DEVICE_PAGE_CHANNELS] = error;
    ReadWork(userID, DeviceRecord::IPCProtocolList, 0, data.ipcProtocols);
    if (data.Types().SupportsLogBackup(data.TypeCode()))
        data.customProtocolsRead =
            ReadPair(userID, DeviceRecord::CustomProtocols, 0, data.customProtocols) == 0;
}

// Reads the network record and the services around it. The capability document decides which
// optional records are asked for, and each service's result is kept apart in netResults, so one
// refusal does not spoil the page.
void CDeviceConfigReader::ReadNetwork(int userID, tagDeviceConfigData& data)
{
    int error = 0;
    CCapabilityApp::GetNetworkSetting(data.networkAbility, &error, userID);
    // The error is taken here although it is used only at the end, because the many reads in
    // between would replace the library's last error.
    const std::uint32_t netError = ReadError(ReadPair(userID, DeviceRecord::Network, 0, data.net));
    // PPPoE has no read of its own: its part is cut out of the network record, and only when that
    // record is valid.
    if (data.net.valid)
        std::memcpy(data.pppoe.W(), data.net.W() + NetRecord::kPPPoE, PPPoEPart::kBytes);

    const bool basic = data.HasBasic();
    const HardwareCapability& hardware = data.basic.hardware;
    const SoftwareCapability& software = data.basic.software;
    tagNetworkReadResults& results = data.netResults;
    // Without a capability document the record is asked for anyway and the device's answer
    // decides. The FTP, SNMP and UPnP reads further down work the other way round: they need the
    // document or the device type to name the feature.
    if (!basic || hardware.BondingSupport)
        ReadPair(userID, DeviceRecord::Bonding, 0, data.bonding);
    if (!basic || hardware.MultiNetworkCard)
        ReadPair(userID, DeviceRecord::MultiNetwork, 0, data.multiNet);
    if (!basic || software.DDNSSupport)
        results.ddns = ReadPair(userID, DeviceRecord::DDNS, 0, data.ddns);
    if (!basic || software.NtpSupport)
        results.ntp = ReadPair(userID, DeviceRecord::NTP, 0, data.ntp);
    if (!basic || software.EmailSupport)
        results.email = ReadPair(userID, DeviceRecord::Email, 0, data.email);
    if (!basic || software.RtspSupport)
        results.rtsp = ReadPair(userID, DeviceRecord::Rtsp, 0, data.rtsp);
    if (!basic || hardware.WiFiSupport) {
        results.wifi = ReadPair(userID, DeviceRecord::Wifi, 0, data.wifi);
        results.wifiWorkMode = ReadPair(userID, DeviceRecord::WifiWorkMode, 0, data.wifiWorkMode);
    }
    const std::uint16_t type = data.TypeCode();
    if ((data.HasSoftware() && software.UploadFTP) || data.Types().SupportsFtp(type))
        results.ftp = ReadPair(userID, DeviceRecord::Ftp, 0, data.ftp);
    if (data.Types().SupportsSecondFtp(type))
        results.secondFtp = ReadPair(userID, DeviceRecord::SecondFtp, 0, data.secondFtp);
    if (data.Types().SupportsSnmp(type) || (data.HasSoftware() && software.SNMPSupport))
        results.snmp = ReadPair(userID, DeviceRecord::Snmp, 0, data.snmp);
    if (data.HasSoftware() && software.UPNPSupport) {
        // The flag records that UPnP was asked for; whether the answers came is in the two results
        // below.
        data.upnpRead = true;
        results.upnp = ReadPair(userID, DeviceRecord::UPnP, 0, data.upnp);
        results.upnpNat = ReadPair(userID, DeviceRecord::UPnPNatState, 0, data.upnpNat);
    }
    // Read directly and not through ReadPair, so that a device that does not know the command,
    // error 23, leaves the pair's state alone. Other failures are passed on to it.
    results.dst = CDeviceConfigAccess::Read(userID, DeviceRecord::DST, 0, data.dst.work);
    data.dstRead = results.dst != 23;
    if (data.dstRead)
        data.dst.TakeRead(results.dst);
    if (data.nicSelect)
        ReadPair(userID, DeviceRecord::PoENetwork, 0, data.poe);
    UnfoldNetAdvance(data.net, data.netAdvance.W());
    // Both blocks are derived from the network record, so they take their validity from it: 0 when
    // it was read, -1 when it was not.
    data.pppoe.TakeRead(data.net.valid ? 0 : -1);
    data.netAdvance.TakeRead(data.net.valid ? 0 : -1);
    data.wps.Accept();
    // A two-port device shows its ports from the bonding or multi-address record: the page
    // holds something of the device's when one of them came.
    const bool portsRead =
        IsMultiInterfaceDevice(data) && (data.bonding.valid || data.multiNet.valid);
    data.pageReadErrors[DEVICE_PAGE_NETWORK] = portsRead ? 0 : netError;
}

// Reads the alarm inputs and, where the alarm ability is present, the auxiliary alarms. The
// outputs are not read here, as they came with the opening.
void CDeviceConfigReader::ReadAlarm(int userID, tagDeviceConfigData& data)
{
    AlarmPortBlocks inputs;
    const int result = CDeviceConfigAccess::ReadAlarmInputs(userID, inputs);
    // A device without inputs of its own may not know the command: its outputs still show.
    const std::uint32_t inputError = ReadError(result);
    data.pageReadErrors[DEVICE_PAGE_ALARM] = inputError == 23 ? 0 : inputError;
    if (result == 0) {
        TakePorts(inputs, data.alarmIn, data.alarmInHoliday);
        if (inputs.ipTable.size() == data.ipAlarmInTable.size())
            std::copy(inputs.ipTable.begin(), inputs.ipTable.end(), data.ipAlarmInTable.begin());
    }
    if (data.alarmAbility.present)
        ReadPair(userID, DeviceRecord::AuxAlarm, 0, data.auxAlarm);
}

void CDeviceConfigReader::ReadHDD(int userID, tagDeviceConfigData& data)
{
    int error = 0;
    CCapabilityApp::GetRAIDParam(data.raidAbility, &error, userID);
    data.raidAbilityError = error;
    ReadPair(userID, DeviceRecord::NetDisks, 0, data.netDisks);
    // Only the disk list decides the page's error. ReadError wraps the read directly, so the
    // network disks read before it and the state read after it cannot supply the wrong code.
    data.pageReadErrors[DEVICE_PAGE_HDD] =
        ReadError(ReadPair(userID, DeviceRecord::Disks, 0, data.disks));
    if (data.HasSoftware() && data.basic.software.HDgroupConfig)
        ReadPair(userID, DeviceRecord::DiskGroups, 0, data.diskGroups);
    ReadWork(userID, DeviceRecord::WorkState, 0, data.workState);
    if (data.HasSoftware() && data.basic.software.DrawFrameRecord)
        ReadPair(userID, DeviceRecord::DrawFrame, 0, data.drawFrame);
    if (data.HasHardware()
        && (data.basic.hardware.eSATANum >= 1 || data.basic.hardware.miniSASNum >= 1))
        ReadPair(userID, DeviceRecord::PortUsage, 0, data.portUsage);
    if (data.Types().SupportsRaidSwitch(data.TypeCode()))
        data.raidSwitchRead = ReadWork(userID, DeviceRecord::RaidSwitch, 0, data.raidSwitch) == 0;
    if (HasDiskQuota(data)) {
        // The count is held to 64 because quotas has one slot for each channel from 1 to 64, at
        // channel - 1.
        const int analog = std::min(U8(data.deviceParams.W(), DeviceParams::kAnalogCount),
                                    std::uint8_t(64));
        for (int channel = 1; channel <= analog; ++channel)
            ReadPair(userID, DeviceRecord::DiskQuota, channel, data.quotas[channel - 1]);
        if (data.ipParamsRead) {
            for (int index = 0; index < IPParams::kChannels; ++index) {
                // IP channels share the quota slots with the analog ones by channel number: number
                // 33 goes to slot 32. An index with no source device is passed over.
                const int channel = data.DigitalChannelNumber(index);
                // Channels beyond the 64 quota slots have none.
                if (data.SourceDevice(index) == 0 || channel < 1 || channel > 64)
                    continue;
                ReadPair(userID, DeviceRecord::DiskQuota, channel, data.quotas[channel - 1]);
            }
        }
    }
}

void CDeviceConfigReader::ReadException(int userID, tagDeviceConfigData& data)
{
    data.pageReadErrors[DEVICE_PAGE_EXCEPTION] =
        ReadError(ReadPair(userID, DeviceRecord::Exceptions, 0, data.exceptions));
}

void CDeviceConfigReader::ReadOther(int userID, tagDeviceConfigData& data)
{
    data.pageReadErrors[DEVICE_PAGE_OTHER] =
        ReadError(ReadPair(userID, DeviceRecord::RS232, 0, data.rs232));
}

// Both records are read even if the first fails, and each error is taken before the next read. The
// zero channel's own error wins; the sequence's error is reported only when the channel came
// through.
void CDeviceConfigReader::ReadZeroChannel(int userID, tagDeviceConfigData& data)
{
    const std::uint32_t channel =
        ReadError(ReadPair(userID, DeviceRecord::ZeroChannel, 0, data.zeroChannel));
    const std::uint32_t sequence =
        ReadError(ReadPair(userID, DeviceRecord::ZeroSequence, 0, data.zeroSequence));
    data.pageReadErrors[DEVICE_PAGE_ZERO_CHANNEL] = channel != 0 ? channel : sequence;
}

void CDeviceConfigReader::ReadATM(int userID, tagDeviceConfigData& data)
{
    data.pageReadErrors[DEVICE_PAGE_ATM] =
        ReadError(ReadPair(userID, DeviceRecord::AtmFrameFormat, 0, data.atm));
    // The protocol list is an aid for the type box, so its failure does not mark the page; the
    // frame format's error has already been kept above.
    ReadWork(userID, DeviceRecord::AtmProtocols, 0, data.atmProtocols);
}

void CDeviceConfigReader::ReadHolidays(int userID, tagDeviceConfigData& data)
{
    const int result = ReadPair(userID, DeviceRecord::HolidayTable, 0, data.holidays);
    data.holidaysRead = result == 0;
    data.pageReadErrors[DEVICE_PAGE_HOLIDAY] = ReadError(result);
}

void CDeviceConfigReader::ReadUsage(int userID, tagDeviceConfigData& data)
{
    ReadWork(userID, DeviceRecord::ResourceUsage, 0, data.usage);
}

// Refreshes the IP-channel record without harming the pair's state: TakeRead is called only on
// success, so a failed refresh does not mark an earlier good read as failed. It leaves
// ipParamsRead alone.
bool CDeviceConfigReader::RereadIPChannels(int userID, tagDeviceConfigData& data)
{
    const int result = CDeviceConfigAccess::Read(userID, DeviceRecord::IPParametersV40, 0,
                                                 data.ipParams.work);
    if (result != 0)
        return false;
    data.ipParams.TakeRead(0);
    return true;
}

// Refreshes the disks together with the working state, and leaves the page's stored error as it
// was.
void CDeviceConfigReader::RereadDisks(int userID, tagDeviceConfigData& data)
{
    ReadPair(userID, DeviceRecord::Disks, 0, data.disks);
    ReadWork(userID, DeviceRecord::WorkState, 0, data.workState);
}

// Repeats one page's read. The results of the calls are not passed on; what went wrong is found in
// the data, such as pageReadErrors.
void CDeviceConfigReader::ReadPageAgain(DeviceConfigPage page, int userID, tagDeviceConfigData& data)
{
    switch (page) {
    case DEVICE_PAGE_GENERAL: {
        // The device's parameters came with the opening: they are read again too.
        DeviceParamsBlock parameters{};
        // The read goes into a local block first, so a failure leaves the parameters from the
        // opening complete, both the working and the read copy.
        if (CDeviceConfigAccess::Read(userID, DeviceRecord::DeviceParameters, 0, parameters) == 0) {
            data.deviceParams.work = parameters;
            data.deviceParams.read = parameters;
            data.deviceParams.valid = true;
        }
        ReadGeneral(userID, data);
        break;
    }
    case DEVICE_PAGE_CHANNELS:
        // ReadChannels asks for the IP-channel record only if it was never obtained, so a record
        // already held has to be refreshed here first.
        RereadIPChannels(userID, data);
        ReadChannels(userID, data);
        break;
    case DEVICE_PAGE_NETWORK:
        ReadNetwork(userID, data);
        break;
    case DEVICE_PAGE_ALARM:
        ReadAlarm(userID, data);
        break;
    case DEVICE_PAGE_USER:
        ReadUsers(userID, data);
        break;
    case DEVICE_PAGE_HDD:
        ReadHDD(userID, data);
        break;
    case DEVICE_PAGE_EXCEPTION:
        ReadException(userID, data);
        break;
    case DEVICE_PAGE_OTHER:
        ReadOther(userID, data);
        break;
    case DEVICE_PAGE_ZERO_CHANNEL:
        ReadZeroChannel(userID, data);
        break;
    case DEVICE_PAGE_ATM:
        ReadATM(userID, data);
        break;
    default:
        break;
    }
}

// This list must match the cases of ReadPageAgain. A page named here but not there would count as
// read again while its old values stayed; the Holiday page, for one, is in neither.
bool CDeviceConfigReader::ReadsAgain(DeviceConfigPage page)
{
    switch (page) {
    case DEVICE_PAGE_GENERAL:
    case DEVICE_PAGE_CHANNELS:
    case DEVICE_PAGE_NETWORK:
    case DEVICE_PAGE_ALARM:
    case DEVICE_PAGE_USER:
    case DEVICE_PAGE_HDD:
    case DEVICE_PAGE_EXCEPTION:
    case DEVICE_PAGE_OTHER:
    case DEVICE_PAGE_ZERO_CHANNEL:
    case DEVICE_PAGE_ATM:
        return true;
    default:
        return false;
    }
}

} // namespace Vantic
