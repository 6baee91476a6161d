#include "ui/PlayFrame/BasePreviewPlayFrame.h"

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"

#include <QCursor>

using namespace Vantic;

CBasePreviewPlayFrame::CBasePreviewPlayFrame(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    m_pStreamMgr = new CPreviewStreamMgr();
    m_pTalkMgr = new CSoundTalkMgr(m_context, this,
                                   [this] { return GetPlayingStream(); });
    connect(m_pTalkMgr, &CSoundTalkMgr::SignalFrameTalkState, this,
            [this](CSoundTalkMgr::StateType state, unsigned int streamLsh) {
                SetVoiceTalkState(state, streamLsh);
            });
}

CBasePreviewPlayFrame::~CBasePreviewPlayFrame()
{
    m_pTalkMgr->StopTalk(GetPlayingStream());
    delete m_pStreamMgr;
    m_pStreamMgr = nullptr;
    delete m_pTalkMgr;
    m_pTalkMgr = nullptr;
}

CHandle<CStream> CBasePreviewPlayFrame::GetPlayingStream() const
{
    CPreviewStream* pPreview = m_pStreamMgr ? m_pStreamMgr->GetPreviewStream() : nullptr;
    if (!pPreview || !pPreview->IsPreviewing())
        return CHandle<CStream>();
    return pPreview->GetStream();
}

bool CBasePreviewPlayFrame::IsCursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CBasePreviewPlayFrame::SetVoiceTalkState(CSoundTalkMgr::StateType state,
                                              unsigned int streamLsh)
{
    emit SignalUpdateTalkState(state, streamLsh);
}

bool CBasePreviewPlayFrame::StartRecord()
{
    CPreviewStream* pPreview = m_pStreamMgr ? m_pStreamMgr->GetPreviewStream() : nullptr;
    if (pPreview == nullptr)
        return false;
    const int userLsh = GetCurrentUserLSH(m_context);
    if (!pPreview->StartRecord())
        return false;
    m_nRecordUserLsh = userLsh;
    m_bRecordUserKnown = true;
    return true;
}

void CBasePreviewPlayFrame::OnRecordFileFinished()
{
    CPreviewStream* pPreview = m_pStreamMgr ? m_pStreamMgr->GetPreviewStream() : nullptr;
    if (!pPreview)
        return;
    const tagClipFileData clip = pPreview->GetLastRecordFile();
    if (clip.LSH == -1)
        return;
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    m_context.Module<CGroupMgr>()->FindStream(hGroup, hStream, clip.StreamLSH);
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    if (pGroup == nullptr)
        return;
    const int groupLsh = pGroup->GetGroupInfo()->LSH;
    const int userLsh = m_bRecordUserKnown ? m_nRecordUserLsh : GetCurrentUserLSH(m_context);
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    // The entries carry the file's own times, not the time it was reported.
    pLog->InsertOperationLog(-1, groupLsh, clip.StreamLSH, clip.FileStartTime,
                             OPLOG_START_PREVIEW_RECORD,
                             tr("Start Preview Record").toStdString(), userLsh, false, -1,
                             false, -1);
    pLog->InsertOperationLog(-1, groupLsh, clip.StreamLSH, clip.FileStopTime,
                             OPLOG_STOP_PREVIEW_RECORD, tr("Stop Preview Record").toStdString(),
                             userLsh, false, -1, true, clip.LSH);
    if (CBusinessInterfaceMgr* pMgr = m_context.Business())
        pMgr->ShowInformation(QString::fromUtf8(clip.FilePath), this, true);
}
