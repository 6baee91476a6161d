#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InitModule/InitModule.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Error.h"
#include "support/appdir/TestContext.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Vantic;

namespace {

void StoreDevice(const char* name)
{
    tagDeviceData data;
    std::strcpy(data.Name, name);
    std::strcpy(data.Address, "10.0.0.1");
    std::strcpy(data.UserName, "admin");
    ASSERT_TRUE(CDeviceDataProcess::Insert(data));
}

void StoreUser(const char* name, int type)
{
    USER_DATA user;
    std::strcpy(user.Name, name);
    user.Type = type;
    ASSERT_TRUE(CUserDataProcess::SetPassword(user, "secret"));
    ASSERT_TRUE(CUserDataProcess::Insert(user));
}

size_t DeviceCount()
{
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::GetInstance()->GetAllDevices(devices);
    return devices.size();
}

} // namespace

class InitModuleTest : public ::testing::Test
{
protected:
    // A module left started is finished when the context goes.
    void SetUp() override { ASSERT_TRUE(m_context.IsValid()); }

    VanticTest::CTestContext m_context;
};

TEST_F(InitModuleTest, StartsOnceAndFinishesOnce)
{
    StoreDevice("first");
    StoreUser("root", USER_DATA::SuperAdmin);
    InitModule(3);
    ASSERT_TRUE(IsModuleStarted());
    EXPECT_EQ(DeviceCount(), 1u);
    EXPECT_NE(CSingleton<CUserMgr>::GetInstance()->GetUserByName("root"), nullptr);
    EXPECT_NE(CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam(), nullptr);

    // A second start loads nothing again.
    StoreDevice("second");
    InitModule(3);
    EXPECT_EQ(DeviceCount(), 1u);

    FiniModule();
    EXPECT_FALSE(IsModuleStarted());
    EXPECT_EQ(DeviceCount(), 0u);
    EXPECT_EQ(CSingleton<CUserMgr>::GetInstance()->GetUserByName("root"), nullptr);
    FiniModule();
    EXPECT_FALSE(IsModuleStarted());
}

TEST_F(InitModuleTest, AManagerThatCannotLoadLeavesTheModuleStopped)
{
    StoreDevice("first");
    StoreUser("admin", USER_DATA::Admin);
    EXPECT_THROW(InitModule(3), CError);
    EXPECT_FALSE(IsModuleStarted());
    // What had started was taken down again.
    EXPECT_EQ(DeviceCount(), 0u);
    EXPECT_EQ(CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam(), nullptr);
    FiniModule();
}

TEST_F(InitModuleTest, TheLiveViewWorkStateIsLoadedAtStartAndSavedAtFinish)
{
    StoreUser("root", USER_DATA::SuperAdmin);
    ASSERT_TRUE(ExecNetSysSQL("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) "
                              "VALUES (12, 2005, 1)"));
    InitModule(3);
    CPreviewWorkState& state = CPreviewMgr::GetInstance()->GetGroupCycling();
    ASSERT_EQ(state.GetPreviewStreams().size(), 1u);
    EXPECT_EQ(state.GetPreviewStreams()[0].Window, 2005);

    state.AddGroupCycling(4, {25, 0});
    FiniModule();
    CSQLite3Recordset rows;
    ASSERT_TRUE(QueryNetSysSQL("SELECT GroupLSH, Param2 FROM TState_Group", rows));
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetString(1), "25,0");
    state.Clear();
}

TEST_F(InitModuleTest, ADroppedContextFinishesItsModule)
{
    StoreDevice("first");
    StoreUser("root", USER_DATA::SuperAdmin);
    CDeviceMgr* pOuterDevices = CSingleton<CDeviceMgr>::GetInstance();
    {
        CModuleContext inner;
        InitModule(3);
        ASSERT_TRUE(IsModuleStarted());
        EXPECT_NE(CSingleton<CDeviceMgr>::GetInstance(), pOuterDevices);
        EXPECT_EQ(DeviceCount(), 1u);
        CPreviewMgr::GetInstance()->GetGroupCycling().AddGroupCycling(4, {25, 0});
    }
    // The finish saved the work state, and the outer context never started.
    CSQLite3Recordset rows;
    ASSERT_TRUE(QueryNetSysSQL("SELECT GroupLSH, Param2 FROM TState_Group", rows));
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetString(1), "25,0");
    EXPECT_FALSE(IsModuleStarted());
    EXPECT_EQ(DeviceCount(), 0u);

    // The libraries were let go too: the module starts again here.
    InitModule(3);
    EXPECT_TRUE(IsModuleStarted());
    EXPECT_EQ(DeviceCount(), 1u);
}

TEST(ConnectTimeoutTest, FollowsTheNetworkPerformanceSetting)
{
    const int expected[][2] = {{0, 3000}, {1, 15000}, {2, 30000}, {3, -1}, {-1, -1}};
    for (const auto& item : expected)
        EXPECT_EQ(GetConnectTimeoutMs(item[0]), item[1]) << item[0];
}
