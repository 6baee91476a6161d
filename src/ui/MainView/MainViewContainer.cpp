/*
 * Manages the live view pages and a pool of preview windows that is dealt out among the open ones.
 * Opening a page takes windows from the fullest page, closing one hands its windows to those still
 * open. Windows are built late, by an idle timer or on first request, so the loops over m_windows
 * skip null entries. A window is known by its fixed pool index and by a position id, made of page
 * and place, which the saved state uses. Closing the main window stores splits, previews and
 * cycles; ResumePreview starts them again.
 */
#include "ui/MainView/MainViewContainer.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/LiveDialogs/StreamStateWnd.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/MainviewGroupView.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Public/IconCache.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Log/Log.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/HandleException.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QStandardItem>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace Vantic;

namespace {

// The place in the table is the page index, the value is the page type that callers pass: type 18
// is page 1, type 20 is page 3.
const int kPageTypes[CMainViewContainer::PageCount] = {2, 18, 19, 20};

} // namespace

CMainViewContainer* CUiContext::MainViews()
{
    return Get<CMainViewContainer>();
}

// Goes through the current context at each call instead of keeping a static pointer, so it follows
// a change of that context.
CMainViewContainer* CMainViewContainer::GetInstance()
{
    return CUiContext::Current().MainViews();
}

CMainViewContainer* CMainViewContainer::Create(CUiContext& context)
{
    return new CMainViewContainer(context);
}

// Builds the pages, then the PTZ and stream state windows that all pages share. The pages come
// first because both shared windows are constructed on page 0; the second loop then makes them
// known to every page. No pool window is built here.
CMainViewContainer::CMainViewContainer(CUiContext& context)
    : m_context(context)
{
    auto* pModel = qobject_cast<CMainviewGroupModel*>(
        m_context.Models()->GetModel(MODEL_MAINVIEW_GROUP));
    for (int i = 0; i < PageCount; ++i) {
        auto* pPage = new CMainViewMulit(m_context);
        pPage->SetPageIndex(i);
        pPage->SetGroupModel(pModel);
        // The captured pointer lets the tree ask this object for its icons, which is why the
        // destructor clears these queries on pages that are still alive.
        pPage->GetGroupView()->SetPlayStateQueries(
            [this](const CHandle<CStream>& hStream) { return IsStreamPreviewing(hStream); },
            [this](const CHandle<CStream>& hStream) { return IsStreamRecording(hStream); });
        m_pages.emplace_back(pPage);
    }
    m_pPTZWnd = new CPTZControlWnd(m_context, m_pages[0]->GetPlayArea(),
                                   CPTZControlTarget::StreamMode);
    m_pPTZWnd->resize(205, 390);
    m_pPTZWnd->hide();
    m_pStreamStateWnd = new CStreamStateWnd(m_context, m_pages[0]);
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        pPage->SetPtzWnd(m_pPTZWnd);
        pPage->SetStreamStateWnd(m_pStreamStateWnd);
    }
    // Both vectors get their full size at once, so an index from 0 to WindowCount - 1 is valid
    // whether or not its window is built; an unbuilt one reads null.
    m_windows.resize(WindowCount);
    m_windowBuilt.assign(WindowCount, false);
    m_pWarmUp = new QTimer;
    // A Qt timer with interval 0 fires whenever the event loop has worked off its pending events.
    m_pWarmUp->setInterval(0);
    // The timer is also the receiver, so deleting it ends the connection and with it the use of
    // the captured pointer.
    QObject::connect(m_pWarmUp.data(), &QTimer::timeout, m_pWarmUp.data(), [this] {
        // One window a turn of the loop, so the window in front keeps painting.
        const auto next = std::find(m_windowBuilt.begin(), m_windowBuilt.end(), false);
        // Windows built meanwhile through GetPoolWnd are already marked and passed over. After the
        // last build the timer needs one more turn to find nothing left and stop.
        if (next == m_windowBuilt.end())
            m_pWarmUp->stop();
        else
            BuildPoolWnd(static_cast<int>(next - m_windowBuilt.begin()));
    });
}

void CMainViewContainer::BuildWindowsWhenIdle()
{
    if (m_pWarmUp)
        m_pWarmUp->start();
}

// Builds, wires and registers one window. The index must be in range and not yet marked as built,
// which both callers see to; a second call for the same index would replace the first window in
// the pool.
CPreviewPlayWnd* CMainViewContainer::BuildPoolWnd(int poolIndex)
{
    const auto at = static_cast<size_t>(poolIndex);
    // Marked before the construction, so a GetPoolWnd call that arrives while the window is being
    // built gets null instead of building a second one.
    m_windowBuilt[at] = true;
    auto* pWnd = new CPreviewPlayWnd(m_context, poolIndex);
    pWnd->hide();
    pWnd->SetContainer(this);
    pWnd->SetPoolCycleQuery([this](int index) { return IsPoolWndCycling(index); });
    // A negative scale means that ApplyDisplayScale has not stored one yet.
    if (m_nDisplayScale >= 0)
        pWnd->SetDisplayScale(m_nDisplayScale);
    m_windows[at] = pWnd;
    // The tree icon follows every window, also one whose page has just let it go.
    const auto updateIcon = [this](unsigned int lsh) { UpdateStreamIconByLsh(lsh); };
    QObject::connect(pWnd, &CPreviewPlayWnd::PreviewStartSig, pWnd, updateIcon);
    QObject::connect(pWnd, &CPreviewPlayWnd::PreviewStopSig, pWnd, updateIcon);
    QObject::connect(pWnd, &CPreviewPlayWnd::SignalSwapWindows, pWnd,
                     [this](int from, int to) { SwapWndStreams(from, to); });
    qInfo("[wfe][CMainViewContainer]CPreviewPlayWnd [%d] WindowHandle [%d] ", poolIndex,
          static_cast<int>(pWnd->GetVideoWndId()));
    return pWnd;
}

