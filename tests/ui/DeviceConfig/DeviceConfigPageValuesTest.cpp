// The remote configuration's page mapping without widgets or devices, for the Channels,
// User, HDD, Status, ATM and Holiday pages: what they show of the records and the bytes
// the edited values make.
#include "ui/DeviceConfig/DeviceConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// One simulated configuration for a test: the data and the page logic working on it. Members are
// initialised in the order they are declared, so pData must stay first: logic and d both bind to
// *pData, and either of them declared above it would dereference a pointer that does not exist
// yet.
struct tagDevice
{
    std::unique_ptr<tagDeviceConfigData> pData =
        std::make_unique<tagDeviceConfigData>(*CSingleton<CDeviceTypeAbility>::GetInstance());
    CDeviceConfigLogic logic{*pData};
    tagDeviceConfigData& d = *pData;

    // Every test starts with this type code in the working copy only; it reaches the read copy
    // when a test calls deviceParams.TakeRead.
    tagDevice() { SetU16(d.deviceParams.W(), DeviceParams::kTypeCode, 60); }
};

// ---- Channels ----

// An IP channel taking its video from a device entry (1-based), with that entry's camera.
void AddDirectChannel(tagDeviceConfigData& d, int index, int device, bool online,
                      std::uint8_t protocol = 0)
{
    // W() gives the bytes of the working copy. A test that wants the channel to count as the
    // device's own answer calls TakeRead after this.
    std::uint8_t* ip = d.ipParams.W();
    SetU8(ip, IPParams::Source(index) + IPParams::kSourceKind, StreamSource::kDirect);
    SetU8(ip, IPParams::Source(index) + IPParams::kSourceDevice, std::uint8_t(device));
    SetU8(ip, IPParams::Source(index) + IPParams::kSourceOnline, online ? 1 : 0);
    // The source stores the device number from 1, so that 0 can stand for no device, while the
    // entries count from 0: device 2 is stored as 2 and described by Device(1). A device of 0 must
    // not be passed, as it would ask for Device(-1).
    const std::size_t entry = IPParams::Device(device - 1);
    SetU8(ip, entry + IPDevice::kEnabled, 1);
    SetU8(ip, entry + IPDevice::kProtocol, protocol);
    SetText(ip, entry + IPDevice::kIPv4, IPDevice::kIPv4Bytes, "10.0.0.9");
    SetU16(ip, entry + IPDevice::kPort, 8000);
    SetText(ip, entry + IPDevice::kPassword, IPDevice::kPasswordBytes, "old-pass");
}

// The number of switches comes from the device parameters and their state from the IP record, so
// both records have to be filled before the logic is asked.
TEST(DeviceConfigPageValues, AnalogSwitchesStayWithinTheDevicesCameras)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    SetU8(d.deviceParams.W(), DeviceParams::kAnalogCount, 4);
    SetU8(d.ipParams.W(), IPParams::kAnalogEnable + 1, 1);
    // TakeRead comes after the bytes are set and before the edits, so the read copy holds camera 1
    // on. That is what the AsRead check further down compares with.
    d.ipParams.TakeRead(0);
    d.ipParamsRead = true;
    d.deviceParams.TakeRead(0);
    CDeviceConfigLogic& logic = device.logic;
    // Count 4 with only byte 1 set gives four entries with the second one on; the other bytes of
    // the record are not listed.
    EXPECT_EQ(logic.AnalogChannels(), (std::vector<bool>{false, true, false, false}));
    logic.SetAnalogChannel(0, true);
    logic.SetAnalogChannel(1, false);
    EXPECT_EQ(U8(d.ipParams.W(), IPParams::kAnalogEnable), 1);
    EXPECT_EQ(U8(d.ipParams.W(), IPParams::kAnalogEnable + 1), 0);
    // The edit switched byte 1 off in the working copy, but the copy as read still has it on.
    EXPECT_EQ(logic.AnalogChannels(ConfigCopy::AsRead)[1], true);
    // The record has bytes for indexes 0 to 63, so -1 and 64 are the first ones outside on either
    // side. The whole record is compared, because a stray write could land in any field.
    const auto stored = d.ipParams.work;
    logic.SetAnalogChannel(-1, true);
    logic.SetAnalogChannel(64, true);
    EXPECT_EQ(d.ipParams.work, stored);
    // A device that claims more cameras than the record holds shows the record's 64.
    SetU8(d.deviceParams.W(), DeviceParams::kAnalogCount, 200);
    EXPECT_EQ(logic.AnalogChannels().size(), 64u);
}

