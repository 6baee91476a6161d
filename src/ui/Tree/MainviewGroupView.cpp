#include "ui/Tree/MainviewGroupView.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/GroupItem.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/StreamItem.h"
#include "ui/Public/IconCache.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>

using Vantic::CGroup;
using Vantic::CHandle;
using Vantic::CStream;

namespace {

constexpr int ZeroChannelType = 2;
const char* const kChecked = ":/images/public/CheckBox/checkbox.png";
const char* const kUnchecked = ":/images/public/CheckBox/uncheckbox.png";
const char* const kDragFormat = "Group/Stream";

void SetChecked(QAction* pAction, bool checked)
{
    pAction->setIcon(CachedIcon(checked ? kChecked : kUnchecked));
}

// The camera's stream, pinned, and whether it sits on the zero channel;
// nullptr when the stream or its channel went.
std::shared_ptr<CStream> PinCamera(const CHandle<CStream>& hStream, bool& zero)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<Vantic::CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    if (pChannel == nullptr)
        return nullptr;
    zero = pChannel->GetChannelInfo()->ChannelType == ZeroChannelType;
    return pStream;
}

// A camera whose stream type can be switched: still there and not a zero channel.
std::shared_ptr<CStream> PinSwitchableCamera(const CHandle<CStream>& hStream)
{
    bool zero = false;
    std::shared_ptr<CStream> pStream = PinCamera(hStream, zero);
    return zero ? nullptr : pStream;
}

// Empty when the group went.
std::vector<CHandle<CStream>> StreamsOf(const CHandle<CGroup>& hGroup)
{
    std::vector<CHandle<CStream>> streams;
    if (const std::shared_ptr<CGroup> pGroup = hGroup.Lock())
        pGroup->GetStreams(streams);
    return streams;
}

} // namespace

CMainviewGroupView::CMainviewGroupView(CUiContext& context, QWidget* parent)
    : CMainTreeView(parent)
    , m_context(context)
{
    setAcceptDrops(true);
    InitMenus();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CMainviewGroupView::OnShowMenu);
}

void CMainviewGroupView::SetPlayStateQueries(const StreamQuery& isPlaying,
                                             const StreamQuery& isRecording)
{
    m_isPlaying = isPlaying;
    m_isRecording = isRecording;
}

QAction* CMainviewGroupView::AddAction(QMenu* pMenu, const char* icon, const char* text,
                                       bool enabled)
{
    auto* pAction = new QAction(CachedIcon(icon), tr(text), this);
    pAction->setEnabled(enabled);
    connect(pAction, &QAction::triggered, this, [this, pAction]() { OnMenuTriggered(pAction); });
    pMenu->addAction(pAction);
    return pAction;
}

void CMainviewGroupView::InitMenus()
{
    if (m_pCameraMenu == nullptr) {
        m_pCameraMenu = new QMenu(this);
        m_pActSnapshot = AddAction(m_pCameraMenu, ":/images/MainView/Preview/snapshot.png",
                                   QT_TR_NOOP("Snapshot"), false);
        m_pActRecord = AddAction(m_pCameraMenu, ":/images/MainView/Preview/record.png",
                                 QT_TR_NOOP("Start Recording"), false);
        m_pCameraMenu->addSeparator();
        m_pActTalk = AddAction(m_pCameraMenu, ":/images/MainView/Preview/speech.png",
                               QT_TR_NOOP("Start Talking"), false);
        m_pActCameraState = AddAction(m_pCameraMenu, ":/images/MainView/Preview/StreamState.png",
                                      QT_TR_NOOP("Camera State"), false);
        m_pActCameraConfig = AddAction(m_pCameraMenu,
                                       ":/images/MainView/Preview/stream_configure.png",
                                       QT_TR_NOOP("Camera Configure"), false);
        m_pActSyncTime = AddAction(m_pCameraMenu, ":/images/MainView/Preview/Synchronization.png",
                                   QT_TR_NOOP("Synchronize Time"), false);
        m_pCameraMenu->addSeparator();
        m_pActMainStream = AddAction(m_pCameraMenu, kUnchecked, QT_TR_NOOP("Main Stream"), true);
        m_pActSubStream = AddAction(m_pCameraMenu, kUnchecked, QT_TR_NOOP("Sub Stream"), true);
    }
    if (m_pGroupMenu == nullptr) {
        m_pGroupMenu = new QMenu(this);
        m_pActAllExpand = AddAction(m_pGroupMenu, kUnchecked, QT_TR_NOOP("All Expand"), true);
        m_pActAllShrink = AddAction(m_pGroupMenu, kUnchecked, QT_TR_NOOP("All Shrink"), true);
        m_pGroupMenu->addSeparator();
        m_pActAllMainStream = AddAction(m_pGroupMenu, kUnchecked, QT_TR_NOOP("All Main Stream"),
                                        true);
        m_pActAllSubStream = AddAction(m_pGroupMenu, kUnchecked, QT_TR_NOOP("All Sub Stream"),
                                       true);
    }
}

