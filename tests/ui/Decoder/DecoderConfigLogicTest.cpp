// The configuration records as the pages read them, on records made up here.
#include "ui/Decoder/DecoderConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using Logic = CDecoderConfigLogic;

// What a read hands over: each record's as-read copy is what was read.
Logic::Records Answered(Logic::Records records)
{
    const auto blocks = [](auto&... pairs) { ((pairs.read = pairs.work), ...); };
    blocks(records.device, records.network, records.ddns, records.ntp, records.users,
           records.exceptions, records.rs232, records.ipParameters);
    records.alarmInputs.read = records.alarmInputs.work.ports;
    records.alarmOutputs.read = records.alarmOutputs.work.ports;
    return records;
}

// A page's read as the dialog runs it: started, then answered with error (0: answered).
void VisitPage(Logic& logic, Logic::Page page, const Logic::Records& records,
               std::uint32_t error = 0)
{
    logic.StartPageRead(page);
    logic.AdoptPage(page, records, error);
}

void PutUser(Logic::Records& records, int entry, const char* name, std::uint8_t level)
{
    std::uint8_t* pEntry = records.users.work.data() + 4 + entry * 792;
    std::memcpy(pEntry, name, std::strlen(name));
    std::memcpy(pEntry + 624, "10.0.0.7", 8);
    const std::uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xff};
    std::memcpy(pEntry + 768, mac, 6);
    pEntry[774] = level;
}

// Only an administrator lists every user; the others see their own entry alone.
TEST(DecoderConfigLogic, TheUserPageListsWhatTheLoginUserMaySee)
{
    Logic::Records records;
    PutUser(records, 0, "admin", 255);
    PutUser(records, 1, "op", 1);
    PutUser(records, 2, "guest", 0);
    PutUser(records, 3, "lost", 255);
    PutUser(records, 4, "boss", 2);
    records.users.valid = true;
    Logic::Data data;
    Logic logic(data);
    VisitPage(logic, Logic::DECODER_PAGE_USER, Answered(records));
    struct Case {
        const char* login;
        bool administrator;
        int ownEntry;
        QStringList levels;
    };
    const QStringList all = {"Administrator", "Operator", "Guest", "Guest", "Administrator"};
    const Case cases[] = {
        {"admin", true, -1, all},
        {"boss", true, -1, all},
        {"op", false, 1, {"Operator"}},
        {"lost", false, 3, {"Guest"}},
        // An account the table does not hold is not restricted.
        {"nobody", true, -1, all},
    };
    for (const Case& c : cases) {
        const Logic::UserList users = logic.Users(c.login);
        EXPECT_EQ(users.administrator, c.administrator) << c.login;
        EXPECT_EQ(users.ownEntry, c.ownEntry) << c.login;
        QStringList levels;
        for (const Logic::UserRow& row : users.rows)
            levels << row.level;
        EXPECT_EQ(levels, c.levels) << c.login;
    }
    const Logic::UserRow op = logic.Users("op").rows.at(0);
    EXPECT_EQ(op.address, "10.0.0.7");
    EXPECT_EQ(op.mac, "00:1a:2b:3c:4d:ff");
}

// A page counts as loaded only once its read answered: while the read runs and after it
// failed the page is not loaded (nothing of it is checked or saved), a failed page reads
// again only when asked to, and an answer that comes when no read runs changes nothing.
TEST(DecoderConfigLogic, APageIsLoadedOnlyOnceItsReadAnswered)
{
    Logic::Data data;
    Logic logic(data);
    EXPECT_TRUE(logic.IsPageRead(Logic::DECODER_PAGE_STATUS));
    ASSERT_TRUE(logic.StartPageRead(Logic::DECODER_PAGE_OTHER));
    EXPECT_FALSE(logic.IsPageRead(Logic::DECODER_PAGE_OTHER));
    EXPECT_FALSE(logic.StartPageRead(Logic::DECODER_PAGE_OTHER));
    EXPECT_FALSE(logic.Loaded()[Logic::DECODER_PAGE_OTHER]);

    Logic::Records failed;
    failed.rs232.work[4] = 9; // what a failed read must not bring in
    logic.AdoptPage(Logic::DECODER_PAGE_OTHER, failed, 23);
    EXPECT_FALSE(logic.IsPageRead(Logic::DECODER_PAGE_OTHER));
    EXPECT_TRUE(logic.IsPageUnanswered(Logic::DECODER_PAGE_OTHER));
    EXPECT_FALSE(logic.Blocks().rs232.valid);
    EXPECT_EQ(logic.Serial().baudRate, 0);
    EXPECT_FALSE(logic.StartPageRead(Logic::DECODER_PAGE_OTHER));

    Logic::Records read;
    read.rs232.work[4] = 9;
    read.rs232.valid = true;
    // No read runs: a late answer lands nowhere.
    logic.AdoptPage(Logic::DECODER_PAGE_OTHER, Answered(read), 0);
    EXPECT_FALSE(logic.IsPageRead(Logic::DECODER_PAGE_OTHER));
    logic.ReadAgain(Logic::DECODER_PAGE_OTHER);
    ASSERT_TRUE(logic.StartPageRead(Logic::DECODER_PAGE_OTHER));
    logic.AdoptPage(Logic::DECODER_PAGE_OTHER, Answered(read), 0);
    EXPECT_TRUE(logic.IsPageRead(Logic::DECODER_PAGE_OTHER));
    EXPECT_TRUE(logic.Loaded()[Logic::DECODER_PAGE_OTHER]);
    EXPECT_EQ(logic.Serial().baudRate, 9);

    // The time-out or Cancel leaves the page unanswered too.
    ASSERT_TRUE(logic.StartPageRead(Logic::DECODER_PAGE_USER));
    logic.PageUnanswered(Logic::DECODER_PAGE_USER);
    EXPECT_TRUE(logic.IsPageUnanswered(Logic::DECODER_PAGE_USER));
}