// Pages and windows belong to the main window once shown and are deleted with it.
CMainViewContainer::~CMainViewContainer()
{
    // Pages and windows left alive (no application to delete them) ask this no more.
    for (QPointer<CMainViewMulit>& pPage : m_pages) {
        // A QPointer turns null when its object is deleted, so pages and windows that went with
        // the main window are passed over here.
        if (pPage != nullptr)
            pPage->GetGroupView()->SetPlayStateQueries(nullptr, nullptr);
    }
    for (QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd != nullptr) {
            pWnd->SetContainer(nullptr);
            pWnd->SetPoolCycleQuery(nullptr);
        }
    }
    // The pages and the window pool are the container's: each window holds a render port
    // and each page a checking thread, so they go with it. Without an application (the
    // process's container at exit) widgets can no longer be deleted; the process ends.
    if (QCoreApplication::instance() == nullptr
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // Pages first: their workers drive the windows' previews.
    for (QPointer<CMainViewMulit>& pPage : m_pages)
        delete pPage.data();
    // Entries that died earlier read null by now, and deleting null does nothing. The same holds
    // for the shared windows and the timer below.
    for (QPointer<CPreviewPlayWnd>& pWnd : m_windows)
        delete pWnd.data();
    delete m_pPTZWnd.data();
    delete m_pStreamStateWnd.data();
    delete m_pWarmUp.data();
}

// The reverse of kPageTypes. An unknown type gives -1, which GetPage turns into null, so the two
// can be chained without a check in between.
int CMainViewContainer::GetMainViewIndex(int pageType)
{
    for (int i = 0; i < PageCount; ++i) {
        if (kPageTypes[i] == pageType)
            return i;
    }
    return -1;
}

// The number of windows a page gets on opening, with that page included in openCount. Taken from
// the fullest page, 64 become 32 and 32; the third page takes 16 from one of these, the fourth 16
// from the page that still has 32. A result of 0 means that no further page can open.
int CMainViewContainer::GetWndShareOnOpen(int openCount)
{
    switch (openCount) {
    case 1: return 64;
    case 2: return 32;
    case 3:
    case 4: return 16;
    default: return 0;
    }
}

// The number of windows an open page is filled up to after a close, with openCount being the pages
// that remain. Three pages stand at 32, 16 and 16, so the target is 32 where GetWndShareOnOpen has
// 16; the freed windows run out before all three reach it.
int CMainViewContainer::GetWndShareOnClose(int openCount)
{
    switch (openCount) {
    case 1: return 64;
    case 2:
    case 3: return 32;
    case 4: return 16;
    default: return 0;
    }
}

// The state is logged before the stop, because the log reads the running previews and cycles that
// StopAllMainViews ends.
void CMainViewContainer::SetMemNotEnoughStopPlay()
{
    Vantic::WriteLog(Vantic::LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[wfe][CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, "
                     "StopAllWorking.");
    SavePreviewStateToLog();
    StopAllMainViews();
}

// Finds cycling windows with BuiltPoolWnd rather than GetPoolWnd, so that a report written when
// memory is short does not build windows.
void CMainViewContainer::SavePreviewStateToLog()
{
    // Returns false when the window's stream handle no longer locks. The name then keeps its
    // former text, so the caller has to skip the window.
    const auto streamName = [](CPreviewPlayWnd* pWnd, std::string& name) {
        const std::shared_ptr<CStream> pStream = pWnd->GetCurrentStream().Lock();
        if (pStream == nullptr)
            return false;
        name = pStream->GetStreamInfo().Name;
        return true;
    };
    for (int i = 0; i < PageCount; ++i) {
        CMainViewMulit* pPage = GetPage(i);
        if (pPage == nullptr || !pPage->IsOpened())
            continue;
        std::string name;
        // A page cycle is logged from the list of windows the page reports, and the page is then
        // done. The loop further down tells single-window cycles from plain previews.
        if (pPage->IsPageCycling()) {
            uint32_t dwell = 0;
            int groupLsh = -1;
            QList<int> poolIndexes;
            pPage->GetCycleState(dwell, groupLsh, poolIndexes);
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[wfe][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] MultiWindows "
                     "Cycle",
                     i);
            for (int poolIndex : poolIndexes) {
                CPreviewPlayWnd* pWnd = BuiltPoolWnd(poolIndex);
                if (pWnd == nullptr || !streamName(pWnd, name))
                    continue;
                WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                         "[wfe][CMainViewContainer][SavePreviewStateToLog]Play Window ID [%d] "
                         "Position ID [%d] Stream Name [%s] ",
                         poolIndex, GetPositionId(poolIndex), name.c_str());
            }
            continue;
        }
        if (!pPage->HasActivePreview())
            continue;
        for (CPreviewPlayWnd* pWnd : pPage->GetPlayWndList()) {
            if (pWnd == nullptr || (!pWnd->IsCycling() && !pWnd->IsPreviewing())
                || !streamName(pWnd, name))
                continue;
            const int poolIndex = pWnd->GetWndIndex();
            if (pWnd->IsCycling())
                WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                         "[wfe][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play "
                         "Window ID [%d] Position ID [%d] Single Window Cycle Stream Name [%s] ",
                         i, poolIndex, GetPositionId(poolIndex), name.c_str());
            else
                WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                         "[wfe][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play "
                         "Window ID [%d] Position ID [%d] Normal Preview Stream Name [%s] ",
                         i, poolIndex, GetPositionId(poolIndex), name.c_str());
        }
    }
}

void CMainViewContainer::StopAllMainViews()
{
    for (const auto& pPage : m_pages) {
        if (pPage)
            pPage->StopWork();
    }
}

