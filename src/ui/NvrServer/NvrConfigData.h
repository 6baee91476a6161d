#pragma once

#include "ui/Public/Schedule/ScheduleTypes.h"

#include "module/InfoMgr/CapabilitySet/AlarmRecords.h"
#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"
#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/DiskRecords.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/InfoMgr/CapabilitySet/NetServiceRecords.h"
#include "module/InfoMgr/CapabilitySet/NetworkRecords.h"
#include "module/InfoMgr/CapabilitySet/NvrConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/UserRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vantic {

// The pages of the NVR configuration dialog, in the order of its page list.
enum NvrConfigPage
{
    NVR_PAGE_STATUS = 0,
    NVR_PAGE_GENERAL,
    NVR_PAGE_CHANNELS,
    NVR_PAGE_SCHEDULE,
    NVR_PAGE_NETWORK,
    NVR_PAGE_USER,
    NVR_PAGE_HDD,
    NVR_PAGE_EXCEPTION,
    NVR_PAGE_FILES,
    NVR_PAGE_LOG,
    NVR_PAGE_COUNT
};

// The result of the last write of each item (0 success). A slot keeps its value until its
// block is written again, so an item that failed stays in later reports until it succeeds.
struct tagNvrWriteResults
{
    int general = 0;
    int channels = 0;
    int network = 0;
    int ntp = 0;
    int ddns = 0;
    int user = 0;
    int exception = 0;
    int schedule = 0;
};

// The disk table and the IP-channel block as the pages and dialogs hand them on whole.
using NvrDiskTable = ConfigBlock<DiskTable::kBytes>;
using NvrIPChannels = ConfigBlock<IPParams::kBytes>;

// What the NVR configuration dialog holds of its NVR: the working copy and the copy the NVR
// held at the last read or successful write of every block. A plain value: reads and saves
// run on a copy off the GUI thread, whose result the dialog takes back.
struct tagNvrConfigData
{
    tagNvrConfigData();

    CBlockPair<CNvrConfigAccess::kDeviceBytes> deviceParams;
    CBlockPair<IPParams::kBytes> ipParams;
    CBlockPair<NetRecord::kBytes> net;
    CBlockPair<DdnsRecord::kBytes> ddns;
    CBlockPair<NtpRecord::kBytes> ntp;
    // DNS servers and the alarm host as the advanced-settings dialog edits them: taken from
    // the network block when it was read, and folded into it on every collect.
    ConfigBlock<NetAdvance::kBytes> netAdvance{};
    CBlockPair<UserTable::kBytes> users;
    NvrDiskTable disks{};
    bool disksRead = false;
    CBlockPair<ExceptionTable::kBytes> exceptions;
    std::vector<CBlockPair<CNvrConfigAccess::kScheduleBytes>> schedules; // channel 1-64

    // Why each page's own record could not be read, by page (0: it answered; kReadRefused
    // when the NVR named no reason). A page whose read failed holds nothing to save.
    static constexpr std::uint32_t kReadRefused = 0xFFFFFFFFu;
    std::array<std::uint32_t, NVR_PAGE_COUNT> pageReadErrors{};

    tagNvrWriteResults results;
    bool rebootNeeded = false; // a written setting takes effect after a reboot
    bool channelsWritten = false; // the last save wrote the IP channels and the NVR took them

    std::uint16_t TypeCode() const;
};

// A client camera as the IP-channel entries are matched against it.
struct tagNvrCamera
{
    int channelNo = -1;
    int channelType = 0;     // 2: a zero channel
    std::string address;     // the device's address or domain name
    std::uint16_t port = 0;
    std::string serial;      // the device's identifier
    int loginType = 0;       // 0 address, 1 domain, 2 IP server, 3 DDNS
};

// A client camera as the add-channels dialog turns it into an IP-channel entry.
struct tagNvrNewCamera
{
    int channelNo = 0;
    std::string deviceName;     // in the client's text codec
    std::string address;
    std::string userName;
    std::string password;       // goes into the block only; never logged
    std::uint16_t port = 0;
    std::string serial;
    std::string ipServerAddress;
    int loginType = 0;
    int streamType = 0;
    int protocol = 0;
    // Through a stream-media server: its key (-1 none), and whether it still exists.
    int smsLsh = -1;
    bool smsFound = false;
    std::string smsAddress;
    std::uint16_t smsPort = 0;
    int smsProtocol = 0;
};

// Who matches cameras to IP-channel entries; the rules differ a little.
enum class NvrCameraMatch
{
    Information, // the groups of the selected channel
    Link,        // the channels bound to the NVR on save
    AddFilter,   // the cameras the add dialog offers
};

// Which pages were read and answered, by page.
using NvrPagesRead = std::array<bool, NVR_PAGE_COUNT>;

// One failure of the value check: the message (translated), the page to show and the field.
enum class NvrField
{
    None,
    DeviceNumber,
    IPAddress,
    Port,
    Mask,
    Gateway,
};
struct tagNvrCheck
{
    NvrField field = NvrField::None;
    QString message;
    bool Passed() const { return field == NvrField::None; }
};

// The texts of the General and Network pages the check looks at, as typed.
struct tagNvrValueTexts
{
    bool generalRead = false;
    QString deviceNumber;
    bool networkRead = false;
    QString address;
    QString port;
    QString mask;
    QString gateway;
};

} // namespace Vantic
