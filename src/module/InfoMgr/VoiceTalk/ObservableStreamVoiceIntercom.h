#pragma once

#include "module/InfoMgr/VoiceTalk/VoiceTalkTypes.h"
#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// Observers (the play windows) read the state while they are notified.
class CObservableStreamVoiceIntercom : public CObservable
{
public:
    ~CObservableStreamVoiceIntercom() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    virtual void Notify(int state);

private:
    std::atomic<int> m_nState{VOICE_TALK_STATE_NONE};
};

} // namespace Vantic