// Ends the background building, then stores the layout and what is playing. It has to run while
// the pages still hold their windows, since both saves read them.
void CMainViewContainer::OnMainWindowClose()
{
    m_bMainWindowClosing = true;
    // No window is built for a client on its way out.
    if (m_pWarmUp)
        m_pWarmUp->stop();
    SaveSplitTypes();
    SavePreviewState();
}

// Writes a page-split pair for every page, also for a closed one, as in "0-8_1-0_2-0_3-0_". The
// full set matters, because IsPreviewStateValid rejects a text whose number of parts differs from
// PageCount.
void CMainViewContainer::SaveSplitTypes()
{
    QString text;
    for (int i = 0; i < PageCount; ++i) {
        const CMainViewMulit* pPage = GetPage(i);
        text += QStringLiteral("%1-%2_").arg(i).arg(pPage != nullptr ? pPage->GetSplitType() : 0);
    }
    m_context.Module<CPreviewMgr>()->GetGroupCycling().SetModuleState(text.toStdString());
}

// Replaces the stored previews and cycles with the running ones. Windows are stored by position
// id, not by pool index, since opening and closing pages moves pool windows about and the same
// index may later sit on another page.
void CMainViewContainer::SavePreviewState()
{
    CPreviewWorkState& state = m_context.Module<CPreviewMgr>()->GetGroupCycling();
    state.Clear();
    for (int i = 0; i < PageCount; ++i) {
        CMainViewMulit* pPage = GetPage(i);
        if (pPage == nullptr || !pPage->IsOpened() || pPage->GetPlayWndCount() == 0)
            continue;
        if (pPage->IsPageCycling()) {
            uint32_t dwell = 0;
            int groupLsh = -1;
            QList<int> poolIndexes;
            pPage->GetCycleState(dwell, groupLsh, poolIndexes);
            // The dwell time comes first, then one position id for each window: 20 s over the
            // first two windows of page 1 gives {20, 1000, 1001}.
            std::vector<int> list{static_cast<int>(dwell)};
            for (int poolIndex : poolIndexes)
                list.push_back(GetPositionId(poolIndex));
            // A cycle without a group or without windows could not be started again, so it is not
            // stored.
            if (groupLsh != -1 && list.size() > 1) {
                state.AddGroupCycling(groupLsh, list);
                qDebug() << "==wfe== CMainViewContainer::SavePreviewState MainView : " << i
                         << " AddGroupCycling Group : " << groupLsh << " Cycle Time : " << dwell
                         << " Play Windows : " << list[1]
                         << " Window count : " << static_cast<int>(list.size() - 1);
            }
            // The one entry covers the whole page. Storing the streams now on view as well would
            // bring them back as plain previews.
            continue;
        }
        if (!pPage->HasActivePreview())
            continue;
        for (CPreviewPlayWnd* pWnd : pPage->GetPlayWndList()) {
            if (pWnd == nullptr)
                continue;
            const int position = GetPositionId(pWnd->GetWndIndex());
            // Tested before the plain preview, because for a cycling window the group has to come
            // back, not the camera that happens to be on view.
            if (pWnd->IsCycling()) {
                const int groupLsh = pWnd->GetCycleGroupLsh();
                const int dwell = static_cast<int>(pWnd->GetCycleTime());
                if (groupLsh == -1)
                    continue;
                // Exactly two values, dwell and position, mark a cycle in a single window when the
                // state is read back.
                state.AddGroupCycling(groupLsh, {dwell, position});
                qDebug() << "==wfe== CMainViewContainer::SavePreviewState MainView : " << i
                         << " AddGroupCycling Group : " << groupLsh << " Cycle Time : " << dwell
                         << " Play Windows : " << position << " Window count : " << 2;
            } else if (pWnd->IsPreviewing()) {
                const CHandle<CStream> hStream = pWnd->GetCurrentStream();
                const std::shared_ptr<CStream> pStream = hStream.Lock();
                if (pStream == nullptr)
                    continue;
                qDebug() << "==wfe== CMainViewContainer::SavePreviewState MainView : " << i
                         << " AddStreamPreview Stream : " << pStream->GetStreamInfo().LSH
                         << " Play Windows : " << pWnd->GetWndIndex();
                state.AddPreviewStream(hStream, position);
            }
        }
    }
}

namespace {

// "0-8_1-0_..." as (page index, split type) pairs; a part that is not two numbers
// separated by "-" gives a pair with ok false.
struct SplitPart
{
    bool ok = false;
    int pageIndex = -1;
    int splitType = 0;
};

// Empty parts are dropped, so the "_" that SaveSplitTypes leaves at the end adds no entry:
// "0-8_1-0_" gives (0, 8) and (1, 0).
QList<SplitPart> ParseSplitText(const std::string& text)
{
    QList<SplitPart> parts;
    for (const QString& part :
         QString::fromStdString(text).split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        SplitPart parsed;
        // A part with more or fewer than two pieces stays in the list with ok false, so the
        // validity check sees it and fails instead of missing it.
        if (pieces.size() == 2) {
            bool pageOk = false;
            parsed.pageIndex = pieces[0].toInt(&pageOk);
            parsed.splitType = pieces[1].toInt();
            parsed.ok = pageOk;
        }
        parts.append(parsed);
    }
    return parts;
}

} // namespace

