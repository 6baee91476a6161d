// The remote configuration's page mapping without widgets or devices: the values the
// General, Network and Alarm pages show and the record bytes the edited values make, and
// the check of the typed texts.
#include "ui/DeviceConfig/DeviceConfigLogic.h"
#include "NetworkAsShown.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Vantic;
using VanticTest::NetworkAsShown;
using namespace Vantic::ConfigRecord;

namespace {

// A recorder whose records were read: both copies equal.
struct tagRecorder
{
    std::unique_ptr<tagDeviceConfigData> pData =
        std::make_unique<tagDeviceConfigData>(*CSingleton<CDeviceTypeAbility>::GetInstance());
    CDeviceConfigLogic logic{*pData};

    explicit tagRecorder(std::uint16_t typeCode = 60)
    {
        SetU16(pData->deviceParams.W(), DeviceParams::kTypeCode, typeCode);
        SetText(pData->deviceParams.W(), DeviceParams::kName, DeviceParams::kNameBytes, "Lobby");
        SetU32(pData->deviceParams.W(), DeviceParams::kDeviceNumber, 7);
        SetU32(pData->deviceParams.W(), DeviceParams::kOverwrite, 1);
        SetU32(pData->scale.W(), ScaleRecord::kMain, 1);
        SetIPv4(pData->net.W(), NetRecord::kAddress, "10.0.0.5");
        SetIPv4(pData->net.W(), NetRecord::kMask, "255.255.255.0");
        SetIPv4(pData->net.W(), NetRecord::kGateway, "10.0.0.1");
        SetIPv4(pData->net.W(), NetRecord::kMulticast, "0.0.0.0");
        SetU16(pData->net.W(), NetRecord::kDevicePort, 8000);
        SetU16(pData->net.W(), NetRecord::kHttpPort, 80);
        SetU16(pData->net.W(), NetRecord::kMtu, 1500);
        SetU32(pData->net.W(), NetRecord::kNicType, 5);
        // As the advanced settings were taken from the records at the read.
        SetU16(pData->net.W(), NetRecord::kAlarmHostPort, 7200);
        SetU16(pData->multiNet.W(), MultiNetRecord::kAlarmHostPort, 7200);
        AcceptAll();
    }
    void AcceptAll()
    {
        tagDeviceConfigData& d = *pData;
        d.deviceParams.TakeRead(0);
        d.scale.TakeRead(0);
        d.syncIPC.TakeRead(0);
        d.menuOutput.TakeRead(0);
        d.net.TakeRead(0);
        d.netAdvance.TakeRead(0);
        d.rtsp.TakeRead(0);
        d.poe.TakeRead(0);
        d.bonding.TakeRead(0);
        d.multiNet.TakeRead(0);
        d.auxAlarm.TakeRead(0);
        for (auto& input : d.alarmIn)
            input.TakeRead(0);
        for (auto& output : d.alarmOut)
            output.TakeRead(0);
    }
    // Makes the device a two-port one through its hardware capability.
    void TwoPorts()
    {
        pData->basic.present = true;
        pData->basic.hardware.present = true;
        pData->basic.hardware.MultiNetworkCard = true;
    }
};

// ---- General ----

TEST(DeviceConfigValues, GeneralValuesBecomeTheParameterBytes)
{
    struct Case
    {
        const char* name;
        std::function<void(tagRecorder&, tagGeneralValues&)> edit;
        std::function<void(const tagDeviceConfigData&)> expect;
    };
    const Case cases[] = {
        {"name trimmed, number typed",
         [](tagRecorder&, tagGeneralValues& v) {
             v.name = "  Gate  ";
             v.number = " 42 ";
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(Text(d.deviceParams.W(), DeviceParams::kName, 32), "Gate");
             EXPECT_EQ(d.deviceParams.W()[DeviceParams::kName + 4], 0);
             EXPECT_EQ(U32(d.deviceParams.W(), DeviceParams::kDeviceNumber), 42u);
         }},
        {"a name longer than the field fills it without a terminator",
         [](tagRecorder&, tagGeneralValues& v) { v.name = QString(40, 'x'); },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(Text(d.deviceParams.W(), DeviceParams::kName, 32), std::string(32, 'x'));
             EXPECT_EQ(U32(d.deviceParams.W(), DeviceParams::kDeviceNumber), 7u);
         }},
        {"no choice keeps the stored codes",
         [](tagRecorder&, tagGeneralValues& v) {
             v.overwrite.reset();
             v.mainScale.reset();
             v.subScale = 1;
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(U32(d.deviceParams.W(), DeviceParams::kOverwrite), 1u);
             EXPECT_EQ(U32(d.scale.W(), ScaleRecord::kMain), 1u);
             EXPECT_EQ(U32(d.scale.W(), ScaleRecord::kSub), 1u);
         }},
        {"synchronous cameras and the plug switch only where offered",
         [](tagRecorder&, tagGeneralValues& v) {
             v.syncIPC = true;
             v.ipcPlug = true;
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(d.syncIPC.work, d.syncIPC.read);
             EXPECT_EQ(U8(d.deviceParams.W(), DeviceParams::kIPCPlug), 0);
         }},
        {"a type with synchronous cameras and a plug capability writes both",
         [](tagRecorder& r, tagGeneralValues& v) {
             SetU16(r.pData->deviceParams.W(), DeviceParams::kTypeCode, 194);
             r.pData->basic.present = true;
             r.pData->basic.software.IPCPlug = true;
             v.syncIPC = true;
             v.ipcPlug = true;
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(U8(d.syncIPC.W(), SyncIPCRecord::kEnable), 1);
             EXPECT_EQ(U8(d.deviceParams.W(), DeviceParams::kIPCPlug), 1);
         }},
        {"the menu output only when read and the device lists several",
         [](tagRecorder& r, tagGeneralValues& v) {
             AbilityOpt& outputs = r.pData->basic.software.LocalVout.mainVoutType;
             outputs.present = true;
             outputs.options = {"auto", "VGA"};
             v.menuOutput = 3;
         },
         [](const tagDeviceConfigData& d) {
             // Not read: the record stays as it came.
             EXPECT_EQ(U8(d.menuOutput.W(), MenuOutputRecord::kMode), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagRecorder recorder;
        tagGeneralValues values = recorder.logic.General();
        c.edit(recorder, values);
        recorder.logic.SetGeneral(values);
        c.expect(*recorder.pData);
    }

    tagRecorder recorder;
    recorder.pData->menuOutputRead = true;
    AbilityOpt& outputs = recorder.pData->basic.software.LocalVout.mainVoutType;
    outputs.present = true;
    outputs.options = {"auto", "VGA"};
    recorder.pData->basic.present = recorder.pData->basic.software.present = true;
    const tagGeneralLayout layout = recorder.logic.GeneralLayout();
    ASSERT_TRUE(layout.menuOutput);
    ASSERT_EQ(layout.menuOutputs.size(), 2u);
    EXPECT_EQ(layout.menuOutputs[1].second, 3);
    tagGeneralValues values = recorder.logic.General();
    values.menuOutput = 3;
    recorder.logic.SetGeneral(values);
    EXPECT_EQ(U8(recorder.pData->menuOutput.W(), MenuOutputRecord::kMode), 3);
}

TEST(DeviceConfigValues, ShownValuesStoredBackChangeNoByte)
{
    tagRecorder recorder;
    recorder.TwoPorts();
    SetU8(recorder.pData->bonding.W(), BondingRecord::kOn, 0);
    std::uint8_t* multi = recorder.pData->multiNet.W();
    SetU8(multi, MultiNetRecord::kNicCount, 2);
    SetIPv4(multi, MultiNetRecord::Entry(1) + NicEntry::kAddress, "10.1.0.5");
    // The ports the network record repeats, as a device reports them.
    SetU16(multi, MultiNetRecord::kDevicePort, 8000);
    SetU16(multi, MultiNetRecord::kHttpPort, 80);
    SetU32(multi, MultiNetRecord::Entry(0) + NicEntry::kNicType, 5);
    SetU16(multi, MultiNetRecord::Entry(0) + NicEntry::kMtu, 1500);
    recorder.AcceptAll();
    CDeviceConfigLogic& logic = recorder.logic;
    logic.SetGeneral(logic.General());
    // The page shows the mode's record over the single-interface one.
    const tagWorkModeView view = logic.WorkModeView(logic.DeviceWorkMode());
    ASSERT_EQ(view.mode, 2);
    ASSERT_TRUE(view.secondNic);
    logic.SetNetwork(NetworkAsShown(logic, view));
    const auto value = logic.AlarmIn(0);
    logic.SetAlarmIn(0, value);
    logic.SetAlarmOutDelay(0, logic.AlarmOutDelay(0));
    const tagDeviceConfigData& d = *recorder.pData;
    EXPECT_FALSE(d.deviceParams.Changed());
    EXPECT_FALSE(d.scale.Changed());
    EXPECT_FALSE(d.net.Changed());
    EXPECT_FALSE(d.bonding.Changed());
    EXPECT_FALSE(d.multiNet.Changed());
    EXPECT_FALSE(d.alarmIn[0].Changed());
    EXPECT_FALSE(d.alarmOut[0].Changed());
}

// ---- Network ----

TEST(DeviceConfigValues, NetworkValuesBecomeTheNetworkBytes)
{
    struct Case
    {
        const char* name;
        std::function<void(tagRecorder&, tagNetworkValues&)> edit;
        std::function<void(const tagDeviceConfigData&)> expect;
    };
    const Case cases[] = {
        {"addresses, ports and DHCP of one interface",
         [](tagRecorder&, tagNetworkValues& v) {
             v.nic[0].address = " 10.0.0.9 ";
             v.nic[0].mask = "255.255.0.0";
             v.nic[0].gateway = "10.0.0.254";
             v.nic[0].dhcp = true;
             v.devicePort = "8100";
             v.httpPort = "8080";
             v.nic[0].mtu = "1400";
         },
         [](const tagDeviceConfigData& d) {
             const std::uint8_t* net = d.net.W();
             EXPECT_EQ(IPv4(net, NetRecord::kAddress), "10.0.0.9");
             EXPECT_EQ(IPv4(net, NetRecord::kMask), "255.255.0.0");
             EXPECT_EQ(IPv4(net, NetRecord::kGateway), "10.0.0.254");
             EXPECT_EQ(U8(net, NetRecord::kDhcp), 1);
             EXPECT_EQ(U16(net, NetRecord::kDevicePort), 8100);
             EXPECT_EQ(U16(net, NetRecord::kHttpPort), 8080);
             EXPECT_EQ(U16(net, NetRecord::kMtu), 1400);
         }},
        {"a device reached over IPv6 keeps its IPv4 texts",
         [](tagRecorder& r, tagNetworkValues& v) {
             r.logic.SetAddressIsIPv6(true);
             v.nic[0].address = "fe80::1";
             v.nic[0].gateway = "fe80::2";
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kAddress), "10.0.0.5");
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kGateway), "10.0.0.1");
             EXPECT_TRUE(d.addressIsIPv6);
         }},
        {"a device without DHCP keeps its mark",
         [](tagRecorder& r, tagNetworkValues& v) {
             SetU8(r.pData->net.W(), NetRecord::kDhcp, 0xFF);
             v.nic[0].dhcp = true;
         },
         [](const tagDeviceConfigData& d) { EXPECT_EQ(U8(d.net.W(), NetRecord::kDhcp), 0xFF); }},
        {"an IPv4 multicast address resets the IPv6 text",
         [](tagRecorder& r, tagNetworkValues& v) {
             SetIPv6(r.pData->net.W(), NetRecord::kMulticast, "ff02::1");
             v.multicast = "239.1.1.1";
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kMulticast), "239.1.1.1");
             EXPECT_EQ(IPv6(d.net.W(), NetRecord::kMulticast), "::");
         }},
        {"an IPv6 multicast address resets the IPv4 text",
         [](tagRecorder& r, tagNetworkValues& v) {
             SetIPv4(r.pData->net.W(), NetRecord::kMulticast, "239.1.1.1");
             v.multicast = "ff02::1";
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kMulticast), "0.0.0.0");
             EXPECT_EQ(IPv6(d.net.W(), NetRecord::kMulticast), "ff02::1");
         }},
        {"a unicast text as multicast changes nothing",
         [](tagRecorder&, tagNetworkValues& v) { v.multicast = "10.0.0.1"; },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kMulticast), "0.0.0.0");
         }},
        {"the advanced settings travel in the network record",
         [](tagRecorder& r, tagNetworkValues&) {
             SetIPv4(r.pData->netAdvance.W(), NetAdvance::kDns1, "8.8.8.8");
             SetU16(r.pData->netAdvance.W(), NetAdvance::kAlarmHostPort, 7300);
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kDns1), "8.8.8.8");
             EXPECT_EQ(U16(d.net.W(), NetRecord::kAlarmHostPort), 7300);
         }},
        {"RTSP and PoE ports where the device has them",
         [](tagRecorder& r, tagNetworkValues& v) {
             r.pData->nicSelect = true;
             v.rtspPort = "1554";
             v.poeAddress = "192.0.2.1";
         },
         [](const tagDeviceConfigData& d) {
             EXPECT_EQ(U16(d.rtsp.W(), RtspRecord::kPort), 1554);
             EXPECT_EQ(IPv4(d.poe.W(), PoERecord::kAddress), "192.0.2.1");
         }},
        {"bonded ports: the bonding record takes the interface and is marked stored",
         [](tagRecorder& r, tagNetworkValues& v) {
             r.TwoPorts();
             v.workMode = 0;
             v.mainNic = 1;
             v.nic[0].address = "10.0.0.77";
             v.nic[0].dhcp = true;
         },
         [](const tagDeviceConfigData& d) {
             const std::uint8_t* bonding = d.bonding.W();
             EXPECT_EQ(U8(bonding, BondingRecord::kOn), 1);
             EXPECT_EQ(U8(bonding, BondingRecord::kWorkMode), 0);
             EXPECT_EQ(U8(bonding, BondingRecord::kMainNic), 1);
             EXPECT_EQ(U8(bonding, BondingRecord::kDhcp), 1);
             EXPECT_EQ(U8(bonding, BondingRecord::kStored), 1);
             EXPECT_EQ(IPv4(bonding, BondingRecord::kAddress), "10.0.0.77");
             EXPECT_EQ(U16(bonding, BondingRecord::kDevicePort), 8000);
             // The single-interface addresses are not a two-port device's.
             EXPECT_EQ(IPv4(d.net.W(), NetRecord::kAddress), "10.0.0.5");
             EXPECT_FALSE(d.multiNet.Changed());
         }},
        {"separate ports: the multi-address record takes both interfaces",
         [](tagRecorder& r, tagNetworkValues& v) {
             r.TwoPorts();
             SetU8(r.pData->bonding.W(), BondingRecord::kOn, 1);
             SetU8(r.pData->multiNet.W(), MultiNetRecord::kNicCount, 2);
             r.AcceptAll();
             v.workMode = 2;
             v.defaultRoute = 1;
             v.nic[0].nicType = 4;
             v.nic[1].address = "10.2.0.5";
             v.nic[1].nicType = std::nullopt;
             v.nic[1].mtu = "9000";
         },
         [](const tagDeviceConfigData& d) {
             const std::uint8_t* multi = d.multiNet.W();
             EXPECT_EQ(U8(d.bonding.W(), BondingRecord::kOn), 0);
             EXPECT_EQ(U8(d.bonding.W(), BondingRecord::kStored), 1);
             EXPECT_EQ(U8(multi, MultiNetRecord::kDefaultRoute), 1);
             EXPECT_EQ(U32(multi, MultiNetRecord::Entry(0) + NicEntry::kNicType), 4u);
             EXPECT_EQ(IPv4(multi, MultiNetRecord::Entry(1) + NicEntry::kAddress), "10.2.0.5");
             EXPECT_EQ(U32(multi, MultiNetRecord::Entry(1) + NicEntry::kNicType), 0u);
             EXPECT_EQ(U16(multi, MultiNetRecord::Entry(1) + NicEntry::kMtu), 9000);
             EXPECT_EQ(U16(multi, MultiNetRecord::kDevicePort), 8000);
             EXPECT_EQ(U16(multi, MultiNetRecord::kAlarmHostPort), 7200);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagRecorder recorder;
        tagNetworkValues values = recorder.logic.Network();
        c.edit(recorder, values);
        const auto netRead = recorder.pData->net.read;
        recorder.logic.SetNetwork(values);
        c.expect(*recorder.pData);
        // The as-read copy changes only with a write.
        EXPECT_EQ(recorder.pData->net.read, netRead);
    }
}