// Records as a decoder answers them: the pages loaded that the test names.
Logic::Data Loaded(const Logic::Records& source, std::initializer_list<Logic::Page> pages)
{
    const Logic::Records answered = Answered(source);
    Logic::Data data;
    Logic logic(data);
    logic.AdoptOpening(answered);
    for (Logic::Page page : pages)
        VisitPage(logic, page, answered);
    return data;
}

Logic::Records ReadRecords(std::uint16_t type = 28)
{
    Logic::Records records;
    records.device.valid = records.network.valid = records.ntp.valid = records.ddns.valid = true;
    records.alarmInputs.valid = records.alarmOutputs.valid = records.users.valid = true;
    records.exceptions.valid = records.rs232.valid = records.ipParameters.valid = true;
    records.device.work[138] = std::uint8_t(type & 0xFF);
    records.device.work[139] = std::uint8_t(type >> 8);
    records.alarmInputs.work.ports.assign(160, std::vector<std::uint8_t>(1020, 0));
    records.alarmOutputs.work.ports.assign(96, std::vector<std::uint8_t>(280, 0));
    records.alarmInputs.work.ipTable.assign(2564, 0);
    records.alarmOutputs.work.ipTable.assign(1284, 0);
    return records;
}

void Present(std::vector<std::uint8_t>& block)
{
    block[0] = std::uint8_t(block.size() & 0xFF);
    block[1] = std::uint8_t(block.size() >> 8);
}

// Each check in its order, on the loaded pages only; a decoder of several interfaces
// keeps its locked number and its alarm names unchecked.
TEST(DecoderConfigLogic, TheChecksRefuseWhatTheDecoderCannotTake)
{
    using Field = Logic::Field;
    Logic::CheckInput good;
    good.deviceName = "Wall";
    good.deviceNumber = "255";
    good.address = "10.0.0.2";
    good.port = "65535";
    good.mask = "0.0.0.0";
    good.gateway = "";
    good.alarmInName = "Door";
    struct Case {
        const char* what;
        std::function<void(Logic::CheckInput&)> edit;
        Field field;
    };
    const Case cases[] = {
        {"good", [](Logic::CheckInput&) {}, Field::None},
        {"apostrophe name", [](Logic::CheckInput& in) { in.deviceName = "Bob's"; }, Field::DeviceName},
        {"number 0", [](Logic::CheckInput& in) { in.deviceNumber = "0"; }, Field::DeviceNumber},
        {"number text", [](Logic::CheckInput& in) { in.deviceNumber = "x"; }, Field::DeviceNumber},
        {"address", [](Logic::CheckInput& in) { in.address = "10.0.0"; }, Field::Address},
        {"port 1999", [](Logic::CheckInput& in) { in.port = "1999"; }, Field::Port},
        {"port 2000", [](Logic::CheckInput& in) { in.port = " 2000 "; }, Field::None},
        {"mask .254", [](Logic::CheckInput& in) { in.mask = "255.255.255.254"; }, Field::Mask},
        {"mask empty", [](Logic::CheckInput& in) { in.mask = ""; }, Field::None},
        {"gateway", [](Logic::CheckInput& in) { in.gateway = "300.1.1.1"; }, Field::Gateway},
        {"gateway zero", [](Logic::CheckInput& in) { in.gateway = "0.0.0.0"; }, Field::None},
        {"alarm name", [](Logic::CheckInput& in) { in.alarmInName = "it's"; }, Field::AlarmInName},
        // The first refusal wins.
        {"two faults", [](Logic::CheckInput& in) { in.port = "1"; in.deviceNumber = "0"; },
         Field::DeviceNumber},
    };
    Logic::Data data = Loaded(ReadRecords(), {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_NETWORK,
                                               Logic::DECODER_PAGE_ALARM});
    const Logic logic(data);
    for (const Case& c : cases) {
        Logic::CheckInput input = good;
        c.edit(input);
        EXPECT_EQ(logic.Check(input).field, c.field) << c.what;
    }
    Logic::CheckInput bad = good;
    bad.deviceNumber = "0";
    bad.alarmInName = "it's";
    bad.port = "1";
    // Nothing loaded, nothing checked.
    data = Loaded(ReadRecords(), {});
    EXPECT_TRUE(logic.Check(bad).Ok());
    data = Loaded(ReadRecords(201), {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_ALARM});
    EXPECT_TRUE(logic.Check(bad).Ok());
    data = Loaded(ReadRecords(), {Logic::DECODER_PAGE_ALARM});
    EXPECT_EQ(logic.Check(bad).page, Logic::DECODER_PAGE_ALARM);
}

