// The NVR configuration's reads, writes and checks against the simulated NVR server,
// without the dialog.
#include "NvrConfigFixture.h"

#include "ui/NvrServer/NvrConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/NvrConfigAccess.h"

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace VanticTest {
namespace {

using CNvrConfigLogicTest = CNvrConfigTest;

// Builds the set of pages that Save may write. The braces start every flag at false, so only the
// listed pages are switched on, each at the index of its enum value.
NvrPagesRead Pages(std::initializer_list<NvrConfigPage> pages)
{
    NvrPagesRead read{};
    for (NvrConfigPage page : pages)
        read[std::size_t(page)] = true;
    return read;
}

TEST_F(CNvrConfigLogicTest, OpeningReadsTheServerAndASavedNameReadsBackByteExact)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    EXPECT_EQ(data.TypeCode(), kNVRServerDeviceType);
    EXPECT_EQ(Text(data.deviceParams.W(), DeviceParams::kSerial, DeviceParams::kSerialBytes),
              "TNVS0001");
    EXPECT_TRUE(data.ipParams.valid);
    // Right after reading, the working copy and the copy as read are the same, so nothing counts
    // as changed.
    EXPECT_FALSE(CNvrConfigLogic(data).AnyChanged());

    // Keeps the bytes from before the edit. Together with the last expectation this shows that the
    // NVR's record really changed and did not just match by chance.
    const ConfigBlock<180> before = data.deviceParams.work;
    SetText(data.deviceParams.W(), DeviceParams::kName, DeviceParams::kNameBytes, "Archive");
    EXPECT_TRUE(CNvrConfigLogic(data).AnyChanged());
    // Network is among the pages passed to Save although nothing in it was edited, so this counter
    // has to stay where it is.
    const int networkWrites = Calls("set:1001");
    // Only the pages that were read are saved, and only their changed blocks.
    CNvrConfigLogic::Save(m_userID, data, Pages({NVR_PAGE_GENERAL, NVR_PAGE_NETWORK}));
    EXPECT_EQ(data.results.general, 0);
    EXPECT_EQ(Calls("set:1001"), networkWrites);
    // A successful save also brings the copy as read up to date; otherwise the same block would be
    // written again at the next save.
    EXPECT_FALSE(CNvrConfigLogic(data).AnyChanged());

    // The whole record is compared, not just the name, so a save that disturbed any other byte
    // would fail here.
    const ConfigBlock<180> stored = Stored<180>(DeviceRecord::DeviceParameters);
    EXPECT_EQ(stored, data.deviceParams.work);
    EXPECT_NE(stored, before);
}

TEST_F(CNvrConfigLogicTest, ShortDeviceParametersStandInWhenTheLongOnesAreRefused)
{
    ASSERT_GE(LoginNvr(), 0);
    // The short block widened: size 180, the type from its byte 123, nothing past 137.
    ConfigBlock<132> shortBlock{};
    SetText(shortBlock.data(), DeviceParams::kName, DeviceParams::kNameBytes, "Short");
    SetU32(shortBlock.data(), DeviceParams::kDeviceNumber, 7);
    shortBlock[123] = 202;
    shortBlock[124] = 4;
    const ConfigBlock<180> widened = CNvrConfigAccess::WidenDeviceParameters(shortBlock);
    // The first four bytes carry the block's own size, so widening has to change them from 132 to
    // 180. Narrowing below sets them back to 132.
    EXPECT_EQ(U32(widened.data(), 0), 180u);
    EXPECT_EQ(Text(widened.data(), DeviceParams::kName, 32), "Short");
    EXPECT_EQ(U32(widened.data(), DeviceParams::kDeviceNumber), 7u);
    EXPECT_EQ(widened[124], 4);
    EXPECT_EQ(U16(widened.data(), DeviceParams::kTypeCode), 202u);
    // The two zero checks cover bytes 132 to 137 and 140 to 179. Of the 48 bytes that widening
    // adds, only 138 and 139 are left out.
    EXPECT_TRUE(std::all_of(widened.begin() + 132, widened.begin() + 138, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(widened.begin() + 140, widened.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(U32(CNvrConfigAccess::NarrowDeviceParameters(widened).data(), 0), 132u);

    // A refused long write goes out short, and a refused long read reads it back.
    ConfigBlock<180> full{};
    ASSERT_EQ(CNvrConfigAccess::ReadDeviceParameters(m_userID, full), 0);
    SetText(full.data(), DeviceParams::kName, DeviceParams::kNameBytes, "Short path");
    // Only the long write is refused, and only once. The short write is a different command,
    // "set:101", and goes through, so the caller sees 0 and never learns which form was used.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1101", 23, 1));
    const int shortWrites = Calls("set:101");
    EXPECT_EQ(CNvrConfigAccess::WriteDeviceParameters(m_userID, full), 0);
    EXPECT_EQ(Calls("set:101"), shortWrites + 1);
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:1100", 23, 1));
    // Starts out as zeros, so the name found below can only have come from the short read.
    ConfigBlock<180> read{};
    ASSERT_EQ(CNvrConfigAccess::ReadDeviceParameters(m_userID, read), 0);
    EXPECT_EQ(Text(read.data(), DeviceParams::kName, 32), "Short path");

    // Both refused: the dialog cannot open.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:1100", 23, 1));
    // The earlier faults are used up, so both read commands need a new one. With no form left to
    // fall back on, ReadOpening returns false.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:100", 23, 1));
    tagNvrConfigData data;
    EXPECT_FALSE(CNvrConfigLogic::ReadOpening(m_userID, data));
}

TEST_F(CNvrConfigLogicTest, AFailedNetworkWriteIsReportedAndRetriedAtTheNextSave)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    CNvrConfigLogic::ReadNetwork(m_userID, data);
    ASSERT_TRUE(data.net.valid);
    // The advanced settings come out of the network block and go back unchanged.
    CNvrConfigLogic(data).FoldAdvance();
    // Folding without an edit must not alter a byte. If it did, merely opening the advanced
    // settings would make the network block count as changed and be written.
    EXPECT_FALSE(CNvrConfigLogic(data).AnyChanged());

    // The address goes straight into the network block's working copy, but the DNS server is set
    // in the separate advanced block. It reaches the network block only through FoldAdvance, which
    // therefore has to run before Save.
    SetIPv4(data.net.W(), NetRecord::kAddress, "127.0.0.77");
    SetIPv4(data.netAdvance.data(), NetAdvance::kDns1, "10.0.0.53");
    CNvrConfigLogic(data).FoldAdvance();
    // Limited to one call, so the second Save below gets through without the fault being cleared.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "set:1001", 23, 1));
    CNvrConfigLogic::Save(m_userID, data, Pages({NVR_PAGE_NETWORK}));
    EXPECT_NE(data.results.network, 0);
    // Nothing was stored, so there is nothing yet that a reboot would bring into effect.
    EXPECT_FALSE(data.rebootNeeded);
    // Each failed item is followed by a space, including the last one.
    EXPECT_EQ(CNvrConfigLogic::FailedItems(data.results), "Network ");
    // A failed write leaves the copy as read alone. The block still differs from it, and that is
    // what makes the next Save try again without a new edit.
    EXPECT_TRUE(data.net.Changed());

    CNvrConfigLogic::Save(m_userID, data, Pages({NVR_PAGE_NETWORK}));
    EXPECT_EQ(data.results.network, 0);
    EXPECT_EQ(CNvrConfigLogic::FailedItems(data.results), "");
    // An NVR server's network settings always take effect after a reboot.
    EXPECT_TRUE(data.rebootNeeded);
    const ConfigBlock<NetRecord::kBytes> stored = Stored<NetRecord::kBytes>(DeviceRecord::Network);
    EXPECT_EQ(IPv4(stored.data(), NetRecord::kAddress), "127.0.0.77");
    // Read at the network record's own DNS position, not the advanced block's, so this proves that
    // the fold reached the NVR.
    EXPECT_EQ(IPv4(stored.data(), NetRecord::kDns1), "10.0.0.53");
}

TEST_F(CNvrConfigLogicTest, ABlockThatWasNeverReadIsNeverWritten)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    // The refused read leaves the block marked as not valid. Writing it would replace the NVR's
    // real settings with bytes that never came from it.
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:1000", 23, 1));
    CNvrConfigLogic::ReadNetwork(m_userID, data);
    EXPECT_FALSE(data.net.valid);
    // The edit makes the working copy differ from the copy as read, so a save that looked only for
    // changes would write the block.
    SetU16(data.net.W(), NetRecord::kDevicePort, 8000);
    const int writes = Calls("set:1001");
    CNvrConfigLogic::Save(m_userID, data, Pages({NVR_PAGE_NETWORK}));
    EXPECT_EQ(Calls("set:1001"), writes);
    // A skipped write counts as no failure, so its result stays 0.
    EXPECT_EQ(data.results.network, 0);
}

// The advanced settings of a network block that was never read: the block does not fill
// them, the edits do not go into it, and nothing is written.
TEST_F(CNvrConfigLogicTest, TheAdvancedSettingsNeitherComeFromNorGoIntoAnUnreadBlock)
{
    ASSERT_GE(LoginNvr(), 0);
    tagNvrConfigData data;
    ASSERT_TRUE(CNvrConfigLogic::ReadOpening(m_userID, data));
    ASSERT_TRUE(Site().Simulator().SetFault(kNvr, "get:1000", 23, 1));
    CNvrConfigLogic::ReadNetwork(m_userID, data);
    ASSERT_FALSE(data.net.valid);
    CNvrConfigLogic logic(data);
    // No block was read, so 7200 is a value the advanced settings start with, not one from the
    // NVR.
    EXPECT_EQ(U16(logic.Advance().data(), NetAdvance::kAlarmHostPort), 7200);

    // A copy is edited and handed back through SetAdvance, the same way round as Network and
    // SetNetwork just below.
    ConfigBlock<NetAdvance::kBytes> advance = logic.Advance();
    SetIPv4(advance.data(), NetAdvance::kDns1, "10.0.0.53");
    logic.SetAdvance(advance);
    tagNvrNetworkValues values = logic.Network();
    values.address = "127.0.0.77";
    logic.SetNetwork(values);
    // Still empty after both setters have run, so neither of them carried the DNS server over into
    // the unread block.
    EXPECT_EQ(IPv4(data.net.W(), NetRecord::kDns1), "");
    const int writes = Calls("set:1001");
    CNvrConfigLogic::Save(m_userID, data, Pages({NVR_PAGE_NETWORK}));
    EXPECT_EQ(Calls("set:1001"), writes);
    EXPECT_NE(IPv4(Stored<NetRecord::kBytes>(DeviceRecord::Network).data(), NetRecord::kDns1),
              "10.0.0.53");
}

TEST(CNvrConfigCheck, ValuesOfTheGeneralAndNetworkPages)
{
    // One row of inputs with the first field expected to fail and its message; NvrField::None with
    // an empty message stands for a row that passes.
    struct Case
    {
        const char* number;
        const char* address;
        const char* port;
        const char* mask;
        const char* gateway;
        NvrField field;
        const char* message;
    };
    const Case cases[] = {
        {"1", "192.168.1.5", "8000", "255.255.255.0", "192.168.1.1", NvrField::None, ""},
        {"255", "192.168.1.5", "2000", "0.0.0.0", "0.0.0.0", NvrField::None, ""},
        {"0", "192.168.1.5", "8000", "255.255.255.0", "192.168.1.1", NvrField::DeviceNumber,
         "Device NO. range is 1-255."},
        {"256", "", "", "", "", NvrField::DeviceNumber, "Device NO. range is 1-255."},
        {"1", "", "8000", "255.255.255.0", "192.168.1.1", NvrField::IPAddress,
         "IP Address cannot be empty."},
        {"1", "224.0.0.1", "8000", "255.255.255.0", "192.168.1.1", NvrField::IPAddress,
         "IP Address is not correct."},
        {"1", "192.168.1.5", "1999", "255.255.255.0", "192.168.1.1", NvrField::Port,
         "Device Port range is 2000-65535."},
        {"1", "192.168.1.5", "", "255.255.255.0", "192.168.1.1", NvrField::Port,
         "Device Port range is 2000-65535."},
        {"1", "192.168.1.5", "8000", "", "192.168.1.1", NvrField::Mask,
         "Subnet mask address cannot be empty."},
        {"1", "192.168.1.5", "8000", "255.0.255.0", "192.168.1.1", NvrField::Mask,
         "Subnet mask address is not correct."},
        {"1", "192.168.1.5", "8000", "255.255.255.0", "", NvrField::Gateway,
         "Default gateway cannot be empty."},
        {"1", "192.168.1.5", "8000", "255.255.255.0", "300.1.1.1", NvrField::Gateway,
         "Default Gateway is not correct."},
    };
    for (const Case& c : cases) {
        tagNvrValueTexts texts;
        // Both flags have to be set, because values of a page not marked as read are not checked.
        texts.generalRead = true;
        texts.networkRead = true;
        texts.deviceNumber = c.number;
        texts.address = c.address;
        texts.port = c.port;
        texts.mask = c.mask;
        texts.gateway = c.gateway;
        const tagNvrCheck check = CNvrConfigLogic::CheckValues(texts);
        EXPECT_EQ(check.field, c.field) << c.number << " " << c.address << " " << c.port;
        EXPECT_EQ(check.message, QString::fromLatin1(c.message));
    }
    // Pages never visited are not checked.
    tagNvrValueTexts unread;
    // The same number 0 that fails in the table above passes here, because neither read flag is
    // set.
    unread.deviceNumber = "0";
    EXPECT_TRUE(CNvrConfigLogic::CheckValues(unread).Passed());
}

TEST(CNvrConfigCheck, TheLoginUsersParameterRightDecidesASave)
{
    tagNvrConfigData data;
    // Before the user table is read nobody is found and the save goes ahead.
    EXPECT_TRUE(CNvrConfigLogic(data).MayChangeParameters("operator"));
    // The table is filled directly in the working copy, so this test needs neither a login nor the
    // simulator.
    std::uint8_t* users = data.users.W();
    SetText(users, UserTable::Entry(0), UserTable::kNameBytes, "admin");
    SetU8(users, UserTable::Entry(0) + UserTable::kRemoteRights + UserTable::kRemoteParameterRight, 1);
    // Entries 1 and 2 stay unnamed, so the lookup has to go past the gap to find this user. No
    // right is set for it, which is what refuses the save.
    SetText(users, UserTable::Entry(3), UserTable::kNameBytes, "operator");
    EXPECT_TRUE(CNvrConfigLogic(data).MayChangeParameters("admin"));
    EXPECT_FALSE(CNvrConfigLogic(data).MayChangeParameters("operator"));
    // An empty login name is let through, just like a name the table does not hold.
    EXPECT_TRUE(CNvrConfigLogic(data).MayChangeParameters(""));
}

TEST(CNvrConfigCheck, FailedItemsInReportOrder)
{
    tagNvrWriteResults results;
    EXPECT_EQ(CNvrConfigLogic::FailedItems(results), "");
    // The results are set in a different order from the one expected, so the text must follow a
    // fixed order. Both -1 and 23 count as failures: anything other than 0 does.
    results.schedule = -1;
    results.general = -1;
    results.ddns = 23;
    EXPECT_EQ(CNvrConfigLogic::FailedItems(results), "General DDNS Schedule ");
}

} // namespace
} // namespace VanticTest
