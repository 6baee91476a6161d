/*
 * Draws a camera on the electronic map and ties it to a stream, its alarms and the preview. Alarms
 * come in as a list of texts, from the shared alarm table or one by one, and each way fills the
 * history entries and starts the blinking. Mouse and menu behaviour depends on the mode: outside
 * edit mode a camera is previewed and its alarms looked at, in edit mode it is selected, changed
 * or deleted through the page.
 */
#include "CameraNode.h"

#include "EMapPreviewMgr.h"
#include "EMapStreamAlarm.h"
#include "ElectronicMap.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>

using namespace Vantic;

CCameraNode::CCameraNode(QGraphicsView* view, QGraphicsItem* parent)
    : CEMapItemNode(view, parent)
{
    SetName(tr("Camera01"));
    SetPicIndex(0);
}

CCameraNode::~CCameraNode() = default;

QString CCameraNode::IconForIndex(int index) const
{
    static const char* const icons[] = {"camera.png",      "camera_bg.png",
                                        "camera_red.png",  "camera_blue.png",
                                        "camera_yellow.png", "camera_gray.png"};
    // The array has entries 0 to 5; any other index, such as -1 or 6, gets the plain camera icon.
    if (index < 0 || index > 5)
        index = 0;
    return QString(":/images/eMap/") + icons[index];
}

// Both the device and the channel have to match. A stream or channel that has gone counts as no
// match.
bool CCameraNode::StreamMatches(const CHandle<CStream>& hStream, int deviceLSH, int channelLSH)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (!pStream)
        return false;
    const std::shared_ptr<CChannel> pChannel = pStream->GetChannel().Lock();
    if (!pChannel)
        return false;
    const tagChannelData* pData = pChannel->GetChannelInfo();
    return pData->DeviceLSH == deviceLSH && pData->LSH == channelLSH;
}

void CCameraNode::SetPreviewReceiver(QObject* pReceiver)
{
    // A receiver of another type, or null, is ignored and the earlier one stays connected.
    auto* pManager = qobject_cast<CEMapPreviewMgr*>(pReceiver);
    if (!pManager)
        return;
    // Without this the former manager would go on answering the signal too.
    if (m_pPreviewReceiver)
        disconnect(this, &CCameraNode::ShowVideoSignal, m_pPreviewReceiver, nullptr);
    m_pPreviewReceiver = pReceiver;
    connect(this, &CCameraNode::ShowVideoSignal, pManager, &CEMapPreviewMgr::StartToPreview,
            Qt::UniqueConnection);
}

// Turns the order round so that the last text becomes entry 0: a, b, c fills the entries with c,
// b, a, and those left over get beyond. If there are more texts than entries, the first texts are
// dropped.
void CCameraNode::FillHistory(const QStringList& texts, const QString& beyond)
{
    const int count = int(texts.size());
    for (int i = 0; i < kHistoryEntries; ++i)
        SetHistoryEntry(i, i < count ? texts[count - 1 - i] : beyond);
}

void CCameraNode::SetAlarmTexts(const QStringList& texts)
{
    FillHistory(texts, QString());
    if (!texts.isEmpty()) {
        SetAlarmOn(true);
        StartBlinking();
    } else {
        SetAlarmOn(false);
        StopBlinking();
        m_pHistoryMenu->hide();
    }
    prepareGeometryChange();
    update();
}

// Null just detaches the table. An empty list refills the history with blanks but leaves an alarm
// that is already on as it is, unlike SetAlarmTexts.
void CCameraNode::SetStreamAlarm(CEMapStreamAlarm* pTable)
{
    m_pStreamAlarm = pTable;
    if (!pTable)
        return;
    QStringList texts;
    pTable->GetStreamAlarmTexts(m_hStream, texts);
    FillHistory(texts, HistoryBlank());
    if (!texts.isEmpty()) {
        SetAlarmOn(true);
        StartBlinking();
        prepareGeometryChange();
        update();
    }
}

void CCameraNode::ClearAlarm()
{
    SetAlarmOn(false);
    StopBlinking();
    if (m_pStreamAlarm && !m_hStream.Empty())
        m_pStreamAlarm->ClearStreamAlarm(m_hStream);
    prepareGeometryChange();
    update();
}

void CCameraNode::Release()
{
    if (m_pPreviewReceiver)
        disconnect(this, &CCameraNode::ShowVideoSignal, m_pPreviewReceiver, nullptr);
    m_pPreviewReceiver = nullptr;
    hide();
    SetSelected(false);
    m_nModelRow = -1;
    // The stream is cleared before ClearAlarm runs at the end, which then finds no stream and
    // leaves the table alone. In the other order, releasing the node would wipe the stream's
    // alarms from the shared table.
    m_hStream = CHandle<CStream>();
    m_hHotSpot = CHandle<CHotSpot>();
    for (int i = 0; i < kHistoryEntries; ++i)
        SetHistoryEntry(i, QString());
    ClearAlarm();
}

