#include "module/Public/BaseThread.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"

#include <zrt/ZRT_Debug.h>
#include <zrt/ZRT_Time.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantic;

namespace {

enum class Fault
{
    None,
    InitFalse,
    CErrorFromRun,
    BadAllocFromInit,
    RuntimeErrorFromRun,
};

class CTestThread : public CBaseThread
{
public:
    ~CTestThread() override { Stop(); }

    bool InitInstance() override
    {
        ++m_nInits;
        if (m_fault == Fault::BadAllocFromInit)
            throw std::bad_alloc();
        return m_fault != Fault::InitFalse;
    }
    bool Run() override
    {
        const int run = ++m_nRuns;
        if (m_fault == Fault::CErrorFromRun)
            throw CError(3, "disk image is malformed", 11);
        if (m_fault == Fault::RuntimeErrorFromRun)
            throw std::runtime_error("plain failure");
        if (m_nPassSleepMs > 0) {
            m_bInPass = true;
            ZRT_Sleep(m_nPassSleepMs);
        }
        return m_nRunsBeforeEnd == 0 || run < m_nRunsBeforeEnd;
    }
    void ExitInstance() override { ++m_nExits; }

    Fault m_fault = Fault::None;
    int m_nRunsBeforeEnd = 0;
    unsigned int m_nPassSleepMs = 0;
    std::atomic<int> m_nInits{0};
    std::atomic<int> m_nRuns{0};
    std::atomic<int> m_nExits{0};
    std::atomic<bool> m_bInPass{false};
};

struct CapturedErrors : public CErrorImpl
{
    bool HandleError(CError* pError) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_levels.emplace_back(pError->GetLevel1(), pError->GetLevel2());
        m_messages.emplace_back(pError->GetErrorMessage());
        return true;
    }
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_levels;
    std::vector<std::string> m_messages;
};

std::mutex g_debugMutex;
std::vector<std::string> g_debugLines;

void CaptureDebug(const char* text)
{
    std::lock_guard<std::mutex> lock(g_debugMutex);
    g_debugLines.emplace_back(text);
}

class BaseThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_debugLines.clear();
        m_previousHandler = ZRT_SetDebugOutputHandler(&CaptureDebug);
        CErrorMgr::GetInstance()->AddHandler(&m_errors);
    }
    void TearDown() override
    {
        CErrorMgr::GetInstance()->RemoveHandler(&m_errors);
        ZRT_SetDebugOutputHandler(m_previousHandler);
    }
    bool WaitStopped(const CTestThread& thread)
    {
        for (int i = 0; i < 2500 && thread.IsRunning(); ++i)
            ZRT_Sleep(2);
        return !thread.IsRunning();
    }

    CapturedErrors m_errors;
    ZRT_DebugOutputHandler m_previousHandler = nullptr;
};

} // namespace

TEST_F(BaseThreadTest, RunUntilFalseThenExitOnceAndRestartable)
{
    CTestThread thread;
    thread.Stop();  // never started: returns at once
    thread.m_nRunsBeforeEnd = 3;
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    EXPECT_EQ(thread.m_nRuns.load(), 3);
    EXPECT_EQ(thread.m_nExits.load(), 1);
    thread.Stop();  // ended by itself: returns at once

    thread.m_nRuns = 0;
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    EXPECT_EQ(thread.m_nRuns.load(), 3);
    EXPECT_EQ(thread.m_nExits.load(), 2);
}

TEST_F(BaseThreadTest, StartWhileRunningRefusedAndStopFinishesThePass)
{
    CTestThread thread;
    thread.m_nPassSleepMs = 30;
    ASSERT_TRUE(thread.Start());
    EXPECT_FALSE(thread.Start());
    EXPECT_EQ(thread.m_nInits.load(), 1);
    while (!thread.m_bInPass.load())
        ZRT_Sleep(1);
    thread.Stop();
    const int runs = thread.m_nRuns.load();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.m_nExits.load(), 1);
    ZRT_Sleep(50);
    EXPECT_EQ(thread.m_nRuns.load(), runs);
}

TEST_F(BaseThreadTest, FailedInitNeverRuns)
{
    CTestThread thread;
    thread.m_fault = Fault::InitFalse;
    EXPECT_FALSE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    EXPECT_EQ(thread.m_nRuns.load(), 0);
    EXPECT_EQ(thread.m_nExits.load(), 1);
}

TEST_F(BaseThreadTest, ModuleErrorFromRunReachesTheErrorManager)
{
    CTestThread thread;
    thread.m_fault = Fault::CErrorFromRun;
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    EXPECT_EQ(thread.m_nExits.load(), 0);
    ASSERT_EQ(m_errors.m_levels.size(), 1u);
    EXPECT_EQ(m_errors.m_levels[0], std::make_pair(3, 11));
    ASSERT_EQ(g_debugLines.size(), 1u);
    EXPECT_NE(g_debugLines[0].find("error code level1: [3], error code level2: [11]"),
              std::string::npos)
        << g_debugLines[0];
}

TEST_F(BaseThreadTest, BadAllocFromInitReleasesStartAndReportsMemory)
{
    CTestThread thread;
    thread.m_fault = Fault::BadAllocFromInit;
    EXPECT_FALSE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    ASSERT_EQ(m_errors.m_levels.size(), 1u);
    EXPECT_EQ(m_errors.m_levels[0], std::make_pair(6, 1));
    EXPECT_EQ(m_errors.m_messages[0], std::bad_alloc().what());
    EXPECT_EQ(thread.m_nExits.load(), 0);
}

TEST_F(BaseThreadTest, AnyOtherExceptionIsReportedAndTheProcessLives)
{
    CTestThread thread;
    thread.m_fault = Fault::RuntimeErrorFromRun;
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitStopped(thread));
    ASSERT_EQ(m_errors.m_levels.size(), 1u);
    EXPECT_EQ(m_errors.m_levels[0].first, ERROR_LEVEL1_UNEXPECTED);
    EXPECT_EQ(m_errors.m_messages[0], "plain failure");
}
