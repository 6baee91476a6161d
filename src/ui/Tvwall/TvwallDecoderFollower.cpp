/*
 * Passes decoder registry announcements and notices from watched decoders to the owner's callbacks
 * on this object's thread. Announcements go through m_pFollower to OnAnnounced; notices from
 * decoders given to Watch arrive in Update and lead to loggedIn. Empty callbacks are skipped.
 */
#include "ui/Tvwall/TvwallDecoderFollower.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>

using Vantic::CDecoder;
using Vantic::CHandle;
using Vantic::RegistryChange;

CTvwallDecoderFollower::CTvwallDecoderFollower(Vantic::CDecoderMgr& decoders,
                                               Callbacks callbacks, QObject* parent)
    : QObject(parent)
    , m_callbacks(std::move(callbacks))
{
    m_pFollower = std::make_unique<Vantic::CRegistryFollower<CDecoder>>(
        decoders.Announcer(), [this](RegistryChange change, const CHandle<CDecoder>& hDecoder) {
            // On the object's own thread the callback runs at once; from other threads it is
            // queued, and Qt drops a queued call if this object is destroyed first.
            if (QThread::currentThread() == thread()) {
                OnAnnounced(change, hDecoder);
                return;
            }
            // The handle keeps its identity after the decoder went.
            QMetaObject::invokeMethod(
                this, [this, change, hDecoder] { OnAnnounced(change, hDecoder); },
                Qt::QueuedConnection);
        });
}

CTvwallDecoderFollower::~CTvwallDecoderFollower()
{
    // No announcement or notice arrives once these return.
    m_pFollower.reset();
    for (const CHandle<CDecoder>& hDecoder : m_watched)
        Detach(hDecoder.GetLink());
    m_watched.clear();
}

void CTvwallDecoderFollower::Watch(const CHandle<CDecoder>& hDecoder)
{
    Vantic::CObservable* pLink = hDecoder.GetLink();
    // A null link or a decoder already watched is ignored, so each watched decoder is attached
    // once.
    if (pLink == nullptr
        || std::find(m_watched.begin(), m_watched.end(), hDecoder) != m_watched.end())
        return;
    m_watched.push_back(hDecoder);
    Attach(pLink);
}

void CTvwallDecoderFollower::Unwatch(const CHandle<CDecoder>& hDecoder)
{
    const auto it = std::find(m_watched.begin(), m_watched.end(), hDecoder);
    if (it == m_watched.end())
        return;
    m_watched.erase(it);
    Detach(hDecoder.GetLink());
}

// Queues even on the object's own thread, so loggedIn runs after the notifying call has returned.
// It names no decoder.
void CTvwallDecoderFollower::Update()
{
    // Which decoder and state are read again on the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_callbacks.loggedIn)
                m_callbacks.loggedIn();
        },
        Qt::QueuedConnection);
}

void CTvwallDecoderFollower::OnAnnounced(RegistryChange change, const CHandle<CDecoder>& hDecoder)
{
    switch (change) {
    case RegistryChange::Added:
        if (m_callbacks.added)
            m_callbacks.added(hDecoder);
        break;
    case RegistryChange::Removed:
        // Detaches before the callback, which then finds the decoder no longer watched; for one
        // never watched this does nothing.
        Unwatch(hDecoder);
        if (m_callbacks.removed)
            m_callbacks.removed(hDecoder);
        break;
    case RegistryChange::Changed:
        if (m_callbacks.changed)
            m_callbacks.changed(hDecoder);
        break;
    }
}
