// The alarm outputs of a silent NVR read into their dialog, and the event search of a
// silent DVR.
#include "StalledAction.h"

#include "ui/AlarmEvent/AlarmEventFixture.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "ui/AlarmEvent/AlarmOut.h"
#include "ui/AlarmEvent/EventSearch.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ComboBox/ComboBox.h"

#include <devlink/Devlink.h>

#include <QTemporaryDir>

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::WaitUntil;

namespace {

class AlarmOutStalledBench : public VanticTest::CAlarmEventTest
{
protected:
    void TearDown() override
    {
        Site().Simulator().SetStalled("NVR-1", false);
        if (m_loginId >= 0)
            DLK_Logout_V30(m_loginId);
        VanticTest::CAlarmEventTest::TearDown();
    }
    std::int32_t m_loginId = -1;
};

TEST_F(AlarmOutStalledBench, AlarmOutputs)
{
    const VanticTest::CAppStyleSheet sheet;
    DLK_DEVICEINFO_V30 info{};
    m_loginId = DLK_Login_V30("127.0.0.1", Port("NVR-1"), "admin", "12345", &info);
    ASSERT_GE(m_loginId, 0);
    CAlarmOut dialog;
    dialog.show();
    dialog.SetDevice(m_loginId, std::bitset<96>("1"));
    MeasureStalled("alarm outputs",
                   {[&](int) { Site().Simulator().SetStalled("NVR-1", true); },
                    [&](int) { dialog.ShowAlarmOut(); },
                    [&](int) {
                        Site().Simulator().SetStalled("NVR-1", false);
                        ASSERT_TRUE(WaitUntil([&] { return dialog.IsReady(); }, 30000));
                    }});
}

// The event search page over the event site's DVR, as its tests set it up.
class EventSearchStalledBench : public VanticTest::CResourceTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(VanticTest::SourceDir() + "/tests/module/Playback/event-site.json");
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
        m_hDevice = AddSiteDevice("DVR-E");
        ASSERT_TRUE(m_hDevice->Login());
        m_hGroup = GroupMgr()->AddGroup("Site");
        std::vector<CHandle<CChannel>> channels;
        m_hDevice->GetChannels(channels);
        for (const CHandle<CChannel>& hChannel : channels)
            ASSERT_FALSE(m_hGroup->AddStream(hChannel, -1).Empty());
        ASSERT_NE(m_ui.Models()->GetModel(MODEL_GROUP), nullptr);
        m_pPage = std::make_unique<CEventSearch>(m_ui);
        m_pPage->resize(1600, 900);
        m_pPage->show();
    }
    void TearDown() override
    {
        Site().Simulator().SetStalled("DVR-E", false);
        m_pPage.reset();
        m_ui.Models()->DeleteAllModels();
        CSystemParamMgr::GetInstance()->Fini();
        CResourceTest::TearDown();
    }
    template <typename T>
    T* Child(const char* name)
    {
        return m_pPage->findChild<T*>(QString::fromLatin1(name));
    }

    QTemporaryDir m_mediaDir;
    CUiContext m_ui{m_context.Context()};
    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
    std::unique_ptr<CEventSearch> m_pPage;
};

TEST_F(EventSearchStalledBench, EventSearch)
{
    const VanticTest::CAppStyleSheet sheet;
    const QDate yesterday = QDate::currentDate().addDays(-1);
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(1);
    Child<CDateTimeEdit>("m_pTimeStart")->setDateTime(QDateTime(yesterday, QTime(6, 0)));
    Child<CDateTimeEdit>("m_pTimeStop")->setDateTime(QDateTime(yesterday, QTime(8, 0)));
    MeasureStalled("event search",
                   {[&](int) {
                        // The search logs the device in again first: that waits too.
                        m_hDevice->Logout();
                        Site().Simulator().SetStalled("DVR-E", true);
                    },
                    [&](int) { m_pPage->OnSearchEvent(); },
                    [&](int) {
                        if (ChaseDialog* pBusy = m_pPage->BusyView())
                            pBusy->reject();
                        Site().Simulator().SetStalled("DVR-E", false);
                        ASSERT_TRUE(WaitUntil([&] { return !m_pPage->IsWindingDown(); }, 30000));
                    }});
}

} // namespace
