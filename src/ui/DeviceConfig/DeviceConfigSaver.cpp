#include "ui/DeviceConfig/DeviceConfigSaver.h"

#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/RemoteConfigDialogs/NetworkFields.h"


#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/DeviceWriteGate.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace Vantic {

using namespace ConfigRecord;

namespace {

void Log(tagSaveReport& report, int code, const char* text)
{
    report.logs.push_back(tagOperationLogEntry{code, text});
}

// Sends one record; a refusal leaves its reason in the report (the first one counts), and a
// write the device did not answer is kUnanswered.
template <std::size_t N>
int Send(int userID, DeviceRecord record, int number, const ConfigBlock<N>& block,
         tagSaveReport& report)
{
    ++report.writes;
    const int result = ConfigPages::KeptResult(CDeviceConfigAccess::Write(userID, record, number,
                                                                          block));
    if (result == tagSaveResults::kUnanswered) {
        report.unanswered = true;
        return result;
    }
    if (result != 0 && report.failureError == 0) {
        const std::uint32_t error = CDeviceConfigAccess::LastError();
        report.failureError = error != 0 ? error : tagDeviceConfigData::kReadRefused;
    }
    return result;
}

// Writes one record when it changed; its result goes to the field. True when it was
// written and accepted.
template <std::size_t N>
bool WriteChanged(int userID, DeviceRecord record, int number, CBlockPair<N>& pair,
                  int& result, tagSaveReport& report)
{
    if (!pair.Changed())
        return false;
    result = Send(userID, record, number, pair.work, report);
    if (result != 0)
        return false;
    pair.Accept();
    return true;
}

// A family of records written entry by entry: every changed entry is written, a refusal
// marks the family and the loop goes on; only a family written without refusal takes its
// working copies. numbers gives the entries to consider.
template <std::size_t N, class Written>
bool WriteFamily(int userID, DeviceRecord record, std::vector<CBlockPair<N>>& pairs,
                 const std::vector<int>& numbers, int& result, tagSaveReport& report,
                 Written onWritten)
{
    result = 0;
    bool differed = false;
    for (int number : numbers) {
        CBlockPair<N>& pair = pairs[std::size_t(number)];
        if (!pair.Changed())
            continue;
        differed = true;
        const int written = Send(userID, record, number, pair.work, report);
        if (written != 0)
            tagSaveResults::Add(result, written == tagSaveResults::kUnanswered ? written : -1);
        else
            onWritten(number);
    }
    if (!differed || result != 0)
        return false;
    for (int number : numbers)
        pairs[std::size_t(number)].Accept();
    return true;
}

std::vector<int> AllNumbers(int count)
{
    std::vector<int> numbers(std::size_t(count), 0);
    for (int i = 0; i < count; ++i)
        numbers[std::size_t(i)] = i;
    return numbers;
}

bool SameText(const std::uint8_t* a, const std::uint8_t* b, std::size_t offset, std::size_t width)
{
    return Text(a, offset, width) == Text(b, offset, width);
}

bool SameAddress(const std::uint8_t* a, const std::uint8_t* b, std::size_t address)
{
    return IPv4(a, address) == IPv4(b, address);
}

bool SamePPPoE(const std::uint8_t* a, const std::uint8_t* b, std::size_t part)
{
    return U32(a, part + PPPoEPart::kEnable) == U32(b, part + PPPoEPart::kEnable)
           && SameText(a, b, part + PPPoEPart::kUser, 32)
           && SameText(a, b, part + PPPoEPart::kPassword, 16);
}

bool SameMulticast(const std::uint8_t* a, std::size_t aOffset, const std::uint8_t* b,
                   std::size_t bOffset)
{
    return IPv4(a, aOffset) == IPv4(b, bOffset) && IPv6(a, aOffset) == IPv6(b, bOffset);
}

// The network records a save wrote.
struct tagNetworkWrites
{
    bool net = false;
    bool bonding = false;
    bool multi = false;
    bool Any() const { return net || bonding || multi; }
};

// Whether the written network records take effect only after a reboot, compared with the
// copies last read (before they are updated). Only a record that was written counts: one
// the device never gave has no last-read copy to compare with.
bool NetworkNeedsReboot(tagDeviceConfigData& data, bool multi, const tagNetworkWrites& written)
{
    bool reboot = false;
    const std::uint16_t type = data.TypeCode();
    const std::uint8_t* w = data.net.W();
    const std::uint8_t* r = data.net.R();
    if (type == 200 || type == 201 || type == 202 || type == 2301) {
        reboot = written.net;
    } else {
        if (written.net) {
            if (!data.Types().SupportsAdvancedRecordParams(type)) {
                reboot = U32(w, NetRecord::kNicType) != U32(r, NetRecord::kNicType)
                         || U16(w, NetRecord::kHttpPort) != U16(r, NetRecord::kHttpPort)
                         || !SameAddress(w, r, NetRecord::kAddress)
                         || !SameAddress(w, r, NetRecord::kMask)
                         || !SameAddress(w, r, NetRecord::kGateway)
                         || !SameMulticast(w, NetRecord::kMulticast, r, NetRecord::kMulticast)
                         || !SameText(w, r, NetRecord::kText, NetRecord::kTextBytes);
            }
            reboot = reboot || PortOrPPPoEChanged(w, r);
        }
        if (written.multi)
            reboot = reboot || !SamePPPoE(data.multiNet.W(), data.multiNet.R(), MultiNetRecord::kPPPoE);
    }
    if (multi) {
        if ((written.bonding || written.multi) && data.workMode != data.rememberedWorkMode)
            reboot = true;
        data.rememberedWorkMode = data.workMode;
    }
    if (data.HasSoftware() && data.basic.software.NeedReboot.NetMultiCastIPChange) {
        reboot = reboot
                 || (written.net && !SameMulticast(w, NetRecord::kMulticast, r, NetRecord::kMulticast))
                 || (written.multi && data.net.valid
                     && !SameMulticast(data.multiNet.W(), MultiNetRecord::kMulticast, r,
                                       NetRecord::kMulticast));
    }
    return reboot;
}

} // namespace

