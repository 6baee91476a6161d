#pragma once

#include <QRect>

#include <functional>

// One axis of a chart panel: maps values to pixels of the panel's plot rectangle, which
// the panel hands over as a callback.
class CChartAxis
{
public:
    void SetPlotRect(std::function<QRect()> plotRect) { m_plotRect = std::move(plotRect); }
    void SetRange(double minimum, double maximum);
    void GetRange(double& minimum, double& maximum) const;
    double GetMinimum() const { return m_dMinimum; }
    double GetMaximum() const { return m_dMaximum; }
    void SetHorizontal(bool horizontal) { m_bHorizontal = horizontal; }
    void SetReversed(bool reversed) { m_bReversed = reversed; }

    // A range of 0 maps everything to the centre pixel; nothing is clamped.
    void ValueToPixel(double value, int& pixel) const;
    void PixelToValue(int pixel, double& value) const;

    void SetPixelRange(int start, int end);
    void UpdatePixelRange();
    void UpdateScale();
    // The axis's step of a panel draw: its pixel extent from the plot rectangle.
    void Draw();

    int GetStartPixel() const { return m_nStart; }
    int GetEndPixel() const { return m_nEnd; }
    double GetScale() const { return m_dScale; }

private:
    std::function<QRect()> m_plotRect; // the panel's plot rectangle; empty: none
    double m_dMinimum = 0;
    double m_dMaximum = 100.0;
    bool m_bHorizontal = true;
    bool m_bReversed = false;
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nSpan = 0;
    double m_dScale = 0;
    int m_nCentre = 0;
    double m_dRange = 0;
};
