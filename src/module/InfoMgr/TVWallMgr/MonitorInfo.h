#pragma once

#include "module/InfoMgr/TVWallMgr/MonitorRect.h"

#include <string>

namespace Vantic {

enum WindowRole
{
    WINDOW_ROLE_PREVIEW = 1,
    WINDOW_ROLE_ALARM = 2,
    WINDOW_ROLE_OTHER = 3,
};

constexpr int kMonitorMaxWindows = 16;

// One monitor of the wall: a decoder output placed on the layout, with the state of
// its windows. A plain value: the wall pages create, edit and copy it.
class MonitorInfo
{
public:
    MonitorInfo() = default;
    // A copy has no selected window; windows beyond the window count keep defaults.
    MonitorInfo(const MonitorInfo& other);
    MonitorInfo& operator=(const MonitorInfo& other);

    int GetMonitorNo() const { return m_nMonitorNo; }
    void SetMonitorNo(int monitorNo) { m_nMonitorNo = monitorNo; }
    int GetDecoderIndex() const { return m_nDecoderIndex; }
    void SetDecoderIndex(int index) { m_nDecoderIndex = index; }
    int GetOutputIndex() const { return m_nOutputIndex; }
    void SetOutputIndex(int index) { m_nOutputIndex = index; }
    int GetOutputKind() const { return m_nOutputKind; }
    void SetOutputKind(int kind) { m_nOutputKind = kind; }
    int GetWindowCount() const { return m_nWindowCount; }
    void SetWindowCount(int count) { m_nWindowCount = count; }
    const MonitorRect& GetRect() const { return m_rect; }
    void SetRect(const MonitorRect& rect) { m_rect = rect; }
    int GetSelectedWindow() const { return m_nSelectedWindow; }
    void SetSelectedWindow(int window);
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }

    // 1 for a window outside 0 to window count - 1.
    int GetWindowRole(int window) const;
    void SetWindowRole(int window, int role);
    int GetWindowDecodeState(int window) const;
    void SetWindowDecodeState(int window, int state);
    int GetWindowLoopState(int window) const;
    void SetWindowLoopState(int window, int state);
    // False for a window outside 0 to 15.
    bool IsCycleWindow(int window) const;
    void SetCycleWindow(int window, bool cycle);
    bool IsSoundWindow(int window) const;
    // Only one window has its sound on.
    void SetSoundWindow(int window, bool on);

    // The number a monitor shows: decoder index + 1, then the output index in two digits.
    static int MakeMonitorNo(int decoderIndex, int outputIndex);

private:
    bool IsCountedWindow(int window) const;
    static bool IsAnyWindow(int window);
    void CopyFrom(const MonitorInfo& other);

    int m_nMonitorNo = -1;
    int m_nDecoderIndex = 0;
    int m_nOutputIndex = -1;
    int m_nOutputKind = 1;
    int m_nWindowCount = -1;
    int m_windowRoles[kMonitorMaxWindows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_decodeStates[kMonitorMaxWindows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_loopStates[kMonitorMaxWindows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    MonitorRect m_rect;
    int m_nSelectedWindow = -1;
    bool m_cycleWindows[kMonitorMaxWindows] = {};
    bool m_soundWindows[kMonitorMaxWindows] = {};
    std::string m_strName;
};

} // namespace Vantic