TEST(DeviceConfigValues, ANetworkRecordNeverReadPassesNoSettingsOn)
{
    // A two-port recorder that gave its multi-address record but refused the network one.
    tagRecorder recorder;
    recorder.TwoPorts();
    tagDeviceConfigData& d = *recorder.pData;
    std::uint8_t* multi = d.multiNet.W();
    SetU16(multi, MultiNetRecord::kDevicePort, 8000);
    SetU16(multi, MultiNetRecord::kHttpPort, 80);
    SetU32(multi, MultiNetRecord::Entry(0) + NicEntry::kNicType, 5);
    SetU16(multi, MultiNetRecord::Entry(0) + NicEntry::kMtu, 1500);
    SetIPv4(multi, MultiNetRecord::Entry(0) + NicEntry::kDns1, "8.8.8.8");
    SetIPv4(multi, MultiNetRecord::kAlarmHost, "10.0.0.20");
    recorder.AcceptAll();
    d.net = CBlockPair<NetRecord::kBytes>();
    d.netAdvance = CBlockPair<NetAdvance::kBytes>();
    CDeviceConfigLogic& logic = recorder.logic;
    const tagWorkModeView view = logic.WorkModeView(logic.DeviceWorkMode());
    ASSERT_EQ(view.mode, 2);
    logic.SetNetwork(NetworkAsShown(logic, view));
    EXPECT_FALSE(d.multiNet.Changed());
    EXPECT_EQ(IPv4(d.multiNet.W(), MultiNetRecord::Entry(0) + NicEntry::kDns1), "8.8.8.8");
    EXPECT_EQ(U16(d.multiNet.W(), MultiNetRecord::kAlarmHostPort), 7200);
    EXPECT_FALSE(d.net.Changed());
}

