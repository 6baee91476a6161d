#pragma once

#include <QGraphicsRectItem>

class CElectronicMap;

// The overview's translucent viewport rectangle; dragging it scrolls the map.
class CEMapRect : public QGraphicsRectItem
{
public:
    explicit CEMapRect(QGraphicsItem* parent = nullptr);
    ~CEMapRect() override;

    void SetPage(CElectronicMap* pPage) { m_pPage = pPage; }
    // The rectangle inset by half the pen, so the pen stays inside the given box.
    void SetViewRect(double x, double y, double width, double height);
    // Moves without telling the page unless notify is set.
    void SetPosition(bool notify, double x, double y);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    float m_fPenWidth = 4.0f;
    bool m_bKeepInside = true;
    bool m_bNotifyPage = true;
    CElectronicMap* m_pPage = nullptr; // not owned
};
