/*
 * Feeds hand-made alarms to the alarm centre and checks which listeners hear of them, as New or as
 * End, and in what order. The fixture logs a device in and puts two of its channels in a group,
 * because alarms of an ungrouped channel are dropped. A test registers recording listeners, passes
 * a batch through Process and compares what Take returns. Time comes from a test clock, and
 * EndDueAlarms is called by hand after moving it, so expiry needs no real waiting. The centre is a
 * singleton shared by the tests, so a listener has to leave it when destroyed.
 */
#include "AlarmFixture.h"

#include <memory>
#include <stdexcept>

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"

using namespace Vantic;
using namespace VanticTest;

namespace {

using AlarmPtr = std::shared_ptr<CAlarmInfo>;

template <typename T, typename... Args>
AlarmPtr Make(Args&&... args)
{
    // The deleter gives the alarm back through FreeAlarmInfo instead of a plain delete, whichever
    // type T created it.
    return AlarmPtr(T::Create(std::forward<Args>(args)...), [](CAlarmInfo* p) {
        FreeAlarmInfo(p);
    });
}

class CThrowingListener : public CRecordingListener
{
public:
    // Leaves the centre while the object is still a CThrowingListener. In the base destructor the
    // OnAlarm override would already be out of effect.
    ~CThrowingListener() override { CAlarmCenter::GetInstance()->RemoveListener(this); }
    void OnAlarm(CAlarmInfo* /*pAlarmInfo*/) override { throw std::runtime_error("broken"); }
};

} // namespace

class AlarmCenterTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_deviceLSH = m_hDevice->GetDeviceInfo()->LSH;
        m_hGroup = CGroupMgr::GetInstance()->AddGroup("Entrance");
        // Index 0 of m_channelLSH is channel number 1 and index 1 is channel number 2. A failed
        // assertion here also keeps the test body from running.
        for (int channelNo : {1, 2}) {
            CHandle<CChannel> hChannel = m_hDevice->GetChannelByChannelNo(channelNo);
            ASSERT_FALSE(hChannel.Empty());
            m_channelLSH.push_back(hChannel->GetChannelInfo()->LSH);
            m_hGroup->AddStream(hChannel, -1);
        }
        // Channel 3 stays in no group.
        m_ungroupedLSH = m_hDevice->GetChannelByChannelNo(3)->GetChannelInfo()->LSH;
    }

    // channelIndex is an index into m_channelLSH, so 0 or 1, not a channel number. Each call makes
    // a new object, so two equal reports can only be matched by their contents.
    AlarmPtr Motion(int channelIndex, const std::string& text = "motion")
    {
        return Make<CMotionDetectionAlarmInfo>(ALARM_SOURCE_DEVICE, m_deviceLSH,
                                               m_channelLSH[channelIndex], text);
    }
    // Builds the expected record from the alarm's own values. Comparison is therefore by content,
    // and an End matches whichever equal report it was raised from.
    CReceived Got(CReceived::Kind kind, const AlarmPtr& p)
    {
        return {kind, p->GetAlarmType(), p->GetSourceLSH(), p->GetChannelLSH(),
                p->GetDescription()};
    }
    // The batch is taken by value: ProcessAlarm works on this copy, and the caller's pointers stay
    // usable for Got afterwards.
    void Process(std::vector<AlarmPtr> alarms) { Center()->ProcessAlarm(alarms); }
    static CAlarmCenter* Center() { return CAlarmCenter::GetInstance(); }

    CTestClock m_clock{1000};
    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    int m_deviceLSH = -1;
    std::vector<int> m_channelLSH;
    int m_ungroupedLSH = -1;
};

TEST_F(AlarmCenterTest, RepeatsRenewOnePendingAlarmThatEndsTenSecondsAfterTheLast)
{
    CRecordingListener listener;
    Center()->AddListener(&listener);
    const AlarmPtr first = Motion(0);
    // Twenty reports 3 s apart span 60 s, far beyond the 10 s limit, so the alarm survives only
    // because each repeat renews it.
    for (int report = 0; report < 20; ++report) {
        Process({report == 0 ? first : Motion(0)});
        m_clock.Advance(3000);
        Center()->EndDueAlarms();
    }
    // Take also empties the listener; the zero count further down depends on that.
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::New, first)}, listener.Take());
    // The last report was 3 s ago: it ends once the seconds clock has moved 10 on.
    m_clock.Advance(6000);
    // 3 s + 6 s = 9 s since the last report, one short of the limit, so no End yet.
    Center()->EndDueAlarms();
    EXPECT_EQ(0u, listener.Count());
    m_clock.Advance(1000);
    Center()->EndDueAlarms();
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::End, first)}, listener.Take());
    EXPECT_EQ(0u, Center()->GetPendingCount());

    // Ended: the next report is new again.
    Process({Motion(0)});
    EXPECT_EQ(1u, listener.Count());
}

TEST_F(AlarmCenterTest, DifferentTextsAreTwoAlarmsAndVideoAnalysisIsNeverPending)
{
    CRecordingListener listener;
    Center()->AddListener(&listener);
    // The third report repeats the text of the first, so three reports make two alarms.
    Process({Motion(0, "zone 1"), Motion(0, "zone 2"), Motion(0, "zone 1")});
    EXPECT_EQ(2u, listener.Take().size());
    EXPECT_EQ(2u, Center()->GetPendingCount());

    auto rule = [&]() {
        return Make<CVCAIntrusionAlarmInfo>(ALARM_SOURCE_DEVICE, m_deviceLSH, m_channelLSH[1],
                                            std::string("rule"), int64_t(5), -1);
    };
    // Two equal rule alarms are both delivered, since neither is held to absorb the other. The
    // pending count stays at the 2 motion alarms.
    Process({rule(), rule()});
    EXPECT_EQ(2u, listener.Take().size());
    EXPECT_EQ(2u, Center()->GetPendingCount());
}

