#include "DevinfoMoreWidget.h"

#include <QFormLayout>
#include <QLabel>

CDevinfoMoreWidget::CDevinfoMoreWidget(CUiContext& context, QWidget* parent)
    : QFrame(parent)
{
    // A tool-tip window: a popup would take the mouse from the status button, whose
    // leave event then hides it and stops the flow tests at once.
    setWindowFlags(windowFlags() | Qt::ToolTip);
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QLabel** labels[] = {&m_pCapacity, &m_pFreeSpace, &m_pFirstPort, &m_pSecondPort};
    for (int row = 0; row < 4; ++row) {
        auto* pLabel = new QLabel(this);
        pLabel->setFont(QFont("Arial", 9));
        m_pLayout->setWidget(row, QFormLayout::LabelRole, pLabel);
        *labels[row] = pLabel;
    }
    m_pTarget = new CDeviceInfoPopupTarget(context, this);
    connect(m_pTarget, &CDeviceInfoPopupTarget::SignalAnswered, this,
            &CDevinfoMoreWidget::ShowAnswer);
    connect(m_pTarget, &CDeviceInfoPopupTarget::SignalSample, this,
            &CDevinfoMoreWidget::ShowSample);
}

// The target goes with the pop-up and stops the tests on the pool.
CDevinfoMoreWidget::~CDevinfoMoreWidget() = default;

void CDevinfoMoreWidget::StopFlowTest()
{
    m_pTarget->Stop();
}

bool CDevinfoMoreWidget::ShowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice)
{
    m_pFreeSpace->hide();
    m_pFirstPort->hide();
    m_pSecondPort->hide();
    // Tests that still run stop first, so that at most two run for one pop-up.
    if (m_pTarget->ShowDevice(hDevice) == CDeviceInfoPopupTarget::Start::NoLogin) {
        m_pCapacity->setText(tr("Get Device information failed."));
        return false;
    }
    m_pCapacity->clear();
    m_pFirstPort->clear();
    m_pSecondPort->clear();
    m_firstPrefix.clear();
    m_secondPrefix.clear();
    return true;
}

void CDevinfoMoreWidget::ShowAnswer(const CDeviceInfoPopupTarget::Answer& answer)
{
    if (answer.disks.capacityMB == 0) {
        m_pCapacity->setText(tr("Get Disk Capacity information failed."));
    } else {
        m_pCapacity->setText(tr("Total Disk Capacity(GB):")
                             + QString::number(answer.disks.capacityMB / 1024));
        m_pFreeSpace->setText(tr("Total Free Space(GB):")
                              + QString::number(answer.disks.freeMB / 1024));
        m_pFreeSpace->show();
    }
    if (answer.flowPorts) {
        m_firstPrefix = answer.bonded ? "bonding:" : "LAN1:";
        if (answer.secondPort) {
            m_secondPrefix = "LAN2:";
            m_pSecondPort->show();
        }
        m_pFirstPort->show();
    }
    adjustSize();
}

void CDevinfoMoreWidget::ShowSample(int port, quint32 sendKbps, quint32 receiveKbps)
{
    // A sample that beat the answer: its port's line is not set up yet.
    const bool first = port == CDeviceInfoPopupTarget::FirstPort;
    const QString& prefix = first ? m_firstPrefix : m_secondPrefix;
    if (prefix.isEmpty())
        return;
    const QString text = prefix + "\n" + QString("Send:%1kbps").arg(sendKbps) + "\n"
                         + QString("Rev:%1kbps").arg(receiveKbps);
    (first ? m_pFirstPort : m_pSecondPort)->setText(text);
    // The pop-up grows with the lines that arrive after it was shown.
    adjustSize();
}