// Two kinds of gap behave differently. A direct source without a device is passed over and the
// walk goes on; a source of another kind without an address, or of an unknown kind, stops the
// walk, so valid channels behind it are not listed.
TEST(DeviceConfigPageValues, TheIPChannelListEndsAtTheFirstSourceWithoutAnAddress)
{
    struct Case
    {
        const char* name;
        int kind;
        const char* server;
        std::vector<int> listed;
    };
    // Channel 0 is direct and online, channel 1 direct without a device (skipped), channel 2
    // the case's kind, channel 3 direct again.
    const Case cases[] = {
        {"an address server with its address", StreamSource::kIPServer, "10.1.1.1", {0, 2, 3}},
        {"an address server without one ends the list", StreamSource::kIPServer, "0.0.0.0", {0}},
        {"a DDNS source with its name", StreamSource::kDdns, "cam.example", {0, 2, 3}},
        {"a DDNS source without a name", StreamSource::kDdns, "", {0}},
        {"an unknown kind", 7, "10.1.1.1", {0}},
    };
    // Each case gets its own device, since bytes written for one case would otherwise stay for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagDevice device;
        tagDeviceConfigData& d = device.d;
        d.ipParamsRead = true;
        // Channel 0 is listed in every case, which is what allows front() to be called on the list
        // below.
        AddDirectChannel(d, 0, 1, true);
        SetU8(d.ipParams.W(), IPParams::Source(2) + IPParams::kSourceKind, std::uint8_t(c.kind));
        SetText(d.ipParams.W(), IPParams::Source(2) + IPParams::kSourceServer,
                IPParams::kSourceServerBytes, c.server);
        // Channel 3 is offline and still expected in the list: being online is shown, not
        // required. In the cases that end early it is absent although its own source is complete.
        AddDirectChannel(d, 3, 2, false);
        std::vector<int> listed;
        for (const tagIPChannelItem& item : device.logic.IPChannels())
            listed.push_back(item.index);
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(device.logic.IPChannels().front().online);
    }
    // The same channel without ipParamsRead set: the bytes are there, but the list stays empty
    // until the record counts as read.
    tagDevice unread;
    AddDirectChannel(unread.d, 0, 1, true);
    EXPECT_TRUE(unread.logic.IPChannels().empty());
}

// Channels 0 and 1 share device 1 and channel 2 alone has device 3. Removing a channel may clear a
// device entry only when no other source names it, or the other channel would lose its camera.
TEST(DeviceConfigPageValues, ARemovedChannelKeepsADeviceEntryAnotherChannelUses)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    d.ipParamsRead = true;
    AddDirectChannel(d, 0, 1, true);
    AddDirectChannel(d, 1, 1, true);
    AddDirectChannel(d, 2, 3, true);
    std::uint8_t* ip = d.ipParams.W();
    // A marker in the first byte after the channel's part of the source. Clearing one byte too
    // many would wipe it.
    SetU8(ip, IPParams::Source(2) + IPParams::kSourceChannelPart + IPParams::kSourceChannelPartBytes, 0x77);
    CDeviceConfigLogic& logic = device.logic;

    logic.RemoveIPChannel(0);
    EXPECT_EQ(U8(ip, IPParams::Device(0) + IPDevice::kEnabled), 1); // channel 1 still uses it
    EXPECT_EQ(U8(ip, IPParams::Source(0) + IPParams::kSourceDevice), 0);
    logic.RemoveIPChannel(2);
    // Device 3 is entry 2. No other channel names it, so its enabled flag and its port are both
    // back to 0.
    EXPECT_EQ(U8(ip, IPParams::Device(2) + IPDevice::kEnabled), 0);
    EXPECT_EQ(U16(ip, IPParams::Device(2) + IPDevice::kPort), 0);
    // Only the channel's part of the source goes; the kind before it and what follows stay.
    EXPECT_EQ(U8(ip, IPParams::Source(2) + IPParams::kSourceDevice), 0);
    EXPECT_EQ(U8(ip, IPParams::Source(2) + IPParams::kSourceChannelPart
                         + IPParams::kSourceChannelPartBytes),
              0x77);
    const auto stored = d.ipParams.work;
    logic.RemoveIPChannel(64);
    logic.RemoveIPChannel(-1);
    EXPECT_EQ(d.ipParams.work, stored);
}

