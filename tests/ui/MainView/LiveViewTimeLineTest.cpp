// The calendar and tag time line of a live-view page against the simulated site: a date in
// live mode only sets the day, instant playback fills the line with the day's recordings
// and tags, tags come and go, and the line takes the bar's room while hovered.
#include "ui/BusinessRelated/BusinessFixture.h"

#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/Playback/Chart/TagSeries.h"
#include "ui/Playback/Chart/TimeRectSeries.h"
#include "ui/Playback/TagTimeSlider.h"
#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include <QFrame>

#include <gtest/gtest.h>

using namespace Vantic;
using VanticTest::CBusinessTest;
using VanticTest::WaitUntil;

namespace {

class LiveViewTimeLineTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        ASSERT_TRUE(CSystemParamMgr::GetInstance()->GetSystemParam()->SetInstantPlaybackTime(120));
        m_hStream = AddCamera("DVR-1", 1, nullptr);
        ASSERT_FALSE(m_hStream.Empty());
        m_pModel = qobject_cast<CMainviewGroupModel*>(
            m_ui.Models()->GetModel(MODEL_MAINVIEW_GROUP));
        ASSERT_NE(m_pModel, nullptr);
        const CHandle<CGroup> hGroup = GroupMgr()->GetGroupOfStream(m_hStream);
        if (!m_pModel->GetGroupIndex(hGroup).isValid()) {
            ASSERT_TRUE(m_pModel->AddGroup(hGroup));
        }
        // The tree follows the registry's announcements: the camera is in before the page
        // uses the tree.
        ASSERT_TRUE(WaitUntil([&] {
            return m_pModel->GetStreamIndex(m_hStream).isValid();
        }));
        m_pPage = m_ui.MainViews()->OpenMainView(2);
        ASSERT_NE(m_pPage, nullptr);
        m_pPage->SetGroupModel(m_pModel);
        // Playback draws, and tells its time, only into a shown window.
        m_pPage->resize(1000, 700);
        m_pPage->show();
        m_pPage->GetGroupView()->setCurrentIndex(m_pModel->GetGroupIndex(hGroup));
        m_pWnd = m_pPage->GetPlayWndList().value(0);
        ASSERT_NE(m_pWnd, nullptr);
    }
    void TearDown() override
    {
        if (m_pPage != nullptr) {
            m_pPage->StopWork();
            m_pPage->hide();
            m_pPage->SetGroupModel(nullptr);
            m_ui.MainViews()->CloseMainView(m_pPage->GetPageType());
        }
        CBusinessTest::TearDown();
    }
    bool StartLive()
    {
        if (!m_pPage->UiStartStreamPreview(m_hStream, m_pWnd))
            return false;
        m_pPage->SetCurrentPlayWnd(m_pWnd, true);
        return WaitUntil([&] { QCoreApplication::processEvents();
                               return m_pWnd->IsPreviewing(); }, 10000);
    }
    int Tags() const { return m_pPage->GetTimeSlider()->GetTagSeries()->GetTagCount(); }
    bool WaitTags(int count)
    {
        return WaitUntil([&] { QCoreApplication::processEvents(); return Tags() == count; },
                         15000);
    }

    CHandle<CStream> m_hStream;
    CMainviewGroupModel* m_pModel = nullptr;
    CMainViewMulit* m_pPage = nullptr;
    CPreviewPlayWnd* m_pWnd = nullptr;
};

} // namespace

TEST_F(LiveViewTimeLineTest, ADateInLiveModeOnlySetsTheDay)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    ASSERT_TRUE(StartLive());
    m_pPage->OnCalenderClick(yesterday);
    EXPECT_EQ(m_pPage->GetTimeSlider()->GetOrigin().date(), yesterday);
    EXPECT_EQ(m_pPage->GetCurrentSearch(), nullptr);
    EXPECT_FALSE(m_pWnd->GetPlayBackSearch()->IsSearching());
    EXPECT_TRUE(m_pPage->GetTimeSlider()->isHidden());
}

