/*
 * Observes one preview object and relays its states as a signal, with an atomic flag that filters
 * out repeats.
 */
#include "ui/PlayFrame/PreviewStreamMgr.h"

#include <QMetaType>

using namespace Vantic;

CPreviewStreamMgr::CPreviewStreamMgr()
{
    // Queued delivery looks the type up by name, so both spellings are registered.
    qRegisterMetaType<CPreviewStreamMgr::StateType>("CPreviewStream::StateType");
    qRegisterMetaType<CPreviewStreamMgr::StateType>("CPreviewStreamMgr::StateType");
    m_pPreviewStream = std::make_shared<CPreviewStream>();
    m_bStreamGood = true;
    Attach(m_pPreviewStream.get());
}

CPreviewStreamMgr::~CPreviewStreamMgr()
{
    Detach(m_pPreviewStream.get());
    m_pPreviewStream.reset();
}

void CPreviewStreamMgr::Update()
{
    if (!m_pPreviewStream)
        return;
    const int state = m_pPreviewStream->GetNotifiedState();
    switch (state) {
    case CBasePreview::PREVIEW_STATE_CONNECT_FAILED:
        // exchange() lets just one of two simultaneous reports through.
        if (!m_bStreamGood.exchange(false))
            return;
        break;
    case CBasePreview::PREVIEW_STATE_CONNECTED:
        // The flag starts true, so this relays a recovery after a failure and not a first
        // connection.
        if (m_bStreamGood.exchange(true))
            return;
        break;
    case CBasePreview::PREVIEW_STATE_STOPPED:
        // A failure after a stop counts as new.
        m_bStreamGood = true;
        break;
    default:
        break;
    }
    const std::shared_ptr<CStream> pStream = m_pPreviewStream->GetStream().Lock();
    if (pStream == nullptr)
        return;
    const auto streamLsh = static_cast<unsigned int>(pStream->GetStreamInfo().LSH);
    emit UpdatePlayStateSig(static_cast<StateType>(state), streamLsh);
}
