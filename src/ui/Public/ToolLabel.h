/*
 * Declares the single tip window that CToolTip drives. The usual order is construct, setTipRect,
 * placeAt, show; an open tip is changed through updateTip, setTipRect and placeAt when needsUpdate
 * says so.
 */
#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>

// The window of CToolTip; the stylesheet addresses it by its class name.
class CToolLabel : public QLabel
{
    Q_OBJECT
public:
    CToolLabel(const QString& text, QWidget* parent);
    ~CToolLabel() override;

    static CToolLabel* Current();

    void updateTip(const QString& text);
    void restartExpiry();
    void hideTipLater();
    void closeTip();
    void setTipRect(QWidget* widget, const QRect& rect);
    // The widget the tip points at, or nullptr.
    QWidget* TipWidget() const { return m_pTipWidget; }
    static int tipScreen(const QPoint& pos, QWidget* widget);
    void placeAt(const QPoint& pos, QWidget* widget);
    bool needsUpdate(const QPoint& pos, const QString& text, QWidget* widget) const;
    bool IsExpiryActive() const { return m_expiryTimer.isActive(); }
    bool IsHideActive() const { return m_hideTimer.isActive(); }
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expiryTimer;
    // A guarded pointer: it becomes null when the widget is destroyed while the tip is still up.
    QPointer<QWidget> m_pTipWidget;
    // The area of the widget for which the tip holds, in that widget's coordinates; null means no
    // limit.
    QRect m_tipRect;
};
