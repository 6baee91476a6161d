/*
 * Puts the fixed-size wall widget into a scroll area and passes most calls on to it, since that
 * widget holds the monitors. Signals run the other way: the constructor connects the wall's
 * signals to signals of this class, so users need to know only the outer widget. Its own work is
 * the drag and drop, the mapping of arrange numbers to selector calls, and the visible part of the
 * wall. A drop only emits DropSignal; the monitor appears when AddMonitor is called.
 */
#include "ui/Tvwall/TvwallScene.h"

#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Tvwall/TvwallSceneReal.h"
#include "ui/Tvwall/TvwallSceneSelector.h"

#include <QDragEnterEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QScrollBar>

using Vantic::MonitorInfo;

namespace {
const char* const kSceneDragFormat = "Group/Stream";
}

TvwallScene::TvwallScene(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    m_pContent = new QWidget();
    m_pContent->setGeometry(0, 0, Monitor::kWallWidth, Monitor::kWallHeight);
    m_pLayout = new QGridLayout(m_pContent);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pWall = new TvwallSceneReal(m_pContent);
    // The content is resized with the viewport, and this minimum stops it from shrinking below the
    // wall size. Without it a small window would squeeze the wall instead of showing scroll bars.
    m_pWall->setMinimumSize(Monitor::kWallWidth, Monitor::kWallHeight);
    m_pLayout->addWidget(m_pWall, 0, 0, 1, 1);
    setWidget(m_pContent);

    connect(m_pWall, &TvwallSceneReal::SelectMonitor, this, &TvwallScene::SelectMonitor);
    connect(m_pWall, &TvwallSceneReal::MonitorRegionDropSignal, this,
            &TvwallScene::MonitorRegionDropSignal);
    connect(m_pWall, &TvwallSceneReal::OperatorSceneMonitorAreaClick, this,
            &TvwallScene::OperatorSceneMonitorAreaClick);
    connect(m_pWall, &TvwallSceneReal::MonitorRegionRightMenuClick, this,
            &TvwallScene::MonitorRegionRightMenuClick);
    connect(m_pWall, &TvwallSceneReal::CloseMonitor, this, &TvwallScene::CloseMonitor);
    connect(m_pWall, &TvwallSceneReal::UnSelectMonitor, this, &TvwallScene::UnSelect);
    setAcceptDrops(true);
}

TvwallScene::~TvwallScene() = default;

bool TvwallScene::AddMonitor(std::unique_ptr<MonitorInfo>& info)
{
    return m_pWall->AddMonitor(info);
}

void TvwallScene::RemoveMonitor(int monitorNo)
{
    // Negative numbers stop here; an unknown number is ignored by the wall.
    if (monitorNo >= 0)
        m_pWall->RemoveMonitor(monitorNo);
}

MonitorInfo* TvwallScene::GetCurrentMonitor() const
{
    return m_pWall->GetCurrentMonitor();
}

int TvwallScene::GetSelectedCount() const
{
    return m_pWall->GetSelectedCount();
}

// Appends without clearing the vector, in the order in which the monitors were added.
void TvwallScene::GetAllMonitors(std::vector<MonitorInfo*>& monitors) const
{
    for (Monitor* monitor : m_pWall->GetMonitors())
        monitors.push_back(monitor->GetMonitorInfo());
}

// Appends numbers rather than pointers, so the list stays usable while the caller removes those
// monitors one after another.
void TvwallScene::GetDecoderMonitorNos(int decoderIndex, std::vector<int>& monitorNos) const
{
    for (Monitor* monitor : m_pWall->GetMonitors()) {
        if (monitor->GetMonitorInfo()->GetDecoderIndex() == decoderIndex)
            monitorNos.push_back(monitor->GetMonitorInfo()->GetMonitorNo());
    }
}

void TvwallScene::SetMonitorName(int monitorNo, const QString& name)
{
    m_pWall->SetMonitorName(monitorNo, name);
}

void TvwallScene::MoveUpDecodersBehind(int removedRow)
{
    m_pWall->MoveUpDecodersBehind(removedRow);
}

