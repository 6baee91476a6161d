// The event search suites: a super user logged in, the system parameters with their media
// folders, and the page over the event site's DVR with its cameras in a group.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "support/TestEnvironment.h"
#include "ui/AlarmEvent/AlarmInputModel.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Tree/ModelMgr.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace VanticTest {

using namespace Vantic;

// A super user logged in, the system parameters with their media folders, and the message
// manager the screens report through.
class CEventUiTest : public CResourceTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(SourceDir() + "/tests/module/Playback/event-site.json");
    }
    void SetUp() override
    {
        CResourceTest::SetUp();
        ASSERT_NE(m_ui.Get<CBusinessInterfaceMgr>(), nullptr);
        CSystemParamMgr::GetInstance()->Init();
        CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
        ASSERT_NE(pParam, nullptr);
        ASSERT_TRUE(pParam->SetCaptureFile(m_mediaDir.filePath("capture").toStdString()));
        ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));
        ASSERT_NE(UserMgr()->RegisterSuperUser("root", "rootpw"), nullptr);
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    }
    void TearDown() override
    {
        m_ui.Models()->DeleteAllModels();
        CSystemParamMgr::GetInstance()->Fini();
        CResourceTest::TearDown();
    }

    QTemporaryDir m_mediaDir;
    CUiContext m_ui{m_context.Context()}; // the test's own; goes before the module context
};

class EventSearchPageTest : public CEventUiTest
{
protected:
    void SetUp() override
    {
        CEventUiTest::SetUp();
        // The device reads the alarm inputs of its IP cameras when one of them comes online.
        ASSERT_TRUE(Site().Simulator().SetIpChannelOnline("DVR-E", 34, false));
        m_hDevice = AddSiteDevice("DVR-E");
        ASSERT_TRUE(m_hDevice->Login());
        ASSERT_TRUE(Site().Simulator().SetIpChannelOnline("DVR-E", 34, true));
        ASSERT_TRUE(m_hDevice->RefreshDevice());
        m_hGroup = GroupMgr()->AddGroup("Site");
        ASSERT_FALSE(m_hGroup.Empty());
        std::vector<CHandle<CChannel>> channels;
        m_hDevice->GetChannels(channels);
        for (const CHandle<CChannel>& hChannel : channels)
            ASSERT_FALSE(m_hGroup->AddStream(hChannel, -1).Empty());
        ASSERT_NE(m_ui.Models()->GetModel(MODEL_GROUP), nullptr);
        m_pPage = std::make_unique<CEventSearch>(m_ui);
    }
    void TearDown() override
    {
        m_pPage.reset();
        CEventUiTest::TearDown();
    }
    template <typename T>
    T* Child(const char* name)
    {
        T* pChild = m_pPage->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(pChild, nullptr) << name;
        return pChild;
    }
    void SetPeriod(const QDateTime& start, const QDateTime& end)
    {
        Child<CDateTimeEdit>("m_pTimeStart")->setDateTime(start);
        Child<CDateTimeEdit>("m_pTimeStop")->setDateTime(end);
    }
    // The row of the IO list that names the alarm input.
    int AlarmInRow(int alarmInNo)
    {
        QAbstractItemModel* pList = Child<CComboBox>("m_pCmbIO")->model();
        for (int row = 0; row < pList->rowCount(); ++row) {
            if (pList->index(row, 0).data(CAlarmInputModel::AlarmInNoRole).toInt() == alarmInNo)
                return row;
        }
        return -1;
    }

    // Runs a search to its end (its busy view gone with the last rows).
    void Search()
    {
        m_pPage->OnSearchEvent();
        ASSERT_TRUE(WaitUntil([&] { return m_pPage->BusyView() == nullptr; }, 30000));
        QCoreApplication::processEvents();
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    std::unique_ptr<CEventSearch> m_pPage;
};

} // namespace VanticTest
