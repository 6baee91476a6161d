#pragma once

#include "ui/Playback/Chart/AxisPanel.h"

#include <QBrush>
#include <QFrame>
#include <QPixmap>

class CDelayButton;
class CPushButton;

// A chart widget: renders its panel into a back buffer on resize or on a posted
// CUpdateEvent; paint events copy the buffer and draw the title and the cursor line.
class CChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT
public:
    explicit CChartView(QWidget* parent = nullptr);

    void SetTitle(const QString& title) { m_strTitle = title; }
    void SetCursorText(const QString& text) { m_strCursorText = text; }
    QString GetCursorText() const { return m_strCursorText; }
    // The wide right margin with the move and zoom buttons, or the narrow one without.
    void SetMaxsizeLayout();
    void SetNormalLayout();
    void Render();
    void Draw(QPainter& painter) override;

    const QPixmap& GetBackBuffer() const { return m_backBuffer; }
    CDelayButton* GetMoveLeftButton() const { return m_pMoveLeftBtn; }
    CDelayButton* GetMoveRightButton() const { return m_pMoveRightBtn; }
    CPushButton* GetZoomInButton() const { return m_pZoomInBtn; }
    CPushButton* GetZoomOutButton() const { return m_pZoomOutBtn; }

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdatePlotRect();
    void PlaceButtons();

    QPixmap m_backBuffer;
    QRect m_cursorTextBox;
    CDelayButton* m_pMoveLeftBtn = nullptr;  // child
    CDelayButton* m_pMoveRightBtn = nullptr; // child
    CPushButton* m_pZoomInBtn = nullptr;     // child
    CPushButton* m_pZoomOutBtn = nullptr;    // child
    int m_nLeftMargin = 24;
    int m_nRightMargin = 8;
    QString m_strTitle;
    QString m_strCursorText;
    QBrush m_backgroundBrush;
};