// An edit of a camera goes to two places: its entry in the working IP record, which the page
// shows, and a queue keyed by the channel index, which holds the change for the camera itself.
// Both need the channel to be online.
TEST(DeviceConfigPageValues, TheCameraBehindAnOnlineChannelTakesItsAddressAndPassword)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    AddDirectChannel(d, 0, 2, true);
    AddDirectChannel(d, 1, 3, false);
    CDeviceConfigLogic& logic = device.logic;

    const tagIPCameraNet net = logic.IPCameraNet(0);
    EXPECT_EQ(net.address, "10.0.0.9");
    EXPECT_EQ(net.port, "8000");
    // Zeroed first, because the queued record is later compared as a whole and not only in the two
    // fields set here.
    ConfigBlock<IPCNetRecord::kBytes> record{};
    SetText(record.data(), IPCNetRecord::kAddress, 16, "10.0.0.77");
    SetU16(record.data(), IPCNetRecord::kPort, 8100);
    logic.SetIPCameraNet(0, record);
    // Channel 0 names device 2, so its camera is entry 1. The pointer is kept for all the checks
    // below, which read the results of later edits through it.
    const std::uint8_t* entry = d.ipParams.W() + IPParams::Device(1);
    EXPECT_EQ(Text(entry, IPDevice::kIPv4, IPDevice::kIPv4Bytes), "10.0.0.77");
    EXPECT_EQ(U16(entry, IPDevice::kPort), 8100);
    // The assertion has to come before the subscript: operator[] on the queue would add an empty
    // record for a channel that has none.
    ASSERT_EQ(d.ipcNetQueue.count(0), 1u);
    EXPECT_EQ(d.ipcNetQueue[0], record);

    EXPECT_EQ(logic.IPCameraPassword(0), "old-pass");
    logic.SetIPCameraPassword(0, "new pass ");
    // The queued change carries the old password next to the new one, so it must be filled before
    // the entry is overwritten. This is a reference into the queue and not a copy, hence its
    // checks stand before the next password change of channel 0.
    const auto& change = d.ipcPasswordQueue.at(0);
    EXPECT_EQ(Text(change.data(), IPCPasswordRecord::kOld, 16), "old-pass");
    EXPECT_EQ(Text(change.data(), IPCPasswordRecord::kNew, 16), "new pass "); // never trimmed
    EXPECT_EQ(Text(entry, IPDevice::kPassword, IPDevice::kPasswordBytes), "new pass ");
    // In the device's language text, and shown back from it.
    const QString local = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"); // two CJK characters
    logic.SetIPCameraPassword(0, local);
    EXPECT_EQ(Text(entry, IPDevice::kPassword, IPDevice::kPasswordBytes),
              ToStdString(local, TEXT_ENCODING_LANGUAGE));
    // The two characters take six bytes in UTF-8 and four here, so a password stored without
    // conversion would fail this check.
    EXPECT_EQ(Text(entry, IPDevice::kPassword, IPDevice::kPasswordBytes).size(), 4u);
    EXPECT_EQ(logic.IPCameraPassword(0), local);

    // An offline channel's camera is neither shown nor changed.
    EXPECT_EQ(logic.CameraEntry(1), 2);
    // CameraEntry answers from the device number alone, 3 giving entry 2; OnlineCameraEntry also
    // wants the channel online and gives -1 otherwise.
    EXPECT_EQ(logic.OnlineCameraEntry(1), -1);
    const auto stored = d.ipParams.work;
    logic.SetIPCameraNet(1, record);
    logic.SetIPCameraPassword(1, "x");
    EXPECT_EQ(d.ipParams.work, stored);
    // count() does not insert, and a sum of 0 means that neither queue has anything for channel 1.
    EXPECT_EQ(d.ipcNetQueue.count(1) + d.ipcPasswordQueue.count(1), 0u);
}

