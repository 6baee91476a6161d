#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

class QTimer;

// The map picture in the page's scene (and, not movable, in the overview). It keeps
// inside its move range, follows zoom with its scale, stores its position once the
// operator stops dragging, and takes cameras dropped from the e-map tree.
class CEMapNode : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    explicit CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);
    ~CEMapNode() override;

    void SetPictureSize(int width, int height);
    // False, and nothing changes, when a maximum is below its minimum.
    bool SetMoveRange(int minX, int minY, int maxX, int maxY);
    // Moves without PosChanged unless notify is set.
    void SetPosition(bool notify, double x, double y);
    // False for a scale of 0 or less.
    bool SetMapScale(double scale);
    void SetWritePosToDB(bool write) { m_bWritePos = write; }
    bool IsSavePending() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;

    // The drag format of a camera of the e-map tree.
    static const char* DragFormat() { return "Group/StreamMap"; }

signals:
    void PosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void SizeChanged(double scale);
    void DropSig(int groupRow, int cameraRow, int x, int y);

public slots:
    void SavePos();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int m_nMinX = 0;
    int m_nMaxX = 0;
    int m_nMinY = 0;
    int m_nMaxY = 0;
    bool m_bEmitPos = true;
    bool m_bRangeSet = false;
    int m_nPicWidth = 0;
    int m_nPicHeight = 0;
    QTimer* m_pSaveTimer = nullptr; // child
    bool m_bWritePos = false;
};
