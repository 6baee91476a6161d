#pragma once

#include "ui/Playback/Chart/DateTimePair.h"

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>

#include <cstdint>
#include <ctime>

class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;
class QIcon;
class QTimer;

// Where a popup goes for an anchor rectangle (global coordinates): under it, or
// above it when there is no room below, kept inside the anchor's screen.
QRect g_GetPopupGeometry(const QRect& anchor, QWidget* pPopup);

// The time line of the playback page: one row of recordings per camera, sixteen at
// most, four in view. Zoom from 24 h to 1 h, move by buttons or drag, a click on a
// row tells which camera and time; each row has a record-type filter pop-up.
// The horizontal value is seconds from the day origin (midnight of the first day).
class CMultiTimeSlider : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kRowSeriesCount = 16;
    static constexpr int kMinZoomLevel = 9;
    static constexpr int kMaxZoomLevel = 13;

    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    void SetChannelCount(int count);
    void SetChannelNames(const QStringList& names);
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& first, const QDate& last);
    void SetCurrentTime(const QDateTime& time);
    void SetCurrentTime(uint32_t secondsSince1970);

    void AddRecordSegments(const QList<CDateTimePair>& pairs, int row);
    void AddAllRecordSegments(const QMap<int, QList<CDateTimePair>>& rows);
    void RemoveRecordType(int type, int row);
    void ClearRow(int row);
    void ClearAllRecordSegments();

    void AddFilterItem(int row, const QIcon& icon, const QString& text, int type);
    void ClearFilter(int row);
    void ClearAllFilters();

    virtual void ClearSegments();
    virtual void InitExtraSeries();

    void SetZoomLevel(int level);
    int GetZoomLevel() const { return m_nZoomLevel; }
    static int GetZoomWidth(int level);
    static int GetTickInterval(int level);
    static int GetMoveStep(int level);

    CMultiChartView* Chart() const { return m_pChart; }
    CTimeRectSeries* RowSeries(int row) const;
    CTimeSliderFilterPopup* FilterPopup(int row) const;
    void GetXRange(double& minimum, double& maximum) const;
    int64_t GetLowerLimit() const { return m_n64LowerLimit; }
    int64_t GetUpperLimit() const { return m_n64UpperLimit; }
    QDateTime GetDayOrigin() const { return m_dayOrigin; }
    bool IsNavigating() const { return m_bNavigating; }

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(int row, time_t time);
    void MouseClick(time_t time);
    void MouseClick(time_t start, time_t end);

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();
    void OnTriggered(const QList<int>& types);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetCurrentSeconds(int64_t secondsSince1970);
    // Adds the pairs' rectangles to a valid row without a redraw.
    void AddPairs(const QList<CDateTimePair>& pairs, int row);
    void SetSpan(double width);
    void SetXRange(double minimum, double maximum);
    void ShowCentreTime();
    void PostUpdate(int offset = 0);
    bool IsValidRow(int row) const;
    // Seconds from the plot's left edge to x, in the current range.
    double PixelToSeconds(int x) const;

    CMultiChartView* m_pChart = nullptr; // child
    int m_nZoomLevel = kMinZoomLevel;
    int m_nDragAnchor = 0;
    QPoint m_lastMousePosition;
    double m_dDragStartMinimum = 0;
    double m_dDragStartMaximum = 0;
    bool m_bNavigating = false;
    bool m_bMouseInside = false;
    QDateTime m_dayOrigin;
    int64_t m_n64LowerLimit = -43200;
    int64_t m_n64UpperLimit = 129600;
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    QTimer* m_pRefreshTimer = nullptr;            // child
    QList<CTimeSliderFilterPopup*> m_filterPopups; // children
};
