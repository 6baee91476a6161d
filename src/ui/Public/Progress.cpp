#include "ui/Public/Progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

CProgress::CProgress(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_pProgressLabel = new QLabel(GetContentFrame());
    m_pProgressLabel->setObjectName("pProgressLabel");
    m_pProgressLabel->setGeometry(20, 25, 181, 16);
    m_pProgressBar = new QProgressBar(GetContentFrame());
    m_pProgressBar->setObjectName("pProgressBar");
    m_pProgressBar->setGeometry(10, 50, 331, 23);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(false);
    SetTitle(tr("Progress"));
    ShowConfirmBtn(false);
    setFixedSize(374, 184);
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    connect(this, &QDialog::rejected, this, &CProgress::SignalCancel);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CProgress::OnUpdateBar);
    m_pTimer->start(100);
}

CProgress::~CProgress()
{
    m_pTimer->stop();
}

void CProgress::SetProgressText(const QString& text)
{
    m_pProgressLabel->setText(text);
}

void CProgress::OnProgressChanged(int done, int total)
{
    if (total == 0)
        return;
    m_percent = int(done * 1.0 / total * 100.0);
    OnUpdateBar();
}

void CProgress::OnProgressChanged(ProgressInfo info)
{
    OnProgressChanged(info.done, info.total);
}

void CProgress::OnUpdateBar()
{
    m_percent = qMin(m_percent, 100);
    m_pProgressBar->setValue(m_percent);
    if (m_percent == m_pProgressBar->maximum()) {
        // Full once: a finished dialog must not be accepted again on every tick.
        m_pTimer->stop();
        accept();
    }
}

#include "moc_Progress.cpp"
