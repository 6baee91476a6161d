// The NVR configuration's page mapping on the simulated NVR server, without the dialog:
// values set through the logic and saved arrive as the record bytes the NVR holds, and
// record bytes the NVR holds come back as the values each page shows.
#include "NvrConfigFixture.h"

#include "ui/NvrServer/NvrConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/NvrConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <functional>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

// Most tests here go both ways: Put changes a record on the NVR and a read brings it into m_data,
// or setters of m_logic change m_data and Save sends it off. m_logic works on m_data throughout,
// so reading into m_data again is enough for it to show new values.
class CNvrConfigPageValuesTest : public CNvrConfigTest
{
protected:
    // The base SetUp has to come first, since the login needs what it prepares. A fatal failure in
    // SetUp keeps the test body from running, so the tests can rely on a login and on opening
    // data.
    void SetUp() override
    {
        CNvrConfigTest::SetUp();
        ASSERT_GE(LoginNvr(), 0);
        ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, m_data));
    }
    // Reads the record, lets change alter it and writes it back to the NVR.
    template <std::size_t N>
    void Put(DeviceRecord record, const std::function<void(std::uint8_t*)>& change)
    {
        // Starting from the stored record keeps the fields that change does not touch. N cannot be
        // deduced from the arguments, so each call spells out the record's size. A failed
        // assertion here leaves only Put; the calling test goes on.
        ConfigBlock<N> block = Stored<N>(record);
        change(block.data());
        ASSERT_EQ(CDeviceConfigAccess::Write(m_userID, record, 0, block), 0);
    }
    // Flags a single page, so a Save in these tests is limited to the page under test.
    static NvrPagesRead Pages(NvrConfigPage page)
    {
        NvrPagesRead read{};
        read[std::size_t(page)] = true;
        return read;
    }

    tagNvrConfigData m_data;
    // Members are constructed in the order they are declared, so this has to stay below m_data,
    // which it is built from.
    CNvrConfigLogic m_logic{m_data};
};

TEST_F(CNvrConfigPageValuesTest, StatusShowsTheDeviceParameters)
{
    ConfigBlock<DeviceParams::kBytes> params{};
    ASSERT_EQ(CNvrConfigAccess::ReadDeviceParameters(m_userID, params), 0);
    std::uint8_t* p = params.data();
    SetText(p, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes, "NVR-Server");
    SetU8(p, DeviceParams::kAnalogCount, 2);
    // The top byte is 3, the next one 1 and the low 16 bits 5, which gives "V3.1.5".
    SetU32(p, DeviceParams::kSoftwareVersion, 0x03010005);
    // Year, month and day sit in separate bit fields and are shown with two digits each: 23, 4 and
    // 9 become "230409".
    SetU32(p, DeviceParams::kSoftwareBuild, (23 << 16) | (4 << 8) | 9);
    // Here the version is two 16-bit halves, 2 and 7, shown as "V2.7".
    SetU32(p, DeviceParams::kDspVersion, (2 << 16) | 7);
    // The year is stored in full this time and cut to its last two digits: 2022, 12 and 31 become
    // "221231".
    SetU32(p, DeviceParams::kDspBuild, (2022 << 16) | (12 << 8) | 31);
    SetU32(p, DeviceParams::kPanelVersion, 4);
    SetU32(p, DeviceParams::kHardwareVersion, 0x1a2b);
    ASSERT_EQ(CNvrConfigAccess::WriteDeviceParameters(m_userID, params), 0);
    // The parameters were written past m_data, so it has to be read again before Status can show
    // them.
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, m_data));
    const tagNvrStatus status = m_logic.Status();
    EXPECT_EQ(status.typeName, "NVR-Server");
    // Follows the analog count set above; the site's three IP channels are not added to it.
    EXPECT_EQ(status.channels, "2");
    EXPECT_EQ(status.serial, "TNVS0001");
    EXPECT_EQ(status.softwareVersion, "V3.1.5 build 230409");
    EXPECT_EQ(status.dspVersion, "V2.7 build 221231");
    EXPECT_EQ(status.panelVersion, "V4");
    EXPECT_EQ(status.hardwareVersion, "0x1a2b");
}

