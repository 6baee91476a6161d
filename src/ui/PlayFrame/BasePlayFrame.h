#pragma once

#include <QFrame>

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

protected:
    QFrame* m_pVideoArea = nullptr; // child
    int m_nBorderX = 1;
    int m_nBorderY = 1;
    bool m_bSelected = false;
};
