#include "ui/BusinessRelated/TalkCalls.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/VoiceTalk/StreamVoiceIntercom.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Public/Singleton.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

using namespace Vantic;

namespace {

// The talk is one for the whole client: its calls share one lane.
const std::shared_ptr<CDeviceCallLane>& TalkLane()
{
    static const std::shared_ptr<CDeviceCallLane> s_pLane = CDeviceCallLane::Create();
    return s_pLane;
}

} // namespace

namespace TalkCalls {

void Start(QObject* receiver, const CHandle<CStream>& hStream, QWidget* messageParent,
           std::function<void(bool started)> then)
{
    const QPointer<QWidget> parent(messageParent);
    RunDeviceCall(receiver,
                  [hStream] {
                      return CSingleton<CStreamVoiceIntercom>::GetInstance()->StartTalk(hStream);
                  })
        .Lane(TalkLane())
        .OnResult([parent, then = std::move(then)](bool started) {
            if (!started) {
                if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
                    pMgr->ShowObjectError(
                        *CSingleton<CVoiceIntercom>::GetInstance(), QString(),
                        QCoreApplication::translate("CSoundTalkMgr", "Start voice talking failed."),
                        parent);
            }
            if (then)
                then(started);
        })
        .Start();
}

void Stop(const CHandle<CStream>& hStream, QObject* receiver, std::function<void(bool)> then)
{
    auto work = [hStream] {
        return CSingleton<CStreamVoiceIntercom>::GetInstance()->StopTalk(hStream,
                                                                         VOICE_STOP_NORMAL);
    };
    if (receiver == nullptr) {
        RunDeviceCall(QCoreApplication::instance(), work).Lane(TalkLane()).Start();
        return;
    }
    RunDeviceCall(receiver, work)
        .Lane(TalkLane())
        .OnResult([then = std::move(then)](bool stopped) {
            if (then)
                then(stopped);
        })
        .Start();
}

} // namespace TalkCalls
