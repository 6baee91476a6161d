#pragma once

#include <QThread>

#include <functional>

class ChaseDialog;
class QWidget;

// Keeps a busy window up around a long operation. Widgets live on the GUI
// thread only, so the window is shown there and the blocking work runs on this
// thread (RunWork); the start and stop slots show and finish the window for
// callers that drive it themselves.
class ChaseDialogThread : public QThread
{
    Q_OBJECT
public:
    ChaseDialogThread(QWidget* parent, const QString& movieFile, const QString& text,
                      bool showCancel);
    ~ChaseDialogThread() override;

    ChaseDialog* BusyDialog() const { return m_pBusyDialog; }
    // Runs work on this thread while the busy window runs modally; returns the
    // window's result (1 when the work finished).
    int RunWork(const std::function<void()>& work);

public slots:
    void OnImmediatelyStopChase();
    void OnImmediatelyStartChase();

protected:
    void run() override;

private:
    ChaseDialog* m_pBusyDialog = nullptr;
    std::function<void()> m_work;
};