TEST_F(CNvrConfigPageValuesTest, GeneralValuesBecomeTheDeviceParametersAndComeBack)
{
    struct Case
    {
        const char* name;
        tagNvrGeneralValues values;
        std::string storedName;
        std::uint32_t storedNumber;
        std::uint32_t storedOverwrite;
    };
    // The rows build on each other, because all of them work on the same m_data. The second leaves
    // overwrite without a choice and expects 1, which is what the first row stored. The third
    // passes 40 letters, of which the 32 that fit are kept.
    const Case cases[] = {
        {"trimmed name and number, overwrite on", {"  Archive  ", " 42 ", 1}, "Archive", 42, 1},
        {"a list without a choice keeps the stored code", {"Archive", "7", {}}, "Archive", 7, 1},
        {"a name longer than the field fills it", {QString(40, 'n'), "255", 0},
         std::string(32, 'n'), 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_logic.SetGeneral(c.values);
        CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_GENERAL));
        EXPECT_EQ(m_data.results.general, 0);
        const auto stored = Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters);
        EXPECT_EQ(Text(stored.data(), DeviceParams::kName, DeviceParams::kNameBytes), c.storedName);
        EXPECT_EQ(U32(stored.data(), DeviceParams::kDeviceNumber), c.storedNumber);
        EXPECT_EQ(U32(stored.data(), DeviceParams::kOverwrite), c.storedOverwrite);
        // Read back, the page shows what it stored.
        tagNvrConfigData fresh;
        // The logic object may be built before the data is read, because it looks into fresh at
        // each call. Nothing here is shared with m_data, so the values shown can only come from
        // the NVR.
        CNvrConfigLogic reread(fresh);
        ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, fresh));
        const tagNvrGeneralValues shown = reread.General();
        EXPECT_EQ(shown.name, QString::fromStdString(c.storedName));
        EXPECT_EQ(shown.number, QString::number(c.storedNumber));
        EXPECT_EQ(shown.overwrite, int(c.storedOverwrite));
    }
}

