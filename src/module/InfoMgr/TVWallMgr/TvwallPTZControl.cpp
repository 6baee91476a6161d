/*
 * Relays camera movement commands through a decoder, on the decode channel behind one monitor
 * window. The constructor does the lookup once: decoder, output, the display configuration read
 * from the device, then the window's channel and stream. Each command method first asks IsReady
 * and then uses that stored channel. Starts, presets, cruises and tracks pass through GatedSend,
 * while a movement's stop goes straight to the device library.
 */
#include "module/InfoMgr/TVWallMgr/TvwallPTZControl.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"

#include <devlink/Devlink.h>

#include <cstring>

namespace Vantic {

namespace {

// The device library's preset commands: set, clear, go to.
constexpr uint32_t kPresetSet = 8;
constexpr uint32_t kPresetClear = 9;
constexpr uint32_t kPresetGoto = 39;

// A movement's stop always reaches the camera, asked or not: it ends what the operator
// started.
bool SendStop(int32_t userId, int channel, uint32_t command, uint32_t stop, int speed)
{
    // The -1 marker has to be tested before the cast below, which would turn it into speed
    // 4294967295.
    if (speed == -1)
        return DLK_PTZControl_Other(userId, channel, command, stop) != 0;
    return DLK_PTZControlWithSpeed_Other(userId, channel, command, stop,
                                         static_cast<uint32_t>(speed))
           != 0;
}

} // namespace

CTvwallPTZControl::CTvwallPTZControl(const MonitorInfo* pMonitor)
{
    // Each early return in this constructor leaves m_nDecodeChannel at -1, so IsReady stays false
    // and later commands return false without reaching the device.
    if (pMonitor == nullptr)
        return;
    m_pMonitor = std::make_unique<MonitorInfo>(*pMonitor);
    // The copy drops the selection; the selected window is what PTZ acts on.
    m_pMonitor->SetSelectedWindow(pMonitor->GetSelectedWindow());
    CTvwallCtrl* pCtrl = CSingleton<CTvwallCtrl>::GetInstance();
    m_hDecoder = pCtrl->GetDecoder(pMonitor->GetDecoderIndex());
    if (m_hDecoder.Empty())
        return;
    CHandle<CDecOutput> hOutput =
        pCtrl->GetOutput(pMonitor->GetDecoderIndex(), pMonitor->GetOutputIndex());
    const int window = pMonitor->GetSelectedWindow();
    // The window indexes joinDecodeChannel further down, so it is bounded by the monitor's own
    // window count and by kMonitorMaxWindows. With 4 windows, 0 to 3 pass and 4 returns here.
    if (hOutput.Empty() || window < 0 || window >= pMonitor->GetWindowCount()
        || window >= kMonitorMaxWindows || !m_hDecoder->IsLogin()) {
        return;
    }
    DLK_MATRIX_DISPLAY_CFG config;
    std::memset(&config, 0, sizeof(config));
    config.size = sizeof(config);
    if (DLK_MatrixGetDisplayCfg(m_hDecoder->GetUserID(),
                                static_cast<uint32_t>(hOutput->GetDecOutputInfo()->OutputNo),
                                &config)
        == 0) {
        return;
    }
    // This is a snapshot of what the device reported. If the output is programmed differently
    // later, a new object is needed to pick up the new channel.
    m_nDecodeChannel = config.joinDecodeChannel[window];
    m_hStream = pCtrl->GetWindowStream(pMonitor, window);
}

bool CTvwallPTZControl::IsDecoding() const
{
    if (!m_pMonitor)
        return false;
    const int window = m_pMonitor->GetSelectedWindow();
    // State 0 counts as decoding. A cycle window also counts when its loop state is 0, even if its
    // decode state is not. Both come from the copy made at construction, so later changes to the
    // caller's monitor do not show here.
    return m_pMonitor->GetWindowDecodeState(window) == 0
           || (m_pMonitor->IsCycleWindow(window) && m_pMonitor->GetWindowLoopState(window) == 0);
}

bool CTvwallPTZControl::IsReady() const
{
    return m_pMonitor && m_nDecodeChannel != -1 && !m_hDecoder.Empty();
}

bool CTvwallPTZControl::PTZControl(uint32_t command, uint32_t stop, int speed)
{
    if (!IsReady())
        return false;
    if (stop != 0)
        return SendStop(m_hDecoder->GetUserID(), m_nDecodeChannel, command, stop, speed);
    if (speed == -1) {
        return GatedSend("DLK_PTZControl_Other", [&] {
            return DLK_PTZControl_Other(m_hDecoder->GetUserID(), m_nDecodeChannel, command, 0);
        });
    }
    return GatedSend("DLK_PTZControlWithSpeed_Other", [&] {
        return DLK_PTZControlWithSpeed_Other(m_hDecoder->GetUserID(), m_nDecodeChannel, command,
                                             0, static_cast<uint32_t>(speed));
    });
}

bool CTvwallPTZControl::PTZPreset(uint32_t command, uint32_t presetNo)
{
    if (!IsReady())
        return false;
    // Any command other than 8, 9 or 39 is refused before the gate is asked, so 10 returns false
    // and nothing is sent.
    if (command != kPresetSet && command != kPresetClear && command != kPresetGoto)
        return false;
    return GatedSend("DLK_PTZPreset_Other", [&] {
        return DLK_PTZPreset_Other(m_hDecoder->GetUserID(), m_nDecodeChannel, command, presetNo);
    });
}

bool CTvwallPTZControl::PTZCruise(uint32_t command, uint8_t route, uint8_t point, uint16_t value)
{
    if (!IsReady())
        return false;
    return GatedSend("DLK_PTZCruise_Other", [&] {
        return DLK_PTZCruise_Other(m_hDecoder->GetUserID(), m_nDecodeChannel, command, route,
                                   point, value);
    });
}

bool CTvwallPTZControl::PTZTrack(uint32_t command)
{
    if (!IsReady())
        return false;
    return GatedSend("DLK_PTZTrack_Other", [&] {
        return DLK_PTZTrack_Other(m_hDecoder->GetUserID(), m_nDecodeChannel, command);
    });
}

} // namespace Vantic