// Compares the stored state with the pages as they are now and changes neither. The pages that
// were open at saving must therefore be open again before this is asked.
bool CMainViewContainer::IsPreviewStateValid() const
{
    CPreviewWorkState& state = m_context.Module<CPreviewMgr>()->GetGroupCycling();
    const QList<SplitPart> parts = ParseSplitText(state.GetModuleState());
    if (parts.size() != PageCount)
        return false;
    for (const SplitPart& part : parts) {
        if (!part.ok || part.pageIndex < 0 || part.pageIndex >= PageCount)
            return false;
        const CMainViewMulit* pPage = GetPage(part.pageIndex);
        const bool open = pPage != nullptr && pPage->IsOpened();
        // A split type of 0 stands for a closed page, and both sides must agree: "1-4" fails while
        // page 1 is closed, and "1-0" fails while it is open.
        if ((part.splitType != 0) != open)
            return false;
    }
    QList<int> cyclingPages;
    QList<int> cyclingWindows;
    for (const tagGroupCyclingItem& item : state.GetGroupCyclings()) {
        const std::vector<int>& list = item.CycleTimeAndWindows;
        if (list.size() < 2)
            continue;
        // Goes from position to pool index to page. A position that holds no window now ends as
        // -1, and its entry is passed over rather than failing the whole state.
        const int poolIndex = GetPoolIndexByPositionId(list[1]);
        const int pageIndex = GetMainViewIndexOfWnd(poolIndex);
        if (pageIndex < 0)
            continue;
        // Once an entry has claimed a page for a page-wide cycle, a later entry on that page is a
        // conflict; so are two single-window cycles in the same window.
        if (cyclingPages.contains(pageIndex))
            return false;
        if (list.size() == 2) {
            if (cyclingWindows.contains(poolIndex))
                return false;
            cyclingWindows.append(poolIndex);
        } else {
            cyclingPages.append(pageIndex);
        }
    }
    return true;
}

// When the check fails, nothing is applied and the stored state is not cleared. When it holds, the
// state is cleared at the end even if the system parameters say not to resume, so the streams are
// not started from it a second time.
void CMainViewContainer::ResumePreview()
{
    // Resuming happens while the main window is built: what starts from here on is tracked.
    m_bMainWindowClosing = false;
    if (!IsPreviewStateValid())
        return;
    ApplyDisplayScale();
    RestoreSplitTypes();
    const CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam();
    if (pParam != nullptr && pParam->GetParamInfo()->IsResumePreview)
        RestorePreviewStreams();
    m_context.Module<CPreviewMgr>()->GetGroupCycling().Clear();
}

// Keeps the scale for windows still to be built and sets it on those that exist, so both kinds end
// up alike. Without system parameters the value kept so far stays.
void CMainViewContainer::ApplyDisplayScale()
{
    const CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam();
    if (pParam == nullptr)
        return;
    // Windows built later take it when they are built.
    m_nDisplayScale = pParam->GetParamInfo()->DisplayScale;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd)
            pWnd->SetDisplayScale(m_nDisplayScale);
    }
}

void CMainViewContainer::RestoreSplitTypes()
{
    const std::string text = m_context.Module<CPreviewMgr>()->GetGroupCycling().GetModuleState();
    for (const SplitPart& part : ParseSplitText(text)) {
        CMainViewMulit* pPage = part.ok ? GetPage(part.pageIndex) : nullptr;
        // Closed pages are left alone, so the 0 stored for them is not applied.
        if (pPage != nullptr && pPage->IsOpened())
            pPage->SetSplitType(part.splitType);
    }
}

// Starts the plain previews first, then the cycles. An entry whose stream, group or window can no
// longer be found is skipped, and the others still start.
void CMainViewContainer::RestorePreviewStreams()
{
    CPreviewWorkState& state = m_context.Module<CPreviewMgr>()->GetGroupCycling();
    for (const tagPreviewStreamItem& item : state.GetPreviewStreams()) {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (!m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream, item.StreamLSH)
            || hStream.Empty())
            continue;
        const int poolIndex = GetPoolIndexByPositionId(item.Window);
        CMainViewMulit* pPage = GetPage(GetMainViewIndexOfWnd(poolIndex));
        if (poolIndex < 0 || poolIndex >= WindowCount || pPage == nullptr)
            continue;
        pPage->UiStartStreamPreview(hStream, GetPoolWnd(poolIndex));
    }
    for (const tagGroupCyclingItem& item : state.GetGroupCyclings()) {
        const std::vector<int>& list = item.CycleTimeAndWindows;
        const CHandle<CGroup> hGroup = m_context.Module<CGroupMgr>()->GetGroupByLsh(item.GroupLSH);
        if (list.size() < 2 || hGroup.Empty())
            continue;
        const int poolIndex = GetPoolIndexByPositionId(list[1]);
        CMainViewMulit* pPage = GetPage(GetMainViewIndexOfWnd(poolIndex));
        CPreviewPlayWnd* pWnd = GetPoolWnd(poolIndex);
        // The sign has to be tested before the cast below: a dwell time of -1 would become
        // 4294967295.
        if (pPage == nullptr || pWnd == nullptr || list[0] < 0)
            continue;
        const auto dwell = static_cast<uint32_t>(list[0]);
        // Mirrors SavePreviewState: {20, 1004} is a cycle in the fifth window of page 1, {20,
        // 1000, 1001} one over the page. For a page cycle the first position serves to find the
        // page, and the others are not read.
        if (list.size() == 2)
            pWnd->StartCycle(hGroup, dwell);
        else
            pPage->StartCycle(hGroup, dwell, true);
    }
}

// Gives null both for an index out of range and for a page already deleted, so one test of the
// result covers the two cases.
CMainViewMulit* CMainViewContainer::GetPage(int index) const
{
    return index >= 0 && index < PageCount ? m_pages[static_cast<size_t>(index)].data() : nullptr;
}

// The group preview is requested at each call, not just at the first opening, since OpenMainView
// also returns a page that was open before. Pages of other types are only opened.
void CMainViewContainer::OnMainViewShown(int pageType)
{
    CMainViewMulit* pPage = OpenMainView(pageType);
    if (pPage == nullptr || pageType != PAGE_MAIN_VIEW)
        return;
    const CHandle<CGroup> hFirst = m_context.Module<CGroupMgr>()->GetGroupAt(0);
    if (!hFirst.Empty())
        pPage->RequestGroupPreview(hFirst, true);
}

