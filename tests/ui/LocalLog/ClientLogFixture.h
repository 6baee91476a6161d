// The client-log screens over a simulated site: the resource model with one DVR in a
// group, the client users (root, an administrator, an operator; root logged in), the
// shared models and the business-interface manager of the test's own UI context; rows go
// into the log tables directly.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "support/TestEnvironment.h"
#include "support/UiProbes.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/LocalLog/LocalLogServices.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"

#include <QDateTime>

#include <cstdio>

namespace VanticTest {

class CClientLogTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        ASSERT_NE(m_ui.Get<CBusinessInterfaceMgr>(), nullptr);
        Vantic::CSystemParamMgr::GetInstance()->Init();
        UserMgr()->Load();
        m_pRoot = UserMgr()->RegisterSuperUser("root", "rootpw");
        ASSERT_NE(m_pRoot, nullptr);
        ASSERT_NE(UserMgr()->AddUser("admin", "adminpw", Vantic::USER_DATA::Admin), nullptr);
        ASSERT_NE(UserMgr()->AddUser("oper", "operpw", Vantic::USER_DATA::Operator), nullptr);
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        // Its channels come with the log-in.
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = GroupMgr()->AddGroup("Lobby");
        ASSERT_FALSE(m_hGroup.Empty());
        for (int channel = 1; channel <= 2; ++channel)
            m_streams.push_back(m_hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channel), -1));
        ASSERT_FALSE(m_streams.back().Empty());
        // The shared models come after the resources they show.
        ASSERT_NE(m_ui.Models()->GetModel(MODEL_GROUP), nullptr);
        m_day = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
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

    tagLocalLogServices Services() { return tagLocalLogServices::FromContext(m_ui); }

    int DeviceLsh() { return m_hDevice->GetDeviceInfo()->LSH; }
    int ChannelLsh(int channelNo)
    {
        return m_hDevice->GetChannelByChannelNo(channelNo)->GetChannelInfo()->LSH;
    }
    int StreamLsh(int index) { return m_streams[size_t(index)]->GetStreamInfo().LSH; }
    int GroupLsh() { return m_hGroup->GetGroupInfo()->LSH; }
    static int UserLsh(const char* name) { return UserMgr()->GetUserByName(name)->GetUserInfo()->LSH; }

    // count operation rows, one a second from the start of today, in one transaction.
    void AddOperationRows(int count, int logType = 200, int groupLsh = -1, int streamLsh = -1,
                          std::int64_t first = -1)
    {
        Vantic::BeginTransaction();
        for (int i = 0; i < count; ++i) {
            Vantic::tagOperationLogData row;
            row.HappenTime = (first < 0 ? m_day : first) + i;
            row.LogType = logType;
            row.GroupLSH = groupLsh;
            row.StreamLSH = streamLsh;
            row.CurrentUserLSH = m_pRoot->GetUserInfo()->LSH;
            std::snprintf(row.Content, sizeof(row.Content), "operation %d", i + 1);
            Vantic::COperationLogDataProcess::Insert(row);
        }
        ASSERT_TRUE(Vantic::CommitTransaction());
    }

    CUiContext m_ui{m_context.Context()}; // after the module context, so it goes first
    Vantic::CUser* m_pRoot = nullptr;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_streams;
    std::int64_t m_day = 0;
};

} // namespace VanticTest
