// The alarm outputs of a silent NVR read into their dialog, and the event search of a
// silent DVR.
#include "StalledAction.h"

#include "ui/AlarmEvent/AlarmEventFixture.h"
#include "ui/AlarmEvent/EventSearchFixture.h"

#include "ui/AlarmEvent/AlarmOut.h"
#include "ui/Public/ChaseDialog.h"

#include <devlink/Devlink.h>

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::WaitUntil;

namespace {

// Keeps a device login of its own beside the base fixture's, because the dialog takes a login id
// and not a device object.
class AlarmOutStalledBench : public VanticTest::CAlarmEventTest
{
protected:
    // Runs after a failed assertion too, so the stall is lifted here again, ahead of the logout
    // and the base teardown, which then meet an NVR that answers.
    void TearDown() override
    {
        Site().Simulator().SetStalled("NVR-1", false);
        if (m_loginId >= 0)
            DLK_Logout_V30(m_loginId);
        VanticTest::CAlarmEventTest::TearDown();
    }
    // Negative means not logged in: ids count from 0, and TearDown logs out only for those.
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
    // The string "1" sets bit 0 alone of the 96.
    dialog.SetDevice(m_loginId, std::bitset<96>("1"));
    MeasureStalled("alarm outputs",
                   {[&](int) { Site().Simulator().SetStalled("NVR-1", true); },
                    [&](int) { dialog.ShowAlarmOut(); },
                    [&](int) {
                        Site().Simulator().SetStalled("NVR-1", false);
                        // A failed assertion here leaves only this lambda, not the test. The wait
                        // keeps a read still under way from running into the next repetition.
                        ASSERT_TRUE(WaitUntil([&] { return dialog.IsReady(); }, 30000));
                    }});
}

class EventSearchStalledBench : public VanticTest::EventSearchPageTest
{
protected:
    void TearDown() override
    {
        Site().Simulator().SetStalled("DVR-E", false);
        EventSearchPageTest::TearDown();
    }
};

TEST_F(EventSearchStalledBench, EventSearch)
{
    const VanticTest::CAppStyleSheet sheet;
    m_pPage->resize(1600, 900);
    m_pPage->show();
    const QDate yesterday = QDate::currentDate().addDays(-1);
    Child<CComboBox>("m_pCmbStream")->setCurrentIndex(1);
    // Both ends lie in yesterday, so the period is over at whatever hour the bench runs.
    SetPeriod(QDateTime(yesterday, QTime(6, 0)), QDateTime(yesterday, QTime(8, 0)));
    MeasureStalled("event search",
                   {[&](int) {
                        // The search logs the device in again first: that waits too.
                        m_hDevice->Logout();
                        // Stalled only after the logout, which thus still finds a DVR that
                        // answers.
                        Site().Simulator().SetStalled("DVR-E", true);
                    },
                    [&](int) { m_pPage->OnSearchEvent(); },
                    [&](int) {
                        // The busy view may be gone already, hence the null check.
                        if (ChaseDialog* pBusy = m_pPage->BusyView())
                            pBusy->reject();
                        Site().Simulator().SetStalled("DVR-E", false);
                        // The next repetition starts with a logout, so the dismissed search has to
                        // wind down first.
                        ASSERT_TRUE(WaitUntil([&] { return !m_pPage->IsWindingDown(); }, 30000));
                    }});
}

} // namespace
