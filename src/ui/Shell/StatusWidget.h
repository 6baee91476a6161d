#pragma once

#include "module/SystemStatusOpr/SystemStatusOpr.h"

#include <QDate>
#include <QFrame>
#include <QRect>

#include <cstdint>
#include <functional>

class CUiContext;
class QGridLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class StatusMoreWidget;

// What the status bar shows of the sampler.
struct StatusFigures
{
    int cpuPercent = 0;
    int networkPercent = 0;
    std::uint64_t memoryBytes = 0;
};

// The status panel right of the main window's tabs: clock, date, CPU and
// network meters, the memory guard and the logged-in user's pop-up.
class StatusWidget : public QFrame
{
    Q_OBJECT
public:
    // Private memory (resident plus swapped) of the client at which every video stops.
    static constexpr std::uint64_t kMemoryLimitBytes = 4ULL * 1024 * 1024 * 1024;

    // The context outlives the widget.
    StatusWidget(CUiContext& context, QWidget* parent);
    ~StatusWidget() override;

    void SetMainWindow(QWidget* pWindow) { m_pMainWindow = pWindow; }
    void StopSampling();
    // Replaces the sampler as the source of the figures (tests).
    void SetFigureSource(std::function<StatusFigures()> source)
    {
        m_figureSource = std::move(source);
    }
    // Replaces the clock (tests).
    void SetDateSource(std::function<QDate()> source) { m_dateSource = std::move(source); }
    int GetCpuLevel() const { return m_nCpuLevel; }
    int GetNetworkLevel() const { return m_nNetworkLevel; }
    StatusMoreWidget* GetPopup() const { return m_pPopup; }
    QString GetTimeText() const;
    QString GetDateText() const;

    // Lit cells of a ten-cell meter for a percentage: 1 to 10 percent light one,
    // the tenth cell never lights.
    static int LevelOfPercent(int percent);

signals:
    void SignalCurrentDateChange(QDate date);
    void SignalMemNotEnough();

public slots:
    void ShowStatus();
    void OnBtnDetailClick();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUI();
    void ShowPopup();
    StatusFigures ReadFigures() const;

    CUiContext& m_context; // not owned
    QLabel* m_pTimeLabel = nullptr;
    QLabel* m_pDateLabel = nullptr;
    QLabel* m_pCpuLabel = nullptr;
    QLabel* m_pNetworkLabel = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    QVBoxLayout* m_pClockLayout = nullptr;
    int m_nCpuLevel = 0;
    int m_nNetworkLevel = 0;
    QRect m_cpuMeter;
    QRect m_networkMeter;
    QRect m_cpuLabelArea;
    QRect m_networkLabelArea;
    StatusMoreWidget* m_pPopup = nullptr;
    Vantic::SystemStatusOpr m_sampler;
    QWidget* m_pMainWindow = nullptr;
    QDate m_lastDate;
    // Armed while the memory is below the limit, so one crossing warns once.
    bool m_bMemoryWarningArmed = true;
    std::function<StatusFigures()> m_figureSource;
    std::function<QDate()> m_dateSource;
};