TEST_F(CNvrConfigPageValuesTest, NetworkValuesBecomeTheNetworkRecordAndComeBack)
{
    Put<NetRecord::kBytes>(DeviceRecord::Network, [](std::uint8_t* net) {
        SetIPv4(net, NetRecord::kAddress, "127.0.0.1");
        SetIPv4(net, NetRecord::kMask, "255.0.0.0");
        SetIPv4(net, NetRecord::kGateway, "127.0.0.254");
        SetU16(net, NetRecord::kDevicePort, 8000);
        SetU32(net, NetRecord::kNicType, 5);
        SetU8(net, NetRecord::kDhcp, 1);
        // The address is stored as six raw bytes; the page shows them as lower-case pairs with
        // colons between them, keeping leading zeros.
        const std::uint8_t mac[] = {0x00, 0x40, 0x3a, 0x0b, 0xcd, 0xef};
        std::copy(std::begin(mac), std::end(mac), net + NetRecord::kMac);
        SetIPv4(net, NetRecord::kDns1, "10.0.0.53");
    });
    CNvrConfigLogic::ReadNetwork(m_userID, m_data);
    ASSERT_EQ(m_data.pageReadErrors[NVR_PAGE_NETWORK], 0u);
    const tagNvrNetworkValues shown = m_logic.Network();
    EXPECT_EQ(shown.nicType, 5);
    EXPECT_EQ(shown.address, "127.0.0.1");
    EXPECT_EQ(shown.mask, "255.0.0.0");
    EXPECT_EQ(shown.gateway, "127.0.0.254");
    EXPECT_EQ(shown.port, "8000");
    EXPECT_EQ(shown.mac, "00:40:3a:0b:cd:ef");
    EXPECT_TRUE(shown.dhcp);
    // The unedited copy can be asked for as well. Before the first edit it shows the same address
    // as the working copy.
    EXPECT_EQ(m_logic.Network(ConfigCopy::AsRead).address, "127.0.0.1");

    struct Case
    {
        const char* name;
        std::function<void(tagNvrNetworkValues&)> edit;
        std::function<void(const std::uint8_t*)> expect;
    };
    // The order matters: the second row expects network type 4, which the first row stored in
    // place of the original 5.
    const Case cases[] = {
        {"addresses and port as typed, trimmed",
         [](tagNvrNetworkValues& v) {
             v.address = " 127.0.0.88 ";
             v.mask = "255.255.255.0";
             v.gateway = "127.0.0.1";
             v.port = " 8100";
             v.nicType = 4;
             v.dhcp = false;
         },
         [](const std::uint8_t* net) {
             EXPECT_EQ(IPv4(net, NetRecord::kAddress), "127.0.0.88");
             EXPECT_EQ(IPv4(net, NetRecord::kMask), "255.255.255.0");
             EXPECT_EQ(IPv4(net, NetRecord::kGateway), "127.0.0.1");
             EXPECT_EQ(U16(net, NetRecord::kDevicePort), 8100);
             EXPECT_EQ(U32(net, NetRecord::kNicType), 4u);
             EXPECT_EQ(U8(net, NetRecord::kDhcp), 0);
             // The advanced settings go back as they came.
             EXPECT_EQ(IPv4(net, NetRecord::kDns1), "10.0.0.53");
         }},
        {"no network type chosen keeps the stored one",
         [](tagNvrNetworkValues& v) { v.nicType.reset(); },
         [](const std::uint8_t* net) { EXPECT_EQ(U32(net, NetRecord::kNicType), 4u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the current values, so the fields it does not edit go back as they
        // are.
        tagNvrNetworkValues values = m_logic.Network();
        c.edit(values);
        m_logic.SetNetwork(values);
        CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_NETWORK));
        EXPECT_EQ(m_data.results.network, 0);
        // The pointer leads into a temporary block, which lives until the end of this statement.
        // That is long enough for the call, but expect must not keep the pointer.
        c.expect(Stored<NetRecord::kBytes>(DeviceRecord::Network).data());
    }

    // An NVR without a DHCP switch keeps none, whatever the box says.
    Put<NetRecord::kBytes>(DeviceRecord::Network,
                           [](std::uint8_t* net) { SetU8(net, NetRecord::kDhcp, 0xff); });
    // Brings the 0xff into m_data. The page shows it as switched off, and SetNetwork then leaves
    // the byte alone even though dhcp is true.
    CNvrConfigLogic::ReadNetwork(m_userID, m_data);
    tagNvrNetworkValues values = m_logic.Network();
    EXPECT_FALSE(values.dhcp);
    values.dhcp = true;
    m_logic.SetNetwork(values);
    // Looks at the working copy directly, since nothing is saved in this part.
    EXPECT_EQ(U8(m_data.net.W(), NetRecord::kDhcp), 0xff);
}

TEST_F(CNvrConfigPageValuesTest, UserRowsComeFromTheUserTableAndEditsGoBack)
{
    Put<UserTable::kBytes>(DeviceRecord::Users, [](std::uint8_t* users) {
        // Entry 1 is left empty on purpose. The gap shows that the listing skips unused entries,
        // giving 0 and 2, and that the first free entry is 1.
        const std::size_t op = UserTable::Entry(2);
        SetText(users, op + UserTable::kName, UserTable::kNameBytes, "operator");
        SetU8(users, op + UserTable::kLevel, 1);
        SetIPv4(users, op + UserTable::kAddress, "10.1.2.3");
        const std::uint8_t mac[] = {0xaa, 0xbb, 0xcc, 0x00, 0x11, 0x22};
        std::copy(std::begin(mac), std::end(mac), users + op + UserTable::kMac);
        // An out-of-the-ordinary level for the first entry, which the rows below show in two
        // different ways.
        SetU8(users, UserTable::Entry(0) + UserTable::kLevel, 255);
    });
    CNvrConfigLogic::ReadUsers(m_userID, m_data);
    ASSERT_EQ(m_data.pageReadErrors[NVR_PAGE_USER], 0u);
    EXPECT_EQ(m_logic.UserEntries(), (std::vector<int>{0, 2}));
    struct Row
    {
        int entry;
        bool afterAdd;
        const char* name;
        const char* level;
        const char* address;
        const char* mac;
    };
    // With level 255, entry 0 reads "Administrator" in the normal listing but "Guest" when the row
    // is built after an add. Entry 2 has level 1 and reads "Operator".
    const Row rows[] = {
        {0, false, "admin", "Administrator", "0.0.0.0", "00:00:00:00:00:00"},
        {0, true, "admin", "Guest", "0.0.0.0", "00:00:00:00:00:00"}, // level 255 just added
        {2, false, "operator", "Operator", "10.1.2.3", "aa:bb:cc:00:11:22"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        const tagNvrUserRow row = m_logic.UserRow(r.entry, r.afterAdd);
        EXPECT_EQ(row.name, r.name);
        EXPECT_EQ(row.level, r.level);
        EXPECT_EQ(row.address, r.address);
        EXPECT_EQ(row.mac, r.mac);
    }
    EXPECT_TRUE(m_logic.IsAdministratorEntry(0));
    EXPECT_FALSE(m_logic.IsAdministratorEntry(2));
    // Entry 0 still holds level 255 here, and the answer is false although entry 2 has a level of
    // its own.
    EXPECT_FALSE(m_logic.UserLevelsReported());
    EXPECT_EQ(m_logic.UserEntryToModify("operator"), 2);
    EXPECT_EQ(m_logic.UserEntryToRemove("operator"), 2);
    // An unknown name gives -1, which must be checked before the result is used as an entry index.
    EXPECT_EQ(m_logic.UserEntryToRemove("nobody"), -1);
    EXPECT_EQ(m_logic.FreeUserEntry(), 1);

    // An edited entry and a removed one reach the NVR.
    ConfigBlock<UserTable::kEntryBytes> guest = m_logic.UserEntryAt(2);
    // The new user starts as a copy of entry 2, so it keeps the operator's IP address and only the
    // name and the level change.
    SetText(guest.data(), UserTable::kName, UserTable::kNameBytes, "guest");
    SetU8(guest.data(), UserTable::kLevel, 0);
    m_logic.SetUserEntry(1, guest);
    // The copy was taken before this call, so emptying entry 2 does not affect the new user in
    // entry 1.
    m_logic.DeleteUser(2);
    CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_USER));
    EXPECT_EQ(m_data.results.user, 0);
    const auto stored = Stored<UserTable::kBytes>(DeviceRecord::Users);
    EXPECT_EQ(Text(stored.data(), UserTable::Entry(1) + UserTable::kName, 32), "guest");
    // The address was never set for the guest; finding it here shows that the entry was carried
    // over as a whole.
    EXPECT_EQ(IPv4(stored.data(), UserTable::Entry(1) + UserTable::kAddress), "10.1.2.3");
    // Deleting clears more than the name: the first name byte is 0, and the address below is blank
    // as well.
    EXPECT_EQ(U8(stored.data(), UserTable::Entry(2) + UserTable::kName), 0);
    EXPECT_EQ(IPv4(stored.data(), UserTable::Entry(2) + UserTable::kAddress), "0.0.0.0");
}

