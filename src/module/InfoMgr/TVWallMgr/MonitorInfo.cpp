#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"

#include <cstdio>
#include <cstdlib>

namespace Vantic {

MonitorInfo::MonitorInfo(const MonitorInfo& other)
{
    CopyFrom(other);
}

MonitorInfo& MonitorInfo::operator=(const MonitorInfo& other)
{
    if (this != &other) {
        // Windows beyond the other's count go back to their defaults.
        for (int w = 0; w < kMonitorMaxWindows; ++w) {
            m_windowRoles[w] = 1;
            m_decodeStates[w] = 1;
            m_loopStates[w] = 1;
            m_cycleWindows[w] = false;
            m_soundWindows[w] = false;
        }
        CopyFrom(other);
    }
    return *this;
}

void MonitorInfo::CopyFrom(const MonitorInfo& other)
{
    m_nMonitorNo = other.m_nMonitorNo;
    m_nDecoderIndex = other.m_nDecoderIndex;
    m_nOutputIndex = other.m_nOutputIndex;
    m_nOutputKind = other.m_nOutputKind;
    m_nWindowCount = other.m_nWindowCount;
    m_rect = other.m_rect;
    m_nSelectedWindow = -1;
    m_strName = other.m_strName;
    for (int w = 0; w < other.m_nWindowCount && w < kMonitorMaxWindows; ++w) {
        m_windowRoles[w] = other.m_windowRoles[w];
        m_decodeStates[w] = other.m_decodeStates[w];
        m_loopStates[w] = other.m_loopStates[w];
        m_cycleWindows[w] = other.m_cycleWindows[w];
        m_soundWindows[w] = other.m_soundWindows[w];
    }
}

bool MonitorInfo::IsCountedWindow(int window) const
{
    return window >= 0 && window < m_nWindowCount && window < kMonitorMaxWindows;
}

bool MonitorInfo::IsAnyWindow(int window)
{
    return window >= 0 && window < kMonitorMaxWindows;
}

void MonitorInfo::SetSelectedWindow(int window)
{
    if (window >= 0)
        m_nSelectedWindow = window;
}

int MonitorInfo::GetWindowRole(int window) const
{
    return IsCountedWindow(window) ? m_windowRoles[window] : 1;
}

void MonitorInfo::SetWindowRole(int window, int role)
{
    if (IsCountedWindow(window))
        m_windowRoles[window] = role;
}

int MonitorInfo::GetWindowDecodeState(int window) const
{
    return IsCountedWindow(window) ? m_decodeStates[window] : 1;
}

void MonitorInfo::SetWindowDecodeState(int window, int state)
{
    if (IsCountedWindow(window))
        m_decodeStates[window] = state;
}

int MonitorInfo::GetWindowLoopState(int window) const
{
    return IsCountedWindow(window) ? m_loopStates[window] : 1;
}

void MonitorInfo::SetWindowLoopState(int window, int state)
{
    if (IsCountedWindow(window))
        m_loopStates[window] = state;
}

bool MonitorInfo::IsCycleWindow(int window) const
{
    return IsAnyWindow(window) && m_cycleWindows[window];
}

void MonitorInfo::SetCycleWindow(int window, bool cycle)
{
    if (IsAnyWindow(window))
        m_cycleWindows[window] = cycle;
}

bool MonitorInfo::IsSoundWindow(int window) const
{
    return IsAnyWindow(window) && m_soundWindows[window];
}

void MonitorInfo::SetSoundWindow(int window, bool on)
{
    for (bool& sound : m_soundWindows)
        sound = false;
    if (IsAnyWindow(window))
        m_soundWindows[window] = on;
}

int MonitorInfo::MakeMonitorNo(int decoderIndex, int outputIndex)
{
    char text[32] = {};
    std::snprintf(text, sizeof(text), "%d%02d", decoderIndex + 1, outputIndex);
    return std::atoi(text);
}

} // namespace Vantic