TEST(DeviceConfigValues, WorkModesShowTheirOwnRecords)
{
    tagRecorder recorder;
    CDeviceConfigLogic& logic = recorder.logic;
    EXPECT_EQ(logic.DeviceWorkMode(), -1);
    recorder.TwoPorts();
    std::uint8_t* bonding = recorder.pData->bonding.W();
    SetU8(bonding, BondingRecord::kOn, 1);
    SetU8(bonding, BondingRecord::kState, 0);
    // Bonded, but not settled: no mode of its own.
    EXPECT_EQ(logic.DeviceWorkMode(), -1);
    SetU8(bonding, BondingRecord::kState, 1);
    SetU8(bonding, BondingRecord::kWorkMode, 1);
    SetU8(bonding, BondingRecord::kDhcp, 1);
    SetIPv4(bonding, BondingRecord::kAddress, "10.9.9.9");
    EXPECT_EQ(logic.DeviceWorkMode(), 1);
    tagWorkModeView view = logic.WorkModeView(1);
    EXPECT_EQ(view.nic[0].address, "10.9.9.9");
    EXPECT_EQ(view.nic[0].nicType, 5);
    EXPECT_TRUE(view.nic[0].dhcp);
    EXPECT_FALSE(view.portsShown);
    // PPPoE dials: no DHCP is shown on.
    SetU32(recorder.pData->net.W(), NetRecord::kPPPoE + PPPoEPart::kEnable, 1);
    EXPECT_FALSE(logic.WorkModeView(1).nic[0].dhcp);
    EXPECT_FALSE(logic.Network().nic[0].dhcp);
    EXPECT_TRUE(logic.NetworkLayout().pppoeOn);
}

