// The alarm intake: conversions of synthetic records of every kind, the NVR-server and
// decoder paths, rule pictures, the bounded queue and a flood of malformed messages.
#include "AlarmFixture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "module/Alarm/Core/AlarmFactoryV30.h"
#include "module/Alarm/Core/AlarmMessage.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "support/TestEnvironment.h"

using namespace Vantic;
using namespace VanticTest;

namespace {

struct CGot
{
    int type = -1;
    int kind = -1;
    int sourceLSH = -1;
    int channelLSH = -1;
    std::string text;
    bool operator==(const CGot& o) const
    {
        return type == o.type && kind == o.kind && sourceLSH == o.sourceLSH
               && channelLSH == o.channelLSH && text == o.text;
    }
};

std::ostream& operator<<(std::ostream& out, const CGot& g)
{
    return out << "type " << g.type << " kind " << g.kind << " src " << g.sourceLSH << " ch "
               << g.channelLSH << " '" << g.text << "'";
}

std::vector<CGot> Got(const AlarmInfoVector& alarms)
{
    std::vector<CGot> got;
    for (const AlarmInfoPtr& p : alarms)
        got.push_back({p->GetAlarmType(), p->GetSourceKind(), p->GetSourceLSH(),
                       p->GetChannelLSH(), p->GetDescription()});
    return got;
}

DLK_ALARM_SENDER Sender(const std::string& serial)
{
    DLK_ALARM_SENDER sender{};
    std::memcpy(sender.serialNumber, serial.data(),
                std::min(serial.size(), sizeof(sender.serialNumber)));
    return sender;
}

template <class T>
const uint8_t* Bytes(const T& record)
{
    return reinterpret_cast<const uint8_t*>(&record);
}

} // namespace

class AlarmFactoryTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_deviceLSH = m_hDevice->GetDeviceInfo()->LSH;
        for (int channelNo = 1; channelNo <= 4; ++channelNo) {
            CHandle<CChannel> hChannel = m_hDevice->GetChannelByChannelNo(channelNo);
            ASSERT_FALSE(hChannel.Empty());
            m_channelLSH.push_back(hChannel->GetChannelInfo()->LSH);
            m_names.push_back(hChannel->GetChannelInfo()->Name);
        }
    }
    void TearDown() override
    {
        CNVRMgr::GetInstance()->Unload();
        CDecoderMgr::GetInstance()->ReleaseDecoders();
        CAlarmSiteTest::TearDown();
    }

    CGot Channel(int type, int index, const std::string& suffix = "") const
    {
        return {type, ALARM_SOURCE_DEVICE, m_deviceLSH, m_channelLSH[index],
                "DVR-1 " + m_names[index] + suffix};
    }
    CGot DeviceLevel(int type, const std::string& text, int channelLSH = -2) const
    {
        // Channel alarm classes report -1 for a device-level alarm too.
        return {type, ALARM_SOURCE_DEVICE, m_deviceLSH, channelLSH == -2 ? -1 : channelLSH,
                text};
    }

    CAlarmFactoryV30 m_factory{CAlarmFactoryV30::ServicesIn(m_context.Context())};
    CHandle<CDevice> m_hDevice;
    int m_deviceLSH = -1;
    std::vector<int> m_channelLSH;
    std::vector<std::string> m_names;
};

TEST(AlarmFactoryLabels, InputLabelsAndPictureNames)
{
    const std::pair<uint32_t, const char*> labels[] = {
        {0, " A1"}, {31, " A32"}, {32, " D1"}, {159, " D128"}, {160, ""}, {0xffffffffu, ""}};
    for (const auto& [input, label] : labels)
        EXPECT_EQ(CAlarmFactoryV30::GetAlarmInLabel(input), label) << input;

    // The picture name never takes device text that could leave the picture folder.
    const std::pair<const char*, const char*> names[] = {
        {"192.0.2.10", "192.0.2.10_8000_1"},
        {"../../etc/x", "unknown_8000_1"},
        {"", "unknown_8000_1"},
        {"1.2.3.4/..", "unknown_8000_1"},
    };
    for (const auto& [address, expected] : names) {
        char field[16] = {};
        std::strncpy(field, address, sizeof(field));
        EXPECT_EQ(CAlarmFactoryV30::MakePictureName(field, sizeof(field), 8000, 1), expected);
    }
    char unterminated[16];
    std::memset(unterminated, '1', sizeof(unterminated));
    EXPECT_EQ(CAlarmFactoryV30::MakePictureName(unterminated, 16, 8000, 1), "unknown_8000_1");
}

