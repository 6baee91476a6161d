#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/VoiceTalk/VoiceTalkTypes.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class CUiContext;
namespace Vantic {
class CStreamVoiceIntercom;
}

// The voice talk as one play frame sees it: relays the process-wide talk's states to the
// frame (SignalFrameTalkState) when they concern the camera the frame plays, and starts,
// stops and asks about a talk. It knows the frame only as the parent of its messages.
class CSoundTalkMgr : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    using StateType = Vantic::VoiceTalkState;

    using PlayingStream = std::function<Vantic::CHandle<Vantic::CStream>()>;

    // The context (its voice talk and talk calls) is not owned and outlives this.
    CSoundTalkMgr(CUiContext& context, QWidget* pOwner,
                  PlayingStream playingStream);
    ~CSoundTalkMgr() override;

    // Both run on the device-call pool (TalkCalls); the talk's states follow. A failed
    // start is shown to the operator. False when there is no camera.
    bool StartTalk(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool StopTalk(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool IsTalking(const Vantic::CHandle<Vantic::CStream>& hStream);

    void Update() override;

signals:
    void SignalUpdateTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);
    // A talk state of the camera the frame plays.
    void SignalFrameTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);

public slots:
    void OnUpdateTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);

private:
    CUiContext& m_context;                // not owned
    Vantic::CStreamVoiceIntercom& m_talk; // not owned; the context's
    QPointer<QWidget> m_pOwner;   // not owned; the frame owns this
    PlayingStream m_playingStream; // the frame's camera, asked on the GUI thread
};