void TvwallScene::UpdateDecoderWindows(int decoderIndex, int channelCount, int reservedCount)
{
    m_pWall->UpdateDecoderWindows(decoderIndex, channelCount, reservedCount);
}

// Types 1 to 11 act on the selector's monitors and other values do nothing. The two centring types
// work against the part of the wall now scrolled into view, so their result depends on the scroll
// position.
void TvwallScene::ArrangeMonitors(int type)
{
    TvwallSceneSelector* selector = m_pWall->GetSelector();
    switch (type) {
    case 1:
        selector->AlignLeft();
        break;
    case 2:
        selector->AlignRight();
        break;
    case 3:
        selector->AlignTop();
        break;
    case 4:
        selector->AlignBottom();
        break;
    case 5:
        selector->CenterVertical(GetVisibleRect());
        break;
    case 6:
        selector->CenterHorizontal(GetVisibleRect());
        break;
    case 7:
        selector->SameVSpace();
        break;
    case 8:
        selector->SameHSpace();
        break;
    case 9:
        selector->SameWidth();
        break;
    case 10:
        selector->SameHeight();
        break;
    case 11:
        selector->SameSize();
        break;
    default:
        break;
    }
}

// Goes back to the top left corner on each call, even if the mode stays the same.
void TvwallScene::SetEditMode(bool on)
{
    m_pWall->SetEditMode(on);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

bool TvwallScene::IsEditMode() const
{
    return m_pWall->IsEditMode();
}

void TvwallScene::SetCurrentWindowCount(int count)
{
    m_pWall->SetCurrentWindowCount(count);
}

void TvwallScene::SetCurrentWindowState(int state)
{
    m_pWall->SetCurrentWindowState(state);
}

// Only the monitor number is read from info, so a copy of a wall record serves as well as the
// wall's own.
void TvwallScene::SetMonitorWindowState(const MonitorInfo* info, int window, int state)
{
    if (info != nullptr)
        m_pWall->SetMonitorWindowState(info->GetMonitorNo(), window, state);
}

// The result is in wall coordinates, because the wall starts at the content's origin. An 800 x 600
// area with bars 16 thick, scrolled to 300 across and 200 down, gives (300, 200) with size 784 x
// 584. The measurements are kept in members, so the method can't be const.
QRect TvwallScene::GetVisibleRect()
{
    m_nVScroll = verticalScrollBar()->sliderPosition();
    m_nVBarWidth = verticalScrollBar()->geometry().width();
    m_nHScroll = horizontalScrollBar()->sliderPosition();
    m_nHBarHeight = horizontalScrollBar()->geometry().height();
    return QRect(m_nHScroll, m_nVScroll, width() - m_nVBarWidth, height() - m_nHBarHeight);
}

void TvwallScene::EnableMonitorEdit()
{
    m_pWall->EnableMonitorEdit();
}

void TvwallScene::DisableMonitorEdit()
{
    m_pWall->DisableMonitorEdit();
}

void TvwallScene::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kSceneDragFormat))) {
        event->ignore();
        return;
    }
    // Qt gives a null source for a drag from another application. Neither that nor a drag started
    // by this widget gets the accept.
    if (event->source() != nullptr && event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

// The format isn't checked again, as Qt sends move events only after the enter event was accepted.
void TvwallScene::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != nullptr && event->source() != this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void TvwallScene::dropEvent(QDropEvent* event)
{
    QObject* source = event->source();
    if (source == nullptr || source == this) {
        event->ignore();
        return;
    }
    int first = -1;
    int second = -1;
    const QString format = QString::fromLatin1(kSceneDragFormat);
    const bool hasFormat = event->mimeData()->hasFormat(format);
    if (hasFormat)
        UnpackDragData(event->mimeData()->data(format), first, second);
    // Only a drop that carries the format puts a monitor on the wall.
    if (hasFormat && m_pWall->IsEditMode()) {
        // Drops reach the scroll area in viewport coordinates.
        const QPoint pos = event->position().toPoint()
                           + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        // A drop at (100, 50) with the bars at 300 and 200 is reported as (400, 250), a point on
        // the wall.
        emit DropSignal(first, second, source, pos);
    }
    // Reached without a signal too, outside edit mode or without the format; the source is still
    // told that the drop was taken as a move.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
