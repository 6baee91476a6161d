#pragma once

#include "ui/Playback/Chart/AxisPanel.h"

#include <QFrame>
#include <QPixmap>

class CDelayButton;
class CPushButton;
class QScrollBar;

// The chart of the multi-channel time line: rows of 24 vertical units, four in
// view, scrolled by a bar at the right; renders into a back buffer on resize and
// on every posted update event.
class CMultiChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT
public:
    static constexpr int kRowUnits = 24;
    static constexpr int kVisibleUnits = 124;

    explicit CMultiChartView(QWidget* parent = nullptr);

    void SetRowCount(int rowCount);
    int GetRowCount() const { return m_nRowCount; }
    void SetCursorText(const QString& text) { m_strCursorText = text; }
    QString GetCursorText() const { return m_strCursorText; }
    void Render();
    void Draw(QPainter& painter) override;

    QScrollBar* ScrollBar() const { return m_pScrollBar; }
    CDelayButton* MoveLeftButton() const { return m_pMoveLeftBtn; }
    CDelayButton* MoveRightButton() const { return m_pMoveRightBtn; }
    CPushButton* ZoomInButton() const { return m_pZoomInBtn; }
    CPushButton* ZoomOutButton() const { return m_pZoomOutBtn; }
    const QPixmap& GetBackBuffer() const { return m_backBuffer; }

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

public slots:
    void OnSlotValueChanged(int value);

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_backBuffer;
    QRect m_cursorTextBox;
    CDelayButton* m_pMoveLeftBtn = nullptr;  // child
    CDelayButton* m_pMoveRightBtn = nullptr; // child
    CPushButton* m_pZoomInBtn = nullptr;     // child
    CPushButton* m_pZoomOutBtn = nullptr;    // child
    QScrollBar* m_pScrollBar = nullptr;      // child
    QString m_strCursorText;
    int m_nRowCount = 0;
};