TEST_F(AlarmFactoryTest, DeviceRecordsOfBothKindsConvertByTypeTable)
{
    struct Case
    {
        int32_t command;
        uint32_t type;
        uint32_t input;
        std::vector<int> linked;
        std::vector<int> inAlarm;
        std::vector<int> disks;
        std::vector<CGot> expected;
    };
    const int v1 = DLK_COMM_ALARM;
    const int v30 = DLK_COMM_ALARM_V30;
    const std::vector<Case> cases = {
        {v1, 0, 0, {}, {0}, {}, {DeviceLevel(0, "DVR-1  A1")}},
        {v1, 0, 0, {0, 2}, {}, {}, {Channel(0, 0, " A1"), Channel(0, 2, " A1")}},
        {v30, 0, 32, {1}, {}, {}, {Channel(0, 1, " D1")}},
        {v1, 1, 0, {}, {}, {0, 2}, {DeviceLevel(1, "DVR-1 HDD1 HDD3")}},
        {v1, 1, 0, {}, {}, {}, {DeviceLevel(1, "DVR-1")}},
        {v30, 4, 0, {}, {}, {32}, {DeviceLevel(4, "DVR-1 HDD33")}},
        {v1, 5, 0, {}, {}, {1}, {DeviceLevel(5, "DVR-1 HDD2")}},
        {v1, 2, 0, {0}, {1}, {}, {Channel(2, 1)}},
        {v1, 3, 0, {}, {0, 3}, {}, {Channel(3, 0), Channel(3, 3)}},
        {v30, 6, 0, {}, {2}, {}, {Channel(6, 2)}},
        {v30, 7, 0, {}, {}, {}, {DeviceLevel(7, "DVR-1")}},
        {v1, 8, 0, {}, {}, {}, {DeviceLevel(8, "DVR-1")}},
        {v30, 9, 0, {}, {1}, {}, {Channel(9, 1)}},
        {v1, 10, 0, {}, {3}, {}, {Channel(10, 3)}},
        {v30, 12, 0, {}, {}, {0}, {DeviceLevel(12, "DVR-1 HDD1")}},
        {v30, 13, 0, {}, {0}, {}, {Channel(13, 0)}},
        // Unknown types, and the two v30 types in a first-kind record.
        {v1, 11, 0, {}, {0}, {}, {}},
        {v1, 12, 0, {}, {0}, {0}, {}},
        {v1, 13, 0, {}, {0}, {}, {}},
        {v30, 14, 0, {}, {0}, {}, {}},
        {v30, 0xffffffffu, 0, {}, {0}, {}, {}},
        // The zero channel (index 4 here) and channels beyond the array never alarm.
        {v30, 3, 0, {}, {4, 5, 63}, {}, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        AlarmInfoVector alarms{AlarmInfoPtr()};  // the converter clears what it is given
        const DLK_ALARM_SENDER sender = Sender("TDVR0001");
        if (c.command == v1) {
            DLK_ALARM_RECORD record{};
            record.alarmType = c.type;
            record.alarmInputNumber = c.input;
            for (int index : c.linked)
                record.linkedChannels[index] = 1;
            for (int index : c.inAlarm)
                record.channels[index] = 1;
            for (int index : c.disks)
                record.disks[index] = 1;
            m_factory.ConvertAlarmInfo(alarms, sender, Bytes(record));
        } else {
            DLK_ALARM_RECORD_V30 record{};
            record.alarmType = c.type;
            record.alarmInputNumber = c.input;
            for (int index : c.linked)
                record.linkedChannels[index] = 1;
            for (int index : c.inAlarm)
                record.channels[index] = 1;
            for (int index : c.disks)
                record.disks[index] = 1;
            m_factory.ConvertAlarmV30(alarms, sender, Bytes(record));
        }
        EXPECT_EQ(Got(alarms), c.expected) << "case " << i;
    }
}

TEST_F(AlarmFactoryTest, IpChannelsNeedTheWideArrayAndOfflineChannelsNeverAlarm)
{
    CHandle<CDevice> hNvr = AddSiteDevice("NVR-1");
    ASSERT_TRUE(hNvr->Login());
    const DLK_ALARM_SENDER sender = Sender("TNVR0001");
    AlarmInfoVector alarms;

    DLK_ALARM_RECORD narrow{};
    narrow.alarmType = 3;
    for (uint32_t& flag : narrow.channels)
        flag = 1;
    m_factory.ConvertAlarmInfo(alarms, sender, Bytes(narrow));
    EXPECT_TRUE(alarms.empty()) << "channel 33 lies beyond 16 entries";

    DLK_ALARM_RECORD_V30 wide{};
    wide.alarmType = 3;
    std::memset(wide.channels, 1, sizeof(wide.channels));
    m_factory.ConvertAlarmV30(alarms, sender, Bytes(wide));
    ASSERT_EQ(alarms.size(), 1u) << "IP Yard is offline";
    EXPECT_EQ(alarms[0]->GetChannelLSH(), hNvr->GetChannelByChannelNo(33)->GetChannelInfo()->LSH);
}

TEST_F(AlarmFactoryTest, AuxiliaryKindsGiveTheirClassesPerMatchingChannel)
{
    const DLK_ALARM_SENDER sender = Sender("TDVR0001");
    const std::pair<uint8_t, int> kinds[] = {{0, 800}, {1, 801}, {2, 802}, {3, 803}};
    for (const auto& [kind, type] : kinds) {
        DLK_AUX_ALARM_RECORD record{};
        record.channel = 2;
        record.kind = kind;
        AlarmInfoVector alarms;
        m_factory.ConvertAuxAlarm(alarms, sender, Bytes(record));
        EXPECT_EQ(Got(alarms), std::vector<CGot>{Channel(type, 1)}) << int(kind);
    }
    DLK_AUX_ALARM_RECORD unknownKind{};
    unknownKind.channel = 2;
    unknownKind.kind = 4;
    AlarmInfoVector alarms;
    m_factory.ConvertAuxAlarm(alarms, sender, Bytes(unknownKind));
    EXPECT_TRUE(alarms.empty());
    DLK_AUX_ALARM_RECORD noChannel{};
    noChannel.channel = 99;
    m_factory.ConvertAuxAlarm(alarms, sender, Bytes(noChannel));
    EXPECT_TRUE(alarms.empty());
}

TEST_F(AlarmFactoryTest, UnknownSendersAreRefusedForDeviceKindsAndAreQuietForV30)
{
    const DLK_ALARM_SENDER stranger = Sender("NOBODY");
    DLK_ALARM_RECORD record{};
    DLK_ALARM_RECORD_V30 recordV30{};
    recordV30.alarmType = 1;
    DLK_AUX_ALARM_RECORD aux{};
    DLK_RULE_ALARM_RECORD rule{};
    rule.ruleEvent = 8;
    AlarmInfoVector alarms;
    EXPECT_FALSE(m_factory.ConvertAlarmInfo(alarms, stranger, Bytes(record)));
    EXPECT_FALSE(m_factory.ConvertAuxAlarm(alarms, stranger, Bytes(aux)));
    EXPECT_FALSE(m_factory.ConvertRuleAlarm(alarms, stranger, Bytes(rule), ""));
    EXPECT_TRUE(alarms.empty());
    EXPECT_TRUE(m_factory.ConvertAlarmV30(alarms, stranger, Bytes(recordV30)));
    EXPECT_TRUE(alarms.empty());

    // A device that is not logged in gives nothing for v30.
    m_hDevice->Logout();
    m_factory.ConvertAlarmV30(alarms, Sender("TDVR0001"), Bytes(recordV30));
    EXPECT_TRUE(alarms.empty());
}

TEST_F(AlarmFactoryTest, NvrServerAndDecoderGiveOnlyDiskAndDeviceAlarms)
{
    CHandle<CNVR> hServer =
        CNVRMgr::GetInstance()->AddNVR("NVRS-1", "127.0.0.1", s_pSite->Port("NVRS-1"), "admin",
                                       "12345");
    ASSERT_FALSE(hServer.Empty());
    ASSERT_TRUE(hServer->Login());
    const int serverLSH = hServer->GetNVRInfo()->LSH;
    CHandle<CDecoder> hDecoder = CDecoderMgr::GetInstance()->AddDecoder(
        "DEC-28", "127.0.0.1", s_pSite->Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hDecoder.Empty());
    ASSERT_TRUE(hDecoder->Login());
    const int decoderLSH = hDecoder->GetDecoderInfo()->LSH;

    struct Case
    {
        const char* serial;
        uint32_t type;
        std::vector<CGot> expected;
    };
    const std::vector<Case> cases = {
        {"TNVS0001", 1, {{1, ALARM_SOURCE_NVR, serverLSH, -1, "NVRS-1 HDD1"}}},
        {"TNVS0001", 5, {{5, ALARM_SOURCE_NVR, serverLSH, -1, "NVRS-1 HDD1"}}},
        {"TNVS0001", 7, {{7, ALARM_SOURCE_NVR, serverLSH, -1, "NVRS-1"}}},
        {"TNVS0001", 2, {}},
        {"TNVS0001", 12, {}},
        {"TNVS0001", 11, {}},
        {"TDEC0028", 8, {{8, ALARM_SOURCE_DECODER, decoderLSH, -1, "DEC-28"}}},
        {"TDEC0028", 4, {{4, ALARM_SOURCE_DECODER, decoderLSH, -1, "DEC-28 HDD1"}}},
        {"TDEC0028", 3, {}},
    };
    for (const Case& c : cases) {
        DLK_ALARM_RECORD_V30 record{};
        record.alarmType = c.type;
        record.disks[0] = 1;
        record.channels[0] = 1;
        AlarmInfoVector alarms;
        m_factory.ConvertAlarmV30(alarms, Sender(c.serial), Bytes(record));
        EXPECT_EQ(Got(alarms), c.expected) << c.serial << " type " << c.type;
    }

    hServer->Logout();
    DLK_ALARM_RECORD_V30 record{};
    record.alarmType = 1;
    AlarmInfoVector alarms;
    m_factory.ConvertAlarmV30(alarms, Sender("TNVS0001"), Bytes(record));
    EXPECT_TRUE(alarms.empty()) << "a logged-out NVR server gives nothing";
}

TEST_F(AlarmFactoryTest, RuleAlarmsRegisterTheirPictureUnderTheRuleKey)
{
    const DLK_ALARM_SENDER sender = Sender("TDVR0001");
    DLK_RULE_ALARM_RECORD rule{};
    rule.ruleEvent = 8;
    rule.channel = 1;
    AlarmInfoVector alarms;
    m_factory.ConvertRuleAlarm(alarms, sender, Bytes(rule), "/pictures/192.0.2.10_8000_1.jpg");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0]->GetAlarmType(), 904);
    EXPECT_EQ(alarms[0]->GetDescription(), "DVR-1 " + m_names[0]);
    const int pictureLSH = static_cast<CVCAAlarmInfoBase*>(alarms[0].get())->GetPictureLSH();
    tagSnapshotFileData row;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetSnapshotFile(pictureLSH, row));
    EXPECT_STREQ(row.FileName, "AlarmVCAIntrusion");
    EXPECT_STREQ(row.FilePath, "/pictures/192.0.2.10_8000_1.jpg");
    EXPECT_EQ(row.ChannelLSH, -1);

    m_factory.ConvertRuleAlarm(alarms, sender, Bytes(rule), "");
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(static_cast<CVCAAlarmInfoBase*>(alarms[0].get())->GetPictureLSH(), -1);

    rule.ruleEvent = 3;  // not one bit
    m_factory.ConvertRuleAlarm(alarms, sender, Bytes(rule), "/pictures/odd.jpg");
    EXPECT_TRUE(alarms.empty());
    ASSERT_TRUE(CFileMgr::GetInstance()->GetSnapshotFile(pictureLSH + 1, row));
    EXPECT_STREQ(row.FileName, "UnknowVCAAlarm");

    const std::pair<uint32_t, int> events[] = {{1, 901}, {2, 902}, {4, 903}, {16, 905},
                                               {32, 906}, {64, 907}, {128, 908}, {256, 909}};
    for (const auto& [event, type] : events) {
        rule.ruleEvent = event;
        m_factory.ConvertRuleAlarm(alarms, sender, Bytes(rule), "");
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(alarms[0]->GetAlarmType(), type);
    }
}

