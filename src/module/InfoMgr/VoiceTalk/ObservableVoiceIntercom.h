#pragma once

#include "module/InfoMgr/VoiceTalk/VoiceTalkTypes.h"
#include "module/Public/Observable.h"

#include <atomic>

namespace Vantic {

// Observers read the state from the talk while they are notified.
class CObservableVoiceIntercom : public CObservable
{
public:
    ~CObservableVoiceIntercom() override = default;
    int GetState() const { return m_nState.load(); }

protected:
    // A failing observer must not leave the talk half stopped: its error is logged.
    virtual void Notify(int state);

private:
    std::atomic<int> m_nState{VOICE_TALK_STATE_NONE};
};

} // namespace Vantic
