#pragma once

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Public/Handle.h"

#include <QObject>

#include <map>

class CPTZPanel;

// The open PTZ panels and the camera channel each one is attached to, so that a run
// state changed on one panel shows on every panel of that camera. GUI thread only.
class CPTZMgr : public QObject
{
public:
    // The current UI context's registry (CUiContext::PTZPanels()).
    static CPTZMgr* GetInstance();

    // A panel without a channel is not stored.
    bool Attach(CPTZPanel* pPanel);
    bool Detach(CPTZPanel* pPanel);
    bool Contains(CPTZPanel* pPanel) const;
    // Every panel on the caller's channel, the caller included.
    void NotifyPanels(CPTZPanel* pPanel, int type, int value);

private:
    std::map<CPTZPanel*, Vantic::CHandle<Vantic::CChannel>> m_panels; // panels not owned
};