TEST_F(AlarmFactoryTest, FullQueueDropsTheOldestAndCopiesAreFreed)
{
    const size_t blocksBefore = GetAlarmRecordBlocksInUse();
    m_factory.SetQueueLimit(10);
    const DLK_ALARM_SENDER sender = Sender("TDVR0001");
    DLK_ALARM_RECORD record{};
    record.alarmType = 8;
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(m_factory.PushMessage(DLK_COMM_ALARM, &sender,
                                          reinterpret_cast<const char*>(&record),
                                          sizeof(record)));
    }
    EXPECT_EQ(m_factory.GetQueuedCount(), 10u);
    EXPECT_EQ(m_factory.GetDroppedCount(), 15u);
    EXPECT_EQ(GetAlarmRecordBlocksInUse(), blocksBefore + 10);

    // Unknown commands and short records are refused; a short fixed record is padded.
    EXPECT_FALSE(m_factory.PushMessage(0x1101, &sender, reinterpret_cast<const char*>(&record),
                                       sizeof(record)));
    EXPECT_FALSE(m_factory.PushMessage(DLK_COMM_ALARM_AUX, &sender, "12345678", 8));
    EXPECT_FALSE(m_factory.PushMessage(DLK_COMM_ALARM_RULE, &sender,
                                       reinterpret_cast<const char*>(&record), 340));
    EXPECT_FALSE(m_factory.PushMessage(DLK_COMM_ALARM, nullptr, "x", 1));

    CRecordingListener listener;
    CAlarmCenter::GetInstance()->AddListener(&listener);
    m_factory.Start();
    ASSERT_TRUE(WaitUntil([&] { return m_factory.GetQueuedCount() == 0; }));
    m_factory.Stop();
    // Ten copies of one device-level alarm: one delivery, the rest renew it.
    EXPECT_EQ(listener.Take().size(), 1u);
    EXPECT_EQ(GetAlarmRecordBlocksInUse(), blocksBefore);
}

