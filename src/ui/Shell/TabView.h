#pragma once

#include <QGraphicsView>

class CTabScene;

// Shows a tab bar; its size is the scene's rectangle.
class CTabView : public QGraphicsView
{
    Q_OBJECT
public:
    CTabView(CTabScene* scene, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