// ---- Alarm ----

TEST(DeviceConfigValues, AlarmValuesBecomeTheAlarmBytes)
{
    tagRecorder recorder;
    tagDeviceConfigData& d = *recorder.pData;
    CDeviceConfigLogic& logic = recorder.logic;
    SetU32(d.alarmIn[0].W(), 0, 1);
    SetU32(d.alarmIn[3].W(), 0, 1);
    SetU32(d.alarmOut[1].W(), 0, 1);
    SetU8(d.alarmIn[3].W(), AlarmInBlock::kContact, 1);
    recorder.AcceptAll();

    const auto inputs = logic.AlarmInputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[1].first, "A<-4");
    EXPECT_EQ(inputs[1].second, 3);
    ASSERT_EQ(logic.AlarmOutputs().size(), 1u);
    EXPECT_EQ(logic.AlarmOutputs()[0].first, "A->2");
    EXPECT_EQ(logic.AlarmInSource(3), "Local");

    tagAlarmInValues input = logic.AlarmIn(3);
    EXPECT_EQ(input.contact, 1);
    input.name = " Door ";
    input.contact.reset(); // no current item: the stored contact stays
    input.handling = true;
    logic.SetAlarmIn(3, input);
    EXPECT_EQ(Text(d.alarmIn[3].W(), AlarmInBlock::kName, 32), "Door");
    EXPECT_EQ(U8(d.alarmIn[3].W(), AlarmInBlock::kContact), 1);
    EXPECT_EQ(U8(d.alarmIn[3].W(), AlarmInBlock::kHandling), 1);
    EXPECT_EQ(logic.AlarmIn(3, ConfigCopy::AsRead).name, "");
    // Handled already: switching it on again keeps the schedule.
    const auto schedule = d.alarmIn[3].work;
    EXPECT_FALSE(logic.ArmAllDayOnHandling(3));
    EXPECT_EQ(d.alarmIn[3].work, schedule);
    EXPECT_TRUE(logic.ArmAllDayOnHandling(0));
    EXPECT_NE(d.alarmIn[0].work, d.alarmIn[0].read);

    logic.SetAlarmOutDelay(1, 6);
    EXPECT_EQ(U32(d.alarmOut[1].W(), AlarmOutBlock::kDelay), 6u);
    logic.SetAlarmOutDelay(1, std::nullopt);
    EXPECT_EQ(U32(d.alarmOut[1].W(), AlarmOutBlock::kDelay), 6u);

    // Ports outside the tables change nothing and show nothing.
    const auto before = d.alarmIn;
    logic.SetAlarmIn(-1, input);
    logic.SetAlarmIn(CDeviceConfigLogic::kAlarmInputs, input);
    logic.SetAlarmOutDelay(CDeviceConfigLogic::kAlarmOutputs, 1);
    EXPECT_EQ(d.alarmIn.size(), before.size());
    EXPECT_FALSE(logic.AlarmOutDelay(-1).has_value());
}

