#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/VoiceTalk/VoiceTalkTypes.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QObject>

class CBasePreviewPlayFrame;

// The voice talk as one play frame sees it: relays the process-wide talk's states to the
// frame when they concern the frame's camera, and starts, stops and asks about a talk.
class CSoundTalkMgr : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    using StateType = Vantic::VoiceTalkState;

    explicit CSoundTalkMgr(CBasePreviewPlayFrame* pOwner);
    ~CSoundTalkMgr() override;

    // Both run on the device-call pool (TalkCalls); the talk's states follow. A failed
    // start is shown to the operator. False when there is no camera.
    bool StartTalk(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool StopTalk(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool IsTalking(const Vantic::CHandle<Vantic::CStream>& hStream);

    void Update() override;

signals:
    void SignalUpdateTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);

public slots:
    void OnUpdateTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);

private:
    CBasePreviewPlayFrame* m_pOwner = nullptr; // not owned; the frame owns this
};