TEST_F(AlarmCenterTest, UnknownOrUngroupedChannelsAreDropped)
{
    CRecordingListener listener;
    Center()->AddListener(&listener);
    const AlarmPtr deviceLevel = Make<CHDDFullAlarmInfo>(ALARM_SOURCE_DEVICE, 99999,
                                                         std::string("disk"));
    // In turn: known device with unknown channel, unknown device with known channel, known channel
    // outside any group. Only the fourth gets through.
    Process({Make<CSemaphoreAlarmInfo>(ALARM_SOURCE_DEVICE, m_deviceLSH, 99999, std::string()),
             Make<CSemaphoreAlarmInfo>(ALARM_SOURCE_DEVICE, 99999, m_channelLSH[0],
                                       std::string()),
             Make<CSemaphoreAlarmInfo>(ALARM_SOURCE_DEVICE, m_deviceLSH, m_ungroupedLSH,
                                       std::string()),
             deviceLevel});
    // A device-level alarm needs no known device.
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::New, deviceLevel)}, listener.Take());
}

TEST_F(AlarmCenterTest, FiltersByChannelThenDeviceThenType)
{
    // Device 12345 matches nothing, yet motion1 is expected: once a channel is given, the device
    // filter no longer counts. -1 leaves a filter open, and the third argument names a type to
    // leave out.
    CRecordingListener channelOnly(12345, m_channelLSH[1]);
    CRecordingListener deviceOnly(m_deviceLSH, -1);
    CRecordingListener otherDevice(m_deviceLSH + 1000, -1);
    CRecordingListener noMotion(-1, -1, 3);
    for (CRecordingListener* p : {&channelOnly, &deviceOnly, &otherDevice, &noMotion})
        Center()->AddListener(p);

    const AlarmPtr motion0 = Motion(0);
    const AlarmPtr motion1 = Motion(1);
    const AlarmPtr disk = Make<CHDDFullAlarmInfo>(ALARM_SOURCE_DEVICE, m_deviceLSH,
                                                  std::string());
    Process({motion0, motion1, disk});
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::New, motion1)}, channelOnly.Take());
    EXPECT_EQ(3u, deviceOnly.Take().size());
    EXPECT_EQ(0u, otherDevice.Count());
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::New, disk)}, noMotion.Take());

    // Filters hold for End as well: all three alarms end, but noMotion hears only of the disk.
    Center()->EndAllAlarms();
    EXPECT_EQ(std::vector<CReceived>{Got(CReceived::End, disk)}, noMotion.Take());
}

TEST_F(AlarmCenterTest, LateListenerGetsPendingAlarmsOldestFirstOnce)
{
    const AlarmPtr older = Motion(0);
    const AlarmPtr newer = Motion(1);
    Process({older});
    m_clock.Advance(2000);
    Process({newer});

    CRecordingListener late;
    Center()->AddListener(&late);
    // Adding the same listener again must neither replay the pending alarms nor register it twice;
    // either would put extra entries in the lists compared below.
    Center()->AddListener(&late);
    EXPECT_EQ((std::vector<CReceived>{Got(CReceived::New, older), Got(CReceived::New, newer)}),
              late.Take());

    Center()->EndAllAlarms();
    EXPECT_EQ((std::vector<CReceived>{Got(CReceived::End, older), Got(CReceived::End, newer)}),
              late.Take());
    EXPECT_EQ(0u, Center()->GetPendingCount());
}

TEST_F(AlarmCenterTest, ThrowingListenerCostsNeitherOthersNorTheBatch)
{
    CThrowingListener broken;
    CRecordingListener listener;
    Center()->AddListener(&broken);
    Center()->AddListener(&listener);
    // Two alarms, so that a throw on the first would show if it stopped the second.
    Process({Motion(0), Motion(1)});
    EXPECT_EQ(2u, listener.Take().size());
}

TEST_F(AlarmCenterTest, DestroyedListenerLeavesTheCentre)
{
    auto pListener = std::make_unique<CRecordingListener>();
    Center()->AddListener(pListener.get());
    EXPECT_TRUE(pListener->IsRegistered());
    // The centre was given a raw pointer, so the destructor itself has to take it out before the
    // next batch.
    pListener.reset();
    Process({Motion(0)});  // would call the destroyed listener

    CRecordingListener never;
    EXPECT_FALSE(never.IsRegistered());
    Center()->RemoveListener(&never);
}

TEST(SecondsTickTest, CountsForwardAcrossTheTickWrap)
{
    CTestClock clock(0xFFFFF000u);
    const uint32_t beforeSec = GetSecondsTick();
    // The tick goes from 4096 ms before the wrap to 4096 ms after it, 8 whole seconds. Dividing
    // the raw tick by 1000 would instead fall from 4294963 to 4.
    clock.Set(0x00001000u);  // 8192 ms later, wrapped
    EXPECT_EQ(beforeSec + 8, GetSecondsTick());
}