tagSaveReport CDeviceConfigSaver::Save(int userID, tagDeviceConfigData& data,
                                       const tagSavePlan& plan)
{
    tagSaveReport report;
    using Saver = void (*)(int, tagDeviceConfigData&, tagSaveReport&);
    const std::pair<DeviceConfigPage, Saver> savers[] = {
        {DEVICE_PAGE_GENERAL, &SaveGeneral},     {DEVICE_PAGE_CHANNELS, &SaveChannels},
        {DEVICE_PAGE_NETWORK, &SaveNetwork},     {DEVICE_PAGE_ALARM, &SaveAlarm},
        {DEVICE_PAGE_USER, &SaveUsers},          {DEVICE_PAGE_HDD, &SaveHDD},
        {DEVICE_PAGE_EXCEPTION, &SaveException}, {DEVICE_PAGE_HOLIDAY, &SaveHoliday},
        {DEVICE_PAGE_OTHER, &SaveOther},         {DEVICE_PAGE_ZERO_CHANNEL, &SaveZeroChannel},
        {DEVICE_PAGE_ATM, &SaveATM},
    };
    for (const auto& [page, saver] : savers) {
        if (!plan.visited[std::size_t(page)])
            continue;
        if (page == DEVICE_PAGE_HDD && !plan.deviceKnown)
            continue;
        CDeviceWriteGate::MarkSection(page);
        saver(userID, data, report);
    }
    return report;
}

void CDeviceConfigSaver::SaveGeneral(int userID, tagDeviceConfigData& data,
                                     tagSaveReport& report)
{
    tagSaveResults& results = report.results;
    if (WriteChanged(userID, DeviceRecord::DeviceParameters, 0, data.deviceParams, results.general,
                     report))
        Log(report, 1200, QT_TRANSLATE_NOOP("QObject", "General Param Configuration"));
    if (WriteChanged(userID, DeviceRecord::Scale, 0, data.scale, results.scale, report))
        Log(report, 1201, QT_TRANSLATE_NOOP("QObject", "Scale Param Configuration"));
    if (data.Types().SupportsSynchronousIPC(data.TypeCode())
        && WriteChanged(userID, DeviceRecord::SyncIPC, 0, data.syncIPC, results.sync, report))
        Log(report, 1200, QT_TRANSLATE_NOOP("QObject", "Synchronous Param Configuration"));
    if (data.menuOutputRead
        && WriteChanged(userID, DeviceRecord::MenuOutputMode, 0, data.menuOutput,
                        results.menuOutput, report)) {
        Log(report, 1200, QT_TRANSLATE_NOOP("QObject", "Menu Output Mode Param Configuration"));
        if (data.HasSoftware() && data.basic.software.NeedReboot.LocalMainVoutTypeChange)
            report.rebootNeeded = true;
    }
}

