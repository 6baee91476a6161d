// "Device Parameters" of devices that take no full remote configuration: channel 1's
// resolution, maximum bit rate and frame rate, offered from the device's compression
// ability and written back into the record as read.
#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"
#include "module/InfoMgr/CapabilitySet/CompressionRecordAccess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QMap>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

class CSCEServerCfgDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSCEServerCfgDlg(CUiContext& context, QWidget* parent = nullptr);
    ~CSCEServerCfgDlg() override;

    // The calls go under the device's login of the moment they start, on its lane.
    void FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice, int userId);
    // Both reads on the device-call pool behind the busy view (over busyParent's window,
    // the dialog's own when null); shown once the device has answered, then SignalLoaded.
    // userId: the login when the dialog follows no device.
    void Load(int userId, QWidget* busyParent);
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }

signals:
    void SignalLoaded();

public slots:
    // The write runs on the pool behind the busy view; the message comes once the device
    // has answered.
    void Save();
    void MaxBitRateComboChanged(int index);

private:
    void ShowAbility();
    void ShowConfig(const Vantic::CRemoteCfgApi::CompressionConfigBlock& record);

    QComboBox* m_pComboResolution = nullptr;
    QComboBox* m_pComboMaxBitrate = nullptr;
    QComboBox* m_pComboFrameRate = nullptr;
    QLineEdit* m_plineEditCustomiseMaxBitRate = nullptr;
    QLabel* m_pKbpsLabel = nullptr;
    int m_abilityResult = -1;
    bool m_configRead = false;
    Vantic::CRemoteCfgApi::CompressionConfigBlock m_record{};
    std::shared_ptr<Vantic::AudioVideoCompressAbility> m_pAbility;
    QMap<int, int> m_frameRates;   // code -> frames per second
    QMap<int, QString> m_bitRates; // code -> text, walked in code order
    CUiContext& m_context;         // not owned
};