// A camera counts as the device's own when the name listed for its protocol number is the private
// one and its channel is online. The stored number alone says nothing, since the device's list
// gives it its name.
TEST(DeviceConfigPageValues, OnlyTheDevicesOwnCamerasOfferTheirSettings)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    std::uint8_t* protocols = d.ipcProtocols.data();
    SetU32(protocols, IPCProtocols::kCount, 2);
    SetU32(protocols, IPCProtocols::kEntries + IPCProtocols::kEntryNumber, 4);
    SetText(protocols, IPCProtocols::kEntries + IPCProtocols::kEntryName, 16, "ONVIF");
    // The second row starts one kEntryBytes after the first. Numbers do not follow the rows: row 0
    // has number 4, row 1 has 9.
    SetU32(protocols, IPCProtocols::kEntries + IPCProtocols::kEntryBytes + IPCProtocols::kEntryNumber, 9);
    SetText(protocols, IPCProtocols::kEntries + IPCProtocols::kEntryBytes + IPCProtocols::kEntryName,
            16, "QOV-Private");
    AddDirectChannel(d, 0, 1, true, 9);
    AddDirectChannel(d, 1, 2, true, 4);
    AddDirectChannel(d, 2, 3, false, 9);
    CDeviceConfigLogic& logic = device.logic;
    // Channel 0 has protocol 9 and is online. Channel 1 fails by its protocol 4, channel 2 by
    // being offline despite its 9, and index -1 is no channel at all.
    EXPECT_TRUE(logic.IPChannelChoice(0).ownCamera);
    EXPECT_FALSE(logic.IPChannelChoice(1).ownCamera);
    EXPECT_FALSE(logic.IPChannelChoice(2).ownCamera);
    EXPECT_FALSE(logic.IPChannelChoice(-1).ownCamera);
    // A channel that chooses its network card stays.
    EXPECT_TRUE(logic.IPChannelChoice(0).removable);
    d.nicSelect = true;
    // The abilities are keyed by the channel number the device uses and not by the index in the
    // list, so the index has to go through DigitalChannelNumber.
    d.dynAbilities[d.DigitalChannelNumber(0)].chanNICConfig.NICSelect = true;
    EXPECT_FALSE(logic.IPChannelChoice(0).removable);
    // nicSelect is on for the device, but channel 1 has no choice of a card itself and can still
    // be removed.
    EXPECT_TRUE(logic.IPChannelChoice(1).removable);
}

// ---- User ----

void AddAccount(tagDeviceConfigData& d, int entry, const char* name, std::uint8_t level)
{
    // Only the name, the level and the address are written. The MAC and the rights stay zero,
    // which later checks rely on.
    std::uint8_t* users = d.users.W();
    const std::size_t at = UserTable::Entry(entry);
    SetText(users, at + UserTable::kName, UserTable::kNameBytes, name);
    SetU8(users, at + UserTable::kLevel, level);
    SetIPv4(users, at + UserTable::kAddress, "10.0.0.20");
}

// The list depends on who is logged in: AccountEntry turns the login name into a table entry, and
// Users decides by that entry between the whole table and a single row. A login the table does not
// hold gets the whole table.
TEST(DeviceConfigPageValues, AnAdministratorSeesEveryAccountAndAnyoneElseOnlyItself)
{
    struct Case
    {
        const char* name;
        const char* login;
        std::uint8_t firstLevel;
        bool full;
        // Table entries, not positions in the list: with entry 2 free, the third row is entry 3.
        std::vector<int> rows;
    };
    // Entry 0 "admin" of the case's level, 1 "op" an operator, 3 "viewer" a guest; 2 is free.
    const Case cases[] = {
        {"the administrator", "admin", 2, true, {0, 1, 3}},
        {"an operator", "op", 2, false, {1}},
        {"a guest", "viewer", 2, false, {3}},
        {"an account the table does not hold", "someone", 2, true, {0, 1, 3}},
        {"no levels reported: the first account administers", "admin", 255, true, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagDevice device;
        AddAccount(device.d, 0, "admin", c.firstLevel);
        AddAccount(device.d, 1, "op", 1);
        AddAccount(device.d, 3, "viewer", 0);
        CDeviceConfigLogic& logic = device.logic;
        const tagUserList list = logic.Users(logic.AccountEntry(c.login));
        EXPECT_EQ(list.fullManagement, c.full);
        std::vector<int> rows;
        for (const tagUserRow& row : list.rows)
            rows.push_back(row.entry);
        EXPECT_EQ(rows, c.rows);
        // ownEntry is checked only for the restricted list, whose single row is the account
        // itself.
        if (!c.full) {
            EXPECT_EQ(list.ownEntry, c.rows.front());
        }
    }
}

// Entry 3 is left free on purpose between used ones, so that the search for a free entry cannot
// pass by taking the one after the last.
TEST(DeviceConfigPageValues, AccountRowsAndTheRulesOfTheirButtons)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    AddAccount(d, 0, "admin", 255);
    AddAccount(d, 1, "op", 1);
    AddAccount(d, 2, "boss", 2);
    // Level 9 is none of 0, 1 and 2, so it has no text to show.
    AddAccount(d, 4, "odd", 9);
    SetU8(d.users.W(), UserTable::Entry(1) + UserTable::kRemoteRights + UserTable::kRemoteParameterRight, 1);
    CDeviceConfigLogic& logic = device.logic;

    const tagUserRow row = logic.UserRow(1);
    EXPECT_EQ(row.name, "op");
    EXPECT_EQ(row.level, "Operator");
    EXPECT_EQ(row.address, "10.0.0.20");
    EXPECT_EQ(row.mac, "00:00:00:00:00:00");
    EXPECT_EQ(logic.UserRow(0).level, "Administrator"); // no level reported, first entry
    EXPECT_TRUE(logic.UserRow(4).level.isEmpty());      // a level the device never names
    // Index 32 is outside the table; the answer is a row whose entry is -1 rather than an access
    // beyond it.
    EXPECT_EQ(logic.UserRow(32).entry, -1);

    // The right byte decides here, not the level: "op" has it set and may change parameters, while
    // "boss" of level 2 has it clear and may not. With no entry, -1, nothing is held back.
    EXPECT_TRUE(logic.AccountMayChangeParameters(1));
    EXPECT_FALSE(logic.AccountMayChangeParameters(2));
    EXPECT_TRUE(logic.AccountMayChangeParameters(-1));
    // Entry 0 holds 255, so levels count as not reported even though other entries have one.
    EXPECT_FALSE(logic.UserLevelsReported());
    // Entry 0 is an administrator by its position, entry 2 by its level.
    EXPECT_TRUE(logic.IsAdministratorEntry(0));
    EXPECT_TRUE(logic.IsAdministratorEntry(2));
    EXPECT_FALSE(logic.IsAdministratorEntry(1));
    // Only a level-2 account is refused removal; entry 0 without a level is kept by its name.
    EXPECT_TRUE(logic.RemovalRefused(2));
    EXPECT_FALSE(logic.RemovalRefused(0));
    EXPECT_FALSE(CDeviceConfigLogic::UserRemovable("admin", false));
    EXPECT_TRUE(CDeviceConfigLogic::UserRemovable("guest", false));
    EXPECT_FALSE(CDeviceConfigLogic::UserRemovable("guest", true));
    EXPECT_EQ(logic.UserEntryNamed("boss"), 2);
    // The name of free entry 3 is empty as well, so an empty name has to be turned away before it
    // can match that entry.
    EXPECT_EQ(logic.UserEntryNamed(""), -1);
    EXPECT_EQ(logic.FreeUserEntry(), 3);
}

