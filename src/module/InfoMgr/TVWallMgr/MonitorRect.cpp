#include "module/InfoMgr/TVWallMgr/MonitorRect.h"

MonitorRect::MonitorRect(int x, int y, int width, int height)
    : m_nX(x)
    , m_nY(y)
    , m_nWidth(width)
    , m_nHeight(height)
{
}

void MonitorRect::SetRect(int x, int y, int width, int height)
{
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
}
