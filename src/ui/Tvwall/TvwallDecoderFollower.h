// Keeps the TV-wall page in step with the decoder registry: a decoder added, changed or
// removed anywhere (the decoder list, its add and modify dialog, the batch add) and a
// listed decoder that logs in reach the page on the GUI thread, so the open wall shows it
// without being opened again.
#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace Vantic {
class CDecoderMgr;
}

class CTvwallDecoderFollower : public QObject, public Vantic::CObserver
{
    Q_OBJECT
public:
    using DecoderCall = std::function<void(const Vantic::CHandle<Vantic::CDecoder>&)>;
    struct Callbacks
    {
        DecoderCall added;
        DecoderCall removed;
        DecoderCall changed;
        std::function<void()> loggedIn; // some watched decoder logged in
    };

    CTvwallDecoderFollower(Vantic::CDecoderMgr& decoders, Callbacks callbacks,
                           QObject* parent = nullptr);
    ~CTvwallDecoderFollower() override;

    // Login notices of a decoder the page lists.
    void Watch(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void Unwatch(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);

private:
    // The notifying thread: a watched decoder changed its state.
    void Update() override;
    void OnAnnounced(Vantic::RegistryChange change,
                     const Vantic::CHandle<Vantic::CDecoder>& hDecoder);

    Callbacks m_callbacks;
    std::unique_ptr<Vantic::CRegistryFollower<Vantic::CDecoder>> m_pFollower;
    // Held for their links, which outlive the decoders; GUI thread only.
    std::vector<Vantic::CHandle<Vantic::CDecoder>> m_watched;
};