void CCameraNode::EmitSavePos(const QPointF& pos)
{
    emit WriteCameraPosToDB(GetListIndex(), pos.x(), pos.y());
}

void CCameraNode::ShowVideo()
{
    QPointF anchor;
    if (!m_pPreviewReceiver || !GetAnchorPoint(anchor))
        return;
    if (auto* pManager = qobject_cast<CEMapPreviewMgr*>(m_pPreviewReceiver.data()))
        pManager->StartToPreview(this, anchor.toPoint());
}

// Reads the table afresh instead of trusting the entries in the menu, and shows nothing if the
// stream has no alarm texts.
void CCameraNode::ShowAlarm()
{
    if (!m_pStreamAlarm)
        return;
    QStringList texts;
    m_pStreamAlarm->GetStreamAlarmTexts(m_hStream, texts);
    if (texts.isEmpty())
        return;
    FillHistory(texts, HistoryBlank());
    QPointF anchor;
    if (m_pPreviewReceiver && GetAnchorPoint(anchor))
        m_pHistoryMenu->popup(anchor.toPoint());
}

void CCameraNode::ProcessAlarm(EMAP_AlARM_INFO info)
{
    if (!StreamMatches(m_hStream, info.DeviceLSH, info.ChannelLSH))
        return;
    SetAlarmOn(true);
    StartBlinking();
    // Copied before entry 0 is overwritten, as the loop moves each old text down by one: x, y
    // becomes new, x, y. Entries past the old texts become empty and the oldest one falls off the
    // end.
    const QStringList old = HistoryTexts();
    SetHistoryEntry(0, info.AlarmText);
    for (int i = 1; i < kHistoryEntries; ++i)
        SetHistoryEntry(i, old.value(i - 1));
    prepareGeometryChange();
    update();
}

// On a page the whole task is left to the page; without one the node clears just its own alarm.
void CCameraNode::OnClearAlarm()
{
    if (m_pPage)
        m_pPage->ClearHotspotAlarm();
    else
        ClearAlarm();
}

void CCameraNode::ModifyHotSpot()
{
    if (m_pPage)
        m_pPage->on_m_pBtnModifyCamera_clicked();
}

void CCameraNode::DeleteHotSpot()
{
    if (m_pPage)
        m_pPage->on_m_pRemoveHotspot_clicked();
}

void CCameraNode::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Sent before the base class handles the press. The second argument is true for a press in
    // edit mode with Ctrl as the sole modifier.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit SingleClicked(GetListIndex(),
                           IsEditMode() && event->modifiers() == Qt::ControlModifier);
    CEMapItemNode::mousePressEvent(event);
}

void CCameraNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !IsEditMode() && IsAlarmOn()
        && BadgeRect().contains(event->pos()))
        PopupHistory();
    // The double click signal waits for the release that follows it. The flag is reset even if
    // Ctrl holds the signal back, so a later single click doesn't send it.
    if (m_bDoubleClicked) {
        if (event->modifiers() != Qt::ControlModifier)
            emit SignalDBClicked();
        m_bDoubleClicked = false;
    }
    CEMapItemNode::mouseReleaseEvent(event);
}

void CCameraNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!IsEditMode())
        ShowVideo();
    m_bDoubleClicked = IsEditMode();
    CEMapItemNode::mouseDoubleClickEvent(event);
}

void CCameraNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!m_pView)
        return;
    if (!IsEditMode()) {
        if (!m_pRunMenu) {
            // Built on first use and kept in a member, because popup returns at once and a local
            // menu would be gone before the user could choose.
            m_pRunMenu = new QMenu;
            m_pRunMenu->addAction(tr("Preview"), this, &CCameraNode::ShowVideo);
            m_pRunMenu->addAction(tr("Show Alarm History"), this, &CCameraNode::ShowAlarm);
            m_pRunMenu->addAction(tr("Clear Alarm"), this, &CCameraNode::OnClearAlarm);
        }
        const QList<QAction*> actions = m_pRunMenu->actions();
        // The indexes follow the order of the addAction calls above: 1 is the history, 2 clears
        // the alarm. A new entry in between shifts them.
        actions[1]->setEnabled(IsAlarmOn());
        actions[2]->setEnabled(IsAlarmOn());
        m_pRunMenu->popup(event->screenPos());
        return;
    }
    if (!IsSelected())
        return;
    // Modify works on a single camera, so a multiple selection gets a menu with Delete alone.
    if (IsMultiSelected()) {
        if (!m_pDeleteMenu) {
            m_pDeleteMenu = new QMenu;
            m_pDeleteMenu->addAction(tr("Delete"), this, &CCameraNode::DeleteHotSpot);
        }
        m_pDeleteMenu->popup(event->screenPos());
    } else {
        if (!m_pEditMenu) {
            m_pEditMenu = new QMenu;
            m_pEditMenu->addAction(tr("Modify"), this, &CCameraNode::ModifyHotSpot);
            m_pEditMenu->addAction(tr("Delete"), this, &CCameraNode::DeleteHotSpot);
        }
        m_pEditMenu->popup(event->screenPos());
    }
}
