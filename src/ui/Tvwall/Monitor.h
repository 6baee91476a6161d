#pragma once

#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QRect>

#include <array>
#include <memory>

class CPlayWndLayout;
class CPushButton;
class MonitorSubArea;
class QLabel;

// One decoder output on the TV wall: a frame split into 1, 4, 9 or 16 windows with the
// output's name below. It owns the record it shows and keeps it in step with its place,
// size, window count, selected window and window modes.
class Monitor : public QFrame
{
    Q_OBJECT
public:
    enum RightMenuType
    {
        StartDecode = 0,
        StopDecode = 1,
        StartCycleDecode = 2,
        StopCycleDecode = 3,
        OpenSound = 4,
        CloseSound = 5,
    };
    Q_ENUM(RightMenuType)

    enum SelectionState
    {
        StateNotSelected = 1,
        StateCurrent = 2,
        StateSelected = 3,
    };

    enum HitZone
    {
        ZoneNone = 1,
        ZoneTopRight = 2,
        ZoneBottomLeft = 3,
        ZoneTopLeft = 4,
        ZoneBottomRight = 5,
        ZoneTop = 6,
        ZoneBottom = 7,
        ZoneLeft = 8,
        ZoneRight = 9,
        ZoneNameBar = 10,
    };

    static constexpr int kWindowCount = 16;
    static constexpr int kMinSide = 230;
    static constexpr int kMaxSide = 460;
    static constexpr int kWallWidth = 2500;
    static constexpr int kWallHeight = 1600;

    // Takes the record over.
    Monitor(std::unique_ptr<Vantic::MonitorInfo> info, QWidget* parent);
    ~Monitor() override;

    Vantic::MonitorInfo* GetMonitorInfo() const { return m_pInfo.get(); }
    int GetState() const { return m_nState; }
    void SetState(int state);
    QColor GetStateColor() const { return m_stateColor; }
    bool IsEditMode() const { return m_bEditMode; }
    void SetEditMode(bool on);
    int HitTest(const QPoint& globalPos) const;
    // The zone of a point in monitor coordinates.
    int HitTestLocal(const QPoint& pos) const;
    QPoint ClampResizeDelta(const QPoint& delta, int zone) const;
    void ResizeBy(const QPoint& delta, int zone);
    void SetWindowCount(int count);
    void SetSelectedWindowState(int mode);
    void SetWindowState(int window, int mode);
    void SetWindowEnabled(int window, bool enabled);
    void SetName(const QString& name);
    QString GetName() const;
    void SelectWindow(int window);
    void ClearWindowSelection();
    int GetSelectedWindow() const { return m_nSelectedWindow; }
    MonitorSubArea* GetWindow(int window) const;
    CPushButton* GetCloseButton() const { return m_pCloseButton; }
    const std::array<QRect, 8>& GetHandleRects() const { return m_handles; }

    // The context-menu entries a window offers, by RightMenuType.
    static std::array<bool, 6> MenuEntriesFor(const Vantic::MonitorInfo& info, int window);
    static int SplitTypeOf(int windowCount);
    // The window under a point in monitor coordinates; -1 when none.
    int WindowAt(const QPoint& pos, bool visibleOnly) const;

signals:
    void MonitorAreaClick(int monitorNo, int window);
    void CloseMonitor(int monitorNo);
    void MonitorRegionDropSignal(int groupRow, int streamRow, void* source);
    void MonitorRegionRightMenuClick(Vantic::MonitorInfo* info, Monitor::RightMenuType type);

public slots:
    void OnSubAreaClick(int window);
    void OnBtnExitClick();
    void OnAreaNumChange(int oldCount, int newCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetupUi(int splitType);
    MonitorSubArea* NewWindow(int index);
    // The window, built with those before it on first use; null outside 0..15.
    MonitorSubArea* EnsureWindow(int window) const;
    void UpdateHandleRects();
    bool AcceptsDrag(const QDropEvent* event) const;
    void ChangeSelectedWindow(int window);

    std::unique_ptr<Vantic::MonitorInfo> m_pInfo; // owned
    int m_nState = StateNotSelected;
    QColor m_stateColor = QColor(0, 0, 0, 0);
    bool m_bEditMode = true;
    int m_nSelectedWindow = -1;
    std::array<QRect, 8> m_handles;
    QLabel* m_pNameLabel = nullptr;       // child
    CPushButton* m_pCloseButton = nullptr; // child
    QFrame* m_pFrame = nullptr;           // child
    std::array<MonitorSubArea*, kWindowCount> m_windows{}; // children, built on first use
    std::unique_ptr<CPlayWndLayout> m_pLayout;
};
