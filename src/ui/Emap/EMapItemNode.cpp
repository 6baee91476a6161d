/*
 * Draws a fixed-size icon with a label on a zoomable parent picture and keeps its place there.
 * Moves pass through itemChange, which first clamps the position so the node's centre stays on the
 * picture, then records that centre as a fraction of the picture and restarts the save timer.
 * ParentItemSizeChanged turns the fraction back into a position after a zoom. When the timer runs
 * out, SavePos hands the position to the subclass through EmitSavePos. A second timer flips the
 * blink phase that paint reads while the alarm flag is on.
 */
#include "EMapItemNode.h"

#include "ui/Public/UiCommon.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainterPath>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QTimer>

CEMapItemNode::CEMapItemNode(QGraphicsView* view, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_pView(view)
    , m_pHistoryMenu(new QMenu)
    , m_pSaveTimer(new QTimer(this))
    , m_pBlinkTimer(new QTimer(this))
{
    setFlag(ItemIsMovable);
    // Without this flag Qt does not report moves to itemChange, so clamping, the relative position
    // and saving would all stop working.
    setFlag(ItemSendsGeometryChanges);
    // The node keeps its pixel size at each zoom, so its size in picture units changes with the
    // parent's scale; see SizeOnPicture.
    setFlag(ItemIgnoresTransformations);
    // Qt repaints from a cached pixmap, so a changed field shows only after update().
    setCacheMode(DeviceCoordinateCache);
    m_pSaveTimer->setSingleShot(true);
    m_pSaveTimer->setInterval(kSaveDelayMs);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CEMapItemNode::SavePos);
    m_pBlinkTimer->setInterval(kBlinkMs);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &CEMapItemNode::AlarmOnTimer);
    // The entries exist from the start and SetHistoryEntry only rewrites them in place, so the
    // valid indexes are 0 to kHistoryEntries - 1.
    for (int i = 0; i < kHistoryEntries; ++i)
        m_pHistoryMenu->addAction(i == 0 ? HistoryBlank() : QString());
}

CEMapItemNode::~CEMapItemNode()
{
    // The menus have no parent widget and must be deleted here, while the timers go as children. A
    // menu that was not created is null, which delete accepts.
    delete m_pHistoryMenu;
    delete m_pRunMenu;
    delete m_pEditMenu;
    delete m_pDeleteMenu;
}

namespace {

// Shared by LabelText and paint: the text must be measured in the font it is drawn with, or the
// elided name could outgrow the label.
QFont LabelFont(QFont font)
{
    font.setBold(true);
    font.setPointSize(11);
    return font;
}

} // namespace

void CEMapItemNode::SetName(const QString& name)
{
    m_strName = name;
    setToolTip(UiToolkit::PlainToolTip(name));
    update();
}

QRectF CEMapItemNode::LabelRect() const
{
    return QRectF(0, m_nHeight - m_nLabelHeight, m_nWidth, m_nLabelHeight);
}

QString CEMapItemNode::LabelText() const
{
    // Camera names of one device share their start; the end tells them apart.
    return QFontMetrics(LabelFont(QFont())).elidedText(m_strName, Qt::ElideMiddle, m_nWidth);
}

void CEMapItemNode::SetListIndex(int index)
{
    // A negative index is ignored, so an index once set cannot go back to -1.
    if (index >= 0)
        m_nListIndex = index;
}

void CEMapItemNode::SetPicIndex(int index)
{
    m_nPicIndex = index;
    // IconForIndex is pure virtual here, so this method must not run from this class's
    // constructor.
    const QString path = IconForIndex(index);
    // Loaded once here, not at every paint of every node.
    if (path != m_strIconPath || m_icon.isNull()) {
        m_strIconPath = path;
        m_icon = QPixmap(path);
    }
    update();
}

void CEMapItemNode::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CEMapItemNode::SetEditMode(bool edit)
{
    m_bEditMode = edit;
    update();
}

bool CEMapItemNode::IsBlinking() const
{
    return m_pBlinkTimer->isActive();
}