// Rows are the outputs that exist; each row writes the flag of its own output, whatever
// the device's output count says, and the mask keeps exactly the three bits shown.
TEST(DecoderConfigLogic, ExceptionRowsKeepTheirFlagIndex)
{
    Logic::Records records = ReadRecords();
    records.device.work[117] = 2; // an output count that does not match the outputs present
    for (int output : {0, 1, 3})
        Present(records.alarmOutputs.work.ports[std::size_t(output)]);
    records.alarmOutputs.work.ipTable[4] = 1; // IP output entry 0 on IP device 1
    records.alarmOutputs.work.ipTable[5] = 2;
    records.ipParameters.work[9508 + 1] = 1;  // channel link 1 uses IP device 1
    std::uint8_t* kind4 = records.exceptions.work.data() + 4 + 4 * 100;
    kind4[0] = 0x13;
    kind4[4 + 2] = 1; // a flag of an output that is not listed
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_EXCEPTION});
    Logic logic(data);
    std::vector<int> flags;
    QStringList labels;
    for (const Logic::OutputRow& row : logic.ExceptionOutputs()) {
        flags.push_back(row.flag);
        labels << row.label;
    }
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 3, 32}));
    EXPECT_EQ(labels, (QStringList{"A->1", "A->2", "A->4", "D1->2"}));
    const Logic::ExceptionValues shown = logic.Exception(4);
    EXPECT_TRUE(shown.audio);
    EXPECT_FALSE(shown.upload);
    EXPECT_FALSE(shown.alarmOut);

    Logic::ExceptionValues listed; // the page lists flags 0, 1, 3 and 32
    listed.audio = listed.upload = true;
    listed.linked[0] = listed.linked[1] = false;
    listed.linked[3] = listed.linked[32] = true;
    logic.SetException(4, listed);
    const std::uint8_t* stored = logic.Blocks().exceptions.work.data() + 4 + 4 * 100;
    EXPECT_EQ(stored[0], 0x06);
    EXPECT_EQ(stored[4 + 3], 1);
    EXPECT_EQ(stored[4 + 32], 1);
    EXPECT_EQ(stored[4 + 2], 1); // not listed: kept
    // Kinds and flags out of range change nothing.
    const auto before = logic.Blocks().exceptions.work;
    Logic::ExceptionValues all;
    all.audio = all.upload = all.alarmOut = true;
    all.linked.fill(true);
    logic.SetException(32, all);
    logic.SetException(4, all);
    EXPECT_EQ(std::memcmp(before.data() + 4 + 100 * 5, logic.Blocks().exceptions.work.data() + 4 + 100 * 5,
                          3204 - 4 - 500),
              0);
}