void CMainviewGroupView::SetTalkEntry(bool talking)
{
    m_pActTalk->setIcon(CachedIcon(talking ? ":/images/MainView/Preview/Talking.png"
                                           : ":/images/MainView/Preview/speech.png"));
    m_pActTalk->setText(talking ? tr("Stop Talking") : tr("Start Talking"));
}

void CMainviewGroupView::SetRecordEntry(bool recording)
{
    m_pActRecord->setIcon(CachedIcon(recording ? ":/images/MainView/Preview/Recording.png"
                                               : ":/images/MainView/Preview/record.png"));
    m_pActRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
}

void CMainviewGroupView::NotifyPreviewStarted(unsigned int streamLsh)
{
    if (m_nCurStreamLsh == 0xFFFFFFFFu || m_nCurStreamLsh != streamLsh)
        return;
    m_pActSnapshot->setEnabled(true);
    m_pActRecord->setEnabled(true);
}

void CMainviewGroupView::NotifyPreviewStopped(unsigned int streamLsh)
{
    if (m_nCurStreamLsh == 0xFFFFFFFFu || m_nCurStreamLsh != streamLsh)
        return;
    m_pActSnapshot->setEnabled(false);
    m_pActRecord->setEnabled(false);
}

void CMainviewGroupView::NotifyTalkState(bool talking, unsigned int streamLsh)
{
    if (m_nCurStreamLsh != 0xFFFFFFFFu && m_nCurStreamLsh == streamLsh)
        SetTalkEntry(talking);
}

void CMainviewGroupView::NotifyRecordState(bool recording, unsigned int streamLsh)
{
    if (m_nCurStreamLsh != 0xFFFFFFFFu && m_nCurStreamLsh == streamLsh)
        SetRecordEntry(recording);
}

bool CMainviewGroupView::IsMainStream(const QModelIndex& index) const
{
    auto* pModel = qobject_cast<CGroupModel*>(model());
    if (pModel == nullptr)
        return false;
    const std::shared_ptr<CStream> pStream = pModel->GetStreamByIndex(index).Lock();
    return pStream != nullptr && pStream->GetStreamInfo().StreamType == Vantic::STREAM_TYPE_MAIN;
}

bool CMainviewGroupView::PrepareCameraMenu(const QModelIndex& index)
{
    auto* pModel = qobject_cast<CGroupModel*>(model());
    if (pModel == nullptr)
        return false;
    const CHandle<CStream> hStream = pModel->GetStreamByIndex(index);
    bool zero = false;
    {
        const std::shared_ptr<CStream> pStream = PinCamera(hStream, zero);
        // A node that is no camera, or a camera that went.
        if (pStream == nullptr)
            return false;
        m_nCurStreamLsh = unsigned(pStream->GetStreamInfo().LSH);
    }
    const bool playing = m_isPlaying && m_isPlaying(hStream);
    m_pActSnapshot->setEnabled(playing && !zero);
    m_pActRecord->setEnabled(playing);
    m_pActCameraState->setEnabled(!zero);
    m_pActMainStream->setEnabled(!zero);
    m_pActSubStream->setEnabled(!zero);
    m_pActTalk->setEnabled(true);
    m_pActCameraConfig->setEnabled(true);
    m_pActSyncTime->setEnabled(true);
    SetTalkEntry(m_context.Module<Vantic::CStreamVoiceIntercom>()->IsTalking(hStream));
    SetRecordEntry(m_isRecording && m_isRecording(hStream));
    const bool main = IsMainStream(index);
    SetChecked(m_pActMainStream, main);
    SetChecked(m_pActSubStream, !main);
    return true;
}

