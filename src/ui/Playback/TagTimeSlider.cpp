#include "ui/Playback/TagTimeSlider.h"

#include "ui/Playback/Chart/ChartView.h"
#include "ui/Playback/Chart/TagSeries.h"
#include "ui/Playback/LineEditDialog.h"
#include "ui/Public/MessageBox.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace {
constexpr int kTagTop = 29;
constexpr int kTagBottom = 36;
// Between the axis and the mouse text, so the time under the pointer stays on top.
constexpr int kTagSeriesIndex = 3;
} // namespace

CTagTimeSlider::CTagTimeSlider(QWidget* parent)
    : CTimeSlider(parent)
{
    // The base builds its series before this object exists, so the tag layer is added here.
    InitExtraSeries();
    GetChartView()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GetChartView(), &QWidget::customContextMenuRequested, this,
            &CTagTimeSlider::RightMouseResponse);
    m_pEditAction = new QAction(tr("Edit tag"), this);
    m_pDeleteAction = new QAction(tr("Delete tag"), this);
    connect(m_pEditAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotEdit);
    connect(m_pDeleteAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotDel);
}

void CTagTimeSlider::InitExtraSeries()
{
    if (m_pTagSeries)
        return;
    m_pTagSeries = new CTagSeries(QPixmap(QStringLiteral(":/images/public/Timeslider/Tag.png")));
    GetChartView()->InsertSeries(kTagSeriesIndex, m_pTagSeries);
}

void CTagTimeSlider::AddTags(const QList<CDateTimePair>& tags)
{
    if (tags.isEmpty())
        return;
    for (const CDateTimePair& tag : tags) {
        int64_t x1 = 0;
        int64_t x2 = 0;
        if (!ClipToShownDays(tag, x1, x2))
            continue;
        m_pTagSeries->AddTag(QPoint(static_cast<int>(x1), kTagTop),
                             QPoint(static_cast<int>(x2), kTagBottom),
                             tag.GetData(kTagNameRole).toString());
    }
    PostUpdate();
}

void CTagTimeSlider::ClearSegments()
{
    m_pTagSeries->Clear();
    CTimeSlider::ClearSegments();
}

bool CTagTimeSlider::HitTag(const QPoint& position, int& time) const
{
    return m_pTagSeries->HitTest(position, time);
}

int64_t CTagTimeSlider::CurrentTagTime() const
{
    return GetOrigin().toSecsSinceEpoch() + m_nCurrentTag;
}

void CTagTimeSlider::mousePressEvent(QMouseEvent* event)
{
    int time = 0;
    // A press on an icon is a click on the tag, never the start of a drag.
    if (HitTag(event->position().toPoint(), time))
        return;
    CTimeSlider::mousePressEvent(event);
}

void CTagTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (!GetChartView()->GetPlotRect().contains(position)) {
        // A drag released outside the plot still ends.
        OnSlotReleaseMove();
        return;
    }
    int time = 0;
    if (HitTag(position, time)) {
        OnSlotReleaseMove();
        if (event->button() == Qt::LeftButton)
            emit MouseClick(GetOrigin().toSecsSinceEpoch() + time);
        return;
    }
    CTimeSlider::mouseReleaseEvent(event);
}

void CTagTimeSlider::RightMouseResponse(const QPoint& position)
{
    int time = 0;
    if (!HitTag(position, time))
        return;
    m_nCurrentTag = time;
    m_bMenuShown = true;
    QMenu menu(this);
    menu.addAction(m_pEditAction);
    menu.addAction(m_pDeleteAction);
    menu.exec(QCursor::pos());
    m_nCurrentTag = -1;
    m_bMenuShown = false;
    GetChartView()->setAttribute(Qt::WA_UnderMouse, true);
    PostUpdate();
}

void CTagTimeSlider::OnSlotEdit()
{
    emit SignalBeginEditTag();
    CLineEditDialog dialog(this);
    dialog.SetTimeText(QDateTime::fromSecsSinceEpoch(CurrentTagTime())
                           .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    dialog.SetTagName(m_pTagSeries->GetTagText(m_nCurrentTag));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CTagTimeSlider::OnSlotSaveTag);
    dialog.exec();
    emit SignalEndEditTag();
}

void CTagTimeSlider::OnSlotSaveTag(const QString& name)
{
    emit SignalSetTagLable(name, CurrentTagTime());
}

void CTagTimeSlider::OnSlotDel()
{
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to delete the tag?"), this)
        != QDialog::Accepted)
        return;
    m_pTagSeries->RemoveTag(m_nCurrentTag);
    emit SignalDelTag(CurrentTagTime());
    PostUpdate();
}