// An IP alarm input is labelled by the first channel link of its device and shows that
// device's address; numbers the parameters do not hold give no address.
TEST(DecoderConfigLogic, AlarmInputsOfIPDevicesAndTheirSource)
{
    Logic::Records records = ReadRecords();
    Present(records.alarmInputs.work.ports[0]);
    records.alarmInputs.work.ipTable[4 + 20 * 0] = 3;  // IP device 3, input 2
    records.alarmInputs.work.ipTable[4 + 20 * 0 + 1] = 2;
    records.alarmInputs.work.ipTable[4 + 20 * 1] = 40; // beyond the 32 IP devices
    records.ipParameters.work[9508 + 36 * 4 + 1] = 3;  // channel link 5 is the first on device 3
    records.ipParameters.work[9508 + 36 * 6 + 1] = 3;
    std::memcpy(records.ipParameters.work.data() + 4 + 296 * 2 + 116, "10.1.1.3", 8);
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_ALARM});
    Logic logic(data);
    const std::vector<Logic::PortEntry> inputs = logic.AlarmInputs();
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].label, "A<-1");
    EXPECT_EQ(inputs[1].label, "D5<-2");
    EXPECT_EQ(inputs[1].block, 32);
    EXPECT_EQ(logic.AlarmIn(0).source, "Local");
    EXPECT_EQ(logic.AlarmIn(32).source, "10.1.1.3");
    EXPECT_EQ(logic.AlarmIn(33).source, QString());
    EXPECT_EQ(logic.AlarmIn(34).source, "Off Line");
    EXPECT_EQ(logic.AlarmIn(160).name, QString());

    // A type without a list value keeps the decoder's.
    records.alarmInputs.work.ports[0][36] = 1;
    data = Loaded(records, {Logic::DECODER_PAGE_ALARM});
    logic.SetAlarmIn(0, {QString(), "  Gate  ", std::nullopt, true});
    logic.SetAlarmIn(200, {QString(), "x", 0, false});
    const std::vector<std::uint8_t>& gate = logic.Blocks().alarmInputs.work.ports[0];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gate.data() + 4)), "Gate");
    EXPECT_EQ(gate[36], 1);
    EXPECT_EQ(gate[37], 1);
}

// A list without a current value and a switch the decoder does not have keep the stored
// bytes; the DNS and alarm host of the advanced dialog go back into the network record.
TEST(DecoderConfigLogic, SettersKeepWhatHasNoValue)
{
    Logic::Records records = ReadRecords();
    records.rs232.work[4] = 11;
    records.rs232.work[12] = 2;
    records.network.work[292] = 3;
    records.network.work[1050] = 255;
    std::memcpy(records.network.work.data() + 1052, "8.8.8.8", 7);
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_NETWORK, Logic::DECODER_PAGE_OTHER});
    Logic logic(data);
    Logic::SerialValues serial;
    serial.parity = 2;
    logic.SetSerial(serial);
    EXPECT_EQ(logic.Blocks().rs232.work[4], 11);
    EXPECT_EQ(logic.Blocks().rs232.work[12], 2);
    EXPECT_EQ(logic.Blocks().rs232.work[10], 2);

    auto advance = logic.NetAdvance();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(advance.data())), "8.8.8.8");
    std::memcpy(advance.data() + 144, "1.1.1.1", 7);
    logic.SetNetAdvance(advance);
    Logic::NetworkValues network;
    network.address = "10.0.0.9";
    network.obtainAuto = true;
    network.port = "8000";
    logic.SetNetwork(network);
    EXPECT_EQ(logic.Blocks().network.work[292], 3);
    EXPECT_EQ(logic.Blocks().network.work[1050], 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(logic.Blocks().network.work.data() + 1196)),
              "1.1.1.1");
    EXPECT_TRUE(logic.AnyChanged());
}

