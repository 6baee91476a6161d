#include "DevlinkFixture.h"

#include "support/TestEnvironment.h"

#include "devlink/Diagnostics.h"

#include <QThread>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Seen {
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, std::int32_t>> exceptions;

    bool Has(std::uint32_t type, std::int32_t userId)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& entry : exceptions) {
            if (entry.first == type && entry.second == userId)
                return true;
        }
        return false;
    }
    std::size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return exceptions.size();
    }
};

void OnException(std::uint32_t type, std::int32_t userId, std::int32_t, void* user)
{
    auto* seen = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->exceptions.emplace_back(type, userId);
}

} // namespace

TEST_F(DevlinkTest, DroppedLinkIsReportedOnceAndCallsFail)
{
    Seen seen;
    DLK_SetExceptionCallBack_V30(0, nullptr, OnException, &seen);
    const std::int32_t kept = Login("NVR-1");
    const std::int32_t dropped = Login("DVR-1");
    ASSERT_GE(dropped, 0);
    m_pSite->Simulator().DropLinks("DVR-1");
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return seen.Has(EXCEPTION_EXCHANGE, dropped); },
                                      3000));
    std::uint8_t block[132] = {};
    EXPECT_FALSE(DLK_GetDVRConfig(dropped, DLK_GET_DEVICECFG, -1, block, 132, nullptr));
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE);
    EXPECT_TRUE(DLK_GetDVRConfig(kept, DLK_GET_DEVICECFG, -1, block, 132, nullptr));
    EXPECT_TRUE(DLK_Logout_V30(dropped));
    EXPECT_EQ(seen.Count(), 1u);
}

TEST_F(DevlinkTest, StalledDeviceIsReportedWithinSeconds)
{
    Seen seen;
    DLK_SetExceptionCallBack_V30(0, nullptr, OnException, &seen);
    const std::int32_t userId = Login("IPC-1");
    ASSERT_GE(userId, 0);
    m_pSite->Simulator().SetStalled("IPC-1", true);
    EXPECT_TRUE(VanticTest::WaitUntil([&]() { return seen.Has(EXCEPTION_EXCHANGE, userId); },
                                      8000));
}

TEST_F(DevlinkTest, AStalledDeviceAnswersNoLoginUntilItIsReleased)
{
    m_pSite->Simulator().SetStalled("IPC-1", true);
    DLK_SetConnectTime(500, 1);
    EXPECT_LT(Login("IPC-1"), 0);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_RECEIVE_TIMEOUT);
    m_pSite->Simulator().SetStalled("IPC-1", false);
    const std::int32_t userId = Login("IPC-1");
    EXPECT_GE(userId, 0);
    DLK_Logout_V30(userId);
}

namespace {
std::vector<std::string> g_watched;
void NoteWatched(const char* exchange)
{
    g_watched.emplace_back(exchange);
}
} // namespace

TEST_F(DevlinkTest, TheWatchedThreadsExchangesAreCountedAndNamedOthersAreNot)
{
    g_watched.clear();
    devlink::WatchRoundTripsOn(std::this_thread::get_id(), NoteWatched);
    const std::uint64_t before = devlink::RoundTripsOnWatchedThread();
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    std::uint8_t block[132] = {};
    EXPECT_TRUE(DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, sizeof block, nullptr));
    std::thread other([userId, &block] {
        DLK_GetDVRConfig(userId, DLK_GET_DEVICECFG, -1, block, sizeof block, nullptr);
    });
    other.join();
    DLK_Logout_V30(userId);
    devlink::WatchRoundTripsOn(std::thread::id());
    EXPECT_EQ(devlink::RoundTripsOnWatchedThread() - before, 3u);
    EXPECT_EQ(g_watched, (std::vector<std::string>{"login", "configuration read", "logout"}));
    Login("DVR-1");
    EXPECT_EQ(devlink::RoundTripsOnWatchedThread() - before, 3u);
}

TEST_F(DevlinkTest, LogoutAndUnregisteredCallbackReportNothing)
{
    Seen seen;
    DLK_SetExceptionCallBack_V30(0, nullptr, OnException, &seen);
    const std::int32_t userId = Login("DVR-1");
    ASSERT_GE(userId, 0);
    DLK_Logout_V30(userId);
    const std::int32_t second = Login("DVR-1");
    DLK_SetExceptionCallBack_V30(0, nullptr, nullptr, &seen);
    m_pSite->Simulator().DropLinks("DVR-1");
    QThread::msleep(500);
    EXPECT_EQ(seen.Count(), 0u);
    DLK_Logout_V30(second);
}