TEST(DeviceConfigPageValues, AnEditedAccountChangesOnlyItsEntry)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    AddAccount(d, 0, "admin", 2);
    AddAccount(d, 1, "op", 1);
    d.users.TakeRead(0);
    CDeviceConfigLogic& logic = device.logic;

    // UserEntryAt returns a copy. Changing it does nothing to the table until SetUserEntry puts it
    // back.
    ConfigBlock<UserTable::kEntryBytes> entry = logic.UserEntryAt(1);
    SetU8(entry.data(), UserTable::kLevel, 0);
    logic.SetUserEntry(1, entry);
    EXPECT_EQ(U8(d.users.W(), UserTable::Entry(1) + UserTable::kLevel), 0);
    logic.RemoveUser(0);
    EXPECT_EQ(U8(d.users.W(), UserTable::Entry(0) + UserTable::kName), 0);
    EXPECT_EQ(IPv4(d.users.W(), UserTable::Entry(0) + UserTable::kAddress), "0.0.0.0");
    EXPECT_EQ(logic.FreeUserEntry(), 0);
    // Everything outside the two entries is as read.
    ConfigBlock<UserTable::kBytes> expected = d.users.read;
    // Builds the expected table from the copy as read, with entries 0 and 1 taken from the working
    // copy in one stretch of two entries. The comparison then fails for a changed byte anywhere
    // else in the table.
    std::memcpy(expected.data() + UserTable::Entry(0), d.users.W() + UserTable::Entry(0),
                2 * UserTable::kEntryBytes);
    EXPECT_EQ(d.users.work, expected);
    const auto stored = d.users.work;
    logic.SetUserEntry(32, entry);
    logic.RemoveUser(-1);
    EXPECT_EQ(d.users.work, stored);
    // Reading beyond the table gives an entry of zeros, in line with the writes above that do
    // nothing.
    EXPECT_EQ(logic.UserEntryAt(32), (ConfigBlock<UserTable::kEntryBytes>{}));
}

// ---- Status ----

