/*
 * Declares a frame around one text label, with the mouse, resize and hover handlers that a
 * draggable box needs. A drag is described by three pieces of state: whether a press is active,
 * where it started, and the boundary rectangle.
 */
#pragma once

#include <QFrame>

class QLabel;

// A framed text box the operator drags inside a screen rectangle (the on-screen
// texts over a camera preview).
class CTextFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CTextFrame(QWidget* parent = nullptr);

    void SetIndex(int index) { m_index = index; }
    void SetText(const QString& text);
    static QFont GetTextFont();
    void SetBoundary(const QPoint& topLeft, const QPoint& bottomRight);
    QLabel* TextLabel() const { return m_pTextLabel; }

signals:
    void SignalMousePressed();
    void SignalMouseRelease(int index, const QPoint& position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_pTextLabel = nullptr;
    bool m_pressed = false;
    QPoint m_pressPosition;
    QRect m_boundary;
    // Stays -1 until SetIndex is called; SignalMouseRelease has an index parameter so that several
    // boxes can share one receiver.
    int m_index = -1;
};
