#include "ui/PlayFrame/SoundTalkMgr.h"

#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/TalkCalls.h"

#include <QMetaType>

using namespace Vantic;

namespace {

constexpr unsigned int kNoStream = static_cast<unsigned int>(-1);

unsigned int StreamLsh(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? kNoStream
                              : static_cast<unsigned int>(pStream->GetStreamInfo().LSH);
}

CStreamVoiceIntercom* StreamTalk()
{
    return CSingleton<CStreamVoiceIntercom>::GetInstance();
}

} // namespace

CSoundTalkMgr::CSoundTalkMgr(QWidget* pOwner, PlayingStream playingStream)
    : m_pOwner(pOwner)
    , m_playingStream(std::move(playingStream))
{
    qRegisterMetaType<CSoundTalkMgr::StateType>("CStreamVoiceIntercom::StateType");
    qRegisterMetaType<CSoundTalkMgr::StateType>("CSoundTalkMgr::StateType");
    // Direct on the GUI thread, queued from the device library's threads.
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this,
            &CSoundTalkMgr::OnUpdateTalkState, Qt::AutoConnection);
    Attach(StreamTalk());
}

CSoundTalkMgr::~CSoundTalkMgr()
{
    Detach(StreamTalk());
}

bool CSoundTalkMgr::StartTalk(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return false;
    // The talk's states tell the frame how it went.
    TalkCalls::Start(this, hStream, m_pOwner);
    return true;
}

bool CSoundTalkMgr::StopTalk(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return true;
    TalkCalls::Stop(hStream);
    return true;
}

bool CSoundTalkMgr::IsTalking(const CHandle<CStream>& hStream)
{
    return !hStream.Empty() && StreamTalk()->IsTalking(hStream);
}

void CSoundTalkMgr::Update()
{
    CStreamVoiceIntercom* pTalk = StreamTalk();
    const int state = pTalk->GetState();
    const CHandle<CStream> hStream = pTalk->GetTalkStream();
    emit SignalUpdateTalkState(static_cast<StateType>(state),
                               hStream.Empty() ? kNoStream : StreamLsh(hStream));
}

void CSoundTalkMgr::OnUpdateTalkState(StateType state, unsigned int streamLsh)
{
    if (streamLsh == kNoStream || !m_playingStream)
        return;
    const CHandle<CStream> hPlaying = m_playingStream();
    if (hPlaying.Empty() || StreamLsh(hPlaying) != streamLsh)
        return;
    emit SignalFrameTalkState(state, streamLsh);
}
