#include "module/InfoMgr/VoiceTalk/ObservableStreamVoiceIntercom.h"

#include "module/Log/Log.h"
#include "module/Public/Error.h"

namespace Vantic {

void CObservableStreamVoiceIntercom::Notify(int state)
{
    m_nState.store(state);
    try {
        CObservable::Notify();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CStreamVoiceIntercom::Notify]Observer failed, [%s]",
                   error.GetErrorMessage());
    }
    m_nState.store(VOICE_TALK_STATE_NONE);
}

} // namespace Vantic
