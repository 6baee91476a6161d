#pragma once

#include "ui/PlayFrame/BasePlayFrame.h"

class CPlayWndBottom;
class CUiContext;

// A play frame with a bottom bar that shows while the mouse is over the frame; the base
// of the playback and event-search windows.
class CPlayerFrame : public CBasePlayFrame
{
    Q_OBJECT
public:
    explicit CPlayerFrame(CUiContext& context, QWidget* parent = nullptr);

    // Shows or hides the bar's play slider; the bar itself follows the mouse.
    void SetToolBarVisible(bool visible);
    void SetToolBarHeight(int heightPx) { m_nToolBarHeight = heightPx; }
    bool IsToolBarEnabled() const;
    void SetToolBarEnabled(bool enabled) { m_bToolBarEnabled = enabled; }
    CPlayWndBottom* GetToolBar() const { return m_pToolBar; }

signals:
    void SignalShow();
    void SignalHide();

protected slots:
    virtual void OnEnterFrame() {}
    virtual void OnLeaveFrame() {}

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CUiContext& m_frameContext;           // not owned
    CPlayWndBottom* m_pToolBar = nullptr; // child
    int m_nToolBarHeight = 28;
    bool m_bToolBarEnabled = true;
};
