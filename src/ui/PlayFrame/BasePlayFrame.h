#pragma once

#include <QFrame>

class CPlayWndGroup;

// A frame whose child video area is the decoding library's render target, with a border
// that marks the selected frame.
class CBasePlayFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CBasePlayFrame(QWidget* parent = nullptr);

    // 0 unselects, 1 selects. The rule names the frame so that no child inherits it.
    void SetSelected(int state);
    bool IsSelected() const { return m_bSelected; }
    WId GetVideoWinId() const;
    QFrame* GetVideoArea() const { return m_pVideoArea; }

    // The group that keeps one of its frames selected; a press selects this frame there.
    void SetPlayWndGroup(CPlayWndGroup* pGroup) { m_pGroup = pGroup; }
    CPlayWndGroup* GetPlayWndGroup() const { return m_pGroup; }
    virtual void SetWndIndex(int index) { m_nWndIndex = index; }
    int GetWndIndex() const { return m_nWndIndex; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

    QFrame* m_pVideoArea = nullptr; // child
    CPlayWndGroup* m_pGroup = nullptr; // not owned
    int m_nWndIndex = -1;
    int m_nBorderX = 1;
    int m_nBorderY = 1;
    bool m_bSelected = false;
};