TEST_F(CNvrConfigPageValuesTest, DiskRowsComeFromTheDiskTable)
{
    CNvrConfigLogic::ReadDisks(m_userID, m_data);
    ASSERT_TRUE(m_data.disksRead);
    std::vector<tagNvrDiskRow> disks = m_logic.Disks();
    ASSERT_EQ(disks.size(), 2u); // as the site gives them
    EXPECT_EQ(disks[0].capacity, "2000000");
    EXPECT_EQ(disks[0].free, "1500000");

    Put<DiskTable::kBytes>(DeviceRecord::Disks, [](std::uint8_t* table) {
        // The count decides how many entries are listed, so the third entry filled in below shows
        // up only because of this line.
        SetU32(table, DiskTable::kCount, 3);
        const std::size_t third = DiskTable::Entry(2);
        // The stored number counts from 0 and the page from 1, so this disk is listed as 7.
        SetU32(table, third + DiskTable::kNumber, 6);
        SetU32(table, third + DiskTable::kCapacity, 500);
        SetU32(table, third + DiskTable::kFree, 20);
        SetU32(table, third + DiskTable::kStatus, 6);
        SetU8(table, third + DiskTable::kKind, 2);
        SetU8(table, third + DiskTable::kDrive, 'E');
        // A recognisable value that the page does not show; the step after the format uses it to
        // tell the old group word from the new one.
        SetU32(table, third + DiskTable::kGroup, 0x55);
        SetU32(table, DiskTable::Entry(1) + DiskTable::kStatus, 9); // no such status
        SetU8(table, DiskTable::Entry(1) + DiskTable::kKind, 7);    // no such kind
        SetU8(table, DiskTable::Entry(1) + DiskTable::kDrive, 0);   // no drive letter
    });
    CNvrConfigLogic::ReadDisks(m_userID, m_data);
    disks = m_logic.Disks();
    ASSERT_EQ(disks.size(), 3u);
    EXPECT_EQ(disks[2].number, 7);
    EXPECT_EQ(disks[2].drive, "E");
    EXPECT_EQ(disks[2].capacity, "500");
    EXPECT_EQ(disks[2].free, "20");
    EXPECT_EQ(disks[2].status, "Off Line");
    EXPECT_EQ(disks[2].kind, "NAS");
    // Codes without a known text leave the cell empty, and the row stays in the list.
    EXPECT_EQ(disks[1].status, "");
    EXPECT_EQ(disks[1].kind, "");
    EXPECT_EQ(disks[1].drive, "");

    // A table read after a format keeps the formatted disk's group word.
    NvrDiskTable fresh = Stored<DiskTable::kBytes>(DeviceRecord::Disks);
    // Makes the new table differ from the one in memory in two places: the group word, which must
    // not be taken over, and the free space, which must be.
    SetU32(fresh.data(), DiskTable::Entry(2) + DiskTable::kGroup, 0);
    SetU32(fresh.data(), DiskTable::Entry(2) + DiskTable::kFree, 500);
    // The formatted disk is named by its stored number, 6, not by its row, 2, or its shown number,
    // 7. Its group word stays 0x55 while its free space goes from 20 to 500.
    m_logic.TakeDisksAfterFormat(fresh, {6});
    EXPECT_EQ(U32(m_data.disks.data(), DiskTable::Entry(2) + DiskTable::kGroup), 0x55u);
    EXPECT_EQ(m_logic.Disks()[2].free, "500");

    // More disks than the table holds list its 33.
    Put<DiskTable::kBytes>(DeviceRecord::Disks,
                           [](std::uint8_t* table) { SetU32(table, DiskTable::kCount, 90); });
    // The count of 90 comes straight from the record, so the listing has to limit it to the
    // table's own size or it would run past the last entry.
    CNvrConfigLogic::ReadDisks(m_userID, m_data);
    EXPECT_EQ(m_logic.Disks().size(), std::size_t(DiskTable::kEntryCount));
}

