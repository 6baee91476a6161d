#pragma once

// A monitor's place on the wall layout, in layout units.
class MonitorRect
{
public:
    MonitorRect() = default;
    MonitorRect(int x, int y, int width, int height);
    virtual ~MonitorRect() = default;
    MonitorRect(const MonitorRect&) = default;
    MonitorRect& operator=(const MonitorRect&) = default;

    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetRect(int x, int y, int width, int height);

private:
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