CMainViewMulit* CMainViewContainer::GetMainView(int pageType) const
{
    return GetPage(GetMainViewIndex(pageType));
}

int CMainViewContainer::GetOpenedMainViewCount() const
{
    int count = 0;
    for (const QPointer<CMainViewMulit>& pPage : m_pages)
        count += pPage && pPage->IsOpened() ? 1 : 0;
    return count;
}

// The strict comparison lets the first of several equally full pages win. Null when no page is
// open.
CMainViewMulit* CMainViewContainer::GetFullestMainView() const
{
    CMainViewMulit* pFullest = nullptr;
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage && pPage->IsOpened()
            && (pFullest == nullptr || pPage->GetPlayWndCount() > pFullest->GetPlayWndCount()))
            pFullest = pPage;
    }
    return pFullest;
}

// Returns the page whether it was open already or is opened now, and null for an unknown type or
// when the share table has no room for one more page.
CMainViewMulit* CMainViewContainer::OpenMainView(int pageType)
{
    CMainViewMulit* pPage = GetMainView(pageType);
    qDebug() << "==wfe== CMainViewContainer::OpenMainView GetMainViewIndex = "
             << GetMainViewIndex(pageType) << " Opened = " << (pPage && pPage->IsOpened());
    if (pPage == nullptr || pPage->IsOpened())
        return pPage;
    // The page is not marked open yet, hence the + 1.
    const int share = GetWndShareOnOpen(GetOpenedMainViewCount() + 1);
    if (share < 1)
        return nullptr;
    QList<CPreviewPlayWnd*> windows;
    // As the new page still counts as closed, it cannot turn up as its own donor.
    if (CMainViewMulit* pDonor = GetFullestMainView()) {
        const QList<CPreviewPlayWnd*> donorWindows = pDonor->GetPlayWndList();
        // The donor keeps the front of its list and gives up the end: with 64 windows and a share
        // of 32 it keeps places 0 to 31. A donor with fewer windows than the share gives them all,
        // since keep does not go below 0.
        const int keep = std::max(0, static_cast<int>(donorWindows.size()) - share);
        // The donor lets go before the new page takes over, so that a window is not on two pages
        // at once; GetMainViewIndexOfWnd would report just the first of them.
        pDonor->SetAvaliablePlayWnd(donorWindows.mid(0, keep));
        windows = donorWindows.mid(keep);
    } else {
        // With no page open the whole pool is free. GetPoolWnd builds the windows the timer has
        // not reached yet, so an early opening builds all the missing ones in one go.
        for (int i = 0; i < WindowCount; ++i)
            windows.append(GetPoolWnd(i));
    }
    pPage->SetAvaliablePlayWnd(windows);
    pPage->SetOpened();
    return pPage;
}

// Copies the window list before emptying the page, then deals the windows out in page order. When
// the last open page closes, they stay in the pool without a page until OpenMainView deals them
// out again.
void CMainViewContainer::CloseMainView(int pageType)
{
    CMainViewMulit* pPage = GetMainView(pageType);
    if (pPage == nullptr || !pPage->IsOpened())
        return;
    const QList<CPreviewPlayWnd*> freed = pPage->GetPlayWndList();
    pPage->SetAvaliablePlayWnd({});
    pPage->SetClosed();
    // The page is already closed here, so the count covers just those that remain.
    const int target = GetWndShareOnClose(GetOpenedMainViewCount());
    int handed = 0;
    for (const QPointer<CMainViewMulit>& pOpen : m_pages) {
        if (!pOpen || !pOpen->IsOpened())
            continue;
        // Fills a page up to the target, but with no more than is left of the freed windows. If
        // the page with 32 closes beside two with 16, the target is 32 and each of the two gets
        // 16. A page already at the target gets nothing.
        const int give = std::min(target - pOpen->GetPlayWndCount(),
                                  static_cast<int>(freed.size()) - handed);
        if (give <= 0)
            continue;
        pOpen->SetAvaliablePlayWnd(pOpen->GetPlayWndList() + freed.mid(handed, give));
        handed += give;
    }
}

// The out parameter tells the two refusals apart: false with cycling unset is an unknown page
// type, false with cycling set is a cycle that has to stop first.
bool CMainViewContainer::CanOpenMainView(int pageType, bool& cycling) const
{
    cycling = false;
    const int index = GetMainViewIndex(pageType);
    if (index < 0)
        return false;
    qDebug() << "==wfe== CMainViewContainer::CanOpenMainView GetMainViewIndex = " << index
             << " Opened = " << GetPage(index)->IsOpened();
    // A page that is open already needs no windows from others, so a running cycle does not stand
    // in its way.
    if (GetPage(index)->IsOpened() || !IsAnyMainViewCycling())
        return true;
    // Opening would take windows away from a cycling page.
    cycling = true;
    return false;
}

bool CMainViewContainer::IsAnyMainViewCycling() const
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage && pPage->IsAnyCycling())
            return true;
    }
    return false;
}

void CMainViewContainer::StopAllCycling()
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage)
            pPage->StopAllCycling();
    }
}

