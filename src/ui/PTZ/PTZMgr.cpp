#include "ui/PTZ/PTZMgr.h"

#include "ui/PTZ/PTZControlTarget.h"
#include "ui/PTZ/PTZPanel.h"
#include "ui/Public/Context/UiContext.h"

#include <vector>

using namespace Vantic;

namespace {

CHandle<CChannel> ChannelOf(CPTZPanel* pPanel)
{
    CPTZControlTarget* pTarget = pPanel->GetPTZTarget();
    return pTarget ? pTarget->GetChannel() : CHandle<CChannel>();
}

} // namespace

CPTZMgr* CUiContext::PTZPanels()
{
    return Get<CPTZMgr>();
}

CPTZMgr* CPTZMgr::GetInstance()
{
    return CUiContext::Current().PTZPanels();
}

bool CPTZMgr::Attach(CPTZPanel* pPanel)
{
    if (!pPanel)
        return false;
    const CHandle<CChannel> hChannel = ChannelOf(pPanel);
    if (hChannel.Empty())
        return false;
    m_panels[pPanel] = hChannel;
    return true;
}

bool CPTZMgr::Detach(CPTZPanel* pPanel)
{
    if (!pPanel)
        return false;
    m_panels.erase(pPanel);
    return true;
}

bool CPTZMgr::Contains(CPTZPanel* pPanel) const
{
    return m_panels.count(pPanel) != 0;
}

void CPTZMgr::NotifyPanels(CPTZPanel* pPanel, int type, int value)
{
    if (!pPanel)
        return;
    const CHandle<CChannel> hChannel = ChannelOf(pPanel);
    if (hChannel.Empty())
        return;
    // Collected first: a panel's refresh may attach or detach panels.
    std::vector<CPTZPanel*> panels;
    for (const auto& [panel, hPanelChannel] : m_panels) {
        if (hPanelChannel == hChannel)
            panels.push_back(panel);
    }
    for (CPTZPanel* panel : panels)
        panel->UpdatePTZState(type, value);
}
