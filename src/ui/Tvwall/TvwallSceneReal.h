/*
 * Declares the wall widget, which keeps its monitors in a list of entries and addresses them from
 * outside by monitor number. FindEntry turns such a number into a place in that list. Which
 * monitors are selected is kept apart, in the selector child handed out by GetSelector. The mouse
 * handlers share the press position, the offsets and the hit zone among the members, so a press,
 * its moves and its release have to arrive in that order.
 */
#pragma once

#include "ui/Tvwall/Monitor.h"

#include <QFrame>
#include <QPoint>

#include <memory>
#include <vector>

// Held here by pointer alone, so a forward declaration is enough. Monitor.h has to be included in
// full, because its RightMenuType and ZoneNone are used below.
class QRubberBand;
class TvwallSceneSelector;

// The wall widget: owns the monitors, selects them by click, Ctrl-click or rubber band,
// moves them by their name bar and resizes them by their edges in edit mode.
class TvwallSceneReal : public QFrame
{
    Q_OBJECT
public:
    explicit TvwallSceneReal(QWidget* parent = nullptr);
    ~TvwallSceneReal() override;

    // Takes the record over when it returns true.
    bool AddMonitor(std::unique_ptr<Vantic::MonitorInfo>& info);
    void RemoveMonitor(int monitorNo);
    void SetEditMode(bool on);
    bool IsEditMode() const { return m_bEditMode; }
    Vantic::MonitorInfo* GetCurrentMonitor() const;
    int GetSelectedCount() const;
    void EnableMonitorEdit() { m_bMonitorEdit = true; }
    void DisableMonitorEdit() { m_bMonitorEdit = false; }
    void SetCurrentWindowCount(int count);
    void SetCurrentWindowState(int state);
    void SetMonitorWindowState(int monitorNo, int window, int state);
    void UpdateDecoderWindows(int decoderIndex, int channelCount, int reservedCount);
    void SetMonitorName(int monitorNo, const QString& name);
    void MoveUpDecodersBehind(int removedRow);
    void SelectInRect(const QRect& rect);
    QPoint LimitMoveOffset(const QPoint& raw) const;
    Monitor* FindMonitor(int monitorNo) const;
    std::vector<Monitor*> GetMonitors() const;
    Monitor* GetTopLeftMonitor() const;
    TvwallSceneSelector* GetSelector() const { return m_pSelector; }

public slots:
    void OnMonitorAreaClick(int monitorNo, int window);
    void OnMonitorClose(int monitorNo);

signals:
    void SelectMonitor(Vantic::MonitorInfo* info);
    void MonitorRegionDropSignal(int groupRow, int streamRow, void* source);
    void OperatorSceneMonitorAreaClick(int monitorNo, int window);
    void MonitorRegionRightMenuClick(Vantic::MonitorInfo* info, Monitor::RightMenuType type);
    void CloseMonitor(int monitorNo);
    void UnSelectMonitor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Entry
    {
        int monitorNo = -1;
        int sequence = 0;
        Monitor* monitor = nullptr; // owned (child)
    };
    int FindEntry(int monitorNo) const;
    Monitor* FindWatched(QObject* watched) const;

    // The entries point at child widgets, which Qt deletes together with the wall. A monitor
    // deleted earlier has to leave this list as well, or its entry would dangle.
    std::vector<Entry> m_monitors;
    QPoint m_bandOrigin;
    QRubberBand* m_pRubberBand = nullptr;   // child
    TvwallSceneSelector* m_pSelector = nullptr; // child
    bool m_bPressing = false;
    QPoint m_pressPos;
    QPoint m_appliedMove;
    QPoint m_appliedResize;
    bool m_bBandActive = false;
    // Kept apart from m_bMonitorEdit, which has its own pair of switches; both start switched on.
    bool m_bEditMode = true;
    int m_nHitZone = Monitor::ZoneNone;
    int m_nSequence = 0;
    bool m_bMonitorEdit = true;
};