TEST(DeviceConfigPageValues, TheStatusPageShowsTheParametersAndUsage)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    std::uint8_t* params = d.deviceParams.W();
    SetText(params, DeviceParams::kSerial, DeviceParams::kSerialBytes, std::string(48, 'S'));
    SetU8(params, DeviceParams::kAnalogCount, 4);
    SetU8(params, DeviceParams::kAlarmOutCount, 2);
    SetU32(params, DeviceParams::kPanelVersion, 3);
    SetU32(params, DeviceParams::kHardwareVersion, 0x1a2b);
    const tagDeviceStatus status = device.logic.Status();
    // A serial filling its field has no terminator and is read to the field's end only.
    EXPECT_EQ(status.serial, QString(48, 'S'));
    EXPECT_EQ(status.analogChannels, "4");
    EXPECT_EQ(status.alarmOutputs, "2");
    EXPECT_EQ(status.panelVersion, "V3");
    EXPECT_EQ(status.hardwareVersion, "0x1a2b");

    // The second port's line needs a count of 2 and no bonding: once bonding is on, the bonded
    // line takes its place, although the count still says 2.
    SetU8(d.multiNet.W(), MultiNetRecord::kNicCount, 2);
    EXPECT_TRUE(device.logic.TrafficLines().secondPort);
    SetU8(d.bonding.W(), BondingRecord::kOn, 1);
    EXPECT_TRUE(device.logic.TrafficLines().bonded);
    EXPECT_FALSE(device.logic.TrafficLines().secondPort);

    SetU32(d.usage.data(), ResourceUsageRecord::kPlayback, 2048);
    EXPECT_EQ(device.logic.ResourceUsage().playback, 2048u);
}

// ---- HDD ----

void AddDisk(tagDeviceConfigData& d, int entry, std::uint32_t number, std::uint32_t status,
             std::uint32_t group)
{
    std::uint8_t* disks = d.disks.W();
    // The count is set to the entry plus one, so disks have to be added in rising order; adding
    // entry 0 after entry 1 would cut the table back to one disk.
    SetU32(disks, DiskTable::kCount, std::uint32_t(entry + 1));
    const std::size_t at = DiskTable::Entry(entry);
    SetU32(disks, at + DiskTable::kNumber, number);
    SetU32(disks, at + DiskTable::kCapacity, 1000);
    SetU32(disks, at + DiskTable::kStatus, status);
    SetU8(disks, at + DiskTable::kDrive, 'C');
    SetU32(disks, at + DiskTable::kGroup, group);
}

// The disk table comes first. Only when it lists nothing are the disks taken from the work state,
// which has neither groups nor the notice of an invalid disk.
TEST(DeviceConfigPageValues, DisksComeFromTheTableOrElseFromTheWorkState)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    AddDisk(d, 0, 0, 0, 1);
    AddDisk(d, 1, 3, 14, 2);
    tagDiskList list = device.logic.Disks();
    ASSERT_TRUE(list.fromTable);
    ASSERT_EQ(list.rows.size(), 2u);
    // Disk numbers are stored from 0 and shown from 1, so the stored 3 appears as 4. The group
    // number is shown as stored, padded to two digits.
    EXPECT_EQ(list.rows[1].number, 4);
    EXPECT_EQ(list.rows[1].group, "Group02");
    EXPECT_EQ(list.rows[0].drive, "C");
    EXPECT_EQ(list.rows[0].statusText, "Normal Status");
    EXPECT_TRUE(list.invalidDisk);
    // A count beyond the table's 33 entries lists the 33.
    SetU32(d.disks.W(), DiskTable::kCount, 1000);
    EXPECT_EQ(device.logic.Disks().rows.size(), std::size_t(DiskTable::kEntryCount));

    tagDevice noTable;
    std::uint8_t* state = noTable.d.workState.data();
    // The second slot of the work state. The first one stays at zero and is left out, yet the row
    // is numbered 2: the number comes from the slot and not from the place in the list.
    const std::size_t second = WorkState::kDisks + WorkState::kDiskBytes;
    SetU32(state, second + WorkState::kVolume, 500);
    SetU32(state, second + WorkState::kState, 6);
    list = noTable.logic.Disks();
    EXPECT_FALSE(list.fromTable);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].number, 2);
    EXPECT_EQ(list.rows[0].capacity, "500");
    EXPECT_EQ(list.rows[0].statusText, "Formatting HDD ");
    EXPECT_TRUE(list.rows[0].group.isEmpty());
    EXPECT_FALSE(list.invalidDisk);
}

