#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "ui/Public/BaseDialog.h"

#include <cstdint>
#include <memory>

namespace Ui {
class CStreamStateClass;
}
class CTableView;
class QLabel;
class QTimer;

// The working state a device reports for the channel of one camera: recording, signal,
// hardware, bit rate and connections, sampled every 10 s while shown, newest row on top.
class CStreamStateWnd : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 10;
    static constexpr int RefreshIntervalMs = 10000;

    explicit CStreamStateWnd(QWidget* parent = nullptr);
    ~CStreamStateWnd() override;

    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // A first sample when the table is empty, then sampling every 10 s.
    bool Refresh();
    // The device's error of the last failed query; both 0 without a device.
    void GetDeviceError(int& errorKind, int& errorNumber) const;
    // Bit/s as the table shows it: rates under 1 kbit/s but above 0 show 1.
    static unsigned int BitRateKbps(uint32_t bitsPerSecond);

    CTableView* GetTable() const;
    QLabel* GetGroupNameLabel() const;
    QLabel* GetCameraNameLabel() const;
    QTimer* GetTimer() const { return m_pTimer; }

public slots:
    void ClickedCloseBtn();
    void UpdateStreamState();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class SampleResult { Added, QueryFailed, Unreachable };
    SampleResult TakeSample();
    void ClearTable();
    void ClearLabels();
    void FillLabels();

    std::unique_ptr<Ui::CStreamStateClass> m_pUi;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    QTimer* m_pTimer = nullptr; // child
};
