#pragma once

#include <QLabel>

// A caption floating over a picture: only the switch-camera picture and the text show.
class CTransparentLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

    void DrawCaption(QPainter* painter);
    void DrawPicture(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
