/*
 * Mirrors one database row of wall-wide settings in memory: construction loads it or inserts a
 * default, and a mode change replaces it.
 */
#include "module/InfoMgr/TVWallMgr/TvwallMgr.h"

namespace Vantic {

CTvwallMgr::CTvwallMgr()
{
    if (!CTVWallDataProcess::Select(m_wallData)) {
        m_wallData = tagTVWallData();
        CTVWallDataProcess::Insert(m_wallData);
    }
}

bool CTvwallMgr::SetCurOutputCfg(int mode)
{
    m_wallData.CurOutputCfg = mode;
    CTVWallDataProcess::Delete(m_wallData.LSH);
    CTVWallDataProcess::Insert(m_wallData);
    return true;
}

} // namespace Vantic
