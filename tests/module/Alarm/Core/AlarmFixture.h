// A temporary application folder and a simulated site; a controllable seconds
// clock for the alarm centre; a listener that records what it receives.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "module/Alarm/Core/AlarmListener.h"
#include "module/Alarm/Core/SecondsTick.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "support/appdir/TestContext.h"
#include "support/site/CTestSite.h"

namespace VanticTest {

struct CReceived
{
    enum Kind { New, End };
    Kind kind = New;
    int type = -1;
    int sourceLSH = -1;
    int channelLSH = -1;
    std::string description;
    bool operator==(const CReceived& o) const
    {
        return kind == o.kind && type == o.type && sourceLSH == o.sourceLSH
               && channelLSH == o.channelLSH && description == o.description;
    }
};

inline std::ostream& operator<<(std::ostream& out, const CReceived& r)
{
    return out << (r.kind == CReceived::New ? "new " : "end ") << r.type << " src "
               << r.sourceLSH << " ch " << r.channelLSH << " '" << r.description << "'";
}

class CRecordingListener : public Vantic::CAlarmListener
{
public:
    explicit CRecordingListener(int deviceFilter = -1, int channelFilter = -1,
                                int refusedType = -2)
        : CAlarmListener(deviceFilter, channelFilter)
        , m_nRefusedType(refusedType)
    {
    }
    ~CRecordingListener() override { Vantic::CAlarmCenter::GetInstance()->RemoveListener(this); }

    void OnAlarm(Vantic::CAlarmInfo* pAlarmInfo) override { Record(CReceived::New, pAlarmInfo); }
    void OnAlarmEnd(Vantic::CAlarmInfo* pAlarmInfo) override
    {
        Record(CReceived::End, pAlarmInfo);
    }
    bool IsFiltered(int alarmType) override { return alarmType == m_nRefusedType; }

    std::vector<CReceived> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CReceived> received;
        received.swap(m_received);
        return received;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received.size();
    }

private:
    void Record(CReceived::Kind kind, Vantic::CAlarmInfo* pAlarmInfo)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back({kind, pAlarmInfo->GetAlarmType(), pAlarmInfo->GetSourceLSH(),
                              pAlarmInfo->GetChannelLSH(), pAlarmInfo->GetDescription()});
    }

    int m_nRefusedType = -2;
    std::mutex m_mutex;
    std::vector<CReceived> m_received;
};

// Milliseconds the test sets; the centre reads whole seconds from it.
class CTestClock
{
public:
    CTestClock()
    {
        Vantic::SetMillisecondTickSource([this]() {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_nowMs;
        });
    }
    explicit CTestClock(uint32_t startMs) : CTestClock() { Set(startMs); }
    ~CTestClock() { Vantic::SetMillisecondTickSource({}); }
    void Set(uint32_t nowMs)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nowMs = nowMs;
        }
        Vantic::GetSecondsTick();
    }
    void Advance(uint32_t elapsedMs) { Set(Now() + elapsedMs); }
    uint32_t Now()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nowMs;
    }

private:
    std::mutex m_mutex;
    uint32_t m_nowMs = 0;
};

class CAlarmSiteTest : public ::testing::Test
{
public:
    static CTestSite* Site() { return s_pSite; }

protected:
    static void SetUpTestSuite()
    {
        s_pSite = new CTestSite();
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 0);
    }
    static void TearDownTestSuite()
    {
        DLK_Cleanup();
        delete s_pSite;
        s_pSite = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(m_context.IsValid()); }
    // The managers and the alarm centre go with the context.
    void TearDown() override {}

    static Vantic::CHandle<Vantic::CDevice> AddSiteDevice(const char* name)
    {
        return Vantic::CDeviceMgr::GetInstance()->AddByAddress(
            name, "127.0.0.1", s_pSite->Port(QString::fromLatin1(name)), "admin", "12345", "");
    }

    static inline CTestSite* s_pSite = nullptr;
    CTestContext m_context;
    CTempAppDir& m_appDir = m_context.AppDir();
};

} // namespace VanticTest
