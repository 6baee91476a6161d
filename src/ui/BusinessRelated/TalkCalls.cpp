/*
 * Runs the start and stop of voice talk on a device-call lane, so the GUI thread does not block on
 * the device. Both calls capture the talk module and the camera handle in a work function and
 * queue it on one lane, fetched from the UI context. The result callback then shows a refused
 * start and passes the answer to the caller.
 */
#include "ui/BusinessRelated/TalkCalls.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "ui/Public/Context/UiContext.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

using namespace Vantic;

namespace {

// The talk is one for the whole client: its calls share the one lane its UI context keeps.
class CTalkLane
{
public:
    const std::shared_ptr<CDeviceCallLane> m_pLane = CDeviceCallLane::Create();
};

// The lane lives in the context's CTalkLane, so two calls with the same context queue behind each
// other: a stop asked for during a start runs after it.
const std::shared_ptr<CDeviceCallLane>& TalkLane(CUiContext& context)
{
    return context.Get<CTalkLane>()->m_pLane;
}

} // namespace

namespace TalkCalls {

void Start(CUiContext& context, QObject* receiver, const CHandle<CStream>& hStream,
           QWidget* messageParent, std::function<void(bool started)> then)
{
    // The window may be closed before the device answers; the QPointer then reads null instead of
    // dangling. The context and modules are captured as plain pointers and must outlive the call.
    const QPointer<QWidget> parent(messageParent);
    CStreamVoiceIntercom* pTalk = context.Module<CStreamVoiceIntercom>();
    CVoiceIntercom* pVoice = context.Module<CVoiceIntercom>();
    CUiContext* pContext = &context;
    RunDeviceCall(receiver, [pTalk, hStream] { return pTalk->StartTalk(hStream); })
        .Lane(TalkLane(context))
        .OnResult([pContext, pVoice, parent, then = std::move(then)](bool started) {
            if (!started) {
                if (CBusinessInterfaceMgr* pMgr = pContext->Business())
                    pMgr->ShowObjectError(
                        *pVoice, QString(),
                        QCoreApplication::translate("CSoundTalkMgr", "Start voice talking failed."),
                        parent);
            }
            if (then)
                then(started);
        })
        .Start();
}

void Stop(CUiContext& context, const CHandle<CStream>& hStream, QObject* receiver,
          std::function<void(bool)> then)
{
    CStreamVoiceIntercom* pTalk = context.Module<CStreamVoiceIntercom>();
    auto work = [pTalk, hStream] { return pTalk->StopTalk(hStream, VOICE_STOP_NORMAL); };
    // With no receiver the application object takes its place, so the stop still runs when the
    // asking window is going away. The callback is dropped.
    if (receiver == nullptr) {
        RunDeviceCall(QCoreApplication::instance(), work).Lane(TalkLane(context)).Start();
        return;
    }
    RunDeviceCall(receiver, work)
        .Lane(TalkLane(context))
        .OnResult([then = std::move(then)](bool stopped) {
            if (then)
                then(stopped);
        })
        .Start();
}

} // namespace TalkCalls