// Exchanges the cameras of two windows, which may be on different pages; the windows keep their
// places. Returns false when one of them is on no page or one of the starts fails. The second
// start is tried even if the first one failed.
bool CMainViewContainer::SwapWndStreams(int poolIndexA, int poolIndexB)
{
    CMainViewMulit* pPageA = GetPage(GetMainViewIndexOfWnd(poolIndexA));
    CMainViewMulit* pPageB = GetPage(GetMainViewIndexOfWnd(poolIndexB));
    if (pPageA == nullptr || pPageB == nullptr)
        return false;
    // Neither pointer needs a null check, as a page was found for both and that takes a living
    // window in the pool.
    CPreviewPlayWnd* pWndA = GetPoolWnd(poolIndexA);
    CPreviewPlayWnd* pWndB = GetPoolWnd(poolIndexB);
    // Stream and recording state of both windows are read before the first start, because that
    // start already changes what both of them show.
    const CHandle<CStream> hStreamA = pWndA->GetCurrentStream();
    const bool recordingA = pWndA->IsPreviewRecording();
    const CHandle<CStream> hStreamB = pWndB->GetCurrentStream();
    const bool recordingB = pWndB->IsPreviewRecording();
    // Each start first stops its camera in the other window.
    const bool startedB = pPageA->UiStartStreamPreview(hStreamB, pWndA);
    // The recording is started anew in the window the camera moved to, and only once its preview
    // has come up there.
    if (startedB && recordingB)
        pWndA->StartLocalRecord(hStreamB);
    const bool startedA = pPageB->UiStartStreamPreview(hStreamA, pWndB);
    if (startedA && recordingA)
        pWndB->StartLocalRecord(hStreamA);
    // Selects the window again on a page where it was the current one, because it now shows
    // another camera.
    for (auto [pPage, pWnd] : {std::pair{pPageA, pWndA}, std::pair{pPageB, pWndB}}) {
        if (pPage->GetCurrentPlayWnd() == pWnd)
            pPage->SetCurrentPlayWnd(pWnd, true);
    }
    return startedA && startedB;
}

// Covers both kinds of cycle, the window's own and the one of the page that holds it. A window not
// built yet is in neither.
bool CMainViewContainer::IsPoolWndCycling(int poolIndex) const
{
    CPreviewPlayWnd* pWnd = BuiltPoolWnd(poolIndex);
    if (pWnd == nullptr)
        return false;
    if (pWnd->IsCycling())
        return true;
    CMainViewMulit* pPage = GetPage(GetMainViewIndexOfWnd(poolIndex));
    return pPage != nullptr && pPage->IsWindowCycling(pWnd);
}

// May build the window, so it belongs where one is really needed; BuiltPoolWnd merely looks. The
// built mark stays set after a window is deleted, and the result is then null.
CPreviewPlayWnd* CMainViewContainer::GetPoolWnd(int poolIndex)
{
    if (poolIndex < 0 || poolIndex >= WindowCount)
        return nullptr;
    // A window the main window took with it is gone for good.
    if (!m_windowBuilt[static_cast<size_t>(poolIndex)])
        return BuildPoolWnd(poolIndex);
    return m_windows[static_cast<size_t>(poolIndex)].data();
}

CPreviewPlayWnd* CMainViewContainer::BuiltPoolWnd(int poolIndex) const
{
    return poolIndex >= 0 && poolIndex < WindowCount
               ? m_windows[static_cast<size_t>(poolIndex)].data()
               : nullptr;
}

// The null test matters: entries of unbuilt windows are null too, and a null argument would match
// the first of them.
int CMainViewContainer::GetPoolIndex(const CPreviewPlayWnd* pWnd) const
{
    for (int i = 0; pWnd != nullptr && i < WindowCount; ++i) {
        if (m_windows[static_cast<size_t>(i)] == pWnd)
            return i;
    }
    return -1;
}

// Searches the pages at each call instead of keeping an owner for each window, so the answer stays
// right while pages pass windows on. Gives -1 for a window that is unbuilt or on no page.
int CMainViewContainer::GetMainViewIndexOfWnd(int poolIndex) const
{
    CPreviewPlayWnd* pWnd = BuiltPoolWnd(poolIndex);
    for (int i = 0; pWnd != nullptr && i < PageCount; ++i) {
        if (m_pages[static_cast<size_t>(i)] && m_pages[static_cast<size_t>(i)]->ContainsWindow(pWnd))
            return i;
    }
    return -1;
}

// Page index times 1000 plus the place on the page, so the fifth window of page 1 has 1004. This
// holds as long as a page has no more than 1000 windows.
int CMainViewContainer::GetPositionId(int poolIndex) const
{
    const int pageIndex = GetMainViewIndexOfWnd(poolIndex);
    if (pageIndex < 0)
        return -1;
    return pageIndex * 1000 + GetPage(pageIndex)->IndexOfWindow(BuiltPoolWnd(poolIndex));
}

// The reverse of GetPositionId: 1004 splits into page 1 and place 4. Negative ids are turned away
// first, because -5 / 1000 is 0 in C++ and would point to page 0.
int CMainViewContainer::GetPoolIndexByPositionId(int positionId) const
{
    if (positionId < 0)
        return -1;
    CMainViewMulit* pPage = GetPage(positionId / 1000);
    const int position = positionId % 1000;
    if (pPage == nullptr || position >= pPage->GetPlayWndCount())
        return -1;
    QList<CPreviewPlayWnd*> windows;
    pPage->GetPlayWnds(position, 1, windows);
    return windows.isEmpty() || windows.first() == nullptr ? -1 : windows.first()->GetWndIndex();
}

// Asks the windows themselves, not the pages, so a window that is on no page at the moment counts
// as well.
bool CMainViewContainer::IsStreamPreviewing(const CHandle<CStream>& hStream) const
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream)
            return true;
    }
    return false;
}

bool CMainViewContainer::IsStreamRecording(const CHandle<CStream>& hStream) const
{
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream
            && pWnd->IsPreviewRecording())
            return true;
    }
    return false;
}

