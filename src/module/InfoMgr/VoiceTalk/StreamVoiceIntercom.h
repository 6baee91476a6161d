#pragma once

#include "module/InfoMgr/VoiceTalk/ObservableStreamVoiceIntercom.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <atomic>
#include <memory>

namespace Vantic {

class CVoiceIntercom;

class CStream;

// Binds the voice talk to the camera whose play window started it, so that
// the play windows can show which camera talks. Lock order: this object's
// mutex, then the talk's.
class CStreamVoiceIntercom : public CSingleton<CStreamVoiceIntercom>,
                             public CObservableStreamVoiceIntercom,
                             public CBaseErrorCode,
                             public CObserver
{
public:
    static std::unique_ptr<CStreamVoiceIntercom> Create(CModuleContext& context);
    explicit CStreamVoiceIntercom(CVoiceIntercom& voiceTalk);
    ~CStreamVoiceIntercom() override;
    // True when the talk runs and is bound to the stream afterwards.
    bool StartTalk(const CHandle<CStream>& hStream);
    // Stops the talk when it is bound to the stream; false when the stream's
    // channel or device is gone.
    bool StopTalk(const CHandle<CStream>& hStream, VoiceStopReason reason);
    bool IsTalking(const CHandle<CStream>& hStream);
    // The camera the talk is bound to; empty when none.
    CHandle<CStream> GetTalkStream() { return GetBoundStream(); }

    // Follows the talk (CVoiceIntercom).
    void Update() override;

private:
    CVoiceIntercom& m_voiceTalk; // not owned

    // The login handle of the stream's device; false when a handle on the way is empty.
    static bool FindUserID(const CHandle<CStream>& hStream, int& userId);
    CHandle<CStream> GetBoundStream();

    std::atomic<int> m_nTalkMarker{-1};
    ZRT_Mutex m_boundLock;
    CHandle<CStream> m_hStream; // not owned: its group's
    ZRT_Mutex m_stopMutex;
};

} // namespace Vantic