TEST_F(LiveViewTimeLineTest, InstantPlaybackFillsTheLineWithRecordingsAndTags)
{
    ASSERT_TRUE(StartLive());
    m_pWnd->SwitchPlayMode(1);
    // The page searched the calendar's day and showed what it found.
    EXPECT_EQ(m_pPage->GetCurrentSearch(), m_pWnd->GetPlayBackSearch());
    EXPECT_FALSE(m_pPage->GetTimeSlider()->isHidden());
    EXPECT_EQ(m_pPage->GetTimeSlider()->GetOrigin().date(), QDate::currentDate());
    EXPECT_GT(m_pPage->GetTimeSlider()->GetRecordSeries()->GetRectCount(), 0);
    EXPECT_EQ(Tags(), 0);

    // The same day again searches nothing.
    m_pPage->OnCalenderClick(QDate::currentDate());
    EXPECT_FALSE(m_pWnd->GetPlayBackSearch()->IsSearching());

    // Two tags while it plays; each refills the line.
    m_pWnd->PlaybackStartPlay();
    ASSERT_TRUE(WaitUntil([&] { QCoreApplication::processEvents();
                                return m_pWnd->GetPlaybackState() == 1; }, 15000));
    CPlaybackRemote* pRemote = m_pWnd->GetPlaybackRemote();
    // A tag needs a shown frame's time.
    ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= 0; }, 10000));
    m_pWnd->OnSlotQuickAddTag();
    ASSERT_TRUE(WaitTags(1));
    const int64_t before = pRemote->GetPlayingTime();
    ASSERT_TRUE(WaitUntil([&] { return pRemote->GetPlayingTime() >= before + 2; }, 10000));
    m_pWnd->OnSlotSaveTag(QStringLiteral("gate"));
    ASSERT_TRUE(WaitTags(2));

    // Deleting one searches again and leaves the other.
    CPlayBackSearch::FileList tags;
    m_pWnd->GetPlayBackSearch()->GetLabelFiles(tags);
    ASSERT_EQ(tags.size(), 2u);
    const auto named = std::find_if(tags.begin(), tags.end(),
                                    [](const auto& pTag) { return pTag->GetName() == "gate"; });
    ASSERT_NE(named, tags.end());
    m_pPage->OnSlotDelTag((*named)->GetStartTime());
    ASSERT_TRUE(WaitTags(1));
    m_pWnd->GetPlayBackSearch()->GetLabelFiles(tags);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_NE(tags.front()->GetName(), "gate");

    // Renaming searches again too: the line and the download list carry the new name.
    m_pPage->OnModifyTagName(QStringLiteral("yard"), tags.front()->GetStartTime());
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        m_pWnd->GetPlayBackSearch()->GetLabelFiles(tags);
        return tags.size() == 1 && tags.front()->GetName() == "yard";
    }, 10000));

    // Back to live: the line goes.
    m_pWnd->SwitchPlayMode(0);
    EXPECT_TRUE(m_pPage->GetTimeSlider()->isHidden());
}

TEST_F(LiveViewTimeLineTest, HoveringTheLineLendsItTheBarsRoom)
{
    m_pPage->OnEnterTimeSliderArea();
    EXPECT_TRUE(m_pPage->GetPreviewCtrlFrame()->isHidden());
    // A group is selected in the tree: the tool bar comes back.
    m_pPage->OnLeaveTimeSliderArea();
    EXPECT_FALSE(m_pPage->GetPreviewCtrlFrame()->isHidden());

    // Not while a group's local clips are selected.
    const QModelIndex group = m_pPage->GetGroupView()->currentIndex();
    QModelIndex clips;
    for (int row = 0; row < m_pModel->rowCount(group); ++row) {
        if (m_pModel->index(row, 0, group).data(132).toInt() == 2)
            clips = m_pModel->index(row, 0, group);
    }
    ASSERT_TRUE(clips.isValid());
    m_pPage->GetGroupView()->setCurrentIndex(clips);
    m_pPage->OnEnterTimeSliderArea();
    m_pPage->OnLeaveTimeSliderArea();
    EXPECT_TRUE(m_pPage->GetPreviewCtrlFrame()->isHidden());
}
