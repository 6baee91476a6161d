/*
 * Keeps the series of a chart panel and ties them to its two axes. A series passes through Adopt
 * on its way into the list, and from then on the panel deletes it. The plot rectangle has to be
 * set before Draw: the axes fetch it there first, and the series then map their values with the
 * result.
 */
#include "ui/Playback/Chart/AxisPanel.h"

#include "ui/Playback/Chart/ChartSeries.h"

// The axes hold a callback, not a copy of the rectangle, so a later SetPlotRect reaches them at
// the next Draw. Pixels grow downwards, so the vertical axis is reversed to put its maximum at the
// top.
CAxisPanel::CAxisPanel()
{
    m_verticalAxis.SetPlotRect([this] { return GetPlotRect(); });
    m_verticalAxis.SetHorizontal(false);
    m_verticalAxis.SetReversed(true);
    m_horizontalAxis.SetPlotRect([this] { return GetPlotRect(); });
    m_horizontalAxis.SetHorizontal(true);
    m_horizontalAxis.SetReversed(false);
}

CAxisPanel::~CAxisPanel()
{
    ClearSeries();
}

void CAxisPanel::Adopt(CChartSeries* pSeries)
{
    pSeries->m_pPanel = this;
    pSeries->m_pXAxis = &m_horizontalAxis;
    pSeries->m_pYAxis = &m_verticalAxis;
}

// The series must come from new and be listed once, since the panel deletes each entry.
void CAxisPanel::AddSeries(CChartSeries* pSeries)
{
    if (!pSeries)
        return;
    Adopt(pSeries);
    m_series.push_back(pSeries);
}

void CAxisPanel::InsertSeries(int index, CChartSeries* pSeries)
{
    if (!pSeries)
        return;
    Adopt(pSeries);
    // With three series, index 9 becomes 3 and appends; -1 becomes 0 and inserts at the front.
    const int clamped = std::max(0, std::min(index, GetSeriesCount()));
    m_series.insert(m_series.begin() + clamped, pSeries);
}

CChartSeries* CAxisPanel::GetSeries(int index) const
{
    if (index < 0 || index >= GetSeriesCount())
        return nullptr;
    return m_series[static_cast<size_t>(index)];
}

CChartSeries* CAxisPanel::FindSeries(int type) const
{
    for (CChartSeries* pSeries : m_series) {
        if (pSeries->GetType() == type)
            return pSeries;
    }
    return nullptr;
}

// Appends in list order and leaves what result already holds.
void CAxisPanel::GetSeriesOfType(int type, std::vector<CChartSeries*>& result) const
{
    for (CChartSeries* pSeries : m_series) {
        if (pSeries->GetType() == type)
            result.push_back(pSeries);
    }
}

// Deletes the object too; the series behind it move down one index.
void CAxisPanel::RemoveSeries(int index)
{
    if (index < 0 || index >= GetSeriesCount())
        return;
    delete m_series[static_cast<size_t>(index)];
    m_series.erase(m_series.begin() + index);
}

void CAxisPanel::ClearSeries()
{
    for (CChartSeries* pSeries : m_series)
        delete pSeries;
    m_series.clear();
}

void CAxisPanel::SetPlotRect(const QRect& rect)
{
    m_plotRect = rect;
    m_nPlotWidth = rect.width();
    m_nPlotHeight = rect.height();
}

void CAxisPanel::Draw(QPainter& painter)
{
    m_verticalAxis.Draw();
    m_horizontalAxis.Draw();
    for (CChartSeries* pSeries : m_series)
        pSeries->Draw(painter);
}
