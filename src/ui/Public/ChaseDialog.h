#pragma once

#include "ui/Public/BaseDialog.h"

class QLabel;
class QMovie;
class QThread;
class QTimer;

// The modal busy window shown while a worker runs. Workers finish it through
// queued slots; a request that comes before exec() runs its loop (also one
// delivered while the window is being shown) is acted on by the next 500 ms
// tick, so it is never lost.
class ChaseDialog : public CBaseDialog
{
    Q_OBJECT
public:
    ChaseDialog(QWidget* parent, const QString& movieFile, const QString& text, bool showCancel);
    ~ChaseDialog() override;

    int PendingRequest() const { return m_finishRequest; }
    QMovie* Movie() const { return m_pMovie; }

    void setVisible(bool visible) override;

signals:
    void SignalCancel();

public slots:
    void UpdateInfo();
    void SetStopChase();
    void OnSlotRejectChase();
    void OnImmediatelyStopChase();
    void OnImmediatelyStartChase();

private:
    QTimer* m_pPollTimer = nullptr;
    int m_finishRequest = -1;
    // A splash-screen window runs the event loop while it is being shown,
    // before exec() has its own loop; a finish then must wait for the tick.
    bool m_bShowing = false;
    QLabel* m_pMovieLabel = nullptr;
    QMovie* m_pMovie = nullptr;
};

// Runs thread to its end while a modal busy window with text is up on the GUI
// thread (the start-up's database upgrades). The thread's end closes the window,
// also when it comes before the window is shown; returns once the thread is done.
void RunThreadWithBusyDialog(QThread& thread, const QString& text, QWidget* parent = nullptr);
