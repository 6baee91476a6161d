/*
 * Stores the points of a chart layer and converts them through the axes its panel assigned. The
 * pixel methods pass values on to the axis, so their results are current after the axes have had
 * their step in the panel's draw. A series without axes gets 0 from the conversions instead of an
 * unset value.
 */
#include "ui/Playback/Chart/ChartSeries.h"

#include "ui/Playback/Chart/ChartAxis.h"

#include <algorithm>

// The two lists must grow and shrink together: GetCount looks at the x values alone, yet its
// result bounds the y values too.
void CChartSeries::Clear()
{
    m_xValues.clear();
    m_yValues.clear();
}

void CChartSeries::AddPoint(double x, double y)
{
    m_xValues.push_back(x);
    m_yValues.push_back(y);
}

// Uses the count before the addition as x, so values added to an empty series land at 0, 1, 2.
void CChartSeries::AddValue(double y)
{
    AddPoint(static_cast<double>(GetCount()), y);
}

// Replaces an existing point; an index outside the list is ignored and does not extend it.
void CChartSeries::SetPoint(int index, double x, double y)
{
    if (index < 0 || index >= GetCount())
        return;
    m_xValues[static_cast<size_t>(index)] = x;
    m_yValues[static_cast<size_t>(index)] = y;
}

// A series without points has no extremes; 0 keeps callers away from undefined values.
double CChartSeries::GetMaxX() const
{
    return m_xValues.empty() ? 0 : *std::max_element(m_xValues.begin(), m_xValues.end());
}

double CChartSeries::GetMinX() const
{
    return m_xValues.empty() ? 0 : *std::min_element(m_xValues.begin(), m_xValues.end());
}

double CChartSeries::GetMaxY() const
{
    return m_yValues.empty() ? 0 : *std::max_element(m_yValues.begin(), m_yValues.end());
}

double CChartSeries::GetMinY() const
{
    return m_yValues.empty() ? 0 : *std::min_element(m_yValues.begin(), m_yValues.end());
}

// The index is not checked here or in GetX; it must be below GetCount.
void CChartSeries::XPixel(int index, int& pixel) const
{
    XToPixel(GetX(index), pixel);
}

void CChartSeries::YPixel(int index, int& pixel) const
{
    YToPixel(GetY(index), pixel);
}

void CChartSeries::XToPixel(double value, int& pixel) const
{
    pixel = 0;
    if (m_pXAxis)
        m_pXAxis->ValueToPixel(value, pixel);
}

void CChartSeries::YToPixel(double value, int& pixel) const
{
    pixel = 0;
    if (m_pYAxis)
        m_pYAxis->ValueToPixel(value, pixel);
}

int CChartSeries::XToPixel(double value) const
{
    int pixel = 0;
    XToPixel(value, pixel);
    return pixel;
}

int CChartSeries::YToPixel(double value) const
{
    int pixel = 0;
    YToPixel(value, pixel);
    return pixel;
}

void CChartSeries::PixelToX(int pixel, double& value) const
{
    value = 0;
    if (m_pXAxis)
        m_pXAxis->PixelToValue(pixel, value);
}

void CChartSeries::PixelToY(int pixel, double& value) const
{
    value = 0;
    if (m_pYAxis)
        m_pYAxis->PixelToValue(pixel, value);
}

void CChartSeries::XRange(double& minimum, double& maximum) const
{
    minimum = 0;
    maximum = 0;
    if (m_pXAxis)
        m_pXAxis->GetRange(minimum, maximum);
}

// Expects x1 <= x2. For a range of 100 to 200, 50 to 150 passes by its end, 150 to 250 by its
// start, and 50 to 250 by the last test, as both its ends lie outside.
bool CChartSeries::IsSpanVisible(double x1, double x2) const
{
    double minimum = 0;
    double maximum = 0;
    XRange(minimum, maximum);
    return (x2 >= minimum && x2 <= maximum) || (x1 >= minimum && x1 <= maximum)
           || (x1 <= minimum && x2 >= maximum);
}
