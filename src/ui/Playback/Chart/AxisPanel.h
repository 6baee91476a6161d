/*
 * Declares the base on which a chart is built: a derived view sets the plot rectangle and then
 * calls Draw, while callers add series and set the ranges through the axis accessors. Series reach
 * the axes by pointers into the panel, so they depend on it staying in place.
 */
#pragma once

#include "ui/Playback/Chart/ChartAxis.h"

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

class CChartSeries;
class QPainter;

// Two axes and an ordered list of series, drawn in list order; owns the series.
class CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();
    // A copy would delete the same series a second time, and its axis callbacks would still read
    // the first panel's rectangle.
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    void AddSeries(CChartSeries* pSeries);
    void InsertSeries(int index, CChartSeries* pSeries);
    CChartSeries* GetSeries(int index) const;
    CChartSeries* FindSeries(int type) const;
    void GetSeriesOfType(int type, std::vector<CChartSeries*>& result) const;
    int GetSeriesCount() const { return static_cast<int>(m_series.size()); }
    void RemoveSeries(int index);
    void ClearSeries();

    virtual void Draw(QPainter& painter);

    void SetTitle(const QString& title) { m_strTitle = title; }
    QString GetTitle() const { return m_strTitle; }
    void SetSubTitle(const QString& subTitle) { m_strSubTitle = subTitle; }
    QString GetSubTitle() const { return m_strSubTitle; }

    void SetPlotRect(const QRect& rect);
    QRect GetPlotRect() const { return m_plotRect; }
    int GetPlotWidth() const { return m_nPlotWidth; }
    int GetPlotHeight() const { return m_nPlotHeight; }
    // A range set through this reference reaches the axis scale at the next Draw.
    CChartAxis& VerticalAxis() { return m_verticalAxis; }
    CChartAxis& HorizontalAxis() { return m_horizontalAxis; }

private:
    void Adopt(CChartSeries* pSeries);

    QString m_strTitle;
    QString m_strSubTitle;
    QRect m_plotRect;
    // Width and height repeat m_plotRect; change them through SetPlotRect so that the three agree.
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    CChartAxis m_verticalAxis;
    CChartAxis m_horizontalAxis;
    std::vector<CChartSeries*> m_series; // owned
};