TEST_F(AlarmFactoryTest, FloodOfMalformedMessagesCostsNoLaterAlarm)
{
    CRecordingListener listener;
    CAlarmCenter::GetInstance()->AddListener(&listener);
    m_factory.Start();
    std::mt19937 random(20261216);
    const int32_t commands[] = {DLK_COMM_ALARM, DLK_COMM_ALARM_V30, DLK_COMM_ALARM_RULE,
                                DLK_COMM_ALARM_AUX, 0x1101, -1};
    std::vector<char> bytes(1024);
    for (int i = 0; i < 5000; ++i) {
        DLK_ALARM_SENDER sender{};
        for (char& c : sender.serialNumber)
            c = static_cast<char>(random());
        // Every fourth message names the real device, with garbage in its record.
        if (i % 4 == 0)
            sender = Sender("TDVR0001");
        for (char& c : bytes)
            c = static_cast<char>(random());
        const int32_t command = commands[random() % 6];
        const uint32_t length = random() % bytes.size();
        if (command == DLK_COMM_ALARM_RULE && length >= sizeof(DLK_RULE_ALARM_RECORD)) {
            // No picture pointer from garbage: the library sets it for real ones.
            auto* pRule = reinterpret_cast<DLK_RULE_ALARM_RECORD*>(bytes.data());
            pRule->pictureLength = 0;
            pRule->picture = nullptr;
        }
        CAlarmFactoryV30::MessageCallback(command, &sender, bytes.data(), length, &m_factory);
    }
    DLK_ALARM_SENDER sender = Sender("TDVR0001");
    DLK_ALARM_RECORD_V30 wanted{};
    wanted.alarmType = 7;
    CAlarmFactoryV30::MessageCallback(DLK_COMM_ALARM_V30, &sender,
                                      reinterpret_cast<char*>(&wanted), sizeof(wanted),
                                      &m_factory);
    ASSERT_TRUE(WaitUntil([&] { return m_factory.GetQueuedCount() == 0; }, 20000));
    m_factory.Stop();
    bool seen = false;
    for (const CReceived& received : listener.Take())
        seen = seen || (received.type == 7 && received.description == "DVR-1");
    EXPECT_TRUE(seen);
    EXPECT_EQ(m_factory.GetDroppedCount(), 0u);
}
