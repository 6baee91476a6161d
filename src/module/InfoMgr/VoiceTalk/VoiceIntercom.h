#pragma once

#include "module/InfoMgr/VoiceTalk/ObservableVoiceIntercom.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace Vantic {

class CVoiceAudioOutput;

// The one two-way voice talk of the program, with one device at a time.
// Failures are recorded with module 10 and the device library's number.
class CVoiceIntercom : public CSingleton<CVoiceIntercom>,
                       public CObservableVoiceIntercom,
                       public CBaseErrorCode
{
public:
    // True when a talk with the device of that login runs afterwards; a talk
    // with another device ends first.
    bool StartTalk(int userId);
    // Stops the talk when it is the one with that login.
    void StopTalk(int userId, VoiceStopReason reason);
    bool IsTalking() const { return m_nTalkHandle.load() != -1; }
    int GetUserID() const { return m_nUserID.load(); }
    int GetTalkHandle() const { return m_nTalkHandle.load(); }

private:
    friend class CSingleton<CVoiceIntercom>;
    CVoiceIntercom();
    ~CVoiceIntercom() override;

    static void OnVoiceData(std::int32_t voiceHandle, char* buffer, std::uint32_t sizeBytes,
                            std::uint8_t audioFlag, void* user);

    std::atomic<int> m_nTalkHandle{-1};
    std::atomic<int> m_nUserID{-1};
    ZRT_Mutex m_talkMutex;
    std::unique_ptr<CVoiceAudioOutput> m_pAudioOutput;
};

} // namespace Vantic
