#pragma once

#include <vector>

class CAxisPanel;
class CChartAxis;
class QPainter;

// One layer of a chart: points plus a way to draw them on the panel's axes.
class CChartSeries
{
public:
    CChartSeries() = default;
    virtual ~CChartSeries() = default;
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    virtual void Clear();
    virtual void Draw(QPainter& painter) = 0;
    // The kind by which panels and time lines find a series; -1 for kinds nobody looks for.
    virtual int GetType() const { return -1; }

    void AddPoint(double x, double y);
    void AddValue(double y);
    void SetPoint(int index, double x, double y);
    int GetCount() const { return static_cast<int>(m_xValues.size()); }
    double GetX(int index) const { return m_xValues[static_cast<size_t>(index)]; }
    double GetY(int index) const { return m_yValues[static_cast<size_t>(index)]; }
    double GetMaxX() const;
    double GetMinX() const;
    double GetMaxY() const;
    double GetMinY() const;

    void XPixel(int index, int& pixel) const;
    void YPixel(int index, int& pixel) const;
    void XToPixel(double value, int& pixel) const;
    void YToPixel(double value, int& pixel) const;
    void PixelToX(int pixel, double& value) const;
    void PixelToY(int pixel, double& value) const;
    int XToPixel(double value) const;
    int YToPixel(double value) const;

    void SetStyleFlag(bool on) { m_bStyleFlag = on; }
    bool GetStyleFlag() const { return m_bStyleFlag; }
    void SetInterval(int seconds) { m_nInterval = seconds; }
    int GetInterval() const { return m_nInterval; }

    CAxisPanel* GetPanel() const { return m_pPanel; }
    CChartAxis* GetXAxis() const { return m_pXAxis; }
    CChartAxis* GetYAxis() const { return m_pYAxis; }

protected:
    friend class CAxisPanel;

    // The x range of the horizontal axis now.
    void XRange(double& minimum, double& maximum) const;
    // Whether a span [x1, x2] shows in the x range (touching ends count).
    bool IsSpanVisible(double x1, double x2) const;

    CAxisPanel* m_pPanel = nullptr; // not owned
    CChartAxis* m_pXAxis = nullptr; // the panel's
    CChartAxis* m_pYAxis = nullptr; // the panel's
    bool m_bStyleFlag = false;
    int m_nInterval = -1;
    std::vector<double> m_xValues;
    std::vector<double> m_yValues;
};
