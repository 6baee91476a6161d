#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"

#include "module/InfoMgr/DeviceMgr/DeviceVoiceTalk.h"
#include "module/InfoMgr/VoiceTalk/VoiceAudioOutput.h"
#include "module/Public/ErrorCode.h"

#include <devlink/Devlink.h>

namespace Vantic {

namespace {

constexpr std::uint32_t kVoiceChannel = 1;

// A device's talk goes through the context's intercom.
class CIntercomVoiceTalk : public CDeviceVoiceTalk
{
public:
    explicit CIntercomVoiceTalk(CVoiceIntercom& intercom)
        : m_intercom(intercom)
    {
    }
    bool StartTalk(int userId, int& kind, int& number) override
    {
        if (m_intercom.StartTalk(userId))
            return true;
        m_intercom.SplitErrorCode(kind, number);
        return false;
    }
    void StopTalk(int userId) override { m_intercom.StopTalk(userId, VOICE_STOP_NORMAL); }
    bool IsTalkingWith(int userId) override
    {
        return m_intercom.IsTalking() && m_intercom.GetUserID() == userId;
    }

private:
    CVoiceIntercom& m_intercom; // not owned: built before this, so gone after it
};

} // namespace

std::unique_ptr<CDeviceVoiceTalk> CDeviceVoiceTalk::Create(CModuleContext& context)
{
    return std::make_unique<CIntercomVoiceTalk>(*context.Get<CVoiceIntercom>());
}

CVoiceIntercom::CVoiceIntercom()
    : m_pAudioOutput(std::make_unique<CVoiceAudioOutput>())
{
}

CVoiceIntercom::~CVoiceIntercom()
{
    const int talkHandle = m_nTalkHandle.exchange(-1);
    if (talkHandle != -1)
        DLK_StopVoiceCom(talkHandle);
}

bool CVoiceIntercom::StartTalk(int userId)
{
    if (userId < 0)
        return false;
    if (IsTalking() && m_nUserID.load() == userId)
        return true;
    if (IsTalking())
        StopTalk(m_nUserID.load(), VOICE_STOP_NORMAL);

    ZRT_Guard guard(m_talkMutex);
    if (IsTalking())
        return m_nUserID.load() == userId; // another caller started one meanwhile
    const int talkHandle =
        DLK_StartVoiceCom_V30(userId, kVoiceChannel, 1, &CVoiceIntercom::OnVoiceData, this);
    if (talkHandle != -1) {
        m_nUserID = userId;
        m_nTalkHandle = talkHandle;
        m_pAudioOutput->Start();
        Notify(VOICE_TALK_STATE_STARTED);
    } else {
        SetError(ERROR_MODULE_VOICE_TALK, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
    }
    return IsTalking();
}

void CVoiceIntercom::StopTalk(int userId, VoiceStopReason reason)
{
    if (!IsTalking() || userId != m_nUserID.load())
        return;
    ZRT_Guard guard(m_talkMutex);
    if (!IsTalking() || userId != m_nUserID.load())
        return;
    const int talkHandle = m_nTalkHandle.exchange(-1);
    DLK_StopVoiceCom(talkHandle);
    m_pAudioOutput->Stop();
    if (reason == VOICE_STOP_BROKEN)
        Notify(VOICE_TALK_STATE_BROKEN);
    Notify(VOICE_TALK_STATE_ENDED);
}

void CVoiceIntercom::OnVoiceData(std::int32_t voiceHandle, char* buffer,
                                 std::uint32_t sizeBytes, std::uint8_t audioFlag, void* user)
{
    // The device's voice goes to the speaker where the PC has one.
    CVoiceIntercom* pThis = static_cast<CVoiceIntercom*>(user);
    if (pThis == nullptr || buffer == nullptr || voiceHandle != pThis->m_nTalkHandle.load())
        return;
    pThis->m_pAudioOutput->PushMuLaw(reinterpret_cast<const std::uint8_t*>(buffer), sizeBytes);
}

} // namespace Vantic