TEST_F(CNvrConfigPageValuesTest, ExceptionActionsBecomeTheirMaskBitsAndComeBack)
{
    Put<ExceptionTable::kBytes>(DeviceRecord::Exceptions, [](std::uint8_t* table) {
        // The e-mail bit has no place in the pair of audio and upload that the page edits, so it
        // serves to show that bits outside the pair survive.
        SetU32(table, ExceptionTable::Entry(2) + ExceptionTable::kMask,
               ExceptionTable::kMaskAudio | ExceptionTable::kMaskEmail);
        SetU32(table, ExceptionTable::Entry(4) + ExceptionTable::kMask,
               ExceptionTable::kMaskUpload);
    });
    CNvrConfigLogic::ReadExceptions(m_userID, m_data);
    struct Case
    {
        int type;
        bool audio;
        bool upload;
        std::uint32_t mask; // stored after the edit
    };
    // Shown as stored, then each type set to the case's actions: other bits stay.
    EXPECT_TRUE(m_logic.ExceptionAction(2).audio);
    EXPECT_FALSE(m_logic.ExceptionAction(2).upload);
    EXPECT_TRUE(m_logic.ExceptionAction(4).upload);
    // A type outside the table reads as no action instead of reaching past the last entry.
    EXPECT_FALSE(m_logic.ExceptionAction(99).audio);
    // Type 2 starts as audio and e-mail: audio goes off, upload comes on, and e-mail stays. Type 4
    // starts as upload alone and ends as audio alone.
    const Case cases[] = {
        {2, false, true, ExceptionTable::kMaskUpload | ExceptionTable::kMaskEmail},
        {4, true, false, ExceptionTable::kMaskAudio},
    };
    for (const Case& c : cases)
        m_logic.SetExceptionAction(c.type, {c.audio, c.upload});
    // An unknown type is ignored. The save that follows still succeeds, and the two edited types
    // keep their masks.
    m_logic.SetExceptionAction(40, {true, true}); // no such type
    CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_EXCEPTION));
    EXPECT_EQ(m_data.results.exception, 0);
    const auto stored = Stored<ExceptionTable::kBytes>(DeviceRecord::Exceptions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(U32(stored.data(), ExceptionTable::Entry(c.type) + ExceptionTable::kMask),
                  c.mask);
        // The copy as read has taken on the saved action, so the page no longer counts it as a
        // change.
        EXPECT_EQ(m_logic.ExceptionAction(c.type, ConfigCopy::AsRead).audio, c.audio);
    }
}

