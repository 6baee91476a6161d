#pragma once

#include "ui/Playback/Chart/DateTimePair.h"

#include <QBasicTimer>
#include <QDateTime>
#include <QFrame>
#include <QList>

#include <cstdint>

class CAxisSeries;
class CChartView;
class CMouseTextSeries;
class CTimeRectSeries;
class QTimer;

// The time line of one camera: whole days of recording as bars, ticks, a centre line at
// the play position and the time under the pointer. Dragging, clicking, the wheel and the
// move and zoom buttons move through time; MouseClick reports the chosen time. Times are
// 64-bit seconds since 1970; the axis counts seconds from 00:00 of the first shown day.
class CTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int MinZoomLevel = 7;
    static constexpr int MaxZoomLevel = 13;

    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void SetDate(const QDate& date);
    void SetDateRange(const QDate& first, const QDate& last);
    void AddRecordSegments(const QList<CDateTimePair>& segments);
    void AddRecordSegment(const QDateTime& start, const QDateTime& end, const QBrush& brush,
                          int type);
    virtual void ClearSegments();
    void SetCurrentTime(int64_t time);
    void SetCurrentDateTime(const QDateTime& dateTime);
    void SetTitle(const QString& title);

    // The level's tick interval (also the move step) and view width in seconds.
    static int TickInterval(int zoomLevel);
    static int MoveStep(int zoomLevel);
    static int ViewWidth(int zoomLevel);

    CChartView* GetChartView() const { return m_pChartView; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    QDateTime GetOrigin() const { return m_origin; }
    void GetViewRange(double& minimum, double& maximum) const;
    bool IsDragging() const { return m_bDragging; }
    CTimeRectSeries* GetRecordSeries() const;
    CAxisSeries* GetAxisSeries() const;
    CMouseTextSeries* GetMouseTextSeries() const;

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(int64_t time);
    void MouseClick(int64_t time, int64_t nextPixelTime);

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void ShowMaxsize();
    void ShowNormalSize();
    void OnUpdateTimeSlider();

protected:
    virtual void InitExtraSeries() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void PostUpdate(int offset = 0);
    // The section's span in axis seconds, cut to the shown days; false when it is not shown.
    bool ClipToShownDays(const CDateTimePair& segment, int64_t& x1, int64_t& x2) const;
    bool m_bMenuShown = false;

private:
    void InitSeries();
    void SetZoomLevel(int level);
    void SetViewWidth(double width);
    void SetViewRange(double minimum, double maximum);
    // A move-button step: positive towards later times, kept within the reachable range.
    void StepView(double step);
    QString CentreText() const;
    int64_t OriginSeconds() const { return m_origin.toSecsSinceEpoch(); }
    int64_t ClampToShownDays(int64_t time) const;
    void CentreOn(int64_t time);
    bool IsInPlot(const QPoint& position) const;
    void ClearMouseText();

    QDateTime m_origin;
    CChartView* m_pChartView = nullptr; // child; owns the series
    bool m_bDragging = false;
    QDateTime m_begin;
    QDateTime m_end;
    int64_t m_nMinValue = -43200;
    int64_t m_nMaxValue = 129600;
    int m_nZoomLevel = MinZoomLevel;
    int64_t m_nPressOffset = 0;
    QPoint m_mousePosition;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer* m_pHoverTimer = nullptr; // child
    QBasicTimer m_leaveTimer;
};
