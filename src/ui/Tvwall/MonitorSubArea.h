/*
 * Declares a clickable window widget whose mode and highlight change independently of each other;
 * its index identifies it in SubAreaClick.
 */
#pragma once

#include <QFrame>

class AreaLabel;

// One decoding window of a monitor.
class MonitorSubArea : public QFrame
{
    Q_OBJECT
public:
    explicit MonitorSubArea(QWidget* parent = nullptr);
    MonitorSubArea(int index, QWidget* parent);
    ~MonitorSubArea() override;

    int GetIndex() const { return m_nIndex; }
    int GetState() const { return m_nMode; }
    void SetState(int mode);
    // Neither changes a disabled window.
    void SetSelected();
    void SetUnselected();
    bool IsHighlighted() const { return m_bHighlighted; }
    void SetLabelEnabled(bool enabled);
    AreaLabel* GetLabel() const { return m_pLabel; }

signals:
    void SubAreaClick(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Does not check whether the window is enabled; SetSelected and SetUnselected do that.
    void Highlight(bool on);

    // Stays -1 when built without an index.
    int m_nIndex = -1;
    // Mode 2 sets the label's alarm flag, others clear it.
    int m_nMode = 1;
    bool m_bHighlighted = false;
    AreaLabel* m_pLabel = nullptr; // owned (child)
};
