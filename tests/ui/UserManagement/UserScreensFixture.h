// The user screens over a simulated site: a DVR logged in with two of its cameras in a
// group and an empty group, the client users root (super user), admin, admin2, oper and
// oper2, the shared models and the business-interface manager of the test's own UI context.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "support/TestEnvironment.h"
#include "support/UiProbes.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/UserManagement/UserServices.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"

namespace VanticTest {

class CUserScreensTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        ASSERT_NE(m_ui.Get<CBusinessInterfaceMgr>(), nullptr);
        Vantic::CSystemParamMgr::GetInstance()->Init();
        UserMgr()->Load();
        ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
        for (const char* name : {"admin", "admin2"})
            ASSERT_NE(UserMgr()->AddUser(name, "adminpw", Vantic::USER_DATA::Admin), nullptr);
        for (const char* name : {"oper", "oper2"})
            ASSERT_NE(UserMgr()->AddUser(name, "operpw", Vantic::USER_DATA::Operator), nullptr);
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = GroupMgr()->AddGroup("Lobby");
        ASSERT_FALSE(GroupMgr()->AddGroup("Empty").Empty());
        for (int channel = 1; channel <= 2; ++channel) {
            m_streams.push_back(
                m_hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channel), -1));
            ASSERT_FALSE(m_streams.back().Empty());
        }
        ASSERT_NE(m_ui.Models()->GetModel(MODEL_GROUP), nullptr);
        Vantic::CLocalLogMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        VanticTest::HideNotices();
        QCoreApplication::processEvents();
        m_ui.Models()->DeleteAllModels();
        Vantic::CLocalLogMgr::GetInstance()->Stop();
        Vantic::CSystemParamMgr::GetInstance()->Fini();
        CResourceTest::TearDown();
    }

    tagUserServices Services() { return tagUserServices::FromContext(m_ui); }
    static Vantic::CUser* User(const char* name) { return UserMgr()->GetUserByName(name); }
    static void LogIn(const char* name, const char* password)
    {
        ASSERT_TRUE(UserMgr()->Login(name, password));
    }
    int StreamLsh(int index) { return m_streams[size_t(index)]->GetStreamInfo().LSH; }
    int DeviceLsh() { return m_hDevice->GetDeviceInfo()->LSH; }
    // The operation-log codes written so far.
    static std::vector<int> LoggedCodes()
    {
        std::vector<int> codes;
        for (const Vantic::tagOperationLogData& row : WrittenOperationLogRows())
            codes.push_back(row.LogType);
        return codes;
    }

    CUiContext m_ui{m_context.Context()}; // after the module context, so it goes first
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_streams;
};

} // namespace VanticTest