// Leaves out windows whose camera is on view because of a cycle. The index loop is needed since
// IsPoolWndCycling takes a pool index.
bool CMainViewContainer::IsStreamPreviewingOutsideCycle(const CHandle<CStream>& hStream) const
{
    for (int i = 0; i < WindowCount; ++i) {
        const QPointer<CPreviewPlayWnd>& pWnd = m_windows[static_cast<size_t>(i)];
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream
            && !IsPoolWndCycling(i))
            return true;
    }
    return false;
}

bool CMainViewContainer::IsStreamCycling(const CHandle<CStream>& hStream) const
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage && pPage->IsStreamInPageCycle(hStream))
            return true;
    }
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsStreamInCycle(hStream))
            return true;
    }
    return false;
}

// Ends the whole cycle that the stream takes part in, so the other cameras of that cycle stop
// changing as well.
void CMainViewContainer::StopStreamCycling(const CHandle<CStream>& hStream)
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage && pPage->IsStreamInPageCycle(hStream))
            pPage->StopPageCycle();
    }
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsStreamInCycle(hStream))
            pWnd->StopCycle();
    }
}

// Cycles are stopped before the previews, since a running cycle could bring the stream back
// afterwards. Without stopCycles, the previews stop and the cycles run on.
void CMainViewContainer::StopStreamPreview(const CHandle<CStream>& hStream, bool stopCycles)
{
    if (hStream.Empty())
        return;
    if (stopCycles && IsStreamCycling(hStream))
        StopStreamCycling(hStream);
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream)
            pWnd->StopPreview();
    }
}

void CMainViewContainer::StopStreamPreviewOutsideCycle(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return;
    for (int i = 0; i < WindowCount; ++i) {
        const QPointer<CPreviewPlayWnd>& pWnd = m_windows[static_cast<size_t>(i)];
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream
            && !IsPoolWndCycling(i))
            pWnd->StopPreview();
    }
}

// Recomputes the icon from the present state of the windows, so it can be called after any change
// and in any order. A stream without an item in the tree is ignored.
void CMainViewContainer::UpdateStreamIcon(const CHandle<CStream>& hStream)
{
    auto* pModel = qobject_cast<CMainviewGroupModel*>(
        m_context.Models()->GetModel(MODEL_MAINVIEW_GROUP));
    if (pModel == nullptr || hStream.Empty())
        return;
    QStandardItem* pItem = pModel->itemFromIndex(pModel->GetStreamIndex(hStream));
    if (pItem == nullptr)
        return;
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const bool online = pStream->IsOnline();
    // The order sets the rank: offline wins over everything, then comes a camera that no window
    // shows, then a recording one. The playing icon is left for an online camera that is shown but
    // not recorded.
    const char* icon = ":/images/public/TreeView/camera_playing.png";
    if (!online)
        icon = ":/images/public/TreeView/camera_dis.png";
    else if (!IsStreamPreviewing(hStream))
        icon = ":/images/public/TreeView/camera.png";
    else if (IsStreamRecording(hStream))
        icon = ":/images/public/TreeView/camera_recording.png";
    pItem->setData(CachedIcon(QLatin1String(icon)), Qt::DecorationRole);
}

// Records in one window that shows the stream and is not recording yet, by preference one outside
// a cycle, whose camera stays. If window 3 is cycling and window 7 is not, the search passes 3 and
// stops at 7. If all candidates are cycling, the last one found is used.
bool CMainViewContainer::StartStreamRecord(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return false;
    CPreviewPlayWnd* pTarget = nullptr;
    for (int i = 0; i < WindowCount; ++i) {
        CPreviewPlayWnd* pWnd = m_windows[static_cast<size_t>(i)];
        if (pWnd == nullptr || !pWnd->IsPreviewing() || pWnd->GetCurrentStream() != hStream
            || pWnd->IsPreviewRecording())
            continue;
        pTarget = pWnd;
        if (!IsPoolWndCycling(i))
            break;
    }
    return pTarget != nullptr && pTarget->StartLocalRecord(hStream);
}

// Stops the recording in every window that shows the stream. There can be several, because
// StartStreamRecord passes over windows already recording and so starts one more at each call.
void CMainViewContainer::StopStreamRecord(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream
            && pWnd->IsPreviewRecording())
            pWnd->StopLocalRecord();
    }
}

// The first window in pool order that shows the stream decides the result; if its snapshot fails,
// no other window is tried.
bool CMainViewContainer::SnapshotStream(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return false;
    for (const QPointer<CPreviewPlayWnd>& pWnd : m_windows) {
        if (pWnd && pWnd->IsPreviewing() && pWnd->GetCurrentStream() == hStream)
            return pWnd->Snapshot();
    }
    return false;
}

void CMainViewContainer::OnStreamTalkStateChanged(bool talking, unsigned int streamLsh)
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage)
            pPage->GetGroupView()->NotifyTalkState(talking, streamLsh);
    }
}

// The icon is derived anew from the windows, while the flag itself just goes on to the group
// views.
void CMainViewContainer::OnStreamRecordStateChanged(bool recording, unsigned int streamLsh)
{
    UpdateStreamIconByLsh(streamLsh);
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage)
            pPage->GetGroupView()->NotifyRecordState(recording, streamLsh);
    }
}

void CMainViewContainer::UpdateStreamIconByLsh(unsigned int streamLsh)
{
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    if (m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream, static_cast<int>(streamLsh)))
        UpdateStreamIcon(hStream);
}

void CMainViewContainer::SetCurrentDate(const QDate& date)
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage)
            pPage->SetCalendarDate(date);
    }
}

void CMainViewContainer::OnStreamPreviewStarted(unsigned int streamLsh)
{
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage)
            pPage->EnableStreamMenu(streamLsh);
    }
}

