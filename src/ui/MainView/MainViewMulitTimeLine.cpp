// The calendar and the tag time line of a live-view page: they pick the day whose
// recordings the current window's instant playback searches, show what was found and
// play from a chosen time.
#include "ui/MainView/MainViewMulit.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/CheckRemoteFileExistThread.h"
#include "ui/Playback/TagTimeSlider.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Public/Calendar/CalendarLabel.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"

#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QFrame>

using namespace Vantic;

namespace {

constexpr int kDayMark = 0;

QDateTime FromSeconds(int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

void CMainViewMulit::InitTimeLine()
{
    m_pDate->SetPopupOnEnter(false);
    m_pDate->GetCalendarWidget()->SetSelectionMode(CCalendarWidget::NoSelection);
    m_pCheckThread = std::make_unique<CCheckRemoteFileExistThread>();
    m_pCheckThread->Start();
    connect(m_pDate, &CCalendarLabel::clicked, this, &CMainViewMulit::OnCalenderClick);
    connect(m_pTimeSlider, &CTimeSlider::MouseEnter, this, &CMainViewMulit::OnEnterTimeSliderArea);
    connect(m_pTimeSlider, &CTimeSlider::MouseLeave, this, &CMainViewMulit::OnLeaveTimeSliderArea);
    connect(m_pTimeSlider, qOverload<int64_t>(&CTimeSlider::MouseClick), this,
            &CMainViewMulit::OnTimeSliderClicked);
    connect(m_pTimeSlider, &CTagTimeSlider::SignalDelTag, this, &CMainViewMulit::OnSlotDelTag);
    connect(m_pTimeSlider, &CTagTimeSlider::SignalSetTagLable, this,
            &CMainViewMulit::OnModifyTagName);
    connect(m_pCheckThread.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            &CMainViewMulit::OnRemoteCheckFinish, Qt::QueuedConnection);
    connect(m_pDate->GetCalendarWidget(), &CCalendarWidget::CurrentPageChanged, this,
            &CMainViewMulit::OnCalcPageChanged);
}

void CMainViewMulit::UpdateTimeLine(int mode)
{
    if (mode == 2 && m_pCurWnd) {
        if (m_pCurSearch != nullptr)
            m_pCurSearch->WaitSearchEnd();
        m_pTimeSlider->ClearSegments();
        m_pCurSearch = m_pCurWnd->GetPlayBackSearch();
        FillTimeLine(m_pCurSearch);
    }
    m_pTimeSlider->setVisible(mode == 2 && m_pCurWnd);
}

void CMainViewMulit::SetCalendarDate(const QDate& date)
{
    m_pDate->setDate(date);
    SetPlaybackDate(date);
}

void CMainViewMulit::OnCalenderClick(const QDate& date)
{
    SetPlaybackDate(date);
}

void CMainViewMulit::SetPlaybackDate(const QDate& date)
{
    if (!m_pCurWnd)
        return;
    m_pTimeSlider->ClearSegments();
    m_pTimeSlider->SetDate(date);
    if (!m_pCurWnd->IsPreviewing() || date == m_pCurWnd->GetInstantPlaybackDate())
        return;
    if (m_pCurWnd->IsPlaybackMode())
        SearchPlaybackByDate();
    OnCheckRemoteFile();
}

bool CMainViewMulit::OnSearchPlayBackFile()
{
    return SearchPlaybackByDate();
}

bool CMainViewMulit::SearchPlaybackByDate()
{
    if (!m_pCurWnd)
        return false;
    if (m_pCurSearch != nullptr)
        m_pCurSearch->WaitSearchEnd();
    m_pCurWnd->StopInstantPlayback();
    m_pCurSearch = m_pCurWnd->GetPlayBackSearch();
    if (m_pCurSearch != nullptr
        && m_pCurSearch->StartSearch(m_pCurWnd->GetCurrentStream(), m_pDate->GetDate()))
        return true;
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowEventInformation(tr("Search failed!"), this);
    return false;
}

void CMainViewMulit::FillTimeLine(CPlayBackSearch* pSearch)
{
    if (pSearch == nullptr)
        return;
    CPlayBackSearch::FileList files;
    pSearch->GetRecordFiles(files);
    QList<CDateTimePair> pairs;
    for (const std::shared_ptr<CPlaybackFile>& pFile : files) {
        if (pFile)
            pairs.append(CDateTimePair(FromSeconds(pFile->GetStartTime()),
                                       FromSeconds(pFile->GetEndTime())));
    }
    m_pTimeSlider->SetDate(FromSeconds(pSearch->GetSearchDayStart()).date());
    m_pTimeSlider->AddRecordSegments(pairs);
    CPlayBackSearch::FileList tags;
    if (!pSearch->GetLabelFiles(tags))
        return;
    pairs.clear();
    for (const std::shared_ptr<CPlaybackFile>& pTag : tags) {
        if (!pTag)
            continue;
        CDateTimePair pair(FromSeconds(pTag->GetStartTime()), FromSeconds(pTag->GetEndTime()));
        pair.SetData(ToQString(pTag->GetName().c_str()), CTagTimeSlider::kTagNameRole);
        pairs.append(pair);
    }
    m_pTimeSlider->AddTags(pairs);
}

void CMainViewMulit::SetTimeLineCurrentTime(int64_t time)
{
    m_pTimeSlider->SetCurrentTime(time);
}

void CMainViewMulit::OnTimeSliderClicked(int64_t time)
{
    if (!m_pCurWnd)
        return;
    m_pTimeSlider->SetCurrentDateTime(FromSeconds(time));
    m_pCurWnd->PlayRemoteFrom(time);
}

void CMainViewMulit::OnSlotDelTag(int64_t time)
{
    if (!m_pCurWnd)
        return;
    if (m_pCurWnd->IsTagDownloading()) {
        if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
            pMgr->ShowInformation(
                QCoreApplication::translate("QObject", "Please stop download tag first."), this);
        return;
    }
    if (m_pCurSearch == nullptr || m_pCurSearch->GetPlaybackRemote() == nullptr)
        return;
    // The device deletes it on the window's player control; the search follows then.
    CPlaybackRemote* pRemote = m_pCurSearch->GetPlaybackRemote();
    CPlayBackSearch* pSearch = m_pCurSearch;
    m_pCurWnd->PlaybackControl()->Run([pRemote, time] { pRemote->DeleteRecordLabel(time); },
                                      [this, pSearch] {
                                          if (m_pCurSearch == pSearch)
                                              pSearch->RefreshSearch();
                                      });
}

void CMainViewMulit::OnModifyTagName(const QString& name, int64_t time)
{
    if (m_pCurSearch == nullptr || m_pCurSearch->GetPlaybackRemote() == nullptr)
        return;
    // Searched again, as after a delete: the line and an open download dialog show the new name.
    if (!m_pCurWnd)
        return;
    CPlaybackRemote* pRemote = m_pCurSearch->GetPlaybackRemote();
    CPlayBackSearch* pSearch = m_pCurSearch;
    m_pCurWnd->PlaybackControl()->Run(
        [pRemote, tagName = ToStdString(name), time] {
            return pRemote->ModifyRecordLabel(tagName, time);
        },
        [this, pSearch](bool modified) {
            if (modified && m_pCurSearch == pSearch)
                pSearch->RefreshSearch();
        });
}

void CMainViewMulit::OnEnterTimeSliderArea()
{
    m_pTimeSlider->ShowMaxsize();
    m_pFramePreViewCtrl->hide();
}

void CMainViewMulit::OnLeaveTimeSliderArea()
{
    m_pTimeSlider->ShowNormalSize();
    const QModelIndex index = m_pGroupTree->currentIndex();
    if (!index.isValid())
        return;
    int type = -1;
    const bool readable = m_pModel && m_pModel->GetItemType(index, type);
    // Local clips and snapshots keep the bar to their own buttons.
    if (!readable || type == 0 || type == 1)
        m_pFramePreViewCtrl->show();
}

void CMainViewMulit::OnRemoteCheckFinish()
{
    for (const QDate& day : m_pCheckThread->GetExistFileDate())
        m_pDate->GetCalendarWidget()->AddMarkedDate(day, kDayMark);
}

void CMainViewMulit::RestartDayCheck()
{
    CCalendarWidget* pCalendar = m_pDate->GetCalendarWidget();
    pCalendar->ClearMarkedDates(kDayMark);
    if (!m_pCurWnd || !m_pCurWnd->IsPreviewing() || !m_pCheckThread)
        return;
    const QDate first(pCalendar->YearShown(), pCalendar->MonthShown(), 1);
    if (first.isValid())
        m_pCheckThread->StartCheck(first, first.addMonths(1).addDays(-1),
                                   m_pCurWnd->GetCurrentStream(), false);
}

void CMainViewMulit::OnCheckRemoteFile()
{
    RestartDayCheck();
}

void CMainViewMulit::OnCalcPageChanged(int, int)
{
    RestartDayCheck();
}

void CMainViewMulit::OnResetCheckResoult()
{
    RestartDayCheck();
}

void CMainViewMulit::OnPlaybackSearchFinish(int)
{
    // A finished search of the current window (a new day, a tag added or deleted) shows at
    // once instead of at the next change of the tool bar.
    if (m_pCurWnd && m_pCurWnd->IsPlaybackMode()
        && m_pCurWnd->GetPlayBackSearch() == m_pCurSearch && !m_pCurSearch->IsSearching())
        SetBottomBarMode(2);
}
