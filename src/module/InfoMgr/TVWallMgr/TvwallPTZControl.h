#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"

#include <cstdint>
#include <memory>

namespace Vantic {

// PTZ of the camera shown in the selected window of one monitor; the decoder relays
// the commands on the window's decode channel. Keeps a copy of the monitor.
class CTvwallPTZControl : public CBaseErrorCode
{
public:
    explicit CTvwallPTZControl(const MonitorInfo* pMonitor);
    virtual ~CTvwallPTZControl() = default;

    CHandle<CStream> GetStream() const { return m_hStream; }
    bool IsDecoding() const;
    // A speed of -1 uses the call without speed.
    bool PTZControl(uint32_t command, uint32_t stop, int speed);
    bool PTZPreset(uint32_t command, uint32_t presetNo);
    bool PTZCruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value);
    bool PTZTrack(uint32_t command);

private:
    bool IsReady() const;

    std::unique_ptr<MonitorInfo> m_pMonitor;
    CHandle<CDecoder> m_hDecoder; // not owned
    int m_nDecodeChannel = -1;
    CHandle<CStream> m_hStream; // not owned
};

} // namespace Vantic