namespace {

// How the Channels page's writes are noted: under the page (a save of every page), or by
// part (the page's own save, whose end names them).
enum class ChannelNotes { AsPage, ByPart };

void SaveChannelRecords(int userID, tagDeviceConfigData& data, tagSaveReport& report,
                        ChannelNotes notes)
{
    const auto part = [notes](ChannelSavePart which) {
        if (notes == ChannelNotes::ByPart)
            CDeviceWriteGate::MarkSection(int(which));
    };
    tagSaveResults& results = report.results;
    const std::uint16_t type = data.TypeCode();
    part(ChannelSavePart::Channels);
    // Network-card choices: each sent once, kept only while the device refuses it.
    if (data.nicSelect) {
        for (auto it = data.nicQueue.begin(); it != data.nicQueue.end();) {
            if (Send(userID, DeviceRecord::ChannelNic, it->first, it->second, report) == 0)
                it = data.nicQueue.erase(it);
            else
                ++it;
        }
    }
    // The cameras' own passwords and addresses go to the camera behind each IP channel,
    // by its channel number; a record the camera took is not sent again.
    auto sendQueue = [&](auto& queue, DeviceRecord record, int& result, bool& failed) {
        result = 0;
        bool sent = false;
        for (auto it = queue.begin(); it != queue.end();) {
            const int written =
                Send(userID, record, data.DigitalChannelNumber(it->first), it->second, report);
            if (written == 0) {
                sent = true;
                std::fill(it->second.begin(), it->second.end(), 0);
                it = queue.erase(it);
            } else {
                tagSaveResults::Add(result,
                                    written == tagSaveResults::kUnanswered ? written : -1);
                ++it;
            }
        }
        // Refused: the camera did not take it; one not answered may still take effect.
        failed = result != 0 && result != tagSaveResults::kUnanswered;
        if (!failed && sent)
            Log(report, 1202, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"));
    };
    part(ChannelSavePart::Passwords);
    if (data.Types().SupportsIPCPasswordCfg(type) && !data.ipcPasswordQueue.empty())
        sendQueue(data.ipcPasswordQueue, DeviceRecord::IPCPassword, results.ipcPassword,
                  report.ipcPasswordFailed);
    part(ChannelSavePart::Addresses);
    if (data.Types().SupportsIPCNetCfg(type) && !data.ipcNetQueue.empty())
        sendQueue(data.ipcNetQueue, DeviceRecord::IPCNetwork, results.ipcNet, report.ipcNetFailed);
    part(ChannelSavePart::Channels);

    if (data.ipParams.Changed()) {
        // Switching analog channels makes the device restart to apply them.
        const bool analogChanged =
            std::memcmp(data.ipParams.W() + IPParams::kAnalogEnable,
                        data.ipParams.R() + IPParams::kAnalogEnable, 32)
            != 0;
        if (WriteChanged(userID, DeviceRecord::IPParametersV40, 0, data.ipParams, results.channels,
                         report)) {
            if (analogChanged)
                report.rebooting = true;
            Log(report, 1202, QT_TRANSLATE_NOOP("QObject", "Channel Param Configuration"));
        } else if (results.channels != tagSaveResults::kUnanswered) {
            report.ipChannelsFailed = true;
        }
    }
    if (data.Types().SupportsLogBackup(type))
        WriteChanged(userID, DeviceRecord::CustomProtocols, 0, data.customProtocols,
                     results.customProtocols, report);
}

} // namespace

void CDeviceConfigSaver::SaveChannels(int userID, tagDeviceConfigData& data,
                                      tagSaveReport& report)
{
    SaveChannelRecords(userID, data, report, ChannelNotes::AsPage);
}

void CDeviceConfigSaver::SaveChannelsAndReread(int userID, tagDeviceConfigData& data,
                                               tagSaveReport& report)
{
    SaveChannelRecords(userID, data, report, ChannelNotes::ByPart);
    // Nothing more is read once the save was given up: its end reads the page again.
    if (!report.ipChannelsFailed && CDeviceWriteGate::MayWrite())
        CDeviceConfigReader::RereadIPChannels(userID, data);
}

void CDeviceConfigSaver::SaveNetwork(int userID, tagDeviceConfigData& data,
                                     tagSaveReport& report)
{
    tagSaveResults& results = report.results;
    const std::uint16_t type = data.TypeCode();
    const bool advanced = data.Types().SupportsAdvancedRecordParams(type);
    const SoftwareCapability& software = data.basic.software;

    if (data.nicSelect)
        WriteChanged(userID, DeviceRecord::PoENetwork, 0, data.poe, results.poe, report);

    const bool multi = IsMultiInterfaceDevice(data);
    if (data.net.Changed() || multi) {
        bool failed = false;
        tagNetworkWrites written;
        auto write = [&](DeviceRecord record, auto& pair, bool& wrote) {
            if (!pair.Changed())
                return;
            const int result = Send(userID, record, 0, pair.work, report);
            if (result != 0) {
                failed = true;
                tagSaveResults::Add(results.network, result);
            } else {
                wrote = true;
            }
        };
        if (data.workMode != 2)
            write(DeviceRecord::Network, data.net, written.net);
        if (multi) {
            write(DeviceRecord::Bonding, data.bonding, written.bonding);
            if (data.workMode == 2)
                write(DeviceRecord::MultiNetwork, data.multiNet, written.multi);
        }
        if (!failed) {
            if (NetworkNeedsReboot(data, multi, written))
                report.rebootNeeded = true;
            data.net.Accept();
            data.bonding.Accept();
            data.multiNet.Accept();
            data.pppoe.Accept();
            data.netAdvance.Accept();
            if (written.Any())
                Log(report, 1204, QT_TRANSLATE_NOOP("QObject", "Net Param Configuration"));
        }
    }
    if (WriteChanged(userID, DeviceRecord::NTP, 0, data.ntp, results.ntp, report))
        Log(report, 1205, QT_TRANSLATE_NOOP("QObject", "NTP Param Configuration"));
    if (WriteChanged(userID, DeviceRecord::Email, 0, data.email, results.email, report))
        Log(report, 1206, QT_TRANSLATE_NOOP("QObject", "Email Param Configuration"));
    const bool ftp = (data.HasSoftware() && software.UploadFTP) || data.Types().SupportsFtp(type);
    if (ftp) {
        WriteChanged(userID, DeviceRecord::Ftp, 0, data.ftp, results.ftp, report);
        if (data.Types().SupportsSecondFtp(type))
            WriteChanged(userID, DeviceRecord::SecondFtp, 0, data.secondFtp, results.secondFtp,
                         report);
    }
    if ((data.HasSoftware() && software.SNMPSupport) || data.Types().SupportsSnmp(type)) {
        if (WriteChanged(userID, DeviceRecord::Snmp, 0, data.snmp, results.snmp, report)
            && data.Types().HasSupportBit0(U8(data.deviceParams.W(), DeviceParams::kSupport2)))
            report.rebootNeeded = true;
    }
    if (data.upnpRead)
        WriteChanged(userID, DeviceRecord::UPnP, 0, data.upnp, results.upnp, report);
    if (WriteChanged(userID, DeviceRecord::DDNS, 0, data.ddns, results.ddns, report)) {
        Log(report, 1207, QT_TRANSLATE_NOOP("QObject", "DDNS Param Configuration"));
        if (!advanced)
            report.rebootNeeded = true;
    }
    WriteChanged(userID, DeviceRecord::WPS, 0, data.wps, results.wps, report);
    // A connection request goes once, while WPS is on.
    if (data.wpsConnectPending && U8(data.wps.W(), 4) == 1) {
        ++report.writes;
        const bool sent = CDeviceConfigAccess::SendWPSConnect(userID, data.wpsConnect) == 0;
        if (sent)
            data.wpsConnectPending = false;
    }
    int wifiMode = 0;
    if (WriteChanged(userID, DeviceRecord::Wifi, 0, data.wifi, results.wifi, report)) {
        Log(report, 1208, QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"));
        report.rebootNeeded = true;
    }
    if (WriteChanged(userID, DeviceRecord::WifiWorkMode, 0, data.wifiWorkMode, wifiMode, report)) {
        Log(report, 1208, QT_TRANSLATE_NOOP("QObject", "WIFI Param Configuration"));
        report.rebootNeeded = true;
    }
    if (wifiMode != 0)
        results.wifi = wifiMode;
    if ((!data.HasBasic() || software.RtspSupport)
        && WriteChanged(userID, DeviceRecord::Rtsp, 0, data.rtsp, results.rtsp, report)) {
        Log(report, 1204, QT_TRANSLATE_NOOP("QObject", "RTSP Param Configuration"));
        if (!advanced)
            report.rebootNeeded = true;
    }
    if (data.dstRead)
        WriteChanged(userID, DeviceRecord::DST, 0, data.dst, results.dst, report);
}

void CDeviceConfigSaver::SaveAlarm(int userID, tagDeviceConfigData& data, tagSaveReport& report)
{
    tagSaveResults& results = report.results;
    const bool holidays = data.Types().SupportsHolidaySchedule(data.TypeCode());
    const auto ignore = [](int) {};
    if (WriteFamily(userID, DeviceRecord::AlarmOutput, data.alarmOut, AllNumbers(96),
                    results.alarmOut, report, ignore))
        Log(report, 1210, QT_TRANSLATE_NOOP("QObject", "Alarm Out Param Configuration"));
    if (holidays
        && WriteFamily(userID, DeviceRecord::AlarmOutputHoliday, data.alarmOutHoliday,
                       AllNumbers(96), results.alarmOutHoliday, report, ignore))
        Log(report, 1210, QT_TRANSLATE_NOOP("QObject", "Alarm Out Holiday Param Configuration"));

    // The client's own input takes a new name only once the device has taken it.
    bool contactChanged = false;
    for (const auto& pair : data.alarmIn) {
        if (pair.Changed()
            && U8(pair.W(), AlarmInBlock::kContact) != U8(pair.R(), AlarmInBlock::kContact))
            contactChanged = true;
    }
    const auto renamed = [&](int input) {
        const auto& pair = data.alarmIn[std::size_t(input)];
        const std::string name = Text(pair.W(), AlarmInBlock::kName, 32);
        if (U32(pair.W(), 0) != 0 && name != Text(pair.R(), AlarmInBlock::kName, 32))
            report.renamedInputs.emplace_back(input, name);
    };
    if (WriteFamily(userID, DeviceRecord::AlarmInput, data.alarmIn, AllNumbers(160),
                    results.alarmIn, report, renamed)) {
        if (contactChanged)
            report.rebootNeeded = true;
        Log(report, 1209, QT_TRANSLATE_NOOP("QObject", "Alarm In Param Configuration"));
    }
    if (holidays
        && WriteFamily(userID, DeviceRecord::AlarmInputHoliday, data.alarmInHoliday,
                       AllNumbers(160), results.alarmInHoliday, report, ignore))
        Log(report, 1209, QT_TRANSLATE_NOOP("QObject", "Alarm In Holiday Param Configuration"));
    if (data.alarmAbility.present)
        WriteChanged(userID, DeviceRecord::AuxAlarm, 0, data.auxAlarm, results.auxAlarm, report);
}

void CDeviceConfigSaver::SaveUsers(int userID, tagDeviceConfigData& data, tagSaveReport& report)
{
    if (WriteChanged(userID, DeviceRecord::Users, 0, data.users, report.results.users, report))
        Log(report, 1211, QT_TRANSLATE_NOOP("QObject", "User Param Configuration"));
}

void CDeviceConfigSaver::SaveHDD(int userID, tagDeviceConfigData& data, tagSaveReport& report)
{
    tagSaveResults& results = report.results;
    const std::uint16_t type = data.TypeCode();
    if (WriteChanged(userID, DeviceRecord::Disks, 0, data.disks, results.hdd, report))
        Log(report, 1212, QT_TRANSLATE_NOOP("QObject", "HDD Param Configuration"));
    if (WriteChanged(userID, DeviceRecord::NetDisks, 0, data.netDisks, results.nfs, report)) {
        if (!data.Types().SupportsAdvancedRecordParams(type))
            report.rebootNeeded = true;
        Log(report, 1212, QT_TRANSLATE_NOOP("QObject", "NFS Param Configuration"));
    }
    if (data.HasSoftware() && data.basic.software.HDgroupConfig
        && WriteChanged(userID, DeviceRecord::DiskGroups, 0, data.diskGroups, results.hddGroup,
                        report))
        Log(report, 1212, QT_TRANSLATE_NOOP("QObject", "HDD Group Param Configuration"));
    if (CDeviceConfigReader::HasDiskQuota(data)) {
        // Quotas by channel number: the analog channels, then the IP channels in use, within
        // the 64 quotaSlots.
        std::vector<int> quotaSlots;
        const int analog = std::min<int>(U8(data.deviceParams.W(), DeviceParams::kAnalogCount), 64);
        for (int channel = 1; channel <= analog; ++channel)
            quotaSlots.push_back(channel - 1);
        if (data.ipParamsRead) {
            for (int index = 0; index < IPParams::kChannels; ++index) {
                const int channel = data.DigitalChannelNumber(index);
                if (data.SourceDevice(index) != 0 && channel >= 1 && channel <= 64
                    && std::find(quotaSlots.begin(), quotaSlots.end(), channel - 1) == quotaSlots.end())
                    quotaSlots.push_back(channel - 1);
            }
        }
        int failed = 0;
        bool differed = false;
        for (int slot : quotaSlots) {
            auto& pair = data.quotas[std::size_t(slot)];
            if (!pair.Changed())
                continue;
            differed = true;
            const int written = Send(userID, DeviceRecord::DiskQuota, slot + 1, pair.work, report);
            if (written != 0)
                tagSaveResults::Add(failed, written == tagSaveResults::kUnanswered ? written : -1);
        }
        results.quota = failed;
        if (differed && failed == 0) {
            for (int slot : quotaSlots)
                data.quotas[std::size_t(slot)].Accept();
            Log(report, 1212, QT_TRANSLATE_NOOP("QObject", "HDD Quota Configuration"));
        }
    }
    if (data.HasSoftware() && data.basic.software.DrawFrameRecord)
        WriteChanged(userID, DeviceRecord::DrawFrame, 0, data.drawFrame, results.drawFrame, report);
    if (data.HasHardware() && (data.basic.hardware.eSATANum >= 1 || data.basic.hardware.miniSASNum >= 1)
        && WriteChanged(userID, DeviceRecord::PortUsage, 0, data.portUsage, results.portUsage,
                        report))
        report.rebooting = true;
    const int mode = U8(data.deviceParams.W(), DeviceParams::kStorageMode);
    if (data.storageModeApplies && data.deviceParams.valid && mode != data.lastStorageMode) {
        results.storageMode =
            Send(userID, DeviceRecord::DeviceParameters, 0, data.deviceParams.work, report);
        if (results.storageMode == 0) {
            data.deviceParams.Accept();
            data.lastStorageMode = mode;
            report.rebootNeeded = true;
        }
    }
}

void CDeviceConfigSaver::SaveException(int userID, tagDeviceConfigData& data,
                                       tagSaveReport& report)
{
    if (WriteChanged(userID, DeviceRecord::Exceptions, 0, data.exceptions,
                     report.results.exceptions, report))
        Log(report, 1213, QT_TRANSLATE_NOOP("QObject", "Exception Param Configuration"));
}

void CDeviceConfigSaver::SaveHoliday(int userID, tagDeviceConfigData& data,
                                     tagSaveReport& report)
{
    if (WriteChanged(userID, DeviceRecord::HolidayTable, 0, data.holidays, report.results.holiday,
                     report))
        Log(report, 1217, QT_TRANSLATE_NOOP("QObject", "Holiday Param Configuration"));
}

void CDeviceConfigSaver::SaveOther(int userID, tagDeviceConfigData& data, tagSaveReport& report)
{
    const std::uint8_t* w = data.rs232.W();
    const std::uint8_t* r = data.rs232.R();
    const bool modeChanged =
        U32(w, RS232Record::Port(0) + RS232Record::kMode) != U32(r, RS232Record::Port(0) + RS232Record::kMode)
        || U32(w, RS232Record::Port(1) + RS232Record::kMode)
               != U32(r, RS232Record::Port(1) + RS232Record::kMode);
    if (WriteChanged(userID, DeviceRecord::RS232, 0, data.rs232, report.results.rs232, report)) {
        if (modeChanged)
            report.rebootNeeded = true;
        Log(report, 1215, QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"));
    }
}

void CDeviceConfigSaver::SaveZeroChannel(int userID, tagDeviceConfigData& data,
                                         tagSaveReport& report)
{
    int channel = 0;
    int sequence = 0;
    if (WriteChanged(userID, DeviceRecord::ZeroChannel, 0, data.zeroChannel, channel, report))
        Log(report, 1214, QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"));
    if (WriteChanged(userID, DeviceRecord::ZeroSequence, 0, data.zeroSequence, sequence, report))
        Log(report, 1214, QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"));
    const auto family = [](int written) {
        return written == tagSaveResults::kUnanswered || written == 0 ? written : -1;
    };
    tagSaveResults::Add(report.results.zero, family(channel));
    tagSaveResults::Add(report.results.zero, family(sequence));
}

void CDeviceConfigSaver::SaveATM(int userID, tagDeviceConfigData& data, tagSaveReport& report)
{
    if (WriteChanged(userID, DeviceRecord::AtmFrameFormat, 0, data.atm, report.results.atm, report))
        report.rebootNeeded = true;
}

bool CDeviceConfigSaver::AnyChanged(const tagDeviceConfigData& data, const tagSavePlan&)
{
    const std::uint16_t type = data.TypeCode();
    const SoftwareCapability& software = data.basic.software;
    const HardwareCapability& hardware = data.basic.hardware;
    bool changed = data.deviceParams.Changed() || data.scale.Changed() || data.ipParams.Changed()
                   || data.net.Changed() || data.ntp.Changed() || data.email.Changed()
                   || data.ddns.Changed() || data.wifi.Changed() || data.wifiWorkMode.Changed()
                   || data.users.Changed() || data.disks.Changed() || data.netDisks.Changed()
                   || data.exceptions.Changed() || data.rs232.Changed() || data.dst.Changed()
                   || data.zeroChannel.Changed() || data.zeroSequence.Changed()
                   || data.syncIPC.Changed() || data.atm.Changed();
    if ((data.Types().SupportsFtp(type) || software.UploadFTP) && data.ftp.Changed())
        changed = true;
    if (data.Types().SupportsSecondFtp(type) && data.secondFtp.Changed())
        changed = true;
    if ((software.SNMPSupport || data.Types().SupportsSnmp(type)) && data.snmp.Changed())
        changed = true;
    if (software.UPNPSupport && data.upnp.Changed())
        changed = true;
    if (data.Types().SupportsLogBackup(type) && data.customProtocols.Changed())
        changed = true;
    if (software.DrawFrameRecord && data.drawFrame.Changed())
        changed = true;
    if (software.HDgroupConfig && data.diskGroups.Changed())
        changed = true;
    if (software.RtspSupport && data.rtsp.Changed())
        changed = true;
    if (software.LocalVout.mainVoutType.present && data.menuOutputRead && data.menuOutput.Changed())
        changed = true;
    if (data.nicSelect && data.poe.Changed())
        changed = true;
    if ((hardware.eSATANum >= 1 || hardware.miniSASNum >= 1) && data.portUsage.Changed())
        changed = true;
    for (const auto& pair : data.alarmIn)
        changed = changed || pair.Changed();
    for (const auto& pair : data.alarmOut)
        changed = changed || pair.Changed();
    if (data.Types().SupportsHolidaySchedule(type)) {
        for (const auto& pair : data.alarmInHoliday)
            changed = changed || pair.Changed();
        for (const auto& pair : data.alarmOutHoliday)
            changed = changed || pair.Changed();
    }
    return changed;
}

} // namespace Vantic
