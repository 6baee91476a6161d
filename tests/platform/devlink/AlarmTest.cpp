#include "DevlinkFixture.h"

#include "support/TestEnvironment.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Message {
    std::int32_t command = 0;
    DLK_ALARM_SENDER sender{};
    std::vector<std::uint8_t> record;
    std::vector<std::uint8_t> picture;
};

struct Inbox {
    std::mutex mutex;
    std::vector<Message> messages;

    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages.size();
    }
};

void OnMessage(std::int32_t command, DLK_ALARM_SENDER* sender, char* record,
               std::uint32_t length, void* user)
{
    auto* inbox = static_cast<Inbox*>(user);
    Message message;
    message.command = command;
    message.sender = *sender;
    message.record.assign(record, record + length);
    if (command == DLK_COMM_ALARM_RULE) {
        const auto* rule = reinterpret_cast<const DLK_RULE_ALARM_RECORD*>(record);
        if (rule->picture != nullptr)
            message.picture.assign(rule->picture, rule->picture + rule->pictureLength);
    }
    std::lock_guard<std::mutex> lock(inbox->mutex);
    inbox->messages.push_back(message);
}

} // namespace

TEST_F(DevlinkTest, AlarmsReachOnlyArmedLogins)
{
    Inbox inbox;
    DLK_SetDVRMessageCallBack_V30(OnMessage, &inbox);
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    int reached = -1;
    ASSERT_TRUE(m_pSite->Simulator().TriggerAlarm("DVR-1", DLK_COMM_ALARM_V30, 3, 0, {1},
                                                  &reached));
    EXPECT_EQ(reached, 0);

    DLK_ARMING_PARAM arming{};
    arming.level = 3;
    const std::int32_t alarmHandle = DLK_SetupAlarmChan_V41(userId, &arming);
    ASSERT_GE(alarmHandle, 0);
    ASSERT_TRUE(m_pSite->Simulator().TriggerAlarm("DVR-1", DLK_COMM_ALARM_V30, 3, 0, {1, 2},
                                                  &reached));
    EXPECT_EQ(reached, 1);
    ASSERT_TRUE(m_pSite->Simulator().TriggerAlarm("DVR-1", DLK_COMM_ALARM, 0, 2, {0}));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return inbox.Count() >= 2; }));
    {
        std::lock_guard<std::mutex> lock(inbox.mutex);
        const Message& v30 = inbox.messages[0];
        EXPECT_EQ(v30.command, DLK_COMM_ALARM_V30);
        EXPECT_EQ(std::string(v30.sender.serialNumber, strnlen(v30.sender.serialNumber, 48)),
                  "TDVR0001");
        EXPECT_EQ(v30.sender.userId, userId);
        ASSERT_EQ(v30.record.size(), sizeof(DLK_ALARM_RECORD_V30));
        const auto* record = reinterpret_cast<const DLK_ALARM_RECORD_V30*>(v30.record.data());
        EXPECT_EQ(record->alarmType, 3u);
        EXPECT_EQ(record->channels[1], 1);
        EXPECT_EQ(record->channels[2], 1);
        EXPECT_EQ(record->channels[0], 0);
        const Message& v1 = inbox.messages[1];
        EXPECT_EQ(v1.command, DLK_COMM_ALARM);
        ASSERT_EQ(v1.record.size(), sizeof(DLK_ALARM_RECORD));
        EXPECT_EQ(reinterpret_cast<const DLK_ALARM_RECORD*>(v1.record.data())->alarmInputNumber,
                  2u);
    }
    EXPECT_TRUE(DLK_CloseAlarmChan_V30(alarmHandle));
    EXPECT_FALSE(DLK_CloseAlarmChan_V30(alarmHandle));
    ASSERT_TRUE(m_pSite->Simulator().TriggerAlarm("DVR-1", DLK_COMM_ALARM_V30, 3, 0, {1},
                                                  &reached));
    EXPECT_EQ(reached, 0);
}

TEST_F(DevlinkTest, RuleAlarmPictureIsValidDuringTheCallback)
{
    Inbox inbox;
    DLK_SetDVRMessageCallBack_V30(OnMessage, &inbox);
    const std::int32_t userId = Login("IPC-1");
    ASSERT_GE(DLK_SetupAlarmChan_V30(userId), 0);
    DLK_RULE_ALARM_RECORD rule{};
    rule.ruleEvent = 8;
    std::strcpy(rule.deviceAddress, "192.0.2.10");
    rule.devicePort = 8000;
    rule.channel = 1;
    // Whatever pointer a device sends is replaced by the library's own.
    rule.picture = reinterpret_cast<std::uint8_t*>(0x1234);
    std::vector<std::uint8_t> record(sizeof rule);
    std::memcpy(record.data(), &rule, sizeof rule);
    const std::vector<std::uint8_t> picture = {0xFF, 0xD8, 0x01, 0x02, 0xFF, 0xD9};
    ASSERT_TRUE(m_pSite->Simulator().TriggerRawAlarm("IPC-1", DLK_COMM_ALARM_RULE, record,
                                                     picture));
    ASSERT_TRUE(VanticTest::WaitUntil([&]() { return inbox.Count() >= 1; }));
    std::lock_guard<std::mutex> lock(inbox.mutex);
    EXPECT_EQ(inbox.messages[0].picture, picture);
    const auto* received = reinterpret_cast<const DLK_RULE_ALARM_RECORD*>(
        inbox.messages[0].record.data());
    EXPECT_EQ(received->ruleEvent, 8u);
    EXPECT_STREQ(received->deviceAddress, "192.0.2.10");
    EXPECT_EQ(received->pictureLength, picture.size());
}

TEST_F(DevlinkTest, ArmingFailureReportsTheDeviceError)
{
    const std::int32_t userId = Login("NVRS-1");
    ASSERT_GE(userId, 0);
    m_pSite->Simulator().SetFault("NVRS-1", "alarm", DLK_ERR_NOT_PERMITTED, 1);
    EXPECT_EQ(DLK_SetupAlarmChan_V30(userId), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_NOT_PERMITTED);
    EXPECT_GE(DLK_SetupAlarmChan_V30(userId), 0);
}