TEST(DeviceConfigValues, AuxiliaryAlarmsStoreTheFirstEntryOfTheirKind)
{
    tagRecorder recorder;
    tagDeviceConfigData& d = *recorder.pData;
    CDeviceConfigLogic& logic = recorder.logic;
    std::uint8_t* aux = d.auxAlarm.W();
    // Entry 0 free, 1 wireless, 2 PIR, 3 emergency, 4 a second PIR.
    SetU8(aux, AuxAlarm::Entry(1) + AuxAlarm::kKind, AUX_WIRELESS);
    SetU8(aux, AuxAlarm::Entry(2) + AuxAlarm::kKind, AUX_PIR);
    SetU8(aux, AuxAlarm::Entry(3) + AuxAlarm::kKind, AUX_EMERGENCY);
    SetU8(aux, AuxAlarm::Entry(4) + AuxAlarm::kKind, AUX_PIR);
    SetU8(aux, AuxAlarm::Entry(3) + AuxAlarm::kRecord + AuxAlarm::kEmergencyEnable, 1);
    recorder.AcceptAll();

    struct Case
    {
        int kind;
        int wireless;
        std::size_t at; // where the name and switch are expected
    };
    const std::size_t pir = AuxAlarm::Entry(2) + AuxAlarm::kRecord;
    const std::size_t wireless3 =
        AuxAlarm::Entry(1) + AuxAlarm::kRecord + 3 * AuxAlarm::kWirelessRecordBytes;
    for (const Case& c : {Case{AUX_PIR, 0, pir}, Case{AUX_WIRELESS, 3, wireless3}}) {
        SCOPED_TRACE(c.kind);
        logic.SetAuxAlarm(c.kind, c.wireless, {true, "Hall", true});
        EXPECT_EQ(Text(d.auxAlarm.W(), c.at + AuxAlarm::kRecordName, 32), "Hall");
        EXPECT_EQ(U8(d.auxAlarm.W(), c.at + AuxAlarm::kRecordEnable), 1);
        const tagAuxAlarmValues shown = logic.AuxAlarm(c.kind, c.wireless);
        EXPECT_TRUE(shown.present);
        EXPECT_EQ(shown.name, "Hall");
        EXPECT_FALSE(logic.AuxAlarm(c.kind, c.wireless, ConfigCopy::AsRead).enabled);
    }
    // The second PIR entry, the emergency switch and kinds or alarms the device lacks stay.
    EXPECT_EQ(U8(d.auxAlarm.W(), AuxAlarm::Entry(4) + AuxAlarm::kRecord + AuxAlarm::kRecordEnable), 0);
    const auto stored = d.auxAlarm.work;
    logic.SetAuxAlarm(AUX_EMERGENCY, 0, {true, "x", false});
    logic.SetAuxAlarm(AUX_WIRELESS, 8, {true, "x", true});
    logic.SetAuxAlarm(0, 0, {true, "x", true});
    EXPECT_EQ(d.auxAlarm.work, stored);
    EXPECT_TRUE(logic.AuxAlarm(AUX_EMERGENCY, 0).enabled);
    EXPECT_FALSE(logic.AuxAlarm(0, 0).present);
    EXPECT_FALSE(logic.AuxAlarm(AUX_WIRELESS, -1).present);
    // The action part goes back only at its own size.
    std::vector<std::uint8_t> action = logic.AuxAction(AUX_PIR, 0);
    ASSERT_FALSE(action.empty());
    action.back() = 0x5A;
    EXPECT_TRUE(logic.SetAuxAction(AUX_PIR, 0, action));
    action.push_back(0);
    EXPECT_FALSE(logic.SetAuxAction(AUX_PIR, 0, action));
    EXPECT_EQ(logic.AuxAction(AUX_PIR, 0).back(), 0x5A);
}

