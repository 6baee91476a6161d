/*
 * Converts between values and pixels along one axis. SetRange stores the value ends and
 * SetPixelRange the pixel ends; UpdateScale derives from both the range and scale used for
 * mapping. Draw paints nothing: it refreshes the pixel ends from the plot rectangle, and the scale
 * with them.
 */
#include "ui/Playback/Chart/ChartAxis.h"

#include <QtGlobal>

// Leaves the scale as it was; mapping fits the new range after UpdateScale, SetPixelRange or Draw.
void CChartAxis::SetRange(double minimum, double maximum)
{
    m_dMinimum = minimum;
    m_dMaximum = maximum;
}

void CChartAxis::GetRange(double& minimum, double& maximum) const
{
    minimum = m_dMinimum;
    maximum = m_dMaximum;
}

// For 0 to 100 on pixels 24 to 224 the scale is 2: value 25 maps to 74, or to 174 when reversed.
void CChartAxis::ValueToPixel(double value, int& pixel) const
{
    if (m_dRange == 0) {
        pixel = m_nCentre;
        return;
    }
    pixel = m_bReversed ? m_nStart + qRound((m_dMaximum - value) * m_dScale)
                        : m_nStart + qRound((value - m_dMinimum) * m_dScale);
}

// With no pixel span, any pixel gives the value at the start: the minimum, or the maximum when
// reversed.
void CChartAxis::PixelToValue(int pixel, double& value) const
{
    const double distance = m_nSpan == 0 ? 0 : (pixel - m_nStart) * m_dRange / m_nSpan;
    value = m_bReversed ? m_dMaximum - distance : m_dMinimum + distance;
}

void CChartAxis::SetPixelRange(int start, int end)
{
    m_nStart = start;
    m_nEnd = end;
    m_nSpan = end - start;
    m_nCentre = (start + end) / 2;
    UpdateScale();
}

void CChartAxis::UpdateScale()
{
    m_dRange = m_dMaximum - m_dMinimum;
    m_dScale = m_dRange == 0 ? 0 : m_nSpan / m_dRange;
}

void CChartAxis::UpdatePixelRange()
{
    if (!m_plotRect)
        return;
    const QRect plot = m_plotRect();
    // The end is one past the last pixel; QRect::right() would be one less.
    if (m_bHorizontal)
        SetPixelRange(plot.left(), plot.left() + plot.width());
    else
        SetPixelRange(plot.top(), plot.top() + plot.height());
}

void CChartAxis::Draw()
{
    UpdatePixelRange();
}