TEST(DeviceConfigPageValues, ADiskEditAndTheStorageModeWriteOnlyTheirBytes)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    AddDisk(d, 0, 0, 0, 1);
    // Disk number 5 sits in entry 1, so that a call taking the number for a table index would miss
    // it.
    AddDisk(d, 1, 5, 0, 1);
    SetU8(d.deviceParams.W(), DeviceParams::kStorageMode, 1);
    d.deviceParams.TakeRead(0);
    CDeviceConfigLogic& logic = device.logic;

    EXPECT_EQ(logic.DiskAttribute(5).group, 1u);
    // Attribute 2 and group 3 for disk number 5. The disk in entry 0 has to keep group 1.
    logic.SetDiskAttribute(5, {2, 3});
    const std::size_t at = DiskTable::Entry(1);
    EXPECT_EQ(U8(d.disks.W(), at + DiskTable::kAttribute), 2);
    EXPECT_EQ(U32(d.disks.W(), at + DiskTable::kGroup), 3u);
    EXPECT_EQ(U32(d.disks.W(), DiskTable::Entry(0) + DiskTable::kGroup), 1u);
    // The groups follow: group 3 got a slot.
    EXPECT_EQ(U32(d.diskGroups.W(), DiskGroupTable::kCount), 2u);

    // The storage mode is written only where the page offers one, and only as chosen.
    logic.SetStorageMode(2);
    EXPECT_EQ(logic.StorageMode(), 1);
    d.storageModeApplies = true;
    // No choice in the selector is not a choice of 0: the stored mode stays.
    logic.SetStorageMode(std::nullopt);
    EXPECT_EQ(logic.StorageMode(), 1);
    logic.SetStorageMode(2);
    EXPECT_EQ(logic.StorageMode(), 2);
    EXPECT_EQ(logic.StorageMode(ConfigCopy::AsRead), 1);

    const auto deletion = CDeviceConfigLogic::InvalidDiskDeletion();
    EXPECT_EQ(U16(deletion.data(), InvalidDiskRequest::kSize), 40);
    EXPECT_EQ(U8(deletion.data(), InvalidDiskRequest::kAll), 1);
    // A byte outside the switch field, to show that the request starts from the record as read and
    // is not built from zeros.
    SetU8(d.raidSwitch.data(), 30, 0x42);
    const auto raid = logic.RaidSwitch(true);
    EXPECT_EQ(U32(raid.data(), RaidSwitchRecord::kSwitch), 1u);
    EXPECT_EQ(raid[30], 0x42); // the rest of the record as read
}

// ---- ATM ----