// ---- Exception and serial ports ----

TEST(DeviceConfigValues, ExceptionActionsKeepTheBitsAndSwitchesThePageDoesNotShow)
{
    tagRecorder recorder;
    tagDeviceConfigData& d = *recorder.pData;
    std::uint8_t* table = d.exceptions.W();
    const std::size_t entry = ExceptionTable::Entry(5);
    SetU32(table, entry + ExceptionTable::kMask, 0x101 | ExceptionTable::kMaskEmail);
    SetU8(table, entry + ExceptionTable::kOutputs + 40, 1); // an output not listed
    d.exceptions.TakeRead(0);
    CDeviceConfigLogic& logic = recorder.logic;

    tagExceptionAction action = logic.ExceptionAction(5);
    EXPECT_TRUE(action.email);
    EXPECT_FALSE(action.audio);
    EXPECT_TRUE(action.outputs[40]);
    action.email = false;
    action.audio = true;
    action.alarmOutput = true;
    action.outputs[1] = true;
    action.outputs[40] = false;
    logic.SetExceptionAction(5, action, {0, 1});
    EXPECT_EQ(U32(d.exceptions.W(), entry + ExceptionTable::kMask),
              0x101u | ExceptionTable::kMaskAudio | ExceptionTable::kMaskAlarmOutput);
    EXPECT_EQ(U8(d.exceptions.W(), entry + ExceptionTable::kOutputs + 1), 1);
    EXPECT_EQ(U8(d.exceptions.W(), entry + ExceptionTable::kOutputs + 40), 1);
    EXPECT_TRUE(logic.ExceptionAction(5, ConfigCopy::AsRead).email);
    // Unknown types and outputs change nothing.
    const auto stored = d.exceptions.work;
    logic.SetExceptionAction(ExceptionTable::kEntryCount, action, {0});
    logic.SetExceptionAction(5, action, {-1, 96});
    EXPECT_EQ(d.exceptions.work, stored);
    EXPECT_FALSE(CDeviceConfigLogic::ExceptionMayUpload(2));
    EXPECT_TRUE(CDeviceConfigLogic::ExceptionMayUpload(5));
}

