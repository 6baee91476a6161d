#pragma once

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QPointer>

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

    explicit CStreamStateWnd(CUiContext& context, QWidget* parent = nullptr);
    ~CStreamStateWnd() override;

    void SetStream(const Vantic::CHandle<Vantic::CStream>& hStream);
    // A first sample when the table is empty, then sampling every 10 s. The device is
    // asked on the device-call pool; false at once when the camera has no device.
    bool Refresh();
    // The device's error of the last failed query; both 0 without a device.
    void GetDeviceError(int& errorKind, int& errorNumber) const;
    // Bit/s as the table shows it: rates under 1 kbit/s but above 0 show 1.
    static unsigned int BitRateKbps(uint32_t bitsPerSecond);

    CTableView* GetTable() const;
    QLabel* GetGroupNameLabel() const;
    QLabel* GetCameraNameLabel() const;
    QTimer* GetTimer() const { return m_pTimer; }

    bool IsSampling() const { return m_pSampling != nullptr; }

signals:
    // The first sample after Refresh was refused: GetDeviceError says why.
    void SignalFirstSampleFailed();

public slots:
    void ClickedCloseBtn();
    void UpdateStreamState();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks the device on the pool unless a question is in flight.
    void TakeSample(bool first);
    void AddSample(const Vantic::tagChannelWorkState& state);
    void ClearTable();
    void ClearLabels();
    void FillLabels();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CStreamStateClass> m_pUi;
    Vantic::CHandle<Vantic::CStream> m_hStream;
    QTimer* m_pTimer = nullptr; // child
    QPointer<CDeviceCall> m_pSampling; // the question in flight (a child)
};
