#pragma once

#include "ui/Public/BaseDialog.h"

#include <QMetaType>

class QLabel;
class QProgressBar;
class QTimer;

// A worker's progress, passed by value through queued signals.
struct ProgressInfo
{
    int done = 0;
    int total = 0;
};
Q_DECLARE_METATYPE(ProgressInfo)

// Modal progress of a long operation; closes itself when the bar is full.
class CProgress : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString& text);
    int Percent() const { return m_percent; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }

signals:
    void SignalCancel();

public slots:
    void OnProgressChanged(int done, int total);
    void OnProgressChanged(ProgressInfo info);
    void OnUpdateBar();

private:
    QLabel* m_pProgressLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_percent = 0;
};
