/*
 * Starts the library, the site and one login per suite, which derived tests share through s_pSite
 * and s_userId, and takes them down in reverse order.
 */
#pragma once

#include "support/site/CTestSite.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace VanticTest {

// The test site with its camera IPC-1 logged in through the device library alone.
class CLoggedInSiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(DLK_Init());
        s_pSite = new CTestSite();
        QString error;
        ASSERT_TRUE(s_pSite->Start(&error)) << error.toStdString();
        DLK_DEVICEINFO_V30 info{};
        s_userId = DLK_Login_V30(s_pSite->Address(), s_pSite->Port(QStringLiteral("IPC-1")),
                                 "admin", "12345", &info);
        ASSERT_GE(s_userId, 0);
    }
    static void TearDownTestSuite()
    {
        // Logs out while the site still runs, and before DLK_Cleanup ends the library the call
        // goes through.
        DLK_Logout_V30(s_userId);
        delete s_pSite;
        s_pSite = nullptr;
        DLK_Cleanup();
    }

    static inline CTestSite* s_pSite = nullptr;
    static inline std::int32_t s_userId = -1;
};

} // namespace VanticTest
