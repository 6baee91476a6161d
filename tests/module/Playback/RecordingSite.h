// The test site, started once for a suite, with helpers for times of the recordings the
// simulated devices keep (see the site file's "recording" entries).
#pragma once

#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <thread>

namespace VanticTest {

class CRecordingSiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(DLK_Init());
        s_pSite = new CTestSite();
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pSite;
        s_pSite = nullptr;
        DLK_Cleanup();
    }
    void TearDown() override { s_pSite->Simulator().ClearFaults(QStringLiteral("DVR-1")); }

    static std::int32_t Login(const char* device)
    {
        DLK_DEVICEINFO_V30 info{};
        return DLK_Login_V30(s_pSite->Address(), s_pSite->Port(QString::fromLatin1(device)),
                             "admin", "12345", &info);
    }
    // Seconds of a local time of yesterday.
    static std::int64_t Yesterday(int hour, int minute = 0, int second = 0)
    {
        return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, minute, second))
            .toSecsSinceEpoch();
    }
    template <typename Predicate>
    static bool WaitFor(Predicate done, int timeoutMs = 15000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static inline CTestSite* s_pSite = nullptr;
};

} // namespace VanticTest