bool CEMapItemNode::IsSavePending() const
{
    return m_pSaveTimer->isActive();
}

QStringList CEMapItemNode::HistoryTexts() const
{
    QStringList texts;
    for (QAction* pAction : m_pHistoryMenu->actions())
        texts << pAction->text();
    return texts;
}

void CEMapItemNode::SetHistoryEntry(int index, const QString& text, const QVariant& data)
{
    const QList<QAction*> actions = m_pHistoryMenu->actions();
    if (index < 0 || index >= actions.size())
        return;
    actions[index]->setText(text);
    actions[index]->setData(data);
}

void CEMapItemNode::StartBlinking()
{
    // Starting a running QTimer restarts its interval, so alarms arriving faster than kBlinkMs
    // would keep the badge from flipping.
    if (!m_pBlinkTimer->isActive())
        m_pBlinkTimer->start();
}

void CEMapItemNode::StopBlinking()
{
    // The alarm flag is left alone: the badge stays, without blinking, until SetAlarmOn(false).
    m_pBlinkTimer->stop();
}

void CEMapItemNode::AlarmOnTimer()
{
    m_bBlinkPhase = !m_bBlinkPhase;
    update();
}

bool CEMapItemNode::GetAnchorPoint(QPointF& anchor) const
{
    if (!parentItem() || !m_pView)
        return false;
    // The width is added after mapping to the scene because the node does not grow with the
    // picture; added before, it would be multiplied by the picture's scale.
    const QPointF scenePoint = parentItem()->mapToScene(pos()) + QPointF(m_nWidth, 0);
    anchor = m_pView->viewport()->mapToGlobal(m_pView->mapFromScene(scenePoint));
    return true;
}

// Each output may be null. Without a parent nothing is written, and without a view only the sizes
// are, so callers should preset the anchor.
void CEMapItemNode::GetAnchorAndSize(QPointF* anchor, int* width, int* height) const
{
    if (!parentItem())
        return;
    if (width)
        *width = m_nWidth;
    if (height)
        *height = m_nHeight;
    QPointF point;
    if (anchor && GetAnchorPoint(point))
        *anchor = point;
}

void CEMapItemNode::PopupHistory()
{
    QPointF anchor;
    if (GetAnchorPoint(anchor))
        m_pHistoryMenu->popup(anchor.toPoint());
}

QRectF CEMapItemNode::boundingRect() const
{
    // The size is fixed, which is why no setter here calls prepareGeometryChange; a variable size
    // would need that call.
    return NodeRect();
}

QRectF CEMapItemNode::BadgeRect() const
{
    return QRectF(3 * m_nWidth / 4, 0, m_nWidth / 4, m_nHeight / 4);
}

// Qt uses the shape for hit tests, so clicks beside the icon reach what lies below. At 90 x 80
// with a label of 20, the label takes y 60 to 80 and the icon area x 22 to 67, y 5 to 60; the
// badge corner counts only while alarmed.
QPainterPath CEMapItemNode::shape() const
{
    const int w = m_nWidth;
    const int h = m_nHeight;
    const int label = m_nLabelHeight;
    QPainterPath path;
    path.addRect(LabelRect());
    path.addRect(w / 4, label / 4, w / 2, h - label - label / 4);
    if (m_bAlarmOn)
        path.addRect(BadgeRect());
    return path.simplified();
}

void CEMapItemNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const int w = m_nWidth;
    const int h = m_nHeight;
    const int label = m_nLabelHeight;
    if (!m_bEditMode && m_bAlarmOn) {
        static const QPixmap blink(":/images/ControlPanel/AlarmEventBlink.png");
        static const QPixmap steady(":/images/ControlPanel/AlarmEvent.png");
        const QPixmap badge = (m_bBlinkPhase ? blink : steady)
                                  .scaled(26, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter->drawPixmap(3 * w / 4 - 7, h / 4 - 19, badge);
    }
    const QColor color = m_color.isValid() ? m_color : QColor(146, 189, 86, 255);
    // Four 4-pixel squares mark the corners of the icon area: x 22 to 67 and y 20 to 60 at the
    // default size.
    if (m_bSelected) {
        painter->fillRect(w / 4, h / 4, 4, 4, color);
        painter->fillRect(3 * w / 4 - 4, h / 4, 4, 4, color);
        painter->fillRect(3 * w / 4 - 4, h - label - 4, 4, 4, color);
        painter->fillRect(w / 4, h - label - 4, 4, 4, color);
    }
    // The icon is centred between a quarter of the height and the label, shifted by 1 and -2
    // pixels.
    const QPixmap& icon = m_icon;
    painter->drawPixmap(w / 2 - icon.width() / 2 + 1,
                        h / 4 + (h - label - h / 4) / 2 - icon.height() / 2 - 2, icon);
    painter->setFont(LabelFont(QFont()));
    painter->setPen(color);
    painter->drawText(LabelRect(), Qt::AlignCenter, LabelText());
}

// The node's size in the parent's coordinates: 90 x 80 on the screen covers 45 x 40 picture units
// at scale 2.0 and 450 x 400 at 0.2.
QSizeF CEMapItemNode::SizeOnPicture() const
{
    const double scale = parentItem() ? parentItem()->scale() : 1.0;
    return QSizeF(m_nWidth / scale, m_nHeight / scale);
}

QVariant CEMapItemNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The returned point replaces the requested one. Half the node may hang over each edge: at
    // scale 1.0 on a picture 1000 wide, x runs from -45 to 955, which puts the centre at 0 to
    // 1000.
    if (change == ItemPositionChange && parentItem()) {
        const QSizeF size = SizeOnPicture();
        const QRectF parentRect = parentItem()->boundingRect();
        QPointF point = value.toPointF();
        point.setX(qBound(-size.width() / 2, point.x(), parentRect.width() - size.width() / 2));
        point.setY(qBound(-size.height() / 2, point.y(), parentRect.height() - size.height() / 2));
        return point;
    }
    if (change == ItemPositionHasChanged) {
        if (parentItem() && m_bTrackRelative) {
            const QSizeF size = SizeOnPicture();
            const QRectF parentRect = parentItem()->boundingRect();
            // An empty picture would mean a division by zero; the last fractions are kept instead.
            if (parentRect.width() > 0 && parentRect.height() > 0) {
                m_dRelX = (pos().x() + size.width() / 2) / parentRect.width();
                m_dRelY = (pos().y() + size.height() / 2) / parentRect.height();
            }
        }
        // Each move restarts the delay, so a drag is saved once, kSaveDelayMs after its last move.
        // Moves made by a zoom start it too.
        m_pSaveTimer->start();
    }
    return QGraphicsObject::itemChange(change, value);
}

// The scale is read from the parent and the argument ignored, so the parent must already have its
// new scale. With a fraction of 0.5 on a picture 1000 wide, x is 455 at scale 1.0 and 477.5 at
// 2.0; the centre is 500 both times.
void CEMapItemNode::ParentItemSizeChanged(double)
{
    if (!parentItem())
        return;
    const QSizeF size = SizeOnPicture();
    const QRectF parentRect = parentItem()->boundingRect();
    // setPos comes back through itemChange; with tracking off the fractions stay as they were, so
    // repeated zooms do not pile up rounding errors.
    m_bTrackRelative = false;
    setPos(parentRect.width() * m_dRelX - size.width() / 2,
           parentRect.height() * m_dRelY - size.height() / 2);
    m_bTrackRelative = true;
}

void CEMapItemNode::SavePos()
{
    // A direct call thus saves at once and cancels the pending save. The position goes out only
    // after SetWritePosToDB(true).
    m_pSaveTimer->stop();
    if (m_bWritePos)
        EmitSavePos(pos());
}

void CEMapItemNode::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Only editing drags nodes.
    if (m_bEditMode)
        QGraphicsObject::mouseMoveEvent(event);
}
