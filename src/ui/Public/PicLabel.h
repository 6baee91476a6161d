#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>

// One picture tile: an image inside a 2-pixel margin, a yellow frame while
// selected, an optional busy animation.
class CPicLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CPicLabel(QWidget* parent = nullptr);

    void SetPicture(uint serial, const QString& path);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    uint GetSerial() const { return m_serial; }
    QString GetPath() const { return m_path; }
    void SetAnimationStep(int step);
    bool IsBusy() const { return m_busy; }
    int AnimationFrameNumber() const { return m_frameNumber; }
    bool HasOwnPicture() const { return m_ownPicture; }

signals:
    void SignalPicLabelClicked();
    void SignalDoubleClicked(uint serial);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    uint m_serial = 0;
    QString m_path;
    bool m_selected = false;
    bool m_busy = false;
    QPixmap m_picture;
    QPixmap m_animationFrame;
    QColor m_frameColor = QColor(255, 255, 0, 255);
    int m_frameNumber = 0;
    bool m_ownPicture = false;
};
