// The RAID dialog suites: a RAID DVR of the simulator logged in through the device
// library, and the test's own contexts.
#pragma once

#include "support/EventLoopGapProbe.h"
#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "support/site/InlineSite.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include <devlink/Devlink.h>

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VanticTest {

// A RAID device with disks of 100 GB unless sizes say otherwise; extra goes into its
// "raid" object.
inline std::string RaidSite(int disks, const std::string& extra = std::string())
{
    // The separator goes in front of an entry from i = 1 on, so the list never starts or ends with
    // a comma and a count of 0 yields a valid empty array.
    std::string list;
    for (int i = 0; i < disks; ++i)
        list += (i ? "," : "") + std::string("{\"capacityMB\": 102400, \"model\": \"HD") +
                std::to_string(i) + "\"}";
    // The extra text lands right behind the bracket that closes the disks array, still inside the
    // "raid" object, so a non-empty value has to begin with a comma to keep the JSON valid.
    return R"({"devices": [{"name": "RAID-1", "role": "dvr", "typeCode": 186, "serial": "TR1",
        "users": [{"name": "admin", "password": "12345"}], "analogChannels": ["A"],
        "maintenance": {"upgradeSeconds": 2},
        "raid": {"taskSeconds": 2, "quickSeconds": 1, "scanSeconds": 1, "disks": [)"
           + list + "]" + extra + "}}]}";
}

class CRaidTest : public ::testing::Test
{
protected:
    void StartSite(const std::string& site)
    {
        // The member keeps the text alive after the call, so the pointer from c_str() stays valid
        // until the next StartSite.
        m_site = site;
        ASSERT_TRUE(DLK_Init());
        QString error;
        ASSERT_TRUE(StartInlineSite(m_simulator, m_site.c_str(), &error)) << error.toStdString();
        DLK_DEVICEINFO_V30 info{};
        m_userID = DLK_Login_V30("127.0.0.1", m_simulator.DevicePort("RAID-1"), "admin", "12345",
                                 &info);
        // Zero is a valid login handle; a failed login is negative. A fatal failure here returns
        // from StartSite alone, not from the test that called it.
        ASSERT_GE(m_userID, 0);
    }

    void TearDown() override
    {
        // Queued events run while the login and the simulator are still there. Then the library is
        // shut down before the device it talks to goes away.
        QCoreApplication::processEvents();
        DLK_Cleanup();
        m_simulator.Stop();
    }

    std::vector<Vantic::Raid::Array> Arrays()
    {
        Vantic::Raid::ArrayListBlock block{};
        EXPECT_TRUE(Vantic::CRaidAccess::ReadArrays(m_userID, block).ok);
        return Vantic::Raid::DecodeArrays(block);
    }
    std::vector<Vantic::Raid::PhysicalDisk> Disks()
    {
        Vantic::Raid::DiskListBlock block{};
        EXPECT_TRUE(Vantic::CRaidAccess::ReadDisks(m_userID, block).ok);
        return Vantic::Raid::DecodeDisks(block);
    }

    CTestContexts m_contexts;
    std::string m_site;
    devsim::CSimulator m_simulator;
    int m_userID = -1;
};

} // namespace VanticTest
