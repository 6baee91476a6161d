#include "ui/Public/ChaseDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QThread>
#include <QTimer>

ChaseDialog::ChaseDialog(QWidget* parent, const QString& movieFile, const QString& text,
                         bool showCancel)
    : CBaseDialog(parent, showCancel, false, showCancel, false, true)
{
    SetTitle(text);
    auto* layout = new QGridLayout(GetContentFrame());
    m_pMovieLabel = new QLabel(GetContentFrame());
    m_pMovie = new QMovie(movieFile, QByteArray(), this);
    m_pMovieLabel->setMovie(m_pMovie);
    m_pMovie->start();
    layout->addWidget(m_pMovieLabel, 0, 0, Qt::AlignCenter);
    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &ChaseDialog::UpdateInfo);
    m_pPollTimer->start(500);
}

ChaseDialog::~ChaseDialog()
{
    m_pPollTimer->stop();
}

void ChaseDialog::setVisible(bool visible)
{
    if (!visible) {
        CBaseDialog::setVisible(false);
        return;
    }
    m_bShowing = true;
    CBaseDialog::setVisible(true);
    m_bShowing = false;
}

void ChaseDialog::UpdateInfo()
{
    // Hidden now, the window would leave exec() without a loop to end.
    if (m_bShowing)
        return;
    const int request = m_finishRequest;
    m_finishRequest = -1;
    if (request == 1)
        accept();
    else if (request == 0)
        reject();
}

void ChaseDialog::SetStopChase()
{
    m_finishRequest = 1;
}

void ChaseDialog::OnSlotRejectChase()
{
    m_finishRequest = 0;
}

void ChaseDialog::OnImmediatelyStopChase()
{
    m_finishRequest = 1;
    if (!m_bShowing)
        accept();
}

void ChaseDialog::OnImmediatelyStartChase()
{
    exec();
}

void RunThreadWithBusyDialog(QThread& thread, const QString& text, QWidget* parent)
{
    ChaseDialog dialog(parent, ":/images/Loading.gif", text, false);
    dialog.setWindowFlags(Qt::SplashScreen);
    bool ended = false;
    // Queued, so the end is acted on by the window's own loop on the GUI
    // thread, however early it comes.
    QObject::connect(
        &thread, &QThread::finished, &dialog,
        [&dialog, &ended] {
            ended = true;
            dialog.OnImmediatelyStopChase();
        },
        Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
    // Return and Enter accept every base dialog; the window stays until the work ends.
    while (!ended)
        dialog.exec();
    thread.wait();
}

#include "moc_ChaseDialog.cpp"
