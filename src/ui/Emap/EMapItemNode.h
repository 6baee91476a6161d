#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>

class CElectronicMap;
class CEMapStreamAlarm;
class QGraphicsView;
class QMenu;
class QTimer;

// What hot spots and hot regions share: a fixed-size icon with a label that ignores
// the picture's zoom, keeps its centre on the same picture point, stays on the
// picture while dragged, stores its place once the drag rests, and blinks a badge
// while alarmed.
class CEMapItemNode : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kSaveDelayMs = 500;
    static constexpr int kBlinkMs = 500;
    static constexpr int kHistoryEntries = 3;
    // The text of an empty history entry that still gives the menu its width.
    static QString HistoryBlank() { return QString(15, QLatin1Char(' ')); }

    CEMapItemNode(QGraphicsView* view, QGraphicsItem* parent);
    ~CEMapItemNode() override;

    void SetName(const QString& name);
    QString GetName() const { return m_strName; }
    void SetListIndex(int index);
    int GetListIndex() const { return m_nListIndex; }
    void SetColor(const QColor& color) { m_color = color; update(); }
    QColor GetColor() const { return m_color; }
    void SetPicIndex(int index);
    int GetPicIndex() const { return m_nPicIndex; }
    QString GetIconPath() const { return m_strIconPath; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetEditMode(bool edit);
    bool IsEditMode() const { return m_bEditMode; }
    void SetMultiSelected(bool multi) { m_bMultiSelected = multi; }
    bool IsMultiSelected() const { return m_bMultiSelected; }
    void SetPage(CElectronicMap* pPage) { m_pPage = pPage; }
    void SetWritePosToDB(bool write) { m_bWritePos = write; }
    bool IsAlarmOn() const { return m_bAlarmOn; }
    bool IsBlinking() const;
    bool IsSavePending() const;
    // The history entries as shown, newest first.
    QStringList HistoryTexts() const;
    QMenu* HistoryMenu() const { return m_pHistoryMenu; }
    QPointF RelativePos() const { return QPointF(m_dRelX, m_dRelY); }
    // The screen point of the node's top right corner; false without a parent or view.
    bool GetAnchorPoint(QPointF& anchor) const;
    void GetAnchorAndSize(QPointF* anchor, int* width, int* height) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;

    QRectF BadgeRect() const;
    // The node's box, which its place and centre refer to.
    QRectF NodeRect() const { return QRectF(0, 0, m_nWidth, m_nHeight); }
    // The label under the icon, as wide as the node.
    QRectF LabelRect() const;
    // The label's text: the name, elided in the middle when the label cannot hold it.
    QString LabelText() const;

public slots:
    void SavePos();
    void ParentItemSizeChanged(double scale);
    void AlarmOnTimer();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

    virtual void EmitSavePos(const QPointF& pos) = 0;
    virtual QString IconForIndex(int index) const = 0;
    void StartBlinking();
    void StopBlinking();
    void SetAlarmOn(bool on) { m_bAlarmOn = on; }
    void SetHistoryEntry(int index, const QString& text, const QVariant& data = QVariant());
    void PopupHistory();

    QGraphicsView* m_pView = nullptr; // not owned
    CElectronicMap* m_pPage = nullptr; // not owned
    bool m_bDoubleClicked = false;
    QMenu* m_pHistoryMenu = nullptr; // owned, deleted with the node
    QMenu* m_pRunMenu = nullptr;     // owned
    QMenu* m_pEditMenu = nullptr;    // owned
    QMenu* m_pDeleteMenu = nullptr;  // owned

private:
    QSizeF SizeOnPicture() const;

    bool m_bSelected = false;
    bool m_bEditMode = true;
    bool m_bMultiSelected = false;
    int m_nWidth = 90;
    int m_nHeight = 80;
    int m_nLabelHeight = 20;
    QString m_strName;
    int m_nListIndex = -1;
    QTimer* m_pSaveTimer = nullptr; // child
    double m_dRelX = 0.0;
    double m_dRelY = 0.0;
    bool m_bTrackRelative = true;
    bool m_bAlarmOn = false;
    bool m_bBlinkPhase = false;
    QTimer* m_pBlinkTimer = nullptr; // child
    QColor m_color{146, 189, 86, 255};
    int m_nPicIndex = 0;
    QString m_strIconPath;
    QPixmap m_icon;
    bool m_bWritePos = false;
};
