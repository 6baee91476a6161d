#include "ui/Shell/StatusWidget.h"

#include "module/Public/ObjectSingleton.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Shell/StatusMoreWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Vantic;

namespace {

constexpr int kRefreshMs = 500;
constexpr int kMeterCells = 10;

QFont ArialFont(int pointSize, bool bold, int weight)
{
    QFont font("Arial", pointSize);
    font.setBold(bold);
    // Qt 4 weights 60 and 75 are Qt 6's DemiBold and Bold.
    font.setWeight(weight >= 75 ? QFont::Bold : QFont::DemiBold);
    return font;
}

} // namespace

StatusWidget::StatusWidget(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
{
    setObjectName("StatueWidget");
    InitUI();
    auto* pTimer = new QTimer(this);
    connect(pTimer, &QTimer::timeout, this, &StatusWidget::ShowStatus);
    pTimer->start(kRefreshMs);
    m_sampler.Start();
}

StatusWidget::~StatusWidget()
{
    StopSampling();
}

void StatusWidget::StopSampling()
{
    m_sampler.Stop();
}

void StatusWidget::InitUI()
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setHorizontalSpacing(4);
    m_pGridLayout->setVerticalSpacing(0);
    m_pGridLayout->setContentsMargins(14, 6, 8, 6);

    m_pClockLayout = new QVBoxLayout;
    m_pClockLayout->setContentsMargins(0, 0, 3, 0);
    m_pClockLayout->setSpacing(0);
    m_pTimeLabel = new QLabel(this);
    m_pTimeLabel->setFont(ArialFont(11, true, 75));
    m_pTimeLabel->setFixedSize(60, 17);
    m_pDateLabel = new QLabel(this);
    m_pDateLabel->setFont(ArialFont(8, false, 60));
    m_pDateLabel->setFixedSize(60, 10);
    m_pClockLayout->addWidget(m_pTimeLabel);
    m_pClockLayout->addWidget(m_pDateLabel);
    m_pGridLayout->addLayout(m_pClockLayout, 0, 0, 2, 1);

    m_pCpuLabel = new QLabel(tr("CPU"), this);
    m_pNetworkLabel = new QLabel(tr("Network"), this);
    for (QLabel* pLabel : {m_pCpuLabel, m_pNetworkLabel}) {
        pLabel->setMinimumWidth(43);
        pLabel->setMaximumWidth(43);
        // Normal weight: "Network" in bold does not fit the 43 pixels.
        pLabel->setFont(QFont("Arial", 8));
    }
    m_pGridLayout->addWidget(m_pCpuLabel, 0, 1);
    m_pGridLayout->addWidget(m_pNetworkLabel, 1, 1);
    m_pSpacer = new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pGridLayout->addItem(m_pSpacer, 0, 2, 2, 1);

    m_pPopup = new StatusMoreWidget(m_context, this);
    m_pPopup->hide();
}

int StatusWidget::LevelOfPercent(int percent)
{
    return std::clamp((percent + 9) / 10, 0, kMeterCells - 1);
}

StatusFigures StatusWidget::ReadFigures() const
{
    if (m_figureSource)
        return m_figureSource();
    StatusFigures figures;
    figures.cpuPercent = m_sampler.GetCpuUsage();
    figures.networkPercent = m_sampler.GetMaxNetworkUsage();
    figures.memoryBytes = m_sampler.GetMemoryUsageBytes();
    return figures;
}

QString StatusWidget::GetTimeText() const
{
    return m_pTimeLabel->text();
}

QString StatusWidget::GetDateText() const
{
    return m_pDateLabel->text();
}

void StatusWidget::ShowStatus()
{
    const QDate today = m_dateSource ? m_dateSource() : QDate::currentDate();
    m_pTimeLabel->setText(QTime::currentTime().toString("hh:mm:ss"));
    m_pDateLabel->setText(today.toString("yyyy-MM-dd"));
    if (today != m_lastDate) {
        m_lastDate = today;
        emit SignalCurrentDateChange(today);
    }
    const StatusFigures figures = ReadFigures();
    m_nCpuLevel = LevelOfPercent(figures.cpuPercent);
    m_nNetworkLevel = LevelOfPercent(figures.networkPercent);
    if (figures.memoryBytes >= kMemoryLimitBytes) {
        if (m_bMemoryWarningArmed) {
            m_bMemoryWarningArmed = false;
            emit SignalMemNotEnough();
            if (auto* pBusiness = m_context.Business()) {
                pBusiness->ShowUnrequestedEventInformation(
                    tr("System resource not enough, all preview will stopped."), this, false);
            }
        }
    } else {
        m_bMemoryWarningArmed = true;
    }
    repaint();
}

void StatusWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_cpuLabelArea = m_pCpuLabel->geometry();
    m_networkLabelArea = m_pNetworkLabel->geometry();
    const auto meterBeside = [](const QRect& label) {
        QRect meter;
        meter.setLeft(label.right() + 2);
        meter.setTop(label.top());
        meter.setBottom(label.bottom());
        meter.setRight(meter.left() + 40);
        return meter;
    };
    m_cpuMeter = meterBeside(m_cpuLabelArea);
    m_networkMeter = meterBeside(m_networkLabelArea);
}

void StatusWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int cellWidth = m_cpuMeter.width() / kMeterCells;
    const auto drawMeter = [&](const QRect& meter, int level) {
        for (int i = 0; i < kMeterCells; ++i) {
            const QRect cell(meter.left() + i * cellWidth, meter.top() + 3, cellWidth,
                             meter.height() - 6);
            if (i < level) {
                painter.setPen(QColor(5, 6, 1));
                painter.setBrush(QColor(248, 8, 9));
            } else {
                painter.setPen(QColor(20, 38, 6));
                painter.setBrush(QColor(134, 183, 66));
            }
            painter.drawRect(cell);
        }
    };
    drawMeter(m_cpuMeter, m_nCpuLevel);
    drawMeter(m_networkMeter, m_nNetworkLevel);
}

void StatusWidget::ShowPopup()
{
    m_pPopup->UpdateUserInfo();
    m_pPopup->adjustSize();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    m_pPopup->move(origin.x() + width() - 1 - m_pPopup->width(), origin.y() + height() - 1);
    m_pPopup->show();
}

void StatusWidget::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (m_pPopup->isVisible())
        return;
    if (m_pMainWindow != nullptr && m_pMainWindow->isMinimized())
        return;
    ShowPopup();
}

void StatusWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    if (m_pPopup->isVisible())
        m_pPopup->hide();
}

void StatusWidget::OnBtnDetailClick()
{
    if (m_pPopup->isVisible())
        m_pPopup->hide();
    else
        ShowPopup();
}
