/*
 * Declares a decode channel with a fixed number and a switchable enabled flag, and the states its
 * observers are told of.
 */
#pragma once

#include "module/InfoMgr/DecoderMgr/ObservableDecChannel.h"

namespace Vantic {

enum DecChannelState
{
    DEC_CHANNEL_STATE_ENABLED = 1,
    DEC_CHANNEL_STATE_DISABLED = 2,
};

// One decode channel of a logged-in decoder.
class CDecChannel : public CObservableDecChannel
{
public:
    // The starting flag is taken over without a notification.
    CDecChannel(int channelNo, bool enabled);
    ~CDecChannel() override = default;

    int GetChannelNo() const { return m_nChannelNo; }
    bool IsEnabled() const { return m_bEnabled; }
    void Enable();
    void Disable();

private:
    int m_nChannelNo = 0;
    bool m_bEnabled = true;
};

} // namespace Vantic
