#pragma once

#include <QSlider>

// A position slider whose press jumps the handle to the pointer; press and release
// report the value under the pointer (a release past either end reports it unclamped).
class CPlaySlider : public QSlider
{
    Q_OBJECT
public:
    explicit CPlaySlider(QWidget* parent = nullptr);

    // minimum + (maximum - minimum) * x / width, truncated toward zero.
    int ValueAt(int x) const;

signals:
    void SliderMousePress(int value);
    void SliderMouseRelease(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
