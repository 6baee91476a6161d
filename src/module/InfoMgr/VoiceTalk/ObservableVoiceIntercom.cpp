#include "module/InfoMgr/VoiceTalk/ObservableVoiceIntercom.h"

#include "module/Log/Log.h"
#include "module/Public/Error.h"

namespace Vantic {

void CObservableVoiceIntercom::Notify(int state)
{
    m_nState.store(state);
    try {
        CObservable::Notify();
    } catch (const CError& error) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CVoiceIntercom::Notify]Observer failed, [%s]",
                   error.GetErrorMessage());
    }
    m_nState.store(VOICE_TALK_STATE_NONE);
}

} // namespace Vantic