void CMainviewGroupView::PrepareGroupMenu(const QModelIndex& index)
{
    bool allExpanded = true;
    bool allCollapsed = true;
    auto* pModel = qobject_cast<CGroupModel*>(model());
    std::vector<CHandle<CGroup>> groups;
    m_context.Module<Vantic::CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const QModelIndex groupIndex = pModel != nullptr ? pModel->GetGroupIndex(hGroup) : QModelIndex();
        if (!groupIndex.isValid())
            continue;
        if (isExpanded(groupIndex))
            allCollapsed = false;
        else
            allExpanded = false;
    }
    SetChecked(m_pActAllExpand, allExpanded);
    SetChecked(m_pActAllShrink, !allExpanded && allCollapsed);
    bool allMain = false;
    bool allSub = false;
    GetGroupStreamTypeState(index, allMain, allSub);
    SetChecked(m_pActAllMainStream, allMain);
    SetChecked(m_pActAllSubStream, !allMain && allSub);
}

void CMainviewGroupView::GetGroupStreamTypeState(const QModelIndex& groupIndex, bool& allMain,
                                                 bool& allSub) const
{
    allMain = true;
    allSub = true;
    auto* pModel = qobject_cast<CGroupModel*>(model());
    const std::vector<CHandle<CStream>> streams =
        pModel == nullptr ? std::vector<CHandle<CStream>>()
                          : StreamsOf(pModel->GetGroupByIndex(groupIndex));
    if (streams.empty()) {
        allMain = allSub = false;
        return;
    }
    for (const CHandle<CStream>& hStream : streams) {
        const std::shared_ptr<CStream> pStream = PinSwitchableCamera(hStream);
        if (pStream == nullptr)
            continue;
        const int type = pStream->GetStreamInfo().StreamType;
        if (type == Vantic::STREAM_TYPE_MAIN)
            allSub = false;
        else if (type == Vantic::STREAM_TYPE_SUB)
            allMain = false;
    }
}

void CMainviewGroupView::ExpandAllGroups(bool expand)
{
    auto* pModel = qobject_cast<CGroupModel*>(model());
    if (pModel == nullptr)
        return;
    std::vector<CHandle<CGroup>> groups;
    m_context.Module<Vantic::CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const QModelIndex groupIndex = pModel->GetGroupIndex(hGroup);
        if (groupIndex.isValid())
            setExpanded(groupIndex, expand);
    }
}

QModelIndex CMainviewGroupView::SingleSelection() const
{
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.size() == 1 ? selected.front() : QModelIndex();
}

void CMainviewGroupView::RunMenu(QMenu* pMenu)
{
    pMenu->exec(QCursor::pos());
}

void CMainviewGroupView::OnShowMenu(const QPoint&)
{
    const QModelIndex index = SingleSelection();
    if (!index.isValid())
        return;
    if (index.parent().isValid()) {
        if (PrepareCameraMenu(index))
            RunMenu(m_pCameraMenu);
        return;
    }
    PrepareGroupMenu(index);
    RunMenu(m_pGroupMenu);
}

bool CMainviewGroupView::SetCameraStreamType(const QModelIndex& index, bool wantMain)
{
    auto* pModel = qobject_cast<CGroupModel*>(model());
    if (pModel == nullptr)
        return false;
    const std::shared_ptr<CStream> pStream = PinSwitchableCamera(pModel->GetStreamByIndex(index));
    if (pStream == nullptr)
        return false;
    pStream->SetStreamType(wantMain ? Vantic::STREAM_TYPE_MAIN : Vantic::STREAM_TYPE_SUB);
    return true;
}

bool CMainviewGroupView::SetGroupStreamType(const QModelIndex& groupIndex, bool wantMain)
{
    auto* pModel = qobject_cast<CGroupModel*>(model());
    if (pModel == nullptr)
        return false;
    bool changed = false;
    for (const CHandle<CStream>& hStream : StreamsOf(pModel->GetGroupByIndex(groupIndex))) {
        const std::shared_ptr<CStream> pStream = PinSwitchableCamera(hStream);
        if (pStream == nullptr)
            continue;
        pStream->SetStreamType(wantMain ? Vantic::STREAM_TYPE_MAIN : Vantic::STREAM_TYPE_SUB);
        changed = true;
    }
    return changed;
}

