#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Public/HandleException.h"

namespace Vantic {

std::unique_ptr<CStreamVoiceIntercom> CStreamVoiceIntercom::Create(CModuleContext& context)
{
    return std::make_unique<CStreamVoiceIntercom>(*context.Get<CVoiceIntercom>());
}

CStreamVoiceIntercom::CStreamVoiceIntercom(CVoiceIntercom& voiceTalk)
    : m_voiceTalk(voiceTalk)
{
    Attach(&m_voiceTalk);
}

CStreamVoiceIntercom::~CStreamVoiceIntercom()
{
    Detach(&m_voiceTalk);
    ZRT_Guard guard(m_boundLock);
    Detach(m_hStream.GetLink());
}

bool CStreamVoiceIntercom::FindUserID(const CHandle<CStream>& hStream, int& userId)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
    const std::shared_ptr<CDevice> pDevice = pChannel == nullptr ? nullptr : pChannel->GetDevice();
    if (pDevice == nullptr)
        return false;
    userId = pDevice->GetUserID();
    return true;
}

CHandle<CStream> CStreamVoiceIntercom::GetBoundStream()
{
    ZRT_Guard guard(m_boundLock);
    return m_hStream;
}

bool CStreamVoiceIntercom::StartTalk(const CHandle<CStream>& hStream)
{
    int userId = -1;
    if (!FindUserID(hStream, userId))
        return false;
    CVoiceIntercom* pTalk = &m_voiceTalk;
    if (pTalk->IsTalking()) {
        // The previous camera of this device stops talking for the views only.
        if (pTalk->GetUserID() == userId)
            Notify(VOICE_TALK_STATE_ENDED);
        else
            pTalk->StopTalk(pTalk->GetUserID(), VOICE_STOP_NORMAL);
        m_nTalkMarker = -1;
    }
    pTalk->StartTalk(userId);
    if (GetBoundStream() != hStream && pTalk->IsTalking()) {
        {
            ZRT_Guard guard(m_boundLock);
            Detach(m_hStream.GetLink());
            m_hStream = hStream;
            Attach(m_hStream.GetLink());
        }
        Notify(VOICE_TALK_STATE_STARTED);
    }
    m_nTalkMarker = pTalk->GetTalkHandle();
    return IsTalking(hStream);
}

bool CStreamVoiceIntercom::StopTalk(const CHandle<CStream>& hStream, VoiceStopReason reason)
{
    int userId = -1;
    if (!FindUserID(hStream, userId))
        return false;
    CVoiceIntercom* pTalk = &m_voiceTalk;
    if (!pTalk->IsTalking() || GetBoundStream() != hStream)
        return true;
    ZRT_Guard guard(m_stopMutex);
    pTalk->StopTalk(userId, reason);
    m_nTalkMarker = -1;
    return true;
}

bool CStreamVoiceIntercom::IsTalking(const CHandle<CStream>& hStream)
{
    return m_nTalkMarker.load() != -1 && GetBoundStream() == hStream;
}

void CStreamVoiceIntercom::Update()
{
    CVoiceIntercom* pTalk = &m_voiceTalk;
    const int state = pTalk->GetState();
    if (state != VOICE_TALK_STATE_ENDED && state != VOICE_TALK_STATE_BROKEN)
        return; // the bound stream's link notifies too; only the talk's end matters
    if (m_nTalkMarker.load() == -1)
        return; // no talk bound, or its end was reported already
    int boundUserId = -1;
    if (!FindUserID(GetBoundStream(), boundUserId) || boundUserId != pTalk->GetUserID())
        return;
    if (state == VOICE_TALK_STATE_BROKEN) {
        Notify(VOICE_TALK_STATE_BROKEN);
        Notify(VOICE_TALK_STATE_ENDED);
    } else {
        Notify(VOICE_TALK_STATE_ENDED);
    }
    m_nTalkMarker = -1;
}

} // namespace Vantic
