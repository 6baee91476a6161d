#pragma once

#include "ui/Tvwall/Monitor.h"

#include <QScrollArea>

#include <memory>
#include <vector>

class QGridLayout;
class TvwallSceneReal;

// The TV wall as the page sees it: a scrolled 2500 x 1600 wall that takes decoder
// outputs dropped from the decoder tree and relays the monitors' signals.
class TvwallScene : public QScrollArea
{
    Q_OBJECT
public:
    explicit TvwallScene(QWidget* parent = nullptr);
    ~TvwallScene() override;

    // Takes the record over when it returns true; else it stays the caller's.
    bool AddMonitor(std::unique_ptr<Vantic::MonitorInfo>& info);
    void RemoveMonitor(int monitorNo);
    Vantic::MonitorInfo* GetCurrentMonitor() const;
    int GetSelectedCount() const;
    // The records stay the wall's.
    void GetAllMonitors(std::vector<Vantic::MonitorInfo*>& monitors) const;
    void GetDecoderMonitorNos(int decoderIndex, std::vector<int>& monitorNos) const;
    void SetMonitorName(int monitorNo, const QString& name);
    // After decoder row d left the tree the monitors of the rows behind it move up.
    void MoveUpDecodersBehind(int removedRow);
    void UpdateDecoderWindows(int decoderIndex, int channelCount, int reservedCount);
    void ArrangeMonitors(int type);
    void SetEditMode(bool on);
    bool IsEditMode() const;
    void SetCurrentWindowCount(int count);
    void SetCurrentWindowState(int state);
    void SetMonitorWindowState(const Vantic::MonitorInfo* info, int window, int state);
    QRect GetVisibleRect();
    void EnableMonitorEdit();
    void DisableMonitorEdit();
    TvwallSceneReal* GetWall() const { return m_pWall; }

signals:
    void DropSignal(int first, int second, void* source, QPoint pos);
    void SelectMonitor(Vantic::MonitorInfo* info);
    void MonitorRegionDropSignal(int groupRow, int streamRow, void* source);
    void OperatorSceneMonitorAreaClick(int monitorNo, int window);
    void MonitorRegionRightMenuClick(Vantic::MonitorInfo* info, Monitor::RightMenuType type);
    void CloseMonitor(int monitorNo);
    void UnSelect();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* m_pContent = nullptr;   // the scroll area's
    QGridLayout* m_pLayout = nullptr; // the content's
    TvwallSceneReal* m_pWall = nullptr; // child of the content
    int m_nVBarWidth = 0;
    int m_nHBarHeight = 0;
    int m_nVScroll = 0;
    int m_nHScroll = 0;
};
