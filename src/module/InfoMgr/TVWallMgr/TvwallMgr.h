#pragma once

#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Singleton.h"

namespace Vantic {

// The wall's output mode: 0 none chosen, 1 BNC, 2 VGA, HDMI and DVI, 3 mixed.
enum TvwallOutputMode
{
    TVWALL_OUTPUT_NONE = 0,
    TVWALL_OUTPUT_BNC = 1,
    TVWALL_OUTPUT_DISPLAY = 2,
    TVWALL_OUTPUT_MIXED = 3,
};

// The one row of wall-wide settings.
class CTvwallMgr : public CSingleton<CTvwallMgr>, public CBaseErrorCode
{
public:
    int GetCurOutputCfg() const { return m_wallData.CurOutputCfg; }
    // The row is written anew, so it gets a new key each time.
    bool SetCurOutputCfg(int mode);

private:
    friend class CSingleton<CTvwallMgr>;
    CTvwallMgr();
    virtual ~CTvwallMgr() = default;

    tagTVWallData m_wallData;
};

} // namespace Vantic