TEST_F(CNvrConfigPageValuesTest, ChannelEntriesListAddAndDeleteOnTheNvr)
{
    // The site's three IP channels, from start channel 1.
    EXPECT_EQ(m_logic.FirstListedEntry(), 0);
    EXPECT_EQ(m_logic.ListedIPChannels(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_logic.OfferedIPEntries(), (std::vector<int>{0, 1, 2}));
    // With three entries in use and 61 free there are 64 in all.
    EXPECT_EQ(m_logic.FreeIPChannels(), 61);
    EXPECT_FALSE(m_logic.IPChannelsFull());

    tagNvrNewCamera camera;
    // This is the channel on the camera's own device, not the entry it gets on the NVR; it comes
    // back below as the source's direct channel.
    camera.channelNo = 2;
    camera.address = "10.0.0.9";
    camera.port = 8000;
    camera.userName = "admin";
    camera.password = "secret";
    const int added = m_logic.AddCamera(camera);
    ASSERT_EQ(added, 3);
    // Deleted only after the add, so the new camera is expected in entry 3, behind the three in
    // use, and not in the gap left at 1.
    m_logic.DeleteIPChannel(1);
    CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_CHANNELS));
    EXPECT_EQ(m_data.results.channels, 0);
    EXPECT_TRUE(m_data.channelsWritten);

    // A second, empty data set is read from the NVR, so the list below shows what was stored and
    // not what m_data remembers.
    tagNvrConfigData fresh;
    CNvrConfigLogic reread(fresh);
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, fresh));
    EXPECT_EQ(reread.ListedIPChannels(), (std::vector<int>{0, 2, 3}));
    // Only the channel, address and port are filled in, so the Link match has to find the entry
    // without the user name and password.
    tagNvrCamera listed;
    listed.channelNo = 2;
    listed.address = "10.0.0.9";
    listed.port = 8000;
    EXPECT_EQ(reread.FindCameraEntry(listed, NvrCameraMatch::Link), 3);
    const auto stored = Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40);
    const std::size_t source = IPParams::Source(3);
    // The source entry names its device counting from 1, so 1 is taken off before it is used as an
    // index into the device entries.
    const std::size_t device =
        IPParams::Device(U8(stored.data(), source + IPParams::kSourceDevice) - 1);
    // One camera is spread over two places: the password belongs to the device entry, while the
    // channel number sits in the stream source that points to it.
    EXPECT_EQ(Text(stored.data(), device + IPDevice::kPassword, IPDevice::kPasswordBytes), "secret");
    EXPECT_EQ(U8(stored.data(), source + StreamSource::kDirectChannel), 2);
}