TEST(DeviceConfigValues, SerialPortsStoreTheirOwnEntry)
{
    tagRecorder recorder;
    tagDeviceConfigData& d = *recorder.pData;
    SetU32(d.rs232.W(), RS232Record::Port(2) + RS232Record::kBaud, 9);
    SetU32(d.rs232.W(), RS232Record::Port(2) + RS232Record::kMode, 3);
    d.rs232.TakeRead(0);
    CDeviceConfigLogic& logic = recorder.logic;
    tagSerialPortValues values = logic.SerialPort(2);
    EXPECT_EQ(values.baud, 9);
    EXPECT_EQ(values.mode, 3);
    values.baud.reset();
    values.parity = 2;
    values.mode = 1;
    logic.SetSerialPort(2, values);
    const std::uint8_t* rs232 = d.rs232.W();
    EXPECT_EQ(U32(rs232, RS232Record::Port(2) + RS232Record::kBaud), 9u);
    EXPECT_EQ(U8(rs232, RS232Record::Port(2) + RS232Record::kParity), 2);
    EXPECT_EQ(U32(rs232, RS232Record::Port(2) + RS232Record::kMode), 1u);
    EXPECT_EQ(U8(rs232, RS232Record::Port(1) + RS232Record::kParity), 0);
    const auto stored = d.rs232.work;
    logic.SetSerialPort(RS232Record::kPortCount, values);
    logic.SetSerialPort(-1, values);
    EXPECT_EQ(d.rs232.work, stored);
    EXPECT_FALSE(logic.SerialPort(RS232Record::kPortCount).baud.has_value());
}

// ---- Zero channel ----

TEST(DeviceConfigValues, ZeroChannelCodesAndAListWithoutChoiceKeepingTheStoredOne)
{
    tagRecorder recorder;
    tagDeviceConfigData& d = *recorder.pData;
    SetU32(d.zeroChannel.W(), ZeroChannelRecord::kBitrate, 19);
    SetU16(d.zeroSequence.W(), ZeroSequenceRecord::kInterval, 4);
    d.zeroChannel.TakeRead(0);
    d.zeroSequence.TakeRead(0);
    tagZeroChannelValues values = recorder.logic.ZeroChannel();
    EXPECT_EQ(values.bitrate, 19);
    values.bitrate.reset();
    values.frameRate = 14;
    values.mode = 3;
    values.dwellTime.reset();
    recorder.logic.SetZeroChannel(values);
    EXPECT_EQ(U32(d.zeroChannel.W(), ZeroChannelRecord::kBitrate), 19u);
    EXPECT_EQ(U32(d.zeroChannel.W(), ZeroChannelRecord::kFrameRate), 14u);
    EXPECT_EQ(U8(d.zeroSequence.W(), ZeroSequenceRecord::kMode), 3);
    EXPECT_EQ(U16(d.zeroSequence.W(), ZeroSequenceRecord::kInterval), 4);
    EXPECT_EQ(recorder.logic.ZeroChannel(ConfigCopy::AsRead).frameRate, 0);
}

// ---- the check ----

