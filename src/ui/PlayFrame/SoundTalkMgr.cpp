/*
 * Ties the shared voice talk to one frame. The talk calls Update, which sends its state and stream
 * LSH through SignalUpdateTalkState; OnUpdateTalkState passes them on if the frame plays a stream
 * with that LSH. Starting and stopping go through TalkCalls, and the outcome comes back along the
 * same path.
 */
#include "ui/PlayFrame/SoundTalkMgr.h"

#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/TalkCalls.h"
#include "ui/Public/Context/UiContext.h"

#include <QMetaType>

using namespace Vantic;

namespace {

// The largest unsigned value, standing for no stream or one that is gone.
constexpr unsigned int kNoStream = static_cast<unsigned int>(-1);

unsigned int StreamLsh(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    return pStream == nullptr ? kNoStream
                              : static_cast<unsigned int>(pStream->GetStreamInfo().LSH);
}

} // namespace

CSoundTalkMgr::CSoundTalkMgr(CUiContext& context, QWidget* pOwner,
                             PlayingStream playingStream)
    : m_context(context)
    , m_talk(*context.Module<CStreamVoiceIntercom>())
    , m_pOwner(pOwner)
    , m_playingStream(std::move(playingStream))
{
    qRegisterMetaType<CSoundTalkMgr::StateType>("CStreamVoiceIntercom::StateType");
    qRegisterMetaType<CSoundTalkMgr::StateType>("CSoundTalkMgr::StateType");
    // Direct on the GUI thread, queued from the device library's threads.
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this,
            &CSoundTalkMgr::OnUpdateTalkState, Qt::AutoConnection);
    // Last, so that a first notification finds the signal connected.
    Attach(&m_talk);
}

CSoundTalkMgr::~CSoundTalkMgr()
{
    Detach(&m_talk);
}

bool CSoundTalkMgr::StartTalk(const CHandle<CStream>& hStream)
{
    if (hStream.Empty())
        return false;
    // The talk's states tell the frame how it went.
    TalkCalls::Start(m_context, this, hStream, m_pOwner);
    // True means the request was handed over, not that the talk has begun.
    return true;
}

bool CSoundTalkMgr::StopTalk(const CHandle<CStream>& hStream)
{
    // Nothing to stop counts as success, unlike an empty handle in StartTalk.
    if (hStream.Empty())
        return true;
    TalkCalls::Stop(m_context, hStream);
    return true;
}

bool CSoundTalkMgr::IsTalking(const CHandle<CStream>& hStream)
{
    return !hStream.Empty() && m_talk.IsTalking(hStream);
}

void CSoundTalkMgr::Update()
{
    const int state = m_talk.GetState();
    const CHandle<CStream> hStream = m_talk.GetTalkStream();
    emit SignalUpdateTalkState(static_cast<StateType>(state),
                               hStream.Empty() ? kNoStream : StreamLsh(hStream));
}

void CSoundTalkMgr::OnUpdateTalkState(StateType state, unsigned int streamLsh)
{
    // Without this test a playing stream that is gone, which also yields kNoStream, would match a
    // talk that has no stream.
    if (streamLsh == kNoStream || !m_playingStream)
        return;
    const CHandle<CStream> hPlaying = m_playingStream();
    if (hPlaying.Empty() || StreamLsh(hPlaying) != streamLsh)
        return;
    emit SignalFrameTalkState(state, streamLsh);
}