TEST(DeviceConfigPageValues, TheAtmInputWritesOnlyItsModesField)
{
    struct Case
    {
        const char* name;
        bool enabled;
        int mode;
        // Holds nothing when no protocol is chosen, and then the stored code has to survive.
        ChoiceCode protocol;
        std::uint8_t enableByte;
        std::uint8_t modeByte;
        const char* address;
        std::uint16_t port;
        std::uint32_t storedProtocol;
    };
    // Stored: disabled, serial input (1), "10.0.0.1", port 9000, protocol 7.
    const Case cases[] = {
        {"disabled: only the switch", false, 0, 3, 0, 1, "10.0.0.1", 9000, 7},
        {"network input: the address, trimmed", true, 0, 3, 1, 0, "10.9.9.9", 9000, 3},
        {"serial input: the port", true, 1, 5, 1, 1, "10.0.0.1", 4100, 5},
        {"another input: neither, no protocol chosen", true, 2, std::nullopt, 1, 2, "10.0.0.1", 9000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagDevice device;
        std::uint8_t* atm = device.d.atm.W();
        // The stored values differ from the edited ones, so a field that should have been left
        // alone and was written shows up. In the disabled case, for example, mode 0 is passed and
        // the stored 1 must remain.
        SetU8(atm, AtmFrame::kInputMode, 1);
        SetText(atm, AtmFrame::kAddress, AtmFrame::kAddressBytes, "10.0.0.1");
        SetU16(atm, AtmFrame::kPort, 9000);
        SetU32(atm, AtmFrame::kProtocol, 7);
        // Address and port are passed in every case and the mode picks between them: 0 takes the
        // address, 1 the port, 2 neither. Both come with blanks around them, which must not reach
        // the record or spoil the number.
        device.logic.SetAtm(c.enabled, c.mode, " 10.9.9.9 ", " 4100 ", c.protocol);
        EXPECT_EQ(U8(atm, AtmFrame::kEnable), c.enableByte);
        EXPECT_EQ(U8(atm, AtmFrame::kInputMode), c.modeByte);
        EXPECT_EQ(Text(atm, AtmFrame::kAddress, AtmFrame::kAddressBytes), c.address);
        EXPECT_EQ(U16(atm, AtmFrame::kPort), c.port);
        EXPECT_EQ(U32(atm, AtmFrame::kProtocol), c.storedProtocol);
    }
}

TEST(DeviceConfigPageValues, AtmProtocolListsAndTheStoredChoice)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    std::uint8_t* list = d.atmProtocols.data();
    // Each list is a 32-bit count followed by its entries, so the first entry begins 4 bytes after
    // the start of the list.
    const std::size_t network = AtmProtocolList::kLists[0];
    SetU32(list, network, 2);
    SetU32(list, network + 4 + AtmProtocolList::kEntryCode, 11);
    SetText(list, network + 4 + AtmProtocolList::kEntryName, 32, "NCR");
    SetU32(list, network + 4 + AtmProtocolList::kEntryBytes + AtmProtocolList::kEntryCode, 12);
    SetU32(list, AtmProtocolList::kCustomCode, 99);
    SetU32(list, AtmProtocolList::kLists[1], 100000); // a count beyond the list
    // The stored code is the custom one, found in no list. It can be selected only because the
    // custom protocol is added behind the listed ones: 2 listed plus 1 makes 3, and its row is 2.
    SetU32(d.atm.W(), AtmFrame::kProtocol, 99);
    CDeviceConfigLogic& logic = device.logic;

    const std::vector<tagAtmProtocol> protocols = logic.AtmProtocols(0);
    ASSERT_EQ(protocols.size(), 3u);
    EXPECT_EQ(protocols[0].name, "NCR");
    EXPECT_EQ(protocols[2].name, "Customize");
    EXPECT_EQ(protocols[2].code, 99);
    EXPECT_EQ(logic.AtmStoredProtocolRow(0, protocols), 2);
    // Another mode than the stored one starts at its first protocol.
    EXPECT_EQ(logic.AtmStoredProtocolRow(2, logic.AtmProtocols(2)), 0);
    // The count of 100000 stored for this list is cut to what the list can hold, or the walk would
    // leave the record.
    EXPECT_EQ(logic.AtmProtocols(1).size(), std::size_t(AtmProtocolList::kMaxEntries));
    // A mode beyond the lists gets as many protocols as mode 3.
    EXPECT_EQ(logic.AtmProtocols(7).size(), logic.AtmProtocols(3).size());

    ConfigBlock<AtmFramePieces::kTriggerBytes> trigger{};
    trigger.fill(0x5A);
    logic.SetAtmTrigger(trigger);
    EXPECT_EQ(logic.AtmTrigger()[0], 0x5A);
    // AtmTrigger returns more bytes than SetAtmTrigger takes. The first byte behind the trigger is
    // still 0, so the fill did not run on.
    EXPECT_EQ(logic.AtmTrigger()[AtmFramePieces::kTriggerBytes], 0);
}

// ---- Holiday ----

TEST(DeviceConfigPageValues, AnUnreadHolidayTableIsNeitherShownNorTaken)
{
    tagDevice device;
    tagDeviceConfigData& d = device.d;
    // Two different fills, because SetHolidays puts the first into the working copy and the second
    // into the read copy; swapped arguments would show.
    ConfigBlock<HolidayTable::kBytes> edited{};
    edited.fill(0x11);
    ConfigBlock<HolidayTable::kBytes> confirmed{};
    confirmed.fill(0x22);
    // One byte is set so that the table is not blank: it is the flag that keeps it from being
    // shown, not its content.
    SetU8(d.holidays.W(), HolidayTable::Entry(3) + HolidayTable::kEnable, 1);
    const auto stored = d.holidays.work;

    EXPECT_FALSE(device.logic.Holidays().has_value());
    device.logic.SetHolidays(edited, confirmed);
    EXPECT_EQ(d.holidays.work, stored);
    // The byte written above differs from an empty read copy, but a record that has not been read
    // does not count as changed.
    EXPECT_FALSE(d.holidays.Changed());

    // The flag and the read copy are separate, so a test has to set both to stand for a finished
    // read.
    d.holidaysRead = true;
    d.holidays.TakeRead(0);
    ASSERT_TRUE(device.logic.Holidays().has_value());
    EXPECT_EQ(*device.logic.Holidays(), stored);
    device.logic.SetHolidays(edited, confirmed);
    EXPECT_EQ(d.holidays.work, edited);
    EXPECT_EQ(d.holidays.read, confirmed);
    EXPECT_TRUE(d.holidays.Changed());
}

} // namespace