TEST_F(CNvrConfigPageValuesTest, ScheduleWeeksAndTheChannelListsOfScheduleAndFiles)
{
    // Channel 2 (record 1) all day of type 3 (an event), written on the NVR.
    ConfigBlock<CameraRecord::kBytes> record{};
    // Channels count from 1 on the NVR and records from 0 in the logic, so channel 2 here is
    // record 1 in the calls below.
    ASSERT_EQ(CNvrConfigAccess::ReadRecordSchedule(m_userID, 2, record), 0);
    // Each day takes four bytes: a 16-bit all-day flag, then the type at offset 2. This sets day
    // 2, at offset 8, and the next line puts its type at offset 10.
    SetU16(record.data(), CameraRecord::kAllDay + 4 * 2, 1);
    SetU8(record.data(), CameraRecord::kAllDay + 4 * 2 + 2, 3);
    ASSERT_EQ(CNvrConfigAccess::WriteRecordSchedule(m_userID, 2, record), 0);
    CNvrConfigLogic::ReadSchedules(m_userID, m_data);
    ASSERT_EQ(m_data.pageReadErrors[NVR_PAGE_SCHEDULE], 0u);

    ScheduleMap week = m_logic.ScheduleForEditor(1);
    // Asserted because the next lines call front(), which must not be used on an empty list.
    ASSERT_FALSE(week[2].empty());
    // The stored type 3 arrives in the editor as 2, since the two sides number the types
    // differently.
    EXPECT_EQ(week[2].front().GetType(), 2);
    EXPECT_EQ(week[2].front().GetStartTime(), QTime(0, 0));

    struct Case
    {
        int editorType;
        std::uint8_t recordType;
    };
    // The editor's types and the stored codes they turn into: 1 becomes 0, 2 becomes 3 and 3
    // becomes 5. The row's index also serves as the day it is tried on.
    const Case cases[] = {{1, 0}, {2, 3}, {3, 5}};
    // Drops the all-day entry read above, so the week that is stored holds just the three segments
    // below.
    week.clear();
    for (int day = 0; day < 3; ++day)
        week[day] = {ScheduleSegment(QTime(8, 0), QTime(23, 59, 59), cases[day].editorType)};
    m_logic.StoreSchedule(1, week);
    // Copies record 1 to record 2, that is channel 2 to channel 3, and both are then checked
    // against the same cases.
    m_logic.CopySchedule(1, 2);
    CNvrConfigLogic::Save(m_userID, m_data, Pages(NVR_PAGE_SCHEDULE));
    EXPECT_EQ(m_data.results.schedule, 0);
    for (int channel : {2, 3}) {
        SCOPED_TRACE(channel);
        ASSERT_EQ(CNvrConfigAccess::ReadRecordSchedule(m_userID, channel, record), 0);
        // Written with recording on, a day end stored as 24:00; the edited record's all-day
        // flags cleared (a copy takes the segments only).
        EXPECT_EQ(U32(record.data(), CameraRecord::kSwitch), 1u);
        for (int day = 0; day < 3; ++day) {
            // Points at the first segment of the day: byte 0 is the start hour, byte 2 the end
            // hour and byte 4 the type.
            const std::uint8_t* segment =
                record.data() + CameraRecord::kSegments + CameraRecord::kDayBytes * std::size_t(day);
            // The flag of day 2 was set to 1 at the start of this test, so finding 0 there shows
            // that storing segments switched it off.
            if (channel == 2)
                EXPECT_EQ(U16(record.data(), CameraRecord::kAllDay + 4 * std::size_t(day)), 0);
            EXPECT_EQ(segment[0], 8);
            // The editor's day end of 23:59:59 is rounded up to hour 24.
            EXPECT_EQ(segment[2], 24);
            EXPECT_EQ(segment[4], cases[day].recordType);
        }
    }

    // The Schedule and Files pages list the analog cameras, then the IP channels in use.
    SetU8(m_data.deviceParams.W(), DeviceParams::kAnalogCount, 2);
    // Two analog cameras and the site's three IP channels make the five items below.
    const std::vector<tagNvrChannelItem> items = m_logic.RecordChannels();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_FALSE(items[1].ipCamera);
    EXPECT_EQ(items[1].number, 2);
    EXPECT_EQ(items[1].record, 1);
    EXPECT_TRUE(items[2].ipCamera);
    // The number and the record start over with the IP channels: item 1 is analog camera 2 with
    // record 1, and item 2 is IP camera 1 with record 0. Neither value identifies a channel
    // without the ipCamera flag.
    EXPECT_EQ(items[2].number, 1);
    EXPECT_EQ(items[2].record, 0);
    // 63 is the last record number; 64 is out of range and falls back to record 0 rather than to
    // the nearest one.
    EXPECT_EQ(CNvrConfigLogic::ScheduleRecord(64), 0);
    EXPECT_EQ(CNvrConfigLogic::ScheduleRecord(63), 63);
}

} // namespace
} // namespace VanticTest