TEST(DeviceConfigValues, TheCheckNamesTheFirstFieldOutOfRange)
{
    const auto valid = [] {
        tagConfigValueTexts texts;
        texts.generalRead = true;
        texts.deviceNumberShown = true;
        texts.deviceNumber = "1";
        texts.deviceName = "DVR-H";
        texts.networkRead = true;
        tagNetworkValues& net = texts.network;
        net.nic[0].address = "10.0.0.5";
        net.nic[0].mask = "255.255.255.0";
        net.nic[0].gateway = "10.0.0.1";
        net.nic[0].mtu = "1500";
        net.nic[1] = net.nic[0];
        net.devicePort = "8000";
        net.httpPort = "80";
        net.rtspPort = "554";
        net.multicast = "";
        texts.secondNicShown = true;
        texts.rtspChecked = true;
        texts.mtuChecked = true;
        return texts;
    };
    struct Case
    {
        const char* name;
        std::function<void(tagConfigValueTexts&)> edit;
        ConfigField field;
    };
    const Case cases[] = {
        {"valid", [](tagConfigValueTexts&) {}, ConfigField::None},
        {"device number 0", [](tagConfigValueTexts& t) { t.deviceNumber = "0"; },
         ConfigField::DeviceNumber},
        {"device number 256", [](tagConfigValueTexts& t) { t.deviceNumber = "256"; },
         ConfigField::DeviceNumber},
        {"blank device name", [](tagConfigValueTexts& t) { t.deviceName = "  "; },
         ConfigField::DeviceName},
        {"an unread general page counts not",
         [](tagConfigValueTexts& t) {
             t.generalRead = false;
             t.deviceName.clear();
         },
         ConfigField::None},
        {"a hidden device number counts not",
         [](tagConfigValueTexts& t) {
             t.deviceNumber = "0";
             t.deviceNumberShown = false;
         },
         ConfigField::None},
        {"an unread network page counts not",
         [](tagConfigValueTexts& t) {
             t.networkRead = false;
             t.network.devicePort = "1";
         },
         ConfigField::None},
        {"address 0.0.0.0", [](tagConfigValueTexts& t) { t.network.nic[0].address = "0.0.0.0"; },
         ConfigField::Address},
        {"a camera may have 0.0.0.0",
         [](tagConfigValueTexts& t) {
             t.ipcType = true;
             t.network.nic[0].address = "0.0.0.0";
         },
         ConfigField::None},
        {"an IPv6 address", [](tagConfigValueTexts& t) { t.network.nic[0].address = "fe80::1"; },
         ConfigField::None},
        {"second address", [](tagConfigValueTexts& t) { t.network.nic[1].address = "300.1.1.1"; },
         ConfigField::SecondAddress},
        {"device port 1999", [](tagConfigValueTexts& t) { t.network.devicePort = "1999"; },
         ConfigField::DevicePort},
        {"device port 65535", [](tagConfigValueTexts& t) { t.network.devicePort = "65535"; },
         ConfigField::None},
        {"empty mask", [](tagConfigValueTexts& t) { t.network.nic[0].mask = " "; }, ConfigField::Mask},
        {"holed mask", [](tagConfigValueTexts& t) { t.network.nic[1].mask = "255.0.255.0"; },
         ConfigField::SecondMask},
        {"any mask over IPv6",
         [](tagConfigValueTexts& t) {
             t.addressIsIPv6 = true;
             t.network.nic[0].mask = "";
             t.network.nic[0].gateway = "";
         },
         ConfigField::None},
        {"the mask before the gateway",
         [](tagConfigValueTexts& t) {
             t.network.nic[0].gateway = "";
             t.network.nic[1].mask = "";
         },
         ConfigField::SecondMask},
        {"empty gateway", [](tagConfigValueTexts& t) { t.network.nic[0].gateway = ""; },
         ConfigField::Gateway},
        {"second gateway", [](tagConfigValueTexts& t) { t.network.nic[1].gateway = "x"; },
         ConfigField::SecondGateway},
        {"a unicast multicast", [](tagConfigValueTexts& t) { t.network.multicast = "10.0.0.1"; },
         ConfigField::Multicast},
        {"http port 0", [](tagConfigValueTexts& t) { t.network.httpPort = "0"; },
         ConfigField::HttpPort},
        {"rtsp port 1000", [](tagConfigValueTexts& t) { t.network.rtspPort = "1000"; },
         ConfigField::RtspPort},
        {"rtsp port not offered",
         [](tagConfigValueTexts& t) {
             t.network.rtspPort = "1000";
             t.rtspChecked = false;
         },
         ConfigField::None},
        {"MTU 499", [](tagConfigValueTexts& t) { t.network.nic[0].mtu = "499"; }, ConfigField::Mtu},
        {"second MTU 9677", [](tagConfigValueTexts& t) { t.network.nic[1].mtu = "9677"; },
         ConfigField::SecondMtu},
        {"second interface hidden",
         [](tagConfigValueTexts& t) {
             t.secondNicShown = false;
             t.network.nic[1] = tagNicValues();
         },
         ConfigField::None},
        {"ATM address",
         [](tagConfigValueTexts& t) {
             t.atmChecked = true;
             t.atmAddress = "1.2.3";
         },
         ConfigField::AtmAddress},
        {"DST months equal",
         [](tagConfigValueTexts& t) {
             t.dstChecked = true;
             t.dstStartMonth = t.dstEndMonth = 3;
         },
         ConfigField::DstMonths},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagConfigValueTexts texts = valid();
        c.edit(texts);
        const tagConfigCheck check = CDeviceConfigLogic::CheckValues(texts);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.message.isEmpty(), c.field == ConfigField::None);
    }
    tagConfigValueTexts texts = valid();
    texts.network.devicePort = "80";
    const tagConfigCheck check = CDeviceConfigLogic::CheckValues(texts);
    EXPECT_EQ(check.page, DEVICE_PAGE_NETWORK);
    EXPECT_EQ(check.message, "Device port range is 2000-65535.");
}

} // namespace
