// Shared set-up of the device-library suites: the library initialised and the test site
// running on loopback.
#pragma once

#include "devlink/Devlink.h"
#include "support/site/CTestSite.h"

#include <gtest/gtest.h>

#include <memory>

class DevlinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DLK_Init());
        DLK_SetConnectTime(3000, 1);
        m_pSite = std::make_unique<VanticTest::CTestSite>();
        QString error;
        ASSERT_TRUE(m_pSite->Start(&error)) << error.toStdString();
    }

    void TearDown() override
    {
        DLK_Cleanup();
        m_pSite.reset();
    }

    std::int32_t Login(const char* device, const char* user = "admin",
                       const char* password = "12345", DLK_DEVICEINFO_V30* info = nullptr)
    {
        DLK_DEVICEINFO_V30 local{};
        return DLK_Login_V30(m_pSite->Address(), m_pSite->Port(device), user, password,
                             info != nullptr ? info : &local);
    }

    std::unique_ptr<VanticTest::CTestSite> m_pSite;
};