// The status, General and serial values each come from their own field of the device
// parameters and of the first serial port.
TEST(DecoderConfigLogic, StatusGeneralAndSerialValuesComeFromTheirFields)
{
    using namespace Vantic;
    using namespace Vantic::ConfigRecord;
    Logic::Records records = ReadRecords(702);
    std::uint8_t* p = records.device.W();
    SetText(p, DeviceParams::kName, DeviceParams::kNameBytes, "Wall decoder");
    SetU32(p, DeviceParams::kDeviceNumber, 17);
    SetText(p, DeviceParams::kSerial, DeviceParams::kSerialBytes, "DEC0042");
    SetU32(p, DeviceParams::kSoftwareVersion, 0x03010005);
    SetU32(p, DeviceParams::kSoftwareBuild, (23 << 16) | (4 << 8) | 9);
    SetU32(p, DeviceParams::kDspVersion, (2 << 16) | 7);
    SetU32(p, DeviceParams::kDspBuild, (2022 << 16) | (12 << 8) | 31);
    SetU32(p, DeviceParams::kPanelVersion, 4);
    SetU32(p, DeviceParams::kHardwareVersion, 0x1a2b);
    SetU8(p, DeviceParams::kAlarmInCount, 3);
    SetU8(p, DeviceParams::kAlarmOutCount, 5);
    SetU8(p, DeviceParams::kAnalogCount, 6);
    SetText(p, DeviceParams::kTypeName, DeviceParams::kTypeNameBytes, "VD-6000");
    std::uint8_t* serial = records.rs232.W() + RS232Record::Port(0);
    SetU32(serial, RS232Record::kBaud, 7);
    SetU8(serial, RS232Record::kDataBits, 3);
    SetU8(serial, RS232Record::kStopBits, 1);
    SetU8(serial, RS232Record::kParity, 2);
    SetU8(serial, RS232Record::kFlow, 1);
    SetU32(serial, RS232Record::kMode, 2);
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_GENERAL, Logic::DECODER_PAGE_OTHER});
    const Logic logic(data);

    EXPECT_EQ(logic.DeviceType(), 702);
    EXPECT_EQ(logic.AnalogCount(), 6);
    const Logic::StatusTexts status = logic.Status();
    EXPECT_EQ(status.deviceType, "VD-6000");
    EXPECT_EQ(status.channels, "6");
    EXPECT_EQ(status.alarmInputs, "3");
    EXPECT_EQ(status.alarmOutputs, "5");
    EXPECT_EQ(status.serial, "DEC0042");
    EXPECT_EQ(status.version, "V3.1.5 build 230409");
    EXPECT_EQ(status.encodeVersion, "V2.7 build 221231");
    EXPECT_EQ(status.panelVersion, "V4");
    EXPECT_EQ(status.hardwareVersion, "0x1a2b");
    const Logic::GeneralValues general = logic.General();
    EXPECT_EQ(general.name, "Wall decoder");
    EXPECT_EQ(general.number.value_or(QString()), "17");
    const Logic::SerialValues shown = logic.Serial();
    EXPECT_EQ(shown.baudRate.value_or(-1), 7);
    EXPECT_EQ(shown.dataBits.value_or(-1), 3);
    EXPECT_EQ(shown.stopBits.value_or(-1), 1);
    EXPECT_EQ(shown.parity.value_or(-1), 2);
    EXPECT_EQ(shown.flowControl.value_or(-1), 1);
    EXPECT_EQ(shown.workingMode.value_or(-1), 2);
}

// A table that was never read cannot be edited: it would replace the decoder's users.
TEST(DecoderConfigLogic, AnUnreadUserTableIsNotEdited)
{
    Logic::Records records = ReadRecords();
    records.users.valid = false;
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_USER});
    Logic logic(data);
    EXPECT_FALSE(logic.UsersEditable());
    Logic::UserEntry entry{};
    std::memcpy(entry.data(), "intruder", 8);
    logic.SetUserEntry(0, entry);
    logic.DeleteUserEntry(1);
    EXPECT_FALSE(logic.AnyChanged());
    EXPECT_EQ(logic.Blocks().users.work[4], 0);
}

// A user deleted from the middle frees exactly its entry for the next add; with no level
// reported, only entry 0 counts as the administrator.
TEST(DecoderConfigLogic, UserEntriesFreedAndAdministrators)
{
    Logic::Records records = ReadRecords();
    PutUser(records, 0, "admin", 255);
    PutUser(records, 1, "guard", 255);
    PutUser(records, 2, "night", 255);
    Logic::Data data = Loaded(records, {Logic::DECODER_PAGE_USER});
    Logic logic(data);
    EXPECT_EQ(logic.FreeUserEntry(), 3);
    EXPECT_FALSE(logic.UserLevelsReported());
    EXPECT_TRUE(logic.IsAdministratorEntry(0));
    EXPECT_FALSE(logic.IsAdministratorEntry(1));
    EXPECT_FALSE(logic.IsAdministratorEntry(32));
    logic.DeleteUserEntry(1);
    EXPECT_EQ(logic.FreeUserEntry(), 1);
    EXPECT_EQ(logic.UserRowOf(1).address, "0.0.0.0");
    EXPECT_EQ(logic.UserRowOf(1).mac, "00:00:00:00:00:00");
    EXPECT_EQ(logic.UserEntryNamed("night"), 2);
    Logic::UserEntry added = logic.UserEntryAt(2);
    std::memcpy(added.data(), "dawn\0", 6);
    logic.SetUserEntry(logic.FreeUserEntry(), added);
    EXPECT_EQ(logic.UserEntryNamed("dawn"), 1);
    EXPECT_EQ(logic.FreeUserEntry(), 3);
    // The login account's remote parameter right decides the save; no entry: allowed.
    EXPECT_FALSE(logic.LoginMayChangeParameters("admin"));
    EXPECT_TRUE(logic.LoginMayChangeParameters("stranger"));
}

} // namespace
