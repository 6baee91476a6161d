#pragma once

#include "ui/Public/BaseDialog.h"

class QLabel;
class QMovie;
class QTimer;

// The modal busy window shown while a worker runs. Workers finish it through
// queued slots; a request that comes before exec() is acted on by the next
// 500 ms tick, so it is never lost.
class ChaseDialog : public CBaseDialog
{
    Q_OBJECT
public:
    ChaseDialog(QWidget* parent, const QString& movieFile, const QString& text, bool showCancel);
    ~ChaseDialog() override;

    int PendingRequest() const { return m_finishRequest; }
    QMovie* Movie() const { return m_pMovie; }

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
    QLabel* m_pMovieLabel = nullptr;
    QMovie* m_pMovie = nullptr;
};