void CMainviewGroupView::OnStreamTypeChosen(bool wantMain)
{
    const QModelIndex index = SingleSelection();
    if (!index.isValid() || !index.parent().isValid() || IsMainStream(index) == wantMain)
        return;
    if (!SetCameraStreamType(index, wantMain))
        return;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(tr("Save successful. It will take effect after reconnecting."),
                                   this, false);
}

void CMainviewGroupView::OnGroupStreamTypeChosen(bool wantMain)
{
    const QModelIndex index = SingleSelection();
    if (!index.isValid() || index.parent().isValid())
        return;
    bool allMain = false;
    bool allSub = false;
    GetGroupStreamTypeState(index, allMain, allSub);
    if (!(!allMain && !allSub) && allMain == wantMain)
        return;
    if (!SetGroupStreamType(index, wantMain))
        return;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(tr("Setting succeed, it will take effect after reconnecting."),
                                   this, false);
}

void CMainviewGroupView::OnMenuTriggered(QAction* pAction)
{
    if (pAction == m_pActSnapshot)
        emit SignalMenuSnapshot(m_nCurStreamLsh);
    else if (pAction == m_pActRecord)
        emit SignalMenuRecord(m_nCurStreamLsh);
    else if (pAction == m_pActTalk)
        emit SignalMenuVoiceTalk(m_nCurStreamLsh);
    else if (pAction == m_pActCameraState)
        emit SignalMenuShowState(m_nCurStreamLsh);
    else if (pAction == m_pActCameraConfig)
        emit SignalMenuShowConfig(m_nCurStreamLsh);
    else if (pAction == m_pActSyncTime)
        emit SignalMenuCheckTime(m_nCurStreamLsh);
    else if (pAction == m_pActMainStream || pAction == m_pActSubStream)
        OnStreamTypeChosen(pAction == m_pActMainStream);
    else if (pAction == m_pActAllExpand || pAction == m_pActAllShrink)
        ExpandAllGroups(pAction == m_pActAllExpand);
    else if (pAction == m_pActAllMainStream || pAction == m_pActAllSubStream)
        OnGroupStreamTypeChosen(pAction == m_pActAllMainStream);
}

void CMainviewGroupView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = PressRow(event, m_ptPress);
    if (index.isValid())
        emit PressedSig(index);
}

void CMainviewGroupView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_ptPress.isNull())
        setState(DraggingState);
    CTableView::mouseMoveEvent(event);
}

void CMainviewGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptPress = QPoint();
    CTreeView::mouseReleaseEvent(event);
}

QByteArray CMainviewGroupView::DragPayload(const QModelIndex& index) const
{
    QByteArray data;
    auto* pModel = qobject_cast<QStandardItemModel*>(model());
    QStandardItem* pItem = pModel != nullptr && index.isValid() ? pModel->itemFromIndex(index) : nullptr;
    if (dynamic_cast<CGroupItem*>(pItem) == nullptr && dynamic_cast<CStreamItem*>(pItem) == nullptr)
        return data;
    return RowPayload(index);
}

void CMainviewGroupView::startDrag(Qt::DropActions)
{
    if (qobject_cast<CMainviewGroupModel*>(model()) == nullptr)
        return;
    const QModelIndex index = indexAt(m_ptPress);
    m_ptPress = QPoint();
    const QByteArray data = DragPayload(index);
    if (data.isEmpty())
        return;
    auto* pMimeData = new QMimeData();
    pMimeData->setData(kDragFormat, data);
    RunDrag(pMimeData, QPixmap(index.parent().isValid() ? ":/images/public/TreeView/camera.png"
                                                        : ":images/Import/GroupList/group.png"));
}

bool CMainviewGroupView::IsAcceptedDragSource(QObject* pSource) const
{
    // Play windows drag "PreviewWndIndex/0"; the live view's play window class
    // joins this test when it exists.
    return pSource != nullptr && pSource != this
           && qobject_cast<CMainviewGroupView*>(pSource) != nullptr;
}

void CMainviewGroupView::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsAcceptedDragSource(event->source())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CMainviewGroupView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != nullptr && event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CMainviewGroupView::dropEvent(QDropEvent* event)
{
    QObject* pSource = event->source();
    if (pSource == nullptr || pSource == this)
        return;
    if (event->mimeData()->hasFormat(kDragFormat)) {
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
        const int groupRow = index.isValid() && index.parent().isValid() ? index.parent().row() : -1;
        const int row = index.isValid() ? index.row() : -1;
        emit DropSig(groupRow, row, pSource);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
