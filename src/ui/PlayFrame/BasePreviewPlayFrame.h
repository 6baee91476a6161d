#pragma once

#include "ui/PlayFrame/PreviewStreamMgr.h"
#include "ui/PlayFrame/SoundTalkMgr.h"
#include "ui/Public/Context/UiContext.h"

#include <QFrame>
#include <QString>

// The base of every live play frame: owns the frame's preview object (through its state
// bridge) and the voice-talk bridge, and knows the camera the frame shows.
class CBasePreviewPlayFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePreviewPlayFrame(CUiContext& context, QWidget* parent = nullptr);
    ~CBasePreviewPlayFrame() override;

    // The previewed camera; empty while the preview object does not preview.
    Vantic::CHandle<Vantic::CStream> GetPlayingStream() const;
    bool IsCursorInside() const;
    // Starts the preview's recording for the current user: its files are logged under that
    // user, also those that end after another user logged in.
    bool StartRecord();
    // Logs the recording file the preview finished and shows where it went.
    void OnRecordFileFinished();
    void SetRecordMessage(const QString& message) { m_strRecordMsg = message; }
    QString GetRecordMessage() const { return m_strRecordMsg; }

    CPreviewStreamMgr* GetStreamMgr() const { return m_pStreamMgr; }
    CSoundTalkMgr* GetTalkMgr() const { return m_pTalkMgr; }

signals:
    void SignalUpdateTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);

public slots:
    virtual void SetVoiceTalkState(CSoundTalkMgr::StateType state, unsigned int streamLsh);
    virtual void OnFrameHook() {}

protected:
    CUiContext& m_context;                     // not owned
    CPreviewStreamMgr* m_pStreamMgr = nullptr; // owned
    CSoundTalkMgr* m_pTalkMgr = nullptr;       // owned
    QString m_strRecordMsg;
    int m_nRecordUserLsh = -1; // who started the recording; -1 before any
    bool m_bRecordUserKnown = false;
};
