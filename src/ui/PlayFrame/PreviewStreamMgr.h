#pragma once

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Observer.h"

#include <QObject>

#include <atomic>
#include <memory>

// Owns the live preview object of one play frame and relays its states to the GUI
// thread as UpdatePlayStateSig (state, stream LSH). A lost stream is reported once per
// outage however often the stream layer repeats it.
class CPreviewStreamMgr : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    using StateType = Vantic::CBasePreview::StateType;

    CPreviewStreamMgr();
    ~CPreviewStreamMgr() override;

    Vantic::CPreviewStream* GetPreviewStream() const { return m_pPreviewStream.get(); }
    // For work on the device-call pool that may outlive the frame (a snapshot): the
    // preview object goes once the last of them is done.
    std::shared_ptr<Vantic::CPreviewStream> SharePreviewStream() const { return m_pPreviewStream; }
    bool IsStreamGood() const { return m_bStreamGood; }

    // On the notifying thread; touches no widget.
    void Update() override;

signals:
    void UpdatePlayStateSig(CPreviewStreamMgr::StateType state, unsigned int streamLsh);

private:
    std::shared_ptr<Vantic::CPreviewStream> m_pPreviewStream; // owned, shared with calls in flight
    // Notifications of one preview may come from two threads at once.
    std::atomic<bool> m_bStreamGood{true};
};