// The PTZ window is shared by all pages, so it is closed only when none of them has an active
// preview left.
void CMainViewContainer::OnStreamPreviewStopped(unsigned int streamLsh)
{
    bool active = false;
    for (const QPointer<CMainViewMulit>& pPage : m_pages) {
        if (pPage) {
            // Stands apart from the test below, where the short circuit would skip the remaining
            // pages once one is active.
            pPage->DisableStreamMenu(streamLsh);
            active = active || pPage->HasActivePreview();
        }
    }
    if (!active && m_pPTZWnd)
        m_pPTZWnd->ClosePTZWnd();
}

CMainViewMulit* CMainViewContainer::GetPTZWndPage() const
{
    return m_pPTZPage;
}

// Not a plain getter: asking for another page, or while the PTZ window is hidden, makes that page
// the one GetPTZWndPage reports. A window already visible for the same page keeps its position, so
// it does not jump back from where it was moved.
QPoint CMainViewContainer::GetPTZWndPos(CMainViewMulit* pPage)
{
    if (pPage == nullptr)
        return QPoint(0, 0);
    if (pPage == m_pPTZPage && m_pPTZWnd && m_pPTZWnd->isVisible())
        return m_pPTZWnd->pos();
    m_pPTZPage = pPage;
    return pPage->PtzWndPosition();
}

void CMainViewContainer::SetCameraSettingsSelector(const CameraSelector& selector)
{
    m_cameraSelector = selector;
}

// Needs the configuration page to be available and shows it first; the selector, if one is set,
// then gets that page and the stream to select.
void CMainViewContainer::OpenCameraSettings(const CHandle<CStream>& hStream)
{
    if (hStream.Empty() || !m_context.Pages()->IsPageAvailable(PAGE_CAMERA_CONFIG))
        return;
    CPageMgr* pPages = m_context.Pages();
    pPages->ShowPage(PAGE_CAMERA_CONFIG);
    if (m_cameraSelector)
        m_cameraSelector(pPages->FindPage(PAGE_CAMERA_CONFIG), hStream);
}

// Works like GetPTZWndPos: a visible window asked for by the same widget stays where it is,
// otherwise the widget is remembered and the window is centred on it.
QPoint CMainViewContainer::GetStreamStateWndPos(QWidget* pWidget)
{
    if (pWidget == nullptr || !m_pStreamStateWnd)
        return QPoint(0, 0);
    if (pWidget == m_pStateWidget && m_pStreamStateWnd->isVisible())
        return m_pStreamStateWnd->pos();
    m_pStateWidget = pWidget;
    const QRect area = pWidget->geometry();
    // Half the spare room goes to each side: a widget at left 100 and 400 wide puts a window 200
    // wide at 200. If the window is the larger one, the offset is negative and it sticks out
    // evenly.
    const QPoint centred(area.left() + (area.width() - m_pStreamStateWnd->width()) / 2,
                         area.top() + (area.height() - m_pStreamStateWnd->height()) / 2);
    // The geometry is in the parent's coordinates; a top-level widget's is already global.
    QWidget* pParent = pWidget->parentWidget();
    return pParent != nullptr && !pWidget->isWindow() ? pParent->mapToGlobal(centred) : centred;
}

// The first argument is not used. The index goes to two holders, which must be set together to
// agree.
void CMainViewContainer::SetKeyboardWindow(int, int poolIndex)
{
    m_context.KeyboardWindow()->SetWindow(poolIndex);
    // The keyboard's message thread sits below the live view and reads this copy.
    m_context.Get<CSelectedWindow>()->SetIndex(poolIndex);
}

// Moves the selection to a neighbouring window on the same page and returns its pool index, or -1
// with the selection unchanged when there is none. Directions other than 1, 2 and 3 count as up.
int CMainViewContainer::KeyboardMoveWindow(int poolIndex, int keyDirection)
{
    const int pageIndex = GetMainViewIndexOfWnd(poolIndex);
    if (pageIndex < 0)
        return -1;
    int direction = CPlayWndLayout::Up;
    switch (keyDirection) {
    case 1: direction = CPlayWndLayout::Down; break;
    case 2: direction = CPlayWndLayout::Previous; break;
    case 3: direction = CPlayWndLayout::Next; break;
    default: break;
    }
    CMainViewMulit* pPage = GetPage(pageIndex);
    CPreviewPlayWnd* pNeighbour = pPage->NeighbourWindow(GetPoolWnd(poolIndex), direction);
    const int neighbourIndex = GetPoolIndex(pNeighbour);
    // Catches a null neighbour, for which GetPoolIndex gives -1, and one that is not on this page.
    if (neighbourIndex < 0 || GetMainViewIndexOfWnd(neighbourIndex) != pageIndex)
        return -1;
    pPage->SetCurrentPlayWnd(pNeighbour, false);
    return neighbourIndex;
}

// A command for a window that is out of range, not built yet or deleted is dropped; none is built
// for it.
void CMainViewContainer::KeyboardPTZControl(int poolIndex, int command, int value, int speed)
{
    if (CPreviewPlayWnd* pWnd = BuiltPoolWnd(poolIndex))
        pWnd->PreviewWndPTZControl(command, value, speed);
}

CKeyboardWndSelection* CUiContext::KeyboardWindow()
{
    return Get<CKeyboardWndSelection>();
}

CKeyboardWndSelection* CKeyboardWndSelection::GetInstance()
{
    return CUiContext::Current().KeyboardWindow();
}

// Choosing another window also ends the no-selection state. The same index again changes nothing,
// not even that state.
void CKeyboardWndSelection::SetWindow(int poolIndex)
{
    if (poolIndex == m_nPoolIndex)
        return;
    m_nPoolIndex = poolIndex;
    m_nNoSelection = 0;
}

// While nothing is selected the result is -1, although the last index is still kept.
int CKeyboardWndSelection::GetWindow() const
{
    return m_nNoSelection != 0 ? -1 : m_nPoolIndex;
}
