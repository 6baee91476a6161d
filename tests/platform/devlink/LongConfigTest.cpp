// Long configurations through the device library: an access camera's information record
// sent in the background, its reports, the device's refusals and the handle's close.
#include "DevlinkFixture.h"

#include "devlink/DevlinkLongConfig.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t kAccessCameraInfoCommand = 6201;

// The reports of one request, as the callback hands them over.
struct tagLongCfgReports {
    std::mutex mutex;
    std::vector<std::uint32_t> states;
    std::vector<std::int32_t> handles;

    std::vector<std::uint32_t> States()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states;
    }
};

void CollectLongCfgReport(std::int32_t handle, std::uint32_t state, void* user)
{
    auto* pReports = static_cast<tagLongCfgReports*>(user);
    std::lock_guard<std::mutex> lock(pReports->mutex);
    pReports->states.push_back(state);
    pReports->handles.push_back(handle);
}

template <typename Predicate>
bool WaitForLongCfg(Predicate done, int timeoutMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class LongConfigTest : public DevlinkTest
{
protected:
    std::array<std::uint8_t, DLK_ACCESS_CAMERA_INFO_BYTES> Record(std::uint8_t interfaceType)
    {
        std::array<std::uint8_t, DLK_ACCESS_CAMERA_INFO_BYTES> record{};
        record[0] = DLK_ACCESS_CAMERA_INFO_BYTES;
        std::memcpy(record.data() + 4, "HD-SDI camera", 13);
        record[36] = interfaceType;
        return record;
    }
    std::array<std::uint8_t, DLK_ACCESS_CAMERA_INFO_BYTES> Stored(std::int32_t user)
    {
        std::array<std::uint8_t, DLK_ACCESS_CAMERA_INFO_BYTES> record{};
        std::uint32_t bytes = 0;
        EXPECT_NE(DLK_GetDVRConfig(user, kAccessCameraInfoCommand, 1, record.data(), record.size(),
                                   &bytes),
                  0);
        return record;
    }
    int CallCount(const QString& key)
    {
        for (const QJsonValue& device : m_pSite->Simulator().Status().value("devices").toArray()) {
            if (device.toObject().value("name").toString() == "DVR-1")
                return device.toObject().value("calls").toObject().value(key).toInt(0);
        }
        return -1;
    }
};

TEST_F(LongConfigTest, AccessCameraInfoReportsProgressThenItsEndAndIsKeptOnlyWhenSet)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const auto before = Stored(user);
    const struct {
        const char* fault;
        std::uint8_t interfaceType;
        std::vector<std::uint32_t> states;
        bool kept;
    } cases[] = {
        {nullptr, 4, {DLK_LONGCFG_PROCESSING, DLK_LONGCFG_SUCCEEDED}, true},
        // The camera does not come up with the record.
        {"accesscamerafail", 2, {DLK_LONGCFG_PROCESSING, DLK_LONGCFG_FAILED}, false},
        // The device refuses the request: failed at once.
        {"accesscamera", 3, {DLK_LONGCFG_FAILED}, false},
    };
    auto expected = before;
    for (const auto& entry : cases) {
        if (entry.fault != nullptr)
            ASSERT_TRUE(
                m_pSite->Simulator().SetFault("DVR-1", entry.fault, DLK_ERR_NOT_SUPPORTED, 1));
        tagLongCfgReports reports;
        const auto record = Record(entry.interfaceType);
        const std::int32_t handle =
            DLK_SetAccessCameraInfo(user, 1, record.data(), CollectLongCfgReport, &reports);
        ASSERT_GE(handle, 0);
        ASSERT_TRUE(WaitForLongCfg([&] { return reports.States().size() == entry.states.size(); }));
        // Nothing follows the end.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(reports.States(), entry.states) << (entry.fault ? entry.fault : "");
        EXPECT_EQ(reports.handles, std::vector<std::int32_t>(entry.states.size(), handle));
        if (entry.kept)
            expected = record;
        EXPECT_EQ(Stored(user), expected) << (entry.fault ? entry.fault : "");
        EXPECT_NE(DLK_CloseLongCfgHandle(handle), 0);
        EXPECT_EQ(DLK_CloseLongCfgHandle(handle), 0);
        EXPECT_EQ(DLK_GetLastError(), DLK_ERR_HANDLE);
    }
    // A login that is gone takes no request.
    EXPECT_EQ(
        DLK_SetAccessCameraInfo(user + 1000, 1, Record(1).data(), CollectLongCfgReport, nullptr),
        -1);
    EXPECT_EQ(DLK_SetAccessCameraInfo(user, 1, nullptr, CollectLongCfgReport, nullptr), -1);
    EXPECT_EQ(DLK_GetLastError(), DLK_ERR_PARAMETER);
}

TEST_F(LongConfigTest, ClosingARunningRequestEndsItsReportsAndCallsItOff)
{
    const std::int32_t user = Login("DVR-1");
    ASSERT_GE(user, 0);
    const auto before = Stored(user);
    // The device holds the request, as a camera slow to take it.
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "accesscamera", true));
    tagLongCfgReports reports;
    const std::int32_t handle =
        DLK_SetAccessCameraInfo(user, 1, Record(5).data(), CollectLongCfgReport, &reports);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WaitForLongCfg([&] { return CallCount("held:accesscamera") == 1; }));
    EXPECT_NE(DLK_CloseLongCfgHandle(handle), 0);
    ASSERT_TRUE(m_pSite->Simulator().SetCommandStalled("DVR-1", "accesscamera", false));
    ASSERT_TRUE(WaitForLongCfg([&] { return CallCount("accesscameracancelled") == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(reports.States().empty());
    EXPECT_EQ(Stored(user), before);
}

} // namespace
