#pragma once

#include <QSlider>

// A horizontal slider that reports every mouse release.
class CVideoSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CVideoSlider(QWidget* parent = nullptr);

    void SetMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }

signals:
    void SliderRelease();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_mouseEnabled = true;
};
